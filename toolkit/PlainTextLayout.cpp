#include "toolkit/PlainTextLayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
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

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The glyphs of the ten digits in a font, when any digit may stand for another: each has a
// glyph of its own, all are one width, and the font has no table that moves a glyph for its
// neighbours (OpenType and AAT positioning, TrueType kerning).
struct DigitGlyphs {
    bool exchangeable = false;
    quint32 glyph[10] = {};
};

const DigitGlyphs& digitGlyphsOf(const QRawFont& font)
{
    static QHash<QRawFont, DigitGlyphs> known;
    const auto found = known.constFind(font);
    if (found != known.cend())
        return *found;
    DigitGlyphs digits;
    const QList<quint32> glyphs = font.glyphIndexesForString(QStringLiteral("0123456789"));
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    digits.exchangeable = glyphs.size() == 10 && !glyphs.contains(0) &&
                          std::all_of(advances.begin(), advances.end(),
                                      [&](const QPointF& a) { return a == advances.first(); });
    for (const char* table : {"GPOS", "kern", "kerx", "morx", "mort"})
        digits.exchangeable = digits.exchangeable && font.fontTable(table).isEmpty();
    std::copy(glyphs.begin(), glyphs.begin() + std::min<qsizetype>(glyphs.size(), 10),
              digits.glyph);
    return *known.insert(font, digits);
}

// Exchanges, in the glyphs of a line whose text was old, the digits where now differs, when
// the line has one glyph a character, in order, and each exchanged glyph is its digit's own.
bool exchangeDigits(QList<QGlyphRun>& runs, QStringView old, QStringView now)
{
    qsizetype count = 0;
    for (const QGlyphRun& run : runs)
        count += run.glyphIndexes().size();
    if (count != old.size())
        return false;
    qsizetype at = 0;
    for (QGlyphRun& run : runs) {
        QList<quint32> glyphs = run.glyphIndexes();
        const DigitGlyphs* digits = nullptr;
        for (quint32& glyph : glyphs) {
            const qsizetype k = at++;
            if (old[k] == now[k])
                continue;
            if (!digits)
                digits = &digitGlyphsOf(run.rawFont());
            if (!digits->exchangeable || glyph != digits->glyph[old[k].unicode() - u'0'])
                return false;
            glyph = digits->glyph[now[k].unicode() - u'0'];
        }
        if (digits)
            run.setGlyphIndexes(glyphs);
    }
    return true;
}

}  // namespace

bool PlainTextLayout::covers(const QString& text)
{
    // Tabs are expanded, U+009C separates length variants, right-to-left text is mirrored.
    return !text.isEmpty() && !text.contains(QChar('\t')) && !text.contains(QChar(0x9C)) &&
           !text.isRightToLeft();
}

PlainTextLayout::PlainTextLayout(const QString& text, const QFont& font, const QPaintDevice* device)
    : layout_(std::make_shared<QTextLayout>(drawnText(text), font, device))
    , text_(layout_->text())
{
    QTextOption option = layout_->textOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    // How far a glyph's ink may reach out of its cell: the font's widest bearing across,
    // a quarter of a line up and down, and a pixel for antialiasing.
    const QFontMetricsF metrics(layout_->font());
    overhang_ =
        QSizeF(qMax(qreal(0), -qMin(metrics.minLeftBearing(), metrics.minRightBearing())) + 1,
               metrics.height() / 4 + 1);

    // Each line starts on a whole pixel; the text ends where its last line's glyphs end.
    const qreal leading = QFontMetricsF(layout_->font()).leading();
    qreal height = -leading;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(UnwrappedLineWidth);
        height += leading;
        height = qCeil(height);
        line.setPosition(QPointF(0., height));
        height += line.ascent() + line.descent();
        bottoms_.push_back(height);
    }
    layout_->endLayout();
    glyphs_.resize(std::size_t(layout_->lineCount()));
}

std::unique_ptr<PlainTextLayout> PlainTextLayout::withDigitsOf(const PlainTextLayout& before,
                                                               const QString& text)
{
    const QString drawn = drawnText(text);
    const QString& old = before.text_;
    if (drawn.size() != old.size())
        return nullptr;
    for (qsizetype k = 0; k < drawn.size(); ++k)
        if (drawn[k] != old[k] && !(isDigit(drawn[k]) && isDigit(old[k])))
            return nullptr;
    std::unique_ptr<PlainTextLayout> after(new PlainTextLayout(before));
    after->text_ = drawn;
    for (int i = 0; i < after->layout_->lineCount(); ++i) {
        // A line's text ends with the separator before the next line, which has no glyph.
        const QTextLine line = after->layout_->lineAt(i);
        const int length = line.textLength() - (drawn[line.textStart() + line.textLength() - 1] ==
                                                QChar::LineSeparator);
        const QStringView was = QStringView(old).mid(line.textStart(), length);
        const QStringView now = QStringView(drawn).mid(line.textStart(), length);
        if (was == now)
            continue;
        QList<QGlyphRun>& runs = after->glyphs_[std::size_t(i)];
        if (runs.empty())
            runs = line.glyphRuns();
        if (!exchangeDigits(runs, was, now))
            return nullptr;
    }
    return after;
}

QList<QGlyphRun> PlainTextLayout::ownGlyphs(int i, int from, int to) const
{
    // One glyph a character: the characters' glyphs are theirs by position.
    const int start = layout_->lineAt(i).textStart();
    QList<QGlyphRun> part;
    int at = start;
    for (const QGlyphRun& run : glyphs_[std::size_t(i)]) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const int first = std::max(from - at, 0);
        const int last = std::min(to - at, int(glyphs.size()));
        if (first < last) {
            QGlyphRun piece = run;
            piece.setGlyphIndexes(glyphs.mid(first, last - first));
            piece.setPositions(run.positions().mid(first, last - first));
            part.push_back(piece);
        }
        at += int(glyphs.size());
    }
    return part;
}

qreal PlainTextLayout::widthOf(int lines) const
{
    qreal width = 0;
    for (int i = 0; i < lines; ++i)
        width = qMax(width, layout_->lineAt(i).naturalTextWidth());
    return width;
}

QSize PlainTextLayout::size() const
{
    return QRectF(0, 0, widthOf(layout_->lineCount()), bottoms_.back()).toAlignedRect().size();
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
    while (lines < layout_->lineCount() && bottoms_[lines++] < r.height()) {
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
        const QTextLine line = layout_->lineAt(i);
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
        const bool own = !glyphs_[std::size_t(i)].empty();
        if (from == start && to == end && !own) {
            line.draw(&painter, QPointF(x, r.y() + yoff));
            continue;
        }
        const QList<QGlyphRun> runs =
            own ? ownGlyphs(i, from, to) : line.glyphRuns(from, to - from);
        for (const QGlyphRun& run : runs)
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
        before.layout_->font() != layout_->font())
        return all;
    const qreal yoff = place(QRectF(target), alignment).yoff;
    const QString& oldText = before.text_;
    const QString& newText = text_;
    QRegion changed;
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine was = before.layout_->lineAt(i);
        const QTextLine now = layout_->lineAt(i);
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
