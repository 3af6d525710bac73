#include "observing/Terms.h"

#include "numeric/NumberWriter.h"

#include <array>
#include <cmath>

namespace observing {

namespace {

// The moon's numeral, "Ⅱ", as its name begins.
std::string numeralOf(int moon)
{
    const std::string name = MoonNameOf(moon);
    return name.substr(0, name.find(' '));
}

}  // namespace

const char* MoonNameOf(int moon)
{
    static constexpr std::array<const char*, 4> Names = {"Ⅰ イオ", "Ⅱ エウロパ", "Ⅲ ガニメデ",
                                                         "Ⅳ カリスト"};
    return Names[std::size_t(moon - 1)];
}

const char* EventTermOf(phenomena::EventKind kind)
{
    using phenomena::EventKind;
    switch (kind) {
    case EventKind::TransitIngress: return "経過 始";
    case EventKind::TransitEgress: return "経過 終";
    case EventKind::OccultationDisappearance: return "掩蔽 始";
    case EventKind::OccultationReappearance: return "掩蔽 終";
    case EventKind::ShadowIngress: return "影の経過 始";
    case EventKind::ShadowEgress: return "影の経過 終";
    case EventKind::EclipseDisappearance: return "食 始";
    case EventKind::EclipseReappearance: return "食 終";
    }
    return "";
}

std::string DegreesText(double degrees)
{
    static const numeric::DigitBlock OneDecimal = numeric::digitBlockOf(u"0.0");
    return numeric::numberDigits(degrees, OneDecimal);
}

std::string MutualPairOf(const phenomena::MutualEvent& event)
{
    return numeralOf(event.active) + "→" + numeralOf(event.passive);
}

const char* MutualKindTermOf(phenomena::MutualKind kind)
{
    return kind == phenomena::MutualKind::Occultation ? "掩蔽" : "食";
}

std::string MutualTermOf(const phenomena::MutualEvent& event)
{
    return MutualPairOf(event) + " " + MutualKindTermOf(event.kind);
}

std::string MagnitudeText(double magnitude)
{
    static const numeric::DigitBlock TwoDecimals = numeric::digitBlockOf(u"0.00");
    return numeric::numberDigits(magnitude, TwoDecimals);
}

std::string DropPercentText(double drop) { return std::to_string(std::lround(drop * 100)); }

}  // namespace observing
