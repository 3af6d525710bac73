#include "app/lightcurve/LightcurveWindow.h"

#include "app/measure/FileFaults.h"
#include "lightcurve/LightcurvePlot.h"
#include "observing/Instants.h"
#include "observing/Terms.h"
#include "phenomena/Phenomena.h"
#include "toolkit/CloseOnEscape.h"
#include "toolkit/Utf16.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lightcurvewindow {

using toolkit::u16;

namespace {

// Spots as the reduction finds them: this many times the noise of a 3x3 sum, and apart by
// this many cells.
constexpr double SpotSigmas = 5, SpotsApart = 3;
// A click picks the spot nearest within this many screen pixels.
constexpr double PickReach = 12;
// The first frame is shown enlarged up to this size.
constexpr int FrameRoom = 640;

// The first frame as grey, from the sky's level to its brightest cell.
QImage greyOf(const lightcurve::Image& image, const lightcurve::Sky& sky)
{
    const float top = *std::max_element(image.values.begin(), image.values.end());
    const double low = sky.level - 2 * sky.noise;
    const double span = std::max(double(top) - low, 1.0);
    QImage grey(image.box.width, image.box.height, QImage::Format_Grayscale8);
    for (int y = 0; y < image.box.height; ++y) {
        uchar* line = grey.scanLine(y);
        for (int x = 0; x < image.box.width; ++x)
            // The square root brings a faint reference up beside a bright target.
            line[x] = uchar(std::lround(
                255 * std::sqrt(std::clamp((double(image.at(x, y)) - low) / span, 0.0, 1.0))));
    }
    return grey;
}

QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString reductionFaultText(lightcurve::Reduction::Fault fault)
{
    using Fault = lightcurve::Reduction::Fault;
    switch (fault) {
    case Fault::None: return {};
    case Fault::Unread: return u16(u"動画の最初のフレームを読めません。");
    case Fault::NoSpots:
        return u16(
            u"最初のフレームに衛星が二つ見つかりません。目標と比較星をクリックしてください。");
    case Fault::NotTheTarget: return u16(u"目標はこの現象で暗くなる衛星ではありません。");
    case Fault::ReferenceInEvent: return u16(u"比較に選んだ衛星はこの現象に加わっています。");
    case Fault::Unidentified:
        return u16(
            u"予報の配置の位置に目標と比較の衛星が見つかりません。クリックで選んでください。");
    case Fault::OutsideFrame: return u16(u"選んだ位置がフレームの外です。");
    case Fault::NoFit:
        return u16(u"現象の間のフレームが少なすぎて光度曲線を合わせられません。動画は現象を含んでい"
                   u"ますか？");
    }
    return {};
}

}  // namespace

// The first frame enlarged, its spots ringed, the target and the reference named.
class FrameView : public QWidget {
public:
    explicit FrameView(LightcurveWindow* window) : QWidget(window), window_(window) {}

    void show(QImage image)
    {
        image_ = std::move(image);
        zoom_ = std::max(1, FrameRoom / std::max(image_.width(), 1));
        setFixedSize(image_.size() * zoom_);
        update();
    }
    void mark(std::vector<lightcurve::Spot> spots, std::optional<lightcurve::Point> target,
              std::optional<lightcurve::Point> reference)
    {
        spots_ = std::move(spots);
        target_ = target;
        reference_ = reference;
        update();
    }
    // A cell's centre is at whole numbers.
    QPointF widgetOf(lightcurve::Point cell) const
    {
        return {(cell.x + 0.5) * zoom_, (cell.y + 0.5) * zoom_};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (image_.isNull())
            return;
        painter.drawImage(rect(), image_);
        painter.setRenderHint(QPainter::Antialiasing);
        const double ring = std::max(4.0, 2.5 * zoom_);
        painter.setPen(QPen(QColor(240, 200, 40), 1));
        for (const lightcurve::Spot& s : spots_)
            painter.drawEllipse(widgetOf(s.at), ring, ring);
        const auto named = [&](std::optional<lightcurve::Point> at, QColor colour,
                               const QString& name) {
            if (!at)
                return;
            const QPointF p = widgetOf(*at);
            painter.setPen(QPen(colour, 2));
            painter.drawEllipse(p, ring + 3, ring + 3);
            painter.drawText(p + QPointF(ring + 5, -ring - 2), name);
        };
        named(target_, QColor(60, 220, 90), u16(u"目標"));
        named(reference_, QColor(90, 160, 255), u16(u"比較"));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || image_.isNull())
            return;
        const QPointF p = event->position();
        window_->pickAt({p.x() / zoom_ - 0.5, p.y() / zoom_ - 0.5});
    }

