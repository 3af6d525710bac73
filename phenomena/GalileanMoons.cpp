#include "phenomena/GalileanMoons.h"

#include "numeric/Arithmetic.h"

#include <cmath>

namespace phenomena {

namespace {

double sinDeg(double degrees) { return std::sin(std::fmod(degrees, 360.0) * numeric::Degree); }
double cosDeg(double degrees) { return std::cos(std::fmod(degrees, 360.0) * numeric::Degree); }

// The arguments the four moons share, in degrees, for t days from JDE 2443000.5.
struct Arguments {
    double l1, l2, l3, l4;                   // mean longitudes
    double p1, p2, p3, p4;                   // longitudes of the perijoves
    double w1, w2, w3, w4;                   // longitudes of the nodes on Jupiter's equator
    double phi;                              // phase of the free libration
    double psi;                              // node of Jupiter's equator (referred to B1950)
    double G, Gs;                            // mean anomalies of Jupiter and Saturn
    static constexpr double Pi = 13.469942;  // longitude of Jupiter's perihelion
};

Arguments argumentsAt(double t)
{
    Arguments a;
    a.l1 = 106.07719 + MoonMeanMotion[0] * t;
    a.l2 = 175.73161 + MoonMeanMotion[1] * t;
    a.l3 = 120.55883 + MoonMeanMotion[2] * t;
    a.l4 = 84.44459 + MoonMeanMotion[3] * t;
    a.p1 = 97.0881 + 0.16138586 * t;
    a.p2 = 154.8663 + 0.04726307 * t;
    a.p3 = 188.1840 + 0.00712734 * t;
    a.p4 = 335.2868 + 0.00184000 * t;
    a.w1 = 312.3346 - 0.13279386 * t;
    a.w2 = 100.4411 - 0.03263064 * t;
    a.w3 = 119.1942 - 0.00717703 * t;
    a.w4 = 322.6186 - 0.00175934 * t;
    // The principal inequality in Jupiter's longitude.
    const double gamma =
        0.33033 * sinDeg(163.679 + 0.0010512 * t) + 0.03439 * sinDeg(34.486 - 0.0161731 * t);
    a.phi = 199.6766 + 0.17379190 * t;
    a.psi = 316.5182 - 0.00000208 * t;
    a.G = 30.23756 + 0.0830925701 * t + gamma;
    a.Gs = 31.97853 + 0.0334597339 * t;
    return a;
}

// The periodic terms of the moon's longitude (degrees), latitude (tangent) and radius
// (relative), Meeus's tables of ch. 44.
struct Periodic {
    double sigma, tanB, xi;
};

Periodic io(const Arguments& a)
{
    const double Pi = Arguments::Pi;
    Periodic p;
    p.sigma = 0.47259 * sinDeg(2 * (a.l1 - a.l2)) - 0.03478 * sinDeg(a.p3 - a.p4) +
              0.01081 * sinDeg(a.l2 - 2 * a.l3 + a.p3) + 0.00738 * sinDeg(a.phi) +
              0.00713 * sinDeg(a.l2 - 2 * a.l3 + a.p2) -
              0.00674 * sinDeg(a.p1 + a.p3 - 2 * Pi - 2 * a.G) +
              0.00666 * sinDeg(a.l2 - 2 * a.l3 + a.p4) + 0.00445 * sinDeg(a.l1 - a.p3) -
              0.00354 * sinDeg(a.l1 - a.l2) - 0.00317 * sinDeg(2 * a.psi - 2 * Pi) +
              0.00265 * sinDeg(a.l1 - a.p4) - 0.00186 * sinDeg(a.G) +
              0.00162 * sinDeg(a.p2 - a.p3) + 0.00158 * sinDeg(4 * (a.l1 - a.l2)) -
              0.00155 * sinDeg(a.l1 - a.l3) - 0.00138 * sinDeg(a.psi + a.w3 - 2 * Pi - 2 * a.G) -
              0.00115 * sinDeg(2 * (a.l1 - 2 * a.l2 + a.w2)) + 0.00089 * sinDeg(a.p2 - a.p4) +
              0.00085 * sinDeg(a.l1 + a.p3 - 2 * Pi - 2 * a.G) + 0.00083 * sinDeg(a.w2 - a.w3) +
              0.00053 * sinDeg(a.psi - a.w2);
    const double L = a.l1 + p.sigma;
    p.tanB = 0.0006393 * sinDeg(L - a.w1) + 0.0001825 * sinDeg(L - a.w2) +
             0.0000329 * sinDeg(L - a.w3) - 0.0000311 * sinDeg(L - a.psi) +
             0.0000093 * sinDeg(L - a.w4) +
             0.0000075 * sinDeg(3 * L - 4 * a.l2 - 1.9927 * p.sigma + a.w2) +
             0.0000046 * sinDeg(L + a.psi - 2 * Pi - 2 * a.G);
    p.xi = -0.0041339 * cosDeg(2 * (a.l1 - a.l2)) - 0.0000387 * cosDeg(a.l1 - a.p3) -
           0.0000214 * cosDeg(a.l1 - a.p4) + 0.0000170 * cosDeg(a.l1 - a.l2) -
           0.0000131 * cosDeg(4 * (a.l1 - a.l2)) + 0.0000106 * cosDeg(a.l1 - a.l3) -
           0.0000066 * cosDeg(a.l1 + a.p3 - 2 * Pi - 2 * a.G);
    return p;
}

Periodic europa(const Arguments& a)
{
    const double Pi = Arguments::Pi;
    Periodic p;
    p.sigma =
        1.06476 * sinDeg(2 * (a.l2 - a.l3)) + 0.04256 * sinDeg(a.l1 - 2 * a.l2 + a.p3) +
        0.03581 * sinDeg(a.l2 - a.p3) + 0.02395 * sinDeg(a.l1 - 2 * a.l2 + a.p4) +
        0.01984 * sinDeg(a.l2 - a.p4) - 0.01778 * sinDeg(a.phi) + 0.01654 * sinDeg(a.l2 - a.p2) +
        0.01334 * sinDeg(a.l2 - 2 * a.l3 + a.p2) + 0.01294 * sinDeg(a.p3 - a.p4) -
        0.01142 * sinDeg(a.l2 - a.l3) - 0.01057 * sinDeg(a.G) - 0.00775 * sinDeg(2 * (a.psi - Pi)) +
        0.00524 * sinDeg(2 * (a.l1 - a.l2)) - 0.00460 * sinDeg(a.l1 - a.l3) +
        0.00316 * sinDeg(a.psi - 2 * a.G + a.w3 - 2 * Pi) -
        0.00203 * sinDeg(a.p1 + a.p3 - 2 * Pi - 2 * a.G) + 0.00146 * sinDeg(a.psi - a.w3) -
        0.00145 * sinDeg(2 * a.G) + 0.00125 * sinDeg(a.psi - a.w4) -
        0.00115 * sinDeg(a.l1 - 2 * a.l3 + a.p3) - 0.00094 * sinDeg(2 * (a.l2 - a.w2)) +
        0.00086 * sinDeg(2 * (a.l1 - 2 * a.l2 + a.w2)) -
        0.00086 * sinDeg(5 * a.Gs - 2 * a.G + 52.225) - 0.00078 * sinDeg(a.l2 - a.l4) -
        0.00064 * sinDeg(3 * a.l3 - 7 * a.l4 + 4 * a.p4) + 0.00064 * sinDeg(a.p1 - a.p4) -
        0.00063 * sinDeg(a.l1 - 2 * a.l3 + a.p4) + 0.00058 * sinDeg(a.w3 - a.w4) +
        0.00056 * sinDeg(2 * (a.psi - Pi - a.G)) + 0.00056 * sinDeg(2 * (a.l2 - a.l4)) +
        0.00055 * sinDeg(2 * (a.l1 - a.l3)) +
        0.00052 * sinDeg(3 * a.l3 - 7 * a.l4 + a.p3 + 3 * a.p4) - 0.00043 * sinDeg(a.l1 - a.p3) +
        0.00041 * sinDeg(5 * (a.l2 - a.l3)) + 0.00041 * sinDeg(a.p4 - Pi) +
        0.00032 * sinDeg(a.w2 - a.w3) + 0.00032 * sinDeg(2 * (a.l3 - a.G - Pi));
    const double L = a.l2 + p.sigma;
    p.tanB = 0.0081004 * sinDeg(L - a.w2) + 0.0004512 * sinDeg(L - a.w3) -
             0.0003284 * sinDeg(L - a.psi) + 0.0001160 * sinDeg(L - a.w4) +
             0.0000272 * sinDeg(a.l1 - 2 * a.l3 + 1.0146 * p.sigma + a.w2) -
             0.0000144 * sinDeg(L - a.w1) + 0.0000143 * sinDeg(L + a.psi - 2 * Pi - 2 * a.G) +
             0.0000035 * sinDeg(L - a.psi + a.G) -
             0.0000028 * sinDeg(a.l1 - 2 * a.l3 + 1.0146 * p.sigma + a.w3);
    p.xi = 0.0093848 * cosDeg(a.l1 - a.l2) - 0.0003116 * cosDeg(a.l2 - a.p3) -
           0.0001744 * cosDeg(a.l2 - a.p4) - 0.0001442 * cosDeg(a.l2 - a.p2) +
           0.0000553 * cosDeg(a.l2 - a.l3) + 0.0000523 * cosDeg(a.l1 - a.l3) -
           0.0000290 * cosDeg(2 * (a.l1 - a.l2)) + 0.0000164 * cosDeg(2 * (a.l2 - a.w2)) +
           0.0000107 * cosDeg(a.l1 - 2 * a.l3 + a.p3) - 0.0000102 * cosDeg(a.l2 - a.p1) -
           0.0000091 * cosDeg(2 * (a.l1 - a.l3));
    return p;
}

Periodic ganymede(const Arguments& a)
{
    const double Pi = Arguments::Pi;
    Periodic p;
    p.sigma =
        0.16490 * sinDeg(a.l3 - a.p3) + 0.09081 * sinDeg(a.l3 - a.p4) -
        0.06907 * sinDeg(a.l2 - a.l3) + 0.03784 * sinDeg(a.p3 - a.p4) +
        0.01846 * sinDeg(2 * (a.l3 - a.l4)) - 0.01340 * sinDeg(a.G) -
        0.01014 * sinDeg(2 * (a.psi - Pi)) + 0.00704 * sinDeg(a.l2 - 2 * a.l3 + a.p3) -
        0.00620 * sinDeg(a.l2 - 2 * a.l3 + a.p2) - 0.00541 * sinDeg(a.l3 - a.l4) +
        0.00381 * sinDeg(a.l2 - 2 * a.l3 + a.p4) + 0.00235 * sinDeg(a.psi - a.w3) +
        0.00198 * sinDeg(a.psi - a.w4) + 0.00176 * sinDeg(a.phi) +
        0.00130 * sinDeg(3 * (a.l3 - a.l4)) + 0.00125 * sinDeg(a.l1 - a.l3) -
        0.00119 * sinDeg(5 * a.Gs - 2 * a.G + 52.225) + 0.00109 * sinDeg(a.l1 - a.l2) -
        0.00100 * sinDeg(3 * a.l3 - 7 * a.l4 + 4 * a.p4) + 0.00091 * sinDeg(a.w3 - a.w4) +
        0.00080 * sinDeg(3 * a.l3 - 7 * a.l4 + a.p3 + 3 * a.p4) -
        0.00075 * sinDeg(2 * a.l2 - 3 * a.l3 + a.p3) +
        0.00072 * sinDeg(a.p1 + a.p3 - 2 * Pi - 2 * a.G) + 0.00069 * sinDeg(a.p4 - Pi) -
        0.00058 * sinDeg(2 * a.l3 - 3 * a.l4 + a.p4) - 0.00057 * sinDeg(a.l3 - 2 * a.l4 + a.p4) +
        0.00056 * sinDeg(a.l3 + a.p3 - 2 * Pi - 2 * a.G) -
        0.00052 * sinDeg(a.l2 - 2 * a.l3 + a.p1) - 0.00050 * sinDeg(a.p2 - a.p3) +
        0.00048 * sinDeg(a.l3 - 2 * a.l4 + a.p3) - 0.00045 * sinDeg(2 * a.l2 - 3 * a.l3 + a.p4) -
        0.00041 * sinDeg(a.p2 - a.p4) - 0.00038 * sinDeg(2 * a.G) -
        0.00037 * sinDeg(a.p3 - a.p4 + a.w3 - a.w4) -
        0.00032 * sinDeg(3 * a.l3 - 7 * a.l4 + 2 * a.p3 + 2 * a.p4) +
        0.00030 * sinDeg(4 * (a.l3 - a.l4)) + 0.00029 * sinDeg(a.l3 + a.p4 - 2 * Pi - 2 * a.G) -
        0.00028 * sinDeg(a.w3 + a.psi - 2 * Pi - 2 * a.G) + 0.00026 * sinDeg(a.l3 - Pi - a.G) +
        0.00024 * sinDeg(a.l2 - 3 * a.l3 + 2 * a.l4) + 0.00021 * sinDeg(2 * (a.l3 - Pi - a.G)) -
        0.00021 * sinDeg(a.l3 - a.p2) + 0.00017 * sinDeg(2 * (a.l3 - a.p3));
    const double L = a.l3 + p.sigma;
    p.tanB = 0.0032402 * sinDeg(L - a.w3) - 0.0016911 * sinDeg(L - a.psi) +
             0.0006847 * sinDeg(L - a.w4) - 0.0002797 * sinDeg(L - a.w2) +
             0.0000321 * sinDeg(L + a.psi - 2 * Pi - 2 * a.G) +
             0.0000051 * sinDeg(L - a.psi + a.G) - 0.0000045 * sinDeg(L - a.psi - a.G) -
             0.0000045 * sinDeg(L + a.psi - 2 * Pi) +
             0.0000037 * sinDeg(L + a.psi - 2 * Pi - 3 * a.G) +
             0.0000030 * sinDeg(2 * a.l2 - 3 * L + 4.03 * p.sigma + a.w2) -
             0.0000021 * sinDeg(2 * a.l2 - 3 * L + 4.03 * p.sigma + a.w3);
    p.xi = -0.0014388 * cosDeg(a.l3 - a.p3) - 0.0007919 * cosDeg(a.l3 - a.p4) +
           0.0006342 * cosDeg(a.l2 - a.l3) - 0.0001761 * cosDeg(2 * (a.l3 - a.l4)) +
           0.0000294 * cosDeg(a.l3 - a.l4) - 0.0000156 * cosDeg(3 * (a.l3 - a.l4)) +
           0.0000156 * cosDeg(a.l1 - a.l3) - 0.0000153 * cosDeg(a.l1 - a.l2) +
           0.0000070 * cosDeg(2 * a.l2 - 3 * a.l3 + a.p3) -
           0.0000051 * cosDeg(a.l3 + a.p3 - 2 * Pi - 2 * a.G);
    return p;
}

Periodic callisto(const Arguments& a)
{
    const double Pi = Arguments::Pi;
    Periodic p;
    p.sigma = 0.84287 * sinDeg(a.l4 - a.p4) + 0.03431 * sinDeg(a.p4 - a.p3) -
              0.03305 * sinDeg(2 * (a.psi - Pi)) - 0.03211 * sinDeg(a.G) -
              0.01862 * sinDeg(a.l4 - a.p3) + 0.01186 * sinDeg(a.psi - a.w4) +
              0.00623 * sinDeg(a.l4 + a.p4 - 2 * a.G - 2 * Pi) +
              0.00387 * sinDeg(2 * (a.l4 - a.p4)) - 0.00284 * sinDeg(5 * a.Gs - 2 * a.G + 52.225) -
              0.00234 * sinDeg(2 * (a.psi - a.p4)) - 0.00223 * sinDeg(a.l3 - a.l4) -
              0.00208 * sinDeg(a.l4 - Pi) + 0.00178 * sinDeg(a.psi + a.w4 - 2 * a.p4) +
              0.00134 * sinDeg(a.p4 - Pi) + 0.00125 * sinDeg(2 * (a.l4 - a.G - Pi)) -
              0.00117 * sinDeg(2 * a.G) - 0.00112 * sinDeg(2 * (a.l3 - a.l4)) +
              0.00107 * sinDeg(3 * a.l3 - 7 * a.l4 + 4 * a.p4) + 0.00102 * sinDeg(a.l4 - a.G - Pi) +
              0.00096 * sinDeg(2 * a.l4 - a.psi - a.w4) + 0.00087 * sinDeg(2 * (a.psi - a.w4)) -
              0.00085 * sinDeg(3 * a.l3 - 7 * a.l4 + a.p3 + 3 * a.p4) +
              0.00085 * sinDeg(a.l3 - 2 * a.l4 + a.p4) - 0.00081 * sinDeg(2 * (a.l4 - a.psi)) +
              0.00071 * sinDeg(a.l4 + a.p4 - 2 * Pi - 3 * a.G) + 0.00061 * sinDeg(a.l1 - a.l4) -
              0.00056 * sinDeg(a.psi - a.w3) - 0.00054 * sinDeg(a.l3 - 2 * a.l4 + a.p3) +
              0.00051 * sinDeg(a.l2 - a.l4) + 0.00042 * sinDeg(2 * (a.psi - a.G - Pi)) +
              0.00039 * sinDeg(2 * (a.p4 - a.w4)) + 0.00036 * sinDeg(a.psi + Pi - a.p4 - a.w4) +
              0.00035 * sinDeg(2 * a.Gs - a.G + 188.37) -
              0.00035 * sinDeg(a.l4 - a.p4 + 2 * Pi - 2 * a.psi) -
              0.00032 * sinDeg(a.l4 + a.p4 - 2 * Pi - a.G) +
              0.00030 * sinDeg(2 * a.Gs - 2 * a.G + 149.15) +
              0.00029 * sinDeg(3 * a.l3 - 7 * a.l4 + 2 * a.p3 + 2 * a.p4) +
              0.00028 * sinDeg(a.l4 - a.p4 + 2 * a.psi - 2 * Pi) -
              0.00028 * sinDeg(2 * (a.l4 - a.w4)) - 0.00027 * sinDeg(a.p3 - a.p4 + a.w3 - a.w4) -
              0.00026 * sinDeg(5 * a.Gs - 3 * a.G + 188.37) + 0.00025 * sinDeg(a.w4 - a.w3) -
              0.00025 * sinDeg(a.l2 - 3 * a.l3 + 2 * a.l4) - 0.00023 * sinDeg(3 * (a.l3 - a.l4)) +
              0.00021 * sinDeg(2 * a.l4 - 2 * Pi - 3 * a.G) -
              0.00021 * sinDeg(2 * a.l3 - 3 * a.l4 + a.p4) + 0.00019 * sinDeg(a.l4 - a.p4 - a.G) -
              0.00019 * sinDeg(2 * a.l4 - a.p3 - a.p4) - 0.00018 * sinDeg(a.l4 - a.p4 + a.G) -
              0.00016 * sinDeg(a.l4 + a.p3 - 2 * Pi - 2 * a.G);
    const double L = a.l4 + p.sigma;
    p.tanB = -0.0076579 * sinDeg(L - a.psi) + 0.0044134 * sinDeg(L - a.w4) -
             0.0005112 * sinDeg(L - a.w3) + 0.0000773 * sinDeg(L + a.psi - 2 * Pi - 2 * a.G) +
             0.0000104 * sinDeg(L - a.psi + a.G) - 0.0000102 * sinDeg(L - a.psi - a.G) +
             0.0000088 * sinDeg(L + a.psi - 2 * Pi - 3 * a.G) -
             0.0000038 * sinDeg(L + a.psi - 2 * Pi - a.G);
    p.xi = -0.0073546 * cosDeg(a.l4 - a.p4) + 0.0001621 * cosDeg(a.l4 - a.p3) +
           0.0000974 * cosDeg(a.l3 - a.l4) - 0.0000543 * cosDeg(a.l4 + a.p4 - 2 * Pi - 2 * a.G) -
           0.0000271 * cosDeg(2 * (a.l4 - a.p4)) + 0.0000182 * cosDeg(a.l4 - Pi) +
           0.0000177 * cosDeg(2 * (a.l3 - a.l4)) - 0.0000167 * cosDeg(2 * a.l4 - a.psi - a.w4) +
           0.0000167 * cosDeg(a.psi - a.w4) - 0.0000155 * cosDeg(2 * (a.l4 - Pi - a.G)) +
           0.0000142 * cosDeg(2 * (a.l4 - a.psi)) + 0.0000105 * cosDeg(a.l1 - a.l4) +
           0.0000092 * cosDeg(a.l2 - a.l4) - 0.0000089 * cosDeg(a.l4 - Pi - a.G) -
           0.0000062 * cosDeg(a.l4 + a.p4 - 2 * Pi - 3 * a.G) +
           0.0000048 * cosDeg(2 * (a.l4 - a.w4));
    return p;
}

}  // namespace

Vec3 MoonPosition(int moon, double jde)
{
    const double t = jde - 2443000.5;
    const Arguments a = argumentsAt(t);
    const Periodic p = moon == 0   ? io(a)
                       : moon == 1 ? europa(a)
                       : moon == 2 ? ganymede(a)
                                   : callisto(a);
    const double meanLongitude[4] = {a.l1, a.l2, a.l3, a.l4};

    // The longitudes and the node of the equator are referred to the equinox of B1950: the
    // precession in longitude brings them to that of the date.
    const double T0 = (jde - 2433282.423) / 36525;
    const double precession = 1.3966626 * T0 + 0.0003088 * T0 * T0;
    const double L = meanLongitude[moon] + p.sigma + precession;
    const double psi = a.psi + precession;
    const double B = std::atan(p.tanB);
    const double R = MoonMeanDistance[std::size_t(moon)] * (1 + p.xi);

    // In Jupiter's equatorial frame, the x axis towards the node of the equator on the orbit.
    const double c = R * std::cos(B);
    const double x = c * cosDeg(L - psi);
    const double y = c * sinDeg(L - psi);
    const double z = R * std::sin(B);

    // Turned onto Jupiter's orbit (inclination I of the equator), along the orbit to its
    // node on the ecliptic, onto the ecliptic (inclination i), and to the equinox (node
    // Omega); Jupiter's orbit of the date after Meeus's table 31.A.
    const double T = (jde - 2451545.0) / 36525;
    const double I = (3.120262 + 0.0006 * (jde - 2415020.5) / 36525) * numeric::Degree;
    const double Omega = 100.464441 + T * (1.0209550 + T * (0.00040117 + T * 0.000000569));
    const double i =
        (1.303270 + T * (-0.0054966 + T * (0.00000465 - T * 0.000000004))) * numeric::Degree;
    const double phi = psi - Omega;

    const double y1 = y * std::cos(I) - z * std::sin(I);
    const double z1 = y * std::sin(I) + z * std::cos(I);
    const double x2 = x * cosDeg(phi) - y1 * sinDeg(phi);
    const double y2 = x * sinDeg(phi) + y1 * cosDeg(phi);
    const double y3 = y2 * std::cos(i) - z1 * std::sin(i);
    const double z3 = y2 * std::sin(i) + z1 * std::cos(i);
    return {x2 * cosDeg(Omega) - y3 * sinDeg(Omega), x2 * sinDeg(Omega) + y3 * cosDeg(Omega), z3};
}

}  // namespace phenomena
