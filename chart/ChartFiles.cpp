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

QString WriteSvgOf(const QString& path, QSize size, const QString& title, const Paint& paint)
{
    QSaveFile file(path);
    if (QString why = opened(file); !why.isEmpty())
        return why;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    svg.setDescription(QStringLiteral("Tavorin"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        file.cancelWriting();
        return QStringLiteral("the SVG could not be started");
    }
    paint(painter);
    painter.end();
    return committed(file);
}

QString WritePngOf(const QString& path, QSize size, const Paint& paint)
{
    QImage image(size, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        paint(painter);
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

QString WriteSvg(const QString& path, const MonthSamples& samples, const Layout& layout)
{
    return WriteSvgOf(path, QSize(layout.width, layout.height),
                      TitleOf(samples.month, layout.telescope),
                      [&](QPainter& painter) { PaintChart(painter, samples, layout); });
}

QString WritePng(const QString& path, const MonthSamples& samples, const Layout& layout)
{
    return WritePngOf(path, QSize(layout.width, layout.height),
                      [&](QPainter& painter) { PaintChart(painter, samples, layout); });
}

}  // namespace chart
