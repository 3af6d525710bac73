#include "app/MainForm.h"

#include "app/DesignFonts.h"
#include "app/events/EventsWindow.h"
#include "app/interaction/ZoomCaptions.h"
#include "app/measure/MeasureWindow.h"
#include "app/timecontrol/AnimationCaptions.h"
#include "toolkit/Color.h"
#include "toolkit/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

namespace {

constexpr uint32_t LightGrey = 0xE0E0E0;
constexpr uint32_t Black = 0x000000;
constexpr uint32_t WindowText = 0x000000;
// Real time copies the clock just under once a second, so no second is ever skipped.
constexpr int ClockIntervalMs = 990;
// The magnification the window opens with.
constexpr int InitialZoom = 4;

template <typename T>
T* named(T* widget, const char* name, double left, double top, double width, double height)
{
    widget->setObjectName(QString::fromUtf8(name));
    toolkit::place(widget, left, top, width, height);
    return widget;
}

toolkit::Label* label(QWidget* parent, const char* name, const char16_t* caption, double left,
                      double top, double width, double height, DesignFace face, double points)
{
    auto* l = named(new toolkit::Label(QString::fromUtf16(caption), parent), name, left, top, width,
                    height);
    l->setFont(designFont(face, points));
    return l;
}

toolkit::TextField* field(QWidget* parent, const char* name, const char16_t* text, int limit,
                          double left, double top, double width)
{
    auto* f = named(new toolkit::TextField(parent), name, left, top, width, 375);
    f->setText(QString::fromUtf16(text));
    f->setTypingLimit(limit);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setFont(designFont(DesignFace::Gothic, 14.25));
    return f;
}

toolkit::SpinBar* spinBar(QWidget* parent, const char* name, int16_t top, int16_t bottom,
                          int16_t value, double left, double y)
{
    return named(new toolkit::SpinBar(top, bottom, value, parent), name, left, y, 200, 370);
}

QPushButton* button(QWidget* parent, const char* name, const char16_t* caption, double left,
                    double top, double width, double height)
{
    return named(new QPushButton(QString::fromUtf16(caption), parent), name, left, top, width,
                 height);
}

}  // namespace

MainForm::MainForm() : MainForm(std::make_unique<toolkit::SystemPlatform>()) {}

MainForm::MainForm(std::unique_ptr<toolkit::Platform> platform) : platform_(std::move(platform))
{
    registerDesignFontSubstitutes();
    createControls();
    connectHandlers();
    connectKeys();
    giveToolTips();
    // However deep the handlers have nested, 終了 still ends the program at once.
    platform_->takeInputAtAnyDepth(Cexit);
    setReadingTabOrder();
}

MainForm::~MainForm() = default;

