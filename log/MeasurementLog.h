#pragma once
// The observer's measurement log: one SQLite file in the user's data folder
// ($XDG_DATA_HOME/Tavorin/measurements.sqlite), through Qt SQL's QSQLITE driver. The schema
// carries its version (PRAGMA user_version) and is brought up to date in a transaction when
// the file is opened for a change; every change is one transaction that takes the write lock
// first (BEGIN IMMEDIATE), waiting a few seconds for another program's, so two programs adding
// at once both keep their rows, and a program killed mid-write leaves the rows committed
// before it and a file that reads. A file that is no log, is damaged, stays locked or was
// written by a newer schema is reported and never written.

#include "log/Measurement.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace measurements {

// Why the log could not be read or changed; thrown by MeasurementLog.
struct LogFault {
    enum class Kind {
        CannotOpen,  // no file can be made or opened there
        Damaged,     // no SQLite database, or one that fails its check
        Foreign,     // a database that holds something other than a measurement log
        Locked,      // another program held its lock beyond the wait
        Newer,       // a schema newer than this program's
        Failed,      // anything else SQLite refused
    };
    Kind kind;
    QString path;
    QString detail;  // SQLite's or the system's words
    int schema = 0;  // the file's schema, for Newer
};

class MeasurementLog {
public:
    // The schema this program writes, and how long a change waits for another's lock.
    static constexpr int Schema = 1;
    static constexpr int LockWaitMilliseconds = 5000;

    // $XDG_DATA_HOME/Tavorin/measurements.sqlite (on Linux ~/.local/share/... by default).
    static QString DefaultPath();

    enum class Access { Read, Change };
    // Opens the log; for a change the file and its folder are made when missing and the
    // schema brought up to date, while reading a log that does not exist yet finds no rows.
    MeasurementLog(const QString& path, Access access);
    ~MeasurementLog();
    MeasurementLog(const MeasurementLog&) = delete;
    MeasurementLog& operator=(const MeasurementLog&) = delete;

    const QString& path() const { return path_; }

    // The row, given its new id, which is returned; its values are checked first (FaultOf).
    int64_t add(const Measurement& m);
    // The rows in one transaction, all or none; their new ids in order.
    std::vector<int64_t> addAll(const std::vector<Measurement>& rows);
    // False when no row has the id.
    bool remove(int64_t id);
    // The rows of the feature (its name in any case), or all, in time order.
    std::vector<Measurement> rows(const std::optional<std::string>& feature = std::nullopt);

private:
    void open();
    void bringUpToDate();
    void inTransaction(const std::function<void()>& change);

    // The driver's connection, closed with the log or when its constructor gives up.
    struct Connection {
        QString name;  // empty while no file is open: a log that does not exist yet
        ~Connection();
        void close();
    };

    QString path_;
    Connection connection_;
};

}  // namespace measurements
