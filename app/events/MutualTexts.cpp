#include "app/events/MutualTexts.h"

#include "observing/Instants.h"
#include "observing/Terms.h"
#include "toolkit/Utf16.h"

namespace eventlist {

namespace {

using toolkit::u16;

// "21:14:05": the JST clock time of an instant, to the second as the rows give it.
QString clockOf(double jdUt)
{
    return QString::fromStdString(observing::JstStampOf(jdUt).substr(11, 8));
}

const char16_t* typeTermOf(phenomena::MutualType type)
{
    using phenomena::MutualType;
    switch (type) {
    case MutualType::Partial: return u"部分";
    case MutualType::Annular: return u"金環";
    case MutualType::Total: return u"皆既";
    case MutualType::Penumbral: return u"半影のみ";
    }
    return u"";
}

}  // namespace

QString MutualWhatOf(const phenomena::MutualEvent& event)
{
    return QString::fromUtf8(observing::MutualKindTermOf(event.kind)) + u16(u" 極大 ") +
           QString::fromLatin1(phenomena::CodeOf(event.type)) + u16(u" 減光 ") +
           QString::fromStdString(observing::DropPercentText(event.drop)) + u'%';
}

QString MutualDetailsOf(const phenomena::MutualEvent& event)
{
    const QString active = QString::fromUtf8(observing::MoonNameOf(event.active));
    const QString passive = QString::fromUtf8(observing::MoonNameOf(event.passive));
    const QString what = event.kind == phenomena::MutualKind::Occultation
                             ? active + u16(u"が") + passive + u16(u"を隠す掩蔽")
                             : active + u16(u"の影が") + passive + u16(u"にかかる食");
    return what + u16(u"：始 %1、極大 %2、終 %3（日本標準時）、%4、等級 %5、減光 %6%")
                      .arg(clockOf(event.beginJdUt), clockOf(event.maxJdUt), clockOf(event.endJdUt),
                           u16(typeTermOf(event.type)),
                           QString::fromStdString(observing::MagnitudeText(event.magnitude)),
                           QString::fromStdString(observing::DropPercentText(event.drop)));
}

QString JupiterHidesText(phenomena::MutualHidden hidden)
{
    using phenomena::MutualHidden;
    switch (hidden) {
    case MutualHidden::None: break;
    case MutualHidden::Behind: return u16(u"木星の背後");
    case MutualHidden::Shadow: return u16(u"木星の影の中");
    case MutualHidden::Transit: return u16(u"木星面の手前");
    }
    return {};
}

}  // namespace eventlist
