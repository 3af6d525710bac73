#include "lightcurve/LightcurvePlot.h"

#include "numeric/Calendar.h"
#include "observing/Instants.h"
#include "phenomena/Phenomena.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lightcurve {

namespace {

constexpr int Width = LightcurvePlotSize.width(), Height = LightcurvePlotSize.height();
constexpr int Left = 70, Right = 20, Top = 40, Bottom = 50;
constexpr double MinutesPerDay = 1440;
// Steps of the curves drawn, minutes.
constexpr double CurveStep = 0.05;

struct Scale {
    double fromMinutes, toMinutes, low, high;
    double x(double minutes) const
    {
        return Left + (minutes - fromMinutes) / (toMinutes - fromMinutes) * (Width - Left - Right);
    }
    double y(double light) const
    {
        return Top + (high - light) / (high - low) * (Height - Top - Bottom);
    }
};

QString opened(QSaveFile& file)
{
    return file.open(QIODevice::WriteOnly) ? QString() : file.errorString();
}

QString fixed(double value, int decimals)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return QString::fromLatin1(text);
}

}  // namespace

QString LightcurvePlotTitle(const Reduction& r, const PredictedCurve& curve)
{
    const phenomena::MutualEvent& event = curve.event();
    return QStringLiteral("%1  %2 JST   O-C %3 ± %4 s   depth %5 (predicted %6)")
        .arg(QString::fromStdString(phenomena::CodeOf(event)),
             QString::fromStdString(observing::JstStampOf(event.maxJdUt).substr(0, 19)),
             fixed(r.fit ? r.fit->ocSeconds : 0, 1), fixed(r.fit ? r.fit->ocSigmaSeconds : 0, 1),
             fixed(r.fit ? r.fit->depthObserved : 0, 3), fixed(curve.depth(), 3));
}

void PaintLightcurvePlot(QPainter& painter, const Reduction& r, const PredictedCurve& curve,
                         const QString& title)
{
    const double maxJd = curve.event().maxJdUt;
    const double level = r.fit ? r.fit->level : 1;
    const double shift = r.fit ? r.fit->ocSeconds : 0;
    Scale s{INFINITY, -INFINITY, 1 - std::max(curve.depth(), 0.05) - 0.08, 1.08};
    for (const FrameRow& row : r.rows) {
        const double m = (row.jdUt - maxJd) * MinutesPerDay;
        s.fromMinutes = std::min(s.fromMinutes, m);
        s.toMinutes = std::max(s.toMinutes, m);
        if (row.flags == 0)
            s.low = std::min(s.low, row.ratio() / level - 0.02);
    }
    if (!(s.toMinutes > s.fromMinutes))
        s.fromMinutes -= 1, s.toMinutes += 1;
    s.low = std::max(s.low, -0.2);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, Width, Height), Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRectF(Left, Top, Width - Left - Right, Height - Top - Bottom));
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    painter.drawText(QRectF(Left, 8, Width - Left - Right, 24), Qt::AlignLeft, title);
    // Ticks: each 0.1 of the light, and minutes at a round step.
    for (int tenth = int(std::ceil(s.low * 10)); tenth <= int(std::floor(s.high * 10)); ++tenth) {
        const double y = s.y(tenth / 10.0);
        painter.drawLine(QPointF(Left - 5, y), QPointF(Left, y));
        painter.drawText(QRectF(0, y - 8, Left - 8, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(tenth / 10.0, 'f', 1));
    }
    const double span = s.toMinutes - s.fromMinutes;
    const double step = span > 60 ? 10 : span > 20 ? 5 : span > 8 ? 2 : 1;
    for (double m = std::ceil(s.fromMinutes / step) * step; m <= s.toMinutes; m += step) {
        const double x = s.x(m);
        painter.drawLine(QPointF(x, Height - Bottom), QPointF(x, Height - Bottom + 5));
        painter.drawText(QRectF(x - 30, Height - Bottom + 6, 60, 16), Qt::AlignCenter,
                         QString::number(m, 'f', 0));
    }
    painter.drawText(QRectF(Left, Height - 22, Width - Left - Right, 18), Qt::AlignCenter,
                     QStringLiteral("minutes from the predicted maximum (UT)"));

    painter.setClipRect(QRectF(Left, Top, Width - Left - Right, Height - Top - Bottom));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 90, 200));
    for (const FrameRow& row : r.rows) {
        if (row.flags != 0)
            continue;
        painter.drawEllipse(
            QPointF(s.x((row.jdUt - maxJd) * MinutesPerDay), s.y(row.ratio() / level)), 1.6, 1.6);
    }
    painter.setBrush(Qt::NoBrush);
    const auto curveAt = [&](double shiftSeconds) {
        QPainterPath path;
        for (double m = s.fromMinutes; m <= s.toMinutes + CurveStep / 2; m += CurveStep) {
            const double light =
                curve.at(maxJd + m / MinutesPerDay - shiftSeconds / numeric::SecondsPerDay);
            const QPointF p(s.x(m), s.y(light));
            if (path.elementCount() == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        return path;
    };
    QPen dashed(QColor(120, 120, 120), 1.5, Qt::DashLine);
    painter.setPen(dashed);
    painter.drawPath(curveAt(0));
    painter.setPen(QPen(QColor(200, 40, 40), 2));
    painter.drawPath(curveAt(shift));
}

QString WriteLightcurvePlot(const QString& path, bool svg, const Reduction& reduction,
                            const PredictedCurve& curve, const QString& title)
{
    QSaveFile file(path);
    if (QString why = opened(file); !why.isEmpty())
        return why;
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(QSize(Width, Height));
        generator.setViewBox(QRect(0, 0, Width, Height));
        generator.setTitle(title);
        generator.setDescription(QStringLiteral("Tavorin"));
        QPainter painter;
        if (!painter.begin(&generator)) {
            file.cancelWriting();
            return QStringLiteral("the SVG could not be started");
        }
        PaintLightcurvePlot(painter, reduction, curve, title);
        painter.end();
    } else {
        QImage image(Width, Height, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            PaintLightcurvePlot(painter, reduction, curve, title);
        }
        if (!image.save(&file, "PNG")) {
            file.cancelWriting();
            return QStringLiteral("the PNG could not be encoded");
        }
    }
    return file.commit() ? QString() : file.errorString();
}

}  // namespace lightcurve
