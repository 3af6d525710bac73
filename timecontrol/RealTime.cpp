// Real-time mode: the timer copies the clock into all six fields just under once a second.

#include "app/MainForm.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

void MainForm::Timer1_Timer()
{
    if (ending())
        return;
    tday_Click();
    const toolkit::DateTime now = platform_->now();
    Jikoku->setText(QString::number(now.hour));
    Hun->setText(QString::number(now.minute));
    Byo->setText(QString::number(now.second));
    Recalc();
}

void MainForm::RTime_Click()
{
    if (ending())
        return;
    Timer1->stop();
    if (RTime->isChecked())
        Timer1->start();
    Timer1_Timer();
    Command1->setText(QString::fromUtf16(u"ｱﾆﾒｰｼｮﾝ"));
    // A running animation loop ends at its next check.
    animating = false;
}
