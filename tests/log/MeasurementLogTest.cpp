// The measurement log's file as programs meet it: two programs adding at once keep both rows
// even when neither found a log; a program killed during an import leaves the rows committed
// before it and a file that reads; a damaged, foreign, locked or newer log is named in one
// line with status 1 and left byte for byte as it was; a lock released within the wait is
// waited for.

#include "log/MeasurementLog.h"
#include "tests/support/TavorinProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>
#include <vector>

namespace {

// The log of a data folder of the test's own.
QString logPath(const QTemporaryDir& home) { return home.filePath("Tavorin/measurements.sqlite"); }

Outcome logCommand(const QTemporaryDir& home, const QStringList& arguments)
{
    return tavorin(QStringList{"log"} + arguments, {}, home.filePath("config"),
                   {"XDG_DATA_HOME=" + home.path()});
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A connection of the test's own to a database file, closed with it.
class Direct {
public:
    explicit Direct(const QString& path) : name_("direct-" + QString::number(++made_))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name_);
        db.setDatabaseName(path);
        db.open();
    }
    ~Direct()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    bool exec(const QString& sql) { return QSqlQuery(QSqlDatabase::database(name_)).exec(sql); }
    QString first(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(name_));
        return query.exec(sql) && query.next() ? query.value(0).toString() : QString();
    }

private:
    QString name_;
    static inline int made_ = 0;
};

int rowsIn(const QTemporaryDir& home)
{
    const Outcome o = logCommand(home, {"list", "--csv"});
    return o.status == 0 ? int(o.out.count(u'\n')) - 1 : -1;
}

}  // namespace

class MeasurementLogTest : public QObject {
    Q_OBJECT

private slots:
    // Eight programs started together on a folder without a log: each keeps its row, under an
    // id of its own. Five rounds, each a fresh folder, to meet the race more than once.
    void programsAddingAtOnceKeepEveryRow()
    {
        for (int round = 0; round < 5; ++round) {
            QTemporaryDir home;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("XDG_DATA_HOME", home.path());
            env.insert("XDG_CONFIG_HOME", home.filePath("config"));
            std::vector<std::unique_ptr<QProcess>> adders;
            for (int i = 0; i < 8; ++i) {
                auto& p = adders.emplace_back(std::make_unique<QProcess>());
                p->setProcessEnvironment(env);
                p->start(
                    TAVORIN_EXECUTABLE,
                    {"log", "add", "GRS",
                     QString("%1@2026-12-%2T21:00").arg(40 + i).arg(i + 1, 2, 10, QChar(u'0'))});
            }
            QSet<QString> ids;
            for (auto& p : adders) {
                QVERIFY(p->waitForFinished(30000));
                QCOMPARE(p->exitCode(), 0);
                QCOMPARE(p->readAllStandardError(), QByteArray());
                ids.insert(QString::fromUtf8(p->readAllStandardOutput()).trimmed());
            }
            QCOMPARE(ids.size(), 8);
            QCOMPARE(rowsIn(home), 8);
        }
    }

    // An import killed while its transaction is open leaves the rows committed before it,
    // none of its own, and a file that passes SQLite's integrity check.
    void importKilledMidwayLosesNothingCommitted()
    {
        QTemporaryDir home;
        for (const char* value : {"45.5@2026-10-01", "48@2026-11-01", "50.9@2026-12-01"})
            QCOMPARE(logCommand(home, {"add", "GRS", value}).status, 0);
        QByteArray csv = "feature,ut,system,longitude\n";
        for (int i = 0; i < 300000; ++i)
            csv += "GRS,2027-01-01T00:00:" + QByteArray::number(i % 60).rightJustified(2, '0') +
                   "Z,2," + QByteArray::number(i % 360) + "\n";
        writeFile(home.filePath("big.csv"), csv);

        QProcess import;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", home.path());
        import.setProcessEnvironment(env);
        import.start(TAVORIN_EXECUTABLE, {"log", "import", home.filePath("big.csv")});
        QVERIFY(import.waitForStarted());
        // The rollback journal stands beside the log from the transaction's first write.
        const QString journal = logPath(home) + "-journal";
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(journal) && import.state() == QProcess::Running &&
               waited.elapsed() < 30000)
            QThread::usleep(200);
        QVERIFY2(QFile::exists(journal), "the import ended before its transaction was seen");
        ::kill(pid_t(import.processId()), SIGKILL);
        QVERIFY(import.waitForFinished(10000));
        QCOMPARE(import.exitStatus(), QProcess::CrashExit);

