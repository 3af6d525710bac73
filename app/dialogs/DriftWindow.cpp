#include "app/dialogs/DriftWindow.h"

#include "log/LogDrift.h"
#include "toolkit/BesideWindow.h"
#include "toolkit/CloseOnEscape.h"

#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Points of the built-in prediction across the chart, as many as the command's chart takes.
constexpr int PredictionSamples = 200;

}  // namespace

// The chart as large as the canvas has room for at its page's shape, centred on white.
class DriftCanvas : public QWidget {
public:
    explicit DriftCanvas(DriftWindow* window) : QWidget(window), window_(window)
    {
        setObjectName("DriftCanvas");
    }

    // The chart's page at a width: its height follows the width.
    QSize pageOf(int width) const { return drift::DriftLayoutOf(window_->data(), width).size; }

    QRect chartRect() const
    {
        const QSize widest = pageOf(drift::MaxChartWidth);
        const int fitting = int(std::floor(double(height()) * widest.width() / widest.height()));
        const int chartWidth =
            std::clamp(std::min(width(), fitting), drift::MinChartWidth, drift::MaxChartWidth);
        const QSize size = pageOf(chartWidth);
        return QRect(QPoint(std::max(0, (width() - size.width()) / 2),
                            std::max(0, (height() - size.height()) / 2)),
                     size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const QRect place = chartRect();
        const drift::ChartData& data = window_->data();
        painter.translate(place.topLeft());
        drift::PaintDriftChart(painter, data, drift::DriftLayoutOf(data, place.width()));
    }

private:
    DriftWindow* window_;
};

DriftWindow::DriftWindow(const drift::Fit& fit, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("DriftWindow");
    if (parent)
        setFont(parent->font());  // a window takes none from its parent: the program's face
    canvas_ = new DriftCanvas(this);
    useFit(fit);
    canvas_->setMinimumSize(canvas_->pageOf(drift::MinChartWidth));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas_);
    toolkit::closeOnEscape(this);
}

void DriftWindow::useFit(const drift::Fit& fit)
{
    data_ = {"GRS", 2, fit, {}};
    // The prediction spans the dates the measurements lay out, whatever the width.
    const drift::ChartLayout layout = drift::DriftLayoutOf(data_, drift::DefaultChartWidth);
    data_.prediction =
        drift::GrsPredictionAcross(layout.firstDay, layout.lastDay, PredictionSamples);
    setWindowTitle(drift::DriftTitleOf(data_) + QString::fromUtf16(u" — Tavorin"));
    canvas_->update();
}

void DriftWindow::placeBeside(const QWidget* anchor)
{
    QSize page = canvas_->pageOf(drift::DefaultChartWidth);
    if (const QScreen* screen = anchor->screen()) {
        // Room for the window manager's frame, as much as the anchor's takes.
        const QSize room =
            screen->availableGeometry().size() - (anchor->frameGeometry().size() - anchor->size());
        const double shrink = std::min(
            {1.0, double(room.width()) / page.width(), double(room.height()) / page.height()});
        page =
            canvas_->pageOf(std::max(drift::MinChartWidth, int(std::floor(page.width() * shrink))));
    }
    resize(page);
    toolkit::placeBeside(this, anchor, page.height());
}

QRect DriftWindow::chartRect() const { return canvas_->chartRect(); }
