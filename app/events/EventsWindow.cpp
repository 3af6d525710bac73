#include "app/events/EventsWindow.h"

#include "app/chart/ChartWindow.h"
#include "app/events/MutualTexts.h"
#include "app/events/SiteDialog.h"
#include "app/lightcurve/LightcurveWindow.h"
#include "chart/WholeFile.h"
#include "numeric/Arithmetic.h"
#include "observing/ICalendar.h"
#include "observing/Instants.h"
#include "observing/Night.h"
#include "observing/Terms.h"
#include "phenomena/RiseSet.h"
#include "toolkit/BesideWindow.h"
#include "toolkit/CloseOnEscape.h"
#include "toolkit/Utf16.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace eventlist {

namespace {

constexpr int JupiterColumn = 4;
constexpr int SunColumn = 5;

using toolkit::u16;

QString twoDigits(int32_t n) { return QString::number(n).rightJustified(2, u'0'); }

QString dateText(observing::NightDate d)
{
    return u16(u"%1年%2月%3日").arg(d.year).arg(d.month).arg(d.day);
}

QString jstText(const observer::CivilTime& t)
{
    return QString("%1-%2-%3 %4:%5:%6")
        .arg(t.year)
        .arg(twoDigits(t.month), twoDigits(t.day), twoDigits(t.hour), twoDigits(t.minute),
             twoDigits(t.second));
}

// "6:48": the JST clock time to the nearest minute, as an almanac gives rise and set.
QString minuteText(double jdUt)
{
    observer::Instant at = observing::NearestSecondOf(jdUt);
    at.seconds = numeric::floorDiv(at.seconds + 30, 60) * 60;
    const observer::CivilTime t = observer::JstOf(at);
    return QString("%1:%2").arg(t.hour).arg(twoDigits(t.minute));
}

// The night's crossings the line names, in the observers' words.
const char16_t* skyTermOf(const std::string& event)
{
    if (event == "sunset")
        return u"日の入り";
    if (event == "sunrise")
        return u"日の出";
    if (event == "jupiter_rise")
        return u"木星の出";
    if (event == "jupiter_transit")
        return u"木星の南中";
    if (event == "jupiter_set")
        return u"木星の入り";
    return nullptr;
}

// "日の入り 16:32　木星の南中 18:05　…　日の出 6:48　観測地: 東京, 35.6895 N, 139.6917 E（既定）":
// the crossings that fall in the night, in time order, as `tavorin night` finds them.
QString skyLine(observing::NightDate date, const observer::Site& site, bool isDefault)
{
    QStringList parts;
    if (observing::IsListed(date)) {
        const observer::Instant start = observing::NightStartOn(date.year, date.month, date.day);
        const observing::Night night =
            observing::NightFrom(site.place, start, observing::SeeingLimits{});
        bool sunCrosses = false;
        bool jupiterCrosses = false;
        for (const observing::NightRow& row : night.rows) {
            const std::string event = row.event;
            sunCrosses = sunCrosses || event == "sunset" || event == "sunrise";
            jupiterCrosses = jupiterCrosses || event == "jupiter_rise" || event == "jupiter_set";
            if (const char16_t* term = skyTermOf(event))
                parts << u16(term) + u' ' + minuteText(row.jdUt);
        }
        // The polar day and night, and a Jupiter that stays up or down, said as such.
        const observing::SkyAltitudes atStart =
            observing::AltitudesAt(observing::SkyTracks{}, site.place, observing::JdUtOf(start));
        if (!sunCrosses)
            parts << (atStart.sun > phenomena::SunriseAltitude ? u16(u"太陽は沈まない")
                                                               : u16(u"太陽は昇らない"));
        if (!jupiterCrosses)
            parts << (atStart.jupiter > 0 ? u16(u"木星は沈まない") : u16(u"木星は昇らない"));
    }
    parts << u16(u"観測地: ") + QString::fromStdString(observer::SiteDescription(site)) +
                 (isDefault ? u16(u"（既定）") : QString());
    return parts.join(u16(u"　"));
}

// Why a row cannot be seen, in the words of the two limits.
QString hiddenBecause(const observing::Row& row)
{
    const observing::SeeingLimits limits;
    QStringList why;
    if (row.mutual && row.mutual->hidden != phenomena::MutualHidden::None)
        why << JupiterHidesText(row.mutual->hidden);
    if (row.sky.jupiter < limits.minJupiterAltitude)
        why << u16(u"木星が低い");
    if (row.sky.sun > limits.maxSunAltitude)
        why << u16(u"空が明るい");
    return u16(u"見えません（") + why.join(u16(u"、")) + u16(u"）");
}

// "大赤斑（体系Ⅱ 113.0°、予想）が中央子午線を通過": the longitude crossing, and whence.
QString grsDetailsOf(double longitude, bool measured)
{
    return u16(u"大赤斑（体系Ⅱ %1°、%2）が中央子午線を通過")
        .arg(QString::number(longitude, 'f', 1), measured ? u16(u"実測") : u16(u"予想"));
}

// The rows as the calendar's events, in the list's words: a phenomenon or a GRS transit a
// minute from its instant, a mutual event from its begin to its end; the altitudes, and why
// a row cannot be seen, in the description; the UIDs the commands give the same events.
std::vector<observing::CalendarEvent> calendarOf(const std::vector<observing::Row>& rows)
{
    std::vector<observing::CalendarEvent> events;
    for (const observing::Row& row : rows) {
        QString description =
            u16(u"木星高度 %1°、太陽高度 %2°")
                .arg(QString::fromStdString(observing::DegreesText(row.sky.jupiter)),
                     QString::fromStdString(observing::DegreesText(row.sky.sun)));
        if (!row.visible)
            description += u'\n' + hiddenBecause(row);
        const std::string details = description.toStdString();
        if (row.mutual) {
            const phenomena::MutualEvent& e = *row.mutual;
            events.push_back({observing::MutualUid(e), e.beginJdUt, e.endJdUt,
                              observing::MutualTermOf(e) + "（" + phenomena::CodeOf(e) + "）",
                              (MutualDetailsOf(e) + u'\n' + description).toStdString()});
        } else if (row.grs) {
            events.push_back(
                {observing::GrsTransitUid(row.jdUt), row.jdUt,
                 row.jdUt + observing::InstantEventDays,
                 "大赤斑 南中（体系Ⅱ " + QString::number(*row.grs, 'f', 1).toStdString() + "°）",
                 details});
        } else {
            events.push_back({observing::EventUid(row.jdUt, row.moon, row.kind), row.jdUt,
                              row.jdUt + observing::InstantEventDays,
                              std::string(observing::MoonNameOf(row.moon)) + ' ' +
                                  observing::EventTermOf(row.kind) + "（" +
                                  phenomena::CodeOf(row.kind) + "）",
                              details});
        }
    }
    return events;
}

QPushButton* windowButton(QWidget* parent, const char* name, const char16_t* caption,
                          const char16_t* description)
{
    auto* button = new QPushButton(u16(caption), parent);
    button->setObjectName(name);
    button->setAccessibleName(u16(description));
    button->setToolTip(u16(description));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

EventsWindow::EventsWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("EventsWindow");
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A window takes no font from its parent; the default face has no Japanese, so a line
    // of both would come out in two faces.
    if (parent)
        setFont(parent->font());
    toolkit::closeOnEscape(this);

    title_ = new QLabel(this);
    title_->setObjectName("NightTitle");
    previous_ = windowButton(this, "PreviousNight", u"前の夜", u"前の夜の衛星現象");
    next_ = windowButton(this, "NextNight", u"次の夜", u"次の夜の衛星現象");
    sky_ = new QLabel(this);
    sky_->setObjectName("NightSky");
    sky_->setAccessibleName(u16(u"この夜の日の入り・日の出と木星の出・南中・入り、観測地"));
    // Selectable, to be copied into an observing log.
    sky_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    sky_->setWordWrap(true);  // a long site name wraps rather than widening the window
    sky_->setToolTip(u16(u"この夜の日の入り・日の出と木星の出・南中・入り。選んでコピーできます"
                         u"（Ctrl+C）"));
    visibleOnly_ = new QCheckBox(u16(u"見える現象のみ"), this);
    visibleOnly_->setObjectName("VisibleOnly");
    visibleOnly_->setToolTip(
        u16(u"木星の高度 10° 以上、太陽の高度 −6° 以下の現象だけを表示します"));
    siteButton_ = windowButton(this, "SiteSetting", u"観測地…", u"観測地の設定");
    chartButton_ = windowButton(this, "Chart", u"月間図…",
                                u"表示中の月のガリレオ衛星の動きを図で見る（Alt+G）");
    chartButton_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_G));
    exportButton_ = windowButton(this, "ExportCalendar", u"カレンダーに書き出す…",
                                 u"一覧の現象を iCalendar ファイル（.ics）に書き出し、"
                                 u"カレンダーに取り込めるようにします");
    lightcurveButton_ = windowButton(this, "Lightcurve", u"光度曲線…",
                                     u"選んだ相互現象を撮った動画から光度曲線と O−C を求めます");
    lightcurveButton_->setEnabled(false);
    list_ = new QTreeWidget(this);
    list_->setObjectName("EventsList");
    list_->setAccessibleName(u16(u"衛星現象の一覧"));
    list_->setAccessibleDescription(
        u16(u"ダブルクリックか Enter キーで、その時刻を主ウィンドウに表示します"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setToolTip(u16(u"ダブルクリックか Enter でその時刻を主ウィンドウに表示します"
                          u"（↑↓ キーで選択、Esc で一覧を閉じます）"));
    list_->setHeaderLabels({u16(u"日時（日本標準時）"), u16(u"衛星"), u16(u"現象"), u16(u"記号"),
                            u16(u"木星高度"), u16(u"太陽高度")});
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The Sun's altitude stands under its heading, not at the far edge of a wide window.
    list_->header()->setStretchLastSection(false);

    auto* nights = new QHBoxLayout;
    nights->addWidget(previous_);
    nights->addWidget(title_, 1, Qt::AlignCenter);
    nights->addWidget(next_);
    auto* choices = new QHBoxLayout;
    choices->addWidget(visibleOnly_);
    choices->addStretch();
    choices->addWidget(lightcurveButton_);
    choices->addWidget(exportButton_);
    choices->addWidget(chartButton_);
    choices->addWidget(siteButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nights);
    layout->addWidget(sky_);
    layout->addLayout(choices);
    layout->addWidget(list_);
    setTabOrder(previous_, next_);
    setTabOrder(next_, sky_);
    setTabOrder(sky_, visibleOnly_);
    setTabOrder(visibleOnly_, lightcurveButton_);
    setTabOrder(lightcurveButton_, exportButton_);
    setTabOrder(exportButton_, chartButton_);
    setTabOrder(chartButton_, siteButton_);
    setTabOrder(siteButton_, list_);
    list_->setFocus();  // ready for the arrow keys and Enter
    resize(900, 440);

    const settings::StoredSite stored = settings::ReadStoredSite();
    site_ = stored.value.value_or(observer::DefaultSite());
    defaultSite_ = !stored.value;
    ephemeris::FillGrsTable(grsTable_);
    grs_ = settings::ReadStoredGrs().value;

    connect(previous_, &QPushButton::clicked, this,
            [this] { showNight(observing::Shifted(night_, -1)); });
    connect(next_, &QPushButton::clicked, this,
            [this] { showNight(observing::Shifted(night_, +1)); });
    connect(visibleOnly_, &QCheckBox::toggled, this, &EventsWindow::listRows);
    connect(siteButton_, &QPushButton::clicked, this, &EventsWindow::editSite);
    connect(chartButton_, &QPushButton::clicked, this, &EventsWindow::openChart);
    connect(exportButton_, &QPushButton::clicked, this, &EventsWindow::exportCalendar);
    connect(lightcurveButton_, &QPushButton::clicked, this, &EventsWindow::openLightcurve);
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        const int index = item ? list_->indexOfTopLevelItem(item) : -1;
        lightcurveButton_->setEnabled(index >= 0 && size_t(index) < rows_.size() &&
                                      rows_[size_t(index)].mutual);
    });
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const int index = list_->indexOfTopLevelItem(item);
        if (index < 0 || size_t(index) >= rows_.size())
            return;
        // A copy: the rows may be listed anew while the instant is being shown.
        const observer::CivilTime jst = rows_[size_t(index)].jst;
        emit instantChosen(jst);
    });
}

