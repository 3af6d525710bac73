#pragma once
// The form's clipboard: emptied, then given a picture in one or more of the classic
// picture formats. Nothing is ever read from it.

#include <QImage>

namespace toolkit {

namespace Clipboard {

constexpr int Bitmap = 2;  // SetData formats
constexpr int DeviceIndependentBitmap = 8;

void clear();
// Both picture formats put the same picture on the clipboard, which Qt then offers in
// every image format of the platform (PNG and BMP on X11, DIB and bitmap on Windows).
// Any other format is not a picture format and changes nothing.
void setData(const QImage& picture, int format);

}  // namespace Clipboard

}  // namespace toolkit
