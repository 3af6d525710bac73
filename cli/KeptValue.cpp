#include "cli/KeptValue.h"

#include "cli/CommandSupport.h"
#include "cli/Words.h"
#include "observer/Message.h"
#include "settings/ObserverSettings.h"

#include <QStringList>

namespace cli {

void AddKeptValueArguments(QCommandLineParser& parser, const char* command, const char* form,
                           const QString& meaning)
{
    AddCommandName(parser, command);
    parser.addPositionalArgument(Text("action"), meaning,
                                 Text("[set ") + Text(form) + Text(" | clear]"));
}

int KeptValueCommand(const QCommandLineParser& parser, const Streams& s, const KeptValue& kept)
{
    const QStringList words = parser.positionalArguments();
    const std::string action = words.isEmpty() ? "" : Utf8(words.first());
    const QString location = QString::fromStdString(settings::SettingsLocation());
    const auto notStored = [&](const QString& form) {
        return Fault(s, kept.command,
                     Utf8(form.arg(kept.what, location, Worded(settings::WhyNotStored()))), Failed);
    };
    if (words.isEmpty()) {
        Write(s.out, kept.shown() + "\n");
        return Done;
    }
    if (action == "set" && words.size() == 2) {
        const std::optional<std::string> stored = kept.store(Utf8(words[1]));
        if (!stored)
            return notStored(Words::tr("could not save %1 in %2: %3"));
        Write(s.out,
              Utf8(Words::tr("saved %1 in %2").arg(QString::fromStdString(*stored), location)) +
                  "\n");
        return Done;
    }
    if (action == "clear" && words.size() == 1) {
        if (kept.mayForget && !kept.mayForget())
            return Done;
        if (!kept.forget())
            return notStored(Words::tr("could not clear %1 in %2: %3"));
        Write(s.out, Utf8(Words::tr("cleared: %1").arg(kept.cleared)) + "\n");
        return Done;
    }
    if (action == "set")
        throw Misuse{
            Utf8(Words::tr("set takes one %1, like %2").arg(Text(kept.form), Text(kept.example)))};
    throw Misuse{Utf8(Words::tr("unexpected argument %1 (write %2, %2 set %3 or %2 clear)")
                          .arg(QString::fromStdString(observer::Quoted(Utf8(words.last()))),
                               Text(kept.command), Text(kept.form)))};
}

}  // namespace cli
