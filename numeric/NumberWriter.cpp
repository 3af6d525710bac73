#include "numeric/NumberWriter.h"

#include "numeric/DecimalText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace numeric {

namespace {

// The value's digits rounded to 15 significant figures, with the position of the
// decimal point: 56.16534 gives "561653400000000" and 2.
struct Decimal {
    std::string digits;
    int pointAt;
};

Decimal fifteenDigits(double magnitude)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    // buf is d.dddddddddddddde±x
    Decimal d;
    d.digits.push_back(buf[0]);
    d.digits.append(buf + 2, 14);
    d.pointAt = std::atoi(buf + 17) + 1;
    return d;
}

// digits with the point after pointAt, rounded half away from zero to `decimals`
// places; returns the integer digits (no leading zeros) and exactly `decimals` more.
void roundDecimal(Decimal d, int decimals, std::string& integer, std::string& fraction)
{
    if (d.pointAt < 0) {
        d.digits.insert(0, std::size_t(-d.pointAt), '0');
        d.pointAt = 0;
    }
    const std::size_t keep = std::size_t(d.pointAt) + std::size_t(decimals);
    if (d.digits.size() <= keep) {
        d.digits.append(keep - d.digits.size(), '0');
    } else {
        const bool up = d.digits[keep] >= '5';
        d.digits.resize(keep);
        if (up) {
            std::size_t i = keep;
            while (i > 0 && d.digits[i - 1] == '9')
                d.digits[--i] = '0';
            if (i > 0) {
                ++d.digits[i - 1];
            } else {
                d.digits.insert(0, 1, '1');
                ++d.pointAt;
            }
        }
    }
    integer = d.digits.substr(0, std::size_t(d.pointAt));
    fraction = d.digits.substr(std::size_t(d.pointAt));
    const std::size_t first = integer.find_first_not_of('0');
    integer.erase(0, first == std::string::npos ? integer.size() : first);
}

// The shown decimals of fraction: a "#" decimal is dropped while it ends the text as a zero.
int shownDecimals(const char* fraction, const DigitBlock& block)
{
    int shown = block.decimals;
    while (shown > block.fixedDecimals && fraction[shown - 1] == '0')
        --shown;
    return shown;
}

// The rounding rule itself, spelled out on the decimal text: the magnitude (zero or more)
// as the block shows it. Rounding is decided on the value's 15-digit decimal form, so a
// value written as 2.675 rounds up to 2.68 although its binary double lies just below.
char* writeByTheRule(char* out, double magnitude, const DigitBlock& block)
{
    if (!std::isfinite(magnitude)) {
        const char* word = std::isnan(magnitude) ? "nan" : "inf";
        return std::copy(word, word + 3, out);
    }
    std::string integer;
    std::string fraction;
    roundDecimal(fifteenDigits(magnitude), block.decimals, integer, fraction);
    for (std::size_t i = integer.size(); i < std::size_t(block.integerZeros); ++i)
        *out++ = '0';
    out = std::copy(integer.begin(), integer.end(), out);
    if (block.point) {
        *out++ = '.';
        out = std::copy_n(fraction.begin(), shownDecimals(fraction.data(), block), out);
    }
    return out;
}

}  // namespace

namespace detail {

char* writeAlignedByTheRule(char* out, double value, const DigitBlock& block, int width)
{
    char* end = out;
    if (value < 0)
        *end++ = '-';
    end = writeByTheRule(end, std::fabs(value), block);
    const std::ptrdiff_t length = end - out;
    if (length >= width)
        return end;
    std::memmove(out + (width - length), out, std::size_t(length));
    std::fill(out, out + (width - length), ' ');
    return out + width;
}

}  // namespace detail

std::size_t numberTextBound(const DigitBlock& block, int width)
{
    // A sign, the integer digits (a double has at most 309), the point and the decimals, or
    // the width when it is more, and the slack of the fixed-size copies.
    const std::size_t text =
        1 + std::size_t(std::max(block.integerZeros, 310)) + 1 + std::size_t(block.decimals);
    return std::max(text, std::size_t(std::max(width, 0))) + 16;
}

std::string numberDigits(double value, const DigitBlock& block)
{
    std::string text(numberTextBound(block), '\0');
    text.resize(std::size_t(writeNumber(text.data(), value, block) - text.data()));
    return text;
}

std::string numberDigitsByTheRule(double value, const DigitBlock& block)
{
    std::string text(numberTextBound(block), '\0');
    char* out = text.data();
    if (value < 0)
        *out++ = '-';
    text.resize(std::size_t(writeByTheRule(out, std::fabs(value), block) - text.data()));
    return text;
}

}  // namespace numeric
