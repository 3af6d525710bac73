#include "log/MeasurementLog.h"

#include "numeric/Calendar.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>

namespace measurements {

namespace {

using Kind = LogFault::Kind;

// Instant counts JST clock seconds from 1970-01-01 00:00 JST; the log keeps Unix time.

// SQLite's primary result codes, as Qt's driver gives them in nativeErrorCode().
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADatabase = 26;

// The schema of each version, applied in order from the file's own; version 1 is the first.
const char* const Migrations[MeasurementLog::Schema][3] = {
    {
        "CREATE TABLE measurements ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " feature TEXT NOT NULL CHECK (length(feature) BETWEEN 1 AND 64),"
        " ut_seconds INTEGER NOT NULL,"
        " ut_fraction REAL NOT NULL DEFAULT 0 CHECK (ut_fraction >= 0 AND ut_fraction < 1),"
        " system INTEGER NOT NULL CHECK (system IN (1, 2, 3)),"
        " longitude REAL NOT NULL CHECK (longitude BETWEEN 0 AND 360),"
        " lat_pg REAL CHECK (lat_pg BETWEEN -90 AND 90),"
        " source TEXT NOT NULL CHECK (source IN ('typed', 'image')),"
        " image_name TEXT,"
        " image_sha256 TEXT,"
        " cm REAL,"
        " mu REAL,"
        " note TEXT NOT NULL DEFAULT '',"
        " added_ut TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')))",
        "CREATE INDEX measurements_by_feature ON measurements (feature COLLATE NOCASE, "
        "ut_seconds)",
        nullptr,
    },
};

std::atomic<int> connectionsMade{0};

QSqlDatabase databaseOf(const QString& connection)
{
    return QSqlDatabase::database(connection, false);
}

[[noreturn]] void fail(const QString& path, const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt();
    const Kind kind = code == SqliteBusy || code == SqliteLocked            ? Kind::Locked
                      : code == SqliteCorrupt || code == SqliteNotADatabase ? Kind::Damaged
                      : code == SqliteCantOpen                              ? Kind::CannotOpen
                                                                            : Kind::Failed;
    const QString words = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    throw LogFault{kind, path, words};
}

// The statement run with its values bound in order; thrown on any fault.
QSqlQuery run(const QString& connection, const QString& path, const char* sql,
              const QVariantList& values = {})
{
    QSqlQuery query(databaseOf(connection));
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromUtf8(sql)))
        fail(path, query.lastError());
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec())
        fail(path, query.lastError());
    return query;
}

QVariant optional(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

std::optional<double> optionalOf(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

QString text(const std::string& s) { return QString::fromStdString(s); }

int schemaOf(const QString& connection, const QString& path)
{
    QSqlQuery read = run(connection, path, "PRAGMA user_version");
    return read.next() ? read.value(0).toInt() : 0;
}

bool isEmpty(const QString& connection, const QString& path)
{
    return !run(connection, path, "SELECT 1 FROM sqlite_master LIMIT 1").next();
}

}  // namespace

QString MeasurementLog::DefaultPath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/Tavorin/measurements.sqlite");
}

MeasurementLog::MeasurementLog(const QString& path, Access access) : path_(path)
{
    if (path_.isEmpty())
        throw LogFault{Kind::CannotOpen, path_, QStringLiteral("no data folder is known")};
    const QFileInfo file(path_);
    if (access == Access::Read && !file.exists())
        return;
    if (file.exists() && !file.isFile())
        throw LogFault{Kind::CannotOpen, path_, QStringLiteral("it is no regular file")};
    if (access == Access::Change && !QDir().mkpath(file.absolutePath()))
        throw LogFault{Kind::CannotOpen, path_,
                       QStringLiteral("the folder %1 cannot be made").arg(file.absolutePath())};
    open();
    const int version = schemaOf(connection_.name, path_);
    if (version > Schema)
        throw LogFault{Kind::Newer, path_, {}, version};
    if (version == Schema) {
        QSqlQuery check = run(connection_.name, path_, "PRAGMA quick_check");
        const QString said = check.next() ? check.value(0).toString() : QString();
        if (said != u"ok")
            throw LogFault{Kind::Damaged, path_, said};
        return;
    }
    if (access == Access::Read && isEmpty(connection_.name, path_)) {
        // A file another program has only just begun: as yet no rows.
        connection_.close();
        return;
    }
    bringUpToDate();
}

MeasurementLog::~MeasurementLog() = default;

MeasurementLog::Connection::~Connection() { close(); }

void MeasurementLog::Connection::close()
{
    if (name.isEmpty())
        return;
    databaseOf(name).close();
    QSqlDatabase::removeDatabase(std::exchange(name, QString()));
}

void MeasurementLog::open()
{
    connection_.name = QStringLiteral("measurement-log-%1").arg(++connectionsMade);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_.name);
    if (!db.isValid())
        throw LogFault{Kind::Failed, path_,
                       QStringLiteral("Qt's SQLite driver is missing (libqt6sql6-sqlite)")};
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(LockWaitMilliseconds));
    if (!db.open())
        fail(path_, db.lastError());
}

