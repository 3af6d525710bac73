#pragma once
// The GRS's drift chart in a window of its own, opened from the GRS dialog: the chart
// `tavorin log chart GRS` writes (log/DriftChart.h), painted at the window's size with its
// height following the width, beside the main window on its screen; Esc closes it.

#include "log/DriftChart.h"

#include <QRect>
#include <QWidget>

class DriftCanvas;

class DriftWindow : public QWidget {
    Q_OBJECT
public:
    DriftWindow(const drift::Fit& fit, QWidget* parent);

    // A new fit of the log's GRS rows, with the built-in prediction across its dates.
    void useFit(const drift::Fit& fit);
    // Sized as the chart's page, as large as the command's chart or the anchor's screen
    // allows, and placed beside the anchor on its screen; before it is first shown.
    void placeBeside(const QWidget* anchor);

    const drift::ChartData& data() const { return data_; }
    // Where in the canvas (objectName DriftCanvas) the chart stands, at the width it is laid
    // out for.
    QRect chartRect() const;

private:
    drift::ChartData data_;
    DriftCanvas* canvas_;
};
