#pragma once
// Jupiter's outline found on an image without help. The limb is taken where the brightness falls
// fastest along rays from the disk's centre (a threshold alone puts a limb-darkened edge one or
// two per cent inside), and an ellipse of the axis ratio DE gives is fitted to those points by
// least squares, robustly (Tukey's biweight on the points' distances, so a moon or a flaw on the
// limb does not pull it). When the phase moves the terminator inside the limb, the points of the
// half whose edge lies inside are left out. The tilt comes from the ellipse's flattening when
// the fit fixes it well, from the belts otherwise (the dominant direction of the brightness
// gradients inside the disk, the structure tensor's first eigenvector). Either is known only
// modulo 180 degrees, and the mirror not at all.

#include "measure/GreyImage.h"
#include "measure/Outline.h"

#include <cstdint>
#include <optional>

namespace measure {

enum class AngleSource { Ellipse, Belts };

struct FoundOutline {
    Outline outline;   // angle in [0, 180), not mirrored
    double rmsPx = 0;  // the kept limb points' RMS distance from the outline
    AngleSource angleFrom = AngleSource::Ellipse;
    int64_t limbPoints = 0;  // the points found along the rays, and those the fit kept
    int64_t pointsKept = 0;
    bool terminatorLeftOut = false;
};

enum class FitFault {
    NoDisk,    // nothing stands out of the sky
    TooSmall,  // a disk under MinRadiusPx
    Cut,       // no limb: too little of it inside the image, or no sky beyond it
};

struct OutlineFitting {
    std::optional<FoundOutline> found;
    FitFault fault = FitFault::NoDisk;
};

constexpr double MinRadiusPx = 10;

// The outline on image, seen as view says (its DE and the size of its phase angle).
OutlineFitting FitOutline(const GreyImage& image, const View& view);

}  // namespace measure
