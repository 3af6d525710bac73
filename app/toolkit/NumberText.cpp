#include "app/toolkit/NumberText.h"

#include <charconv>
#include <cmath>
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

double roundHalfEven(double x)
{
    const double down = std::floor(x);
    const double rest = x - down;   // exact: x and its floor share the binary exponent range
    if (rest > 0.5)
        return down + 1;
    if (rest < 0.5)
        return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

template <typename Int>
std::optional<Int> toInteger(std::optional<double> x)
{
    // Compared as doubles first: converting a value out of range would be undefined.
    if (!x || *x < double(std::numeric_limits<Int>::min())
        || *x > double(std::numeric_limits<Int>::max()))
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

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

} // namespace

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
    const auto [ptr, ec] = std::from_chars(s.data() + from, s.data() + s.size(), value,
                                           std::chars_format::fixed);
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
    return toInteger<int16_t>(x ? std::optional(roundHalfEven(*x)) : std::nullopt);
}

std::optional<int32_t> readRounded32(const QString& text)
{
    const std::optional<double> x = readNumber(text);
    return toInteger<int32_t>(x ? std::optional(roundHalfEven(*x)) : std::nullopt);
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

QString formatNumber(double value, const QString& pattern)
{
    // The placeholder block: from the first '0' or '#' (or a '.' just before one) over
    // placeholders and at most one '.'; everything around it is copied.
    qsizetype start = 0;
    while (start < pattern.size()
           && !isPlaceholder(pattern[start])
           && !(pattern[start] == u'.' && start + 1 < pattern.size()
                && isPlaceholder(pattern[start + 1])))
        ++start;
    qsizetype end = start;
    qsizetype point = -1;
    while (end < pattern.size()
           && (isPlaceholder(pattern[end]) || (pattern[end] == u'.' && point < 0))) {
        if (pattern[end] == u'.')
            point = end;
        ++end;
    }
    if (start == end)
        return pattern;

    const qsizetype integerEnd = point < 0 ? end : point;
    int zeros = 0;
    for (qsizetype i = start; i < integerEnd; ++i)
        zeros += pattern[i] == u'0';
    const QStringView decimalsPattern
        = point < 0 ? QStringView() : QStringView(pattern).mid(point + 1, end - point - 1);
    const int decimals = int(decimalsPattern.size());

    QString number;
    bool negative = false;
    if (!std::isfinite(value)) {
        number = std::isnan(value) ? QStringLiteral("nan") : QStringLiteral("inf");
        negative = value < 0;
    } else {
        std::string integer;
        std::string fraction;
        // Rounding is decided on the value's 15-digit decimal form, so a value written as
        // 2.675 rounds up to 2.68 although its binary double lies just below.
        roundDecimal(fifteenDigits(std::fabs(value)), decimals, integer, fraction);
        // Any negative value keeps its sign, even one that rounds to zeros: -0.001 is "-000.00".
        negative = value < 0;
        if (integer.size() < std::size_t(zeros))
            integer.insert(0, std::size_t(zeros) - integer.size(), '0');
        // A '#' decimal shows its digit only when a significant one follows or it is nonzero.
        qsizetype shown = decimals;
        while (shown > 0 && decimalsPattern[shown - 1] == u'#' && fraction[std::size_t(shown - 1)] == '0')
            --shown;
        number = QString::fromLatin1(integer.data(), qsizetype(integer.size()));
        if (point >= 0)
            number += u'.' + QString::fromLatin1(fraction.data(), shown);
    }

    QString out;
    if (negative)
        out += u'-';
    out += QStringView(pattern).left(start);
    out += number;
    out += QStringView(pattern).mid(end);
    return out;
}

} // namespace toolkit
