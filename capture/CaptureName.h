#pragma once
// The imagers' naming of a capture: a base name that begins YYYY-MM-DD-HHMM_T, the
// mid-time in UT with T the tenth of a minute ("2026-12-25-1620_5" is 16:20:30 UT), or
// YYYY-MM-DD-HHMM for the whole minute.

#include "capture/CaptureTimes.h"
#include "observer/Instant.h"

#include <optional>
#include <string>
#include <string_view>

namespace capture {

struct NameReading {
    std::optional<observer::Instant> instant;
    // For a name that begins in the convention's shape but gives no instant: NameDate for
    // a date or time that does not exist (detail: its YYYY-MM-DD-HHMM), OutOfYears for one
    // outside the years computed.
    std::optional<Fault> fault;
    std::string detail;
};

// The instant the base name begins with; neither instant nor fault when it begins otherwise.
NameReading NameTime(std::string_view baseName);

// The instant rounded to the nearest tenth of a minute, carried into the minute, hour and
// day, in the convention: 2026-12-25T23:59:58Z is "2026-12-26-0000_0".
std::string NameOf(observer::Instant instant);

}  // namespace capture
