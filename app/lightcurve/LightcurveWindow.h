#pragma once
// The light-curve window of a mutual event: a SER video opened, its first frame with the
// moons found marked and the target and the reference picked as `tavorin lightcurve` picks
// them (a click on a moon picks the target, a second the reference), 測定 reducing the video
// with a cancellable progress bar, then the command's plot and the O-C with its 1 sigma and
// the depths.
//
// The controls (objectName): LightcurveOpen 動画を開く…, LightcurveFrame the first frame,
// LightcurvePicks the moons picked, LightcurveMeasure 測定, LightcurvePlot the plot,
// LightcurveResult the O-C and the depths, LightcurveStatus what the last step did. Esc closes.

#include "lightcurve/Reduction.h"
#include "phenomena/Mutual.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace lightcurvewindow {

class FrameView;
class PlotView;

class LightcurveWindow : public QWidget {
    Q_OBJECT
public:
    LightcurveWindow(const phenomena::MutualEvent& event, QWidget* parent);
    ~LightcurveWindow() override;

    // The video at path, its first frame shown; false, with the reason in the status line,
    // when it cannot be read.
    bool openVideo(const QString& path);
    // A click on the first frame, in its cells: the spot nearest picks the target, then the
    // reference.
    void pickAt(lightcurve::Point cell);
    // 測定: the video reduced; false when it could not be, or was cancelled.
    bool measureVideo();

    const std::vector<lightcurve::Spot>& spots() const { return spots_; }
    std::optional<lightcurve::Point> targetAt() const { return targetAt_; }
    std::optional<lightcurve::Point> referenceAt() const { return referenceAt_; }
    const std::optional<lightcurve::Reduction>& reduction() const { return reduction_; }

private:
    void chooseVideo();
    void showPicks();
    // The reference picked is the one the configuration tells apart, its moon known.
    bool isDefaultReference() const;
    void say(const QString& text);

    phenomena::MutualEvent event_;
    lightcurve::PredictedCurve curve_;
    QPushButton* open_;
    FrameView* frame_;
    QLabel* picks_;
    QPushButton* measure_;
    PlotView* plot_;
    QLabel* result_;
    QLabel* status_;

    QString path_;
    std::unique_ptr<lightcurve::SerFrames> video_;
    std::optional<lightcurve::FrameClock> clock_;
    std::vector<lightcurve::Spot> spots_;                      // of the first frame, cells
    std::optional<lightcurve::Point> targetAt_, referenceAt_;  // cells
    bool picking_ = false;  // a click picked the target: the next picks the reference
    bool picked_ = false;   // the picks are the observer's, not the configuration's
    int defaultReference_ = 0;
    std::optional<lightcurve::Point> defaultReferenceAt_;
    std::optional<lightcurve::Reduction> reduction_;
};

}  // namespace lightcurvewindow
