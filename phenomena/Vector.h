#pragma once
// Three-vectors for the geometry of the phenomena: positions in the mean ecliptic and equinox
// of the date, in whatever unit the caller names.

#include <cmath>

namespace phenomena {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double k, Vec3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double norm(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 unit(Vec3 a) { return (1 / norm(a)) * a; }

// Rectangular coordinates of spherical ones: longitude and latitude in radians.
inline Vec3 fromSpherical(double longitude, double latitude, double radius)
{
    const double c = std::cos(latitude);
    return {radius * c * std::cos(longitude), radius * c * std::sin(longitude),
            radius * std::sin(latitude)};
}

}  // namespace phenomena
