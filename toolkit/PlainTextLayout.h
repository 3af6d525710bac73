#pragma once
// Plain text laid out once, line by line, exactly as QPainter::drawText(rect, flags, text)
// lays it out, so that measuring it and painting it again and again shape it only once.
// Covers what a label's plain caption needs: left-to-right text, lines broken at '\n',
// no tabs, no mnemonics, no word wrap. A text that differs from one laid out before only in
// its digits can take that layout with the digits' glyphs exchanged, shaped no more.

#include <QFont>
#include <QGlyphRun>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace toolkit {

class PlainTextLayout {
public:
    // False for text that drawText would treat beyond this layout's reach.
    static bool covers(const QString& text);

    PlainTextLayout(const QString& text, const QFont& font, const QPaintDevice* device);
    // text laid out as before is, when the two differ only in digits that before's fonts
    // draw one width apart and place by their advances alone: what shaping text anew gives.
    // Null where they differ otherwise.
    static std::unique_ptr<PlainTextLayout> withDigitsOf(const PlainTextLayout& before,
                                                         const QString& text);

    // The text's extent as QFontMetrics::boundingRect gives it: whole pixels around it.
    QSize size() const;
    // Paints into r aligned as drawText's flags align (horizontal and vertical alignment),
    // clipped to r when it does not hold the text, with the painter's pen and its own font;
    // lines whose ink lies wholly outside exposed are left out.
    void draw(QPainter& painter, const QRect& r, Qt::Alignment alignment,
              const QRect& exposed) const;
    // Where drawing this layout into r changes what drawing the one before left: around the
    // characters that differ, or all of r when the lines moved.
    QRegion changedFrom(const PlainTextLayout& before, const QRect& r,
                        Qt::Alignment alignment) const;

private:
    // The widest of the first lines.
    qreal widthOf(int lines) const;
    // How many lines drawText lays out into r, and how far down it moves them.
    struct Placement {
        int lines;
        qreal yoff;
    };
    Placement place(const QRectF& r, Qt::Alignment alignment) const;
    // Character cells widened to where their glyphs' ink may reach.
    QRect inkBox(const QRectF& cells) const;

    PlainTextLayout(const PlainTextLayout&) = default;
    // The glyphs of line i from character from up to to, where they are its own.
    QList<QGlyphRun> ownGlyphs(int i, int from, int to) const;

    // The lines' geometry, shared by the layouts made from it by exchanging digits.
    std::shared_ptr<QTextLayout> layout_;
    QString text_;  // the text as drawn
    // For each line, its glyphs where digits were exchanged; empty where the shared layout's
    // own glyphs are the line's.
    std::vector<QList<QGlyphRun>> glyphs_;
    QSizeF overhang_;
    std::vector<qreal> bottoms_;  // where each line ends, from the text's top
};

}  // namespace toolkit
