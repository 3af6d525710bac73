#pragma once
// What `grs` and `site` keep: one stored value, shown without an action, stored with set
// and forgotten with clear, each change read back before it is reported.

#include "cli/Commands.h"

#include <QCommandLineParser>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace cli {

struct KeptValue {
    const char* command;                 // "grs", "site"
    QString what;                        // as the messages name it: "the GRS longitude"
    const char* form;                    // as set takes it: "LONGITUDE@TIME[,DRIFT]"
    const char* example;                 // of the form
    std::function<std::string()> shown;  // what is in use, as shown
    // Reads a text as a value (a Misuse when it is none) and stores it: the value's text,
    // or nothing when it could not be stored.
    std::function<std::optional<std::string>(const std::string&)> store;
    std::function<bool()> forget;     // false when it could not be forgotten
    QString cleared;                  // what is used once none is stored
    std::function<bool()> mayForget;  // false when clear is to keep the value
};

// The arguments of `grs` and `site`: the command's name, then set FORM, clear or nothing.
void AddKeptValueArguments(QCommandLineParser& parser, const char* command, const char* form,
                           const QString& meaning);

// Follows the command's words: nothing shows the value, set FORM stores one, clear forgets it.
int KeptValueCommand(const QCommandLineParser& parser, const Streams& s, const KeptValue& kept);

}  // namespace cli
