// The keyboard on the page: the canvas's key events by KeyboardEvent.code into the session, and
// the switch keys into the Fullscreen API.
#pragma once

// Listens to the canvas's keys and its loss of the keyboard focus.
void StartKeyboard();
