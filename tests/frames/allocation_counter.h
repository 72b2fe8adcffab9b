// Counts the heap allocations of the whole process while counting is on, telling the game's own
// (its code and the libraries it calls, such as FreeType) from the OpenGL implementation's.
#pragma once

#include <cstdio>

void StartCountingAllocations();
// The game's allocations since the last start.
long StopCountingAllocations();
// The allocations made inside the OpenGL implementation since the last start: Mesa's draw calls,
// shader compiler and worker threads allocate as they please, out of the game's hands.
long OpenGlAllocations();
// Writes the call stacks of the first of the game's allocations counted since the last start.
void PrintAllocationSites(std::FILE* out);