void MainForm::createControls()
{
    setObjectName("MainForm");
    setWindowTitle("Tavorin");
    setWindowIcon(QIcon(":/tavorin.svg"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toolkit::colorFromBgr(LightGrey));
    setPalette(palette);
    setFont(designFont(DesignFace::PGothic, 9.75));
    resize(toolkit::toPixels(13290), toolkit::toPixels(4890));
    toolkit::setWindowPosition(this, 1695, 1785);

    title1 = label(this, "title1", u"木星の中央経度を計算します", 120, 120, 4575, 495,
                   DesignFace::PGothic, 11.25);
    title1->setAutoSize(true);
    Picdest = named(new toolkit::PictureBox(toolkit::PictureBox::Border::Sunken, this), "Picdest",
                    4080, 120, 615, 495);
    Picdest->hide();
    result = label(this, "result", u"", 5640, 120, 6240, 480, DesignFace::Gothic, 12);
    result->setAutoSize(true);
    Cexit = button(this, "Cexit", u"終了", 12000, 120, 855, 420);
    Cexit->setFont(designFont(DesignFace::PGothic, 12));

    Nen = field(this, "Nen", u"2000", 9, 360, 840, 735);
    Label1 = label(this, "Label1", u"年", 1155, 945, 255, 225, DesignFace::Gothic, 12);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    tuki = field(this, "tuki", u"1\r\n", 2, 1560, 840, 495);
    VSmon = spinBar(this, "VSmon", 13, 0, 12, 2040, 840);
    Label2[0] = label(this, "Label2(0)", u"月", 2280, 945, 240, 255, DesignFace::Gothic, 11.25);
    Hi = field(this, "Hi", u"1\r\n", 2, 2580, 840, 495);
    VSday = spinBar(this, "VSday", 32, 0, 30, 3080, 840);
    Label3 = label(this, "Label3", u"日", 3315, 945, 210, 270, DesignFace::Gothic, 11.25);
    tday = button(this, "tday", u"今日の日付", 3660, 840, 1155, 375);
    Taikei = label(this, "Taikei", u"", 5520, 840, 6240, 465, DesignFace::Gothic, 12);
    Taikei->setAutoSize(true);

    Jikoku = field(this, "Jikoku", u"0", 2, 440, 1320, 495);
    VSh = spinBar(this, "VSh", 24, -1, 0, 920, 1320);
    Label2[1] = label(this, "Label2(1)", u"時", 1170, 1380, 255, 255, DesignFace::Gothic, 11.25);
    Hun = field(this, "Hun", u"0", 2, 1560, 1320, 495);
    VSmin = spinBar(this, "VSmin", 60, -1, 0, 2040, 1320);
    Label2[2] = label(this, "Label2(2)", u"分", 2280, 1380, 255, 255, DesignFace::Gothic, 11.25);
    Byo = field(this, "Byo", u"0", 2, 2580, 1320, 495);
    VSsec = spinBar(this, "VSsec", 60, -1, 0, 3080, 1320);
    Label2[3] = label(this, "Label2(3)", u"秒", 3315, 1380, 255, 255, DesignFace::Gothic, 11.25);

    Frame1 = named(new QGroupBox(QString::fromUtf16(u"アニメーション速度"), this), "Frame1", 2880,
                   1800, 2895, 615);
    Option2 = named(new QRadioButton(QString::fromUtf16(u"低速"), Frame1), "Option2", 360, 240,
                    1095, 255);
    Option3 = named(new QRadioButton(QString::fromUtf16(u"高速"), Frame1), "Option3", 1680, 240,
                    975, 255);
    speedGroup = new QButtonGroup(this);
    speedGroup->addButton(Option2, 0);
    speedGroup->addButton(Option3, 1);
    Option2->setChecked(true);
    Command1 = button(this, "Command1", u"", 1920, 1920, 940, 480);
    Command1->setText(timecontrol::startAnimationCaption());
    RTime = named(new QCheckBox(QString::fromUtf16(u"実時間運転"), this), "RTime", 360, 2040, 1335,
                  255);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(ClockIntervalMs);
    Timer1->setTimerType(Qt::PreciseTimer);

    Command2 = button(this, "Command2", u"", 7320, 1920, 705, 360);
    Command2->setText(interaction::magnifyCaption());
    Check1 = named(new QCheckBox(QString::fromUtf16(u"画面移動"), this), "Check1", 8040, 2040, 1215,
                   200);
    Slider1 = named(new QSlider(Qt::Horizontal, this), "Slider1", 7320, 2280, 1455, 375);
    Slider1->setValue(InitialZoom);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(1);
    Slider1->setPageStep(1);
    Label9 = label(this, "Label9", u"Label9", 8880, 2520, 615, 195, DesignFace::PGothic, 9.75);
    Copysel = button(this, "Copysel", u"選択領域をｺﾋﾟｰ", 9600, 2400, 1575, 340);
    Label7 = label(this, "Label7",
                   u"I：イオ(Io)   II：エウロパ(europa)   III：ガニメデ(Ganymede)   "
                   u"IV：カリスト(Callisto)",
                   360, 2520, 6735, 210, DesignFace::PGothic, 9.75);

    Picture1 = named(new toolkit::PictureBox(toolkit::PictureBox::Border::Sunken, this), "Picture1",
                     360, 2760, 11000, 1665);
    Picture1->setBackColor(Black);
    Picture1->setForeColor(WindowText);
    Picture1->setFillStyle(toolkit::PictureBox::SolidFill);
    Picture1->setFont(designFont(DesignFace::Mincho, 9.75));
    Label5 = label(this, "Label5", u"西", 120, 3240, 255, 255, DesignFace::PGothic, 12);
    Label6 = label(this, "Label6", u"東", 11400, 3240, 255, 255, DesignFace::PGothic, 12);
    Picture2 = named(new toolkit::PictureBox(toolkit::PictureBox::Border::None, this), "Picture2",
                     360, 4080, 11000, 225);
    Picture2->setBackColor(LightGrey);
    Picture2->setForeColor(WindowText);
    Picture2->setFillStyle(toolkit::PictureBox::SolidFill);
    Picture2->setFont(designFont(DesignFace::Mincho, 9.75));
    Picture2->setFocusPolicy(Qt::NoFocus);  // the strip has no keys to take

    Option1[0] = named(new QRadioButton(QString::fromUtf16(u"双眼鏡（正立像）"), this),
                       "Option1(0)", 360, 4560, 1700, 255);
    Option1[1] = named(new QRadioButton(QString::fromUtf16(u"天体望遠鏡（倒立像）"), this),
                       "Option1(1)", 2160, 4560, 2175, 255);
    orientationGroup = new QButtonGroup(this);
    orientationGroup->addButton(Option1[0], 0);
    orientationGroup->addButton(Option1[1], 1);
    Option1[1]->setChecked(true);
    Label4 = label(this, "Label4", u"北", 5760, 4560, 255, 255, DesignFace::PGothic, 12);
    Label10 = label(this, "Label10", u"Label10", 6840, 4560, 6255, 255, DesignFace::PGothic, 9.75);
    // Under the GRS figure, in line with its end, clear of Taikei; no control the layout
    // moves comes into this band.
    GrsSetting = button(this, "GrsSetting", u"GRS…", 11475, 1950, 900, 315);
    GrsSetting->setToolTip(QString::fromUtf16(
        u"観測団体の報告などで測られた大赤斑の経度を入れると、予想経度の代わりに使います。"));

    // In the free space right of the pan box and left of GRS…, under the central meridians
    // and above the copy button's row, which no layout moves anything into.
    Shadows =
        named(new QCheckBox(QString::fromUtf16(u"影と食"), this), "Shadows", 9330, 1980, 870, 255);
    Shadows->setChecked(true);
    Events = button(this, "Events", u"衛星現象", 10260, 1935, 1140, 375);
    Events->setToolTip(QString::fromUtf16(u"表示している日の 12 時から翌日 12 時（日本標準時）"
                                          u"までの衛星現象の一覧を開きます。"));
    // In the free space right of the animation's frame and left of the zoom button, which
    // no layout moves anything into.
    MeasureImage = button(this, "MeasureImage", u"画像を測る…", 5880, 1935, 1380, 375);
    MeasureImage->setToolTip(QString::fromUtf16(
        u"撮った画像（PNG・TIFF・JPEG・FITS、SER 動画）を開き、木星の輪郭を合わせて、模様の"
        u"経度と緯度を測ります。画像をウィンドウにドロップしても開きます。"));
}

void MainForm::connectHandlers()
{
    // Direct connections: a value set from code runs its handler inside the setting call.
    connect(Cexit, &QPushButton::clicked, this, &MainForm::Cexit_Click);
    connect(orientationGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            Option1_Click(id);
    });
    connect(Nen, &toolkit::TextField::Change, this, &MainForm::Nen_Change);
    connect(tuki, &toolkit::TextField::Change, this, &MainForm::tuki_Change);
    connect(Hi, &toolkit::TextField::Change, this, &MainForm::Hi_Change);
    connect(Jikoku, &toolkit::TextField::Change, this, &MainForm::Jikoku_Change);
    connect(Hun, &toolkit::TextField::Change, this, &MainForm::Hun_Change);
    connect(Byo, &toolkit::TextField::Change, this, &MainForm::Byo_Change);
    connect(VSmon, &toolkit::SpinBar::Change, this, &MainForm::VSmon_Change);
    connect(VSday, &toolkit::SpinBar::Change, this, &MainForm::VSday_Change);
    connect(VSh, &toolkit::SpinBar::Change, this, &MainForm::VSh_Change);
    connect(VSmin, &toolkit::SpinBar::Change, this, &MainForm::VSmin_Change);
    connect(VSsec, &toolkit::SpinBar::Change, this, &MainForm::VSsec_Change);
    connect(tday, &QPushButton::clicked, this, &MainForm::tday_Click);
    connect(Timer1, &QTimer::timeout, this, &MainForm::Timer1_Timer);
    connect(RTime, &QCheckBox::stateChanged, this, &MainForm::RTime_Click);
    connect(Command1, &QPushButton::clicked, this, &MainForm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MainForm::Command2_Click);
    connect(Slider1, &QSlider::valueChanged, this, &MainForm::Slider1_Change);
    connect(Check1, &QCheckBox::stateChanged, this, &MainForm::Check1_Click);
    connect(Shadows, &QCheckBox::stateChanged, this, &MainForm::Shadows_Click);
    connect(Events, &QPushButton::clicked, this, &MainForm::Events_Click);
    connect(MeasureImage, &QPushButton::clicked, this, &MainForm::MeasureImage_Click);
    connect(Copysel, &QPushButton::clicked, this, &MainForm::Copysel_Click);
    connect(GrsSetting, &QPushButton::clicked, this, &MainForm::GrsSetting_Click);
    connect(Picture1, &toolkit::PictureBox::MouseDown, this, &MainForm::Picture1_MouseDown);
    connect(Picture1, &toolkit::PictureBox::MouseMove, this, &MainForm::Picture1_MouseMove);
    connect(Picture1, &toolkit::PictureBox::MouseUp, this, &MainForm::Picture1_MouseUp);
    connect(Picture1, &toolkit::PictureBox::KeyDown, this, &MainForm::Picture1_KeyDown);
}

