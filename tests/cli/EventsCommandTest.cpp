// The rows of `tavorin events`: the night's phenomena in each format, the same instants in
// all of them, and the moons kept.
#include "observing/Terms.h"
#include "tests/cli/CliRun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

// An evening of 22 December 2026 (JST) with Io's and Europa's shadows and both moons in
// transit: eight events from 20:00 to 02:00.
const QStringList Evening{"events", "--from", "2026-12-22T20:00", "--to", "2026-12-23T02:00"};

}  // namespace

class EventsCommandTest : public QObject {
    Q_OBJECT
private slots:
    void tableShowsTheJapaneseTermsBesideTheCodes()
    {
        const CliRun run = runCli(Evening);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QStringList lines = run.outLines();
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.takeFirst(),
                 "site: 東京, 35.6895 N, 139.6917 E, the default (tavorin site)");
        QVERIFY(lines[0].startsWith("jst ") && lines[0].contains(" ut ") &&
                lines[0].contains(" moon ") &&
                lines[0].endsWith("event              jupiter_alt  sun_alt"));
        QVERIFY2(lines[1].startsWith("2026-12-22T20:26:") &&
                     lines[1].contains("+09:00  2026-12-22T11:26:") &&
                     lines[1].contains("Ⅱ エウロパ  影の経過 始  Sh.I"),
                 qPrintable(lines[1]));
        QVERIFY2(lines[3].contains("Ⅰ イオ      経過 始      Tr.I"), qPrintable(lines[3]));
        // Each row: the code, then both altitudes right-aligned under their headers.
        const QRegularExpression row(" (Tr|Oc|Sh|Ec)\\.[IEDR]  [ -]{0,8}-?[0-9]+\\.[0-9]"
                                     "  [ -]{0,4}-?[0-9]+\\.[0-9]( |$)");
        for (const QString& line : lines.mid(1))
            QVERIFY2(row.match(line).hasMatch(), qPrintable(line));
    }

    // The table marks just the rows --visible leaves out, and the limits move what is kept:
    // every row kept stands within them.
    void visibleKeepsTheUnmarkedRowsWithinTheLimits_data()
    {
        QTest::addColumn<QStringList>("limits");
        QTest::addColumn<double>("minJupiter");
        QTest::addColumn<double>("maxSun");
        QTest::newRow("the defaults") << QStringList{} << 10.0 << -6.0;
        QTest::newRow("low and bright")
            << QStringList{"--min-altitude", "0", "--sun-below", "0"} << 0.0 << 0.0;
        QTest::newRow("high and dark")
            << QStringList{"--min-altitude", "30", "--sun-below", "18"} << 30.0 << -18.0;
    }

    void visibleKeepsTheUnmarkedRowsWithinTheLimits()
    {
        QFETCH(QStringList, limits);
        QFETCH(double, minJupiter);
        QFETCH(double, maxSun);
        const QStringList month{"events", "--from", "2026-12-01", "--to", "2026-12-08"};
        const QStringList all = runCli(month + limits + QStringList{"--csv"}).outLines().mid(1);
        const QStringList kept =
            runCli(month + limits + QStringList{"--csv", "--visible"}).outLines().mid(1);
        QStringList expected;
        for (const QString& line : all) {
            const QStringList f = line.split(u',');
            if (f[4].toDouble() >= minJupiter && f[5].toDouble() <= maxSun)
                expected << line;
        }
        QCOMPARE(kept, expected);
        QVERIFY(!kept.isEmpty() && kept.size() < all.size());
        const QStringList table = runCli(month + limits).outLines().mid(2);
        QCOMPARE(table.size(), all.size());
        for (int i = 0; i < table.size(); ++i)
            QCOMPARE(!table[i].contains("not visible: "), expected.contains(all[i]));
    }

    void csvAndJsonGiveTheSameRows()
    {
        const QStringList csv = runCli(Evening + QStringList{"--csv"}).outLines();
        const QStringList json = runCli(Evening + QStringList{"--json", "--utc"}).outLines();
        QCOMPARE(csv.first(), QString("jst,ut,moon,event,jupiter_alt,sun_alt"));
        QCOMPARE(csv.size(), json.size() + 1);
        for (int i = 0; i < json.size(); ++i) {
            const QStringList fields = csv[i + 1].split(u',');
            const QJsonObject o = QJsonDocument::fromJson(json[i].toUtf8()).object();
            QVERIFY2(json[i].startsWith("{\"ut\":"), qPrintable(json[i]));
            QCOMPARE(o.value("jst").toString(), fields[0]);
            QCOMPARE(o.value("ut").toString(), fields[1]);
            QCOMPARE(o.value("moon").toInt(), fields[2].toInt());
            QCOMPARE(o.value("event").toString(), fields[3]);
            QCOMPARE(o.value("jupiter_alt").toDouble(), fields[4].toDouble());
            QCOMPARE(o.value("sun_alt").toDouble(), fields[5].toDouble());
        }
    }

    void moonOptionKeepsTheMoonsNamed()
    {
        const QStringList all = runCli(Evening + QStringList{"--csv"}).outLines();
        const QStringList europa = runCli(Evening + QStringList{"--csv", "--moon", "2"}).outLines();
        QCOMPARE(europa.size(), 1 + 4);
        for (const QString& row : europa.mid(1)) {
            QCOMPARE(row.split(u',')[2], QString("2"));
            QVERIFY(all.contains(row));
        }
        QCOMPARE(runCli(Evening + QStringList{"--csv", "--moon", "1,2", "--moon", "3"}).outLines(),
                 all);
    }

    // A moon by its name, English in any case or Japanese, keeps what its number keeps;
    // anything else is refused with the four named.
    void moonOptionTakesTheMoonsNames_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("numbered");  // empty: refused
        QTest::newRow("io") << "io"
                            << "1";
        QTest::newRow("Europa") << "Europa"
                                << "2";
        QTest::newRow("GANYMEDE, callisto") << "GANYMEDE, callisto"
                                            << "3,4";
        QTest::newRow("a name and a number") << "io,2"
                                             << "1,2";
        QTest::newRow("イオ") << "イオ"
                              << "1";
        QTest::newRow("エウロパ,ガニメデ,カリスト") << "エウロパ,ガニメデ,カリスト"
                                                    << "2,3,4";
        QTest::newRow("a misspelling") << "europe"
                                       << "";
        QTest::newRow("a name run on") << "io2"
                                       << "";
        QTest::newRow("moon 5") << "5"
                                << "";
        QTest::newRow("nothing between the commas") << "1,,2"
                                                    << "";
    }

    void moonOptionTakesTheMoonsNames()
    {
        QFETCH(QString, named);
        QFETCH(QString, numbered);
        const CliRun run = runCli(Evening + QStringList{"--csv", "--moon", named});
        if (numbered.isEmpty()) {
            QCOMPARE(run.status, 2);
            QCOMPARE(run.out, QString());
            QVERIFY2(run.err.contains("is not a moon (1 Io, 2 Europa, 3 Ganymede, 4 Callisto)"),
                     qPrintable(run.err));
            return;
        }
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, runCli(Evening + QStringList{"--csv", "--moon", numbered}).out);
    }

    void japaneseNames()
    {
        using phenomena::EventKind;
        QCOMPARE(QString::fromUtf8(observing::MoonNameOf(1)), QString::fromUtf16(u"Ⅰ イオ"));
        QCOMPARE(QString::fromUtf8(observing::MoonNameOf(4)), QString::fromUtf16(u"Ⅳ カリスト"));
        const std::pair<EventKind, const char16_t*> terms[] = {
            {EventKind::TransitIngress, u"経過 始"},
            {EventKind::TransitEgress, u"経過 終"},
            {EventKind::OccultationDisappearance, u"掩蔽 始"},
            {EventKind::OccultationReappearance, u"掩蔽 終"},
            {EventKind::ShadowIngress, u"影の経過 始"},
            {EventKind::ShadowEgress, u"影の経過 終"},
            {EventKind::EclipseDisappearance, u"食 始"},
            {EventKind::EclipseReappearance, u"食 終"}};
        for (auto [kind, term] : terms)
            QCOMPARE(QString::fromUtf8(observing::EventTermOf(kind)), QString::fromUtf16(term));
    }

    void aRangeWithoutEventsPrintsTheHeaderOnly()
    {
        const CliRun run =
            runCli({"events", "--from", "2026-12-22T20:00", "--to", "2026-12-22T20:10", "--csv"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.outLines(), QStringList{"jst,ut,moon,event,jupiter_alt,sun_alt"});
    }
};

QTEST_GUILESS_MAIN(EventsCommandTest)
#include "EventsCommandTest.moc"
