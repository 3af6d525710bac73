#include "app/measure/MeasureWindow.h"

#include "app/measure/FileFaults.h"
#include "log/MeasurementLog.h"
#include "measure/DiskGeometry.h"
#include "measure/InstantView.h"
#include "measure/MeasuredFile.h"
#include "measure/OutlineFit.h"
#include "measure/OutlineGrid.h"
#include "observing/InstantFigures.h"
#include "toolkit/CloseOnEscape.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace measurewindow {

namespace {

QString u16(const char16_t* text) { return QString::fromUtf16(text); }

// The features offered; any other name may be typed.
const char16_t* const Features[] = {u"GRS", u"BA", u"NEB", u"SEB", u"NTB", u"STB"};
const char16_t* const Columns[] = {u"模様",  u"x",      u"y",      u"経度Ⅰ", u"経度Ⅱ",
                                   u"経度Ⅲ", u"面緯度", u"心緯度", u"μ",     u"記録"};
// The keys' steps: pixels, pixels with Shift, pixels of radius, degrees of turn.
constexpr double Step = 1, ShiftStep = 10, SizeStep = 1, TurnStep = 1;

const ephemeris::GrsTable& grsTable()
{
    static const ephemeris::GrsTable table = [] {
        ephemeris::GrsTable t;
        ephemeris::FillGrsTable(t);
        return t;
    }();
    return table;
}

QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString jstText(observer::Instant instant)
{
    const observer::CivilTime t = observer::JstOf(instant);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                             t.minute, t.second);
}

template <typename T>
T* named(T* widget, const char* name, const char16_t* tip)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setToolTip(u16(tip));
    return widget;
}

}  // namespace

// The image fitted into the widget, the outline and its grid over it; a click measures the
// pixel under it and the keys nudge the outline.
class MeasureCanvas : public QWidget {
public:
    MeasureCanvas(MeasureWindow* window) : QWidget(window), window_(window)
    {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::CrossCursor);
        setMinimumSize(320, 240);
    }

    void show(QImage image)
    {
        shown_ = std::move(image);
        update();
    }

    // What is drawn over the image: the outline and the view, when both are known.
    void overlay(std::optional<measure::Outline> outline, std::optional<measure::View> view,
                 bool shown)
    {
        outline_ = outline;
        view_ = view;
        overlaid_ = shown;
        update();
    }

    // The scale from the image's pixels to the widget's, and where the image's corner lies.
    double scale() const
    {
        if (shown_.isNull())
            return 1;
        return std::min(width() / double(shown_.width()), height() / double(shown_.height()));
    }
    QPointF corner() const
    {
        const double s = scale();
        return {(width() - shown_.width() * s) / 2, (height() - shown_.height() * s) / 2};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (shown_.isNull())
            return;
        const double s = scale();
        painter.translate(corner());
        painter.scale(s, s);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, s < 1);
        painter.drawImage(QPointF(0, 0), shown_);
        if (overlaid_ && outline_ && view_)
            measure::PaintOutlineGrid(painter, *outline_, *view_);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        setFocus();
        if (event->button() != Qt::LeftButton || shown_.isNull())
            return;
        const QPointF at = (event->position() - corner()) / scale();
        // The pixel (0, 0) is the centre of the top-left pixel.
        window_->measureAt(at.x() - 0.5, at.y() - 0.5);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const double step = event->modifiers() & Qt::ShiftModifier ? ShiftStep : Step;
        switch (event->key()) {
        case Qt::Key_Left: window_->nudge(-step, 0, 0, 0); break;
        case Qt::Key_Right: window_->nudge(step, 0, 0, 0); break;
        case Qt::Key_Up: window_->nudge(0, -step, 0, 0); break;
        case Qt::Key_Down: window_->nudge(0, step, 0, 0); break;
        case Qt::Key_PageUp: window_->nudge(0, 0, SizeStep, 0); break;
        case Qt::Key_PageDown: window_->nudge(0, 0, -SizeStep, 0); break;
        case Qt::Key_BracketLeft: window_->nudge(0, 0, 0, TurnStep); break;
        case Qt::Key_BracketRight: window_->nudge(0, 0, 0, -TurnStep); break;
        case Qt::Key_T: window_->nudge(0, 0, 0, 180); break;
        default: QWidget::keyPressEvent(event); return;
        }
        event->accept();
    }

private:
    MeasureWindow* window_;
    QImage shown_;
    std::optional<measure::Outline> outline_;
    std::optional<measure::View> view_;
    bool overlaid_ = true;
};

