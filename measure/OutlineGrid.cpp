#include "measure/OutlineGrid.h"

#include "measure/DiskGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace measure {

namespace {

constexpr double GridStep = 10;   // degrees between the grid's lines
constexpr double SampleStep = 1;  // degrees between the points along a line
const QColor LimbColour(80, 255, 120);
const QColor CmColour(255, 70, 70);
const QColor GridColour(110, 200, 255, 170);

QPen cosmetic(const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setCosmetic(true);
    return pen;
}

// The line of System II through the points (lon, lat) that step gives for t from `from` to
// `to`, broken where it turns away from the Earth.
template <typename At>
QPainterPath lineOf(const Outline& outline, const View& view, double from, double to, At at)
{
    QPainterPath path;
    bool drawing = false;
    const int steps = int(std::lround((to - from) / SampleStep));
    for (int i = 0; i <= steps; ++i) {
        const auto [lon, lat] = at(from + i * SampleStep);
        const ImagePoint p = PixelOf(outline, view, 1, lon, lat);
        if (p.mu <= 0) {
            drawing = false;
            continue;
        }
        const QPointF point(p.x + 0.5, p.y + 0.5);
        if (drawing)
            path.lineTo(point);
        else
            path.moveTo(point);
        drawing = true;
    }
    return path;
}

}  // namespace

QImage ShownImage(const GreyImage& image)
{
    QImage shown(int(image.width), int(image.height), QImage::Format_Grayscale8);
    if (shown.isNull() || image.pixels.empty())
        return shown;
    const auto [low, high] = std::minmax_element(image.pixels.begin(), image.pixels.end());
    const float range = *high > *low ? *high - *low : 1.0f;
    for (int64_t y = 0; y < image.height; ++y) {
        uchar* line = shown.scanLine(int(y));
        for (int64_t x = 0; x < image.width; ++x)
            line[x] = uchar(std::lround((image.at(x, y) - *low) / range * 255.0f));
    }
    return shown;
}

void PaintOutlineGrid(QPainter& painter, const Outline& outline, const View& view)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);

    QPainterPath grid;
    for (double lon = 0; lon < 360; lon += GridStep)
        grid.addPath(lineOf(outline, view, -90, 90, [&](double lat) {
            return std::pair{lon, lat};
        }));
    for (double lat = -90 + GridStep; lat < 90; lat += GridStep)
        grid.addPath(lineOf(outline, view, 0, 360, [&](double lon) {
            return std::pair{lon, lat};
        }));
    painter.setPen(cosmetic(GridColour, 1));
    painter.drawPath(grid);

    painter.setPen(cosmetic(CmColour, 1.5));
    painter.drawPath(lineOf(outline, view, -90, 90, [&](double lat) {
        return std::pair{view.cm[1], lat};
    }));

    // The limb: an ellipse about the centre, its minor axis along the pole's position angle.
    painter.translate(outline.cx + 0.5, outline.cy + 0.5);
    painter.rotate(-outline.angle);
    painter.setPen(cosmetic(LimbColour, 1.5));
    painter.drawEllipse(QPointF(0, 0), outline.req, outline.req * ApparentAxisRatio(view.de));
    painter.restore();
}

}  // namespace measure
