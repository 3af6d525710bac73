// Decimal text read from UTF-8, as the command line and the settings file give it, against the
// same text in UTF-16, as the window's fields give it: the two readings are one rule.

#include "numeric/DecimalText.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

std::string utf8Of(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | c >> 6);
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xE0 | c >> 12);
        s += char(0x80 | (c >> 6 & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

// Every character of the Basic Multilingual Plane, alone, before a digit and after one: the
// full-width forms, the ideographic space and U+2212 count as in the field, every other
// character outside ASCII makes no number.
TEST(DecimalTextTest, Utf8ReadsAsTheFieldsDoForEveryCharacter)
{
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::u16string one(1, char16_t(c));
        const std::string utf8 = utf8Of(c);
        for (const auto& [wide, narrow] : {std::pair{one, utf8}, std::pair{one + u"5", utf8 + "5"},
                                           std::pair{u"5" + one, "5" + utf8}}) {
            ASSERT_EQ(numeric::readNumber(std::string_view(narrow)),
                      numeric::readNumber(std::u16string_view(wide)))
                << "U+" << std::hex << uint32_t(c);
        }
    }
}

// Bytes that are no UTF-8 never become a digit, a sign or a space, however they end.
TEST(DecimalTextTest, MalformedUtf8IsNoNumber)
{
    for (const std::string_view text : {
             std::string_view("\xC0\xB5"),      // '5' written in two bytes
             std::string_view("\xE0\x80\xB5"),  // '5' written in three bytes
             std::string_view("5\x80"),         // a continuation byte alone
             std::string_view("5\xEF\xBC"),     // a full-width digit cut short
             std::string_view("\xED\xA0\x80"
                              "5"),                  // a surrogate written as a character
             std::string_view("5\xF0\x9D\x9F\x8E"),  // a digit beyond the Basic Multilingual Plane
             std::string_view("\xFF"
                              "5"),
         })
        EXPECT_FALSE(numeric::readNumber(text)) << text;
    EXPECT_EQ(numeric::readNumber(std::string_view("\xEF\xBC\x94\xEF\xBC\x95.5")), 45.5);
}

}  // namespace
