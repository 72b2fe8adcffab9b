// Writing the offscreen frame as a PNG picture, for the simulator's screenshots.
#pragma once

// Writes the current offscreen frame, upright, as an 8-bit RGB PNG file; false when the file
// cannot be written.
bool WriteFramePng(const char* path);
