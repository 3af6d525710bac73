#pragma once
// The table of the observers' commands: a row each, from which the overview (tavorin --help),
// each command's --help, the lists of their names and the application main() makes for them
// all come. A command is a file of its own, cli/<Name>Command.cpp, that makes its row.

#include "cli/Commands.h"

#include <QCommandLineParser>

#include <span>

namespace cli {

// The overview lists the commands of the figures first, then those that keep a setting, then
// the others; within a group, and in every list of their names, in the table's order.
enum class Group { Figures, Settings, Others };

struct Command {
    const char* name;  // "cm"
    Group group;
    // The overview's lines of the command: its usage ("cm [--grs ...] TIME...", a line break
    // where it goes on), and its summary, one line of the overview a line of the text.
    const char* usage;
    const char* summary;
    const char* description;  // the start of its --help
    // Its arguments and options after --help, in the order its --help lists them.
    void (*arguments)(QCommandLineParser& parser);
    // Runs it on the parsed command line; a Misuse thrown for one it cannot follow.
    int (*run)(const QCommandLineParser& parser, const Streams& streams);
    Application application;
    // A command whose options depend on its first word (log's actions) reads its arguments
    // itself, its --help too: then it alone is run, in place of arguments and run.
    int (*runArguments)(const QStringList& arguments, const Streams& streams) = nullptr;
};

// Every command, in the table's order.
std::span<const Command> Commands();

}  // namespace cli
