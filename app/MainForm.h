#pragma once
// The program's only window: it owns every control and the shared state, connects each
// control to its handler, and runs start-up and shut-down. The handlers of each subsystem
// are defined in that subsystem's folder.
//
// The controls, from the top of the window down (objectName = member name):
//   title1      the two-line title                  result      UT and Julian Day (written by Recalc)
//   Picdest     hidden box a copied selection is     Cexit       終了: quit
//               assembled in
//   Nen         year field                           Label1      "年"
//   tuki        month field                          VSmon       month spin bar
//   Hi          day field                            VSday       day spin bar
//   tday        今日の日付: today's date              Taikei      central-meridian table
//   Jikoku      hour field                           VSh         hour spin bar
//   Hun         minute field                         VSmin       minute spin bar
//   Byo         second field                         VSsec       second spin bar
//   Label2(0..3) "月" "時" "分" "秒"                  Label3      "日"
//   Frame1      animation speed frame, holding       Option2     低速: a minute a step
//               Option2 and Option3                  Option3     高速: an hour a step
//   Command1    ｱﾆﾒｰｼｮﾝ / ｱﾆﾒ停止                     RTime       実時間運転: real time
//   Timer1      the real-time clock tick, 990 ms     Command2    拡大 / 広域: zoom or wide view
//   Check1      画面移動: dragging pans               Slider1     magnification for the next zoom
//   Label9      that magnification, "4倍"            Copysel     選択領域をｺﾋﾟｰ: copy
//   Label7      the moons' names                     Picture1    the sky view
//   Label5      left compass label                   Label6      right compass label
//   Picture2    the moons' numerals under the sky    Option1(0)  双眼鏡: binoculars, upright
//   Option1(1)  天体望遠鏡: telescope, inverted      Label4      compass label under the sky
//   Label10     the note that sizes are enlarged     Shadows     影と食: shadows and eclipses
//   Events      衛星現象: opens EventsWindow, the night's phenomena in a window of their own
//   GrsSetting  GRS…: the measured GRS longitude, beside the GRS figure in Taikei
//   MeasureImage 画像を測る…: an image to measure in MeasureWindow, between Frame1 and Command2
//
// The handlers and routines, and the file each lives in:
//   Form_Load                                     app/FormLoad.cpp
//   Form_Unload, Cexit_Click                      app/MainForm.cpp
//   the state kept between runs                   app/RememberedState.cpp
//   Ctrl+Q, F1 and the About box                  app/WindowKeys.cpp, app/AboutDialog.cpp
//   the controls' tool tips                       app/ControlTips.cpp
//   GrsSetting_Click (and its dialog)             app/GrsDialog.cpp
//   Recalc                                        app/Recalc.cpp
//   Nen_, tuki_, Hi_, Jikoku_, Hun_, Byo_Change,
//   VSmon_, VSday_, VSh_, VSmin_, VSsec_Change    timecontrol/FieldHandlers.cpp
//   tday_Click                                    timecontrol/Today.cpp
//   Timer1_Timer, RTime_Click                     timecontrol/RealTime.cpp
//   Command1_Click                                timecontrol/Animation.cpp
//   DrawScene                                     skyview/DrawScene.cpp
//   DrawBody                                      skyview/DrawBody.cpp
//   FillBodyStyles                                skyview/BodyStyles.cpp
//   Form_Resize                                   skyview/Layout.cpp
//   Option1_Click                                 skyview/Orientation.cpp
//   Shadows_Click                                 skyview/Shadows.cpp
//   Events_Click                                  eventlist/EventsHandlers.cpp
//   dragEnterEvent, dropEvent, showCapture        app/CaptureDrop.cpp
//   MeasureImage_Click, showMeasuring             measure/MeasureHandlers.cpp
//   DrawBand, Picture1_MouseDown, _MouseMove,
//   _MouseUp, _KeyDown                            interaction/Selection.cpp
//   Slider1_Change, Command2_Click                interaction/Zoom.cpp
//   Check1_Click (and the pan of _MouseMove)      interaction/Panning.cpp
//   SelectionRect, CopySelection, Copysel_Click   interaction/Copy.cpp

#include "app/FormState.h"
#include "observer/Instant.h"
#include "phenomena/Phenomena.h"
#include "toolkit/Label.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Platform.h"
#include "toolkit/SpinBar.h"
#include "toolkit/TextField.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <set>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;
namespace eventlist {
class EventsWindow;
}
namespace measurewindow {
class MeasureWindow;
}

