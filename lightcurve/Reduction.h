#pragma once
// A video reduced to a light curve: the moons found in the first frame and told apart (or
// placed by the observer), the seeing measured on the first frames, the target and the
// reference tracked frame by frame (the target carried by the reference's drift and the
// predicted motion between them, where the event dims it too far to be seen), their light
// measured in apertures, and the ratio fitted to the predicted curve.

#include "lightcurve/Aperture.h"
#include "lightcurve/CurveFit.h"
#include "lightcurve/FrameClock.h"
#include "lightcurve/PredictedCurve.h"
#include "lightcurve/SerFrames.h"
#include "lightcurve/Spots.h"

#include <functional>
#include <optional>
#include <vector>

namespace lightcurve {

// What a frame's measures are flagged with; a flagged frame is left out of the fit.
enum Flag : unsigned {
    TargetLost = 1,     // no spot where the target should be, or its aperture off the frame
    ReferenceLost = 2,  // likewise the reference
    Saturated = 4,      // a sample of either aperture at the top of its range
    Unread = 8,         // the frame could not be read
};

struct FrameRow {
    int64_t frame = 0;
    double jdUt = 0;
    double target = 0, reference = 0;  // the light above the sky
    unsigned flags = 0;
    double ratio() const { return reference != 0 ? target / reference : 0; }
};

struct Request {
    std::optional<int> target, reference;        // moons, 1 Io .. 4 Callisto
    std::optional<Point> targetAt, referenceAt;  // the file's own pixels, in the first frame
    std::optional<double> aperture;              // the radius, the file's pixels
};

struct Plan {
    int target = 0, reference = 0, active = 0;
    bool pair = false;            // an occultation: the target's aperture holds both moons
    Point targetAt, referenceAt;  // the first frame, cells
    double fwhm = 0;              // the seeing, cells
    Aperture aperture;            // cells
    double cellsPerRadius = 0;    // the scale, cells a Jupiter radius
};

struct Reduction {
    enum class Fault {
        None,
        Unread,            // the first frame cannot be read
        NoSpots,           // fewer than two spots in the first frame
        NotTheTarget,      // --target names a moon the event does not dim
        ReferenceInEvent,  // --reference names one of the event's moons
        Unidentified,      // the moons asked for are not found by the configuration
        OutsideFrame,      // a position given lies outside the frame
        NoFit,             // too few frames within the event
    };
    Fault fault = Fault::None;
    Plan plan;
    std::vector<FrameRow> rows;
    std::optional<CurveFit> fit;
};

// progress is told each frame done and stops the reduction when it returns false.
Reduction Reduce(SerFrames& video, const FrameClock& clock, const PredictedCurve& curve,
                 const Request& request, const std::function<bool(int64_t)>& progress = {});

}  // namespace lightcurve
