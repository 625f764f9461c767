// Giving memory the program has freed back to the system.
#pragma once

// Returns the free pages of the heap to the system. After a large build (the stage's pictures
// and their temporaries) the C library keeps the freed memory for later allocations, where it
// still counts as resident; this lets it go. Does nothing where the C library cannot.
void ReturnFreeMemory();
