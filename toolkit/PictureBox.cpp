#include "toolkit/PictureBox.h"

#include "toolkit/Color.h"
#include "toolkit/FocusFrame.h"
#include "toolkit/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QTextLayout>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace toolkit {

namespace {

constexpr int BorderWidth = 2;
// Far beyond any window, yet small enough that pixel arithmetic stays inside int.
constexpr double CoordinateLimit = 1.0e7;

double clampCoordinate(double logical)
{
    if (std::isnan(logical))
        return 0.0;
    return std::clamp(logical, -CoordinateLimit, CoordinateLimit);
}

// Halves go up whatever the sign, so the mapping has no seam at the origin.
int nearestPixel(double logical) { return int(std::floor(clampCoordinate(logical) + 0.5)); }

int buttonCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code += 1;
    if (buttons & Qt::RightButton)
        code += 2;
    if (buttons & Qt::MiddleButton)
        code += 4;
    return code;
}

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code += 1;
    if (modifiers & Qt::ControlModifier)
        code += 2;
    if (modifiers & Qt::AltModifier)
        code += 4;
    return code;
}

// Windows virtual-key codes, which the form's key handlers are written against.
int keyCode(int key)
{
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    // Qt codes printable keys by their ASCII value, letters upper case: that is the virtual key.
    if (key >= 0x20 && key < 0x7F)
        return key;
    return 0;
}

}  // namespace

struct PictureBox::State {
    Border border = Border::Sunken;
    QImage image;
    qreal imageDpr = 0.0;
    uint32_t back = 0xFFFFFF;
    uint32_t fore = 0;
    uint32_t fill = 0;
    int fillStyle = TransparentFill;
    int drawMode = CopyPen;
    int drawStyle = SolidLine;
    int drawWidth = 1;
    int pointer = DefaultPointer;
    float scaleLeft = 0.0f;
    float scaleTop = 0.0f;
    float currentX = 0.0f;
    float currentY = 0.0f;
    std::optional<QPainterPath> clip;  // logical pixels

    void fit(const QWidget& widget);
    bool begin(QPainter& painter, const QWidget& widget);
    QRect logicalBounds() const;

    bool inverting() const { return drawMode == Invert; }
    // A wide pen is always solid, as the classic pens are.
    bool dotted() const { return drawStyle == DottedLine && drawWidth == 1; }
    QBrush fillBrush() const
    {
        return fillStyle == SolidFill ? QBrush(colorFromBgr(fill)) : QBrush(Qt::NoBrush);
    }
    QPen pen(const QColor& color) const;

    QPoint pixel(float x, float y) const
    {
        return {nearestPixel((double(x) - scaleLeft) / TwipsPerPixel),
                nearestPixel((double(y) - scaleTop) / TwipsPerPixel)};
    }
    // The same point for curved figures, unrounded: the middle of its pixel is the point.
    QPointF point(float x, float y) const
    {
        return {clampCoordinate((double(x) - scaleLeft) / TwipsPerPixel) + 0.5,
                clampCoordinate((double(y) - scaleTop) / TwipsPerPixel) + 0.5};
    }

    void drawBox(QPainter& painter, QPoint a, QPoint b, const QColor& line,
                 const QBrush& interior) const;

    // Printed texts (the few numerals a scene prints again and again) shaped once per
    // text and font, oldest forgotten first.
    struct Printed {
        QString text;
        QFont font;
        int dpi;
        Qt::LayoutDirection direction;
        std::unique_ptr<QTextLayout> layout;
    };
    std::vector<Printed> printed;
    const QTextLayout& printedLayout(const QString& text, const QFont& font,
                                     Qt::LayoutDirection direction);
};

const QTextLayout& PictureBox::State::printedLayout(const QString& text, const QFont& face,
                                                    Qt::LayoutDirection direction)
{
    constexpr size_t Kept = 16;
    // The painter's font on the image: the face at the image's resolution.
    const QFont font(face, &image);
    for (const Printed& each : printed) {
        if (each.text == text && each.font == font && each.dpi == image.logicalDpiY() &&
            each.direction == direction)
            return *each.layout;
    }
    if (printed.size() == Kept)
        printed.erase(printed.begin());
    auto layout = std::make_unique<QTextLayout>(text, font, &image);
    QTextOption option = layout->textOption();
    option.setTextDirection(direction);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine().setLineWidth(0x01000000);
    layout->endLayout();
    printed.push_back({text, font, image.logicalDpiY(), direction, std::move(layout)});
    return *printed.back().layout;
}

