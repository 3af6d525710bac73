// The recalculation: the six JST fields become the instant in UT, its Julian Day, the
// central meridians and the GRS longitude (the prediction, or the observer's measurement),
// shown in the two result labels and drawn.
// Unusable input returns before anything is written.

#include "app/MainForm.h"
#include "figures/Figures.h"
#include "numeric/Calendar.h"
#include "toolkit/NumberText.h"
#include "toolkit/Utf16.h"

#include <QChar>

#include <cmath>

using toolkit::u16;

void MainForm::Recalc()
{
    if (ending())
        return;

    // Read and test the fields; a field that holds no number counts as unusable.
    const auto yearRead = yearFloor();
    const auto monthRead = toolkit::readFloor(tuki->text());
    const auto dayRead = toolkit::readFloor(Hi->text());
    const auto hourRead = toolkit::readFloor(Jikoku->text());
    const auto minuteRead = toolkit::readFloor(Hun->text());
    const auto secondsValue = toolkit::readNumber(Byo->text());
    const auto secondsShown = toolkit::readRounded32(Byo->text());
    if (!yearRead || !monthRead || !dayRead || !hourRead || !minuteRead || !secondsValue ||
        !secondsShown || !toolkit::readFloor(Byo->text()))
        return;
    if (*yearRead > numeric::LastYear)
        return;
    if (*monthRead > 12 || *monthRead < 1)
        return;
    if (*dayRead > monthDays[*monthRead] || *dayRead < 1)
        return;
    // Hour and minute have no lower bound; 64 bits keep a far negative one from overflowing.
    if (*hourRead > 23 || *minuteRead > 59)
        return;

    // UT, the Julian Day and the central meridians, then the GRS for the UT year.
    const figures::ClockDate ut =
        figures::JstToUt({*yearRead, *monthRead, *dayRead, *hourRead, *minuteRead}, monthDays);
    const figures::Figures f = figures::FiguresAt(ut, *secondsValue, grsTable);
    currentJD = f.jd;
    currentJdUt = f.jdUt;
    offerShadowsFor(currentJdUt);
    followNight();
    cmI = f.corrected[0];
    cmII = f.corrected[1];
    cmIII = f.corrected[2];
    jupiterJ = f.jupiterJ;
    phaseCorr = f.phaseCorr;
    // The observer's measurement, when there is one, carried to the JST instant shown.
    if (measuredGrs) {
        const int64_t midnight =
            observer::InstantOf({*yearRead, *monthRead, *dayRead, 0, 0, 0, 0}).seconds;
        const double seconds = std::floor(*secondsValue);
        grsLong = observer::GrsAt(
            *measuredGrs, {midnight + *hourRead * 3600 + *minuteRead * 60 + int64_t(seconds),
                           *secondsValue - seconds});
    } else {
        grsLong = f.grs;
    }

    // The date-time pieces and the two captions.
    const QString dateTime = toolkit::formatNumber(ut.year, u16(u"0年 ")) +
                             toolkit::formatNumber(ut.month, u16(u"#月 ")) +
                             toolkit::formatNumber(ut.day, u16(u"#日　")) +
                             toolkit::formatNumber(double(ut.hour), u16(u"00時")) +
                             toolkit::formatNumber(double(ut.minute), u16(u"00分")) +
                             toolkit::formatNumber(*secondsShown, u16(u"00秒"));
    const QString longitude = u16(figures::LongitudePattern);
    const QChar cr(13);
    result->setCaption(u16(u"世界時（ＵＴ） ") + dateTime + cr + u16(u"ﾕﾘｳｽ日(力学時) ") +
                       toolkit::formatNumber(currentJD, u16(figures::JulianDayPattern)));
    Taikei->setCaption(u16(u"中央経度（陰を含む）") + u16(u"    輝面中央経度 ") + cr +
                       u16(u"CM Ⅰ= ") + toolkit::formatNumber(f.geometric[0], longitude) +
                       u16(u"　        CMⅠcc= ") + toolkit::formatNumber(cmI, longitude) + cr +
                       u16(u" CM Ⅱ= ") + toolkit::formatNumber(f.geometric[1], longitude) +
                       u16(u"          CMⅡcc= ") + toolkit::formatNumber(cmII, longitude) +
                       u16(measuredGrs ? u" (GRS実測経度 " : u" (GRS予想経度 ") +
                       toolkit::formatNumber(grsLong, u16(figures::GrsPattern)) + u16(u")") + cr +
                       u16(u" CM Ⅲ= ") + toolkit::formatNumber(f.geometric[2], longitude) +
                       u16(u"          CMⅢcc= ") + toolkit::formatNumber(cmIII, longitude));
    // The drawing.
    DrawScene(currentJD);
}
