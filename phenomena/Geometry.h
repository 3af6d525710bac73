#pragma once
// The geometry of the moons' phenomena at one instant of observation: where the Earth and
// the sunlight are as seen from Jupiter, and for one moon how far the line of sight and the
// line of sunlight through its centre pass from Jupiter's body.
//
// Jupiter is the spheroid of 71,492 by 66,854 km about its IAU pole. Every distance here is
// in Jupiter's equatorial radii. Stretching the polar axis by 71,492 / 66,854 makes the body
// a unit sphere; the miss distances below are measured in that stretched space, so that a
// line meets the body exactly when its miss distance is below 1.

#include "phenomena/Planets.h"
#include "phenomena/Vector.h"

namespace phenomena {

constexpr double JupiterEquatorialRadiusKm = 71492;
constexpr double JupiterPolarRadiusKm = 66854;
constexpr double SunRadiusKm = 695700;
constexpr double AstronomicalUnitKm = 149597870.7;
constexpr double LightSpeedAuPerDay = 173.1446327;
// The days light takes to cross one equatorial radius.
constexpr double LightDaysPerRadius =
    JupiterEquatorialRadiusKm / (LightSpeedAuPerDay * AstronomicalUnitKm);

// Sun, Earth and Jupiter at one dynamical-time instant of observation at the Earth.
struct Frame {
    double jde;            // the instant of observation
    double lightTime;      // days from Jupiter to the Earth
    Vec3 pole;             // Jupiter's north pole, unit
    Vec3 toEarth;          // unit, from Jupiter, when the light now arriving left it
    double earthDistance;  // Jupiter radii
    Vec3 sunlight;         // the direction sunlight travels at Jupiter, aberrated by its motion
    double sunDistance;    // Jupiter radii
    Vec3 jupiterVelocity;  // heliocentric, Jupiter radii per day
    Vec3 west, north;      // the sky's axes at Jupiter: along its equator and its projected pole
};

Frame FrameAt(const PlanetPositions& planets, double jde);

// One moon about Jupiter at the frame's instant of observation, jovicentric.
struct MoonPlace {
    Vec3 orbit;     // when the light now arriving from Jupiter left it
    Vec3 velocity;  // per day, about the pole
    double extra;   // the days by which the moon's light left before Jupiter's
    Vec3 lit;       // when the moon's own light left: where the Sun lit what the Earth sees
    // Where the Earth sees it, from Jupiter as the light now arriving from Jupiter left it:
    // lit, moved back by Jupiter's own motion over the extra light time.
    Vec3 seen;
};

MoonPlace PlaceOf(const Frame& frame, int moon);

// One moon seen from the Earth and lit by the Sun, at the frame's instant.
struct MoonView {
    double earthMiss;    // the line of sight through the moon's centre from Jupiter's centre
    bool earthFront;     // the moon between Jupiter and the Earth
    double sunMiss;      // the line of sunlight through the moon's centre from Jupiter's centre
    bool sunFront;       // the moon between Jupiter and the Sun
    double umbraMiss;    // behind Jupiter: from the edge of the umbra, negative inside
    double umbraRadius;  // behind Jupiter: the umbra's radius where the moon is
    // The moon's longitude about Jupiter's pole counted from the direction of the Earth and
    // from that of the Sun, degrees in (-180, 180], growing as the moon goes round.
    double earthAngle, sunAngle;
    double x, y;        // the moon's apparent place, west and north
    bool shadowOnBody;  // sunMiss < 1 in front: the shadow's centre falls on Jupiter
    // Where it falls, west and north, when it does; in front but past the limb, where the
    // line of sunlight passes nearest the body.
    double shadowX, shadowY;

    bool inTransit() const { return earthFront && earthMiss < 1; }
    bool occulted() const { return !earthFront && earthMiss < 1; }
    bool eclipsed() const { return !sunFront && umbraMiss < 0; }
};

MoonView ViewOf(const Frame& frame, int moon);

}  // namespace phenomena
