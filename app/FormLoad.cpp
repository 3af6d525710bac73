// Start-up: the window's tables, today's date and time, the first layout, the first
// result, and the magnified view the window opens with. The order matters: later steps
// read what earlier ones set.

#include "app/MainForm.h"
#include "settings/ObserverSettings.h"
#include "skyview/SceneMath.h"
#include "toolkit/NumberText.h"
#include "toolkit/Twips.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>

void MainForm::Form_Load()
{
    // A capture dropped on the window types its mid-time into the fields.
    setAcceptDrops(true);
    // The slider's bounds and the magnification it offers; the wide view's factor.
    Slider1->setRange(2, 6);
    sliderZoom = Slider1->value();
    Label9->setCaption(zoomLabelText());
    zoomFactor = 1;

    // Month lengths and the captions written once.
    monthDays = numeric::CommonYear;
    title1->setCaption(QString::fromUtf16(u"木星の中央経度を計算、４大衛星の位置を表示します") +
                       QChar(13) +
                       QString::fromUtf16(u"日時（日本標準時、２４時間制）を入力して下さい"));
    Label10->setCaption(QString::fromUtf16(u"（大赤斑ＧＲＳや衛星はサイズを大きくしています。）"));

    // Today's date, then the current hour and minute; the second stays 0.
    tday_Click();
    // Today's year may be the design text, whose handler never ran: February must fit it.
    if (const auto year = yearFloor())
        setFebruaryFor(*year);
    const observer::CivilTime now = platform_->now();
    Jikoku->setText(QString::number(now.hour));
    Hun->setText(QString::number(now.minute));

    // The spin bars take the fields' values, rounded halves to even.
    const std::pair<toolkit::SpinBar*, toolkit::TextField*> bars[] = {
        {VSmin, Hun}, {VSh, Jikoku}, {VSday, Hi}, {VSmon, tuki}};
    for (auto [bar, text] : bars) {
        if (auto v = toolkit::readRounded16(text->text()))
            bar->setSpinValue(*v);
    }

    // The design width; the height it gives is the base of every later layout.
    toolkit::setWindowWidth(this, skyview::DesignWidth);
    baseWidth = float(skyview::DesignWidth);
    baseHeight = float(toolkit::windowHeight(this));

    // The body and GRS tables, and both pictures' origins at 0, 0.
    FillBodyStyles();
    ephemeris::FillGrsTable(grsTable);
    measuredGrs = settings::ReadStoredGrs().value;
    Picture1->setScaleLeft(0);
    Picture1->setScaleTop(0);
    Picture2->setScaleLeft(0);
    Picture2->setScaleTop(0);

    // The first layout, the drawing centre the opening zoom starts from, the first result.
    Form_Resize();
    // Halves of the sky without the layout's 20-twip inset: the opening zoom starts here.
    centerX = skyview::halfOf(toolkit::Width(Picture1));
    centerY = skyview::halfOf(toolkit::Height(Picture1));
    Recalc();

    // Tool tips.
    Command2->setToolTip(zoomToolTip());
    Check1->setToolTip(QString::fromUtf16(
        u"ここにチェックを入れて画面をドラッグ（左クリックしたままマウスを動かす）すると画面を上下"
        u"左右に移動できます。"));
    Copysel->setToolTip(QString::fromUtf16(
        u"画面を選択しこのボタンをクリックすると選択した領域がクリップボードに転送（コピー）されま"
        u"す。何も選択しないと画面全てがコピーされます。"));

    // The window opens magnified.
    zoomed = false;
    animating = false;
    Command2_Click();
}
