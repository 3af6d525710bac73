#pragma once
// One row of the observer's measurement log: a feature's longitude in System I, II or III at
// an instant, where the value came from, and its text forms as the log's files hold them.
// No Qt.

#include "observer/Instant.h"
#include "observer/Message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace measurements {

// Typed from a report (the note says which), or measured on an image of the observer's.
struct Source {
    enum class Kind { Typed, Image };
    Kind kind = Kind::Typed;
    std::string imageName;    // the file's name, as it was measured
    std::string imageSha256;  // its SHA-256, 64 lower-case hex digits
};

struct Measurement {
    int64_t id = 0;  // given by the log
    std::string feature;
    observer::Instant at;
    int system = 2;
    double longitude = 0;         // degrees in the system, [0, 360]
    std::optional<double> latPg;  // planetographic latitude, degrees, when known
    Source source;
    std::optional<double> cm;  // the central meridian of the system when measured
    std::optional<double> mu;  // the cosine of the angle from the disk's centre when measured
    std::string note;
};

// The feature's name as the log keeps it: trimmed, and the Great Red Spot's as "GRS" in any
// case it is typed; nothing when it is empty, longer than 64 bytes or holds a control code.
std::optional<std::string> FeatureName(std::string_view text);
bool IsGrs(std::string_view feature);

// "typed", or "image " with the image's hash and name: "image 9f86...0a08 2026-12-22-1230_1.png".
std::string SourceText(const Source& source);
std::optional<Source> ReadSource(std::string_view text);

// What is wrong with the row's values, empty when nothing is.
observer::Message FaultOf(const Measurement& m);

}  // namespace measurements
