// Why a player's file could not be opened or read, in the words the player is told.
#pragma once

// The system's words for the error (strerror), except EINVAL, which OpenFileForReading
// (shell_services.h) gives for a path that names no regular file: a FIFO, a device or a socket.
const char* FileErrorText(int error);
