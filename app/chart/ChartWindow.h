#pragma once
// The month's chart of the moons in a window of its own beside the events window: ◀ ▶ step
// the months, the orientation is the main window's, a red line marks the instant shown, and
// a click on the chart hands back that day and hour.
//
// It keeps its month while the instant shown moves within the month it followed last; an
// instant in another month brings that month, as the events window follows its nights.

#include "chart/ChartLayout.h"
#include "chart/MonthSamples.h"
#include "observer/Instant.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace chart {

class ChartCanvas;

class ChartWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChartWindow(QWidget* parent);

    // The main window's instant (UT Julian Day), marked on the chart.
    void follow(double jdUt);
    void showMonth(Month month);
    Month month() const { return month_; }
    void useOrientation(bool telescope);
    // The site whose nights are shaded.
    void useSite(const phenomena::Site& site);

signals:
    void instantChosen(const observer::CivilTime& jst);

private:
    // ◀ ▶: the month before or after, when it can be charted.
    void step(int months);
    // The samples again for a new month or site, and the layout for a new orientation.
    void resample();
    void relayout();

    QPushButton* previous_;
    QPushButton* next_;
    QLabel* title_;
    QScrollArea* scroll_;
    ChartCanvas* canvas_;
    Month month_{0, 0};
    Month followed_{0, 0};
    bool telescope_ = true;
    std::optional<phenomena::Site> site_;
};

}  // namespace chart