// Keeps the image at the drawing area's device size: the old content stays at the top left,
// new area takes the back colour. Checked on every use, since a hidden widget gets no resize events.
void PictureBox::State::fit(const QWidget& widget)
{
    const qreal dpr = widget.devicePixelRatioF();
    const QSize area = widget.contentsRect().size().expandedTo(QSize(0, 0));
    QSize device(qRound(area.width() * dpr), qRound(area.height() * dpr));
    if (device.isEmpty())
        device = QSize(0, 0);  // the size a null image reports
    if (device == image.size() && dpr == imageDpr)
        return;
    QImage next(device, QImage::Format_RGB32);
    if (!next.isNull()) {
        next.setDevicePixelRatio(dpr);
        // The widget's resolution, so fonts in points come out as the widget's metrics say.
        const int dotsPerMeter = qRound(widget.logicalDpiX() / 0.0254);
        next.setDotsPerMeterX(dotsPerMeter);
        next.setDotsPerMeterY(dotsPerMeter);
        next.fill(colorFromBgr(back));
        if (!image.isNull()) {
            QPainter painter(&next);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPointF(0, 0), image);
        }
    }
    image = std::move(next);
    imageDpr = dpr;
}

bool PictureBox::State::begin(QPainter& painter, const QWidget& widget)
{
    fit(widget);
    if (image.isNull())
        return false;
    painter.begin(&image);
    if (clip)
        painter.setClipPath(*clip);
    if (inverting())
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    return true;
}

// The image in logical pixels, one pixel of margin around it.
QRect PictureBox::State::logicalBounds() const
{
    const QSizeF size = image.deviceIndependentSize();
    return QRect(-1, -1, int(std::ceil(size.width())) + 2, int(std::ceil(size.height())) + 2);
}

QPen PictureBox::State::pen(const QColor& color) const
{
    QPen result(color, drawWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    if (dotted()) {
        result.setDashPattern({1.0, 1.0});
        result.setCapStyle(Qt::FlatCap);  // a square cap would close the gaps
    }
    return result;
}

// Boxes are laid out in whole logical pixels and filled as disjoint rectangles: every pixel
// is touched once, so inverting twice restores it, at any device pixel ratio.
void PictureBox::State::drawBox(QPainter& painter, QPoint a, QPoint b, const QColor& line,
                                const QBrush& interior) const
{
    const int left = std::min(a.x(), b.x());
    const int right = std::max(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    const int bottom = std::max(a.y(), b.y());
    const int lo = (drawWidth - 1) / 2;  // the pen's extent outside and inside the corners
    const int hi = drawWidth - 1 - lo;
    const QRect outer(QPoint(left - lo, top - lo), QPoint(right + hi, bottom + hi));
    const QRect inner(QPoint(left + hi + 1, top + hi + 1), QPoint(right - lo - 1, bottom - lo - 1));
    const QRect bounds = logicalBounds();

    painter.setPen(Qt::NoPen);
    if (interior.style() != Qt::NoBrush && !inner.isEmpty())
        painter.fillRect(QRectF(inner & bounds), interior);

    std::vector<QRectF> pieces;
    const auto add = [&](const QRect& r) {
        const QRect visible = r & bounds;
        if (!visible.isEmpty())
            pieces.emplace_back(visible);
    };
    if (dotted()) {
        // Alternate pixels on one colour of a checkerboard: the rhythm runs on round the corners.
        const auto dots = [&](const QRect& edge) {
            const QRect visible = edge & bounds;
            for (int y = visible.top(); y <= visible.bottom(); ++y) {
                int x = visible.left();
                if ((x - left + y - top) & 1)
                    ++x;
                for (; x <= visible.right(); x += 2)
                    pieces.emplace_back(x, y, 1, 1);
            }
        };
        dots(QRect(QPoint(left, top), QPoint(right, top)));
        if (bottom > top)
            dots(QRect(QPoint(left, bottom), QPoint(right, bottom)));
        if (bottom - top > 1) {
            dots(QRect(QPoint(left, top + 1), QPoint(left, bottom - 1)));
            if (right > left)
                dots(QRect(QPoint(right, top + 1), QPoint(right, bottom - 1)));
        }
    } else if (inner.isEmpty()) {
        add(outer);
    } else {
        add(QRect(outer.topLeft(), QPoint(outer.right(), inner.top() - 1)));
        add(QRect(QPoint(outer.left(), inner.bottom() + 1), outer.bottomRight()));
        add(QRect(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())));
        add(QRect(QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom())));
    }
    painter.setBrush(line);
    painter.drawRects(pieces.data(), int(pieces.size()));
}