private:
    LightcurveWindow* window_;
    QImage image_;
    int zoom_ = 1;
    std::vector<lightcurve::Spot> spots_;
    std::optional<lightcurve::Point> target_, reference_;
};

// The command's plot, scaled to the room it is given.
class PlotView : public QWidget {
public:
    explicit PlotView(QWidget* parent) : QWidget(parent)
    {
        setMinimumSize(lightcurve::LightcurvePlotSize / 2);
    }
    void show(const lightcurve::Reduction* reduction, const lightcurve::PredictedCurve* curve)
    {
        reduction_ = reduction;
        curve_ = curve;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!reduction_ || !curve_)
            return;
        const QSize size = lightcurve::LightcurvePlotSize;
        const double scale =
            std::min(double(width()) / size.width(), double(height()) / size.height());
        painter.scale(scale, scale);
        lightcurve::PaintLightcurvePlot(painter, *reduction_, *curve_,
                                        lightcurve::LightcurvePlotTitle(*reduction_, *curve_));
    }

private:
    const lightcurve::Reduction* reduction_ = nullptr;
    const lightcurve::PredictedCurve* curve_ = nullptr;
};

namespace {

QPushButton* button(QWidget* parent, const char* name, const char16_t* caption, const char16_t* tip)
{
    auto* b = new QPushButton(u16(caption), parent);
    b->setObjectName(name);
    b->setToolTip(u16(tip));
    b->setAccessibleName(u16(tip));
    b->setAutoDefault(false);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const char16_t* tip)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setToolTip(u16(tip));
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

LightcurveWindow::LightcurveWindow(const phenomena::MutualEvent& event, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , event_(event)
    , curve_(event)
{
    setObjectName("LightcurveWindow");
    if (parent)
        setFont(parent->font());
    toolkit::closeOnEscape(this);
    const QString code = QString::fromStdString(phenomena::CodeOf(event_));
    setWindowTitle(u16(u"光度曲線（") + code + u16(u"）— Tavorin"));

    open_ = button(this, "LightcurveOpen", u"動画を開く…", u"現象を撮った SER 動画を開きます");
    frame_ = new FrameView(this);
    frame_->setObjectName("LightcurveFrame");
    frame_->setToolTip(u16(u"最初のフレーム。衛星をクリックすると目標、もう一度で比較を選びます"));
    picks_ = label(this, "LightcurvePicks", u"測光する目標と比較の衛星");
    measure_ = button(this, "LightcurveMeasure", u"測定",
                      u"全フレームを測光し、予報の光度曲線に合わせて O−C を求めます");
    measure_->setEnabled(false);
    plot_ = new PlotView(this);
    plot_->setObjectName("LightcurvePlot");
    plot_->setToolTip(u16(u"測光値（点）、O−C だけずらした予報（赤）、予報そのもの（破線）"));
    result_ = label(this, "LightcurveResult", u"観測−予報の時刻差（1σ）と減光の深さ");
    status_ = label(this, "LightcurveStatus", u"直前の操作の結果");

    auto* heading =
        new QLabel(code + u16(u"　") + QString::fromStdString(observing::MutualTermOf(event_)) +
                       u16(u"　極大 ") +
                       QString::fromStdString(observing::JstStampOf(event_.maxJdUt).substr(0, 19)) +
                       u16(u"（日本標準時、予報）"),
                   this);
    heading->setObjectName("LightcurveEvent");
    heading->setToolTip(u16(u"光度曲線を求める相互現象"));
    auto* top = new QHBoxLayout;
    top->addWidget(heading, 1);
    top->addWidget(open_);
    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(picks_, 1);
    pickRow->addWidget(measure_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frame_, 0, Qt::AlignHCenter);
    layout->addLayout(pickRow);
    layout->addWidget(plot_, 1);
    layout->addWidget(result_);
    layout->addWidget(status_);
    say(u16(u"「動画を開く…」で現象を撮った SER 動画を選んでください。"));

    connect(open_, &QPushButton::clicked, this, &LightcurveWindow::chooseVideo);
    connect(measure_, &QPushButton::clicked, this, &LightcurveWindow::measureVideo);
}

LightcurveWindow::~LightcurveWindow() = default;

void LightcurveWindow::chooseVideo()
{
    auto* dialog = new QFileDialog(this, u16(u"光度曲線の動画を開く"), QFileInfo(path_).path(),
                                   u16(u"SER 動画 (*.ser);;すべてのファイル (*)"));
    dialog->setObjectName("LightcurveOpenDialog");
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &LightcurveWindow::openVideo);
    dialog->open();
}

bool LightcurveWindow::openVideo(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    lightcurve::SerFrames::Opening opening =
        lightcurve::SerFrames::Open(QFile::encodeName(path).toStdString());
    if (!opening.video) {
        say(u16(u"開けなかった動画: ") + name + u'\n' +
            measurewindow::CaptureFaultText(opening.fault));
        return false;
    }
    const lightcurve::ClockSetting clock = lightcurve::ClockOf(*opening.video, std::nullopt);
    lightcurve::Image first;
    if (!clock.clock) {
        say(name +
            u16(u": 動画に時刻がありません（フレームの時刻もヘッダーの開始時刻もありません）。"));
        return false;
    }
    if (!opening.video->read(0, {0, 0, opening.video->width(), opening.video->height()}, first)) {
        say(name + u16(u": 最初のフレームを読めません。"));
        return false;
    }
    path_ = path;
    video_ = std::move(opening.video);
    clock_ = clock.clock;
    reduction_.reset();
    plot_->show(nullptr, nullptr);
    result_->clear();
    const lightcurve::Sky sky = lightcurve::SkyOf(first);
    spots_ = lightcurve::FindSpots(first, sky, SpotSigmas, SpotsApart);
    frame_->show(greyOf(first, sky));
    setWindowTitle(u16(u"光度曲線（") + QString::fromStdString(phenomena::CodeOf(event_)) +
                   u16(u"）— ") + name);

    // The picks the command would make: the reduction's plan, stopped at its first frame.
    const lightcurve::Reduction plan =
        lightcurve::Reduce(*video_, *clock_, curve_, {}, [](int64_t) { return false; });
    picking_ = picked_ = false;
    targetAt_.reset();
    referenceAt_.reset();
    defaultReferenceAt_.reset();
    defaultReference_ = 0;
    QString told = name + u16(u" を開きました（%1 フレーム）。").arg(video_->frames());
    if (plan.fault == lightcurve::Reduction::Fault::None ||
        plan.fault == lightcurve::Reduction::Fault::NoFit) {
        targetAt_ = plan.plan.targetAt;
        referenceAt_ = defaultReferenceAt_ = plan.plan.referenceAt;
        defaultReference_ = plan.plan.reference;
    } else {
        told += reductionFaultText(plan.fault);
    }
    if (clock_->noFrameTimes())
        told += u16(u"フレームに時刻がないため、ヘッダーの開始からファイルの更新時刻まで等間隔と"
                    u"みなします。");
    say(told);
    showPicks();
    return true;
}

void LightcurveWindow::pickAt(lightcurve::Point cell)
{
    if (!video_)
        return;
    // The nearest spot within reach, else the place clicked.
    const double reach =
        PickReach / std::max(1.0, frame_->widgetOf({1, 0}).x() - frame_->widgetOf({0, 0}).x());
    lightcurve::Point at = cell;
    double nearest = reach;
    for (const lightcurve::Spot& s : spots_) {
        const double d = std::hypot(s.at.x - cell.x, s.at.y - cell.y);
        if (d <= nearest)
            nearest = d, at = s.at;
    }
    if (!picking_) {
        targetAt_ = at;
        referenceAt_.reset();
    } else {
        referenceAt_ = at;
    }
    picking_ = !picking_;
    picked_ = true;
    showPicks();
}

bool LightcurveWindow::isDefaultReference() const
{
    return referenceAt_ && defaultReferenceAt_ && defaultReference_ != 0 &&
           std::hypot(defaultReferenceAt_->x - referenceAt_->x,
                      defaultReferenceAt_->y - referenceAt_->y) < 1;
}

void LightcurveWindow::showPicks()
{
    const auto where = [](std::optional<lightcurve::Point> p) {
        return p ? QStringLiteral("(%1, %2)").arg(fixed(p->x, 1), fixed(p->y, 1)) : u16(u"未選択");
    };
    picks_->setText(
        u16(u"目標 %1 %2　比較 %3 %4%5")
            .arg(QString::fromUtf8(observing::MoonNameOf(event_.passive)), where(targetAt_),
                 isDefaultReference() ? QString::fromUtf8(observing::MoonNameOf(defaultReference_))
                                      : QString(),
                 where(referenceAt_),
                 picked_ ? u16(u"（クリックで選択）") : u16(u"（予報の配置から）")));
    frame_->mark(spots_, targetAt_, referenceAt_);
    measure_->setEnabled(video_ && targetAt_ && referenceAt_);
}

bool LightcurveWindow::measureVideo()
{
    if (!video_ || !targetAt_ || !referenceAt_)
        return false;
    lightcurve::Request request;
    if (picked_) {
        // The file's own pixels, as --at gives them.
        const int cell = video_->cellSize();
        const double half = (cell - 1) / 2.0;
        request.targetAt =
            lightcurve::Point{targetAt_->x * cell + half, targetAt_->y * cell + half};
        request.referenceAt =
            lightcurve::Point{referenceAt_->x * cell + half, referenceAt_->y * cell + half};
        // The configuration's reference where it is the one clicked.
        if (isDefaultReference())
            request.reference = defaultReference_;
    }
    const int64_t frames = video_->frames();
    QProgressDialog progress(u16(u"測光しています…"), u16(u"中止"), 0, int(frames), this);
    progress.setObjectName("LightcurveProgress");
    progress.setWindowTitle(u16(u"測定"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    measure_->setEnabled(false);
    open_->setEnabled(false);
    lightcurve::Reduction done =
        lightcurve::Reduce(*video_, *clock_, curve_, request, [&](int64_t f) {
            // A step of the bar each hundredth of the video keeps the window going.
            if (f % std::max<int64_t>(frames / 100, 1) == 0 || f == frames) {
                progress.setValue(int(f));
                QCoreApplication::processEvents();
            }
            return !progress.wasCanceled();
        });
    const bool cancelled = progress.wasCanceled();
    progress.reset();
    open_->setEnabled(true);
    measure_->setEnabled(true);
    if (cancelled) {
        say(u16(u"測定を中止しました。"));
        return false;
    }
    if (done.fault != lightcurve::Reduction::Fault::None) {
        say(reductionFaultText(done.fault));
        if (done.fault != lightcurve::Reduction::Fault::NoFit)
            return false;
    }
    reduction_ = std::move(done);
    plot_->show(&*reduction_, &curve_);
    int points = 0;
    for (const lightcurve::FrameRow& row : reduction_->rows)
        points += row.flags == 0;
    if (reduction_->fit) {
        const lightcurve::CurveFit& fit = *reduction_->fit;
        result_->setText(u16(u"O−C %1 ± %2 秒（観測 − 予報）　減光の深さ 観測 %3・予報 %4　"
                             u"χ² %5")
                             .arg(fixed(fit.ocSeconds, 2), fixed(fit.ocSigmaSeconds, 2),
                                  fixed(fit.depthObserved, 4), fixed(curve_.depth(), 4),
                                  fixed(fit.chi2, 3)));
        say(u16(u"%1 フレームを測光しました（使えたもの %2）。")
                .arg(reduction_->rows.size())
                .arg(points));
    } else {
        result_->clear();
    }
    return bool(reduction_->fit);
}

void LightcurveWindow::say(const QString& text) { status_->setText(text); }

}  // namespace lightcurvewindow
