#include "chart/ChartFiles.h"

#include "chart/ChartPainting.h"
#include "chart/WholeFile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace chart {

QString WriteSvgOf(const QByteArray& name, QSize size, const QString& title, const Paint& paint)
{
    WholeFile file(name);
    if (QString why = file.open(); !why.isEmpty())
        return why;
    QSvgGenerator svg;
    svg.setOutputDevice(&file.device());
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    svg.setDescription(QStringLiteral("Tavorin"));
    QPainter painter;
    if (!painter.begin(&svg))
        return QStringLiteral("the SVG could not be started");
    paint(painter);
    painter.end();
    return file.commit();
}

QString WritePngOf(const QByteArray& name, QSize size, const Paint& paint)
{
    QImage image(size, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        paint(painter);
    }
    // Encoded before the file is touched: libpng would tell a failed write on standard error
    // in a line of its own.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return QStringLiteral("the PNG could not be encoded");
    WholeFile file(name);
    if (QString why = file.open(); !why.isEmpty())
        return why;
    file.device().write(png);  // a failed write stays on the file for commit to name
    return file.commit();
}

QString WriteSvg(const QByteArray& name, const MonthSamples& samples, const Layout& layout)
{
    return WriteSvgOf(name, QSize(layout.width, layout.height),
                      TitleOf(samples.month, layout.telescope),
                      [&](QPainter& painter) { PaintChart(painter, samples, layout); });
}

QString WritePng(const QByteArray& name, const MonthSamples& samples, const Layout& layout)
{
    return WritePngOf(name, QSize(layout.width, layout.height),
                      [&](QPainter& painter) { PaintChart(painter, samples, layout); });
}

}  // namespace chart
