#include "app/measure/FileFaults.h"

namespace measurewindow {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QString CaptureFaultText(const capture::CaptureReading& r)
{
    using capture::Fault;
    const QString d = q(r.detail);
    switch (r.fault) {
    case Fault::CannotOpen: return QString::fromUtf8("ファイルを読めません: ") + d;
    case Fault::Missing: return QString::fromUtf8("ファイルがありません。");
    case Fault::Folder: return QString::fromUtf8("フォルダーです。撮影ファイルではありません。");
    case Fault::NotRegular: return QString::fromUtf8("通常のファイルではないため、開きません。");
    case Fault::SerTooShort:
        return QString::fromUtf8("SER の 178 バイトのヘッダーより短いファイルです。");
    case Fault::NotSer:
        return QString::fromUtf8("LUCAM-RECORDER で始まらず、SER 動画ではありません。");
    case Fault::SerColour: return QString::fromUtf8("SER の知らない色 ID です: ") + d;
    case Fault::SerDepth: return QString::fromUtf8("ビット深度が 1 から 16 の外です: ") + d;
    case Fault::SerSize: return QString::fromUtf8("ヘッダーの大きさが 0 か負です: ") + d;
    case Fault::SerTruncated:
        return QString::fromUtf8(
            "ファイルが途中で切れています。ヘッダーのフレームが収まりません。");
    case Fault::NotFits: return QString::fromUtf8("SIMPLE で始まらず、FITS ではありません。");
    case Fault::FitsNoEnd: return QString::fromUtf8("FITS ヘッダーに END がありません。");
    case Fault::FitsByte:
        return QString::fromUtf8("FITS ヘッダーに END がなく、ヘッダーにありえないバイトがあり"
                                 "ます。位置: ") +
               d;
    case Fault::FitsTimeSystem:
        return QString::fromUtf8("時刻が UTC 以外の時系で書かれています: ") + d;
    case Fault::FitsValue: return QString::fromUtf8("ヘッダーの値を読めません: ") + d;
    case Fault::FitsRange: return QString::fromUtf8("ヘッダーの値が意味をなす範囲の外です: ") + d;
    case Fault::NameDate: return QString::fromUtf8("名前の日付か時刻が存在しません: ") + d;
    case Fault::OutOfYears: return QString::fromUtf8("時刻が 1 年から 8500 年の外です。");
    case Fault::NoTime: return QString::fromUtf8("ファイルにも名前にも撮影の時刻がありません。");
    }
    return {};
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
