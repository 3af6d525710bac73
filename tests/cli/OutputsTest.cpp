// What the commands write, as a shell sees it from outside: an output that cannot take it
// all (/dev/full) is one line naming the reason and status 1, a reader gone from a pipe ends
// the program quietly, the numbers are the same bytes under a comma-decimal locale, and a
// value quoted in a message stays one line that a terminal cannot obey.

#include "tests/support/CaptureFiles.h"
#include "tests/support/TavorinProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <string>
#include <sys/stat.h>

namespace {

const QString NoSpace = "No space left on device";

// A command line with {folder} standing for a folder of the test's capture files.
QStringList inFolder(QStringList arguments, const QString& folder)
{
    for (QString& a : arguments)
        a.replace("{folder}", folder);
    return arguments;
}

// The capture files the rows name: one known by its name only, one FITS image whose
// exposure has a fraction.
bool writeCaptures(const QTemporaryDir& folder)
{
    using namespace capturefiles;
    QFile named(folder.filePath("2026-12-25-1620_5-Jupiter.png"));
    WriteFits(folder.filePath("frame.fits").toStdString(),
              {StringCard("DATE-OBS", "2026-12-25T16:40:00"), NumberCard("EXPTIME", "56.25")});
    return named.open(QIODevice::WriteOnly);
}

bool isDevice(const char* path)
{
    struct stat s {};
    return ::stat(path, &s) == 0 && S_ISCHR(s.st_mode);
}

// True when text has no control character but its last, the line's end.
bool isOneLine(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].unicode() < 0x20 || text[i].unicode() == 0x7f ||
            (text[i].unicode() >= 0x80 && text[i].unicode() < 0xa0))
            return false;
    }
    return text.endsWith(u'\n');
}

}  // namespace

