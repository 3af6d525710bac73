#include "app/dialogs/GrsDialog.h"

#include "app/MainForm.h"
#include "app/dialogs/DriftWindow.h"
#include "app/events/EventsWindow.h"
#include "log/LogDrift.h"
#include "log/MeasurementLog.h"
#include "numeric/Calendar.h"
#include "observing/Instants.h"
#include "toolkit/NumberText.h"
#include "toolkit/Utf16.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <cmath>

namespace {

using measurements::LogFault;
using measurements::MeasurementLog;
using toolkit::u16;

std::string utf8(const QLineEdit* field) { return field->text().toUtf8().toStdString(); }

QString jstText(observer::Instant at)
{
    return QString::fromStdString(observer::JstText(at)).replace(u'T', u' ');
}

// The log's fault in one line, as the command line says it in Japanese.
QString faultText(const LogFault& f)
{
    const QString path = QString::fromStdString(observer::Quoted(f.path.toStdString()));
    switch (f.kind) {
    case LogFault::Kind::CannotOpen:
        return u16(u"測定記録 %1 を開けません: %2").arg(path, f.detail);
    case LogFault::Kind::Damaged:
        return u16(u"測定記録 %1 は壊れています（%2）。そのままにしておきます").arg(path, f.detail);
    case LogFault::Kind::Foreign:
        return u16(u"%1 は測定記録ではありません（%2）。そのままにしておきます")
            .arg(path, f.detail);
    case LogFault::Kind::Locked:
        return u16(u"測定記録 %1 は別のプログラムが %2 秒間ロックしたままでした。"
                   u"もう一度試して下さい")
            .arg(path)
            .arg(MeasurementLog::LockWaitMilliseconds / 1000);
    case LogFault::Kind::Newer:
        return u16(u"測定記録 %1 のスキーマ %2 はこのプログラムの %3 より新しいものです。"
                   u"そのままにしておきます")
            .arg(path)
            .arg(f.schema)
            .arg(MeasurementLog::Schema);
    case LogFault::Kind::Failed: break;
    }
    return u16(u"測定記録 %1 を読めませんでした: %2").arg(path, f.detail);
}

QString signedText(double value, int decimals)
{
    return (value >= 0 ? u16(u"+") : QString()) + QString::number(value, 'f', decimals);
}

}  // namespace