        QCOMPARE(rowsIn(home), 3);
        Direct db(logPath(home));
        QCOMPARE(db.first("PRAGMA integrity_check"), QString("ok"));
        QCOMPARE(db.first("SELECT count(*) FROM measurements"), QString("3"));
    }

    // Files that are no measurement log of this program: each named in one line, status 1,
    // by a change and a reading alike, and not a byte of them changed.
    void unusableLogIsLeftAsItIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("bytes that are no database") << "bytes"
                                                    << "damaged";
        QTest::newRow("a log cut short") << "truncated"
                                         << "damaged";
        QTest::newRow("a newer schema") << "newer"
                                        << "schema 9, newer than this program's 1";
        QTest::newRow("another program's database") << "foreign"
                                                    << "is no measurement log";
    }

    void unusableLogIsLeftAsItIs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        QTemporaryDir home;
        const QString path = logPath(home);
        if (kind == "bytes") {
            writeFile(path, QByteArray(5000, '\x5a'));
        } else if (kind == "truncated") {
            // Enough rows for several pages, then the file cut to its first two.
            QByteArray csv = "feature,ut,longitude\n";
            for (int i = 0; i < 2000; ++i)
                csv += "GRS,2026-12-01T21:00," + QByteArray::number(i % 360) + "\n";
            writeFile(home.filePath("rows.csv"), csv);
            QCOMPARE(logCommand(home, {"import", home.filePath("rows.csv")}).status, 0);
            const QByteArray whole = bytesOf(path);
            QVERIFY(whole.size() > 4 * 4096);
            QFile::remove(path);
            writeFile(path, whole.left(whole.size() / 2));
        } else {
            QDir().mkpath(QFileInfo(path).absolutePath());
            Direct db(path);
            QVERIFY(db.exec(kind == "newer" ? "PRAGMA user_version = 9"
                                            : "CREATE TABLE accounts (name TEXT)"));
            QVERIFY(db.exec("CREATE TABLE notes (text TEXT)"));
        }
        const QByteArray before = bytesOf(path);
        for (const QStringList& arguments : {QStringList{"add", "GRS", "45.5@2026-12-01"},
                                             QStringList{"list"}, QStringList{"fit", "GRS"}}) {
            const Outcome o = logCommand(home, arguments);
            QCOMPARE(o.status, 1);
            QCOMPARE(o.out, QString());
            QVERIFY2(o.err.count(u'\n') == 1 && o.err.contains(said) && o.err.contains(path),
                     qPrintable(o.err));
        }
        QCOMPARE(bytesOf(path), before);
        QVERIFY(!QFile::exists(path + "-journal"));
    }

    // A lock held past the wait: one line, status 1, the rows as they were. A lock released
    // within it: the row is added once it is.
    void lockIsWaitedForAFewSeconds()
    {
        QTemporaryDir home;
        QCOMPARE(logCommand(home, {"add", "GRS", "45.5@2026-12-01"}).status, 0);
        {
            Direct holder(logPath(home));
            QVERIFY(holder.exec("BEGIN EXCLUSIVE"));
            QElapsedTimer took;
            took.start();
            const Outcome o = logCommand(home, {"add", "GRS", "46@2026-12-02"});
            QCOMPARE(o.status, 1);
            QVERIFY2(o.err.count(u'\n') == 1 && o.err.contains("locked by another program"),
                     qPrintable(o.err));
            QVERIFY2(took.elapsed() >= measurements::MeasurementLog::LockWaitMilliseconds - 500,
                     qPrintable(QString::number(took.elapsed())));
            QVERIFY(holder.exec("ROLLBACK"));
        }
        QCOMPARE(rowsIn(home), 1);

        Direct holder(logPath(home));
        QVERIFY(holder.exec("BEGIN EXCLUSIVE"));
        QProcess adder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", home.path());
        adder.setProcessEnvironment(env);
        adder.start(TAVORIN_EXECUTABLE, {"log", "add", "GRS", "46@2026-12-02"});
        QVERIFY(adder.waitForStarted());
        QVERIFY(!adder.waitForFinished(1000));
        QVERIFY(holder.exec("COMMIT"));
        QVERIFY(adder.waitForFinished(10000));
        QCOMPARE(adder.exitCode(), 0);
        QCOMPARE(rowsIn(home), 2);
    }
};

QTEST_GUILESS_MAIN(MeasurementLogTest)
#include "MeasurementLogTest.moc"
