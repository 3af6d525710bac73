#include "log/DriftChart.h"

#include "numeric/Calendar.h"
#include "observer/Instant.h"
#include "observing/Instants.h"
#include "toolkit/Utf16.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace drift {

namespace {

// Samples along the band, whose width changes along the line.
constexpr int BandSamples = 120;
// Degrees beyond the measurements within which the prediction is drawn with them.
constexpr double PredictionNear = 20;

const QColor Ink(40, 40, 40);
const QColor Rule(200, 200, 200);

const char16_t* const Systems[] = {u"Ⅰ", u"Ⅱ", u"Ⅲ"};

// A predicted longitude on the turn nearest the fitted line.
double nearTheLine(const ChartData& d, double day, double lon)
{
    return lon - 360 * std::round((lon - d.fit.line.at(day)) / 360);
}

// How far the prediction lies above the fitted line at the last measurement, when the whole
// of it lies off the plot.
std::optional<double> predictionOffPlot(const ChartData& d, const ChartLayout& l)
{
    if (d.prediction.empty())
        return std::nullopt;
    for (const auto& [day, lon] : d.prediction) {
        const double y = nearTheLine(d, day, lon);
        if (y >= l.lowLon && y <= l.highLon)
            return std::nullopt;
    }
    const double last = d.fit.points.back().day;
    const auto after = std::lower_bound(
        d.prediction.begin(), d.prediction.end(), last,
        [](const std::pair<double, double>& sample, double day) { return sample.first < day; });
    const auto& [day, lon] = after == d.prediction.end() ? d.prediction.back() : *after;
    return nearTheLine(d, day, lon) - d.fit.line.at(day);
}

QFont fontOf(const ChartLayout& l, double pixels)
{
    QFont font;
    font.setPixelSize(std::max(1, int(pixels * l.unit + 0.5)));
    return font;
}

// The UT civil date of a UT Julian Day, and the UT Julian Day of a UT civil date's 00:00.
observer::CivilTime utDateOf(double jdUt)
{
    return observer::JstOf(
        {observing::NearestSecondOf(jdUt).seconds - numeric::JstOffsetSeconds, 0});
}

double jdUtOf(int32_t year, int32_t month, int32_t day)
{
    const observer::Instant jst = observer::InstantOf({year, month, day, 0, 0, 0, 0});
    return observing::JdUtOf({jst.seconds + numeric::JstOffsetSeconds, 0});
}

// A step of 1, 2 or 5 times a power of ten giving about `wanted` steps over `span`.
double niceStep(double span, double wanted)
{
    const double rough = span / wanted;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= rough)
            return m * power;
    return 10 * power;
}

void paintLongitudes(QPainter& p, const ChartLayout& l)
{
    const double step = niceStep(l.highLon - l.lowLon, 8);
    p.setFont(fontOf(l, 12));
    for (double lon = std::ceil(l.lowLon / step) * step; lon <= l.highLon; lon += step) {
        const double y = l.yOf(lon);
        p.setPen(QPen(Rule, 0.8 * l.unit));
        p.drawLine(QPointF(l.left, y), QPointF(l.right, y));
        p.setPen(Ink);
        const double turn = lon - 360 * std::floor(lon / 360 + 1e-9);
        p.drawText(QRectF(0, y - 10 * l.unit, l.left - 6 * l.unit, 20 * l.unit),
                   Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(std::fabs(turn) < 1e-9 ? 0 : turn, 'f', step < 1 ? 1 : 0) +
                       toolkit::u16(u"°"));
    }
}

// Month starts across a long span, else days at a 1, 2, 5... step.
void paintDates(QPainter& p, const ChartLayout& l)
{
    std::vector<std::pair<double, QString>> ticks;
    const double span = l.lastDay - l.firstDay;
    if (span > 75) {
        const observer::CivilTime first = utDateOf(l.firstDay);
        const int monthsEach = span > 900 ? 6 : span > 400 ? 3 : 1;
        for (int32_t year = first.year, month = first.month;; ++month) {
            if (month > 12) {
                month = 1;
                ++year;
            }
            const double day = jdUtOf(year, month, 1);
            if (day > l.lastDay)
                break;
            if (day >= l.firstDay && (month - 1) % monthsEach == 0)
                ticks.push_back(
                    {day, QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QChar(u'0'))});
        }
    } else {
        const double step = std::max(1.0, niceStep(span, 8));
        for (double day = std::ceil(l.firstDay - 0.5) + 0.5; day <= l.lastDay; day += step) {
            const observer::CivilTime d = utDateOf(day);
            ticks.push_back({day, QStringLiteral("%1-%2")
                                      .arg(d.month, 2, 10, QChar(u'0'))
                                      .arg(d.day, 2, 10, QChar(u'0'))});
        }
    }
    p.setFont(fontOf(l, 12));
    for (const auto& [day, text] : ticks) {
        const double x = l.xOf(day);
        p.setPen(QPen(Rule, 0.8 * l.unit));
        p.drawLine(QPointF(x, l.top), QPointF(x, l.bottom));
        p.setPen(Ink);
        // A label that would run off the page is left to the line.
        if (x + 30 * l.unit <= l.size.width())
            p.drawText(QRectF(x - 50 * l.unit, l.bottom + 4 * l.unit, 100 * l.unit, 18 * l.unit),
                       Qt::AlignHCenter | Qt::AlignTop, text);
    }
    p.drawText(QRectF(l.left, l.bottom + 24 * l.unit, l.right - l.left, 18 * l.unit),
               Qt::AlignHCenter | Qt::AlignTop, toolkit::u16(u"日付（世界時）"));
}

