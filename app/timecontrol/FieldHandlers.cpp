// The date-time fields and their spin bars. A value that leaves its field's range carries
// into the next larger unit or borrows from it; every write from code runs the written
// control's handler at once, so the cascades nest. A field that is empty or holds no
// number does nothing, so the user can clear it and type anew; its spin bar is then behind
// (as it is after a carry the larger field could not take), and the field's next valid
// value runs the bar's handler even where the bar holds it.

#include "app/MainForm.h"
#include "numeric/Calendar.h"
#include "toolkit/NumberText.h"

#include <QCheckBox>

namespace {

bool inRange(int16_t value, int16_t low, int16_t high) { return value >= low && value <= high; }

}  // namespace

std::optional<int32_t> MainForm::yearFloor() const
{
    // A year must stay a 32-bit integer one year either way (carries, the JST roll-back).
    const auto year = toolkit::readFloor(Nen->text());
    if (!year || *year == INT32_MIN || *year == INT32_MAX)
        return std::nullopt;
    return year;
}

void MainForm::setFebruaryFor(int32_t year) { monthDays[2] = numeric::MonthDaysOf(year)[2]; }

bool MainForm::stepField(toolkit::TextField* field, int step)
{
    const bool ok =
        field == Nen ? yearFloor().has_value() : toolkit::readFloor(field->text()).has_value();
    if (!ok)
        return false;
    field->setText(toolkit::numberText(*toolkit::readNumber(field->text()) + step));
    return true;
}

void MainForm::settleSpinBar(toolkit::SpinBar* bar, int16_t value, void (MainForm::*change)())
{
    if (ending())
        return;
    if (bar->spinValue() == value)
        (this->*change)();
    else
        bar->setSpinValue(value);
}

void MainForm::followField(toolkit::TextField* field, toolkit::SpinBar* bar, int16_t value,
                           void (MainForm::*change)())
{
    if (numberPending_.erase(field) > 0)
        settleSpinBar(bar, value, change);
    else
        bar->setSpinValue(value);
}

void MainForm::Nen_Change()
{
    if (ending() || Nen->text().isEmpty())
        return;
    // A year past the limit is only reported, so it needs no room for a carry: the largest
    // 32-bit year gets the message too.
    const auto typed = toolkit::readFloor(Nen->text());
    const auto year = typed && *typed > numeric::LastYear ? typed : yearFloor();
    if (!year)
        return;
    setFebruaryFor(*year);
    if (*year > numeric::LastYear)
        result->setCaption(QString::fromUtf16(u"年の最大は８５００年です"));
    else
        Recalc();
}

void MainForm::tuki_Change()
{
    if (ending())
        return;
    const auto month = toolkit::readFloor(tuki->text());
    if (!month) {
        numberPending_.insert(tuki);
        return;
    }
    if (*month > 12) {
        if (stepField(Nen, +1))
            settleSpinBar(VSmon, 1, &MainForm::VSmon_Change);
        else
            numberPending_.insert(tuki);
    } else if (*month < 1) {
        if (stepField(Nen, -1))
            settleSpinBar(VSmon, 12, &MainForm::VSmon_Change);
        else
            numberPending_.insert(tuki);
    } else if (auto rounded = toolkit::readRounded16(tuki->text())) {
        followField(tuki, VSmon, *rounded, &MainForm::VSmon_Change);
        // A valid day typed while the month was unusable reaches its bar now.
        const auto day = toolkit::readFloor(Hi->text());
        const auto dayRounded = toolkit::readRounded16(Hi->text());
        if (!ending() && numberPending_.count(Hi) && day && dayRounded && *day >= 1 &&
            *day <= monthDays[*month])
            followField(Hi, VSday, *dayRounded, &MainForm::VSday_Change);
    }
}

