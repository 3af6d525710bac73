#pragma once
// The least a redraw of the sky can cost: the same two images the window draws into, each
// cleared and painted with one painter (the five bodies, the two belts, the spot, the four
// numerals), then copied to a window-sized image as a repaint would, and one event pump.
// Figures of the window stand beside this floor, measured in the same run.

#include "app/MainForm.h"
#include "app/toolkit/PictureBox.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

struct RasterFloor {
    explicit RasterFloor(MainForm& form)
    {
        auto* sky = form.findChild<toolkit::PictureBox*>("Picture1");
        auto* strip = form.findChild<toolkit::PictureBox*>("Picture2");
        skyImage = sky->image();
        stripImage = strip->image();
        font = strip->font();
        window = QImage(form.size() * form.devicePixelRatioF(), QImage::Format_RGB32);
        window.setDevicePixelRatio(form.devicePixelRatioF());
    }

    void draw()
    {
        const QSizeF area = skyImage.deviceIndependentSize();
        const QPointF centre(area.width() / 2, area.height() / 2);
        const qreal jupiter = std::min(area.width(), area.height()) / 3;
        {
            QPainter p(&skyImage);
            p.fillRect(QRectF(QPointF(), area), Qt::black);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QColor(0xFF, 0xBE, 0x4F));
            p.setBrush(QColor(0xFF, 0xBE, 0x4F));
            p.drawEllipse(centre, jupiter, jupiter * 0.94);
            p.setPen(Qt::NoPen);
            p.fillRect(
                QRectF(centre + QPointF(-jupiter * 0.8, jupiter * 0.15), QSizeF(jupiter * 1.5, 4)),
                QColor(0x80, 0, 0));
            p.fillRect(
                QRectF(centre + QPointF(-jupiter * 0.8, -jupiter * 0.4), QSizeF(jupiter * 1.5, 4)),
                QColor(0x80, 0, 0));
            p.setPen(Qt::white);
            p.setBrush(Qt::red);
            p.drawEllipse(centre + QPointF(jupiter * 0.3, jupiter * 0.2), jupiter / 4, jupiter / 5);
            for (int k = 1; k <= 4; ++k) {
                p.setBrush(QColor::fromHsv(k * 60, 255, 255));
                p.drawEllipse(centre + QPointF(k * area.width() / 10, 0), 3, 3);
            }
        }
        {
            QPainter p(&stripImage);
            p.fillRect(QRectF(QPointF(), stripImage.deviceIndependentSize()),
                       QColor(0xE0, 0xE0, 0xE0));
            p.setFont(font);
            p.setPen(Qt::black);
            for (int k = 1; k <= 4; ++k)
                p.drawText(QPointF(centre.x() + k * area.width() / 10, 12),
                           QString(QChar(0x215F + k)));
        }
        QPainter p(&window);
        p.drawImage(QPointF(24, 184), skyImage);
        p.drawImage(QPointF(24, 184 + area.height()), stripImage);
        p.end();
        QCoreApplication::processEvents();
    }

    // Laying a caption out once, as a label must to show it.
    void layOut(const QString& caption, const QFont& captionFont) const
    {
        QTextLayout layout(caption, captionFont);
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
    }

    QImage skyImage, stripImage, window;
    QFont font;
};
