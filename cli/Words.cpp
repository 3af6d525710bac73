#include "cli/Words.h"

#include "translations/Translation.h"

#include <QTranslator>

#include <cstdlib>

namespace cli {

namespace {

// The words Qt's command-line parser puts in the help and its errors, looked up under its
// own class's name; marked here so that the translation keeps them beside ours.
[[maybe_unused]] const char* const ParserWords[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

}  // namespace

QString Worded(const observer::Message& message) { return translation::Worded(message); }

bool SpeaksJapanese(const char* lcAll, const char* lcMessages, const char* lang)
{
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value && *value) {
            const std::string locale = value;
            return locale == "ja" || locale.rfind("ja_", 0) == 0 || locale.rfind("ja.", 0) == 0 ||
                   locale.rfind("ja@", 0) == 0;
        }
    }
    return false;
}

void UseTheReadersLanguage()
{
    if (!SpeaksJapanese(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")))
        return;
    QTranslator& japanese = translation::Japanese();
    if (!japanese.isEmpty())
        QCoreApplication::installTranslator(&japanese);
}

}  // namespace cli
