// The GRS dialog's 記録から求める and its drift chart, on a measurement log this test makes in
// a data folder of its own: the fields get what `tavorin log fit GRS` gives and saving stores
// what its --apply stores; a log that gives no fit is named in the note with nothing stored;
// the chart window shows the log's rows, those set aside hollow, at any size.

#include "app/dialogs/DriftWindow.h"
#include "app/dialogs/GrsDialog.h"
#include "log/DriftChart.h"
#include "log/MeasurementLog.h"
#include "settings/ObserverSettings.h"
#include "tests/support/FormFixture.h"
#include "tests/support/TavorinProcess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <set>

namespace {

using measurements::Measurement;
using measurements::MeasurementLog;

// The present the window's clock gives, and the same for the command's --at.
const observer::CivilTime Present{2027, 2, 1, 21, 0, 0};
const QString PresentText = "2027-02-01T21:00";

// A drift of +2 degrees a month from 352 across 0/360, a row every 6 days from 2026-09-01
// 21:00 JST with a scatter of up to 0.3 degrees; the tenth row 12 degrees off, and the
// sixteenth given in System I (its longitude carried by the central meridians `tavorin cm`
// gives at its instant).
constexpr double TrueDrift = 2.0;
constexpr int Rows = 24;
constexpr int OutlierRow = 9;
constexpr int SystemIRow = 15;

QString jstOf(int row)
{
    return QDate(2026, 9, 1).addDays(6 * row).toString(Qt::ISODate) + "T21:00";
}

observer::Instant instantOf(const QString& text)
{
    return observer::ReadTime(text.toStdString()).instant;
}

// The command's CSV row as column → value.
QMap<QString, QString> csvRow(const QString& csv)
{
    const QStringList lines = csv.split(u'\n', Qt::SkipEmptyParts);
    QMap<QString, QString> row;
    if (lines.size() != 2)
        return row;
    const QStringList names = lines[0].split(u',');
    const QStringList values = lines[1].split(u',');
    for (qsizetype i = 0; i < names.size() && i < values.size(); ++i)
        row[names[i]] = values[i];
    return row;
}

std::vector<Measurement> series()
{
    std::vector<Measurement> rows;
    for (int k = 0; k < Rows; ++k) {
        Measurement m;
        m.feature = "GRS";
        m.at = instantOf(jstOf(k));
        const double days = 6.0 * k;
        double lon = 352 + TrueDrift * days / 30.436875 + 0.3 * std::sin(7.0 * k);
        if (k == OutlierRow)
            lon += 12;
        if (k == SystemIRow) {
            const QMap<QString, QString> cm = csvRow(tavorin({"cm", jstOf(k), "--csv"}).out);
            lon += cm.value("cm1").toDouble() - cm.value("cm2").toDouble();
            m.system = 1;
        }
        m.longitude = lon - 360 * std::floor(lon / 360);
        rows.push_back(m);
    }
    return rows;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("the test's data folder takes no file");
}

// The GRS dialog of a window whose clock reads Present.
struct DialogFixture {
    FormFixture f{Present};
    GrsDialog* dialog = nullptr;

    DialogFixture()
    {
        f.control<QPushButton>("GrsSetting")->click();
        dialog = f.form->findChild<GrsDialog*>("GrsDialog");
        if (!dialog || !dialog->isVisible())
            qFatal("GRS… opened no dialog");
    }
    QString text(const char* field) const { return dialog->findChild<QLineEdit*>(field)->text(); }
    void click(const char* button) const { dialog->findChild<QPushButton*>(button)->click(); }
    QLabel* label(const char* name) const { return dialog->findChild<QLabel*>(name); }
};

// A filled dot's colour covers the whole pixel its centre lies in, a hollow one's never.
bool filledAt(const QImage& image, QPointF centre)
{
    const QPoint pixel(int(std::floor(centre.x())), int(std::floor(centre.y())));
    return image.pixelColor(pixel) == drift::MeasurementColour();
}

}  // namespace

class GrsFromLogTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;
    QTemporaryDir data_;

    QString logPath() const { return MeasurementLog::DefaultPath(); }

    void writeLog(const std::vector<Measurement>& rows) const
    {
        QFile::remove(logPath());
        MeasurementLog log(logPath(), MeasurementLog::Access::Change);
        log.addAll(rows);
    }

    // `tavorin log fit GRS` on this test's log, its settings in their own folder.
    Outcome logFit(const QStringList& options) const
    {
        QTemporaryDir config;
        return tavorin(QStringList{"log", "fit", "GRS", "--csv", "--at", PresentText} + options, {},
                       config.path(), {"XDG_DATA_HOME=" + data_.path()});
    }

