// UTF-8 text to and from the UTF-16 strings of Windows' wide functions: file names, the command
// line and the warning boxes.
#pragma once

#include <string>
#include <string_view>

// Bytes that are not UTF-8 become U+FFFD.
std::wstring WideFromUtf8(std::string_view text);

// A surrogate without its pair becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);
