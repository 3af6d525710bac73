// Decimal numbers read from text, as the fields, the settings and the commands read them: the
// UTF-8 and the UTF-16 reading agree, a number read is written back as text that reads as the
// same double, and the field's whole-number readers agree with the number read.

#include "numeric/DecimalText.h"
#include "tests/fuzz/files/Inputs.h"
#include "toolkit/NumberText.h"

#include <QString>

#include <cmath>
#include <cstring>
#include <limits>

namespace fuzzfiles {

namespace {

// The input's bytes as UTF-16 code units, two bytes each, the first the low one.
std::u16string unitsOf(Input bytes)
{
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return units;
}

// UTF-8 of units without surrogates, by the encoding's table.
std::string utf8Of(std::u16string_view units)
{
    std::string text;
    for (const char16_t u : units) {
        if (u < 0x80) {
            text += char(u);
        } else if (u < 0x800) {
            text += char(0xC0 | u >> 6);
            text += char(0x80 | (u & 0x3F));
        } else {
            text += char(0xE0 | u >> 12);
            text += char(0x80 | (u >> 6 & 0x3F));
            text += char(0x80 | (u & 0x3F));
        }
    }
    return text;
}

bool hasSurrogate(std::u16string_view units)
{
    for (const char16_t u : units) {
        if (u >= 0xD800 && u <= 0xDFFF)
            return true;
    }
    return false;
}

bool same(std::optional<double> a, std::optional<double> b)
{
    return a.has_value() == b.has_value() && (!a || std::memcmp(&*a, &*b, sizeof(double)) == 0);
}

void checkWrittenBack(double value)
{
    const std::string text = numeric::numberText(value);
    const std::optional<double> back = numeric::readNumber(std::string_view(text));
    // A field never shows "-0": zero of either sign reads back as 0.
    if (!back || *back != value || (value != 0 && std::signbit(*back) != std::signbit(value)))
        Broken("the number " + text + " does not read back as itself");
}

template <typename Int>
std::optional<Int> inRange(double x)
{
    if (!(x >= double(std::numeric_limits<Int>::min()) &&
          x <= double(std::numeric_limits<Int>::max())))
        return std::nullopt;
    return Int(x);
}

}  // namespace

void DecimalTextInput(Input bytes)
{
    const std::string_view utf8 = TextOf(bytes);
    const std::optional<double> read = numeric::readNumber(utf8);
    if (read)
        checkWrittenBack(*read);

    const std::u16string units = unitsOf(bytes);
    const std::optional<double> wide = numeric::readNumber(std::u16string_view(units));
    if (!hasSurrogate(units) && !same(wide, numeric::readNumber(std::string_view(utf8Of(units)))))
        Broken("the UTF-16 and the UTF-8 reading of a text differ");

    // Any double at all, by its bits: the writer's promise holds beyond what a reader gives.
    if (bytes.size() == sizeof(double)) {
        double value;
        std::memcpy(&value, bytes.data(), sizeof value);
        if (std::isfinite(value))
            checkWrittenBack(value);
    }
}

void DecimalTextSeeds(const std::filesystem::path& folder)
{
    WriteTextSeeds(folder, {"0", "-1", "+2.5", " 3.25\n", ".5", "5.", "1e3", "1 2", "-", ".",
                            "１２．５", "－３", "\u3000７\u3000", "0.000000000000000000001",
                            "179769313486231570814527423731704356798070567525844996598917476803157"
                            "260780028538760589558632766878171540458953514382464234321326889464182"
                            "768467546703537516986049910576551282076245490090389328944075868508455"
                            "133942304583236903222948165808559332123348274797826204144723168738177"
                            "180919299881250404026184124858368",
                            std::string_view("\x00\x00\x00\x00\x00\x00\xf0\x7f", 8),
                            std::string_view("\x01\x00\x00\x00\x00\x00\x00\x00", 8),
                            std::string_view("1\0.\x005\0", 6)});
}

void FieldNumberInput(Input bytes)
{
    const std::u16string units = unitsOf(bytes);
    // As the field holds it: fromUtf16 would drop a byte order mark a user may have pasted.
    const QString text(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size()));
    const std::optional<double> read = toolkit::readNumber(text);
    if (!same(read, numeric::readNumber(std::u16string_view(units))))
        Broken("the field reads a number other than the decimal reader");
    const std::optional<int32_t> floor = read ? inRange<int32_t>(std::floor(*read)) : std::nullopt;
    if (toolkit::readFloor(text) != floor)
        Broken("the field's floor is not the floor of its number");
    // The processor's default rounding is to nearest, halves to even.
    const double nearest = read ? std::nearbyint(*read) : 0;
    const std::optional<int16_t> rounded16 = read ? inRange<int16_t>(nearest) : std::nullopt;
    const std::optional<int32_t> rounded32 = read ? inRange<int32_t>(nearest) : std::nullopt;
    if (toolkit::readRounded16(text) != rounded16 || toolkit::readRounded32(text) != rounded32)
        Broken("the field's rounding is not its number's, halves to even");
    if (read && toolkit::readNumber(toolkit::numberText(*read)) != *read)
        Broken("the field's number does not read back from the text written for it");
}

void FieldNumberSeeds(const std::filesystem::path& folder)
{
    // UTF-16, the low byte first, as the field holds its text.
    WriteTextSeeds(folder, {std::string_view("1\0"
                                             "2\0",
                                             4),
                            std::string_view("-\0"
                                             "1\0",
                                             4),
                            std::string_view("2\0.\0"
                                             "5\0",
                                             6),
                            std::string_view("3\0.\0"
                                             "5\0",
                                             6),
                            std::string_view("\x12\xff\x13\xff", 4),
                            std::string_view("3\x00"
                                             "2\x00"
                                             "7\x00"
                                             "6\x00"
                                             "8\x00",
                                             10),
                            std::string_view("2\0"
                                             "1\0"
                                             "4\0"
                                             "7\0"
                                             "4\0"
                                             "8\0"
                                             "3\0"
                                             "6\0"
                                             "4\0"
                                             "8\0",
                                             20),
                            std::string_view(" \0"
                                             "7\0\n\0",
                                             6)});
}

}  // namespace fuzzfiles
