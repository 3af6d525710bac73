#pragma once
// Esc closes a window of its own beside the main one (a list, a chart), as its close box
// does. Dialogs need none of this: QDialog already takes Esc as Cancel.

class QWidget;

namespace toolkit {

// While the window or a control in it has the focus, Esc closes the window.
void closeOnEscape(QWidget* window);

}  // namespace toolkit
