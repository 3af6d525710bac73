// Copy to the clipboard: the selected rectangle of the sky, assembled in the hidden picture
// box, or the whole sky when nothing is selected. A copy consumes the selection.

#include "app/MainForm.h"
#include "toolkit/Clipboard.h"
#include "toolkit/Twips.h"

#include <algorithm>
#include <cstdlib>

namespace {

// About half a pixel: the copy starts in the middle of the pixel the corner falls on.
constexpr float SourceOffset = 8;

void putPicture(const QImage& picture)
{
    toolkit::Clipboard::clear();
    toolkit::Clipboard::setData(picture, toolkit::Clipboard::DeviceIndependentBitmap);
    toolkit::Clipboard::setData(picture, toolkit::Clipboard::Bitmap);
}

}  // namespace

void MainForm::SelectionRect(float& left, float& top, float& width, float& height) const
{
    left = float(double(std::min(selX1, selX2)) - double(Picture1->scaleLeft()));
    top = float(double(std::min(selY1, selY2)) - double(Picture1->scaleTop()));
    // 64 bits: the corners may lie at the two ends of the Long range.
    width = float(std::llabs(int64_t(selX2) - selX1));
    height = float(std::llabs(int64_t(selY2) - selY1));
}

void MainForm::CopySelection()
{
    float left = 0, top = 0, width = 0, height = 0;
    SelectionRect(left, top, width, height);
    // A click without a drag selects nothing to copy: the whole sky goes, as without a selection.
    if (!selectionValid || width == 0 || height == 0) {
        putPicture(Picture1->image());
        selectionValid = false;
        return;
    }

    Picdest->clearPicture();
    // No larger than the sky itself: beyond it there is nothing to copy, and a band dragged far
    // past the window must not ask for a picture of that size.
    toolkit::setWidth(Picdest, std::min(double(width), toolkit::Width(Picture1)));
    toolkit::setHeight(Picdest, std::min(double(height), toolkit::Height(Picture1)));
    Picdest->paintPicture(Picture1->image(), 0, 0, left + SourceOffset, top + SourceOffset, width,
                          height);
    putPicture(Picdest->image());
    selectionValid = false;
}

void MainForm::Copysel_Click() { CopySelection(); }
