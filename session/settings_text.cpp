// The settings file's text taken apart into lines and words, and file text quoted in messages.
#include "session/settings_text.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence that starts at text[at]; 0 where the bytes there are not UTF-8
// (a stray continuation, an overlong form, a surrogate, past U+10FFFF, cut short).
size_t Utf8Length(std::string_view text, size_t at) {
    // A read past the end gives 0, which lies in none of the ranges checked below, so a sequence
    // cut short by the end of the text is refused like a malformed one.
    const auto byte = [&](size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    // C0 and C1 could only start overlong forms, so they fall through to the refusal along with
    // stray continuations.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would be a
        // surrogate: ED A0 80 would spell U+D800.
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 needs 90 or more to avoid an overlong form; F4 stops at 8F, the last below U+110000.
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (byte(1) < secondLow || byte(1) > secondHigh) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (!IsContinuation(byte(i))) {
            return 0;
        }
    }
    return length;
}

// The C0 controls, DEL and the C1 controls (U+0080 to U+009F, lead byte 0xC2), which a terminal
// might obey instead of showing.
bool IsControl(std::string_view text, size_t at, size_t length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1) {
        return lead < 0x20 || lead == 0x7F;
    }
    return length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    constexpr char Digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += Digits[byte >> 4];
    out += Digits[byte & 0xF];
}

}  // namespace

SettingsLines StartSettingsLines(std::string_view text) {
    // substr clamps to the text's length, so a text shorter than the mark just compares unequal.
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        text.remove_prefix(ByteOrderMark.size());
    }
    return {text, 0};
}

bool NextSettingsLine(SettingsLines& lines, std::string_view& line, int& lineNumber) {
    if (lines.rest.empty()) {
        return false;
    }
    // Without a newline the rest is the last line. "a\n" gives one line, not a second empty one,
    // while "a\n\nb" gives three, the empty one counted.
    const size_t end = lines.rest.find('\n');
    line = lines.rest.substr(0, end);
    lines.rest.remove_prefix(end == std::string_view::npos ? lines.rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    lineNumber = ++lines.lineNumber;
    return true;
}

const char* LineBytesProblem(std::string_view line) {
    if (line.size() > MaxSettingsLineBytes) {
        return "the line is over 1,000 bytes; it is ignored";
    }
    // NUL is valid one-byte UTF-8, so the loop below would let it pass.
    if (line.find('\0') != std::string_view::npos) {
        return "the line holds a NUL byte; it is ignored";
    }
    for (size_t at = 0; at < line.size();) {
        const size_t length = Utf8Length(line, at);
        if (length == 0) {
            return "the line is not valid UTF-8; it is ignored";
        }
        at += length;
    }
    return nullptr;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view LineContent(std::string_view line) {
    // There is no quoting or escape: a '#' or ';' ends the content wherever it stands.
    return TrimBlanks(line.substr(0, line.find_first_of("#;")));
}

bool SameWord(std::string_view word, std::string_view other) {
    if (word.size() != other.size()) {
        return false;
    }
    for (size_t i = 0; i < word.size(); ++i) {
        if (LowerAscii(word[i]) != LowerAscii(other[i])) {
            return false;
        }
    }
    return true;
}

std::string Quoted(std::string_view text) {
    std::string out = "'";
    size_t at = 0;
    while (at < text.size()) {
        const size_t length = Utf8Length(text, at);
        // A byte that starts no valid sequence is taken alone, so the scan picks up again at the
        // very next byte.
        const size_t taken = length == 0 ? 1 : length;
        // The limit counts bytes of the text, not of the escapes, and never splits a character:
        // with 39 bytes taken, a two-byte character ends the quote. 40 control bytes still come
        // out as 160 characters.
        if (at + taken > MaxQuotedBytes) {
            break;
        }
        if (length == 0 || IsControl(text, at, length)) {
            for (size_t i = 0; i < taken; ++i) {
                AppendEscaped(out, static_cast<unsigned char>(text[at + i]));
            }
        } else {
            out.append(text, at, length);
        }
        at += taken;
    }
    // The loop leaves text over only when it stopped at the limit.
    out += at < text.size() ? "'..." : "'";
    return out;
}
