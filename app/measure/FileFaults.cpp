#include "app/measure/FileFaults.h"

#include "capture/CaptureMessages.h"
#include "translations/Translation.h"

namespace measurewindow {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QString CaptureFaultText(const capture::CaptureReading& r)
{
    return translation::InJapanese(capture::FaultMessage(r));
}

QString ImageFaultText(const measure::ImageReading& r)
{
    using measure::ImageFault;
    const QString d = q(r.detail);
    switch (r.fault) {
    case ImageFault::CannotOpen: return QString::fromUtf8("ファイルを読めません: ") + d;
    case ImageFault::NotFile: return QString::fromUtf8("通常のファイルではないため、開きません。");
    case ImageFault::NotImage:
        return QString::fromUtf8(
            "読める画像ではありません（PNG・TIFF・JPEG・FITS、または名前が .ser の SER 動画）。");
    case ImageFault::Damaged: return QString::fromUtf8("画像が壊れています: ") + d;
    case ImageFault::NotFlat: return QString::fromUtf8("2 次元の画像がない FITS です: ") + d;
    case ImageFault::TooLarge:
        return QString::fromUtf8("6400 万画素を超え、大きすぎて測れません: ") + d;
    }
    return {};
}

}  // namespace measurewindow
