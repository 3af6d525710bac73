#include "cli/Commands.h"

#include "cli/CommandSupport.h"
#include "cli/CommandTable.h"
#include "cli/Words.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <string>

namespace cli {

namespace {

// The overview's words before the commands' lines and after them.
const char* const OverviewHead = QT_TRANSLATE_NOOP(
    "Words",
    R"text(Jupiter's central meridians, the Great Red Spot and the Galilean moons for an
instant in Japan Standard Time. Without a command it opens the window; with one it
prints the observers' tables, with the figures the window shows for each instant.

Commands:)text");
const char* const OverviewTail = QT_TRANSLATE_NOOP(
    "Words",
    R"text(Without --grs, cm, table and transits take the stored measurement when there is
one, as the window does, and the table says so in a line above its header. Without
--site, events and night take the stored site, else Tokyo (35.6895 N, 139.6917 E),
and the table names it in a line above its header.

TIME is ISO 8601: 2026-12-22T21:30, "2026-12-22 21:30:15", 2026-12-22T12:30Z,
2026-12-22T07:30-05:00; JST when no zone is given; a bare date is 00:00 JST; now is
the present to the second and today 00:00 JST of today. Years 1 to 8500. Output is
an aligned table; --csv gives CSV with a header row, --json one object a line,
--utc puts UT before JST. events, mutual, transits, night and plan write their rows
to an iCalendar file too with --ics FILE, each with an alarm --alarm MIN before it.

Examples:
  tavorin cm 2026-12-22T21:30
  tavorin cm now
  tavorin cm --csv < stamps.txt         (the time stamps of a night's images)
  tavorin table --from 2026-12-22T20:00 --to 2026-12-23T04:00 --step 10m
  tavorin transits --from "$(date +%F)" --to "$(date -d +7days +%F)"
  tavorin transits --from 2026-12-22 --to 2026-12-29 --grs 45.5@2026-12-01,1.5
  tavorin grs set 45.5@2026-12-01T21:00,1.5
  tavorin events --from "$(date +%F)T18:00" --to "$(date -d +1day +%F)T06:00"
  tavorin site set 34.69,135.50,大阪
  tavorin night 2026-12-25
  tavorin events --from 2026-12-01 --to 2027-01-01 --visible
  tavorin events --from today --to 2026-12-31 --moon io,ganymede
  tavorin mutual --from 2027-01-01 --to 2027-02-01 --visible
  tavorin plan --from today --to 2027-01-31 --grs --shadow --ics plan.ics
  tavorin capture --csv *.ser > night.csv   (a night's videos, for a spreadsheet)
  tavorin chart --month 2027-02 --svg 2027-02.svg
  tavorin lightcurve 2027-01-05-0410_0.ser --event 2e3@2027-01-05 --png 2e3.png

'tavorin COMMAND --help' tells more of a command.)text");

// The columns at which the overview sets a command's usage and its summary.
constexpr int UsageIndent = 2;
constexpr int SummaryIndent = 32;

// The overview: its head, each command's usage and summary, group by group, and its tail.
QString overview()
{
    QString text = Words::tr(OverviewHead) + u'\n';
    for (const Group group : {Group::Figures, Group::Settings, Group::Others}) {
        for (const Command& command : Commands()) {
            if (command.group != group)
                continue;
            // A usage that goes on stands under the command's first argument.
            const QString under(UsageIndent + int(std::char_traits<char>::length(command.name)) + 1,
                                u' ');
            const QStringList usage = Text(command.usage).split(u'\n');
            text += QString(UsageIndent, u' ') + usage.join(u'\n' + under) + u'\n';
            for (const QString& line : Words::tr(command.summary).split(u'\n'))
                text += QString(SummaryIndent, u' ') + line + u'\n';
        }
    }
    return text + u'\n' + Words::tr(OverviewTail);
}

// Every command's name, as the help and a misuse list them: "cm, table, ..., chart".
QString commandNames()
{
    QStringList names;
    for (const Command& command : Commands())
        names << Text(command.name);
    return names.join(Words::tr(", "));
}

// Sets a parser up as every mode reads its arguments and returns its help option. Qt's
// own help option would also offer --help-all for Qt's options, which no mode takes; a
// single dash names a whole word, so -platform is refused as one unknown option.
QCommandLineOption setUp(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({Text("h"), Text("help")}, Words::tr("Shows this help."));
    parser.addOption(help);
    return help;
}

// Whether an argument reads as a negative number (-33.87,151.21,Sydney, -.5): a value,
// never an option.
bool looksNegative(const QString& argument)
{
    const auto digit = [&](qsizetype i) {
        return i < argument.size() && argument[i] >= u'0' && argument[i] <= u'9';
    };
    return argument.startsWith(u'-') &&
           (digit(1) || (argument.size() > 1 && argument[1] == u'.' && digit(2)));
}

// Parses arguments (the first stands for the program) with every argument that reads as a
// negative number a value: Qt's parser takes any leading dash for an option. When it finds
// such options, the options and their values are read again before "--" and every other
// argument after it, in the order given, so that only the true unknown options are named.
bool parseTakingNegatives(QCommandLineParser& parser, const QStringList& arguments)
{
    if (parser.parse(arguments))
        return true;
    const QStringList unknown = parser.unknownOptionNames();
    if (std::none_of(unknown.begin(), unknown.end(),
                     [](const QString& name) { return looksNegative(u'-' + name); }))
        return false;
    QStringList options{arguments.first()};
    QStringList positional;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--") {
            positional += arguments.mid(i + 1);
            break;
        }
        if (!argument.startsWith(u'-') || argument == u"-" || looksNegative(argument)) {
            positional << argument;
            continue;
        }
        options << argument;
        // A value the first reading gave the option follows it, unless it came with "=".
        const QString name = argument.mid(argument.startsWith(u"--") ? 2 : 1);
        if (!name.contains(u'=') && !unknown.contains(name) && !parser.values(name).isEmpty() &&
            i + 1 < arguments.size())
            options << arguments[++i];
    }
    return parser.parse(options + QStringList{Text("--")} + positional);
}

// A misused command line.
int misused(const Streams& s, const std::string& command, const std::string& message)
{
    return Fault(s, command, message, Misused);
}

bool canPaint() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()); }

