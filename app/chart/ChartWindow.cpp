#include "app/chart/ChartWindow.h"

#include "chart/ChartPainting.h"
#include "numeric/Arithmetic.h"
#include "observing/Instants.h"
#include "phenomena/Phenomena.h"
#include "toolkit/CloseOnEscape.h"
#include "toolkit/Utf16.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace chart {

namespace {

using toolkit::u16;

QPushButton* stepButton(QWidget* parent, const char* name, const char16_t* caption,
                        const char16_t* tip)
{
    auto* button = new QPushButton(u16(caption), parent);
    button->setObjectName(name);
    button->setToolTip(u16(tip));
    button->setAccessibleName(u16(tip));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The chart at its own size; a click is read back as the instant at its height.
class ChartCanvas : public QWidget {
public:
    explicit ChartCanvas(ChartWindow* window) : QWidget(window), window_(window)
    {
        setObjectName("ChartCanvas");
        setToolTip(u16(u"クリックした日と時刻を主ウィンドウに表示します"));
        setCursor(Qt::CrossCursor);
    }

    // A month of samples, or none for a month that cannot be charted.
    void useSamples(std::optional<MonthSamples> samples)
    {
        samples_ = std::move(samples);
        update();
    }

    void useLayout(const Layout& layout)
    {
        layout_ = layout;
        setFixedSize(layout.width, layout.height);
        update();
    }

    void mark(std::optional<double> jdUt)
    {
        mark_ = jdUt;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (samples_)
            PaintChart(painter, *samples_, layout_, mark_);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const double y = event->position().y();
        // Without samples no chart is drawn: the layout left is a month shown before.
        if (!samples_ || event->button() != Qt::LeftButton || y < layout_.top ||
            y >= layout_.bottom)
            return;
        // The hour the click falls in, as JST clock time.
        observer::Instant at = observing::NearestSecondOf(layout_.jdUtAt(y));
        at.seconds = numeric::floorDiv(at.seconds, 3600) * 3600;
        emit window_->instantChosen(observer::JstOf(at));
    }

private:
    ChartWindow* window_;
    std::optional<MonthSamples> samples_;
    Layout layout_{};
    std::optional<double> mark_;
};

ChartWindow::ChartWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("ChartWindow");
    if (parent)
        setFont(parent->font());  // a window takes none from its parent: the program's face
    previous_ = stepButton(this, "PrevMonth", u"◀", u"前の月の図（PageUp）");
    next_ = stepButton(this, "NextMonth", u"▶", u"次の月の図（PageDown）");
    previous_->setShortcut(QKeySequence(Qt::Key_PageUp));
    next_->setShortcut(QKeySequence(Qt::Key_PageDown));
    title_ = new QLabel(this);
    title_->setObjectName("ChartTitle");
    canvas_ = new ChartCanvas(this);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("ChartScroll");
    scroll_->setWidget(canvas_);
    scroll_->setAlignment(Qt::AlignHCenter);

    auto* months = new QHBoxLayout;
    months->addWidget(previous_);
    months->addWidget(title_, 1, Qt::AlignCenter);
    months->addWidget(next_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(months);
    layout->addWidget(scroll_);
    resize(DefaultWidth + 40, 760);

    toolkit::closeOnEscape(this);
    connect(previous_, &QPushButton::clicked, this, [this] { step(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { step(+1); });
}

void ChartWindow::step(int months)
{
    // A key's click lands a moment after the key, when the instant may have brought an end
    // of the months charted and disabled its button: Qt delivers that click all the same.
    const Month shifted = Shifted(month_, months);
    if (IsCharted(shifted))
        showMonth(shifted);
}

void ChartWindow::follow(double jdUt)
{
    canvas_->mark(jdUt);
    const Month holding = MonthHolding(jdUt);
    if (holding == followed_)
        return;
    followed_ = holding;
    if (holding != month_)
        showMonth(holding);
}

void ChartWindow::showMonth(Month month)
{
    month_ = month;
    previous_->setEnabled(IsCharted(Shifted(month_, -1)));
    next_->setEnabled(IsCharted(Shifted(month_, 1)));
    resample();
}

void ChartWindow::useOrientation(bool telescope)
{
    telescope_ = telescope;
    relayout();
}

void ChartWindow::useSite(const phenomena::Site& site)
{
    site_ = site;
    resample();
}

void ChartWindow::resample()
{
    if (!IsCharted(month_)) {
        canvas_->useSamples(std::nullopt);
        relayout();
        return;
    }
    canvas_->useSamples(SampleMonth(month_, StepMinutesFor(DefaultWidth), site_));
    relayout();
}

void ChartWindow::relayout()
{
    const QString title = IsCharted(month_) ? TitleOf(month_, telescope_)
                                            : u16(u"月間図は %1年から %2年まで描けます")
                                                  .arg(phenomena::FirstYear)
                                                  .arg(phenomena::LastYear);
    title_->setText(title);
    setWindowTitle(title + u16(u" — Tavorin"));
    if (IsCharted(month_))
        canvas_->useLayout(LayoutOf(DefaultWidth, SpanOf(month_), telescope_));
}

}  // namespace chart
