#pragma once
// The instant the six fields hold, read and converted with Qt's own date arithmetic, so the
// window's calendar code is checked against an independent one.

#include "numeric/Calendar.h"
#include "tests/support/FormFixture.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <optional>

namespace fuzz {

// A field's whole number, as the user may leave it: plain digits, ASCII or full width, with
// spaces or line breaks around them. Signs, fractions and anything else count as no number.
inline std::optional<qint64> wholeNumber(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            c = QChar(u'0' + (c.unicode() - 0xFF10));
        else if (c.unicode() == 0x3000)
            c = u' ';
    }
    static const QRegularExpression digits(QStringLiteral("^[ \\r\\n]*([0-9]{1,12})[ \\r\\n]*$"));
    const QRegularExpressionMatch m = digits.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toLongLong();
}

// The fields' date and time as written, JST, when all six hold whole numbers that make a
// real date and time of day; any year from 1 up to the window's limit.
inline std::optional<QDateTime> fieldInstant(const FormFixture& fx,
                                             qint64 lastYear = numeric::LastYear)
{
    qint64 v[6];
    const char* names[6] = {"Nen", "tuki", "Hi", "Jikoku", "Hun", "Byo"};
    for (int i = 0; i < 6; ++i) {
        const auto n = wholeNumber(fx.field(names[i])->text());
        if (!n)
            return std::nullopt;
        v[i] = *n;
    }
    if (v[0] < numeric::FirstYear || v[0] > lastYear)
        return std::nullopt;
    const QDate date{int(v[0]), int(v[1]), int(v[2])};
    const QTime time{int(v[3]), int(v[4]), int(v[5])};
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, QTimeZone(9 * 3600));
}

// "2024-3-1 21:0:0": an instant as the fields would show it, in its own zone.
inline QString fieldsText(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime h = t.time();
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(h.hour())
        .arg(h.minute())
        .arg(h.second());
}

// The first line of `result` for a JST instant: the same instant in UT. Nothing before
// year 1 of UT, where Qt's calendar has no year 0 and the window's has.
inline std::optional<QString> universalTimeLine(const QDateTime& jst)
{
    const QDateTime ut = jst.toUTC();
    if (ut.date().year() < 1)
        return std::nullopt;
    const QDate d = ut.date();
    const QTime t = ut.time();
    return u16(u"世界時（ＵＴ） ") + QString::number(d.year()) + u16(u"年 ") +
           QString::number(d.month()) + u16(u"月 ") + QString::number(d.day()) + u16(u"日　") +
           QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0')) + u16(u"時") +
           QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')) + u16(u"分") +
           QStringLiteral("%1").arg(t.second(), 2, 10, QLatin1Char('0')) + u16(u"秒");
}

}  // namespace fuzz
