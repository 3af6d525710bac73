#pragma once
// The image as shown, and Jupiter's outline drawn over it: the limb (the ellipse of the axis ratio DE gives),
// the central meridian, and lines every 10 degrees of System II longitude and of planetographic
// latitude, each drawn where it faces the Earth, through PixelOf.

#include "measure/GreyImage.h"
#include "measure/Outline.h"

#include <QImage>

class QPainter;

namespace measure {

// The image in 8-bit grey, its darkest pixel black and its brightest white, whatever units
// its brightness is in.
QImage ShownImage(const GreyImage& image);

// Paints on a painter whose units are the image's pixels, (0, 0) the top-left pixel's corner
// (so the pixel (0, 0) of the outline's convention is at (0.5, 0.5)); the pens are cosmetic,
// so the lines stay thin at any scale.
void PaintOutlineGrid(QPainter& painter, const Outline& outline, const View& view);

}  // namespace measure
