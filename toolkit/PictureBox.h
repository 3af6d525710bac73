#pragma once
// A picture box: a persistent image at device resolution that drawing goes to and that
// repaints the widget, addressed in twips relative to a movable scale origin, with a
// current point, pen, fill and draw mode. Mouse and key events come in the same twips.
// A twips position maps to the nearest logical pixel, pixel = (twips - scaleLeft) / 15;
// contentsRect() is the drawing area (inside the border).

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

namespace toolkit {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Border { None, Sunken };
    enum class BoxStyle { None, Box, FilledBox };  // Line's B and BF
    static constexpr int CopyPen = 13;             // DrawMode
    static constexpr int Invert = 6;
    static constexpr int SolidLine = 0;  // DrawStyle
    static constexpr int DottedLine = 2;
    static constexpr int SolidFill = 0;  // FillStyle
    static constexpr int TransparentFill = 1;
    static constexpr int DefaultPointer = 0;  // MousePointer
    static constexpr int SizeNwsePointer = 8;

    explicit PictureBox(Border border = Border::Sunken, QWidget* parent = nullptr);
    ~PictureBox() override;

    // Colours as 0x00BBGGRR.
    uint32_t backColor() const;
    // Erases the image to the new colour, as setting BackColor on a picture box does.
    void setBackColor(uint32_t bgr);
    uint32_t foreColor() const;
    void setForeColor(uint32_t bgr);
    uint32_t fillColor() const;
    void setFillColor(uint32_t bgr);
    // SolidFill or TransparentFill; any other style leaves the interior unfilled.
    int fillStyle() const;
    void setFillStyle(int style);
    // CopyPen or Invert; any other mode draws as CopyPen.
    int drawMode() const;
    void setDrawMode(int mode);
    // SolidLine or DottedLine (alternate pixels); a pen wider than 1 is always solid.
    int drawStyle() const;
    void setDrawStyle(int style);
    // Logical pixels, at least 1.
    int drawWidth() const;
    void setDrawWidth(int pixels);
    // DefaultPointer or SizeNwsePointer; any other value shows the default pointer.
    int mousePointer() const;
    void setMousePointer(int pointer);

    // Twips of the top-left corner of the drawing area.
    float scaleLeft() const;
    void setScaleLeft(float twips);
    float scaleTop() const;
    void setScaleTop(float twips);
    float currentX() const;
    void setCurrentX(float twips);
    float currentY() const;
    void setCurrentY(float twips);

    // Clears the image to the back colour; the current point goes to 0, 0.
    void cls();
    // Ellipse centred at (x, y), or at the current point + (x, y) with step; r is the
    // horizontal radius, aspect = vertical / horizontal. The current point becomes the centre.
    void circle(bool step, float x, float y, float r, float aspect = 1.0f);
    // Drawing from now on stays inside the ellipse given as circle() takes one (no step),
    // until unclip().
    void clipToEllipse(float x, float y, float r, float aspect);
    void unclip();
    // Line or box from the first point to the second. Step on the first point makes it
    // relative to the current point, on the second relative to the first point. No colour
    // means the fore colour. The current point becomes the second point.
    void line(bool step1, float x1, float y1, bool step2, float x2, float y2,
              std::optional<uint32_t> color = std::nullopt, BoxStyle box = BoxStyle::None);
    // Text in the fore colour with its top-left corner at the current point. Afterwards the
    // current point starts the next line: x = scaleLeft, y one line height further down.
    void print(const QString& text);

    // The persistent image, at device resolution (devicePixelRatio set).
    QImage image() const;
    // Empties the image (Picture = LoadPicture()).
    void clearPicture();
    // Copies a source rectangle of an image, unscaled, to (x, y); all in twips. The source
    // rectangle is relative to the source's top-left corner at 15 twips per logical pixel of
    // the source; what lies outside either image is clipped, an empty rectangle copies nothing.
    void paintPicture(const QImage& source, float x, float y, float sourceX, float sourceY,
                      float sourceWidth, float sourceHeight);

signals:
    // Button: 1 left, 2 right, 4 middle: for MouseDown and MouseUp the button that changed,
    // for MouseMove the sum of those held (0 for a move without a button).
    // Shift: 1 shift, 2 control, 4 alt, summed. x, y in twips of the current scale.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    // Key codes of the form: 37 left, 38 up, 39 right, 40 down; letters and digits as ASCII
    // (letters upper case); Return 13, Escape 27, Space 32 and the other Windows virtual-key
    // codes of the editing and function keys; other printable ASCII keys as their code, else 0.
    void KeyDown(int keyCode, int shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct State;
    std::unique_ptr<State> d;  // kept out of the header so drawing details stay in one file
};

}  // namespace toolkit