void paintFit(QPainter& p, const ChartData& d, const ChartLayout& l)
{
    const Line& line = d.fit.line;
    QPolygonF band;
    for (int k = 0; k <= BandSamples; ++k) {
        const double day = l.firstDay + (l.lastDay - l.firstDay) * k / BandSamples;
        band << QPointF(l.xOf(day), l.yOf(line.at(day) + line.seAt(day)));
    }
    for (int k = BandSamples; k >= 0; --k) {
        const double day = l.firstDay + (l.lastDay - l.firstDay) * k / BandSamples;
        band << QPointF(l.xOf(day), l.yOf(line.at(day) - line.seAt(day)));
    }
    QColor light = FitColour();
    light.setAlpha(60);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPolygon(band);
    p.setPen(QPen(FitColour(), 1.6 * l.unit));
    p.drawLine(QPointF(l.xOf(l.firstDay), l.yOf(line.at(l.firstDay))),
               QPointF(l.xOf(l.lastDay), l.yOf(line.at(l.lastDay))));
}

void paintPrediction(QPainter& p, const ChartData& d, const ChartLayout& l)
{
    if (d.prediction.empty())
        return;
    QPolygonF polyline;
    for (const auto& [day, lon] : d.prediction)
        polyline << QPointF(l.xOf(day), l.yOf(nearTheLine(d, day, lon)));
    QPen pen(PredictionColour(), 1.4 * l.unit);
    pen.setDashPattern({5, 3});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(polyline);
}

void paintPoints(QPainter& p, const ChartData& d, const ChartLayout& l)
{
    const double radius = 3.5 * l.unit;
    for (std::size_t i = 0; i < d.fit.points.size(); ++i) {
        const Point& point = d.fit.points[i];
        const bool rejected = d.fit.rejected[i];
        p.setPen(QPen(MeasurementColour(), 1.2 * l.unit));
        p.setBrush(rejected ? QBrush(Qt::NoBrush) : QBrush(MeasurementColour()));
        p.drawEllipse(QPointF(l.xOf(point.day), l.yOf(point.longitude)), radius, radius);
    }
}

void paintLegend(QPainter& p, const ChartData& d, const ChartLayout& l)
{
    p.setFont(fontOf(l, 12));
    const double x = l.left + 10 * l.unit;
    double y = l.top + 14 * l.unit;
    const double radius = 3.5 * l.unit;
    // The legend's dots are paths, so that every circle of the chart is a measurement.
    const auto dot = [&](QPointF centre) {
        QPainterPath path;
        path.addEllipse(centre, radius, radius);
        p.drawPath(path);
    };
    const auto label = [&](const QString& text) {
        p.setPen(Ink);
        p.drawText(QPointF(x + 26 * l.unit, y + 4 * l.unit), text);
        y += 18 * l.unit;
    };
    p.setPen(QPen(MeasurementColour(), 1.2 * l.unit));
    p.setBrush(MeasurementColour());
    dot(QPointF(x + 10 * l.unit, y));
    label(toolkit::u16(u"測定（%1 点）").arg(d.fit.line.used));
    if (!d.fit.rejectedIds.empty()) {
        p.setPen(QPen(MeasurementColour(), 1.2 * l.unit));
        p.setBrush(Qt::NoBrush);
        dot(QPointF(x + 10 * l.unit, y));
        label(toolkit::u16(u"外れ値として除外（%1 点）").arg(d.fit.rejectedIds.size()));
    }
    p.setPen(QPen(FitColour(), 1.6 * l.unit));
    p.drawLine(QPointF(x, y), QPointF(x + 20 * l.unit, y));
    label(toolkit::u16(u"最小二乗の直線と標準誤差の帯"));
    if (!d.prediction.empty()) {
        QPen pen(PredictionColour(), 1.4 * l.unit);
        pen.setDashPattern({5, 3});
        p.setPen(pen);
        p.drawLine(QPointF(x, y), QPointF(x + 20 * l.unit, y));
        const std::optional<double> off = predictionOffPlot(d, l);
        label(off ? toolkit::u16(u"内蔵の予想経度（図の外、最後の測定で %1%2°）")
                        .arg(*off > 0 ? toolkit::u16(u"+") : QString())
                        .arg(*off, 0, 'f', 1)
                  : toolkit::u16(u"内蔵の予想経度"));
    }
}

}  // namespace

