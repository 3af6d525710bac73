#pragma once
// The About box, F1: the program's name and version, what it does, its licence, where the
// README and man page of the program running are, and the keys it answers.

#include <QDialog>
#include <QString>

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);
};

// The README and the man page of a program run from the folder binDir.
struct Manuals {
    QString readme;
    QString manPage;
    bool installed;  // false: run from its build tree, whose source tree holds the README
};
// The files installed in the prefix binDir is in, where they are there; else, run from its
// build tree, the source tree's README and the man page the build made; else where the
// build installs them.
Manuals ManualsFor(const QString& binDir);
