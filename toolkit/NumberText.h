#pragma once
// Numbers read from and written to text fields, and the display patterns of the results.

#include "numeric/NumberWriter.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace toolkit {

// The field's text as a decimal number, by numeric::readNumber's rule: full-width digits,
// signs and spaces count as ASCII; no exponent, no inner space.
std::optional<double> readNumber(const QString& text);

// floor(readNumber(text)); no number unless it fits a 32-bit integer.
std::optional<int32_t> readFloor(const QString& text);

// The number rounded to the nearest integer, halves to even; no number outside the range.
std::optional<int16_t> readRounded16(const QString& text);
std::optional<int32_t> readRounded32(const QString& text);

// The shortest fixed-notation text that reads back as the same double, never "-0", as
// numeric::numberText writes it.
QString numberText(double value);

// A display pattern: literal text around one block of digit placeholders, "0" for a
// digit always shown, "#" for a digit shown only when significant, an optional "."
// followed by the decimals ("#" decimals drop trailing zeros). Rounding is decided on
// the value's 15-significant-digit form, halves away from zero (2.675 with "0.00" gives
// "2.68"); a negative number gets a leading "-", even where its digits round to zeros.
// Examples: ("0年 ", 2017) "2017年 ", ("00時", 5) "05時",
// ("000.00", 56.16534) "056.17", ("#######0.00000", 2451545.0007316) "2451545.00073".
QString formatNumber(double value, const QString& pattern);

}  // namespace toolkit
