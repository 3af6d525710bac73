// The figures of `cm` against the window's own captions for the same instants, the window
// set by its clock tick through the real fields, with the built-in GRS prediction and with
// a stored measurement. Instants are drawn from a fixed seed and written in JST and in
// other zones. The settings live in a folder of this test's own.

#include "settings/ObserverSettings.h"
#include "tests/cli/CliRun.h"
#include "tests/support/FormFixture.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

constexpr int RandomInstants = 300;

struct Case {
    observer::CivilTime jst;
    QString text;  // the same instant as cm is given it
};

QDateTime jstDateTime(const observer::CivilTime& t)
{
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second),
                     Qt::OffsetFromUTC, 9 * 3600);
}

// The instant in a zone `offset` seconds ahead of UT, in one of the ways ISO 8601 allows.
QString written(const observer::CivilTime& jst, int offset, bool space, bool withSeconds,
                bool jstBare)
{
    const QDateTime local = jstDateTime(jst).toOffsetFromUtc(offset);
    QString text = local.toString(withSeconds ? u"yyyy-MM-ddTHH:mm:ss" : u"yyyy-MM-ddTHH:mm");
    if (space)
        text[10] = u' ';
    if (jstBare)
        return text;
    if (offset == 0)
        return text + u'Z';
    const int minutes = std::abs(offset) / 60;
    return text + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QChar(u'0'))
               .arg(minutes % 60, 2, 10, QChar(u'0'));
}

std::vector<Case> cases()
{
    // Where the roll-back to UT changes the day, the month or the year, and February.
    std::vector<Case> list = {
        {{2000, 1, 1, 21, 0, 0}, "2000-01-01T21:00"},
        {{2001, 1, 1, 5, 0, 0}, "2001-01-01T05:00"},
        {{2024, 3, 1, 8, 30, 0}, "2024-03-01 08:30"},
        {{1900, 3, 1, 8, 59, 59}, "1900-02-28T23:59:59Z"},
        {{2100, 3, 1, 0, 0, 0}, "2100-02-28T10:00-05:00"},
        {{2023, 5, 10, 9, 0, 0}, "2023-05-10T09:00:00+09:00"},
    };
    std::mt19937 random(20261222);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    for (int i = 0; i < RandomInstants; ++i) {
        const QDate date =
            QDate(1900, 1, 1).addDays(pick(0, QDate(1900, 1, 1).daysTo(QDate(2100, 12, 31))));
        const observer::CivilTime jst{date.year(), date.month(), date.day(),
                                      pick(0, 23), pick(0, 59),  pick(0, 59)};
        // Half in JST without a zone, the rest anywhere from -12:00 to +14:00 in quarter hours.
        const bool bare = pick(0, 1) == 0;
        const int offset = bare ? 9 * 3600 : pick(-48, 56) * 900;
        list.push_back(
            {jst, written(jst, offset, pick(0, 1) == 1, jst.second != 0 || pick(0, 1), bare)});
    }
    return list;
}

// The figures of the two captions in the order of cm's columns, as the window writes them:
// the UT date-time pieces, the Julian Day, CM I..III, CM I..III cc, the GRS and whether
// the caption calls it measured or predicted.
QStringList windowFigures(const QString& result, const QString& taikei)
{
    static const QRegularExpression date(
        QString::fromUtf16(u"^世界時（ＵＴ） (-?\\d+)年 (\\d+)月 "
                           u"(\\d+)日　(\\d+)時(\\d+)分(\\d+)秒\rﾕﾘｳｽ日\\(力学時\\) (\\S+)$"));
    static const QRegularExpression longitude(QStringLiteral("= (-?\\d+\\.\\d\\d)"));
    static const QRegularExpression grs(QString::fromUtf16(u"GRS(予想|実測)経度 (\\d+\\.\\d)\\)"));
    const auto d = date.match(result);
    if (!d.hasMatch())
        return {};
    QStringList figures;
    for (int i = 1; i <= 7; ++i)
        figures << d.captured(i);
    QStringList cm;
    for (auto it = longitude.globalMatch(taikei); it.hasNext();)
        cm << it.next().captured(1);
    if (cm.size() != 6)
        return {};
    // The caption pairs each system's geometric and corrected values on one line.
    const auto g = grs.match(taikei);
    figures << cm[0] << cm[2] << cm[4] << cm[1] << cm[3] << cm[5] << g.captured(2)
            << (g.captured(1) == QString::fromUtf16(u"実測") ? "measured" : "predicted");
    return figures;
}

