// `tavorin capture` through the real executable, on SER and FITS files written here after
// the formats' descriptions: its columns, its figures beside cm's, and its exit statuses.

#include "tests/support/CaptureFiles.h"
#include "tests/support/TavorinProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>

namespace {

using namespace capturefiles;

QStringList lines(const QString& text) { return text.split(u'\n', Qt::SkipEmptyParts); }

const QString CsvHeader = "file,source,start_ut,end_ut,span_s,frames,jst,ut,jd,cm1,cm2,cm3,"
                          "cm1_cc,cm2_cc,cm3_cc,grs,name,warnings";

}  // namespace

class CaptureCommandTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString file(const QString& name) const { return dir_.filePath(name); }

    // Ten frames from 16:20:00 UT, 6.25 s apart: 56.25 s, the middle at 16:20:28.125.
    QString video(const QString& name, int64_t headerShift = 0)
    {
        Ser ser;
        ser.frames = 10;
        ser.utc = Ticks(2026, 12, 25, 16, 20) + headerShift;
        ser.local = ser.utc + int64_t(9 * 3600) * TicksASecond;
        ser.stamps = Stamps(Ticks(2026, 12, 25, 16, 20), 62'500'000, 10);
        Write(file(name).toStdString(), ser);
        return file(name);
    }

