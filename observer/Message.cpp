#include "observer/Message.h"

#include <cstdio>

namespace observer {

namespace {

// A quoted value longer than this many characters is shortened, keeping its first ShownHead.
constexpr std::size_t MaxShown = 100;
constexpr std::size_t ShownHead = 60;

// The C0 and C1 controls, DEL, and the line and paragraph separators: each can end a line or
// steer a terminal.
bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// The code point of the well-formed character of length bytes at text's start.
char32_t codeOf(std::string_view text, std::size_t length)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    char32_t code = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        code = code << 6 | (byte(k) & 0x3F);
    return code;
}

// Appends the character or stray byte at text's start as a message shows it; returns the
// bytes it took.
std::size_t appendShown(std::string& out, std::string_view text)
{
    const std::size_t length = Utf8Length(text);
    char escape[8];
    if (length == 0) {
        std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[0]));
        out += escape;
        return 1;
    }
    const char32_t code = codeOf(text, length);
    if (!isControl(code)) {
        out.append(text.substr(0, length));
        return length;
    }
    switch (code) {
    case U'\n': out += "\\n"; break;
    case U'\r': out += "\\r"; break;
    case U'\t': out += "\\t"; break;
    default:
        std::snprintf(escape, sizeof escape, code < 0x80 ? "\\x%02x" : "\\u%04x", unsigned(code));
        out += escape;
    }
    return length;
}

}  // namespace

std::string English(const Message& message)
{
    if (message.empty())
        return {};
    std::string text;
    for (const char* c = message.form; *c; ++c) {
        const std::size_t index = std::size_t(c[1] - '1');
        if (*c == '%' && c[1] >= '1' && c[1] <= '9' && index < message.arguments.size()) {
            text += message.arguments[index];
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

std::size_t Utf8Length(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return 1;
    // The second byte's range by the lead (RFC 3629): no overlong form, no surrogate, nothing
    // beyond U+10FFFF.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length)
        return 0;
    const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

std::string OneLine(std::string_view text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size();)
        i += appendShown(shown, text.substr(i));
    return shown;
}

std::string Quoted(std::string_view text)
{
    std::string shown;
    std::vector<std::size_t> starts;  // where each character's text begins in shown
    for (std::size_t i = 0; i < text.size();) {
        starts.push_back(shown.size());
        i += appendShown(shown, text.substr(i));
    }
    std::string result = "'";
    if (starts.size() > MaxShown) {
        result.append(shown, 0, starts[ShownHead]);
        result += "\u2026";
        result.append(shown, starts[starts.size() - (MaxShown - ShownHead - 1)]);
    } else {
        result += shown;
    }
    result += '\'';
    return result;
}

}  // namespace observer
