// `tavorin grs [set LONGITUDE@TIME[,DRIFT] | clear]`: the measured GRS longitude the window,
// cm, table and transits use in place of the prediction.

#include "cli/CommandSupport.h"
#include "cli/CommandTable.h"
#include "cli/KeptValue.h"
#include "cli/Words.h"
#include "settings/ObserverSettings.h"

#include <unistd.h>

namespace cli {

namespace {

constexpr const char* GrsForm = "LONGITUDE@TIME[,DRIFT]";

// Whether the reader at a terminal answers yes to question (y, yes or はい in either
// language); no unless they say so.
bool answersYes(const Streams& s, const QString& question)
{
    Write(s.err, Utf8(question));
    std::fflush(s.err);
    std::string line;
    for (int c; (c = std::fgetc(s.in)) != EOF && c != '\n';)
        line.push_back(char(c));
    const QString answer = QString::fromStdString(line).trimmed();
    return answer.compare(u"y", Qt::CaseInsensitive) == 0 ||
           answer.compare(u"yes", Qt::CaseInsensitive) == 0 || answer == u"はい";
}

void arguments(QCommandLineParser& parser)
{
    AddKeptValueArguments(parser, "grs", GrsForm,
                          Words::tr("set %1 stores a measurement as --grs reads it; clear "
                                    "forgets it, for the built-in prediction (asking first "
                                    "on a terminal); none shows it.")
                              .arg(Text(GrsForm)));
    parser.addOption({{Text("y"), Text("yes")}, Words::tr("Clears without asking.")});
}

int run(const QCommandLineParser& parser, const Streams& s)
{
    // The measurement is the one thing the observer keeps: a person at a terminal is asked
    // before it goes; --yes and a script's standard input are not.
    const auto mayForget = [&] {
        if (parser.isSet(Text("yes")) || !isatty(fileno(s.in)))
            return true;
        const std::optional<observer::MeasuredGrs> stored = settings::ReadStoredGrs().value;
        if (!stored)
            return true;
        const QString text = QString::fromStdString(observer::MeasuredGrsText(*stored));
        if (answersYes(s, Words::tr("Clear the stored measurement %1? [y/N] ").arg(text)))
            return true;
        Write(s.out, Utf8(Words::tr("kept: %1").arg(text)) + "\n");
        return false;
    };
    return KeptValueCommand(
        parser, s,
        {"grs", Words::tr("the GRS longitude"), GrsForm, "45.5@2026-12-01T21:00,1.5",
         [&] {
             const std::optional<observer::MeasuredGrs> stored = StoredGrs(s);
             return stored ? observer::MeasuredGrsText(*stored) : "built-in prediction";
         },
         [](const std::string& text) -> std::optional<std::string> {
             const observer::MeasuredGrs value = MeasuredGrsOf(text, "");
             if (!settings::StoreGrs(value))
                 return std::nullopt;
             return observer::MeasuredGrsText(value);
         },
         [] { return settings::StoreGrs(std::nullopt); },
         Words::tr("the built-in prediction is used"), mayForget});
}

}  // namespace

Command GrsCommand()
{
    return {
        "grs",
        Group::Settings,
        "grs [set LONGITUDE@TIME[,DRIFT] | clear [--yes]]",
        QT_TRANSLATE_NOOP("Words", "the measured GRS longitude the window, cm, table\n"
                                   "and transits use: shown, stored, or forgotten for\n"
                                   "the built-in prediction (clear asks first on a\n"
                                   "terminal)"),
        QT_TRANSLATE_NOOP(
            "Words",
            "The measured GRS longitude the window, cm, table and transits use in place of the "
            "built-in prediction: shown, stored with set (as --grs reads it, degrees "
            "System II at a TIME and a drift in degrees a month of 30.436875 days), or "
            "forgotten with clear. It is kept beside the site, in the program's QSettings "
            "file (on Linux $XDG_CONFIG_HOME/Tavorin/Tavorin.conf)."),
        arguments,
        run,
        Application::Core,
    };
}

}  // namespace cli
