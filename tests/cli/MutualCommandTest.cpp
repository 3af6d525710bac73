// The rows of `tavorin mutual`: the columns in each format and their order, the same events
// in all of them, the observers' terms in the table, and what --visible keeps.
#include "tests/cli/CliRun.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

// December 2026 and January 2027, at the height of the season: partial, annular and
// penumbral events, occultations and eclipses, some of them hidden by Jupiter.
const QStringList Season{"mutual", "--from", "2026-12-01", "--to", "2027-02-01"};

const QStringList JstFirst{"begin_jst", "max_jst", "end_jst", "begin_ut", "max_ut", "end_ut"};
const QStringList UtFirst{"begin_ut", "max_ut", "end_ut", "begin_jst", "max_jst", "end_jst"};
const QStringList Rest{"event", "type", "magnitude", "drop", "hidden", "jupiter_alt", "sun_alt"};

QDateTime stamp(const QString& text) { return QDateTime::fromString(text, Qt::ISODate); }

// The CSV rows as maps from the header's names.
QList<QMap<QString, QString>> csvRows(const QStringList& arguments)
{
    const QStringList lines = runCli(arguments + QStringList{"--csv"}).outLines();
    const QStringList names = lines.value(0).split(u',');
    QList<QMap<QString, QString>> rows;
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(u',');
        QMap<QString, QString> row;
        for (qsizetype i = 0; i < names.size(); ++i)
            row[names[i]] = fields.value(i);
        rows << row;
    }
    return rows;
}

}  // namespace

class MutualCommandTest : public QObject {
    Q_OBJECT
private slots:
    void csvHeaderNamesTheColumnsInOrder()
    {
        QCOMPARE(runCli(Season + QStringList{"--csv"}).outLines().value(0),
                 (JstFirst + Rest).join(u','));
        QCOMPARE(runCli(Season + QStringList{"--csv", "--utc"}).outLines().value(0),
                 (UtFirst + Rest).join(u','));
        const CliRun quiet =
            runCli({"mutual", "--from", "2019-06-01", "--to", "2019-06-08", "--csv"});
        QCOMPARE(quiet.status, 0);
        QCOMPARE(quiet.outLines(), QStringList{(JstFirst + Rest).join(u',')});
    }

    // Every row of the season: begin, maximum and end in order, the same instants in both
    // zones, in order of maximum, and each field in its form.
    void everyRowIsWellFormed()
    {
        const auto rows = csvRows(Season);
        QVERIFY(rows.size() > 5);
        const QRegularExpression code("^([1-4])([oe])([1-4])$");
        QDateTime previous;
        for (const auto& row : rows) {
            const QByteArray line = QStringList(row.values()).join(u',').toUtf8();
            const QDateTime begin = stamp(row["begin_ut"]), max = stamp(row["max_ut"]),
                            end = stamp(row["end_ut"]);
            QVERIFY2(begin < max && max < end, line);
            QVERIFY2(!previous.isValid() || previous <= max, line);
            previous = max;
            for (const char* at : {"begin", "max", "end"}) {
                const QString jst = row[QString(at) + "_jst"];
                QVERIFY2(jst.endsWith("+09:00") && row[QString(at) + "_ut"].endsWith("+00:00"),
                         line);
                QCOMPARE(stamp(jst), stamp(row[QString(at) + "_ut"]));
            }
            const QRegularExpressionMatch pair = code.match(row["event"]);
            QVERIFY2(pair.hasMatch() && pair.captured(1) != pair.captured(3), line);
            QVERIFY2(QStringList({"P", "A", "T", "Q"}).contains(row["type"]), line);
            // Magnitude to two decimals, 0 for a penumbral eclipse; drop in whole percent.
            QVERIFY2(QRegularExpression("^[01]\\.[0-9]{2}$").match(row["magnitude"]).hasMatch(),
                     line);
            QVERIFY2(row["type"] != "Q" || row["magnitude"] == "0.00", line);
            QVERIFY2(row["type"] != "Q" || pair.captured(2) == "e", line);
            bool whole = false;
            const int drop = row["drop"].toInt(&whole);
            QVERIFY2(whole && drop >= 1 && drop <= 100, line);
            QVERIFY2(QStringList({"", "behind", "shadow", "transit"}).contains(row["hidden"]),
                     line);
        }
    }

    void csvAndJsonGiveTheSameRows()
    {
        const QStringList csv = runCli(Season + QStringList{"--csv"}).outLines();
        const QStringList json = runCli(Season + QStringList{"--json", "--utc"}).outLines();
        QCOMPARE(csv.size(), json.size() + 1);
        const QStringList names = csv.first().split(u',');
        for (qsizetype i = 0; i < json.size(); ++i) {
            const QStringList fields = csv[i + 1].split(u',');
            const QJsonObject o = QJsonDocument::fromJson(json[i].toUtf8()).object();
            QVERIFY2(json[i].startsWith("{\"begin_ut\":"), qPrintable(json[i]));
            QCOMPARE(o.keys().size(), names.size());
            for (qsizetype k = 0; k < names.size(); ++k) {
                const QJsonValue value = o.value(names[k]);
                QCOMPARE(value.isString() ? value.toString() : QString::number(value.toDouble()),
                         value.isString() ? fields[k] : QString::number(fields[k].toDouble()));
            }
        }
    }

