#pragma once
// The Galilean moons' mutual events: one moon occulting another as the Earth sees them, or
// eclipsing it with its shadow, as they happen for about a year around each of Jupiter's
// equinoxes. Instants are Julian Days in Universal Time, when the Earth sees them.

#include <cstdint>
#include <string>
#include <vector>

namespace phenomena {

enum class MutualKind : uint8_t {
    Occultation,  // "o": A's disk in front of B's
    Eclipse,      // "e": A's shadow on B
};

enum class MutualType : uint8_t {
    Partial,    // "P"
    Annular,    // "A": A's disk, or its umbra, wholly inside B's
    Total,      // "T": B wholly covered, or wholly in A's umbra
    Penumbral,  // "Q": an eclipse in which only the penumbra reaches B
};

// Where B is at maximum, as far as Jupiter hides it from an observer.
enum class MutualHidden : uint8_t {
    None,
    Behind,   // behind Jupiter's disk
    Shadow,   // in Jupiter's umbra
    Transit,  // in front of Jupiter's disk
};

struct MutualEvent {
    int active;   // A, the moon in front or casting the shadow: 1 Io .. 4 Callisto
    int passive;  // B, the moon occulted or eclipsed
    MutualKind kind;
    double beginJdUt;  // exterior contacts (of A's penumbra, for an eclipse)
    double maxJdUt;    // least apparent distance, or B's least distance from A's shadow axis
    double endJdUt;
    MutualType type;
    double magnitude;  // the share of B's diameter covered at maximum; 0 for Penumbral
    double drop;       // the share of B's own light lost at maximum, 0 to 1
    MutualHidden hidden;
};

// "2o1", "3e2": A, the kind and B.
std::string CodeOf(const MutualEvent& event);

// "P", "A", "T", "Q".
const char* CodeOf(MutualType type);

// "", "behind", "shadow", "transit".
const char* CodeOf(MutualHidden hidden);

// Every mutual event whose maximum falls from jdUtFrom to jdUtTo (both included) and whose
// drop at maximum is at least 1 %, in order of maximum. Both instants must be accepted.
std::vector<MutualEvent> FindMutualEvents(double jdUtFrom, double jdUtTo);

}  // namespace phenomena
