// The gamepads on the page through the Gamepad API's standard mapping: buttons 14 and 15 (the
// D-pad's left and right), 0 (A) and 9 (Start), 8 (Back) and axis 0 (the left stick's x) into the
// session's pads. The browser tells of no change, so the pads are polled, but only while one is
// connected. The browser's list is looked at once at the start and again at each gamepadconnected
// event: a stand-in for navigator.getGamepads that gains a pad later announces it with one.
#pragma once

// Looks for the pads already connected and listens for new ones.
void StartPads();
