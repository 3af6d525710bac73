// The keys every desktop program answers: the platform's Quit key (Ctrl+Q) ends the program
// as 終了 does, and F1 opens the About box, from the main window and the night's list alike.

#include "app/MainForm.h"
#include "app/dialogs/AboutDialog.h"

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
    auto* about = new AboutDialog(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}