void EventsWindow::follow(double jdUt)
{
    followedJdUt_ = jdUt;
    if (chart_)
        chart_->follow(jdUt);
    const observing::NightDate holding = observing::NightHolding(jdUt);
    if (holding == followed_)
        return;
    followed_ = holding;
    if (holding != night_)
        showNight(holding);
}

void EventsWindow::useSite(const std::optional<observer::Site>& site)
{
    site_ = site.value_or(observer::DefaultSite());
    defaultSite_ = !site;
    if (chart_)
        chart_->useSite(site_.place);
    showNight(night_);
}

void EventsWindow::useGrs(const std::optional<observer::MeasuredGrs>& grs)
{
    grs_ = grs;
    showNight(night_);
}

void EventsWindow::useOrientation(bool telescope)
{
    telescope_ = telescope;
    if (chart_)
        chart_->useOrientation(telescope);
}

void EventsWindow::openChart()
{
    if (!chart_) {
        chart_ = new chart::ChartWindow(this);
        // As many days as the screen has room for, beside the main window.
        const QWidget* main = parentWidget() ? parentWidget() : this;
        toolkit::fillScreenHeight(chart_, main);
        toolkit::placeBeside(chart_, main, chart_->height());
        chart_->useOrientation(telescope_);
        chart_->useSite(site_.place);
        connect(chart_, &chart::ChartWindow::instantChosen, this, &EventsWindow::instantChosen);
    }
    chart_->follow(followedJdUt_);
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
}

