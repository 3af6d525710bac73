#pragma once
// The quick number writer: a display pattern's block of digit placeholders read once, and
// numbers written by its rounding rule straight into a buffer, fast enough for tables.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace numeric {

// The placeholder block of a display pattern, read once, for writing many numbers.
struct DigitBlock {
    int integerZeros = 0;   // integer digits always shown (the "0" before the point)
    bool point = false;     // the block holds a decimal point
    int decimals = 0;       // placeholders after the point
    int fixedDecimals = 0;  // decimals always shown: up to the last "0" after the point
};

// The placeholder block of pattern; literal text around it is ignored.
constexpr DigitBlock digitBlockOf(std::u16string_view pattern);

// The most characters writeNumber can write with block and width.
std::size_t numberTextBound(const DigitBlock& block, int width = 0);

// The text of formatNumber without the pattern's literal text, quick enough for a table:
// value as the block shows it, its "-" first, written at out (room for numberTextBound)
// right-aligned in `width` characters (spaces before a shorter text, none before a longer
// one); returns the end. Inline, so that a block and width fixed where it is called fold
// into the code that writes the digits.
inline char* writeNumber(char* out, double value, const DigitBlock& block, int width = 0);

// What writeNumber writes, as a string of its own.
std::string numberDigits(double value, const DigitBlock& block);

// The same text by the rounding rule as written, without writeNumber's quick paths: slow,
// the reference the quick writer is held to.
std::string numberDigitsByTheRule(double value, const DigitBlock& block);