int runCommand(const Command& command, const QStringList& arguments, const Streams& s)
{
    if (command.runArguments) {
        if (command.application == Application::Gui && !canPaint())
            return Fault(s, command.name,
                         Utf8(Words::tr("it paints, and no QGuiApplication stands to paint on")),
                         Failed);
        return command.runArguments(arguments, s);
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(Words::tr(command.description));
    const QCommandLineOption help = setUp(parser);
    command.arguments(parser);
    // The command's own name stands where the parser expects the program.
    if (!parseTakingNegatives(parser, arguments.mid(1)))
        return misused(s, command.name,
                       Utf8(Words::tr("%1 See tavorin %2 --help.")
                                .arg(parser.errorText(), Text(command.name))));
    if (parser.isSet(help)) {
        Write(s.out, Utf8(parser.helpText()));
        return Done;
    }
    if (command.application == Application::Gui && !canPaint())
        return Fault(s, command.name,
                     Utf8(Words::tr("it paints, and no QGuiApplication stands to paint on")),
                     Failed);
    try {
        return command.run(parser, s);
    } catch (const Misuse& m) {
        return misused(s, command.name, m.message);
    }
}

}  // namespace

Application ApplicationFor(std::string_view name)
{
    for (const Command& command : Commands()) {
        if (name == command.name)
            return command.application;
    }
    return Application::Core;
}

int Run(const QStringList& arguments, const Streams& s)
{
    if (arguments.size() > 1) {
        for (const Command& command : Commands()) {
            if (arguments[1] == Text(command.name))
                return runCommand(command, arguments, s);
        }
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(overview());
    const QCommandLineOption help = setUp(parser);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(Text("command"),
                                 Words::tr("One of %1; none opens the window.").arg(commandNames()),
                                 Text("[command]"));
    if (!parser.parse(arguments))
        return misused(s, "", Utf8(Words::tr("%1 See tavorin --help.").arg(parser.errorText())));
    if (parser.isSet(help)) {
        Write(s.out, Utf8(parser.helpText()));
        return Done;
    }
    if (parser.isSet(version)) {
        Write(s.out, Utf8(QCoreApplication::applicationName() + u' ' +
                          QCoreApplication::applicationVersion()) +
                         "\n");
        return Done;
    }
    if (parser.positionalArguments().isEmpty())
        return misused(s, "", Utf8(Words::tr("no command given (see tavorin --help)")));
    return misused(s, "",
                   Utf8(Words::tr("unknown command %1 (the commands are %2; see tavorin --help)")
                            .arg(QString::fromStdString(
                                     observer::Quoted(Utf8(parser.positionalArguments().first()))),
                                 commandNames())));
}

}  // namespace cli
