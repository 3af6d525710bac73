#pragma once
// Why a file cannot be measured or gives no time, in the window's words: a capture's faults
// worded once with the command line's (capture/'s messages, in Japanese) and an image's as
// measure/ reads it.

#include "capture/CaptureTimes.h"
#include "measure/ImageFile.h"

#include <QString>

namespace measurewindow {

QString CaptureFaultText(const capture::CaptureReading& reading);
QString ImageFaultText(const measure::ImageReading& reading);

}  // namespace measurewindow
