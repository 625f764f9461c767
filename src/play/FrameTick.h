// The frame tick: the one step of the game world that the window, the frame tool, the benchmarks
// and the bot all run.
#pragma once

// One tick of everything in g_pBoothList, walked from the head. Returns true when a turn ended
// in it (the whole client area is then dirty).
bool FrameTick();
