#include "app/toolkit/NumberText.h"

#include "numeric/Arithmetic.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>

namespace toolkit {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0x3000);
}

// The full-width forms a Japanese input method types, as their ASCII counterparts;
// every other character outside ASCII makes the text no number.
char asciiOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0xFF10 && u <= 0xFF19)
        return char('0' + (u - 0xFF10));
    switch (u) {
    case 0xFF0B: return '+';
    case 0xFF0D:
    case 0x2212: return '-';
    case 0xFF0E: return '.';
    default: return u < 0x80 ? char(u) : '\0';
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// [+-]? digits* ( "." digits* )? with at least one digit, and nothing else.
bool isPlainDecimal(const std::string& s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    return digits > 0 && i == s.size();
}

template <typename Int>
std::optional<Int> toInteger(std::optional<double> x)
{
    // Compared as doubles first: converting a value out of range would be undefined.
    if (!x || *x < double(std::numeric_limits<Int>::min()) ||
        *x > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(*x);
}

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

constexpr int FastDecimals = 15;
constexpr double PowersOfTen[FastDecimals + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// magnitude times 10^decimals, rounded as its 15-digit form rounds, when a product in
// doubles decides it: the product errs by at most half a unit in its last place and the
// 15-digit form moves the value by at most 5e-15 of itself, so unless the product lies
// that close to a half the rounding comes out the same. Nothing when it does not decide.
std::optional<uint64_t> scaledFast(double magnitude, int decimals)
{
    if (decimals > FastDecimals)
        return std::nullopt;
    const double product = magnitude * PowersOfTen[decimals];
    if (!(product < 1e15))
        return std::nullopt;
    const double whole = double(uint64_t(product));  // the floor, without a call
    const double rest = product - whole;             // exact below 2^52
    if (std::fabs(rest - 0.5) <= product * 1e-14)
        return std::nullopt;
    return uint64_t(whole) + (rest > 0.5 ? 1 : 0);
}

// How many decimal digits n < 10^19 has; none for 0. From its bit length, with no branch
// to guess wrong.
int digitCount(uint64_t n)
{
    static constexpr uint64_t Powers[19] = {1ULL,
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
    const int below = (std::bit_width(n) * 1233) >> 12;  // 1233 / 4096 is just under log10(2)
    return below + (n >= Powers[below] ? 1 : 0);
}

// The four digits of every number below 10^4 as ASCII bytes, the first in the lowest
// byte, so that storing the word writes them in reading order.
static_assert(std::endian::native == std::endian::little);
constexpr auto FourDigits = [] {
    std::array<uint32_t, 10000> digits{};
    for (uint32_t i = 0; i < 10000; ++i)
        digits[i] = uint32_t('0' + i / 1000) | uint32_t('0' + i / 100 % 10) << 8 |
                    uint32_t('0' + i / 10 % 10) << 16 | uint32_t('0' + i % 10) << 24;
    return digits;
}();

// The eight digits of n < 10^8, in reading order from the lowest byte.
uint64_t eightDigits(uint32_t n)
{
    return FourDigits[n / 10000] | uint64_t(FourDigits[n % 10000]) << 32;
}

// The `decimals` digits at the low end of fraction that are shown: a "#" decimal is
// dropped while it ends the text as a zero.
template <typename Digits>
int shownDecimalsOfWord(Digits fraction, const DigitBlock& block)
{
    int shown = block.decimals;
    while (shown > block.fixedDecimals && char(fraction >> (8 * (shown - 1))) == '0')
        --shown;
    return shown;
}

// The last `count` of the digits in reading order (their first in the lowest byte) as the
// block shows them: the integer digits, the point, the decimals. Each part is stored as
// a whole word shifted to start at out, and only its own digits are counted; the rest is
// overwritten or lies beyond the end.
template <typename Digits>
char* writeDigitWord(char* out, Digits digits, int count, const DigitBlock& block)
{
    constexpr int Size = int(sizeof(Digits));
    const int integers = count - block.decimals;
    if (integers > 0) {
        const Digits shifted = digits >> (8 * (Size - count));
        std::memcpy(out, &shifted, Size);
        out += integers;
    }
    if (block.point) {
        *out++ = '.';
        if (block.decimals > 0) {
            const Digits fraction = digits >> (8 * (Size - block.decimals));
            std::memcpy(out, &fraction, Size);
            out += shownDecimalsOfWord(fraction, block);
        }
    }
    return out;
}

// n as the block shows it, when all its digits fit in sixteen. No loop over digits and
// no store read back: this runs for every figure of a table. Up to eight digits, as
// most figures have, take one word; more take two.
std::optional<char*> writeScaledFast(char* out, uint64_t n, const DigitBlock& block)
{
    const int count = std::max(digitCount(n), block.integerZeros + block.decimals);
    if (count <= 8)
        return writeDigitWord(out, eightDigits(uint32_t(n)), count, block);
    if (count > 16)
        return std::nullopt;
    using SixteenDigits = unsigned __int128;
    const SixteenDigits digits = SixteenDigits(eightDigits(uint32_t(n / 100000000))) |
                                 (SixteenDigits(eightDigits(uint32_t(n % 100000000))) << 64);
    return writeDigitWord(out, digits, count, block);
}

// The shown decimals of fraction: a "#" decimal is dropped while it ends the text as a zero.
int shownDecimals(const char* fraction, const DigitBlock& block)
{
    int shown = block.decimals;
    while (shown > block.fixedDecimals && fraction[shown - 1] == '0')
        --shown;
    return shown;
}

bool isPlaceholder(char16_t c) { return c == u'0' || c == u'#'; }

// Where the placeholder block of pattern lies: from the first "0" or "#" (or a "." just
// before one) over placeholders and at most one "."; begin == end when there is none.
struct BlockSpan {
    std::size_t begin;
    std::size_t end;
};

BlockSpan blockSpanOf(std::u16string_view pattern)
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

std::u16string_view viewOf(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

}  // namespace

std::optional<double> readNumber(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;

    std::string s;
    s.reserve(std::size_t(end - begin));
    for (qsizetype i = begin; i < end; ++i) {
        const char c = asciiOf(text[i]);
        if (c == '\0')
            return std::nullopt;
        s.push_back(c);
    }
    if (!isPlainDecimal(s))
        return std::nullopt;

    const bool negative = s[0] == '-';
    const std::size_t from = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    double value = 0;
    // from_chars knows no locale, so a decimal comma setting cannot change the reading.
    const auto [ptr, ec] =
        std::from_chars(s.data() + from, s.data() + s.size(), value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Too many digits for a double: too large means no number, too small is zero.
        const std::size_t point = s.find('.');
        const std::string whole = s.substr(from, point == std::string::npos ? point : point - from);
        if (whole.find_first_not_of('0') != std::string::npos)
            return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || ptr != s.data() + s.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<int32_t> readFloor(const QString& text)
{
    const std::optional<double> x = readNumber(text);
    return toInteger<int32_t>(x ? std::optional(std::floor(*x)) : std::nullopt);
}

std::optional<int16_t> readRounded16(const QString& text)
{
    const std::optional<double> x = readNumber(text);
    return toInteger<int16_t>(x ? std::optional(numeric::roundHalfEven(*x)) : std::nullopt);
}

std::optional<int32_t> readRounded32(const QString& text)
{
    const std::optional<double> x = readNumber(text);
    return toInteger<int32_t>(x ? std::optional(numeric::roundHalfEven(*x)) : std::nullopt);
}

QString numberText(double value)
{
    // A field never shows "-0".
    if (value == 0)
        return QStringLiteral("0");
    // Without a precision, to_chars in fixed notation writes the shortest digits that
    // read back as the same double; the largest double needs 309 digits.
    char buf[400];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc())
        return QString();
    return QString::fromLatin1(buf, ptr - buf);
}

DigitBlock digitBlockOf(std::u16string_view pattern)
{
    const BlockSpan span = blockSpanOf(pattern);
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

std::size_t numberTextBound(const DigitBlock& block)
{
    // A sign, the integer digits (a double has at most 309), the point and the decimals.
    // and the slack of the fixed-size copies.
    return 1 + std::size_t(std::max(block.integerZeros, 310)) + 1 + std::size_t(block.decimals) +
           16;
}

char* writeNumber(char* out, double value, const DigitBlock& block)
{
    // Any negative value keeps its sign, even one that rounds to zeros: -0.001 is "-000.00".
    if (value < 0)
        *out++ = '-';
    if (!std::isfinite(value)) {
        const char* word = std::isnan(value) ? "nan" : "inf";
        return std::copy(word, word + 3, out);
    }

    const double magnitude = std::fabs(value);
    if (const std::optional<uint64_t> scaled = scaledFast(magnitude, block.decimals)) {
        if (const std::optional<char*> end = writeScaledFast(out, *scaled, block))
            return *end;
    }

    // Rounding is decided on the value's 15-digit decimal form, so a value written as
    // 2.675 rounds up to 2.68 although its binary double lies just below.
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

std::string numberDigits(double value, const DigitBlock& block)
{
    std::string text(numberTextBound(block), '\0');
    text.resize(std::size_t(writeNumber(text.data(), value, block) - text.data()));
    return text;
}

QString formatNumber(double value, const QString& pattern)
{
    const std::u16string_view text = viewOf(pattern);
    const BlockSpan span = blockSpanOf(text);
    if (span.begin == span.end)
        return pattern;

    const std::string number = numberDigits(value, digitBlockOf(text));

    // The sign stands before the literal text that opens the pattern.
    QString out;
    std::string_view digits = number;
    if (!digits.empty() && digits.front() == '-') {
        out += u'-';
        digits.remove_prefix(1);
    }
    out += QStringView(pattern).left(qsizetype(span.begin));
    out += QLatin1StringView(digits.data(), qsizetype(digits.size()));
    out += QStringView(pattern).mid(qsizetype(span.end));
    return out;
}

}  // namespace toolkit
