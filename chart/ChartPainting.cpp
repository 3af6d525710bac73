#include "chart/ChartPainting.h"

#include "toolkit/Utf16.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>

namespace chart {

namespace {

using toolkit::u16;

const char16_t* const Numerals[] = {u"Ⅰ", u"Ⅱ", u"Ⅲ", u"Ⅳ"};

const QColor Ink(40, 40, 40);
const QColor DayShade(226, 228, 234);
const QColor Rule(170, 170, 170);

QFont fontOf(const Layout& l, double points, bool bold = false)
{
    QFont font;
    font.setPixelSize(std::max(1, int(points * l.unit + 0.5)));
    font.setBold(bold);
    return font;
}

// The background: the day grey, the site's nights white; white throughout without a site.
void paintSky(QPainter& p, const MonthSamples& m, const Layout& l)
{
    p.fillRect(QRectF(0, 0, l.width, l.height), Qt::white);
    if (m.nights.empty())
        return;
    const QRectF plot(l.left, l.top, l.right - l.left, l.bottom - l.top);
    p.fillRect(plot, DayShade);
    for (const Interval& night : m.nights)
        p.fillRect(
            QRectF(QPointF(l.left, l.yOf(night.jdUtFrom)), QPointF(l.right, l.yOf(night.jdUtTo))),
            Qt::white);
}

void paintJupiter(QPainter& p, const Layout& l)
{
    const double a = l.xOf(-1);
    const double b = l.xOf(1);
    p.fillRect(QRectF(QPointF(std::min(a, b), l.top), QPointF(std::max(a, b), l.bottom)),
               JupiterColour());
}

// A line at each 00:00 JST with the day's number in its band, and the hours ticked at
// both sides, longer every six.
void paintDays(QPainter& p, const MonthSamples& m, const Layout& l)
{
    p.setPen(QPen(Rule, 0.8 * l.unit));
    const double dayHeight = (l.bottom - l.top) / m.span.days;
    for (int32_t day = 0; day <= m.span.days; ++day)
        p.drawLine(QPointF(l.left, l.top + day * dayHeight),
                   QPointF(l.right, l.top + day * dayHeight));
    for (int32_t hour = 1; hour < m.span.days * 24; ++hour) {
        const double y = l.top + hour * dayHeight / 24;
        const double tick = (hour % 6 == 0 ? 7 : 3) * l.unit;
        p.drawLine(QPointF(l.left, y), QPointF(l.left + tick, y));
        p.drawLine(QPointF(l.right - tick, y), QPointF(l.right, y));
    }
    p.setPen(Ink);
    p.setFont(fontOf(l, 13));
    for (int32_t day = 0; day < m.span.days; ++day) {
        const QRectF band(0, l.top + day * dayHeight, l.left - 6 * l.unit, dayHeight);
        p.drawText(band, Qt::AlignRight | Qt::AlignVCenter, QString::number(day + 1));
    }
}

// Runs of samples joined by the same stroke, each drawn as one polyline.
void paintCurve(QPainter& p, const Curve& curve, int moon, const Layout& l)
{
    QPen seen(MoonColour(moon), 1.6 * l.unit);
    seen.setJoinStyle(Qt::RoundJoin);
    QPen eclipsed = seen;
    eclipsed.setDashPattern({2.5, 2});
    size_t k = 0;
    while (k < curve.strokes.size()) {
        const Stroke stroke = curve.strokes[k];
        size_t end = k;
        while (end < curve.strokes.size() && curve.strokes[end] == stroke)
            ++end;
        if (stroke != Stroke::Hidden) {
            QPolygonF line;
            for (size_t i = k; i <= end; ++i)
                line << QPointF(l.xOf(curve.samples[i].x), l.yOf(curve.samples[i].jdUt));
            p.setPen(stroke == Stroke::Seen ? seen : eclipsed);
            p.drawPolyline(line);
        }
        k = end;
    }
}

// Each moon's numeral at the top above where its curve starts, a row higher where it would
// crowd another's, and beside the curve where it first comes out from behind the disk.
void paintNumerals(QPainter& p, const MonthSamples& m, const Layout& l)
{
    p.setFont(fontOf(l, 13, true));
    const double box = 18 * l.unit;
    std::array<int, 4> byX = {1, 2, 3, 4};
    const auto startX = [&](int moon) {
        return l.xOf(m.moons[size_t(moon - 1)].samples.front().x);
    };
    std::sort(byX.begin(), byX.end(), [&](int a, int b) { return startX(a) < startX(b); });
    std::optional<double> lastInLowRow;
    for (const int moon : byX) {
        const double x = startX(moon);
        const bool crowded = lastInLowRow && x - *lastInLowRow < box;
        if (!crowded)
            lastInLowRow = x;
        p.setPen(MoonColour(moon));
        const double top = l.top - (crowded ? 2 : 1) * box;
        p.drawText(QRectF(x - box / 2, top, box, box), Qt::AlignCenter, u16(Numerals[moon - 1]));
    }
    for (int moon = 1; moon <= 4; ++moon) {
        const Curve& curve = m.moons[size_t(moon - 1)];
        if (curve.strokes.empty() || curve.strokes.front() != Stroke::Hidden)
            continue;
        const auto seen = std::find_if(curve.strokes.begin(), curve.strokes.end(),
                                       [](Stroke s) { return s != Stroke::Hidden; });
        if (seen == curve.strokes.end())
            continue;
        const Sample& s = curve.samples[size_t(seen - curve.strokes.begin())];
        p.setPen(MoonColour(moon));
        p.drawText(QRectF(l.xOf(s.x) + 3 * l.unit, l.yOf(s.jdUt), box, box),
                   Qt::AlignLeft | Qt::AlignTop, u16(Numerals[moon - 1]));
    }
}

void paintHeading(QPainter& p, const MonthSamples& m, const Layout& l)
{
    p.setPen(Ink);
    p.setFont(fontOf(l, 17, true));
    p.drawText(QRectF(0, 8 * l.unit, l.width, 28 * l.unit), Qt::AlignCenter,
               TitleOf(m.month, l.telescope));
    p.setFont(fontOf(l, 15, true));
    const QRectF sides(l.left, 40 * l.unit, l.right - l.left, 24 * l.unit);
    p.drawText(sides, Qt::AlignLeft | Qt::AlignVCenter, l.telescope ? u16(u"西") : u16(u"東"));
    p.drawText(sides, Qt::AlignRight | Qt::AlignVCenter, l.telescope ? u16(u"東") : u16(u"西"));
    p.setFont(fontOf(l, 11));
    p.drawText(sides, Qt::AlignCenter, u16(u"時刻は日本標準時、横は木星の赤道半径"));
}

}  // namespace

QColor MoonColour(int moon)
{
    static const QColor colours[] = {QColor(214, 69, 30), QColor(31, 101, 196), QColor(22, 140, 66),
                                     QColor(128, 60, 170)};
    return colours[moon - 1];
}

QColor JupiterColour() { return QColor(236, 205, 160); }

QString TitleOf(Month month, bool telescope)
{
    return u16(u"%1年%2月　ガリレオ衛星　%3")
        .arg(month.year)
        .arg(month.month)
        .arg(telescope ? u16(u"倒立像（天体望遠鏡：南が上、西が左）")
                       : u16(u"正立像（双眼鏡：北が上、東が左）"));
}

void PaintChart(QPainter& painter, const MonthSamples& samples, const Layout& layout,
                std::optional<double> markJdUt)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintSky(painter, samples, layout);
    paintJupiter(painter, layout);
    paintDays(painter, samples, layout);
    for (int moon = 1; moon <= 4; ++moon)
        paintCurve(painter, samples.moons[size_t(moon - 1)], moon, layout);
    paintNumerals(painter, samples, layout);
    paintHeading(painter, samples, layout);
    if (markJdUt && *markJdUt >= samples.span.jdUtFrom && *markJdUt <= samples.span.jdUtTo) {
        painter.setPen(QPen(Qt::red, 1.2 * layout.unit));
        const double y = layout.yOf(*markJdUt);
        painter.drawLine(QPointF(0, y), QPointF(layout.width, y));
    }
    painter.restore();
}

}  // namespace chart