void MainForm::setReadingTabOrder()
{
    // One stop per option group: Qt's Tab enters a group at its selected button.
    // One row of the window a line.
    // clang-format off
    QWidget* const rows[] = {
        Cexit,
        Nen, tuki, VSmon, Hi, VSday, tday,
        Jikoku, VSh, Hun, VSmin, Byo, VSsec,
        RTime, Command1, Option2, Option3, MeasureImage, Command2, Check1, Shadows, Events,
        GrsSetting, Slider1,
        Copysel,
        Picture1,
        Option1[0], Option1[1],
    };
    // clang-format on
    for (size_t i = 1; i < std::size(rows); ++i)
        setTabOrder(rows[i - 1], rows[i]);
    // The window opens ready for a date to be typed.
    Nen->setFocus();
}

void MainForm::setVisible(bool visible)
{
    // Start-up runs once, before the window is first shown.
    if (visible && !loaded_) {
        loaded_ = true;
        Form_Load();
        if (ending())
            return;
        if (remembering_)
            restoreRemembered();
    }
    if (visible && !isVisible())
        toolkit::keepWindowOnScreen(this);
    QWidget::setVisible(visible);
    if (visible)
        adoptFrame();
}

void MainForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A window placed exactly where it asked to be is framed without a move; the window
    // manager activates it once framed.
    if (event->type() == QEvent::ActivationChange)
        adoptFrame();
    if (event->type() != QEvent::WindowStateChange || baseHeight == 0)
        return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        toolkit::releaseWindowHeight(this);  // the window system decides the height
        return;
    }
    // Back to normal, the height follows the width again. While the window still has its
    // maximized size, the window system's restoring resize is on its way and lays it out;
    // a layout now would ask for the height of the screen's width and undo the restore.
    if (!(windowState() & Qt::WindowMinimized) && frameGeometry().size() != maximizedFrame_)
        Form_Resize();
}

void MainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        maximizedFrame_ = frameGeometry().size();
    Form_Resize();
}

void MainForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    adoptFrame();
}

void MainForm::adoptFrame()
{
    const QSize frame = frameGeometry().size() - size();
    if (baseHeight == 0 || frame == frame_)
        return;
    const bool firstFrame = frame_.isEmpty();
    frame_ = frame;
    if (firstFrame)
        toolkit::awaitFrameHeight(this, std::nullopt);
    // The window manager places a new window as it likes; the frame known, it goes back,
    // before the height is fitted: that resize carries the window's place with it.
    if (firstFrame && openingPlace_ && !isMaximized() && !isFullScreen()) {
        const QPoint toFrame = frameGeometry().topLeft() - geometry().topLeft();
        move(*openingPlace_ + (restoredGeometry_ ? toFrame : QPoint()));
    }
    if (firstFrame && !restoredGeometry_ && toolkit::windowWidth(this) != baseWidth)
        toolkit::setWindowWidth(this, baseWidth);
    Form_Resize();
    // The frame makes the window larger than it was when it was placed.
    if (firstFrame)
        toolkit::keepWindowOnScreen(this);
}

void MainForm::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void MainForm::Form_Unload(bool& cancel)
{
    (void)cancel;  // the close always proceeds
    // The only window is going: whatever is under way, a pumping loop included, stops.
    platform_->endProgram();
    Timer1->stop();
    animating = false;
    if (remembering_)
        storeRemembered();
    if (eventsWindow_)
        eventsWindow_->close();
    if (measureWindow_)
        measureWindow_->close();
    QCoreApplication::quit();
}

void MainForm::Cexit_Click() { close(); }