namespace detail {

constexpr bool isPlaceholder(char16_t c) { return c == u'0' || c == u'#'; }

// Where the placeholder block of pattern lies: from the first "0" or "#" (or a "." just
// before one) over placeholders and at most one "."; begin == end when there is none.
struct BlockSpan {
    std::size_t begin;
    std::size_t end;
};

constexpr BlockSpan blockSpanOf(std::u16string_view pattern)
{
    std::size_t begin = 0;
    while (begin < pattern.size() && !isPlaceholder(pattern[begin]) &&
           !(pattern[begin] == u'.' && begin + 1 < pattern.size() &&
             isPlaceholder(pattern[begin + 1])))
        ++begin;
    std::size_t end = begin;
    bool point = false;
    while (end < pattern.size() &&
           (isPlaceholder(pattern[end]) || (pattern[end] == u'.' && !point))) {
        point = point || pattern[end] == u'.';
        ++end;
    }
    return {begin, end};
}

inline constexpr int FastDecimals = 15;
inline constexpr double PowersOfTen[FastDecimals + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// 2^52 + 2^51: added to a number below 2^51 it leaves that number rounded to the nearest
// whole one in the low bits of its mantissa, one addition instead of two conversions.
// The program keeps the processor's default rounding, to nearest.
inline constexpr double RoundingShift = 6755399441055744.0;

// magnitude times 10^decimals, rounded as its 15-digit form rounds, when a product in
// doubles decides it: the product errs by at most half a unit in its last place and the
// 15-digit form moves the value by at most 5e-15 of itself, so unless the product lies
// that close to a half the rounding comes out the same. Nothing when it does not decide,
// nor for infinities and NaN, which fail the comparison.
inline std::optional<uint64_t> scaledFast(double magnitude, int decimals)
{
    if (decimals > FastDecimals)
        return std::nullopt;
    const double product = magnitude * PowersOfTen[decimals];
    if (!(product < 1e15))
        return std::nullopt;
    const double shifted = product + RoundingShift;
    const double rest = product - (shifted - RoundingShift);  // exact, at most a half
    if (0.5 - std::fabs(rest) <= product * 1e-14)
        return std::nullopt;
    return std::bit_cast<uint64_t>(shifted) & ((uint64_t(1) << 51) - 1);
}

// The powers of ten that fit 64 bits below 10^19.
inline constexpr uint64_t WholePowersOfTen[19] = {1ULL,
                                                  10ULL,
                                                  100ULL,
                                                  1000ULL,
                                                  10000ULL,
                                                  100000ULL,
                                                  1000000ULL,
                                                  10000000ULL,
                                                  100000000ULL,
                                                  1000000000ULL,
                                                  10000000000ULL,
                                                  100000000000ULL,
                                                  1000000000000ULL,
                                                  10000000000000ULL,
                                                  100000000000000ULL,
                                                  1000000000000000ULL,
                                                  10000000000000000ULL,
                                                  100000000000000000ULL,
                                                  1000000000000000000ULL};

// How many decimal digits n < 10^19 has; none for 0. From its bit length, with no branch
// to guess wrong.
inline int digitCount(uint64_t n)
{
    const int below = (std::bit_width(n) * 1233) >> 12;  // 1233 / 4096 is just under log10(2)
    return below + (n >= WholePowersOfTen[below] ? 1 : 0);
}

// The eight digits of n < 10^8 as ASCII bytes in reading order, the first in the lowest
// byte, so that storing the word writes them as read. Worked out in one register, with no
// table to miss in the cache: the two halves of four digits side by side, each split into
// two pairs, each pair into two digits. The divisions are multiplications by a reciprocal:
// x * 10486 >> 20 is x / 100 for x < 43699, x * 103 >> 10 is x / 10 for x < 179, and no
// product reaches the lane above its own.
static_assert(std::endian::native == std::endian::little);
inline uint64_t eightDigits(uint32_t n)
{
    const uint64_t halves = uint64_t(n / 10000) | uint64_t(n % 10000) << 32;
    const uint64_t hundreds = (halves * 10486 >> 20) & 0x0000007F0000007FULL;
    const uint64_t pairs = (halves - hundreds * 100) << 16 | hundreds;
    const uint64_t tens = (pairs * 103 >> 10) & 0x000F000F000F000FULL;
    const uint64_t digits = (pairs - tens * 10) << 8 | tens;
    return digits | 0x3030303030303030ULL;
}

// The `decimals` digits at the low end of fraction that are shown: a "#" decimal is
// dropped while it ends the text as a zero.
template <typename Digits>
inline int shownDecimalsOfWord(Digits fraction, const DigitBlock& block)
{
    int shown = block.decimals;
    while (shown > block.fixedDecimals && char(fraction >> (8 * (shown - 1))) == '0')
        --shown;
    return shown;
}

// `count` spaces at out. Most pads are short and take one fixed-size store.
inline void spaces(char* out, int count)
{
    if (count <= 16)
        std::memset(out, ' ', 16);
    else
        std::memset(out, ' ', std::size_t(count));
}

// The last `count` of the digits in reading order (their first in the lowest byte) as the
// block shows them, after the padding to width and the sign: the integer digits, the
// point, the decimals. The length is known before anything is stored, and each part is
// stored as a whole word shifted to start where it goes, only its own digits counted; the
// rest is overwritten or lies beyond the end.
template <typename Digits>
inline char* writeDigitWord(char* out, Digits digits, int count, bool negative, int width,
                            const DigitBlock& block)
{
    constexpr int Size = int(sizeof(Digits));
    const int integers = count - block.decimals;
    const Digits fraction = block.decimals > 0 ? digits >> (8 * (Size - block.decimals)) : 0;
    const int shown = block.decimals > 0 ? shownDecimalsOfWord(fraction, block) : 0;
    const int length = int(negative) + std::max(integers, 0) + int(block.point) + shown;
    const auto text = [&](char* at) {
        if (negative)
            *at++ = '-';
        if (integers > 0) {
            const Digits shifted = digits >> (8 * (Size - count));
            std::memcpy(at, &shifted, Size);
            at += integers;
        }
        if (block.point) {
            *at++ = '.';
            std::memcpy(at, &fraction, Size);
            at += shown;
        }
        return at;
    };
    if (length > width)
        return text(out);
    // A text that fits its field ends where the field does, known without the digits, so
    // the next column's stores need not wait for this one's length.
    spaces(out, width - length);
    text(out + (width - length));
    return out + width;
}

// n as the block shows it with `count` digits, nine to sixteen, in two words.
inline char* writeSixteenDigits(char* out, uint64_t n, int count, bool negative, int width,
                                const DigitBlock& block)
{
    using SixteenDigits = unsigned __int128;
    const SixteenDigits digits = SixteenDigits(eightDigits(uint32_t(n / 100000000))) |
                                 (SixteenDigits(eightDigits(uint32_t(n % 100000000))) << 64);
    return writeDigitWord(out, digits, count, negative, width, block);
}

// What the fast writing leaves, by the rule as written, then moved behind its padding.
// Kept out of line: the table's figures almost never come here.
[[gnu::cold]] char* writeAlignedByTheRule(char* out, double value, const DigitBlock& block,
                                          int width);

}  // namespace detail

constexpr DigitBlock digitBlockOf(std::u16string_view pattern)
{
    const detail::BlockSpan span = detail::blockSpanOf(pattern);
    DigitBlock block;
    for (std::size_t i = span.begin; i < span.end; ++i) {
        const char16_t c = pattern[i];
        if (c == u'.') {
            block.point = true;
        } else if (block.point) {
            ++block.decimals;
            if (c == u'0')
                block.fixedDecimals = block.decimals;
        } else if (c == u'0') {
            ++block.integerZeros;
        }
    }
    return block;
}

[[gnu::always_inline]] inline char* writeNumber(char* out, double value, const DigitBlock& block,
                                                int width)
{
    // Any negative value keeps its sign, even one that rounds to zeros: -0.001 is "-000.00".
    const bool negative = value < 0;
    // No loop over digits and no store read back: this runs for every figure of a table.
    if (const std::optional<uint64_t> n = detail::scaledFast(std::fabs(value), block.decimals)) {
        // Most numbers have no more digits than the block always shows: one comparison, and
        // with a block fixed where it is called, a digit count known to the compiler.
        const int shown = block.integerZeros + block.decimals;
        const int count = shown < 19 && *n < detail::WholePowersOfTen[shown]
                              ? shown
                              : std::max(detail::digitCount(*n), shown);
        if (count <= 8)
            return detail::writeDigitWord(out, detail::eightDigits(uint32_t(*n)), count, negative,
                                          width, block);
        if (count <= 16)
            return detail::writeSixteenDigits(out, *n, count, negative, width, block);
    }
    return detail::writeAlignedByTheRule(out, value, block, width);
}

}  // namespace numeric
