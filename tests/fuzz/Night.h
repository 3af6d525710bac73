#pragma once
// The events window's nights seen through Qt's own date arithmetic: a night runs from 12:00
// JST of its date to 12:00 JST of the next day, and a row's first column is its JST instant.
// Checked this way, the window's calendar code is held to an independent one.

#include "observing/NightRows.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>
#include <optional>

namespace fuzz {

inline QDate dateOf(observing::NightDate night) { return {night.year, night.month, night.day}; }

inline observing::NightDate nightOf(QDate date) { return {date.year(), date.month(), date.day()}; }

inline double julianDayOf(const QDateTime& t)
{
    return 2440587.5 + double(t.toMSecsSinceEpoch()) / 86400000.0;
}

// The UT Julian Days of the night's beginning and end.
inline std::pair<double, double> nightSpan(observing::NightDate night)
{
    const QDateTime noon(dateOf(night), QTime(12, 0), QTimeZone(9 * 3600));
    return {julianDayOf(noon), julianDayOf(noon.addDays(1))};
}

inline bool nightHolds(observing::NightDate night, double jdUt)
{
    const auto [from, to] = nightSpan(night);
    return jdUt >= from && jdUt <= to;
}

// The night holding a UT instant: that of the JST date twelve hours before it, the instant
// taken to its whole second.
inline observing::NightDate nightHolding(double jdUt)
{
    const qint64 seconds = qint64(std::floor((jdUt - 2440587.5) * 86400));
    const QDateTime jst = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone(9 * 3600));
    return nightOf(jst.addSecs(-12 * 3600).date());
}

// "2026-12-22 21:07:41", a row's instant as listed, in JST.
inline std::optional<QDateTime> rowInstant(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        return std::nullopt;
    t.setTimeZone(QTimeZone(9 * 3600));
    return t;
}

// The six fields as an activated row must leave them: plain numbers, larger units first.
inline QStringList fieldTexts(const QDateTime& t)
{
    return {QString::number(t.date().year()),   QString::number(t.date().month()),
            QString::number(t.date().day()),    QString::number(t.time().hour()),
            QString::number(t.time().minute()), QString::number(t.time().second())};
}

}  // namespace fuzz
