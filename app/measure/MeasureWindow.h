#pragma once
// The measuring window: an image (a PNG, TIFF, JPEG or FITS file, or a SER video's middle
// frame) with Jupiter's outline and its grid drawn over it, the time the file gives (editable,
// JST), 自動 fitting the outline and the keys nudging it, and a row under the image for each
// click on the disk: its System I, II and III longitudes, its latitudes and mu, under a feature's
// name. Rows can be copied, and each goes into the measurement log with the image's name and
// SHA-256 while 記録する is ticked.
//
// The controls (objectName): MeasureOpen 開く…, MeasureTime the time, MeasureAuto 自動,
// MeasureGrid 経緯線, MeasureMirror 鏡像, MeasureOutline the outline's figures, MeasureCanvas
// the image, MeasureFeature the feature's name, MeasureToLog 記録する, MeasureCopy 行をコピー,
// MeasureRows the rows, MeasureStatus what the last step did.
//
// Keys on the image: the arrows move the outline a pixel (Shift: ten), PageUp and PageDown
// make it a pixel larger and smaller, [ and ] turn it a degree either way, T turns it 180
// degrees; Esc closes the window.

#include "measure/GreyImage.h"
#include "measure/Outline.h"
#include "observer/Instant.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace measurewindow {

class MeasureCanvas;

// A file dialog for an image to measure, window-modal to parent without a loop of its own (the
// windows go on while it stands), named name; chosen is called with the file taken.
void ChooseImage(QWidget* parent, const char* name, const QString& folder,
                 std::function<void(const QString&)> chosen);

class MeasureWindow : public QWidget {
    Q_OBJECT
public:
    explicit MeasureWindow(QWidget* parent);

    // The file at path shown to be measured; false, with the reason in the status line,
    // when it cannot be read.
    bool openFile(const QString& path);

    // What the canvas hands on: a click at a pixel of the image, and the keys' nudges.
    void measureAt(double x, double y);
    void nudge(double dx, double dy, double dReq, double dAngle);

    const std::optional<measure::Outline>& outline() const { return outline_; }

private:
    void chooseFile();
    void readTime();
    void fitOutline();
    void showOutline();
    void copyRows();
    void say(const QString& text);
    // The row measured, into the log; its id, or nothing with the reason said.
    std::optional<int64_t> logRow(double lon2, double latPg, double mu);

    QPushButton* open_;
    QLineEdit* time_;
    QPushButton* auto_;
    QCheckBox* grid_;
    QCheckBox* mirror_;
    QLabel* outlineText_;
    MeasureCanvas* canvas_;
    QComboBox* feature_;
    QCheckBox* toLog_;
    QPushButton* copy_;
    QTableWidget* rows_;
    QLabel* status_;

    QString path_;
    std::optional<measure::GreyImage> image_;
    std::optional<observer::Instant> instant_;
    std::optional<measure::View> view_;  // of instant_
    std::optional<measure::Outline> outline_;
    std::optional<double> rmsPx_;
    QString sha256_;  // of the file shown, for the log's rows
};

}  // namespace measurewindow
