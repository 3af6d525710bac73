#pragma once
// The night's phenomena in a window of their own beside the main one: the night's rows (the
// moons' phenomena, their mutual events and the GRS's transits) with
// Jupiter's and the Sun's altitude for the observer's site, those that cannot be seen greyed
// or left out, a line with the night's sunset, sunrise and Jupiter's rise, transit and set,
// buttons for the night before and after and for the site, and a row activated
// (double-click or Enter) hands its instant back. 月間図… opens the month's chart of the
// moons, which hands back the instant of a click the same way; カレンダーに書き出す… writes
// the rows listed to an iCalendar file; 光度曲線… opens the light-curve window of the mutual
// event of the current row.

#include "ephemeris/ephemeris.h"
#include "observer/MeasuredGrs.h"
#include "observer/Site.h"
#include "observing/NightRows.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace chart {
class ChartWindow;
}

namespace eventlist {

class EventsWindow : public QWidget {
    Q_OBJECT
public:
    // In the main window's font, beside which it opens.
    explicit EventsWindow(QWidget* parent);
    // As short as it may open where the screen has no more room: the night's line, the
    // buttons and a handful of rows.
    static constexpr int ShortestHeight = 300;

    // The main window's instant (UT Julian Day): one in another night than the instant
    // followed before brings its night; one in the same night leaves the night the buttons
    // chose, and a night listed that holds it (a row activated past midnight) stays as it is.
    void follow(double jdUt);
    void showNight(observing::NightDate date);
    observing::NightDate night() const { return night_; }
    // The site the rows and the night's line are for; nothing is stored.
    void useSite(const std::optional<observer::Site>& site);
    // The measured GRS longitude the main window uses, or none for the prediction; the stored
    // one until told.
    void useGrs(const std::optional<observer::MeasuredGrs>& grs);
    // The main window's orientation, for the chart: the telescope's inverted image or not.
    void useOrientation(bool telescope);

signals:
    void instantChosen(const observer::CivilTime& jst);

private:
    // The night's rows again, all of them or the visible ones.
    void listRows();
    // 観測地…: the dialog, window-modal without a loop of its own.
    void editSite();
    // 月間図…: the chart's window for the month of the instant followed, made when first asked.
    void openChart();
    // カレンダーに書き出す…: a file dialog, window-modal without a loop of its own, then the
    // rows listed written whole to the file chosen.
    void exportCalendar();
    void writeCalendar(const QString& file);
    // 光度曲線…: the light-curve window of the current row's mutual event.
    void openLightcurve();

    QLabel* title_;
    QPushButton* previous_;
    QPushButton* next_;
    QLabel* sky_;
    QCheckBox* visibleOnly_;
    QPushButton* siteButton_;
    QPushButton* chartButton_;
    QPushButton* exportButton_;
    QPushButton* lightcurveButton_;
    chart::ChartWindow* chart_ = nullptr;
    bool telescope_ = true;
    double followedJdUt_ = 0;
    QTreeWidget* list_;
    observer::Site site_;
    bool defaultSite_ = true;
    ephemeris::GrsTable grsTable_{};
    std::optional<observer::MeasuredGrs> grs_;
    observing::NightDate night_{0, 0, 0};     // none before the first is shown
    observing::NightDate followed_{0, 0, 0};  // the night of the instant followed last
    std::vector<observing::Row> nightRows_;
    std::vector<observing::Row> rows_;  // as listed
};

}  // namespace eventlist
