#pragma once
// A label whose caption may hold carriage returns, each starting a new line, and which
// can size itself to its text.

#include <QLabel>

namespace toolkit {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& caption = {}, QWidget* parent = nullptr);

    // The caption exactly as set, carriage returns included.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // When on, every new caption resizes the label to show its whole text.
    void setAutoSize(bool on);

private:
    QString caption_;
    bool autoSize_ = false;
};

} // namespace toolkit
