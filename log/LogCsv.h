#pragma once
// The log's rows read back from the CSV `tavorin log list --csv` and `log export` write
// (RFC 4180: a header row, fields quoted when they hold a comma, a quote or a line end), as
// `tavorin log import` takes them: the ids renumbered, each row checked as the log checks a
// new one. No Qt.

#include "log/Measurement.h"
#include "observer/Message.h"

#include <string_view>
#include <vector>

namespace measurements {

// The columns, in the order the log's files write them.
inline constexpr const char* CsvColumns[] = {"id",        "feature", "ut",     "jst", "system",
                                             "longitude", "lat_pg",  "source", "note"};

struct CsvReading {
    std::vector<Measurement> rows;  // their ids 0
    int faultLine = 0;              // the line the first bad row begins on (the header is 1)
    observer::Message fault;        // empty when every row reads
};

// The whole text, or the first row that cannot be read and why. feature, ut (or jst) and
// longitude are needed; system is 2 when empty, lat_pg none, source typed; id is ignored.
CsvReading ReadLogCsv(std::string_view text);

}  // namespace measurements
