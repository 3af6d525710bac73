// A capture dropped on the window: a SER video, a FITS image or any file with a time in its
// name gives its mid-time, typed into the fields to the second as an activated event's is.
// Nothing is written; a file without a time leaves the fields as they were.

#include "app/MainForm.h"
#include "capture/CaptureTimes.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// The first local file among the dragged urls.
QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

QString faultText(const capture::CaptureReading& r)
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

QString warningText(capture::Warning w)
{
    using capture::Warning;
    switch (w) {
    case Warning::NoFrameTimes: return QString::fromUtf8("フレームごとの時刻がありません");
    case Warning::NoUtc: return QString::fromUtf8("ヘッダーに UTC の開始時刻がありません");
    case Warning::Zone:
        return QString::fromUtf8("地方時の開始が UTC の開始と 15 分単位でずれていません");
    case Warning::Order: return QString::fromUtf8("フレームの時刻が増えていません");
    case Warning::DateOrder:
        return QString::fromUtf8("DATE-END が DATE-OBS より前か、DATE-AVG がその間にありません");
    case Warning::Header:
        return QString::fromUtf8("ヘッダーの開始が最初のフレームの時刻と 2 秒以上違います");
    case Warning::ExtraBytes:
        return QString::fromUtf8("フレームの後に時刻ではないバイトがあります");
    case Warning::NoDuration:
        return QString::fromUtf8("開始時刻だけで、終了も露出時間もありません");
    case Warning::Span: return QString::fromUtf8("開始から終了まで 120 秒を超えています");
    case Warning::Name:
        return QString::fromUtf8("名前の時刻がファイルの中央時刻と 9 秒以上違います");
    }
    return {};
}

}  // namespace

void MainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainForm::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    showCapture(path);
}

void MainForm::showCapture(const QString& path)
{
    const capture::CaptureReading reading =
        capture::ReadCapture(QFile::encodeName(path).toStdString());
    const QString name = QFileInfo(path).fileName();
    const auto tell = [&](QMessageBox::Icon icon, const QString& text) {
        // Not modal to the program: the window goes on while the note stands.
        auto* box =
            new QMessageBox(icon, QString::fromUtf8("Tavorin"), text, QMessageBox::Ok, this);
        box->setObjectName("CaptureMessage");
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    };
    if (!reading.times) {
        tell(QMessageBox::Warning,
             QString::fromUtf8("時刻を読めなかったファイル: ") + name + u'\n' + faultText(reading));
        return;
    }
    showEventInstant(observer::JstOf(capture::NearestSecond(reading.times->mid)));
    if (reading.times->warnings.empty())
        return;
    QStringList said;
    for (const capture::Warning w : reading.times->warnings)
        said << QString::fromUtf8("・") + warningText(w);
    tell(QMessageBox::Information,
         QString::fromUtf8("中央時刻を入れました。時刻に注意があるファイル: ") + name + u'\n' +
             said.join(u'\n'));
}
