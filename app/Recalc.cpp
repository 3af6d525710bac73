// The recalculation: the six JST fields become the instant in UT, its Julian Day, the
// central meridians and the GRS prediction, shown in the two result labels and drawn.
// Unusable input returns before anything is written.

#include "app/MainForm.h"
#include "app/toolkit/NumberText.h"

#include <QChar>

namespace {

// The year limit: beyond it the results are not computed.
constexpr int32_t LastYear = 8500;

QString u16(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace

std::optional<int32_t> MainForm::yearFloor() const
{
    // A year must stay a 32-bit integer one year either way (carries, the JST roll-back).
    const auto year = toolkit::readFloor(Nen->text());
    if (!year || *year == INT32_MIN || *year == INT32_MAX)
        return std::nullopt;
    return year;
}

void MainForm::Recalc()
{
    if (ending())
        return;

    // 1-5: read and test the fields; a field that holds no number counts as unusable.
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
    if (*yearRead > LastYear)
        return;
    int32_t year = *yearRead;
    int32_t month = *monthRead;
    if (month > 12 || month < 1)
        return;
    int32_t day = *dayRead;
    if (day > monthDays[month] || day < 1)
        return;
    // Hour and minute have no lower bound; 64 bits keep a far negative one from overflowing.
    int64_t hour = *hourRead;
    if (hour > 23)
        return;
    const int64_t minute = *minuteRead;
    if (minute > 59)
        return;

    // 6: JST to UT, rolling back a day, a month or a year.
    hour -= 9;
    if (hour < 0) {
        hour += 24;
        day -= 1;
        if (day < 1) {
            if (month > 1) {
                month -= 1;
                day = monthDays[month];
            } else {
                day = 31;
                month = 12;
                year -= 1;
            }
        }
    }

    // 7-9: the day with its fraction and the date-time pieces.
    const double dayWithFraction =
        (double(hour) * 3600 + double(minute) * 60 + *secondsValue) / 86400 + day;
    const QString dateTime =
        toolkit::formatNumber(year, u16(u"0年 ")) + toolkit::formatNumber(month, u16(u"#月 ")) +
        toolkit::formatNumber(day, u16(u"#日　")) +
        toolkit::formatNumber(double(hour), u16(u"00時")) +
        toolkit::formatNumber(double(minute), u16(u"00分")) +
        toolkit::formatNumber(*secondsShown, u16(u"00秒"));

    // 10-14: Julian Day, geometric and phase-corrected central meridians.
    currentJD = ephemeris::JulianDay(year, month, dayWithFraction);
    ephemeris::CentralMeridian(currentJD, cmI, cmII, cmIII, jupiterJ, phaseCorr);
    const QString longitude = u16(u"000.00");
    const QString geometricI = toolkit::formatNumber(cmI, longitude);
    const QString geometricII = toolkit::formatNumber(cmII, longitude);
    const QString geometricIII = toolkit::formatNumber(cmIII, longitude);
    if (jupiterJ >= 0 && jupiterJ < 180) {
        cmI -= phaseCorr;
        cmII -= phaseCorr;
        cmIII -= phaseCorr;
    } else if (jupiterJ >= 180 && jupiterJ < 360) {
        cmI += phaseCorr;
        cmII += phaseCorr;
        cmIII += phaseCorr;
    }
    const QString correctedI = toolkit::formatNumber(cmI, longitude);
    const QString correctedII = toolkit::formatNumber(cmII, longitude);
    const QString correctedIII = toolkit::formatNumber(cmIII, longitude);

    // 15-18: the GRS for the UT year, the two captions, the drawing.
    grsLong = ephemeris::GrsLongitude(year, currentJD, grsTable);
    const QChar cr(13);
    result->setCaption(u16(u"世界時（ＵＴ） ") + dateTime + cr + u16(u"ﾕﾘｳｽ日(力学時) ") +
                       toolkit::formatNumber(currentJD, u16(u"#######0.00000")));
    Taikei->setCaption(u16(u"中央経度（陰を含む）") + u16(u"    輝面中央経度 ") + cr +
                       u16(u"CM Ⅰ= ") + geometricI + u16(u"　        CMⅠcc= ") + correctedI + cr +
                       u16(u" CM Ⅱ= ") + geometricII + u16(u"          CMⅡcc= ") + correctedII +
                       u16(u" (GRS予想経度 ") + toolkit::formatNumber(grsLong, u16(u"000.0")) +
                       u16(u")") + cr + u16(u" CM Ⅲ= ") + geometricIII +
                       u16(u"          CMⅢcc= ") + correctedIII);
    DrawScene(currentJD);
}
