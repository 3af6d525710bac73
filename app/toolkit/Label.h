#pragma once
// A label whose caption may hold carriage returns, each starting a new line, and which
// can size itself to its text. A plain caption is laid out once per text and font and
// that one layout serves both the label's size and every paint.

#include "app/toolkit/PlainTextLayout.h"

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
    // The text's layout when QLabel would draw it as plain text in its whole contents
    // rectangle; nothing when QLabel must size and draw it itself.
    const PlainTextLayout* plainLayout() const;

    QString caption_;
    bool autoSize_ = false;
    // The layout and what it was made from.
    mutable std::unique_ptr<PlainTextLayout> layout_;
    mutable QString laidText_;
    mutable QFont laidFont_;
    mutable int laidDpi_ = 0;
};

} // namespace toolkit
