#pragma once
// A label whose caption may hold carriage returns, each starting a new line, and which
// can size itself to its text. A plain caption is laid out once per text and font; that
// one layout gives the label's size and every paint, and a new caption repaints only
// where it differs from the one before. QLabel's own text stays empty then: the caption
// is read with caption().

#include "toolkit/PlainTextLayout.h"

#include <QLabel>

#include <memory>

namespace toolkit {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& caption = {}, QWidget* parent = nullptr);
    ~Label() override;

    // The caption exactly as set, carriage returns included.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // When on, every new caption resizes the label to show its whole text.
    void setAutoSize(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // True when the caption is plain text that QLabel would draw unwrapped over its whole
    // contents: then the label draws it itself; anything else is left to QLabel.
    bool drawsItself() const;
    // Gives QLabel the caption when it must draw it, and takes it back when it need not.
    void handOver() const;
    // The caption's layout, made anew when the text, the font or the resolution changed:
    // from before (or the layout there was) when only digits changed, else shaped afresh.
    const PlainTextLayout& plainLayout(const PlainTextLayout* before = nullptr) const;

    QString caption_;
    QString text_;  // the caption with Qt's line breaks
    bool autoSize_ = false;
    mutable std::unique_ptr<PlainTextLayout> layout_;
    mutable QString laidText_;
    mutable QFont laidFont_;
    mutable int laidDpi_ = 0;
};

}  // namespace toolkit
