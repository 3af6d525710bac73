#pragma once
// Reading a picture box's image at a point given in its own twips.

#include "toolkit/PictureBox.h"
#include "toolkit/Twips.h"

#include <QImage>

#include <cmath>

// The pixel under a point given in the picture's twips; an invalid colour outside the image.
inline QColor pixelAt(const toolkit::PictureBox* box, double x, double y)
{
    const QImage image = box->image();
    const double dpr = image.devicePixelRatio();
    const QPoint p(int(std::floor((x - box->scaleLeft()) / toolkit::TwipsPerPixel * dpr)),
                   int(std::floor((y - box->scaleTop()) / toolkit::TwipsPerPixel * dpr)));
    if (!image.rect().contains(p))
        return {};
    return image.pixelColor(p);
}