MeasureWindow::MeasureWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("MeasureWindow");
    setWindowTitle(u16(u"画像を測る"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    open_ = named(new QPushButton(u16(u"開く…"), this), "MeasureOpen",
                  u"測る画像（PNG・TIFF・JPEG・FITS、または SER 動画の中央のフレーム）を開きます");
    time_ = named(new QLineEdit(this), "MeasureTime",
                  u"画像の時刻（日本標準時）。ファイルから読んだ時刻を直すこともできます。"
                  u"2026-12-22T21:30:15 のように書き、Enter で決まります");
    time_->setPlaceholderText(u16(u"2026-12-22T21:30:15"));
    auto_ = named(new QPushButton(u16(u"自動"), this), "MeasureAuto",
                  u"木星の輪郭を画像から求めます（縁の明るさがいちばん急に落ちる所に楕円を"
                  u"合わせます）。北の向きは 180° の違いを区別できないので、逆なら T キーで"
                  u"回してください");
    grid_ = named(new QCheckBox(u16(u"輪郭と経緯線"), this), "MeasureGrid",
                  u"輪郭、中央子午線（赤）、体系Ⅱの経度と緯度の 10° ごとの線を重ねて表示します");
    grid_->setChecked(true);
    mirror_ = named(new QCheckBox(u16(u"鏡像"), this), "MeasureMirror",
                    u"天頂プリズムなどで左右が裏返った画像のときにチェックします");
    outlineText_ = named(new QLabel(this), "MeasureOutline",
                         u"輪郭: 中心（ピクセル）、赤道半径、北の向き（上から反時計回り）、"
                         u"自動で求めたときは縁の点の残差");
    canvas_ = named(new MeasureCanvas(this), "MeasureCanvas",
                    u"模様をクリックすると、その経度と緯度を下の表に加えます。"
                    u"← → ↑ ↓ で輪郭を動かし（Shift で 10 ピクセル）、PageUp / PageDown で"
                    u"大きさを、[ ] で向きを 1° ずつ、T で 180° 回します");
    feature_ = named(new QComboBox(this), "MeasureFeature",
                     u"クリックで測る模様の名前。一覧から選ぶか、書き入れます");
    feature_->setEditable(true);
    for (const char16_t* f : Features)
        feature_->addItem(u16(f));
    toLog_ = named(new QCheckBox(u16(u"記録する"), this), "MeasureToLog",
                   u"測った行を、画像の名前とハッシュを付けて測定記録（tavorin log）に入れます");
    toLog_->setChecked(true);
    copy_ = named(new QPushButton(u16(u"行をコピー"), this), "MeasureCopy",
                  u"選んだ行（選んでいなければすべての行）を表計算ソフトに貼れる形でコピーします");
    rows_ = named(new QTableWidget(0, int(std::size(Columns)), this), "MeasureRows",
                  u"測った模様: 体系Ⅰ・Ⅱ・Ⅲの経度、面緯度と心緯度（度）、μ（視線と面の法線の"
                  u"なす角の余弦）、測定記録の番号");
    QStringList headers;
    for (const char16_t* c : Columns)
        headers << u16(c);
    rows_->setHorizontalHeaderLabels(headers);
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows_->verticalHeader()->hide();
    rows_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    rows_->setMaximumHeight(180);
    status_ = named(new QLabel(this), "MeasureStatus", u"最後の操作の結果");
    status_->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->addWidget(open_);
    top->addWidget(new QLabel(u16(u"時刻（JST）"), this));
    top->addWidget(time_, 1);
    top->addWidget(auto_);
    top->addWidget(grid_);
    top->addWidget(mirror_);
    auto* under = new QHBoxLayout;
    under->addWidget(new QLabel(u16(u"模様"), this));
    under->addWidget(feature_);
    under->addWidget(toLog_);
    under->addStretch(1);
    under->addWidget(copy_);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(outlineText_);
    all->addWidget(canvas_, 1);
    all->addLayout(under);
    all->addWidget(rows_);
    all->addWidget(status_);
    resize(880, 820);

    connect(open_, &QPushButton::clicked, this, &MeasureWindow::chooseFile);
    connect(time_, &QLineEdit::editingFinished, this, &MeasureWindow::readTime);
    connect(auto_, &QPushButton::clicked, this, &MeasureWindow::fitOutline);
    connect(grid_, &QCheckBox::stateChanged, this, &MeasureWindow::showOutline);
    connect(mirror_, &QCheckBox::stateChanged, this, [this] {
        if (outline_)
            outline_->mirror = mirror_->isChecked();
        showOutline();
    });
    connect(copy_, &QPushButton::clicked, this, &MeasureWindow::copyRows);
    toolkit::closeOnEscape(this);
    showOutline();
}

void ChooseImage(QWidget* parent, const char* name, const QString& folder,
                 std::function<void(const QString&)> chosen)
{
    auto* dialog = new QFileDialog(parent, u16(u"測る画像を開く"), folder,
                                   u16(u"画像と動画 (*.png *.tif *.tiff *.jpg *.jpeg *.fits *.fit "
                                       u"*.fts *.ser);;すべてのファイル (*)"));
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, parent, std::move(chosen));
    dialog->open();
}

