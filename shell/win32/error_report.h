// How the shell tells the player what went wrong: warning boxes.
#pragma once

// A warning box captioned "Error" with no owner window. Returns once the box is dismissed.
void ShowWarningBox(const char* text);
