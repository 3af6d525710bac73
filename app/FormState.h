#pragma once
// The state the window's handlers share, with the types the computations rely on:
// Long = int32_t, Single = float, Double = double.

#include "ephemeris/ephemeris.h"
#include "numeric/Calendar.h"
#include "observer/MeasuredGrs.h"
#include "skyview/DesignSizes.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct FormState {
    // The instant of the last successful recalculation and its results (degrees).
    double currentJD = 0;
    double cmI = 0, cmII = 0, cmIII = 0;
    double jupiterJ = 0, phaseCorr = 0;
    double grsLong = 0;
    ephemeris::GrsTable grsTable{};
    // The observer's measured GRS longitude, shown and drawn in place of the prediction.
    std::optional<observer::MeasuredGrs> measuredGrs;

    // Days of months 1..12 (index 0 unused); February follows the year field.
    numeric::MonthDays monthDays = numeric::CommonYear;

    bool animating = false;

    // Display scale and layout.
    float viewScale = 0;
    float baseWidth = float(skyview::DesignWidth);
    float baseHeight = 0;
    int32_t centerX = 0, centerY = 0;

    // That instant's Julian Day in UT, as the moons' phenomena count time.
    double currentJdUt = 0;
    // Whether the sky is drawn in the disk's frame, as the phenomena library has it: Shadows
    // ticked, within the library's years. Then for the moons 1..4: each shadow some of which is
    // on the disk and its centre (twips from Jupiter's, before magnification), and each
    // eclipsed moon.
    bool diskFrame = false;
    std::array<bool, 5> shadowOnDisk{}, moonEclipsed{};
    std::array<int32_t, 5> shadowX{}, shadowY{};

    // The five bodies: 0 Jupiter, 1..4 the moons I..IV.
    std::array<int32_t, 5> bodyX{}, bodyY{};
    std::array<int32_t, 5> bodyRadius = skyview::BaseRadius;
    std::array<uint32_t, 5> bodyColor{};
    std::array<double, 5> bodyAspect{};
    std::array<QString, 5> moonLabel;
    std::array<double, 5> moonRadiusRatio{};

    // Zoom and panning.
    int32_t zoomFactor = 1;
    int32_t sliderZoom = 0;
    bool zoomed = false;
    int32_t zoomCenterX = 0, zoomCenterY = 0;

    // Selection on the sky view.
    bool selecting = false, selectionValid = false;
    int32_t selX1 = 0, selY1 = 0, selX2 = 0, selY2 = 0, bandX = 0, bandY = 0;
    int32_t lastX = 0, lastY = 0;
};