GrsDialog::GrsDialog(const settings::StoredGrs& stored, observer::Instant present, QWidget* parent)
    : SettingDialog(parent, "Grs",
                    u16(u"観測団体の報告などで測られた、または測定記録（tavorin "
                        u"log）から求めた大赤斑（GRS）の"
                        u"体系Ⅱ経度を入れると、予想経度の代わりに表示・描画とコマンドライン"
                        u"（tavorin cm・table・transits）に使います。"),
                    u16(u"予想値に戻す"), "GrsPrediction")
    , present_(present)
{
    setObjectName("GrsDialog");
    setWindowTitle(u16(u"GRSの実測経度"));

    longitude_ = field("GrsLongitude", u16(u"45.5"), u"測られた大赤斑の体系Ⅱ経度（0〜360 度）");
    time_ = field("GrsTime", u16(u"2026-12-01 21:00"), u"その経度を測った日時（日本標準時）");
    drift_ = field("GrsDrift", u16(u"0"), u"1 か月あたりの経度の変化（度）。空欄は 0");
    reset_->setToolTip(u16(u"保存した実測値を消去し、予想経度に戻します（確認します）"));
    form_->addRow(u16(u"体系Ⅱ経度（度）"), longitude_);
    form_->addRow(u16(u"測定日時（日本標準時）"), time_);
    form_->addRow(u16(u"ドリフト（度／月）"), drift_);
    auto* driftHint = new QLabel(u16(u"経度が増える向きが正、1 か月 = %1 日。空欄は 0。")
                                     .arg(toolkit::numberText(numeric::DaysPerMonth)),
                                 this);
    form_->addRow(QString(), driftHint);

    auto* fromLog = new QPushButton(u16(u"記録から求める"), this);
    fromLog->setObjectName("GrsFromLog");
    fromLog->setToolTip(
        u16(u"測定記録（tavorin log）の GRS の行に直線を当てはめ、最後の測定での"
            u"経度・その日時・ドリフトを欄に入れます（tavorin log fit GRS と同じ）"));
    auto* chart = new QPushButton(u16(u"ドリフトの図"), this);
    chart->setObjectName("DriftChart");
    chart->setToolTip(u16(u"測定記録の GRS の経度と当てはめた直線、内蔵の予想経度を別ウィンドウに"
                          u"描きます"));
    for (QPushButton* button : {fromLog, chart})
        button->setAutoDefault(false);  // Enter stays 保存's
    auto* logButtons = new QHBoxLayout;
    logButtons->addWidget(fromLog);
    logButtons->addWidget(chart);
    logButtons->addStretch();
    form_->addRow(u16(u"測定記録"), logButtons);
    fitted_ = new QLabel(this);
    fitted_->setObjectName("GrsFitted");
    fitted_->setWordWrap(true);
    fitted_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fitted_->hide();
    form_->addRow(fitted_);  // across the form: the fit's figures take more than a field's width
    setTabOrder(drift_, fromLog);
    setTabOrder(fromLog, chart);
    setTabOrder(chart, reset_);

    connect(save_, &QPushButton::clicked, this, &GrsDialog::save);
    connect(reset_, &QPushButton::clicked, this, &GrsDialog::usePrediction);
    connect(fromLog, &QPushButton::clicked, this, &GrsDialog::fitFromLog);
    connect(chart, &QPushButton::clicked, this, &GrsDialog::openDriftChart);

    if (stored.value) {
        longitude_->setText(toolkit::numberText(stored.value->longitude));
        time_->setText(jstText(stored.value->at));
        drift_->setText(toolkit::numberText(stored.value->driftPerMonth));
    }
    if (!stored.ignored.empty())
        showIgnored(u16(u"保存されていた値は読めないため使っていません"), stored.ignored);
}

void GrsDialog::save()
{
    using Fault = observer::MeasuredGrsReading::Fault;
    const observer::MeasuredGrsReading reading =
        observer::ReadMeasuredGrs(utf8(longitude_), utf8(time_), utf8(drift_));
    switch (reading.fault) {
    case Fault::None: return store(reading.value);
    case Fault::Unreadable:
    case Fault::Longitude:
        longitude_->setFocus();
        return showFault(u16(u"経度は 0 から 360 までの数（度）で入れて下さい。"));
    case Fault::Time:
        time_->setFocus();
        return showFault(u16(u"測定日時が読めません。2026-12-01 21:00 のように、西暦 %1〜%2 "
                             u"年の日本標準時で入れて下さい。")
                             .arg(numeric::FirstYear)
                             .arg(numeric::LastYear));
    case Fault::Drift:
        drift_->setFocus();
        return showFault(u16(u"ドリフトは −360 から 360 までの数（度／月）で入れて下さい。"));
    }
}

void GrsDialog::usePrediction()
{
    // Nothing stored, nothing to lose: no question.
    const settings::StoredGrs stored = settings::ReadStoredGrs();
    if (!stored.value && stored.ignored.empty())
        return store(std::nullopt);
    // The one value the observer keeps goes only on a yes; the default is no, and the
    // question is window-modal without a loop of its own, as the dialog is.
    auto* question = new QMessageBox(QMessageBox::Question, windowTitle(),
                                     u16(u"保存した実測値を消去しますか？"),
                                     QMessageBox::Yes | QMessageBox::No, this);
    question->setObjectName("GrsForgetQuestion");
    question->setAttribute(Qt::WA_DeleteOnClose);
    QAbstractButton* yes = question->button(QMessageBox::Yes);
    QAbstractButton* no = question->button(QMessageBox::No);
    yes->setText(u16(u"はい"));
    yes->setObjectName("GrsForgetYes");
    no->setText(u16(u"いいえ"));
    no->setObjectName("GrsForgetNo");
    question->setDefaultButton(QMessageBox::No);
    question->setEscapeButton(QMessageBox::No);
    connect(question, &QMessageBox::finished, this, [this, question, yes] {
        if (question->clickedButton() == yes)
            store(std::nullopt);
    });
    question->open();
}

