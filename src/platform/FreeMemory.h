// Giving memory the program has freed back to the system.
#pragma once

#include <cstddef>

// Returns the free pages of the heap to the system. After a large build (the stage's pictures
// and their temporaries) the C library keeps the freed memory for later allocations, where it
// still counts as resident; this lets it go. Does nothing where the C library cannot.
void ReturnFreeMemory();

// Has every thread allocate from the one heap the trim after a build gives back: the art is drawn
// on Qt's helper threads, and a heap of their own kept 2 MB more resident at 4K, while the game's
// thread mostly waits for them anyway. Called first thing, before any other thread starts (the
// window system's own threads start with the application object).
void ShareOneHeap();

// Keeps Qt's pool of helper threads to a few. Qt splits the conversion and the filling of a big
// picture over as many threads as there are processors, and every one of them keeps its stack for
// as long as the program runs (half a megabyte for sixteen); for the few big pictures of a build
// two go as fast. Called once at start-up, before the first picture is made.
void KeepFewHelperThreads();

// Asks the system to back the n bytes from p with its large pages (2 MB on x86-64) where it can:
// a picture read a few hundred short rows at a time, far apart, then needs a few translations of
// addresses instead of one per row. Only memory not yet touched gets them at once, so call it
// before the first write. The contents stay as they are; does nothing where the system cannot.
void AskForLargePages(void* p, std::size_t n);

// How many pages the process has faulted in so far: memory it touched for the first time, or
// again after it went back to the system (0 where that cannot be told).
long PagesFaultedIn();
// The size of a page in bytes.
long PageBytes();
