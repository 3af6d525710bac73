// The figures of instants taken one after another against FiguresOf for each instant
// alone: from any start and with any step, across day, month, year and century ends,
// the JST and UT times and every figure to the last bit.
#include "observing/InstantFigures.h"

#include <QTest>

#include <bit>
#include <random>

namespace {

bool sameBits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

bool sameFigures(const observing::InstantFigures& a, const observing::InstantFigures& b)
{
    const auto sameTime = [](const observer::CivilTime& x, const observer::CivilTime& y) {
        return x.year == y.year && x.month == y.month && x.day == y.day && x.hour == y.hour &&
               x.minute == y.minute && x.second == y.second && sameBits(x.fraction, y.fraction);
    };
    const figures::Figures& f = a.figures;
    const figures::Figures& g = b.figures;
    bool same = sameTime(a.jst, b.jst) && a.ut.year == b.ut.year && a.ut.month == b.ut.month &&
                a.ut.day == b.ut.day && a.ut.hour == b.ut.hour && a.ut.minute == b.ut.minute &&
                sameBits(f.jd, g.jd) && sameBits(f.jdUt, g.jdUt) &&
                sameBits(f.jupiterJ, g.jupiterJ) && sameBits(f.phaseCorr, g.phaseCorr) &&
                sameBits(f.grs, g.grs);
    for (std::size_t i = 0; i < 3; ++i)
        same = same && sameBits(f.geometric[i], g.geometric[i]) &&
               sameBits(f.corrected[i], g.corrected[i]);
    return same;
}

observer::Instant at(const char* text) { return observer::ReadTime(text).instant; }

}  // namespace

class SuccessiveFiguresTest : public QObject {
    Q_OBJECT

private slots:
    // Starts just before the ends where the UT date rolls back into another month or year,
    // and anywhere in the years the window computes, each followed for a few hundred steps.
    void equalFiguresOfEachInstant()
    {
        ephemeris::GrsTable table;
        ephemeris::FillGrsTable(table);
        std::vector<observer::Instant> starts{at("0001-01-01T00:00"), at("1899-12-31T23:00"),
                                              at("1900-03-01T08:00"), at("2000-02-29T08:59:59.5"),
                                              at("2024-03-01T00:00"), at("2100-01-01T08:30"),
                                              at("8500-12-31T08:00"), at("1582-10-15T08:59:30")};
        std::mt19937_64 random(20261222);
        const int64_t first = at("0001-01-01").seconds;
        const int64_t last = at("8500-12-01").seconds;
        for (int i = 0; i < 40; ++i)
            starts.push_back({std::uniform_int_distribution<int64_t>(first, last)(random),
                              std::uniform_real_distribution<double>(0, 1)(random)});
        const int64_t steps[] = {1, 30, 60, 3599, 3600, 86399, 86400, 86401, 7 * 86400 + 13};
        for (const observer::Instant& start : starts) {
            for (const int64_t step : steps) {
                observing::SuccessiveFigures successive(table);
                for (int64_t k = 0; k < 300; ++k) {
                    const observer::Instant instant{start.seconds + k * step, start.fraction};
                    if (observer::JstOf(instant).year > numeric::LastYear)
                        break;
                    QVERIFY2(
                        sameFigures(successive.at(instant), observing::FiguresOf(instant, table)),
                        qPrintable(QString::fromStdString(observer::JstText(instant)) +
                                   " stepping by " + QString::number(step) + " s"));
                }
            }
        }
    }

    // Instants out of order, as cm takes them, come out as they would alone.
    void equalFiguresOfEachInstantInAnyOrder()
    {
        ephemeris::GrsTable table;
        ephemeris::FillGrsTable(table);
        observing::SuccessiveFigures successive(table);
        const char* const times[] = {"2026-12-22T21:30", "2026-12-22T08:59:59", "2026-12-22T09:00",
                                     "2026-01-01T08:00", "2026-12-22T21:30",    "2025-12-31T23:59"};
        for (const char* time : times)
            QVERIFY2(sameFigures(successive.at(at(time)), observing::FiguresOf(at(time), table)),
                     time);
    }
};

QTEST_GUILESS_MAIN(SuccessiveFiguresTest)
#include "SuccessiveFiguresTest.moc"
