// Why a player's file could not be opened or read, in the words the player is told.
#include "session/file_errors.h"

#include <cerrno>
#include <cstring>

const char* FileErrorText(int error) {
    return error == EINVAL ? "it is not a regular file" : std::strerror(error);
}