class OutputsTest : public QObject {
    Q_OBJECT

private slots:
    void fullOutputIsOneLineAndFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");  // where standard output goes
        QTest::addColumn<QString>("said");
        const QString out = "tavorin: could not write standard output: " + NoSpace + "\n";
        const QString full = "/dev/full";
        QTest::newRow("cm") << QStringList{"cm", "2026-12-22T21:30"} << full << out;
        QTest::newRow("cm, JSON") << QStringList{"cm", "--json", "now"} << full << out;
        QTest::newRow("table, CSV, many buffers")
            << QStringList{"table",      "--from", "2026-12-22", "--to",
                           "2026-12-23", "--step", "1m",         "--csv"}
            << full << out;
        QTest::newRow("transits") << QStringList{"transits", "--from",     "2026-12-22",
                                                 "--to",     "2026-12-29", "--json"}
                                  << full << out;
        QTest::newRow("events") << QStringList{"events", "--from",     "2026-12-22",
                                               "--to",   "2026-12-23", "--csv"}
                                << full << out;
        QTest::newRow("mutual") << QStringList{"mutual", "--from", "2027-01-01", "--to",
                                               "2027-01-10"}
                                << full << out;
        QTest::newRow("night") << QStringList{"night", "2026-12-25"} << full << out;
        QTest::newRow("capture") << QStringList{"capture", "--csv",
                                                "{folder}/2026-12-25-1620_5-Jupiter.png"}
                                 << full << out;
        QTest::newRow("grs") << QStringList{"grs"} << full << out;
        QTest::newRow("site") << QStringList{"site"} << full << out;
        QTest::newRow("help") << QStringList{"--help"} << full << out;
        QTest::newRow("version") << QStringList{"--version"} << full << out;
        QTest::newRow("a command's help") << QStringList{"night", "--help"} << full << out;
        QTest::newRow("chart, CSV")
            << QStringList{"chart", "--month", "2027-02", "--csv"} << full << out;
        const QString file = "tavorin: chart: could not write '/dev/full': " + NoSpace + "\n";
        QTest::newRow("chart, SVG")
            << QStringList{"chart", "--month", "2027-02", "--svg", full} << QString() << file;
        QTest::newRow("chart, PNG")
            << QStringList{"chart", "--month", "2027-02", "--png", full} << QString() << file;
    }

    void fullOutputIsOneLineAndFails()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(QString, said);
        QTemporaryDir folder;
        QVERIFY(writeCaptures(folder));
        const Outcome run = tavorin(inFolder(arguments, folder.path()), {}, {}, {}, output);
        QCOMPARE(run.err, said);
        QCOMPARE(run.status, 1);
        // Written in place: a rename would have put a file where the device was.
        QVERIFY(isDevice("/dev/full"));
    }

    // Whether the shell leaves SIGPIPE to its default or ignores it, the program ends as the
    // default would at the first write after the reader is gone, saying nothing.
    void closedPipeEndsQuietly_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("SIGPIPE as it comes") << "";
        QTest::newRow("SIGPIPE ignored") << "trap '' PIPE; ";
    }

    void closedPipeEndsQuietly()
    {
        QFETCH(QString, before);
        const Outcome run =
            tavorinInShell(before + "\"$0\" table --from 2026-01-01 --to 2027-01-01 "
                                    "--step 1m --csv | head -1; echo \"status "
                                    "${PIPESTATUS[0]}\"");
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out,
                 "jst,ut,jd,cm1,cm2,cm3,cm1_cc,cm2_cc,cm3_cc,grs,grs_source\nstatus 141\n");
    }

    // Every number written, in every format, is the C locale's byte for byte under one that
    // writes a decimal comma.
    void numbersIgnoreTheLocale_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("formats");
        const QStringList all{"", "--csv", "--json"};
        QTest::newRow("cm") << QStringList{"cm", "2026-12-22T21:30:15.5", "2027-01-04T08:52:07Z"}
                            << all;
        QTest::newRow("table") << QStringList{"table",
                                              "--from",
                                              "2026-12-22T20:00",
                                              "--to",
                                              "2026-12-23T04:00",
                                              "--step",
                                              "10m",
                                              "--grs",
                                              "45.5@2026-12-01,1.5"}
                               << all;
        QTest::newRow("transits") << QStringList{"transits", "--from", "2026-12-22", "--to",
                                                 "2026-12-29"}
                                  << all;
        QTest::newRow("events") << QStringList{"events",       "--from",         "2026-12-22",
                                               "--to",         "2026-12-24",     "--site",
                                               "43.06,141.35", "--min-altitude", "12.5"}
                                << all;
        QTest::newRow("mutual") << QStringList{"mutual", "--from", "2027-01-01", "--to",
                                               "2027-02-01"}
                                << all;
        QTest::newRow("night") << QStringList{"night", "2026-12-25", "--site", "26.21,127.68"}
                               << all;
        QTest::newRow("capture") << QStringList{"capture", "{folder}/2026-12-25-1620_5-Jupiter.png",
                                                "{folder}/frame.fits", "--max-span", "30.5"}
                                 << all;
        QTest::newRow("chart") << QStringList{"chart", "--month", "2027-02"}
                               << QStringList{"--csv"};
        QTest::newRow("chart, SVG")
            << QStringList{"chart", "--month", "2027-02", "--svg", "{folder}/chart.svg"}
            << QStringList{""};
    }

    void numbersIgnoreTheLocale()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, formats);
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);
        const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr &&
                           std::string(std::localeconv()->decimal_point) == ",";
        std::setlocale(LC_NUMERIC, before.c_str());
        QVERIFY2(comma, "no locale de_DE.UTF-8 with a decimal comma: run scripts/setup.sh");

        QTemporaryDir folder;
        QVERIFY(writeCaptures(folder));
        for (const QString& format : formats) {
            QStringList line = inFolder(arguments, folder.path());
            if (!format.isEmpty())
                line << format;
            const auto run = [&](const char* locale) {
                const Outcome o = tavorin(line, {}, {}, {QString("LC_ALL=") + locale});
                QFile svg(folder.filePath("chart.svg"));
                return QPair<Outcome, QByteArray>(o, svg.open(QIODevice::ReadOnly) ? svg.readAll()
                                                                                   : QByteArray());
            };
            const auto [c, cFile] = run("C");
            const auto [german, germanFile] = run("de_DE.UTF-8");
            QCOMPARE(c.status, 0);
            QVERIFY(!c.out.isEmpty() || !cFile.isEmpty());
            QCOMPARE(german.status, c.status);
            QCOMPARE(german.out, c.out);
            QCOMPARE(german.err, c.err);
            QCOMPARE(germanFile, cFile);
        }
    }

    // A value from outside quoted in a message: its control characters and stray bytes
    // escaped, a long one shortened, the message one line.
    void quotedValuesStayOnOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");
        const QByteArray none;
        QTest::newRow("a stored site's name")
            << QStringList{"site"} << none
            << QByteArray("[General]\nSite=\"35,139,a\\nb\\x1b[31mc\"\n") << 0
            << "'35,139,a\\nb\\x1b[31mc'";
        QTest::newRow("a stored measurement")
            << QStringList{"cm", "now"} << none
            << QByteArray("[General]\nMeasuredGrs=\"45\x1b[2J@2026-12-01\"\n") << 0
            << "'45\\x1b[2J@2026-12-01'";
        QTest::newRow("a line of standard input")
            << QStringList{"cm", "-"} << QByteArray("2026-12-22T21:30\n\x1b]0;title\x07\xff\xfe\n")
            << none << 2
            << "line 2 of standard input: unreadable time '\\x1b]0;title\\x07\\xff\\xfe'";
        // Under the 1000 bytes a line may hold, so that it is read and quoted, shortened.
        QTest::newRow("a long line of standard input")
            << QStringList{"cm", "-"} << QByteArray(500, 'x') << none << 2
            << "'" + QString(60, u'x') + QChar(0x2026) + QString(39, u'x') + "'";
        QTest::newRow("an argument") << QStringList{"cm", "2026-12-22\r\n21:30"} << none << none
                                     << 2 << "'2026-12-22\\r\\n21:30'";
        QTest::newRow("an unknown option, as Qt quotes it")
            << QStringList{"cm", "--\x1b[31m"} << none << none << 2 << "'\\x1b[31m'";
        QTest::newRow("chart's month") << QStringList{"chart", "--month", "\x1b[H", "--csv"} << none
                                       << none << 2 << "'\\x1b[H'";
        QTest::newRow("a file's name")
            << QStringList{"chart", "--month", "2027-02", "--svg", "no/\x1b[31m\n.svg"} << none
            << none << 1 << "'no/\\x1b[31m\\n.svg'";
    }

    void quotedValuesStayOnOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, settings);
        QFETCH(int, status);
        QFETCH(QString, shown);
        QTemporaryDir home;
        if (!settings.isEmpty())
            QVERIFY(writeSettingsFile(home, settings));
        QDir::setCurrent(home.path());
        const Outcome run = tavorin(arguments, input, home.path());
        QCOMPARE(run.status, status);
        QVERIFY2(isOneLine(run.err), qPrintable(run.err));
        QVERIFY2(run.err.startsWith("tavorin: ") && run.err.contains(shown), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(OutputsTest)
#include "OutputsTest.moc"