private slots:
    void initTestCase()
    {
        // Before anything reads a setting or the log: Qt keeps the folders it first finds.
        QVERIFY(settings_.isValid() && data_.isValid());
        qputenv("XDG_CONFIG_HOME", settings_.path().toUtf8());
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        QVERIFY(logPath().startsWith(data_.path()));
    }

    void init() { QVERIFY(settings::StoreGrs(std::nullopt)); }

    // The fields hold the command's lon_at_last, last_ut (in JST) and drift, the line below
    // them what the fit rests on; the drift is the series' own within its error and the one
    // row set aside is the outlier. Saved, the setting is what --apply stores.
    void fromLogFillsTheFieldsAsLogFitDoes()
    {
        const std::vector<Measurement> rows = series();
        writeLog(rows);
        const std::vector<Measurement> stored =
            MeasurementLog(logPath(), MeasurementLog::Access::Read).rows();
        const QMap<QString, QString> fit = csvRow(logFit({}).out);
        QVERIFY2(!fit.isEmpty(), "log fit gave no row");

        DialogFixture d;
        d.click("GrsFromLog");
        QVERIFY(!d.label("GrsNote")->isVisible());
        QCOMPARE(d.text("GrsLongitude"), fit["lon_at_last"]);
        QCOMPARE(d.text("GrsDrift"), fit["drift_deg_per_month"]);
        const QDateTime lastUt = QDateTime::fromString(fit["last_ut"], Qt::ISODate);
        QCOMPARE(d.text("GrsTime"),
                 lastUt.toOffsetFromUtc(9 * 3600).toString("yyyy-MM-dd HH:mm:ss"));

        const QString outlierId = QString::number(stored[OutlierRow].id);
        QCOMPARE(fit["rejected_ids"], outlierId);
        QCOMPARE(fit["used"], QString::number(Rows - 1));
        QVERIFY(std::fabs(fit["drift_deg_per_month"].toDouble() - TrueDrift) <
                3 * fit["drift_se_deg_per_month"].toDouble());
        const QString line = d.label("GrsFitted")->text();
        QVERIFY(d.label("GrsFitted")->isVisible());
        for (const QString& part :
             {fit["used"] + u16(u" 点"), u16(u"番号 ") + outlierId + u16(u" を除外"),
              fit["drift_deg_per_month"] + u16(u" ± ") + fit["drift_se_deg_per_month"],
              fit["lon_now"] + u16(u" ± ") + fit["lon_now_se"]})
            QVERIFY2(line.contains(part), qPrintable(line + " lacks " + part));

        d.click("GrsSave");
        QVERIFY(!d.dialog->isVisible());
        const settings::StoredGrs saved = settings::ReadStoredGrs();
        QVERIFY(saved.value);
        const Outcome applied = logFit({"--apply"});
        QCOMPARE(applied.status, 0);
        QVERIFY2(applied.err.startsWith(
                     "saved " + QString::fromStdString(observer::MeasuredGrsText(*saved.value)) +
                     " in "),
                 qPrintable(applied.err));
        QVERIFY(d.f.caption("Taikei").contains(u16(u"GRS実測経度")));
    }

    // A log that gives no fit is named in the red note; the fields keep the stored value,
    // nothing is stored and the log is left byte for byte as it was.
    void noFitIsNotedAndNothingStored_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("said");  // in the note
        QTest::newRow("no log yet") << "none" << u16(u"測定は 0 件で、直線を求めるには 3 件");
        QTest::newRow("too few rows") << "two" << u16(u"測定は 2 件で、直線を求めるには 3 件");
        QTest::newRow("one instant") << "one instant" << u16(u"3 件の測定はすべて同じ時刻");
        QTest::newRow("bytes that are no database") << "bytes" << u16(u"は壊れています");
        QTest::newRow("a newer schema")
            << "newer" << u16(u"のスキーマ 9 はこのプログラムの 1 より新しい");
    }

    void noFitIsNotedAndNothingStored()
    {
        QFETCH(QString, log);
        QFETCH(QString, said);
        QFile::remove(logPath());
        std::vector<Measurement> rows = series();
        if (log == "two" || log == "one instant") {
            rows.resize(log == "two" ? 2 : 3);
            for (Measurement& m : rows)
                m.at = log == "two" ? m.at : rows.front().at;
            writeLog(rows);
        } else if (log == "bytes") {
            writeFile(logPath(), QByteArray(5000, '\x5a'));
        } else if (log == "newer") {
            writeLog(rows);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
                db.setDatabaseName(logPath());
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec("PRAGMA user_version = 9"));
                db.close();
            }
            QSqlDatabase::removeDatabase("newer");
        }
        const QByteArray before = bytesOf(logPath());
        const observer::MeasuredGrs kept{45.5, instantOf("2026-12-01T21:00"), 1.5};
        QVERIFY(settings::StoreGrs(kept));

        DialogFixture d;
        d.click("GrsFromLog");
        QLabel* note = d.label("GrsNote");
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(said), qPrintable(note->text()));
        QCOMPARE(note->palette().color(QPalette::WindowText), QColor(0xa0, 0x00, 0x00));
        QCOMPARE(note->font(), d.dialog->font());
        QVERIFY(!d.label("GrsFitted")->isVisible());
        QCOMPARE(d.text("GrsLongitude"), "45.5");
        QCOMPARE(d.text("GrsDrift"), "1.5");
        // The chart has nothing to show either, and says so in the same words.
        d.click("DriftChart");
        QVERIFY(!d.dialog->findChild<DriftWindow*>("DriftWindow"));
        QVERIFY(note->text().contains(said));
        d.dialog->reject();

        QCOMPARE(observer::MeasuredGrsText(*settings::ReadStoredGrs().value),
                 observer::MeasuredGrsText(kept));
        QCOMPARE(bytesOf(logPath()), before);
        QCOMPARE(QFile::exists(logPath()), log != "none");
    }

    // The window shows every row of the log at its place, the one set aside hollow, the rest
    // filled, at its first size and at any other; Esc closes it.
    void chartShowsTheLogsRows_data()
    {
        QTest::addColumn<QSize>("size");  // the window's, after it opens; empty: as it opens
        QTest::newRow("as it opens") << QSize();
        QTest::newRow("wide and low") << QSize(1400, 500);
        QTest::newRow("narrow and tall") << QSize(520, 900);
    }

    void chartShowsTheLogsRows()
    {
        QFETCH(QSize, size);
        writeLog(series());
        const std::vector<Measurement> rows =
            MeasurementLog(logPath(), MeasurementLog::Access::Read).rows();
        DialogFixture d;
        d.click("DriftChart");
        auto* window = d.dialog->findChild<DriftWindow*>("DriftWindow");
        QVERIFY(window && window->isVisible());
        QVERIFY(d.f.form->screen()->availableGeometry().contains(window->frameGeometry()));
        if (size.isValid())
            window->resize(size);
        QVERIFY(window->windowTitle().startsWith(u16(u"GRS　体系Ⅱ経度のドリフト")));

        const drift::ChartData& data = window->data();
        std::set<int64_t> shown;
        for (const drift::Point& p : data.fit.points)
            shown.insert(p.id);
        std::set<int64_t> logged;
        for (const Measurement& m : rows)
            logged.insert(m.id);
        QCOMPARE(shown, logged);
        QVERIFY(!data.prediction.empty());

        auto* canvas = window->findChild<QWidget*>("DriftCanvas");
        const QImage image = canvas->grab().toImage();
        const QRect place = window->chartRect();
        QVERIFY(QRect(QPoint(0, 0), canvas->size()).contains(place));
        const drift::ChartLayout layout = drift::DriftLayoutOf(data, place.width());
        int filled = 0;
        for (std::size_t i = 0; i < data.fit.points.size(); ++i) {
            const drift::Point& p = data.fit.points[i];
            const QPointF centre =
                QPointF(place.topLeft()) + QPointF(layout.xOf(p.day), layout.yOf(p.longitude));
            QCOMPARE(filledAt(image, centre), !data.fit.rejected[i]);
            filled += filledAt(image, centre);
            QCOMPARE(data.fit.rejected[i], p.id == rows[OutlierRow].id);
        }
        QCOMPARE(filled, Rows - 1);

        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(d.dialog->isVisible());
        d.dialog->reject();
    }
};

QTEST_MAIN(GrsFromLogTest)
#include "GrsFromLogTest.moc"
