// Windows' error codes in the errno values whose words the session tells the player
// (session/file_errors.h).
#pragma once

// The errno value nearest to GetLastError's code; EIO for a code of no file problem it knows.
int ErrnoFromSystemError(unsigned long error);
