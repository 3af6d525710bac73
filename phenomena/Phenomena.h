#pragma once
// The Galilean moons' phenomena as an observer lists them: transits and occultations of
// the moons' centres at Jupiter's limb as seen from the Earth, the transits of their
// shadows' centres, and their eclipses in Jupiter's umbra, to the second; and what is in
// progress at any instant. Instants are Julian Days in Universal Time.

#include <array>
#include <cstdint>
#include <vector>

namespace phenomena {

// The years the library answers for, in any time zone: E5, VSOP87 as abridged and the
// Delta T model all hold over them.
constexpr int32_t FirstYear = 1800;
constexpr int32_t LastYear = 2200;
constexpr bool CoversYear(int32_t year) { return year >= FirstYear && year <= LastYear; }

// Whether the UT instant lies within the years above (with a day's margin for the zones).
bool IsAccepted(double jdUt);

enum class EventKind : uint8_t {
    TransitIngress,            // Tr.I: the moon's centre crosses onto the disk
    TransitEgress,             // Tr.E
    OccultationDisappearance,  // Oc.D: the moon's centre goes behind the limb
    OccultationReappearance,   // Oc.R
    ShadowIngress,             // Sh.I: the shadow's centre crosses onto the disk
    ShadowEgress,              // Sh.E
    EclipseDisappearance,      // Ec.D: the moon's centre enters the umbra
    EclipseReappearance,       // Ec.R
};

// "Tr.I", "Tr.E", "Oc.D", "Oc.R", "Sh.I", "Sh.E", "Ec.D", "Ec.R".
const char* CodeOf(EventKind kind);

struct Event {
    double jdUt;  // when the Earth sees it
    int moon;     // 1 Io, 2 Europa, 3 Ganymede, 4 Callisto
    EventKind kind;
};

// Every event of the moons asked for (moons[0] is Io) from jdUtFrom to jdUtTo, in time
// order. Both instants must be accepted.
std::vector<Event> FindEvents(double jdUtFrom, double jdUtTo, std::array<bool, 4> moons);

// One moon at an instant: what is in progress, in the moons' X, Y frame of the window
// (Jupiter's equatorial radii, X along the equator toward the west, Y toward the north).
struct MoonState {
    bool inTransit;        // in front of the disk
    bool occulted;         // behind the disk
    bool shadowInTransit;  // its shadow's centre on the disk
    bool eclipsed;         // its centre in the umbra
    bool sunward;          // nearer the Sun than Jupiter's centre: its shadow falls Jupiter's way
    double x, y;           // the moon's apparent place
    // The shadow's centre while shadowInTransit; sunward but past the limb, where the
    // shadow's axis passes nearest the body, which joins the place on the disk at the limb.
    double shadowX, shadowY;
};

// The four moons (index 0 is Io) at an accepted UT instant.
std::array<MoonState, 4> StateAt(double jdUt);

}  // namespace phenomena
