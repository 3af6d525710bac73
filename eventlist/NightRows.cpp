#include "eventlist/NightRows.h"

#include <cmath>

namespace eventlist {

namespace {

// The UT Julian Day of 1970-01-01 00:00 JST, the origin of cli::Instant's seconds.
constexpr double InstantOriginJdUt = 2440587.5 - 9.0 / 24;
constexpr int64_t SecondsPerDay = 86400;
constexpr int32_t NightStartHour = 12;

cli::Instant instantOf(NightDate date)
{
    return cli::InstantOf({date.year, date.month, date.day, NightStartHour, 0, 0, 0});
}

double jdUtOf(cli::Instant instant)
{
    return InstantOriginJdUt + double(instant.seconds) / double(SecondsPerDay);
}

}  // namespace

NightSpan SpanOf(NightDate date)
{
    const double from = jdUtOf(instantOf(date));
    return {from, from + 1};
}

NightDate Shifted(NightDate date, int days)
{
    cli::Instant at = instantOf(date);
    at.seconds += int64_t(days) * SecondsPerDay;
    const cli::CivilTime jst = cli::JstOf(at);
    return {jst.year, jst.month, jst.day};
}

bool IsListed(NightDate date)
{
    const NightSpan span = SpanOf(date);
    return phenomena::IsAccepted(span.fromJdUt) && phenomena::IsAccepted(span.toJdUt);
}

cli::CivilTime JstOf(double jdUt)
{
    const auto seconds = int64_t(std::llround((jdUt - InstantOriginJdUt) * double(SecondsPerDay)));
    return cli::JstOf({seconds, 0});
}

std::vector<Row> RowsOf(NightDate date)
{
    std::vector<Row> rows;
    if (!IsListed(date))
        return rows;
    const NightSpan span = SpanOf(date);
    for (const phenomena::Event& e :
         phenomena::FindEvents(span.fromJdUt, span.toJdUt, {true, true, true, true}))
        rows.push_back({e.jdUt, JstOf(e.jdUt), e.moon, e.kind});
    return rows;
}

QString MoonName(int moon)
{
    static const char16_t* const names[] = {u"Ⅰ イオ", u"Ⅱ エウロパ", u"Ⅲ ガニメデ", u"Ⅳ カリスト"};
    return moon >= 1 && moon <= 4 ? QString::fromUtf16(names[moon - 1]) : QString();
}

QString TermOf(phenomena::EventKind kind)
{
    using phenomena::EventKind;
    switch (kind) {
    case EventKind::TransitIngress: return QString::fromUtf16(u"経過 始");
    case EventKind::TransitEgress: return QString::fromUtf16(u"経過 終");
    case EventKind::OccultationDisappearance: return QString::fromUtf16(u"掩蔽 始");
    case EventKind::OccultationReappearance: return QString::fromUtf16(u"掩蔽 終");
    case EventKind::ShadowIngress: return QString::fromUtf16(u"影の経過 始");
    case EventKind::ShadowEgress: return QString::fromUtf16(u"影の経過 終");
    case EventKind::EclipseDisappearance: return QString::fromUtf16(u"食 始");
    case EventKind::EclipseReappearance: return QString::fromUtf16(u"食 終");
    }
    return {};
}

}  // namespace eventlist
