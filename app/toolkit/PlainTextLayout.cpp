#include "app/toolkit/PlainTextLayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLine>
#include <QtMath>
#include <algorithm>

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

}  // namespace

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
    // How far a glyph's ink may reach out of its cell: the font's widest bearing across,
    // a quarter of a line up and down, and a pixel for antialiasing.
    const QFontMetricsF metrics(layout_.font());
    overhang_ =
        QSizeF(qMax(qreal(0), -qMin(metrics.minLeftBearing(), metrics.minRightBearing())) + 1,
               metrics.height() / 4 + 1);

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

QRect PlainTextLayout::inkBox(const QRectF& cells) const
{
    return cells
        .adjusted(-overhang_.width(), -overhang_.height(), overhang_.width(), overhang_.height())
        .toAlignedRect();
}

PlainTextLayout::Placement PlainTextLayout::place(const QRectF& r, Qt::Alignment alignment) const
{
    // drawText stops laying lines out once they fill the rectangle; only those lines count.
    int lines = 0;
    while (lines < layout_.lineCount() && bottoms_[lines++] < r.height()) {
    }
    const qreal height = bottoms_[lines - 1];
    qreal yoff = 0;
    if (alignment & Qt::AlignBottom)
        yoff = r.height() - height;
    else if (alignment & Qt::AlignVCenter)
        yoff = (r.height() - height) / 2;
    return {lines, yoff};
}

void PlainTextLayout::draw(QPainter& painter, const QRect& target, Qt::Alignment alignment,
                           const QRect& exposed) const
{
    const QRectF r(target);
    const auto [drawn, yoff] = place(r, alignment);
    const qreal width = widthOf(drawn);
    qreal xoff = 0;
    if (alignment & Qt::AlignRight)
        xoff = r.width() - width;
    else if (alignment & Qt::AlignHCenter)
        xoff = (r.width() - width) / 2;

    const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, width, bottoms_[drawn - 1]));
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < drawn; ++i) {
        const QTextLine line = layout_.lineAt(i);
        if (!inkBox(QRectF(r.x(), r.y() + yoff + line.y(), r.width(), line.height()))
                 .intersects(exposed))
            continue;
        const qreal advance = line.horizontalAdvance();
        qreal lineOffset = 0;
        if (alignment & Qt::AlignRight)
            lineOffset = r.width() - advance;
        else if (alignment & Qt::AlignHCenter)
            lineOffset = (r.width() - advance) / 2;
        // Only the characters whose ink may reach the exposed area, a character more either side.
        const qreal x = r.x() + lineOffset;
        const int start = line.textStart();
        const int end = start + line.textLength();
        const int from = qMax(start, line.xToCursor(exposed.left() - overhang_.width() - x) - 1);
        const int to = qMin(end, line.xToCursor(exposed.right() + 1 + overhang_.width() - x) + 1);
        if (from == start && to == end) {
            line.draw(&painter, QPointF(x, r.y() + yoff));
            continue;
        }
        for (const QGlyphRun& run : line.glyphRuns(from, to - from))
            painter.drawGlyphRun(QPointF(x, r.y() + yoff), run);
    }
    if (clip)
        painter.restore();
}

QRegion PlainTextLayout::changedFrom(const PlainTextLayout& before, const QRect& target,
                                     Qt::Alignment alignment) const
{
    const QRegion all(target);
    // Lines aligned to the right or centred move with their width; other lines stay put
    // while the lines keep their heights and the font stays.
    if ((alignment & (Qt::AlignRight | Qt::AlignHCenter)) || before.bottoms_ != bottoms_ ||
        before.layout_.font() != layout_.font())
        return all;
    const qreal yoff = place(QRectF(target), alignment).yoff;
    const QString& oldText = before.layout_.text();
    const QString& newText = layout_.text();
    QRegion changed;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine was = before.layout_.lineAt(i);
        const QTextLine now = layout_.lineAt(i);
        const QStringView oldLine = QStringView(oldText).mid(was.textStart(), was.textLength());
        const QStringView newLine = QStringView(newText).mid(now.textStart(), now.textLength());
        if (oldLine == newLine)
            continue;
        const qsizetype shorter = qMin(oldLine.size(), newLine.size());
        qsizetype prefix = 0;
        while (prefix < shorter && oldLine[prefix] == newLine[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix &&
               oldLine[oldLine.size() - 1 - suffix] == newLine[newLine.size() - 1 - suffix])
            ++suffix;
        // One character more on either side, for shaping across the edge of the change.
        const int from = int(qMax<qsizetype>(prefix - 1, 0));
        const qreal left = qMin(was.cursorToX(int(was.textStart()) + from),
                                now.cursorToX(int(now.textStart()) + from));
        const auto endOf = [](const QTextLine& line, qsizetype at) {
            return line.cursorToX(
                int(line.textStart() + qMin(at + 1, qsizetype(line.textLength()))));
        };
        const qreal oldEnd = endOf(was, oldLine.size() - suffix);
        const qreal newEnd = endOf(now, newLine.size() - suffix);
        qreal right = qMax(oldEnd, newEnd);
        // A change of width moves the rest of the line.
        if (oldEnd != newEnd)
            right = std::max({right, was.horizontalAdvance(), now.horizontalAdvance(),
                              was.naturalTextWidth(), now.naturalTextWidth()});
        changed += inkBox(
            QRectF(target.x() + left, target.y() + yoff + now.y(), right - left, now.height()));
    }
    return changed & all;
}

}  // namespace toolkit
