#pragma once
// The command line's words in the reader's language. Every message, help text and question
// is marked for Qt's translation tools and looked up in the translation the program
// carries (`make translations` brings translations/tavorin_ja.ts up to date with the
// sources); column names, codes, CSV and JSON stay English for the scripts that read them.

#include "observer/Message.h"

#include <QCoreApplication>
#include <QString>

#include <string>

namespace cli {

// Words::tr("...") marks a text for translation and gives it in the reader's language: a
// command in a file of its own words its messages the same way.
class Words {
    Q_DECLARE_TR_FUNCTIONS(Words)
};

// A message of a library without Qt, its form looked up in the translation.
QString Worded(const observer::Message& message);

// True when the locale of messages is Japanese: as POSIX reads it, the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty (any may be null), when it names ja.
bool SpeaksJapanese(const char* lcAll, const char* lcMessages, const char* lang);

// Installs the Japanese translation when the environment's locale asks for it; called once
// the QCoreApplication stands. It also gives Qt's own words of the help and its errors.
void UseTheReadersLanguage();

}  // namespace cli
