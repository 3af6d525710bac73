#pragma once
// A capture's times as the file itself gives them: where its mid-time comes from, its start
// and end when known, and what makes them doubtful. The file's own words are read in this
// order: a SER's per-frame stamps, else the name's time, else the SER header's UTC start; a
// FITS header's DATE-AVG, DATE-OBS with DATE-END, DATE-OBS with half the exposure, DATE-OBS
// alone; any other file's name.

#include "observer/Instant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace capture {

// Where the mid-time comes from.
enum class Source { Frames, Header, Fits, Name };

enum class Warning {
    NoFrameTimes,  // a SER without per-frame stamps
    NoUtc,         // a SER whose header has no UTC start
    Zone,          // the SER's local start is not its UTC start plus whole quarter-hours
    Order,         // the frame stamps do not strictly increase
    DateOrder,     // a FITS's DATE-END before its DATE-OBS, or DATE-AVG outside them
    Header,        // the header's UTC start is more than 2 s from the first frame's stamp
    ExtraBytes,    // the SER's size is neither its frames nor its frames and their stamps
    NoDuration,    // a FITS with a start alone
    Span,          // start to end longer than the longest span allowed
    Name,          // the name's time is more than 9 s from the file's own mid-time
};

// Why a file gives no time.
enum class Fault {
    CannotOpen,      // detail: the system's reason
    Missing,         // no file of that name
    Folder,          // a folder, not a file
    NotRegular,      // detail: what it is instead, "fifo", "device", "socket" or "other"
    SerTooShort,     // shorter than the 178-byte header
    NotSer,          // a .ser file without LUCAM-RECORDER
    SerColour,       // detail: the colour id
    SerDepth,        // detail: the bit depth
    SerSize,         // detail: which of width, height and frame count is zero or negative
    SerTruncated,    // the frames the header counts do not fit in the file
    SerTooLarge,     // detail: WIDTHxHEIGHT, frames larger than a light curve is measured on
    NotFits,         // a FITS file that does not begin with SIMPLE
    FitsNoEnd,       // the primary header has no END card
    FitsByte,        // detail: the offset of a byte that cannot be in a header, before END
    FitsTimeSystem,  // detail: the TIMESYS given
    FitsValue,       // detail: the keyword whose value cannot be read
    FitsRange,       // detail: "KEYWORD = value", a value outside what it can mean
    NameDate,        // detail: the name's YYYY-MM-DD-HHMM, a date or time that does not exist
    OutOfYears,      // a time outside the years 1 to 8500 the figures are computed for
    NoTime,          // nothing in the file or its name says when
};

struct CaptureTimes {
    Source source = Source::Name;
    std::optional<observer::Instant> start;
    std::optional<observer::Instant> end;
    observer::Instant mid;
    std::optional<int64_t> frames;  // the SER's count, the FITS's planes; none for a name
    std::vector<Warning> warnings;  // in the order of Warning
};

struct CaptureReading {
    std::optional<CaptureTimes> times;
    Fault fault = Fault::NoTime;  // when there are no times
    std::string detail;
};

constexpr double DefaultMaxSpanSeconds = 120;

// The times of the file at path, its name in the platform's 8-bit encoding; a span from
// start to end longer than maxSpanSeconds is warned of. Only a regular file is opened.
CaptureReading ReadCapture(const std::string& path, double maxSpanSeconds = DefaultMaxSpanSeconds);

// The warning's code, "no_frame_times", as the command's CSV and JSON give it.
const char* WarningCode(Warning warning);

// The instant to the nearest second, as the figures are given for it.
observer::Instant NearestSecond(observer::Instant instant);

// The instant later by seconds, and the seconds from a to b.
observer::Instant Later(observer::Instant instant, double seconds);
double SecondsBetween(observer::Instant a, observer::Instant b);

}  // namespace capture
