// Transits of the GRS as `transits` prints them, against a dense scan of every minute
// with the same figures.

#include "observing/InstantFigures.h"
#include "observing/Transits.h"
#include "tests/cli/CliRun.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

// A time as the commands read it: JST unless it names its zone, a bare date at 00:00.
QDateTime isoTime(QString text)
{
    if (text.size() == 10)
        text += "T00:00";
    if (!text.endsWith(u'Z') && !QRegularExpression("[+-]\\d\\d:\\d\\d$").match(text).hasMatch())
        text += "+09:00";
    return QDateTime::fromString(text, Qt::ISODate);
}

observer::Instant instantOf(const QString& text)
{
    return observer::ReadTime(text.toStdString()).instant;
}

// The whole minutes, from the first at or after `from` to the last at or before `to`, at
// which the offset of CM II from the GRS is no longer negative after the minute before.
QStringList denseScan(const QString& from, const QString& to,
                      const std::optional<observer::MeasuredGrs>& grs)
{
    ephemeris::GrsTable table;
    ephemeris::FillGrsTable(table);
    QDateTime minute = isoTime(from);
    if (minute.time().second() != 0)
        minute = minute.addSecs(60 - minute.time().second());
    const QDateTime end = isoTime(to);
    const auto offsetAt = [&](const QDateTime& t) {
        const observer::Instant instant =
            instantOf(t.toOffsetFromUtc(9 * 3600).toString(Qt::ISODate));
        return observing::MeridianOffset(observing::FiguresOf(instant, table), grs);
    };
    QStringList found;
    double before = offsetAt(minute.addSecs(-60));
    for (; minute <= end; minute = minute.addSecs(60)) {
        const double now = offsetAt(minute);
        if (before < 0 && now >= 0)
            found << minute.toOffsetFromUtc(9 * 3600).toString(Qt::ISODate);
        before = now;
    }
    return found;
}

QList<QJsonObject> jsonRows(const CliRun& run)
{
    QList<QJsonObject> rows;
    for (const QString& line : run.outLines())
        rows << QJsonDocument::fromJson(line.toUtf8()).object();
    return rows;
}

QStringList jstColumn(const QList<QJsonObject>& rows)
{
    QStringList stamps;
    for (const QJsonObject& row : rows)
        stamps << row["jst"].toString();
    return stamps;
}

}  // namespace

class TransitsTest : public QObject {
    Q_OBJECT
private slots:
    void nextTransitOfTheWorkedNight()
    {
        // Found by stepping the window's spin bars minute by minute.
        const CliRun run = runCli(
            {"transits", "--json", "--from", "2026-12-22T22:00", "--to", "2026-12-23T12:00"});
        QCOMPARE(run.status, 0);
        QCOMPARE(jstColumn(jsonRows(run)).value(0), QString("2026-12-23T04:45:00+09:00"));
    }

    void noneMissedOverAMonth_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("grs");  // empty for the built-in prediction
        QTest::newRow("built-in, 2026") << "2026-12-01T00:00"
                                        << "2026-12-31T23:59"
                                        << "";
        // The prediction's line starts afresh on 1 January 2014, about 10 degrees lower.
        QTest::newRow("across the 2014 restart") << "2013-12-20T00:00:30"
                                                 << "2014-01-19T00:00"
                                                 << "";
        QTest::newRow("measured, drifting across 360") << "2026-11-20T00:00"
                                                       << "2026-12-20T00:00"
                                                       << "359.5@2026-11-25,2.5";
    }

    void noneMissedOverAMonth()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, grs);
        QStringList arguments{"transits", "--json", "--from", from, "--to", to};
        std::optional<observer::MeasuredGrs> measured;
        if (!grs.isEmpty()) {
            arguments << "--grs" << grs;
            const QStringList parts = grs.split(QRegularExpression("[@,]"));
            measured = observer::MeasuredGrs{parts[0].toDouble(), instantOf(parts[1]),
                                             parts[2].toDouble()};
        }
        const CliRun run = runCli(arguments);
        QCOMPARE(run.status, 0);
        const QStringList expected = denseScan(from, to, measured);
        QVERIFY(expected.size() > 70);  // about 2.4 a day
        QCOMPARE(jstColumn(jsonRows(run)), expected);
    }

    // At each printed minute CM II has just reached the longitude given, moved by its drift.
    void measuredLongitudeMovesByItsDrift_data()
    {
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("at");
        QTest::addColumn<double>("drift");  // degrees a month of 30.436875 days
        QTest::newRow("drifting forward") << 45.5 << "2026-12-01" << 1.5;
        QTest::newRow("drifting back, from a JST time") << 12.25 << "2026-12-10T21:00" << -2.0;
        QTest::newRow("no drift, from UT") << 300.0 << "2026-12-15T06:00Z" << 0.0;
    }

    void measuredLongitudeMovesByItsDrift()
    {
        QFETCH(double, longitude);
        QFETCH(QString, at);
        QFETCH(double, drift);
        const QString grs = QString::number(longitude) + u'@' + at + u',' + QString::number(drift);
        const CliRun run = runCli(
            {"transits", "--json", "--from", "2026-12-20", "--to", "2027-01-20", "--grs", grs});
        QCOMPARE(run.status, 0);
        const QList<QJsonObject> rows = jsonRows(run);
        QVERIFY(rows.size() > 70);
        const QDateTime reference = isoTime(at);
        for (const QJsonObject& row : rows) {
            const double days = reference.secsTo(isoTime(row["jst"].toString())) / 86400.0;
            const double expected = std::fmod(longitude + drift * days / 30.436875 + 720, 360);
            QCOMPARE(row["grs"].toDouble(), std::round(expected * 10) / 10);
            // CM II has passed the spot by less than one minute's turn (0.61 degrees).
            const double past = std::fmod(row["cm2"].toDouble() - expected + 540, 360) - 180;
            QVERIFY2(past > -0.01 && past < 0.62, qPrintable(row["jst"].toString()));
        }
    }

    // A transit is printed when its minute lies in the range, the minute before need not.
    void rangeEndsTakeWholeMinutes_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("transits");
        QTest::newRow("from and to at the transit") << "2026-12-23T04:45"
                                                    << "2026-12-23T04:45" << 1;
        QTest::newRow("from within the minute before") << "2026-12-23T04:44:30"
                                                       << "2026-12-23T04:45:10" << 1;
        QTest::newRow("from just after the minute") << "2026-12-23T04:45:01"
                                                    << "2026-12-23T05:45" << 0;
        QTest::newRow("to just before the minute") << "2026-12-23T03:00"
                                                   << "2026-12-23T04:44:59" << 0;
        QTest::newRow("the same range in UT") << "2026-12-22T19:45Z"
                                              << "2026-12-22T19:45Z" << 1;
    }

    void rangeEndsTakeWholeMinutes()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, transits);
        const CliRun run = runCli({"transits", "--csv", "--from", from, "--to", to});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.outLines().size(), 1 + transits);  // the header row first
        if (transits == 1)
            QVERIFY(run.outLines()[1].startsWith(
                "2026-12-23T04:45:00+09:00,2026-12-22T19:45:00+00:00,"));
    }
};

QTEST_GUILESS_MAIN(TransitsTest)
#include "TransitsTest.moc"
