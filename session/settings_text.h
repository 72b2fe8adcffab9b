// The settings file's text taken apart: its lines after the byte-order mark, the bytes a line may
// hold, comments, blanks, words compared regardless of case, and file text quoted in messages.
#pragma once

#include <string>
#include <string_view>

// The longest line the file may hold, its line end not counted.
constexpr size_t MaxSettingsLineBytes = 1000;
// Of text quoted from the file in a message.
constexpr size_t MaxQuotedBytes = 40;

// Walks the text's lines, each without its LF or CRLF; a UTF-8 byte-order mark at the start is
// skipped.
struct SettingsLines {
    std::string_view rest;
    int lineNumber;
};

SettingsLines StartSettingsLines(std::string_view text);

// The next line and its number, from 1; false after the last.
bool NextSettingsLine(SettingsLines& lines, std::string_view& line, int& lineNumber);

// Why the line cannot be read as a line of the settings file (over 1,000 bytes, a NUL byte, not
// UTF-8); nullptr for a line that can.
const char* LineBytesProblem(std::string_view line);

// Spaces and tabs both separate and pad the file's words.
constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view TrimBlanks(std::string_view text);

// The line up to the comment, if any, that starts at its first '#' or ';', with no blanks around.
std::string_view LineContent(std::string_view line);

// Whether two words are the same but for the case of their ASCII letters.
bool SameWord(std::string_view word, std::string_view other);

// The text between single quotes, at most its first 40 bytes, with control characters and bytes
// that are not UTF-8 written as \xNN; "..." after the quote when the text was longer.
std::string Quoted(std::string_view text);
