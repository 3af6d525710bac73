// A capture dropped on the window: a SER video, a FITS image or any file with a time in its
// name gives its mid-time, typed into the fields to the second as an activated event's is.
// Nothing is written; a file without a time leaves the fields as they were. An image that
// Qt's plugins read (PNG, TIFF, JPEG) opens in the measuring window instead.

#include "app/MainForm.h"
#include "capture/CaptureMessages.h"
#include "capture/CaptureTimes.h"
#include "translations/Translation.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace {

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
    // An image Qt's plugins read is there to be measured; any other file gives its time.
    QImageReader image(path);
    image.setDecideFormatFromContent(true);
    if (image.canRead())
        showMeasuring(path);
    else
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
        tell(QMessageBox::Warning, QString::fromUtf8("時刻を読めなかったファイル: ") + name +
                                       u'\n' +
                                       translation::InJapanese(capture::FaultMessage(reading)));
        return;
    }
    showEventInstant(observer::JstOf(capture::NearestSecond(reading.times->mid)));
    if (reading.times->warnings.empty())
        return;
    // The window reads every capture with the longest span of the command's default.
    const std::string longestSpan =
        QString::fromUtf8("%1 秒").arg(capture::DefaultMaxSpanSeconds).toStdString();
    QStringList said;
    for (const capture::Warning w : reading.times->warnings)
        said << QString::fromUtf8("・") +
                    translation::InJapanese(capture::WarningMessage(w, longestSpan));
    tell(QMessageBox::Information,
         QString::fromUtf8("中央時刻を入れました。時刻に注意があるファイル: ") + name + u'\n' +
             said.join(u'\n'));
}
