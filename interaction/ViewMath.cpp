#include "interaction/ViewMath.h"

#include "skyview/SceneMath.h"

#include <algorithm>

namespace interaction {

Origin zoomOrigin(int32_t zoomFactor, int32_t sliderZoom, int32_t centreX, int32_t centreY,
                  double pictureHeight, float viewScale)
{
    // Products of Longs in 64 bits: no window size can overflow them.
    const int64_t z = zoomFactor;
    Origin o;
    o.left = float(z * centreX - centreX);
    const int64_t h = skyview::roundLong(pictureHeight);
    o.top = float(double(z) * 1.17 * double(h / 5 + 680) + double(z * centreY - centreY));
    // The scale's excess over 1 is a Single difference; the rest is double.
    const double excess = double(viewScale - 1.0f);
    o.left = float(excess * double(int64_t(sliderZoom) * 80) + double(o.left));
    o.top = float(excess * double(int64_t(sliderZoom) * 20) + double(o.top));
    return o;
}

int32_t viewCentre(float origin, double pictureSize, float viewScale)
{
    return skyview::roundLong((double(origin) + skyview::halfOf(pictureSize)) / double(viewScale));
}

bool diskShown(double x, double y, double radius, double width, double height)
{
    const double inX = std::min(radius, width / 2), inY = std::min(radius, height / 2);
    return x >= inX && x <= width - inX && y >= inY && y <= height - inY;
}

float panned(float origin, float pointer, int32_t lastPointer)
{
    return float(double(origin) - (double(pointer) - double(lastPointer)) / 1.2);
}

}  // namespace interaction
