#pragma once
// The sky view's arithmetic without widgets: moon offsets, depth order, whether the Great
// Red Spot faces the Earth, and the layout's scale and sizes. Long = int32_t, Single = float.

#include "ephemeris/ephemeris.h"
#include "skyview/DesignSizes.h"

#include <array>
#include <cstdint>

namespace skyview {

// Twips per Jupiter equatorial radius at display scale 1: the moons' frame of the drawing.
constexpr double TwipsPerRadius = 200;
// Jupiter's drawn radius at display scale 1, a little smaller: the disk's own frame, where
// whatever lies on the clouds or crosses the limb at a listed instant belongs.
constexpr double DiskTwipsPerRadius = 190;

// Nearest Long, halves to even; beyond the Long range it stops at the range's end, so a
// far-off coordinate can never wrap round to the other side.
int32_t roundLong(double x);

// Body centres relative to Jupiter's, twips at magnification 1; index 0 is Jupiter.
struct Offsets {
    std::array<int32_t, 5> x{}, y{};
};

// A point of the moons' X, Y frame (Jupiter radii, X west, Y north) as an offset from
// Jupiter's centre; the telescope shows the sky inverted, binoculars upright.
struct Offset {
    int32_t x, y;
};
struct Point {
    double x, y;
};
// Unrounded, at twipsPerRadius twips a radius.
Point place(double X, double Y, bool telescope, float viewScale, double twipsPerRadius);
// Rounded, in the moons' frame; projectOnDisk in the disk's.
Offset project(double X, double Y, bool telescope, float viewScale);
Offset projectOnDisk(double X, double Y, bool telescope, float viewScale);
// The moons' places so; every offset changes sign with the orientation.
Offsets projectMoons(const ephemeris::MoonSet& moons, bool telescope, float viewScale);

// A moon's orbital angle folded into 0..180: above 90 it is behind Jupiter.
double depthKey(double u);
// Jupiter's key is 90, so a moon at exactly 90 is painted over it.
std::array<double, 5> depthKeys(const ephemeris::MoonSet& moons);
// Body indices, farthest first; equal keys keep index order.
std::array<int32_t, 5> drawingOrder(const std::array<double, 5>& keys);

// A circle of radius r centred x, y twips from Jupiter's centre against Jupiter's drawn disk,
// horizontal semi-axis a: wholly on it, or clear of it. Near the limb both may be false.
bool onDisk(double x, double y, double r, double a, double aspect);
bool offDisk(double x, double y, double r, double a, double aspect);

// delta = cmII - grsLong, any number of turns: true while the spot is on the Earth's side.
bool spotFacesEarth(double delta);

struct Step {
    double x, y;
};
// The spot's centre from the point the belts leave, (140, -40) x scale x zoom from Jupiter's
// centre; r0 is Jupiter's drawing radius. Above the centre in the telescope, below in binoculars.
Step spotOffset(double delta, int32_t r0, float viewScale, int32_t zoomFactor, bool telescope);

// Window width / 13100 as a Single, 1 where that is 0.
float viewScaleFor(double windowWidth);
// The half of a size: rounded to a Long (halves to even), then halved dropping the remainder.
int32_t halfOf(double size);
// The window height the layout forces; taller while magnified.
float windowHeightFor(float baseHeight, float viewScale, int32_t zoomFactor);
// Drawing radii: Jupiter's 190 twips and the moons four times true size, both scaled,
// the moons never below their start-up sizes.
std::array<int32_t, 5> bodyRadii(const std::array<double, 5>& moonRadiusRatio, float viewScale,
                                 int32_t zoomFactor);

}  // namespace skyview