void MeasurementLog::bringUpToDate()
{
    inTransaction([&] {
        // Read again under the lock: another program may have made the schema meanwhile.
        const int version = schemaOf(connection_.name, path_);
        if (version > Schema)
            throw LogFault{Kind::Newer, path_, {}, version};
        if (version == 0 && !isEmpty(connection_.name, path_))
            throw LogFault{Kind::Foreign, path_, QStringLiteral("it holds tables of another kind")};
        for (int step = version; step < Schema; ++step)
            for (const char* const* sql = Migrations[step]; *sql; ++sql)
                run(connection_.name, path_, *sql);
        run(connection_.name, path_,
            QStringLiteral("PRAGMA user_version = %1").arg(Schema).toUtf8().constData());
    });
}

void MeasurementLog::inTransaction(const std::function<void()>& change)
{
    if (connection_.name.isEmpty())
        throw LogFault{Kind::Failed, path_, QStringLiteral("the log is open only for reading")};
    run(connection_.name, path_, "BEGIN IMMEDIATE");
    try {
        change();
        run(connection_.name, path_, "COMMIT");
    } catch (...) {
        QSqlQuery(databaseOf(connection_.name)).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

int64_t MeasurementLog::add(const Measurement& m) { return addAll({m}).front(); }

std::vector<int64_t> MeasurementLog::addAll(const std::vector<Measurement>& rows)
{
    for (const Measurement& m : rows) {
        if (const observer::Message fault = FaultOf(m); !fault.empty())
            throw LogFault{Kind::Failed, path_, text(observer::English(fault))};
    }
    std::vector<int64_t> ids;
    inTransaction([&] {
        QSqlQuery insert(databaseOf(connection_.name));
        if (!insert.prepare(QStringLiteral(
                "INSERT INTO measurements (feature, ut_seconds, ut_fraction, system, longitude, "
                "lat_pg, source, image_name, image_sha256, cm, mu, note) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
            fail(path_, insert.lastError());
        for (const Measurement& m : rows) {
            const bool image = m.source.kind == Source::Kind::Image;
            const QVariant none(QMetaType::fromType<QString>());
            insert.addBindValue(text(m.feature));
            insert.addBindValue(qint64(m.at.seconds - numeric::JstOffsetSeconds));
            insert.addBindValue(m.at.fraction);
            insert.addBindValue(m.system);
            insert.addBindValue(m.longitude);
            insert.addBindValue(optional(m.latPg));
            insert.addBindValue(image ? QStringLiteral("image") : QStringLiteral("typed"));
            insert.addBindValue(image ? QVariant(text(m.source.imageName)) : none);
            insert.addBindValue(image ? QVariant(text(m.source.imageSha256)) : none);
            insert.addBindValue(optional(m.cm));
            insert.addBindValue(optional(m.mu));
            insert.addBindValue(text(m.note));
            if (!insert.exec())
                fail(path_, insert.lastError());
            ids.push_back(insert.lastInsertId().toLongLong());
        }
    });
    return ids;
}

bool MeasurementLog::remove(int64_t id)
{
    bool removed = false;
    if (connection_.name.isEmpty())
        return false;
    inTransaction([&] {
        removed = run(connection_.name, path_, "DELETE FROM measurements WHERE id = ?",
                      {QVariant(qint64(id))})
                      .numRowsAffected() > 0;
    });
    return removed;
}

std::vector<Measurement> MeasurementLog::rows(const std::optional<std::string>& feature)
{
    std::vector<Measurement> found;
    if (connection_.name.isEmpty())
        return found;
    QSqlQuery query =
        feature ? run(connection_.name, path_,
                      "SELECT id, feature, ut_seconds, ut_fraction, system, longitude, lat_pg, "
                      "source, image_name, image_sha256, cm, mu, note FROM measurements "
                      "WHERE feature = ? COLLATE NOCASE ORDER BY ut_seconds, ut_fraction, id",
                      {text(*feature)})
                : run(connection_.name, path_,
                      "SELECT id, feature, ut_seconds, ut_fraction, system, longitude, lat_pg, "
                      "source, image_name, image_sha256, cm, mu, note FROM measurements "
                      "ORDER BY ut_seconds, ut_fraction, id");
    while (query.next()) {
        Measurement m;
        m.id = query.value(0).toLongLong();
        m.feature = query.value(1).toString().toStdString();
        m.at = {query.value(2).toLongLong() + numeric::JstOffsetSeconds, query.value(3).toDouble()};
        m.system = query.value(4).toInt();
        m.longitude = query.value(5).toDouble();
        m.latPg = optionalOf(query.value(6));
        if (query.value(7).toString() == u"image")
            m.source = {Source::Kind::Image, query.value(8).toString().toStdString(),
                        query.value(9).toString().toStdString()};
        m.cm = optionalOf(query.value(10));
        m.mu = optionalOf(query.value(11));
        m.note = query.value(12).toString().toStdString();
        // The file is read as any file is: a row no program of ours could write is damage.
        if (const observer::Message fault = FaultOf(m); !fault.empty())
            throw LogFault{
                Kind::Damaged, path_,
                QStringLiteral("row %1: %2").arg(m.id).arg(text(observer::English(fault)))};
        found.push_back(std::move(m));
    }
    if (query.lastError().isValid())
        fail(path_, query.lastError());
    return found;
}

}  // namespace measurements
