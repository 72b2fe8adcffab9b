// The page's text beside the game, through the page's own elements.
#include "shell/web/page_text.h"

#include "shell/web/page_library.h"

// Asked twice: once for the length, once for the bytes. A NUL the text holds stays, so that the
// settings file tells of it as of a file's.
std::string ReadStoredSettings() {
    const int length = WebCopyStoredItem(StoredSettingsItem, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    WebCopyStoredItem(StoredSettingsItem, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

void ShowSettingsProblems(const std::string& lines) {
    WebSetElementText("settings-problems", lines.c_str(), 0);
}

void ShowPageWarning(const char* text) {
    WebSetElementText("warning", text, 1);
}
