// A value from outside as a message quotes it: one line, nothing a terminal obeys, every
// stray byte shown, a long value shortened around an ellipsis with its start and end kept.

#include "observer/Message.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using observer::Quoted;
using observer::Utf8Length;

struct QuotedCase {
    const char* name;
    std::string text;
    std::string quoted;
};

TEST(QuotedTest, EscapesControlsAndStrayBytes)
{
    const QuotedCase cases[] = {
        {"plain", "2026-12-22T21:30", "'2026-12-22T21:30'"},
        {"empty", "", "''"},
        {"Japanese and a four-byte character", "大阪 \xf0\x9f\x94\xad", "'大阪 \xf0\x9f\x94\xad'"},
        {"newline and escape sequence", "45\n\x1b[31mred", "'45\\n\\x1b[31mred'"},
        {"tab, carriage return, DEL", "a\tb\rc\x7f", "'a\\tb\\rc\\x7f'"},
        {"NUL", std::string("a\0b", 3), "'a\\x00b'"},
        {"C1 control NEL", "a\xc2\x85z", "'a\\u0085z'"},
        {"line separator", "a\xe2\x80\xa8z", "'a\\u2028z'"},
        {"Latin-1 byte", "caf\xe9.svg", "'caf\\xe9.svg'"},
        {"overlong slash", "\xc0\xaf", "'\\xc0\\xaf'"},
        {"surrogate", "\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},
        {"cut short at the end", "日\xe6\x9c", "'日\\xe6\\x9c'"},
        {"backslash kept", "C:\\x", "'C:\\x'"},
    };
    for (const QuotedCase& c : cases)
        EXPECT_EQ(Quoted(c.text), c.quoted) << c.name;
}

TEST(QuotedTest, UpToAHundredCharactersStayWhole)
{
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += i % 2 ? "a" : "木";
    EXPECT_EQ(Quoted(text), "'" + text + "'");
}

// Any text of more than 100 characters shows its first 60 and its last 39, whole characters
// each, around one ellipsis.
TEST(QuotedTest, LongTextKeepsItsStartAndEnd)
{
    for (const std::size_t count : {101, 102, 1000, 100000}) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += i < 60 ? "s" : i + 39 >= count ? "木" : "\x1b";
        EXPECT_EQ(
            Quoted(text), "'" + std::string(60, 's') + "\u2026" +
                              [] {
                                  std::string end;
                                  for (int i = 0; i < 39; ++i)
                                      end += "木";
                                  return end;
                              }() +
                              "'")
            << count;
    }
}

// Whatever the bytes, the quoted text is well-formed UTF-8 without a control character, and
// OneLine leaves it as it is.
TEST(QuotedTest, AnyBytesComeOutOneHarmlessLine)
{
    std::mt19937 random(31);
    for (int round = 0; round < 2000; ++round) {
        std::string text(std::size_t(random() % 300), '\0');
        for (char& c : text)
            c = char(random() % 4 == 0 ? 0xE0 + random() % 0x20 : random() % 256);
        const std::string quoted = Quoted(text);
        for (std::size_t i = 0; i < quoted.size();) {
            const std::size_t length = Utf8Length(std::string_view(quoted).substr(i));
            ASSERT_GT(length, 0u) << round << " at " << i;
            const auto lead = static_cast<unsigned char>(quoted[i]);
            ASSERT_FALSE(lead < 0x20 || lead == 0x7F) << round << " at " << i;
            ASSERT_FALSE(lead == 0xC2 && static_cast<unsigned char>(quoted[i + 1]) < 0xA0)
                << round << " at " << i;
            i += length;
        }
        EXPECT_EQ(observer::OneLine(quoted), quoted) << round;
    }
}

TEST(QuotedTest, OneLineEscapesAWholeLine)
{
    EXPECT_EQ(observer::OneLine("Unknown option 'x\ny\x1b'."), "Unknown option 'x\\ny\\x1b'.");
}

struct LengthCase {
    const char* text;
    std::size_t length;
};

// RFC 3629's table of well-formed byte sequences, at each end of every range.
TEST(QuotedTest, Utf8LengthFollowsRfc3629)
{
    const LengthCase cases[] = {
        {"\x7f", 1},
        {"\xc2\x80", 2},
        {"\xdf\xbf", 2},
        {"\xc1\xbf", 0},
        {"\xe0\xa0\x80", 3},
        {"\xe0\x9f\xbf", 0},
        {"\xed\x9f\xbf", 3},
        {"\xed\xa0\x80", 0},
        {"\xef\xbf\xbf", 3},
        {"\xf0\x90\x80\x80", 4},
        {"\xf0\x8f\xbf\xbf", 0},
        {"\xf4\x8f\xbf\xbf", 4},
        {"\xf4\x90\x80\x80", 0},
        {"\xf5\x80\x80\x80", 0},
        {"\x80", 0},
        {"\xe6\x9c", 0},
        {"\xe6\x9c\x41", 0},
        {"", 0},
    };
    for (const LengthCase& c : cases)
        EXPECT_EQ(Utf8Length(c.text), c.length) << testing::PrintToString(std::string(c.text));
}

}  // namespace
