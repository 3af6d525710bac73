#include "chart/ChartFiles.h"

#include "chart/ChartPainting.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace chart {

namespace {

// The file opened for a whole write, or why it cannot be.
QString opened(QSaveFile& file)
{
    return file.open(QIODevice::WriteOnly) ? QString() : file.errorString();
}

QString committed(QSaveFile& file) { return file.commit() ? QString() : file.errorString(); }

}  // namespace

QString WriteSvg(const QString& path, const MonthSamples& samples, const Layout& layout)
{
    QSaveFile file(path);
    if (QString why = opened(file); !why.isEmpty())
        return why;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(QSize(layout.width, layout.height));
    svg.setViewBox(QRect(0, 0, layout.width, layout.height));
    svg.setTitle(TitleOf(samples.month, layout.telescope));
    svg.setDescription(QStringLiteral("Tavorin"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        file.cancelWriting();
        return QStringLiteral("the SVG could not be started");
    }
    PaintChart(painter, samples, layout);
    painter.end();
    return committed(file);
}

QString WritePng(const QString& path, const MonthSamples& samples, const Layout& layout)
{
    QImage image(layout.width, layout.height, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        PaintChart(painter, samples, layout);
    }
    QSaveFile file(path);
    if (QString why = opened(file); !why.isEmpty())
        return why;
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return QStringLiteral("the PNG could not be encoded");
    }
    return committed(file);
}

}  // namespace chart
