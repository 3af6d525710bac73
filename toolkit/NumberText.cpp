#include "toolkit/NumberText.h"

#include "numeric/Arithmetic.h"
#include "numeric/DecimalText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace toolkit {

namespace {

template <typename Int>
std::optional<Int> toInteger(std::optional<double> x)
{
    // Compared as doubles first: converting a value out of range would be undefined.
    if (!x || *x < double(std::numeric_limits<Int>::min()) ||
        *x > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(*x);
}

std::u16string_view viewOf(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

}  // namespace

std::optional<double> readNumber(const QString& text) { return numeric::readNumber(viewOf(text)); }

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

QString numberText(double value) { return QString::fromStdString(numeric::numberText(value)); }

QString formatNumber(double value, const QString& pattern)
{
    const std::u16string_view text = viewOf(pattern);
    const numeric::detail::BlockSpan span = numeric::detail::blockSpanOf(text);
    if (span.begin == span.end)
        return pattern;

    const numeric::DigitBlock block = numeric::digitBlockOf(text);
    std::string digits(numeric::numberTextBound(block), '\0');
    digits.resize(
        std::size_t(numeric::writeNumber(digits.data(), std::fabs(value), block) - digits.data()));

    // The sign stands before the literal text that opens the pattern.
    QString out;
    if (value < 0)
        out += u'-';
    out += QStringView(pattern).left(qsizetype(span.begin));
    out += QLatin1StringView(digits.data(), qsizetype(digits.size()));
    out += QStringView(pattern).mid(qsizetype(span.end));
    return out;
}

}  // namespace toolkit