void EventsWindow::showNight(observing::NightDate date)
{
    night_ = date;
    nightRows_ = observing::RowsOf(date, site_.place, observing::ListedGrs{&grsTable_, grs_});
    const observing::NightDate nextDay = observing::Shifted(date, 1);
    const bool listsBefore = observing::IsListed(observing::Shifted(date, -1));
    const bool listsAfter = observing::IsListed(nextDay);
    if (observing::IsListed(date)) {
        QString text = dateText(date) + u16(u" 12時 〜 ") + dateText(nextDay) + u16(u" 12時");
        // On the first or the last night a button is disabled: the title says why.
        if (!listsBefore || !listsAfter)
            text +=
                u16(u"（一覧は %1〜%2年の夜）").arg(phenomena::FirstYear).arg(phenomena::LastYear);
        title_->setText(text);
    } else {
        title_->setText(dateText(date) + u16(u"：衛星現象は %1年から %2年まで求められます")
                                             .arg(phenomena::FirstYear)
                                             .arg(phenomena::LastYear));
    }
    sky_->setText(skyLine(date, site_, defaultSite_));
    // The title bar names the site too, where the window manager lists the window.
    const QString siteName = site_.name.empty()
                                 ? QString::fromStdString(observer::SiteDescription(site_))
                                 : QString::fromStdString(site_.name);
    setWindowTitle(u16(u"衛星現象（") + siteName + u16(u"）— Tavorin"));
    listRows();
    // The buttons step to listed nights only.
    previous_->setEnabled(listsBefore);
    next_->setEnabled(listsAfter);
}

