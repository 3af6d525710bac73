#pragma once
// The program's command line: --help, --version and the observers' commands (cli/CommandTable.h).
// Runs without a display: a command needs no more than a QCoreApplication, or a
// QGuiApplication for one that paints.

#include <QStringList>

#include <cstdio>
#include <string_view>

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
// misused command line it writes one line naming the fault on err and nothing on out. A
// command that paints runs only where a QGuiApplication stands.
int Run(const QStringList& arguments, const Streams& streams);

// The application a command runs on: Qt Core's, or Qt GUI's for one that paints text.
enum class Application { Core, Gui };

// The application the command named by the program's first argument needs; Core for
// anything else, which the command line answers on Qt Core's.
Application ApplicationFor(std::string_view command);

}  // namespace cli
