#pragma once
// The least a redraw of the sky can cost: the same two images the window draws into, each
// cleared and painted with one painter (the five bodies, the two belts, the spot, the four
// numerals), then copied to a window-sized image as a repaint would, and one event pump;
// and the two captions every instant changes, `result` and `Taikei`, shaped once (and drawn).
// Figures of the window stand beside this floor, measured in the same run.

#include "app/MainForm.h"
#include "toolkit/Label.h"
#include "toolkit/LineBreaks.h"
#include "toolkit/PictureBox.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

struct RasterFloor {
    explicit RasterFloor(MainForm& form)
        : result(captionOf(form, "result"))
        , table(captionOf(form, "Taikei"))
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

    // The captions as they stand, each shaped anew in its label's font, as a new caption
    // must be; Drawn also paints them where the labels show them.
    enum class Captions { LaidOut, Drawn };
    void captions(Captions upTo)
    {
        QPainter p;
        if (upTo == Captions::Drawn) {
            p.begin(&window);
            p.setPen(Qt::black);
        }
        for (const Caption& c : {result, table}) {
            QString text = toolkit::lineBreaks(c.label->caption());
            text.replace(QChar('\n'), QChar::LineSeparator);
            QTextLayout layout(text, c.label->font(), &window);
            layout.setCacheEnabled(true);  // the paint keeps the shaping the layout made
            layout.beginLayout();
            qreal y = 0;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setPosition(QPointF(0, y));
                y += line.height();
            }
            layout.endLayout();
            if (upTo == Captions::Drawn)
                layout.draw(&p, c.at);
        }
    }

    struct Caption {
        const toolkit::Label* label;
        QPointF at;
    };
    static Caption captionOf(MainForm& form, const char* name)
    {
        auto* label = form.findChild<toolkit::Label*>(QString::fromLatin1(name));
        return {label, label->mapTo(&form, QPoint())};
    }

    Caption result, table;
    QImage skyImage, stripImage, window;
    QFont font;
};
