#include "phenomena/Geometry.h"

#include "numeric/Arithmetic.h"
#include "phenomena/GalileanMoons.h"
#include "phenomena/JupiterPole.h"

#include <algorithm>
#include <cmath>

namespace phenomena {

namespace {

constexpr double AuInRadii = AstronomicalUnitKm / JupiterEquatorialRadiusKm;
constexpr double Stretch = JupiterEquatorialRadiusKm / JupiterPolarRadiusKm;
constexpr double SunRadius = SunRadiusKm / JupiterEquatorialRadiusKm;
// The light time from Jupiter at its mean distance from the Earth, days.
constexpr double TypicalLightTime = 5.2 / LightSpeedAuPerDay;

// The polar axis stretched so that Jupiter becomes the unit sphere.
Vec3 stretched(Vec3 v, Vec3 pole) { return v + ((Stretch - 1) * dot(v, pole)) * pole; }
Vec3 unstretched(Vec3 v, Vec3 pole) { return v + ((1 / Stretch - 1) * dot(v, pole)) * pole; }

// How far the line through p along the unit direction d passes from the origin, and how far
// along d the point of closest approach lies behind p (positive: p is before it).
struct Miss {
    double distance, along;
};
Miss missOf(Vec3 p, Vec3 d)
{
    const double along = -dot(p, d);
    return {norm(p + along * d), along};
}

// The angle about the pole from direction `from` to `to`, degrees.
double angleAbout(Vec3 pole, Vec3 from, Vec3 to)
{
    const Vec3 f = from - dot(from, pole) * pole;
    const Vec3 t = to - dot(to, pole) * pole;
    return std::atan2(dot(cross(f, t), pole), dot(f, t)) / numeric::Degree;
}

}  // namespace

Frame FrameAt(const PlanetPositions& planets, double jde)
{
    Frame f;
    f.jde = jde;
    const Vec3 earth = planets.earth(jde);
    // Two passes from a typical light time leave it good to well under a millisecond.
    double tau = TypicalLightTime;
    Vec3 jupiter;
    for (int pass = 0; pass < 2; ++pass) {
        jupiter = planets.jupiter(jde - tau);
        tau = norm(jupiter - earth) / LightSpeedAuPerDay;
    }
    f.lightTime = tau;
    const Vec3 toEarth = earth - jupiter;
    f.earthDistance = norm(toEarth) * AuInRadii;
    f.toEarth = unit(toEarth);
    const double t = jde - tau;
    // Over a day Jupiter's velocity turns by a few ten-thousandths of itself.
    const Vec3 velocityAu = planets.jupiter(t + 1) - jupiter;
    f.jupiterVelocity = AuInRadii * velocityAu;
    f.sunDistance = norm(jupiter) * AuInRadii;
    f.sunlight = unit(unit(jupiter) - (1 / LightSpeedAuPerDay) * velocityAu);
    f.pole = JupiterPole(t);
    f.north = unit(f.pole - dot(f.pole, f.toEarth) * f.toEarth);
    f.west = cross(f.north, f.toEarth);
    return f;
}

MoonPlace PlaceOf(const Frame& f, int moon)
{
    MoonPlace p;
    p.orbit = MoonPosition(moon, f.jde - f.lightTime);
    // Nearly circular orbits about the pole: the motion over a few seconds of light time.
    p.velocity = (MoonMeanMotion[std::size_t(moon)] * numeric::Degree) * cross(f.pole, p.orbit);
    // Seen from the Earth: the moon as it was when its light left, a little earlier than
    // Jupiter's the farther it is; Jupiter where that light passes it.
    p.extra = -dot(p.orbit, f.toEarth) * LightDaysPerRadius;
    p.lit = p.orbit - p.extra * p.velocity;
    p.seen = p.lit - p.extra * f.jupiterVelocity;
    return p;
}

MoonView ViewOf(const Frame& f, int moon)
{
    MoonView v;
    const MoonPlace p = PlaceOf(f, moon);
    const Vec3 r = p.orbit;
    const Vec3 seen = p.seen;
    const Vec3 toEarth = f.earthDistance * f.toEarth - seen;
    const double range = norm(toEarth);
    const Miss e = missOf(stretched(seen, f.pole), unit(stretched((1 / range) * toEarth, f.pole)));
    v.earthMiss = e.distance;
    v.earthFront = e.along < 0;
    const double perspective = f.earthDistance / range;
    v.x = dot(seen, f.west) * perspective;
    v.y = dot(seen, f.north) * perspective;
    v.earthAngle = angleAbout(f.pole, f.toEarth, r);
    v.sunAngle = angleAbout(f.pole, -1 * f.sunlight, r);

    // Lit by the Sun: the eclipse happens where the moon was when its light left for the
    // Earth; a shadow on the clouds is seen as the clouds were, with Jupiter's light time,
    // cast by sunlight that passed the moon just before.
    const Vec3 light = unit(stretched(f.sunlight, f.pole));
    const double toClouds = std::max(-dot(r, f.sunlight) - 1, 0.0) * LightDaysPerRadius;
    const Vec3 caster = stretched(r - toClouds * p.velocity, f.pole);
    const Miss s = missOf(caster, light);
    v.sunMiss = s.distance;
    v.sunFront = s.along > 0;
    v.shadowOnBody = v.sunFront && v.sunMiss < 1;
    v.shadowX = v.shadowY = 0;
    if (v.sunFront) {
        // Past the limb, the point where the sunlight passes nearest the body: it meets the
        // place on the clouds at the limb, so a shadow leaving the disk moves on without a jump.
        const double toClouds = v.shadowOnBody ? std::sqrt(1 - v.sunMiss * v.sunMiss) : 0.0;
        const Vec3 onClouds = unstretched(caster + (s.along - toClouds) * light, f.pole);
        v.shadowX = dot(onClouds, f.west);
        v.shadowY = dot(onClouds, f.north);
    }

    // The umbra behind the stretched body: a cone narrowing by the Sun's radius over the
    // Sun's distance, the Sun's radius stretched alike in the direction of the moon's offset.
    const Miss u = missOf(stretched(p.lit, f.pole), light);
    const Vec3 offset = stretched(p.lit, f.pole) + u.along * light;
    const double towardPole = u.distance > 0 ? dot(offset, f.pole) / u.distance : 0;
    const double sun = SunRadius * std::sqrt(1 + (Stretch * Stretch - 1) * towardPole * towardPole);
    const double behind = -u.along;
    v.umbraRadius = 1 - behind * (sun - 1) / f.sunDistance;
    v.umbraMiss = u.distance - v.umbraRadius;
    return v;
}

}  // namespace phenomena
