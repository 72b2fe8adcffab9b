// The frames of the page: the browser's animation frames when the session wants a frame now, a
// timer until the picture next changes by itself, and nothing at all while the game is idle.
#pragma once

#include <cstdint>

// Nanoseconds of the page's monotonic clock.
int64_t NowNs();

// The frames of a new game window: the session's frames started, the first frame asked for.
void StartFrameSchedule();

// Whether the page is shown: a hidden page draws nothing. Showing it again redraws the picture.
void SetPageVisible(bool visible);

// Asks the session again when the next frame is due, after anything that may have changed the game
// or the picture (a key, a touch, a pad, the page's size), and schedules it: an animation frame
// for a frame due now, a timer for a later one, nothing for none. A frame already asked of the
// browser stays; it asks again once drawn.
void ScheduleFrames();
