// tavorin log as a user runs it: rows added, listed in the columns scripts read and brought
// back whole through export and import; a bad imported row named by its line with nothing
// imported; misuses refused in one line; the fit's row and its ranges, its --apply stored as
// grs set stores a value; rows of System I carried into System II; and the chart's dots are
// the log's rows, the hollow ones those the fit set aside.

#include "tests/support/TavorinProcess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

// A data and a settings folder of the test's own.
struct Home {
    QTemporaryDir dir;
    Outcome run(const QStringList& arguments, const QByteArray& input = {}) const
    {
        return tavorin(arguments, input, dir.filePath("config"), {"XDG_DATA_HOME=" + dir.path()});
    }
    Outcome log(const QStringList& arguments) const { return run(QStringList{"log"} + arguments); }
    QString file(const QString& name, const QByteArray& text) const
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return f.fileName();
    }
};

const QString ListHeader = "id,feature,ut,jst,system,longitude,lat_pg,source,note";
const QString FitHeader =
    "feature,used,rejected,rejected_ids,drift_deg_per_month,drift_se_deg_per_month,"
    "drift_deg_per_day,last_ut,lon_at_last,lon_at_last_se,now_ut,lon_now,lon_now_se,rms_deg";

// The CSV's rows below its header, split at commas (the test's texts hold none).
QList<QStringList> rowsOf(const QString& csv)
{
    QList<QStringList> rows;
    for (const QString& line : csv.split(u'\n', Qt::SkipEmptyParts).mid(1))
        rows.append(line.split(u','));
    return rows;
}

double jdOf(const QString& stamp)
{
    return 2440587.5 + double(QDateTime::fromString(stamp, Qt::ISODate).toSecsSinceEpoch()) / 86400;
}

// A GRS series on an exact line, 0.05 degrees a day from 44 at 2026-12-01 00:00 UT, a row a
// day for `days` days, one of them (the fifth) 20 degrees off; as CSV for import.
QByteArray lineSeries(int days)
{
    QByteArray csv = "feature,ut,longitude\n";
    for (int d = 0; d < days; ++d)
        csv += "GRS," +
               QDateTime(QDate(2026, 12, 1).addDays(d), QTime(0, 0), Qt::UTC)
                   .toString(Qt::ISODate)
                   .toUtf8() +
               "," + QByteArray::number(44 + 0.05 * d + (d == 4 ? 20 : 0), 'f', 4) + "\n";
    return csv;
}

}  // namespace

class LogCommandTest : public QObject {
    Q_OBJECT

private slots:
    // The rows in the columns scripts read; export and import give them back whole, the
    // notes' commas, quotes and Japanese included, under new ids.
    void rowsComeBackWholeThroughExportAndImport()
    {
        Home home;
        const QString note = QString::fromUtf8("ALPO-J, \"Sky\" 報告");
        QCOMPARE(home.log({"add", "GRS", "45.5@2026-12-01T21:00"}).out, QString("1\n"));
        QCOMPARE(home.log({"add", "wos-ba", "300.25@2026-12-02T12:30Z", "--system", "3", "--lat",
                           "-33.5", "--note", note})
                     .out,
                 QString("2\n"));
        QCOMPARE(home.log({"add", "grs", "47@2026-12-20"}).out, QString("3\n"));
        const Outcome csv = home.log({"list", "--csv"});
        QCOMPARE(csv.status, 0);
        QCOMPARE(csv.out.section(u'\n', 0, 0), ListHeader);
        QCOMPARE(csv.out.section(u'\n', 1, 2),
                 QString("1,GRS,2026-12-01T12:00:00+00:00,2026-12-01T21:00:00+09:00,2,45.5,,typed,"
                         "\n2,wos-ba,2026-12-02T12:30:00+00:00,2026-12-02T21:30:00+09:00,3,300.25,"
                         "-33.5,typed,\"ALPO-J, \"\"Sky\"\" 報告\""));
        // A feature's rows in any case of its name; JSON one object a line.
        const Outcome json = home.log({"list", "Grs", "--json"});
        QCOMPARE(json.out.count(u'\n'), 2);
        QVERIFY2(json.out.startsWith(
                     "{\"id\":1,\"feature\":\"GRS\",\"ut\":\"2026-12-01T12:00:00+00:00\",\"jst\":"
                     "\"2026-12-01T21:00:00+09:00\",\"system\":2,\"longitude\":45.5,\"lat_pg\":"
                     "null,\"source\":\"typed\",\"note\":\"\"}\n"),
                 qPrintable(json.out));

        const Outcome exported = home.log({"export"});
        Home other;
        QCOMPARE(other.log({"add", "GRS", "10@2026-01-01"}).status, 0);
        const Outcome imported =
            other.log({"import", home.file("export.csv", exported.out.toUtf8())});
        QCOMPARE(imported.status, 0);
        QCOMPARE(imported.out, QString("imported 3 measurements as ids 2 to 4\n"));
        QList<QStringList> before = rowsOf(exported.out);
        QList<QStringList> after = rowsOf(other.log({"export"}).out).mid(1);
        for (QStringList& row : before)
            row.removeFirst();
        for (QStringList& row : after)
            row.removeFirst();
        QCOMPARE(after, before);
    }

