#include "app/dialogs/GrsDialog.h"

#include "app/MainForm.h"
#include "app/events/EventsWindow.h"
#include "numeric/Calendar.h"
#include "toolkit/NumberText.h"
#include "toolkit/Utf16.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

using toolkit::u16;

std::string utf8(const QLineEdit* field) { return field->text().toUtf8().toStdString(); }

}  // namespace

GrsDialog::GrsDialog(const settings::StoredGrs& stored, QWidget* parent)
    : SettingDialog(parent, "Grs",
                    u16(u"観測団体の報告などで測られた大赤斑（GRS）の体系Ⅱ経度を入れると、"
                        u"予想経度の代わりに表示・描画とコマンドライン"
                        u"（tavorin cm・table・transits）に使います。"),
                    u16(u"予想値に戻す"), "GrsPrediction")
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

    connect(save_, &QPushButton::clicked, this, &GrsDialog::save);
    connect(reset_, &QPushButton::clicked, this, &GrsDialog::usePrediction);

    if (stored.value) {
        longitude_->setText(toolkit::numberText(stored.value->longitude));
        time_->setText(
            QString::fromStdString(observer::JstText(stored.value->at)).replace(u'T', u' '));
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

void MainForm::GrsSetting_Click()
{
    // Window-modal without a loop of its own: the window's handlers go on as they would.
    auto* dialog = new GrsDialog(settings::ReadStoredGrs(), this);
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
