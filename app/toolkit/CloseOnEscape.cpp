#include "app/toolkit/CloseOnEscape.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace toolkit {

void closeOnEscape(QWidget* window)
{
    // A shortcut rather than a key handler: it wins over a list or a field that would
    // otherwise take the key for itself.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace toolkit
