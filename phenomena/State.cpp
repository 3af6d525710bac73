// What is in progress at one instant, and the names and span every caller shares.
#include "phenomena/Geometry.h"
#include "phenomena/Phenomena.h"
#include "phenomena/TimeScale.h"

namespace phenomena {

namespace {

// 1799-12-31 0h and 2201-01-02 0h UT: the accepted years in every zone.
constexpr double FirstAcceptedJd = 2378495.5;
constexpr double LastAcceptedJd = 2524959.5;

}  // namespace

bool IsAccepted(double jdUt) { return jdUt >= FirstAcceptedJd && jdUt <= LastAcceptedJd; }

const char* CodeOf(EventKind kind)
{
    switch (kind) {
    case EventKind::TransitIngress: return "Tr.I";
    case EventKind::TransitEgress: return "Tr.E";
    case EventKind::OccultationDisappearance: return "Oc.D";
    case EventKind::OccultationReappearance: return "Oc.R";
    case EventKind::ShadowIngress: return "Sh.I";
    case EventKind::ShadowEgress: return "Sh.E";
    case EventKind::EclipseDisappearance: return "Ec.D";
    case EventKind::EclipseReappearance: return "Ec.R";
    }
    return "";
}

std::array<MoonState, 4> StateAt(double jdUt)
{
    const Vsop87Positions planets;
    const Frame frame = FrameAt(planets, TtOfUt(jdUt));
    std::array<MoonState, 4> states{};
    for (int moon = 0; moon < 4; ++moon) {
        const MoonView v = ViewOf(frame, moon);
        MoonState& s = states[std::size_t(moon)];
        s.inTransit = v.inTransit();
        s.occulted = v.occulted();
        s.shadowInTransit = v.shadowOnBody;
        s.eclipsed = v.eclipsed();
        s.sunward = v.sunFront;
        s.x = v.x;
        s.y = v.y;
        s.shadowX = v.shadowX;
        s.shadowY = v.shadowY;
    }
    return states;
}

}  // namespace phenomena