private slots:
    void csvGivesEveryColumnInItsOrder()
    {
        const QString ser = video("2026-12-25-1620_5-Jupiter.ser");
        Ser still;
        still.utc = Ticks(2026, 12, 25, 16, 30);
        Write(file("still.ser").toStdString(), still);
        WriteFits(file("frame.fits").toStdString(),
                  {StringCard("DATE-OBS", "2026-12-25T16:40:00"), NumberCard("NAXIS3", "50")});
        const Outcome o = tavorin({"capture", "--csv", ser, file("still.ser"), file("frame.fits")});
        QCOMPARE(o.status, 0);
        QCOMPARE(o.err, QString());
        const QStringList rows = lines(o.out);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], CsvHeader);
        const auto cells = [&](int row, int from, int count) {
            return rows[row].split(u',').mid(from, count).join(u',');
        };
        QCOMPARE(cells(1, 0, 8), ser + ",frames,2026-12-25T16:20:00.000+00:00,2026-12-25T16:20:56."
                                       "250+00:00,56.250,10,2026-12-26T01:20:28.125+09:00,2026-12-"
                                       "25T16:20:28.125+00:00");
        QCOMPARE(cells(1, 16, 2), QString("2026-12-25-1620_5,"));
        QCOMPARE(cells(2, 1, 7), QString("header,2026-12-25T16:30:00.000+00:00,,,3,2026-12-26T01:"
                                         "30:00.000+09:00,2026-12-25T16:30:00.000+00:00"));
        QCOMPARE(cells(2, 16, 2), QString("2026-12-25-1630_0,no_frame_times"));
        QCOMPARE(cells(3, 1, 5), QString("fits,2026-12-25T16:40:00.000+00:00,,,50"));
        QCOMPARE(cells(3, 16, 2), QString("2026-12-25-1640_0,no_duration"));
    }

    // The figures are cm's for the mid-time to the nearest second, whichever way it rounds
    // and on either side of the JST date's change at 15:00 UT.
    void figuresAreThoseOfCmForTheMidTimeToTheSecond()
    {
        struct Case {
            const char* dateObs;
            const char* exposure;
            const char* second;  // JST
        };
        const Case cases[] = {
            {"2026-12-25T16:20:00", "0.998", "2026-12-26T01:20:00"},
            {"2026-12-25T16:20:00", "1.002", "2026-12-26T01:20:01"},
            {"2026-12-25T14:59:59", "1", "2026-12-26T00:00:00"},
            {"2026-12-31T23:59:30", "59", "2027-01-01T09:00:00"},
        };
        for (const Case& c : cases) {
            WriteFits(file("f.fits").toStdString(),
                      {StringCard("DATE-OBS", c.dateObs), NumberCard("EXPTIME", c.exposure)});
            const Outcome capture = tavorin({"capture", "--csv", file("f.fits")});
            const Outcome cm = tavorin({"cm", "--csv", c.second});
            QCOMPARE(capture.status, 0);
            // cm's jd .. grs, its columns 2 to 9.
            QCOMPARE(lines(capture.out)[1].split(u',').mid(8, 8),
                     lines(cm.out)[1].split(u',').mid(2, 8));
        }
    }

    void jsonGivesNullForWhatTheFileDoesNotSay()
    {
        Write(file("2026-12-25-1620_3.png").toStdString(), Ser{});
        const Outcome o = tavorin({"capture", "--json", file("2026-12-25-1620_3.png")});
        QCOMPARE(o.status, 0);
        QJsonParseError error;
        const QJsonObject row = QJsonDocument::fromJson(o.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(row.keys().size(), CsvHeader.split(u',').size());
        QCOMPARE(row["source"].toString(), QString("name"));
        for (const char* key : {"start_ut", "end_ut", "span_s", "frames"})
            QVERIFY2(row[key].isNull(), key);
        QCOMPARE(row["ut"].toString(), QString("2026-12-25T16:20:18.000+00:00"));
        QCOMPARE(row["name"].toString(), QString("2026-12-25-1620_3"));
        QCOMPARE(row["warnings"].toString(), QString());
    }

    void theTableLeadsWithJstAndSaysTheWarningsInWords()
    {
        const QString ser = video("late.ser", 5 * TicksASecond);
        const QStringList rows = lines(tavorin({"capture", ser, "--max-span", "30"}).out);
        QVERIFY(rows[0].startsWith("jst "));
        QVERIFY(rows[1].startsWith("2026-12-26T01:20:28.125+09:00  2026-12-25T16:20:28.125+00:00"));
        QVERIFY2(rows[1].endsWith("the header's start is over 2 s from the first frame's stamp; "
                                  "longer than --max-span from start to end"),
                 qPrintable(rows[1]));
        const QStringList utFirst = lines(tavorin({"capture", "--utc", ser}).out);
        QVERIFY(utFirst[1].startsWith("2026-12-25T16:20:28.125+00:00  2026-12-26T01:20:28.125"));
    }

    // A file that gives no time is named on standard error with its reason; the others are
    // listed all the same, and the status says one was missed.
    void aFileUnreadIsNamedAndTheOthersListed()
    {
        const QString good = video("good.ser");
        Ser cut;
        cut.cutTo = 190;
        Write(file("cut.ser").toStdString(), cut);
        const Outcome o = tavorin({"capture", "--csv", file("cut.ser"), good, file("missing.ser")});
        QCOMPARE(o.status, 1);
        QCOMPARE(lines(o.out).size(), 2);
        QVERIFY(lines(o.out)[1].startsWith(good + ","));
        const QStringList said = lines(o.err);
        QCOMPARE(said.size(), 2);
        QVERIFY2(said[0].startsWith("tavorin: capture: '" + file("cut.ser") + "' is cut short"),
                 qPrintable(said[0]));
        QVERIFY2(
            said[1].startsWith("tavorin: capture: '" + file("missing.ser") + "' does not exist"),
            qPrintable(said[1]));
    }

    // Each hostile file alone gives its one line and status 1, or its row and 0; all of them
    // in one run give the same lines and rows, and every file its answer.
    void hostileFilesAreAnsweredWithALineAndAStatus()
    {
        const std::vector<Hostile> files = HostileFiles();
        QStringList all;
        QStringList said;
        QStringList rows;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const Hostile& h = files[i];
            QVERIFY(QDir(dir_.path()).mkpath(QString::number(i)));
            const QString path =
                h.name.front() == '/'
                    ? QString::fromStdString(h.name)
                    : file(QString::number(i) + "/" + QString::fromStdString(h.name));
            if (h.make)
                h.make(path.toStdString());
            all << path;
            const Outcome o = tavorin({"capture", "--csv", path});
            if (h.fault) {
                const QString line =
                    "tavorin: capture: '" + path + "' " + QString::fromStdString(h.said) + "\n";
                QCOMPARE(o.err, line);
                QCOMPARE(o.status, 1);
                QCOMPARE(o.out, QString());
                said << line;
            } else {
                QCOMPARE(o.err, QString());
                QCOMPARE(o.status, 0);
                const QStringList cells = lines(o.out).value(1).split(u',');
                QCOMPARE(cells.mid(2, 4).join(u',') + "," + cells.value(17),
                         QString::fromStdString(h.detail));
                rows << lines(o.out).value(1);
            }
        }
        const Outcome o = tavorin(QStringList{"capture", "--csv"} + all);
        QCOMPARE(o.status, 1);
        QCOMPARE(o.err, said.join(QString()));
        QCOMPARE(lines(o.out).mid(1), rows);
    }

    // Numbers are read and written without the locale: a comma-decimal one gives the very
    // bytes of C's, for a FITS exposure read and a SER's span written.
    void aCommaDecimalLocaleGivesTheSameBytes()
    {
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            QSKIP("no locale de_DE.UTF-8 here (scripts/setup.sh makes it)");
        std::setlocale(LC_NUMERIC, "C");
        const QString ser = video("2026-12-25-1620_5-Jupiter.ser");
        WriteFits(file("f.fits").toStdString(),
                  {StringCard("DATE-OBS", "2026-12-25T16:20:00"), NumberCard("EXPTIME", "56.25")});
        for (const char* format : {"--csv", "--json"}) {
            const QStringList arguments = {"capture", format, ser, file("f.fits")};
            const Outcome c = tavorin(arguments, {}, {}, {"LC_ALL=C"});
            const Outcome german = tavorin(arguments, {}, {}, {"LC_ALL=de_DE.UTF-8"});
            QCOMPARE(c.status, 0);
            QVERIFY2(
                c.out.contains(format == QString("--json") ? "\"span_s\":56.250," : ",56.250,"),
                qPrintable(c.out));
            QCOMPARE(german.status, 0);
            QCOMPARE(german.err, QString());
            QCOMPARE(german.out, c.out);
        }
    }

    // A name that is no UTF-8 reaches the file by its bytes, as a shell hands it over.
    void aNameThatIsNoUtf8IsFound()
    {
        const std::string name = QFile::encodeName(dir_.path()).toStdString() + "/\xff.fits";
        WriteFits(name, {StringCard("DATE-OBS", "2026-12-25T16:20:00")});
        QProcess shell;
        shell.setWorkingDirectory(dir_.path());
        shell.start("/bin/sh", {"-c", "exec \"$0\" capture --csv \"$(printf '\\377.fits')\"",
                                TAVORIN_EXECUTABLE});
        QVERIFY(shell.waitForFinished(60000));
        const QString err = QString::fromUtf8(shell.readAllStandardError());
        // Qt could not name it to remove it with the folder.
        std::filesystem::remove(name);
        QCOMPARE(shell.exitCode(), 0);
        QCOMPARE(err, QString());
        const QStringList rows = lines(QString::fromUtf8(shell.readAllStandardOutput()));
        QCOMPARE(rows.size(), 2);
        QVERIFY2(rows[1].startsWith(QString(QChar::ReplacementCharacter) +
                                    ".fits,fits,2026-12-25T16:20:00.000+00:00,"),
                 qPrintable(rows[1]));
    }

    void misusedCommandLinesWriteNothing()
    {
        const QString good = video("good.ser");
        const QStringList misuses[] = {
            {"capture"},
            {"capture", "--csv"},
            {"capture", "--max-span", "0", good},
            {"capture", "--max-span", "-5", good},
            {"capture", "--max-span", "two", good},
            {"capture", "--max-span", good},
            {"capture", "--csv", "--json", good},
            {"capture", "--step", "1m", good},
        };
        for (const QStringList& arguments : misuses) {
            const Outcome o = tavorin(arguments);
            QCOMPARE(o.status, 2);
            QCOMPARE(o.out, QString());
            QCOMPARE(lines(o.err).size(), 1);
        }
        QCOMPARE(tavorin({"capture", "--max-span", "0.5", good}).status, 0);
    }
};

QTEST_GUILESS_MAIN(CaptureCommandTest)
#include "CaptureCommandTest.moc"
