#include "chart/ChartFiles.h"

#include "chart/ChartPainting.h"
#include "chart/WholeFile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace chart {

QString WriteSvg(const QByteArray& name, const MonthSamples& samples, const Layout& layout)
{
    WholeFile file(name);
    if (QString why = file.open(); !why.isEmpty())
        return why;
    QSvgGenerator svg;
    svg.setOutputDevice(&file.device());
    svg.setSize(QSize(layout.width, layout.height));
    svg.setViewBox(QRect(0, 0, layout.width, layout.height));
    svg.setTitle(TitleOf(samples.month, layout.telescope));
    svg.setDescription(QStringLiteral("Tavorin"));
    QPainter painter;
    if (!painter.begin(&svg))
        return QStringLiteral("the SVG could not be started");
    PaintChart(painter, samples, layout);
    painter.end();
    return file.commit();
}

QString WritePng(const QByteArray& name, const MonthSamples& samples, const Layout& layout)
{
    QImage image(layout.width, layout.height, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        PaintChart(painter, samples, layout);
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

}  // namespace chart