void MeasureWindow::chooseFile()
{
    ChooseImage(this, "MeasureOpenDialog", QFileInfo(path_).path(),
                [this](const QString& path) { openFile(path); });
}

bool MeasureWindow::openFile(const QString& path)
{
    measure::MeasuredFile file =
        measure::ReadMeasuredFile(QFile::encodeName(path).toStdString(), std::nullopt);
    const QString name = QFileInfo(path).fileName();
    if (!file.image.image) {
        using Fault = measure::SerFrameReading::Fault;
        const QString why = file.video && file.frame.fault == Fault::NotOpened
                                ? CaptureFaultText(file.frame.video)
                            : file.video ? u16(u"フレームを読めません。")
                                         : ImageFaultText(file.image);
        say(u16(u"開けなかったファイル: ") + name + u'\n' + why);
        return false;
    }
    path_ = path;
    sha256_.clear();
    image_ = std::move(*file.image.image);
    setWindowTitle(u16(u"画像を測る — ") + name);
    canvas_->show(measure::ShownImage(*image_));
    outline_.reset();
    rmsPx_.reset();
    const QString frame = file.video ? QString::fromUtf16(u"（%1 フレーム中の %2）")
                                           .arg(file.frame.frames)
                                           .arg(file.frame.frame)
                                     : QString();
    if (file.time) {
        time_->setText(jstText(*file.time));
        readTime();
        fitOutline();
        if (!frame.isEmpty())
            say(status_->text() + frame);
    } else {
        time_->clear();
        instant_.reset();
        view_.reset();
        say(u16(u"ファイルに時刻がありません（") + CaptureFaultText(file.timeFault) +
            u16(u"）。時刻を入れて Enter を押し、「自動」で輪郭を求めてください。") + frame);
    }
    showOutline();
    return true;
}

void MeasureWindow::readTime()
{
    const observer::TimeReading r = observer::ReadTime(time_->text().toStdString());
    if (!r.error.empty()) {
        instant_.reset();
        view_.reset();
        say(u16(u"時刻を読めません。2026-12-22T21:30:15 のように書いてください。"));
    } else {
        instant_ = r.instant;
        view_ = measure::ViewAt(observing::FiguresOf(r.instant, grsTable()).figures);
    }
    showOutline();
}

void MeasureWindow::fitOutline()
{
    if (!image_ || !view_) {
        say(image_ ? u16(u"先に画像の時刻を入れてください。") : u16(u"先に画像を開いてください。"));
        return;
    }
    const measure::OutlineFitting fitting = measure::FitOutline(*image_, *view_);
    if (!fitting.found) {
        switch (fitting.fault) {
        case measure::FitFault::NoDisk: say(u16(u"空から浮かぶ円盤が見つかりません。")); break;
        case measure::FitFault::TooSmall:
            say(u16(u"円盤が小さすぎて測れません（半径 10 ピクセル未満）。"));
            break;
        case measure::FitFault::Cut:
            say(u16(u"縁が画像に十分に入っていないか、縁の外に空がありません。"));
            break;
        }
        return;
    }
    outline_ = fitting.found->outline;
    outline_->mirror = mirror_->isChecked();
    rmsPx_ = fitting.found->rmsPx;
    say(QString::fromUtf16(u"輪郭を求めました（縁の点 %1 個、残差 %2 ピクセル）。北の向きが逆なら "
                           u"T キーで 180° 回してください。")
            .arg(fitting.found->pointsKept)
            .arg(fixed(fitting.found->rmsPx, 2)));
    showOutline();
}

void MeasureWindow::nudge(double dx, double dy, double dReq, double dAngle)
{
    if (!outline_)
        return;
    outline_->cx += dx;
    outline_->cy += dy;
    outline_->req = std::max(measure::MinRadiusPx, outline_->req + dReq);
    outline_->angle = std::fmod(outline_->angle + dAngle + 360, 360.0);
    // Moved by hand, the fit's residual no longer describes it.
    rmsPx_.reset();
    showOutline();
}