class MainForm : public QWidget, public FormState {
    Q_OBJECT
public:
    MainForm();
    // Tests pass a platform with a fixed clock, no sleeping and a counted event pump.
    explicit MainForm(std::unique_ptr<toolkit::Platform> platform);
    ~MainForm() override;

    toolkit::Platform& platform() { return *platform_; }
    // True once the window is closing: nothing that was under way goes on.
    bool ending() const { return platform_->ending(); }

    // Start-up and shut-down.
    void Form_Load();
    void Form_Unload(bool& cancel);
    void Cexit_Click();
    // The program's window opens as it was left and stores how it is left; a window made
    // without this (the tests') neither reads nor writes any of it.
    void rememberBetweenRuns();

    // F1: the About box, window-modal without a loop of its own.
    void showAbout();

    // Recalculation.
    void Recalc();
    void GrsSetting_Click();

    // Date and time control.
    void Nen_Change();
    void tuki_Change();
    void Hi_Change();
    void Jikoku_Change();
    void Hun_Change();
    void Byo_Change();
    void VSmon_Change();
    void VSday_Change();
    void VSh_Change();
    void VSmin_Change();
    void VSsec_Change();
    void tday_Click();
    void Timer1_Timer();
    void RTime_Click();
    void Command1_Click();

    // Sky view.
    void FillBodyStyles();
    void DrawScene(const double& jd);
    void DrawBody(int32_t k);
    void Form_Resize();
    void Option1_Click(int index);
    void Shadows_Click();

    // The night's phenomena.
    void Events_Click();

    // An image to measure: chosen in a file dialog, then shown in the measuring window.
    void MeasureImage_Click();

    // View interaction.
    void DrawBand(int32_t cornerX, int32_t cornerY);
    void Picture1_MouseDown(int button, int shift, float x, float y);
    void Picture1_MouseMove(int button, int shift, float x, float y);
    void Picture1_MouseUp(int button, int shift, float x, float y);
    void Picture1_KeyDown(int keyCode, int shift);
    void Slider1_Change();
    void Command2_Click();
    void Check1_Click();
    void SelectionRect(float& left, float& top, float& width, float& height) const;
    void CopySelection();
    void Copysel_Click();

protected:
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // A capture dropped on the window: its mid-time typed into the fields.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    // Ctrl+Q and F1 from any of the program's windows.
    void connectKeys();
    // What each control does and its keys, in a line shown while the mouse rests on it.
    void giveToolTips();
    // Before the first show: the view options, the place and size stored, offset from a copy
    // already running. On closing: all of it stored.
    void restoreRemembered();
    void storeRemembered();
    // The night's list, just made, where it was left, else beside the window.
    void placeEventsWindow();
    // Tab goes through the controls as they are read: by rows, each from left to right.
    void setReadingTabOrder();
    // The year field's floor, or nothing unless it stays a 32-bit integer one year either way.
    std::optional<int32_t> yearFloor() const;
    // February's length in monthDays for a Gregorian year, any year.
    void setFebruaryFor(int32_t year);
    // Writes a field's number plus step (its text read afresh, so a fraction survives);
    // false when the field holds no number.
    bool stepField(toolkit::TextField* field, int step);
    // The last move of a carry or borrow: sets the field's own spin bar, and runs its
    // handler even when the bar already holds the value, so the field is rewritten.
    void settleSpinBar(toolkit::SpinBar* bar, int16_t value, void (MainForm::*change)());
    // A field's valid value for its spin bar; after the field held no number (its bar left
    // behind), the bar's handler runs even when the bar holds the value, so it recalculates.
    void followField(toolkit::TextField* field, toolkit::SpinBar* bar, int16_t value,
                     void (MainForm::*change)());
    // The design width and the layout's height are outer sizes, but the frame is known only
    // once the window shows, and with a window manager only later, announced by a move. The
    // first frame brings the design width back; every change of frame lays the window out anew.
    void adoptFrame();
    // The slider's magnification as Label9 and Command2's tool tip show it.
    QString zoomLabelText() const;
    QString zoomToolTip() const;
    // The magnified view just laid out: centred on Jupiter where it would miss it.
    void keepJupiterInView();
    // The pan branch of a mouse move on the sky.
    void panView(float x, float y);
    // Records the sky's centre, from its origin now, for the layout of the magnified view;
    // the sky stands as the layout left it for the magnification skyZoom.
    void keepViewCentre(int32_t skyZoom);
    // The sky as the layout lays it out for a magnification, and how much more than half of
    // that height is half of the sky the window system gave (0 unless maximized or full screen).
    struct LaidOutSky {
        double height;
        int32_t extraHalf;
    };
    LaidOutSky laidOutSky(int32_t zoom) const;
    // With Shadows ticked, the moons, their shadows and eclipses at currentJdUt as the
    // phenomena library has them, for the orientation.
    void showPhenomena(bool telescope);
    // The shadows on Jupiter's disk, drawn over it and clipped to it.
    void drawShadows();
    // Picture1's drawing clipped to Jupiter's drawn disk, or no longer.
    void clipToDisk(bool on);
    // Whether a circle of radius r at x, y twips from Jupiter's centre is near enough the
    // limb for the clip to the disk to cut some of it.
    bool atLimb(double x, double y, double r) const;
    // Shadows is usable, and says so, only within the years the phenomena are computed for.
    void offerShadowsFor(double jdUt);
    // The instant shown, for the events window to follow.
    void followNight();
    // An activated event's instant, typed into the date-time fields.
    void showEventInstant(const observer::CivilTime& jst);
    // A capture's mid-time in the fields, as an event's; a message when it gives none, or
    // when its times are doubtful.
    void showCapture(const QString& path);
    // The measuring window, made when first needed, showing the file at path.
    void showMeasuring(const QString& path);

