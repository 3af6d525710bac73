#pragma once
// The program's Japanese: translations/tavorin_ja.ts, compiled at build time and carried in
// the program as the resource :/i18n/tavorin_ja.qm, so the installed program and the one in
// the build tree speak alike; and the messages of the libraries without Qt worded through it,
// for the command line in the reader's language and for the window in Japanese.

#include "observer/Message.h"

#include <QString>
#include <QTranslator>

namespace translation {

// The carried Japanese, loaded once.
QTranslator& Japanese();

// A library's message in the words of the translations the application has installed (the
// reader's language on the command line), in English without one: its form looked up in the
// library's context (its namespace), its reasons worded alike.
QString Worded(const observer::Message& message);

// The message in Japanese, as the window says everything.
QString InJapanese(const observer::Message& message);

}  // namespace translation
