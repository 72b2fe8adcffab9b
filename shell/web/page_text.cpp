// The page's text beside the game, through the page's own elements and storage.
#include "shell/web/page_text.h"

#include <cerrno>

#include "shell/web/page_library.h"

// Asked twice: once for the length, once for the bytes. A NUL the text holds stays, so that the
// file read from it tells of it as of a file's.
std::string ReadStoredItem(const char* item) {
    const int length = WebCopyStoredItem(item, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<size_t>(length), '\0');
    WebCopyStoredItem(item, text.data(), length);
    return text;
}

bool StoreItem(const char* item, const char* bytes, size_t size) {
    switch (WebStoreItem(item, bytes, static_cast<int>(size))) {
        case StoreItemStored:
            return true;
        case StoreItemFull:
            errno = ENOSPC;
            return false;
        default:
            errno = EACCES;
            return false;
    }
}

void ShowSettingsProblems(const std::string& lines) {
    WebSetElementText("settings-problems", lines.c_str(), 0);
}

void ShowPageWarning(const char* text) {
    WebSetElementText("warning", text, 1);
}
