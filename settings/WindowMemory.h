#pragma once
// How the windows were left, kept between runs beside the observer's settings: a window's
// place and size, a choice that is on or off, and the copies of the program running now.
// Each stored text is read as untrusted: one that is no such value is ignored, and the
// window opens as it would with nothing stored. A file that cannot be read whole is not
// written here: the observer's values in it wait for the observer.

#include <QString>

#include <optional>

class QWidget;

namespace settings {

// The window's place, size and maximized state, as Qt's saveGeometry gives them.
void StoreGeometry(const QString& key, const QWidget* window);
// Puts the window where the text stored under key says; one left maximized opens maximized
// and goes back to the normal place and size it had the first time it is restored. False,
// and the window as it was, when nothing is stored there, the text is no geometry, or the
// frame would stand on no screen (a monitor unplugged since, a file edited by hand).
bool RestoreGeometry(const QString& key, QWidget* window);
// The height of the frame (title bar and borders) the window stored under key had, from the
// frame and client rectangles saveGeometry keeps; none when nothing readable is stored.
std::optional<int> StoredFrameHeight(const QString& key);

void StoreChoice(const QString& key, bool on);
// Nothing unless exactly "true" or "false" is stored.
std::optional<bool> ReadChoice(const QString& key);

// Counts this process among the running copies, and returns how many others run now.
int JoinRunningCopies();
// This process no longer counts among them.
void LeaveRunningCopies();

}  // namespace settings