PictureBox::PictureBox(Border border, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<State>())
{
    d->border = border;
    if (border == Border::Sunken)
        setContentsMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the border and the image cover every pixel
    setMouseTracking(true);                 // moves without a button are events too
    setFocusPolicy(Qt::StrongFocus);
}

PictureBox::~PictureBox() = default;

uint32_t PictureBox::backColor() const { return d->back; }

void PictureBox::setBackColor(uint32_t bgr)
{
    d->back = bgr;
    d->fit(*this);
    d->image.fill(colorFromBgr(bgr));
    update(contentsRect());
}

uint32_t PictureBox::foreColor() const { return d->fore; }
void PictureBox::setForeColor(uint32_t bgr) { d->fore = bgr; }
uint32_t PictureBox::fillColor() const { return d->fill; }
void PictureBox::setFillColor(uint32_t bgr) { d->fill = bgr; }
int PictureBox::fillStyle() const { return d->fillStyle; }
void PictureBox::setFillStyle(int style) { d->fillStyle = style; }
int PictureBox::drawMode() const { return d->drawMode; }
void PictureBox::setDrawMode(int mode) { d->drawMode = mode; }
int PictureBox::drawStyle() const { return d->drawStyle; }
void PictureBox::setDrawStyle(int style) { d->drawStyle = style; }
int PictureBox::drawWidth() const { return d->drawWidth; }
void PictureBox::setDrawWidth(int pixels) { d->drawWidth = std::clamp(pixels, 1, 32767); }
int PictureBox::mousePointer() const { return d->pointer; }

void PictureBox::setMousePointer(int pointer)
{
    d->pointer = pointer;
    if (pointer == SizeNwsePointer)
        setCursor(Qt::SizeFDiagCursor);
    else
        unsetCursor();
}

float PictureBox::scaleLeft() const { return d->scaleLeft; }
void PictureBox::setScaleLeft(float twips) { d->scaleLeft = twips; }
float PictureBox::scaleTop() const { return d->scaleTop; }
void PictureBox::setScaleTop(float twips) { d->scaleTop = twips; }
float PictureBox::currentX() const { return d->currentX; }
void PictureBox::setCurrentX(float twips) { d->currentX = twips; }
float PictureBox::currentY() const { return d->currentY; }
void PictureBox::setCurrentY(float twips) { d->currentY = twips; }

void PictureBox::cls()
{
    d->fit(*this);
    d->image.fill(colorFromBgr(d->back));
    d->currentX = 0.0f;
    d->currentY = 0.0f;
    update(contentsRect());
}

void PictureBox::circle(bool step, float x, float y, float r, float aspect)
{
    const float cx = step ? d->currentX + x : x;
    const float cy = step ? d->currentY + y : y;
    const double radius = std::abs(double(r)) / TwipsPerPixel;
    const double flattening = std::abs(double(aspect));
    // The given radius is the horizontal one, whatever the aspect.
    const double rx = clampCoordinate(radius);
    const double ry = clampCoordinate(radius * flattening);
    QPainter painter;
    if (d->begin(painter, *this)) {
        painter.setRenderHint(QPainter::Antialiasing, !d->inverting());
        painter.setPen(d->pen(colorFromBgr(d->fore)));
        painter.setBrush(d->fillBrush());
        painter.drawEllipse(d->point(cx, cy), rx, ry);
    }
    d->currentX = cx;
    d->currentY = cy;
    update(contentsRect());
}

void PictureBox::clipToEllipse(float x, float y, float r, float aspect)
{
    const double radius = std::abs(double(r)) / TwipsPerPixel;
    QPainterPath path;
    path.addEllipse(d->point(x, y), clampCoordinate(radius),
                    clampCoordinate(radius * std::abs(double(aspect))));
    d->clip = path;
}

void PictureBox::unclip() { d->clip.reset(); }

void PictureBox::line(bool step1, float x1, float y1, bool step2, float x2, float y2,
                      std::optional<uint32_t> color, BoxStyle box)
{
    const float ax = step1 ? d->currentX + x1 : x1;
    const float ay = step1 ? d->currentY + y1 : y1;
    const float bx = step2 ? ax + x2 : x2;
    const float by = step2 ? ay + y2 : y2;
    const QColor lineColor = colorFromBgr(color.value_or(d->fore));
    QPainter painter;
    if (d->begin(painter, *this)) {
        const QPoint a = d->pixel(ax, ay);
        const QPoint b = d->pixel(bx, by);
        if (box == BoxStyle::FilledBox) {
            d->drawBox(painter, a, b, lineColor, QBrush(lineColor));
        } else if (box == BoxStyle::Box) {
            d->drawBox(painter, a, b, lineColor, d->fillBrush());
        } else if (a.x() == b.x() || a.y() == b.y()) {
            d->drawBox(painter, a, b, lineColor, Qt::NoBrush);  // an upright line is a thin box
        } else {
            const QPointF middle(0.5, 0.5);  // through the middles of the end pixels
            painter.setRenderHint(QPainter::Antialiasing, !d->inverting());
            painter.setPen(d->pen(lineColor));
            painter.drawLine(QPointF(a) + middle, QPointF(b) + middle);
        }
    }
    d->currentX = bx;
    d->currentY = by;
    update(contentsRect());
}