    std::unique_ptr<toolkit::Platform> platform_;
    bool loaded_ = false;
    bool remembering_ = false;
    // The place and size as they were left: the first frame keeps the restored width.
    bool restoredGeometry_ = false;
    // Where the window goes once the first frame is known, restored or offset from a running
    // copy; none for the design's place. A restored place is the client's corner, as Qt
    // restores it; the design's, offset, is the frame's, as move() asks for it.
    std::optional<QPoint> openingPlace_;
    std::set<const toolkit::TextField*> numberPending_;  // fields whose bar is behind
    QSize frame_{0, 0};     // frame size the layout last saw, 0 x 0 before any
    QSize maximizedFrame_;  // outer size the window system last gave it maximized

    // Controls, named as the window defines them.
    toolkit::Label* title1;
    toolkit::PictureBox* Picdest;
    toolkit::Label* result;
    QPushButton* Cexit;
    toolkit::TextField* Nen;
    toolkit::Label* Label1;
    toolkit::TextField* tuki;
    toolkit::SpinBar* VSmon;
    std::array<toolkit::Label*, 4> Label2;
    toolkit::TextField* Hi;
    toolkit::SpinBar* VSday;
    toolkit::Label* Label3;
    QPushButton* tday;
    toolkit::Label* Taikei;
    toolkit::TextField* Jikoku;
    toolkit::SpinBar* VSh;
    toolkit::TextField* Hun;
    toolkit::SpinBar* VSmin;
    toolkit::TextField* Byo;
    toolkit::SpinBar* VSsec;
    QGroupBox* Frame1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QButtonGroup* speedGroup;
    QPushButton* Command1;
    QCheckBox* RTime;
    QTimer* Timer1;
    QPushButton* Command2;
    QCheckBox* Check1;
    QSlider* Slider1;
    toolkit::Label* Label9;
    QPushButton* Copysel;
    toolkit::Label* Label7;
    toolkit::PictureBox* Picture1;
    toolkit::Label* Label5;
    toolkit::Label* Label6;
    toolkit::PictureBox* Picture2;
    std::array<QRadioButton*, 2> Option1;
    QButtonGroup* orientationGroup;
    toolkit::Label* Label4;
    toolkit::Label* Label10;
    QPushButton* GrsSetting;
    QCheckBox* Shadows;
    QPushButton* Events;
    eventlist::EventsWindow* eventsWindow_ = nullptr;  // made when first opened
    QPushButton* MeasureImage;
    measurewindow::MeasureWindow* measureWindow_ = nullptr;  // made when first opened
    // The phenomena library's state at phenomenaJdUt_, none before the first.
    double phenomenaJdUt_ = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::array<phenomena::MoonState, 4>> phenomenaState_;
    bool typingEventInstant_ = false;
};
