#pragma once
// The program's command line: --help, --version and the observers' commands cm, table,
// transits and grs. Runs without a display: it needs no more than a QCoreApplication.
// `chart` paints, and main() hands it to chart::RunChartCommand on a QGuiApplication.

#include "observer/Site.h"

#include <QStringList>
#include <cstdio>
#include <string>

namespace cli {

struct Streams {
    std::FILE* in;
    std::FILE* out;
    std::FILE* err;
};

// Exit statuses: done, work that could not be done (a setting not saved), and a command
// line that cannot be followed.
constexpr int Done = 0;
constexpr int Failed = 1;
constexpr int Misused = 2;

// Follows arguments (the first is the program) and returns the exit status. On a
// misused command line it writes one line naming the fault on err and nothing on out.
int Run(const QStringList& arguments, const Streams& streams);

// The stored site, else the default (said with it); one line on err when a stored value is
// ignored.
struct SiteInUse {
    observer::Site site;
    std::string told;  // "大阪, 34.69 N, 135.5 E", "東京, 35.6895 N, 139.6917 E, the default"
};
SiteInUse StoredSiteInUse(const Streams& streams);

}  // namespace cli