void PictureBox::print(const QString& text)
{
    const QFontMetrics metrics(font(), this);
    QPainter painter;
    if (d->begin(painter, *this)) {
        QFont face = font();
        if (d->inverting())
            face.setStyleStrategy(QFont::NoAntialias);  // blended edges would not invert back
        painter.setPen(colorFromBgr(d->fore));
        const QPoint at = d->pixel(d->currentX, d->currentY);
        const QPoint baseline(at.x(), at.y() + metrics.ascent());
        if (text.isEmpty() || text.isRightToLeft()) {
            painter.setFont(face);
            painter.drawText(baseline, text);
        } else {
            // As drawText on the baseline, the text shaped once.
            const QTextLine line =
                d->printedLayout(text, face, painter.layoutDirection()).lineAt(0);
            line.draw(&painter, QPointF(baseline) - QPointF(0, line.ascent()));
        }
    }
    // The next line starts at the left of the scale.
    d->currentX = d->scaleLeft;
    d->currentY += float(metrics.height() * TwipsPerPixel);
    update(contentsRect());
}

QImage PictureBox::image() const
{
    d->fit(*this);
    return d->image;
}

void PictureBox::clearPicture()
{
    d->fit(*this);
    d->image.fill(colorFromBgr(d->back));
    update(contentsRect());
}

void PictureBox::paintPicture(const QImage& source, float x, float y, float sourceX, float sourceY,
                              float sourceWidth, float sourceHeight)
{
    if (source.isNull())
        return;
    const QRect logical(
        nearestPixel(sourceX / TwipsPerPixel), nearestPixel(sourceY / TwipsPerPixel),
        nearestPixel(sourceWidth / TwipsPerPixel), nearestPixel(sourceHeight / TwipsPerPixel));
    if (logical.width() <= 0 || logical.height() <= 0)
        return;
    const qreal dpr = source.devicePixelRatio();
    const QRect wanted(qRound(logical.x() * dpr), qRound(logical.y() * dpr),
                       qRound(logical.width() * dpr), qRound(logical.height() * dpr));
    const QRect taken = wanted & source.rect();
    if (taken.isEmpty())
        return;
    // What the source's edge cut off at the top left moves the landing place as well.
    const QPointF target =
        QPointF(d->pixel(x, y)) + QPointF(taken.topLeft() - wanted.topLeft()) / dpr;
    QPainter painter;
    if (d->begin(painter, *this)) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(target, QSizeF(taken.size()) / dpr), source, QRectF(taken));
    }
    update(contentsRect());
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    d->fit(*this);
    QPainter painter(this);
    // Drawing repaints the drawing area alone: the border is drawn when it shows anew.
    if (d->border == Border::Sunken && !contentsRect().contains(event->rect()))
        qDrawWinPanel(&painter, rect(), palette(), true);
    painter.drawImage(contentsRect().topLeft(), d->image);
    // In the border: the drawing stays as it was drawn.
    drawFocusFrame(painter, *this, contentsRect());
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    d->fit(*this);
    QWidget::resizeEvent(event);
}

namespace {

QPointF areaPosition(const QWidget& widget, const QMouseEvent& event)
{
    return event.position() - QPointF(widget.contentsRect().topLeft());
}

}  // namespace

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = areaPosition(*this, *event);
    emit MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()),
                   float(d->scaleLeft + at.x() * TwipsPerPixel),
                   float(d->scaleTop + at.y() * TwipsPerPixel));
    event->accept();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = areaPosition(*this, *event);
    emit MouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()),
                   float(d->scaleLeft + at.x() * TwipsPerPixel),
                   float(d->scaleTop + at.y() * TwipsPerPixel));
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = areaPosition(*this, *event);
    emit MouseUp(buttonCode(event->button()), shiftCode(event->modifiers()),
                 float(d->scaleLeft + at.x() * TwipsPerPixel),
                 float(d->scaleTop + at.y() * TwipsPerPixel));
    event->accept();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(keyCode(event->key()), shiftCode(event->modifiers()));
    event->accept();
}

}  // namespace toolkit
