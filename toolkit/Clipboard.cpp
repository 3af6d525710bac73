#include "toolkit/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace toolkit::Clipboard {

void clear() { QGuiApplication::clipboard()->clear(); }

void setData(const QImage& picture, int format)
{
    if (format != Bitmap && format != DeviceIndependentBitmap)
        return;
    QGuiApplication::clipboard()->setImage(picture);
}

}  // namespace toolkit::Clipboard
