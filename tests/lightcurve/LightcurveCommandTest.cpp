// `tavorin lightcurve` on a video made here: the frames' table, the fit after it, one JSON
// document, the plot and the campaign's file written whole, and the command's errors.
#include "cli/Commands.h"
#include "tests/cli/CliRun.h"
#include "tests/lightcurve/SyntheticVideo.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

struct Run {
    int status;
    QString out, err;
};

Run run(const QStringList& arguments)
{
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status =
        cli::Run(QStringList{"tavorin", "lightcurve"} + arguments, {stdin, out, err});
    return {status, readAll(out), readAll(err)};
}

}  // namespace

class LightcurveCommandTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString video_, unstamped_;
    synthetic::Video made_;

    QString at(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        made_ = synthetic::EuropaShadowOnGanymede(600);
        made_.lostFrames = {10};
        video_ = at("2027-01-05-0410_0.ser");
        synthetic::Write(video_.toStdString(), made_, 4);
        synthetic::Video unstamped = made_;
        unstamped.stamps = false;
        unstamped_ = at("unstamped.ser");
        synthetic::Write(unstamped_.toStdString(), unstamped, 4);
        // The recording ends as its last frame is written.
        std::filesystem::last_write_time(
            unstamped_.toStdString(),
            std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::microseconds>(
                std::chrono::microseconds(std::llround((made_.toJd - 2440587.5) * 86400e6)))));
    }

    void csvGivesTheFramesThenTheFit()
    {
        const Run r = run({video_, "--event", "2e3@2027-01-05", "--csv"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        const QStringList lines = r.out.split(u'\n');
        QCOMPARE(lines[0], QStringLiteral("frame,utc,jd,target,reference,ratio,normalised,flags"));
        QCOMPARE(lines.size(), 1 + made_.frames + 1 + 2 + 1);
        QVERIFY(lines[1].startsWith(QStringLiteral("0,2027-01-04T19:07:")));
        QVERIFY(lines[11].endsWith(QStringLiteral(",reference_lost")));
        QCOMPARE(lines[made_.frames + 1], QString());
        QCOMPARE(lines[made_.frames + 2],
                 QStringLiteral("oc_s,oc_sigma_s,depth_observed,depth_predicted,chi2"));
        const QStringList fit = lines[made_.frames + 3].split(u',');
        QCOMPARE(fit.size(), 5);
        QVERIFY(std::fabs(fit[0].toDouble() - made_.shiftSeconds) < 3);
        QVERIFY(std::fabs(fit[2].toDouble() - fit[3].toDouble()) < 0.03);
    }

    void jsonIsOneDocument()
    {
        const Run r = run({video_, "--event", "2e3", "--json"});
        QCOMPARE(r.status, 0);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray frames = doc.object()[u"frames"].toArray();
        QCOMPARE(frames.size(), made_.frames);
        QCOMPARE(frames[10].toObject()[u"flags"].toString(), QStringLiteral("reference_lost"));
        QVERIFY(frames[0].toObject()[u"jd"].toDouble() > 2461410);
        const QJsonObject fit = doc.object()[u"fit"].toObject();
        QVERIFY(std::fabs(fit[u"oc_s"].toDouble() - made_.shiftSeconds) < 3);
        QVERIFY(fit[u"oc_sigma_s"].toDouble() > 0);
    }

    void writesThePlotAndTheCampaignsFile()
    {
        const Run r = run({video_, "--png", at("curve.png"), "--campaign", at("campaign.txt")});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.startsWith(QStringLiteral("event: 2e3, maximum 2027-01-05T04:23:53+09:00")));
        QCOMPARE(QImage(at("curve.png")).size(), QSize(900, 520));
        QFile campaign(at("campaign.txt"));
        QVERIFY(campaign.open(QIODevice::ReadOnly));
        const QStringList lines =
            QString::fromUtf8(campaign.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines[0], QStringLiteral("# event: 2e3"));
        QVERIFY(lines[1].startsWith(QStringLiteral("# date: 2027-01-05")));
        QCOMPARE(lines[3], QStringLiteral("# points: %1").arg(made_.frames - 1));
        QCOMPARE(lines.size(), 6 + made_.frames - 1);
        QVERIFY(lines[6].contains(QRegularExpression(
            QStringLiteral("^2027-01-04T19:07:\\d\\d\\.\\d{3}Z "
                           "1\\.0\\d{4}$|^2027-01-04T19:07:\\d\\d\\.\\d{3}Z 0\\.9\\d{4}$"))));
        const Run svg = run({video_, "--svg", at("curve.svg")});
        QCOMPARE(svg.status, 0);
        QVERIFY(QFile(at("curve.svg")).size() > 1000);
    }

    void framesWithoutStampsAreWarnedOf()
    {
        const double fps = (made_.frames - 1) / ((made_.toJd - made_.fromJd) * 86400);
        const Run rated = run({unstamped_, "--event", "2e3@2027-01-05", "--fps",
                               QString::number(fps, 'g', 12), "--json"});
        QCOMPARE(rated.status, 0);
        QCOMPARE(rated.err, QString());
        const Run spread = run({unstamped_, "--event", "2e3@2027-01-05", "--json"});
        QCOMPARE(spread.status, 0);
        QVERIFY(spread.err.startsWith(QStringLiteral("tavorin: lightcurve: no_frame_times: ")));
        QCOMPARE(spread.err.count(u'\n'), 1);
        for (const Run& r : {rated, spread}) {
            const QJsonObject fit =
                QJsonDocument::fromJson(r.out.toUtf8()).object()[u"fit"].toObject();
            QVERIFY(std::fabs(fit[u"oc_s"].toDouble() - made_.shiftSeconds) < 3);
        }
        // A file last changed before its header's start gives no time at all.
        std::filesystem::last_write_time(
            unstamped_.toStdString(), std::chrono::file_clock::from_sys(std::chrono::sys_seconds(
                                          std::chrono::sys_days(std::chrono::January / 1 / 2020))));
        const Run before = run({unstamped_, "--event", "2e3"});
        QCOMPARE(before.status, 1);
        QVERIFY(before.err.contains(QStringLiteral("last changed before its header's start")));
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no video") << QStringList{"--event", "2e3"} << 2 << "no video named";
        QTest::newRow("two videos") << QStringList{"a.ser", "b.ser"} << 2 << "unexpected argument";
        QTest::newRow("missing") << QStringList{"missing.ser"} << 1 << "does not exist";
        QTest::newRow("bad event")
            << QStringList{"@V", "--event", "2x3"} << 2 << "--event: '2x3' is no event";
        QTest::newRow("same moon") << QStringList{"@V", "--event", "3e3"} << 2 << "is no event";
        QTest::newRow("no such date") << QStringList{"@V", "--event", "2e3@2027-01-06"} << 1
                                      << "no event '2e3@2027-01-06' has its maximum";
        QTest::newRow("bad date") << QStringList{"@V", "--event", "2e3@2027-02-30"} << 2
                                  << "is no date";
        QTest::newRow("not the target") << QStringList{"@V", "--target", "2"} << 1
                                        << "--target: the event 2e3 dims moon 3, not moon 2";
        QTest::newRow("reference in event")
            << QStringList{"@V", "--reference", "3"} << 1 << "--reference: moon 3 takes part";
        QTest::newRow("bad moon") << QStringList{"@V", "--reference", "5"} << 2
                                  << "--reference: '5' is no moon";
        QTest::newRow("at alone") << QStringList{"@V", "--at", "1,2"} << 2 << "go together";
        QTest::newRow("bad at") << QStringList{"@V", "--at", "1;2", "--reference-at", "3,4"} << 2
                                << "is no position";
        QTest::newRow("bad fps") << QStringList{"@V", "--fps", "0"} << 2
                                 << "--fps: '0' is no number above 0";
        QTest::newRow("both plots")
            << QStringList{"@V", "--svg", "a", "--png", "b"} << 2 << "exclude each other";
        QTest::newRow("both formats")
            << QStringList{"@V", "--csv", "--json"} << 2 << "exclude each other";
        QTest::newRow("unknown option")
            << QStringList{"@V", "--colour"} << 2 << "See tavorin lightcurve --help.";
        QTest::newRow("unwritable") << QStringList{"@V", "--campaign", "/nonexistent/folder/c.txt"}
                                    << 1 << "could not write /nonexistent/folder/c.txt";
    }

    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        arguments.replaceInStrings(QStringLiteral("@V"), video_);
        arguments.replaceInStrings(QStringLiteral("missing.ser"), at("missing.ser"));
        const Run r = run(arguments);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.startsWith(QStringLiteral("tavorin: lightcurve: ")), qPrintable(r.err));
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        if (status == 2)
            QCOMPARE(r.out, QString());
    }
};

QTEST_MAIN(LightcurveCommandTest)
#include "LightcurveCommandTest.moc"