    // The table: the maximum in both zones, JST first unless --utc, the begin and end as
    // clock times of the first, and the observers' term of each CSV row's event.
    void tableGivesTheObserversTerms()
    {
        const auto rows = csvRows(Season);
        for (const bool utc : {false, true}) {
            QStringList lines = runCli(utc ? Season + QStringList{"--utc"} : Season).outLines();
            QVERIFY(lines.takeFirst().startsWith("site: "));
            const QString header = lines.takeFirst();
            QVERIFY2(header.startsWith(utc ? "max_ut " : "max_jst ") &&
                         header.contains(utc ? "begin_ut   end_ut " : "begin_jst  end_jst "),
                     qPrintable(header));
            QCOMPARE(lines.size(), rows.size());
            const QStringList numerals = QString::fromUtf8("ⅠⅡⅢⅣ").split(QString());
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString code = rows[i]["event"];
                const QString term = numerals[code[0].digitValue()] + QString::fromUtf8("→") +
                                     numerals[code[2].digitValue()] +
                                     QString::fromUtf8(code[1] == u'o' ? " 掩蔽" : " 食");
                const QString zone = utc ? "ut" : "jst";
                const QString expected = rows[i]["max_" + zone] + "  " +
                                         rows[i][utc ? "max_jst" : "max_ut"] + "  " +
                                         rows[i]["begin_" + zone].mid(11, 8) + "   " +
                                         rows[i]["end_" + zone].mid(11, 8) + "   " + term;
                QVERIFY2(lines[i].startsWith(expected), qPrintable(lines[i] + "\n" + expected));
                QVERIFY2(lines[i].contains(" " + code + " ") &&
                             lines[i].contains(" " + rows[i]["magnitude"] + "  ") &&
                             lines[i].contains(" " + rows[i]["drop"] + "%  "),
                         qPrintable(lines[i]));
            }
        }
    }

    // --visible keeps exactly the rows nothing hides at whose maximum Jupiter and the Sun
    // stand within the limits, and the table marks the others, saying why.
    void visibleKeepsTheUnhiddenRowsWithinTheLimits_data()
    {
        QTest::addColumn<QStringList>("limits");
        QTest::addColumn<double>("minJupiter");
        QTest::addColumn<double>("maxSun");
        QTest::newRow("the defaults") << QStringList{} << 10.0 << -6.0;
        QTest::newRow("any sky") << QStringList{"--min-altitude", "-90", "--sun-below", "-90"}
                                 << -90.0 << 90.0;
        QTest::newRow("high and dark")
            << QStringList{"--min-altitude", "30", "--sun-below", "18"} << 30.0 << -18.0;
    }

    void visibleKeepsTheUnhiddenRowsWithinTheLimits()
    {
        QFETCH(QStringList, limits);
        QFETCH(double, minJupiter);
        QFETCH(double, maxSun);
        const QStringList month{"mutual", "--from", "2027-01-01", "--to", "2027-02-01"};
        const QStringList all = runCli(month + limits + QStringList{"--csv"}).outLines().mid(1);
        const QStringList kept =
            runCli(month + limits + QStringList{"--csv", "--visible"}).outLines().mid(1);
        QStringList expected;
        bool someHidden = false;
        for (const QString& line : all) {
            const QStringList f = line.split(u',');
            someHidden = someHidden || !f[10].isEmpty();
            if (f[10].isEmpty() && f[11].toDouble() >= minJupiter && f[12].toDouble() <= maxSun)
                expected << line;
        }
        QVERIFY(someHidden);
        QCOMPARE(kept, expected);
        QVERIFY(!kept.isEmpty() && kept.size() < all.size());
        const QStringList table = runCli(month + limits).outLines().mid(2);
        QCOMPARE(table.size(), all.size());
        const std::pair<const char*, const char*> reasons[] = {
            {"behind", "behind Jupiter"},
            {"shadow", "in Jupiter's shadow"},
            {"transit", "against Jupiter's disk"}};
        for (qsizetype i = 0; i < table.size(); ++i) {
            QCOMPARE(!table[i].contains("  not visible: "), expected.contains(all[i]));
            for (auto [hidden, said] : reasons)
                QCOMPARE(table[i].contains(said), all[i].split(u',')[10] == hidden);
        }
    }

    // The range splits anywhere: two halves list the whole range's events.
    void halvesListTheWhole_data()
    {
        QTest::addColumn<QString>("split");
        QTest::newRow("an evening") << "2026-12-20T20:00";
        QTest::newRow("a morning in UT") << "2027-01-05T04:17:31Z";
    }

    void halvesListTheWhole()
    {
        QFETCH(QString, split);
        const QStringList whole = runCli(Season + QStringList{"--csv"}).outLines().mid(1);
        const QStringList first =
            runCli({"mutual", "--from", "2026-12-01", "--to", split, "--csv"}).outLines().mid(1);
        const QStringList second =
            runCli({"mutual", "--from", split, "--to", "2027-02-01", "--csv"}).outLines().mid(1);
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        QCOMPARE(first + second, whole);
    }
};

QTEST_GUILESS_MAIN(MutualCommandTest)
#include "MutualCommandTest.moc"
