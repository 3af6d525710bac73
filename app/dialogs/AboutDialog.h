#pragma once
// The About box, F1: the program's name and version, what it does, its licence, where its
// README and man page are installed, and the keys it answers.

#include <QDialog>

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);
};