    // Each bad file named by its line (the header is 1), status 1, and not one row imported.
    void badImportIsNamedByItsLine_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("said");
        const QByteArray header = "id,feature,ut,jst,system,longitude,lat_pg,source,note\n";
        const QByteArray good = ",GRS,2026-12-01T12:00:00+00:00,,2,45.5,,typed,\n";
        QTest::newRow("a longitude past 360")
            << header + good + good + ",GRS,2026-12-02T12:00Z,,2,361,,typed,\n"
            << "line 4: a longitude of 361 degrees lies outside 0..360";
        QTest::newRow("an unreadable longitude")
            << header + good + ",GRS,2026-12-02T12:00Z,,2,45.5x,,typed,\n"
            << "line 3: unreadable longitude '45.5x'";
        QTest::newRow("a system of four") << header + ",GRS,2026-12-02T12:00Z,,4,45,,typed,\n"
                                          << "line 2: system 4 is none of 1, 2 and 3";
        QTest::newRow("ut and jst apart")
            << header + ",GRS,2026-12-02T12:00Z,2026-12-02T12:00+09:00,2,45,,typed,\n"
            << "line 2: ut '2026-12-02T12:00Z' and jst '2026-12-02T12:00+09:00' are different";
        QTest::newRow("a field short") << header + good + ",GRS,2026-12-02T12:00Z,,2,45,,typed\n"
                                       << "line 3: 8 fields where the header has 9";
        QTest::newRow("a quote never closed")
            << header + good + good + ",GRS,2026-12-02T12:00Z,,2,45,,typed,\"open\n" + good
            << "line 4: a quoted field is never closed";
        QTest::newRow("a note across lines")
            << header + good + ",GRS,2026-12-02T12:00Z,,2,45,,typed,\"two\nlines\"\n" + good
            << "line 3: the note holds a line break";
        QTest::newRow("a bad time after a quoted field across lines")
            << header + ",GRS,2026-12-02T12:00Z,,2,45,,\"typed\n\",\n" +
                   ",GRS,2026-13-02T12:00Z,,2,45,,typed,\n"
            << "line 4: unreadable time";
        QTest::newRow("an unknown column")
            << QByteArray("feature,ut,longitude,colour\n") << "line 1: unknown column 'colour'";
        QTest::newRow("no longitude column")
            << QByteArray("feature,ut\nGRS,2026-12-01\n") << "line 1: no column longitude";
        QTest::newRow("an unreadable source") << header + ",GRS,2026-12-02T12:00Z,,2,45,,photo,\n"
                                              << "line 2: unreadable source 'photo'";
    }

    void badImportIsNamedByItsLine()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, said);
        Home home;
        QCOMPARE(home.log({"add", "GRS", "45.5@2026-12-01"}).status, 0);
        const QString path = home.file("bad.csv", csv);
        const Outcome o = home.log({"import", path});
        QCOMPARE(o.status, 1);
        QCOMPARE(o.out, QString());
        QVERIFY2(o.err.count(u'\n') == 1 && o.err.contains(said) &&
                     o.err.endsWith("; nothing was imported\n"),
                 qPrintable(o.err));
        QCOMPARE(rowsOf(home.log({"list", "--csv"}).out).size(), 1);
    }

    // A command line that cannot be followed: status 2, one line, nothing on standard output.
    void misuseIsRefusedInOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("no action") << QStringList{} << "no action given";
        QTest::newRow("an unknown action") << QStringList{"plot"} << "unknown action 'plot'";
        QTest::newRow("no @") << QStringList{"add", "GRS", "45.5"} << "unreadable '45.5'";
        QTest::newRow("a longitude past 360")
            << QStringList{"add", "GRS", "400@2026-12-01"} << "outside 0..360";
        QTest::newRow("a system of four")
            << QStringList{"add", "GRS", "45@2026-12-01", "--system", "4"} << "--system: '4'";
        QTest::newRow("a latitude past the pole")
            << QStringList{"add", "GRS", "45@2026-12-01", "--lat", "-91"} << "outside -90..90";
        QTest::newRow("a feature without a name")
            << QStringList{"add", " ", "45@2026-12-01"} << "is no feature's name";
        QTest::newRow("an id that is no number") << QStringList{"remove", "x"} << "'x' is no id";
        QTest::newRow("an unknown id")
            << QStringList{"remove", "7"} << "no measurement has the id 7";
        QTest::newRow("days and a range")
            << QStringList{"fit", "GRS", "--days", "30", "--from", "2026-12-01"}
            << "--days and --from/--to exclude each other";
        QTest::newRow("no days") << QStringList{"fit", "GRS", "--days", "0"}
                                 << "--days: '0' is no positive number of days";
        QTest::newRow("a range backwards")
            << QStringList{"fit", "GRS", "--from", "2026-12-02", "--to", "2026-12-01"}
            << "the range ends (--to) before it starts (--from)";
        QTest::newRow("apply to another feature")
            << QStringList{"fit", "WOS", "--apply"} << "--apply stores the GRS's fit";
        QTest::newRow("both csv and json")
            << QStringList{"list", "--csv", "--json"} << "--csv and --json exclude each other";
        QTest::newRow("a chart without a file")
            << QStringList{"chart", "GRS"} << "write --svg FILE or --png FILE";
        QTest::newRow("an option of another action")
            << QStringList{"list", "--apply"} << "Unknown option 'apply'";
    }

    void misuseIsRefusedInOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        Home home;
        const Outcome o = home.log(arguments);
        QCOMPARE(o.status, 2);
        QCOMPARE(o.out, QString());
        QVERIFY2(o.err.count(u'\n') == 1 && o.err.startsWith("tavorin: log: ") &&
                     o.err.contains(said),
                 qPrintable(o.err));
    }

    void removeTakesTheRowOut()
    {
        Home home;
        for (const char* value : {"45@2026-12-01", "46@2026-12-02", "47@2026-12-03"})
            home.log({"add", "GRS", value});
        QCOMPARE(home.log({"remove", "2"}).out, QString("removed 2\n"));
        QCOMPARE(home.log({"remove", "2"}).status, 2);
        const QList<QStringList> rows = rowsOf(home.log({"list", "--csv"}).out);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0][0] + rows[1][0], QString("13"));
        // A new row takes a new id, never a removed one's.
        QCOMPARE(home.log({"add", "GRS", "48@2026-12-04"}).out, QString("4\n"));
    }

    // On an exact line with one row 20 degrees off: that row named, the line's drift, its
    // longitudes at the last row and at --at; --apply stores what the row shows.
    void fitGivesItsRowAndApplyStoresIt()
    {
        Home home;
        QCOMPARE(home.log({"import", home.file("line.csv", lineSeries(20))}).status, 0);
        const Outcome fit = home.log({"fit", "GRS", "--at", "2027-01-30T09:00", "--csv"});
        QCOMPARE(fit.status, 0);
        QCOMPARE(fit.out.section(u'\n', 0, 0), FitHeader);
        QCOMPARE(fit.out.section(u'\n', 1, 1),
                 QString("GRS,19,1,5,1.522,0.000,0.05000,2026-12-20T00:00:00+00:00,44.95,0.00,"
                         "2027-01-30T00:00:00+00:00,47.00,0.00,0.00"));

        const Outcome applied = home.log({"fit", "GRS", "--apply"});
        QCOMPARE(applied.status, 0);
        QVERIFY2(applied.out.endsWith("saved 44.95@2026-12-20T09:00:00+09:00,1.522 in " +
                                      home.dir.filePath("config/Tavorin/Tavorin.conf") + "\n"),
                 qPrintable(applied.out));
        QCOMPARE(home.run({"grs"}).out, QString("44.95@2026-12-20T09:00:00+09:00,1.522\n"));
        // cm follows it as after grs set: 44.95 shown to a tenth.
        QVERIFY(home.run({"cm", "--csv", "2026-12-20T09:00"}).out.endsWith(",45.0,measured\n"));
    }

    // --from and --to take the rows at their very ends; --days the N days up to the last.
    void rangesTakeTheirEnds_data()
    {
        QTest::addColumn<QStringList>("range");
        QTest::addColumn<QString>("used");
        QTest::newRow("from and to")
            << QStringList{"--from", "2026-12-03T09:00", "--to", "2026-12-08T09:00"}
            << "5";  // six rows, the fifth set aside
        QTest::newRow("from alone") << QStringList{"--from", "2026-12-15T00:00Z"} << "6";
        QTest::newRow("days") << QStringList{"--days", "3"} << "4";
        QTest::newRow("everything") << QStringList{} << "19";
    }

    void rangesTakeTheirEnds()
    {
        QFETCH(QStringList, range);
        QFETCH(QString, used);
        Home home;
        home.log({"import", home.file("line.csv", lineSeries(20))});
        const Outcome fit = home.log(QStringList{"fit", "GRS", "--csv"} + range);
        QCOMPARE(fit.status, 0);
        QCOMPARE(rowsOf(fit.out).value(0).value(1), used);
    }

    // Rows measured in System I, their longitudes the System II line's moved by CM I - CM II
    // at their instants (as cm gives them), fit the same System II drift.
    void otherSystemsAreCarriedIntoTheFitsOwn()
    {
        Home home;
        QByteArray csv = "feature,ut,system,longitude\n";
        for (int d = 0; d < 10; ++d) {
            const QString ut = QDateTime(QDate(2026, 12, 1).addDays(d), QTime(13, 17), Qt::UTC)
                                   .toString(Qt::ISODate);
            const QStringList cm = rowsOf(home.run({"cm", "--csv", "--utc", ut}).out).value(0);
            const double lonII = 44 + 0.05 * d;
            double lonI = lonII + cm.value(3).toDouble() - cm.value(4).toDouble();
            lonI -= 360 * std::floor(lonI / 360);
            csv += "GRS," + ut.toUtf8() + "," + (d % 2 ? "1," : "2,") +
                   QByteArray::number(d % 2 ? lonI : lonII, 'f', 3) + "\n";
        }
        QCOMPARE(home.log({"import", home.file("mixed.csv", csv)}).status, 0);
        const QStringList fit = rowsOf(home.log({"fit", "GRS", "--csv"}).out).value(0);
        // The central meridians are given to a hundredth of a degree.
        QCOMPARE(fit.value(2), QString("0"));
        QVERIFY2(std::fabs(fit.value(6).toDouble() - 0.05) < 5e-4, qPrintable(fit.join(u',')));
        QVERIFY2(fit.value(13).toDouble() < 0.02, qPrintable(fit.join(u',')));
    }

    // Every dot of the SVG is a row of the log, at a place linear in its time and longitude;
    // the hollow ones are the rows the fit names. The PNG has the width asked for.
    void chartDotsAreTheLogsRows()
    {
        Home home;
        home.log({"import", home.file("line.csv", lineSeries(20))});
        for (const char* value : {"70@2026-12-10T03:00", "45.075@2026-12-22T21:00"})
            home.log({"add", "GRS", value});
        const QString svgPath = home.dir.filePath("grs.svg");
        QCOMPARE(home.log({"chart", "GRS", "--svg", svgPath}).status, 0);
        const QStringList fit = rowsOf(home.log({"fit", "GRS", "--csv"}).out).value(0);
        const QStringList rejected = fit.value(3).split(u' ');
        QCOMPARE(rejected, (QStringList{"5", "21"}));

        struct Dot {
            double x, y;
            bool hollow;
        };
        QList<Dot> dots;
        QFile file(svgPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList fills{"none"};
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                const QXmlStreamAttributes a = xml.attributes();
                fills << (a.hasAttribute("fill") ? a.value("fill").toString() : fills.last());
                if (xml.name() == u"circle")
                    dots.append({a.value("cx").toDouble(), a.value("cy").toDouble(),
                                 fills[fills.size() - 2] == u"none"});
            } else if (token == QXmlStreamReader::EndElement) {
                fills.removeLast();
            }
        }
        QVERIFY(!xml.hasError());

        const QList<QStringList> rows = rowsOf(home.log({"list", "GRS", "--csv"}).out);
        QCOMPARE(dots.size(), rows.size());
        // The map from the first and the last row (by time) to their dots, then every row.
        std::sort(dots.begin(), dots.end(), [](const Dot& a, const Dot& b) { return a.x < b.x; });
        const auto day = [&](int i) { return jdOf(rows[i][2]); };
        const auto lon = [&](int i) { return rows[i][5].toDouble(); };
        const int last = int(rows.size()) - 1;
        const double xPerDay = (dots[last].x - dots[0].x) / (day(last) - day(0));
        const double yPerDegree = (dots[last].y - dots[0].y) / (lon(last) - lon(0));
        QVERIFY(xPerDay > 0 && yPerDegree < 0);
        for (int i = 0; i < rows.size(); ++i) {
            QVERIFY2(std::fabs(dots[i].x - (dots[0].x + xPerDay * (day(i) - day(0)))) < 0.01 &&
                         std::fabs(dots[i].y - (dots[0].y + yPerDegree * (lon(i) - lon(0)))) < 0.01,
                     qPrintable(rows[i].join(u',')));
            QCOMPARE(dots[i].hollow, rejected.contains(rows[i][0]));
        }

        const QString pngPath = home.dir.filePath("grs.png");
        QCOMPARE(home.log({"chart", "GRS", "--png", pngPath, "--width", "1200"}).status, 0);
        QCOMPARE(QImage(pngPath).width(), 1200);
    }

    // Too few rows for a line: one line, status 1.
    void fitNeedsThreeRows()
    {
        Home home;
        home.log({"add", "GRS", "45@2026-12-01"});
        home.log({"add", "GRS", "46@2026-12-02"});
        const Outcome o = home.log({"fit", "GRS"});
        QCOMPARE(o.status, 1);
        QCOMPARE(o.out, QString());
        QCOMPARE(o.err, QString("tavorin: log: 2 measurements of GRS where a fit needs 3 "
                                "(tavorin log add adds them)\n"));
    }
};

QTEST_GUILESS_MAIN(LogCommandTest)
#include "LogCommandTest.moc"
