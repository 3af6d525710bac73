#include "app/toolkit/PlainTextLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <QtMath>

namespace toolkit {

namespace {

// drawText takes a line feed as a line separator and a carriage return as a space.
QString drawnText(QString text)
{
    text.replace(QChar('\r'), QChar(' '));
    text.replace(QChar('\n'), QChar::LineSeparator);
    return text;
}

// Lines as wide as drawText makes them when it does not wrap: no text reaches the end.
constexpr qreal UnwrappedLineWidth = 0x01000000;

} // namespace

bool PlainTextLayout::covers(const QString& text)
{
    // Tabs are expanded, U+009C separates length variants, right-to-left text is mirrored.
    return !text.isEmpty() && !text.contains(QChar('\t')) && !text.contains(QChar(0x9C)) &&
           !text.isRightToLeft();
}

PlainTextLayout::PlainTextLayout(const QString& text, const QFont& font, const QPaintDevice* device)
    : layout_(drawnText(text), font, device)
{
    QTextOption option = layout_.textOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);

    // Each line starts on a whole pixel; the text ends where its last line's glyphs end.
    const qreal leading = QFontMetricsF(layout_.font()).leading();
    qreal height = -leading;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(UnwrappedLineWidth);
        height += leading;
        height = qCeil(height);
        line.setPosition(QPointF(0., height));
        height += line.ascent() + line.descent();
        bottoms_.push_back(height);
    }
    layout_.endLayout();
}

qreal PlainTextLayout::widthOf(int lines) const
{
    qreal width = 0;
    for (int i = 0; i < lines; ++i)
        width = qMax(width, layout_.lineAt(i).naturalTextWidth());
    return width;
}

QSize PlainTextLayout::size() const
{
    return QRectF(0, 0, widthOf(layout_.lineCount()), bottoms_.back()).toAlignedRect().size();
}

void PlainTextLayout::draw(QPainter& painter, const QRect& target, Qt::Alignment alignment) const
{
    const QRectF r(target);
    // drawText stops laying lines out once they fill the rectangle; only those lines count.
    int drawn = 0;
    while (drawn < layout_.lineCount() && bottoms_[drawn++] < r.height()) {
    }
    const qreal height = bottoms_[drawn - 1];
    const qreal width = widthOf(drawn);

    qreal yoff = 0;
    qreal xoff = 0;
    if (alignment & Qt::AlignBottom)
        yoff = r.height() - height;
    else if (alignment & Qt::AlignVCenter)
        yoff = (r.height() - height) / 2;
    if (alignment & Qt::AlignRight)
        xoff = r.width() - width;
    else if (alignment & Qt::AlignHCenter)
        xoff = (r.width() - width) / 2;

    const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, width, height));
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < drawn; ++i) {
        const QTextLine line = layout_.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        qreal lineOffset = 0;
        if (alignment & Qt::AlignRight)
            lineOffset = r.width() - advance;
        else if (alignment & Qt::AlignHCenter)
            lineOffset = (r.width() - advance) / 2;
        line.draw(&painter, QPointF(r.x() + lineOffset, r.y() + yoff));
    }
    if (clip)
        painter.restore();
}

} // namespace toolkit