void EventsWindow::listRows()
{
    rows_.clear();
    for (const observing::Row& row : nightRows_) {
        if (row.visible || !visibleOnly_->isChecked())
            rows_.push_back(row);
    }
    list_->clear();
    const QBrush greyed = palette().brush(QPalette::Disabled, QPalette::Text);
    for (const observing::Row& row : rows_) {
        const QStringList event =
            row.mutual ? QStringList{QString::fromStdString(observing::MutualPairOf(*row.mutual)),
                                     MutualWhatOf(*row.mutual),
                                     QString::fromStdString(phenomena::CodeOf(*row.mutual))}
            : row.grs  ? QStringList{u16(u"大赤斑"), u16(u"南中"), QStringLiteral("GRS")}
                       : QStringList{QString::fromUtf8(observing::MoonNameOf(row.moon)),
                                    QString::fromUtf8(observing::EventTermOf(row.kind)),
                                    QString::fromLatin1(phenomena::CodeOf(row.kind))};
        auto* item = new QTreeWidgetItem(
            QStringList{jstText(row.jst)} + event +
            QStringList{QString::fromStdString(observing::DegreesText(row.sky.jupiter)),
                        QString::fromStdString(observing::DegreesText(row.sky.sun))});
        item->setTextAlignment(JupiterColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(SunColumn, Qt::AlignRight | Qt::AlignVCenter);
        // A mutual event's contacts, type and magnitude, and why a row cannot be seen.
        QStringList tip;
        if (row.mutual)
            tip << MutualDetailsOf(*row.mutual);
        if (row.grs)
            tip << grsDetailsOf(*row.grs, grs_.has_value());
        if (!row.visible)
            tip << hiddenBecause(row);
        for (int column = 0; column < item->columnCount(); ++column) {
            if (!row.visible)
                item->setForeground(column, greyed);
            if (!tip.isEmpty())
                item->setToolTip(column, tip.join(u'\n'));
        }
        list_->addTopLevelItem(item);
    }
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
}

void EventsWindow::exportCalendar()
{
    const QString name = QString("tavorin-%1-%2-%3.ics")
                             .arg(night_.year)
                             .arg(twoDigits(night_.month), twoDigits(night_.day));
    auto* dialog = new QFileDialog(this, u16(u"カレンダーに書き出す"), name,
                                   u16(u"iCalendar ファイル (*.ics)"));
    dialog->setObjectName("ExportCalendarDialog");
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix("ics");
    connect(dialog, &QFileDialog::fileSelected, this, &EventsWindow::writeCalendar);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->open();
}

void EventsWindow::writeCalendar(const QString& file)
{
    const std::string text = observing::CalendarText(
        calendarOf(rows_), observing::JdUtOf(observer::Now()), std::nullopt);
    chart::WholeFile out(QFile::encodeName(file));
    QString why = out.open();
    if (why.isEmpty()) {
        out.device().write(text.data(), qint64(text.size()));
        why = out.commit();
    }
    if (why.isEmpty())
        return;
    auto* box = new QMessageBox(QMessageBox::Warning, u16(u"カレンダーに書き出す"),
                                u16(u"%1 に書き出せませんでした: %2").arg(file, why),
                                QMessageBox::Ok, this);
    box->setObjectName("ExportCalendarFault");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void EventsWindow::openLightcurve()
{
    const int index = list_->indexOfTopLevelItem(list_->currentItem());
    if (index < 0 || size_t(index) >= rows_.size() || !rows_[size_t(index)].mutual)
        return;
    auto* window = new lightcurvewindow::LightcurveWindow(*rows_[size_t(index)].mutual, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void EventsWindow::editSite()
{
    auto* dialog = new SiteDialog(settings::ReadStoredSite(), this);
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        dialog->deleteLater();
        if (result == QDialog::Accepted)
            useSite(dialog->chosen());
    });
    dialog->open();
}

}  // namespace eventlist