void MainForm::Hi_Change()
{
    if (ending())
        return;
    const auto month = toolkit::readFloor(tuki->text());
    const auto day = toolkit::readFloor(Hi->text());
    if (!month || *month < 1 || *month > 12 || !day) {
        numberPending_.insert(Hi);
        return;
    }
    if (*day > monthDays[*month]) {
        if (stepField(tuki, +1))
            settleSpinBar(VSday, 1, &MainForm::VSday_Change);
        else
            numberPending_.insert(Hi);
    } else if (*day < 1) {
        if (!stepField(tuki, -1)) {
            numberPending_.insert(Hi);
            return;
        }
        // The month's cascade has wrapped it and set February for the year it landed in;
        // a month it could not wrap (no year to borrow from) leaves the day behind its bar.
        const auto wrapped = toolkit::readFloor(tuki->text());
        if (wrapped && *wrapped >= 1 && *wrapped <= 12)
            settleSpinBar(VSday, int16_t(monthDays[*wrapped]), &MainForm::VSday_Change);
        else
            numberPending_.insert(Hi);
    } else if (auto rounded = toolkit::readRounded16(Hi->text())) {
        followField(Hi, VSday, *rounded, &MainForm::VSday_Change);
    }
}

void MainForm::Jikoku_Change()
{
    if (ending())
        return;
    const auto hour = toolkit::readFloor(Jikoku->text());
    if (!hour) {
        numberPending_.insert(Jikoku);
        return;
    }
    if (*hour >= 24) {
        if (stepField(Hi, +1))
            settleSpinBar(VSh, 0, &MainForm::VSh_Change);
        else
            numberPending_.insert(Jikoku);
    } else if (*hour < 0) {
        if (stepField(Hi, -1))
            settleSpinBar(VSh, 23, &MainForm::VSh_Change);
        else
            numberPending_.insert(Jikoku);
    } else if (auto rounded = toolkit::readRounded16(Jikoku->text())) {
        followField(Jikoku, VSh, *rounded, &MainForm::VSh_Change);
    }
}

void MainForm::Hun_Change()
{
    if (ending())
        return;
    const auto minute = toolkit::readFloor(Hun->text());
    if (!minute) {
        numberPending_.insert(Hun);
        return;
    }
    if (*minute >= 60) {
        if (stepField(Jikoku, +1))
            settleSpinBar(VSmin, 0, &MainForm::VSmin_Change);
        else
            numberPending_.insert(Hun);
    } else if (*minute < 0) {
        if (stepField(Jikoku, -1))
            settleSpinBar(VSmin, 59, &MainForm::VSmin_Change);
        else
            numberPending_.insert(Hun);
    } else if (RTime->isChecked()) {
        // In real time the minute bar follows the clock through the today action.
    } else if (auto rounded = toolkit::readRounded16(Hun->text())) {
        followField(Hun, VSmin, *rounded, &MainForm::VSmin_Change);
    }
}

void MainForm::Byo_Change()
{
    if (ending() || Byo->text().isEmpty())
        return;
    const auto second = toolkit::readFloor(Byo->text());
    if (!second)
        return;
    // A valid second moves nothing: the next recalculation uses it.
    if (*second >= 60) {
        if (stepField(Hun, +1))
            settleSpinBar(VSsec, 0, &MainForm::VSsec_Change);
        else
            numberPending_.insert(Byo);
    } else if (*second < 0) {
        if (stepField(Hun, -1))
            settleSpinBar(VSsec, 59, &MainForm::VSsec_Change);
        else
            numberPending_.insert(Byo);
    }
}

// Each spin bar writes its field, then recalculates; some only while the next smaller
// unit's bar is inside its valid range, so no result shows from a half-done cascade.

void MainForm::VSmon_Change()
{
    if (ending())
        return;
    tuki->setText(QString::number(VSmon->spinValue()));
    Recalc();
}

void MainForm::VSday_Change()
{
    if (ending())
        return;
    Hi->setText(QString::number(VSday->spinValue()));
    if (inRange(VSh->spinValue(), 0, 23))
        Recalc();
}

void MainForm::VSh_Change()
{
    if (ending())
        return;
    Jikoku->setText(QString::number(VSh->spinValue()));
    if (inRange(VSmin->spinValue(), 0, 59))
        Recalc();
}

void MainForm::VSmin_Change()
{
    if (ending())
        return;
    Hun->setText(QString::number(VSmin->spinValue()));
    if (inRange(VSsec->spinValue(), 0, 59))
        Recalc();
}

void MainForm::VSsec_Change()
{
    if (ending())
        return;
    Byo->setText(QString::number(VSsec->spinValue()));
    Recalc();
}
