#pragma once
// A FITS file's primary header as the FITS Standard 4.0 lays it out: 2880-byte blocks of
// 80-character cards, "KEYWORD = value / comment", from SIMPLE to END, in printable ASCII.
// Only the header is read, never the data behind it, and no more of it than MaxHeaderBlocks.

#include "capture/CaptureTimes.h"

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace capture {

// The values by keyword: a string without its quotes (its '' read as '), anything else as
// written, without the comment and the spaces around it. The first of a repeated keyword.
using FitsCards = std::map<std::string, std::string>;

// A header this long without END is taken for no header: 9,216 cards, where a capture's
// needs a few dozen.
constexpr int MaxHeaderBlocks = 256;

struct FitsReading {
    std::optional<FitsCards> cards;
    Fault fault = Fault::NoTime;
    std::string detail;  // FitsByte: the offset of the byte
};

// The header from the file's start to its END card; it ends unread at the first byte that
// cannot be in a header, or after MaxHeaderBlocks blocks.
FitsReading ReadFitsHeader(std::ifstream& file);

// A number as a FITS value writes it: an optional sign, digits with an optional point and
// an optional exponent of E or D ("5.625D+01"). Read without the locale; nothing when the
// text is no such number or it lies beyond a double's range.
std::optional<double> FitsReal(std::string_view text);

// Whether the text is a FITS integer: an optional sign and digits.
bool IsFitsInteger(std::string_view text);

}  // namespace capture