// The same figures from a row of cm's table: the UT stamp cut into the window's pieces.
QStringList cmFigures(const QString& row)
{
    const QStringList columns = row.split(u' ', Qt::SkipEmptyParts);
    if (columns.size() != 11)
        return {};
    static const QRegularExpression stamp(
        QStringLiteral("^(\\d{4})-(\\d\\d)-(\\d\\d)T(\\d\\d):(\\d\\d):(\\d\\d)\\+00:00$"));
    const auto ut = stamp.match(columns[1]);
    if (!ut.hasMatch())
        return {};
    // The window shows year, month and day without leading zeros.
    QStringList figures{QString::number(ut.captured(1).toInt()),
                        QString::number(ut.captured(2).toInt()),
                        QString::number(ut.captured(3).toInt()),
                        ut.captured(4),
                        ut.captured(5),
                        ut.captured(6)};
    return figures + columns.mid(2);
}

}  // namespace

class CmMatchesWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;

private slots:
    void initTestCase()
    {
        // Before anything reads a setting: Qt keeps the folder it first finds.
        QVERIFY(settings_.isValid());
        qputenv("XDG_CONFIG_HOME", settings_.path().toUtf8());
    }

    // Stored, as the window and cm both find it; none for the prediction. A drift carries
    // the measurement through every instant, so the last digit of grs differs among them.
    void figuresEqualTheWindowsCaptions_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("predicted") << QString();
        QTest::newRow("measured, drifting") << "45.5@2026-12-01T21:00,1.5";
        QTest::newRow("measured at a fraction of a second, drifting back")
            << "300.25@1950-06-30T12:34:56.5-03:00,-2.75";
    }

    void figuresEqualTheWindowsCaptions()
    {
        QFETCH(QString, stored);
        std::optional<observer::MeasuredGrs> measurement;
        if (!stored.isEmpty())
            measurement = observer::ReadMeasuredGrs(stored.toStdString()).value;
        QVERIFY(stored.isEmpty() || measurement);
        QVERIFY(settings::StoreGrs(measurement));

        const std::vector<Case> list = cases();
        QStringList texts;
        for (const Case& c : list)
            texts << c.text;
        const CliRun run = runCli(QStringList{"cm"} + texts);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        // The table names a stored measurement in a line above its header.
        QStringList rows = run.outLines();
        if (measurement)
            QCOMPARE(rows.takeFirst(),
                     "GRS longitude: the stored measurement " +
                         QString::fromStdString(observer::MeasuredGrsText(*measurement)) +
                         " (tavorin grs)");
        rows.removeFirst();
        QCOMPARE(rows.size(), qsizetype(list.size()));

        FormFixture fx;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const observer::CivilTime& t = list[i].jst;
            fx.platform->setNow(t);
            fx.form->Timer1_Timer();  // the clock tick writes the fields and recalculates
            const QStringList window = windowFigures(fx.caption("result"), fx.caption("Taikei"));
            QVERIFY2(!window.isEmpty(), qPrintable(fx.caption("result")));
            const QStringList shown = cmFigures(rows[qsizetype(i)]);
            QVERIFY2(shown == window, qPrintable(list[i].text + "\n  cm:     " + shown.join(u' ') +
                                                 "\n  window: " + window.join(u' ')));
            // The JST stamp is the instant the window was set to.
            QCOMPARE(rows[qsizetype(i)].left(25), jstDateTime(t).toString(Qt::ISODate));
        }
    }
};

QTEST_MAIN(CmMatchesWindowTest)
#include "CmMatchesWindowTest.moc"