double ChartLayout::xOf(double day) const
{
    return left + (right - left) * (day - firstDay) / (lastDay - firstDay);
}

double ChartLayout::yOf(double longitude) const
{
    return bottom - (bottom - top) * (longitude - lowLon) / (highLon - lowLon);
}

QColor MeasurementColour() { return QColor(176, 48, 40); }
QColor FitColour() { return QColor(40, 90, 170); }
QColor PredictionColour() { return QColor(110, 110, 110); }

ChartLayout DriftLayoutOf(const ChartData& d, int width)
{
    const double unit = width / double(DefaultChartWidth);
    ChartLayout l{QSize(width, int(std::lround(width * 0.62))),
                  64 * unit,
                  width - 20 * unit,
                  44 * unit,
                  0,
                  0,
                  0,
                  0,
                  0,
                  unit};
    l.bottom = l.size.height() - 52 * unit;
    double first = d.fit.points.front().day;
    double last = d.fit.points.back().day;
    const double dayMargin = std::max(1.0, (last - first) * 0.04);
    l.firstDay = first - dayMargin;
    l.lastDay = last + dayMargin;
    double low = HUGE_VAL;
    double high = -HUGE_VAL;
    for (const Point& p : d.fit.points) {
        low = std::min(low, p.longitude);
        high = std::max(high, p.longitude);
    }
    for (const double day : {l.firstDay, l.lastDay}) {
        low = std::min(low, d.fit.line.at(day) - d.fit.line.seAt(day));
        high = std::max(high, d.fit.line.at(day) + d.fit.line.seAt(day));
    }
    // The prediction joins the plot when it lies near enough to leave the measurements
    // readable; otherwise the legend says how far off it is.
    double predictedLow = HUGE_VAL;
    double predictedHigh = -HUGE_VAL;
    for (const auto& [day, lon] : d.prediction) {
        predictedLow = std::min(predictedLow, nearTheLine(d, day, lon));
        predictedHigh = std::max(predictedHigh, nearTheLine(d, day, lon));
    }
    const double near = std::max(PredictionNear, high - low);
    if (predictedLow >= low - near && predictedHigh <= high + near) {
        low = std::min(low, predictedLow);
        high = std::max(high, predictedHigh);
    }
    const double lonMargin = std::max(0.5, (high - low) * 0.08);
    l.lowLon = low - lonMargin;
    // Room at the top for the legend.
    l.highLon = high + lonMargin + (high - low + 2 * lonMargin) * 0.2;
    return l;
}

QString DriftTitleOf(const ChartData& d)
{
    const double perMonth = d.fit.line.perDay * numeric::DaysPerMonth;
    return toolkit::u16(u"%1　体系%2経度のドリフト　%3 ± %4 度／月（1 か月 = 30.436875 日）")
        .arg(QString::fromStdString(d.feature), toolkit::u16(Systems[d.system - 1]))
        .arg(perMonth, 0, 'f', 3)
        .arg(d.fit.line.perDaySe() * numeric::DaysPerMonth, 0, 'f', 3);
}

void PaintDriftChart(QPainter& p, const ChartData& d, const ChartLayout& l)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(l.size)), Qt::white);
    p.setPen(Ink);
    p.setFont(fontOf(l, 15));
    p.drawText(QRectF(0, 8 * l.unit, l.size.width(), 26 * l.unit), Qt::AlignCenter,
               DriftTitleOf(d));
    const QRectF plot(QPointF(l.left, l.top), QPointF(l.right, l.bottom));
    paintLongitudes(p, l);
    paintDates(p, l);
    p.save();
    p.setClipRect(plot);
    paintFit(p, d, l);
    paintPrediction(p, d, l);
    paintPoints(p, d, l);
    p.restore();
    paintLegend(p, d, l);
    p.setPen(QPen(Ink, 1 * l.unit));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
}

}  // namespace drift
