#pragma once
// A GRS longitude the observer has measured, as --grs, `tavorin grs set` and the window's
// dialog take it: read from text, written back as text, and carried to another instant.

#include "observer/Instant.h"

#include <optional>
#include <string>
#include <string_view>

namespace observer {

// Degrees System II at an instant, moving by a drift in degrees per month of 30.436875
// days, positive towards increasing longitude.
struct MeasuredGrs {
    double longitude;  // [0, 360]
    Instant at;
    double driftPerMonth;  // [-360, 360]
};

// A drift beyond this is no drift of the spot; it also keeps the transit search sound.
constexpr double MaxDriftPerMonth = 360;

// What reading a measured longitude gave: the value, or which part is wrong and why.
struct MeasuredGrsReading {
    enum class Fault { None, Unreadable, Longitude, Time, Drift };
    std::optional<MeasuredGrs> value;
    Fault fault = Fault::None;
    Message error;  // naming the fault; empty without one
};

// The three parts apart: a longitude in 0..360, a time as ReadTime reads it, a drift
// in -360..360 (an empty drift is 0). Numbers are read as the window reads its fields.
MeasuredGrsReading ReadMeasuredGrs(std::string_view longitude, std::string_view time,
                                   std::string_view drift);

// The parts in one text, LONGITUDE@TIME[,DRIFT]: "45.5@2026-12-01T21:00,1.5".
MeasuredGrsReading ReadMeasuredGrs(std::string_view text);

// The text ReadMeasuredGrs reads back as the same value, the time in JST with its zone:
// "45.5@2026-12-01T21:00:00+09:00,1.5".
std::string MeasuredGrsText(const MeasuredGrs& grs);

// The longitude at an instant, carried by the drift from the measured one; [0, 360).
double GrsAt(const MeasuredGrs& grs, Instant instant);

}  // namespace observer
