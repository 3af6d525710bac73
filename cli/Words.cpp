#include "cli/Words.h"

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

QString Worded(const observer::Message& message)
{
    if (message.empty())
        return {};
    // The library's forms are marked in its own namespace, the translation's context.
    const std::string form = QCoreApplication::translate("observer", message.form).toStdString();
    std::vector<std::string> arguments = message.arguments;
    for (const observer::Message& reason : message.reasons)
        arguments.push_back(Worded(reason).toStdString());
    return QString::fromStdString(observer::Filled(form.c_str(), arguments));
}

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
    // Carried in the program as a resource: the same words installed or from the build tree.
    static QTranslator japanese;
    if (japanese.load(QStringLiteral(":/i18n/tavorin_ja.qm")))
        QCoreApplication::installTranslator(&japanese);
}

}  // namespace cli
