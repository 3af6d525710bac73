#include "toolkit/CloseOnEscape.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace toolkit {

namespace {

// Sees the Esc that no control of the window took for itself (a list or a field passes it
// on to the window), and closes the window.
class EscapeFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            static_cast<QWidget*>(watched)->close();
            return true;
        }
        return false;
    }
};

}  // namespace

void closeOnEscape(QWidget* window) { window->installEventFilter(new EscapeFilter(window)); }

}  // namespace toolkit