void GrsDialog::store(const std::optional<observer::MeasuredGrs>& value)
{
    if (!saidUnlessStored(settings::StoreGrs(value)))
        return;
    chosen_ = value;
    accept();
}

std::optional<drift::Fit> GrsDialog::logFit()
{
    try {
        MeasurementLog log(MeasurementLog::DefaultPath(), MeasurementLog::Access::Read);
        const std::vector<drift::Point> points = drift::PointsIn(log.rows("GRS"), 2);
        const drift::Outcome outcome = drift::FitDrift(points);
        if (outcome.fit)
            return outcome.fit;
        showFault(
            outcome.fault == drift::Fault::NoSpan
                ? u16(u"測定記録の GRS の %1 件の測定はすべて同じ時刻です。").arg(points.size())
                : u16(u"測定記録の GRS の測定は %1 件で、直線を求めるには %2 件要ります"
                      u"（tavorin log add で加えます）。")
                      .arg(points.size())
                      .arg(drift::MinPoints));
    } catch (const LogFault& f) {
        showFault(faultText(f) + u16(u"。"));
    }
    return std::nullopt;
}

void GrsDialog::fitFromLog()
{
    const std::optional<drift::Fit> fit = logFit();
    if (!fit)
        return fitted_->hide();
    clearNote();
    const observer::MeasuredGrs grs = drift::MeasuredGrsOf(*fit);
    longitude_->setText(QString::number(grs.longitude, 'f', 2));
    time_->setText(jstText(grs.at));
    drift_->setText(QString::number(grs.driftPerMonth, 'f', 3));

    const drift::Line& line = fit->line;
    QStringList ids;
    for (const int64_t id : fit->rejectedIds)
        ids << QString::number(id);
    const double now = observing::JdUtOf(present_);
    const double lonNow = line.at(now) - 360 * std::floor(line.at(now) / 360);
    fitted_->setText(
        u16(u"%1 点から（%2）、残差 %3 度\nドリフト %4 ± %5 度／月\n今（%6）の経度 %7 ± %8 度")
            .arg(line.used)
            .arg(ids.isEmpty() ? u16(u"除外なし") : u16(u"番号 %1 を除外").arg(ids.join(u' ')))
            .arg(fit->rms, 0, 'f', 2)
            .arg(signedText(line.perDay * numeric::DaysPerMonth, 3))
            .arg(line.perDaySe() * numeric::DaysPerMonth, 0, 'f', 3)
            .arg(jstText(present_).left(16))
            .arg(lonNow, 0, 'f', 2)
            .arg(line.seAt(now), 0, 'f', 2));
    fitted_->show();
    adjustSize();  // the dialog grows to the lines below the fields
}

void GrsDialog::openDriftChart()
{
    const std::optional<drift::Fit> fit = logFit();
    if (!fit)
        return;
    if (chart_) {
        chart_->useFit(*fit);
    } else {
        // The dialog's own window, so that the dialog's modality leaves it working.
        chart_ = new DriftWindow(*fit, this);
        chart_->placeBeside(parentWidget() ? parentWidget() : this);
    }
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
}

void MainForm::GrsSetting_Click()
{
    // Window-modal without a loop of its own: the window's handlers go on as they would.
    auto* dialog =
        new GrsDialog(settings::ReadStoredGrs(), observer::InstantOf(platform_->now()), this);
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        dialog->deleteLater();
        if (result != QDialog::Accepted)
            return;
        measuredGrs = dialog->chosen();
        if (eventsWindow_)
            eventsWindow_->useGrs(measuredGrs);
        Recalc();
    });
    dialog->open();
}
