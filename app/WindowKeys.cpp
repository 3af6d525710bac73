// The keys every desktop program answers: the platform's Quit key (Ctrl+Q) ends the program
// as 終了 does, and F1 opens the About box over the window it is pressed in, the main window or
// any of its own.

#include "app/MainForm.h"
#include "app/dialogs/AboutDialog.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>

namespace {

void onKeys(QWidget* window, const QList<QKeySequence>& keys, const std::function<void()>& act)
{
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::ApplicationShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, act);
    }
}

}  // namespace

void MainForm::connectKeys()
{
    QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
    // Some platforms name no Quit key (Windows among them): Ctrl+Q then, as elsewhere.
    if (quit.isEmpty())
        quit = {QKeySequence(Qt::CTRL | Qt::Key_Q)};
    onKeys(this, quit, [this] { Cexit_Click(); });
    onKeys(this, {QKeySequence(Qt::Key_F1)}, [this] { showAbout(); });
}

void MainForm::showAbout()
{
    // Over the window the key was pressed in: a box over the main window while the night's list
    // has the focus would pull the main window in front of the list.
    QWidget* over = this;
    for (QWidget* w = QApplication::activeWindow(); w; w = w->parentWidget())
        if (w == this) {
            over = QApplication::activeWindow();
            break;
        }
    auto* about = new AboutDialog(over);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}