void MeasureWindow::showOutline()
{
    auto_->setEnabled(image_.has_value());
    canvas_->overlay(outline_, view_, grid_->isChecked());
    if (!outline_) {
        outlineText_->setText(u16(u"輪郭: まだありません"));
        return;
    }
    const measure::Outline& o = *outline_;
    QString text = QString::fromUtf16(u"輪郭: 中心 (%1, %2)  赤道半径 %3  北の向き %4°  %5")
                       .arg(fixed(o.cx, 2), fixed(o.cy, 2), fixed(o.req, 2), fixed(o.angle, 1),
                            o.mirror ? u16(u"鏡像") : u16(u"鏡像でない"));
    if (rmsPx_)
        text += QString::fromUtf16(u"  残差 %1 ピクセル").arg(fixed(*rmsPx_, 2));
    if (view_)
        text += QString::fromUtf16(u"   CM Ⅱ %1°  DE %2°")
                    .arg(fixed(view_->cm[1], 2), fixed(view_->de, 2));
    outlineText_->setText(text);
}

void MeasureWindow::measureAt(double x, double y)
{
    if (!outline_ || !view_) {
        say(u16(u"先に時刻を入れ、輪郭を求めてください。"));
        return;
    }
    const std::optional<measure::SurfacePoint> p = measure::PointAt(*outline_, *view_, x, y);
    if (!p) {
        say(QString::fromUtf16(u"(%1, %2) は円盤の外です。").arg(fixed(x, 1), fixed(y, 1)));
        return;
    }
    const int row = rows_->rowCount();
    rows_->insertRow(row);
    const QString cells[] = {feature_->currentText().trimmed(),
                             fixed(x, 1),
                             fixed(y, 1),
                             fixed(p->lon[0], 2),
                             fixed(p->lon[1], 2),
                             fixed(p->lon[2], 2),
                             fixed(p->latPg, 2),
                             fixed(p->latPc, 2),
                             fixed(p->mu, 3),
                             QString()};
    for (int c = 0; c < int(std::size(cells)); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        if (c > 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rows_->setItem(row, c, item);
    }
    rows_->scrollToBottom();
    QString said =
        QString::fromUtf16(u"%1: 経度Ⅱ %2°、面緯度 %3°").arg(cells[0], cells[4], cells[6]);
    if (toLog_->isChecked()) {
        if (const std::optional<int64_t> id = logRow(p->lon[1], p->latPg, p->mu)) {
            rows_->item(row, int(std::size(cells)) - 1)->setText(QString::number(*id));
            said += QString::fromUtf16(u"。測定記録の %1 番に入れました。").arg(*id);
        } else {
            return;
        }
    }
    say(said);
}

std::optional<int64_t> MeasureWindow::logRow(double lon2, double latPg, double mu)
{
    measurements::Measurement m;
    const std::optional<std::string> feature =
        measurements::FeatureName(feature_->currentText().toStdString());
    if (!feature) {
        say(u16(u"模様の名前が空か長すぎるため、測定記録には入れませんでした。"));
        return std::nullopt;
    }
    if (sha256_.isEmpty()) {
        QFile file(path_);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
            say(u16(u"画像のハッシュを求められず、測定記録には入れませんでした: ") +
                file.errorString());
            return std::nullopt;
        }
        sha256_ = QString::fromLatin1(hash.result().toHex());
    }
    m.feature = *feature;
    m.at = *instant_;
    m.system = 2;
    m.longitude = lon2;
    m.latPg = latPg;
    m.source = {measurements::Source::Kind::Image, QFileInfo(path_).fileName().toStdString(),
                sha256_.toStdString()};
    m.cm = view_->cm[1];
    m.mu = mu;
    try {
        measurements::MeasurementLog log(measurements::MeasurementLog::DefaultPath(),
                                         measurements::MeasurementLog::Access::Change);
        return log.add(m);
    } catch (const measurements::LogFault& f) {
        say(u16(u"測定記録に入れられませんでした: ") + f.path + u16(u"（") + f.detail + u16(u"）"));
        return std::nullopt;
    }
}

void MeasureWindow::copyRows()
{
    QList<int> chosen;
    for (const QModelIndex& index : rows_->selectionModel()->selectedRows())
        chosen << index.row();
    std::sort(chosen.begin(), chosen.end());
    if (chosen.isEmpty())
        for (int r = 0; r < rows_->rowCount(); ++r)
            chosen << r;
    QStringList lines;
    QStringList header;
    for (const char16_t* c : Columns)
        header << u16(c);
    lines << header.join(u'\t');
    for (const int r : chosen) {
        QStringList cells;
        for (int c = 0; c < rows_->columnCount(); ++c)
            cells << rows_->item(r, c)->text();
        lines << cells.join(u'\t');
    }
    QApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
    say(QString::fromUtf16(u"%1 行をコピーしました。").arg(chosen.size()));
}

void MeasureWindow::say(const QString& text) { status_->setText(text); }

}  // namespace measurewindow
