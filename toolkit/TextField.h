#pragma once
// A single-line text field whose Change runs synchronously whenever its text changes,
// from typing or from code, and only then.

#include <QLineEdit>

namespace toolkit {

class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    // Characters the user may type or paste; text set by code is never cut (0 = no limit).
    // An edit that would pass the limit is undone whole; a longer text from code may shrink.
    void setTypingLimit(int characters);
    int typingLimit() const { return limit_; }

signals:
    void Change();

private:
    int limit_ = 0;
};

}  // namespace toolkit
