// Giving memory the program has freed back to the system.
#pragma once

// Returns the free pages of the heap to the system. After a large build (the stage's pictures
// and their temporaries) the C library keeps the freed memory for later allocations, where it
// still counts as resident; this lets it go. Does nothing where the C library cannot.
void ReturnFreeMemory();

// How many pages the process has faulted in so far: memory it touched for the first time, or
// again after it went back to the system (0 where that cannot be told).
long PagesFaultedIn();
// The size of a page in bytes.
long PageBytes();
