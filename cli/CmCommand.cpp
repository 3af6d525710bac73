// `tavorin cm TIME...`: the window's figures for each instant given, or read a line each from
// standard input.

#include "cli/CommandSupport.h"
#include "cli/CommandTable.h"
#include "cli/Words.h"

#include <string_view>
#include <unistd.h>
#include <vector>

namespace cli {

namespace {

// The longest line of times cm reads from standard input: a time is some 30 bytes, and a
// longer line is refused before it is held whole.
constexpr std::size_t MaxInputLine = 1000;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The instants of cm: its TIME arguments, each "-" standing for the lines of standard input.
std::vector<observer::Instant> cmInstants(const QStringList& times, const Streams& s)
{
    std::vector<observer::Instant> instants;
    const auto add = [&](const std::string& text, const std::string& where) {
        const observer::TimeReading r = observer::ReadTime(text);
        if (!r.error.empty())
            throw Misuse{where + Utf8(Worded(r.error))};
        instants.push_back(r.instant);
    };
    const auto readInput = [&] {
        std::string line;
        int64_t number = 1;
        for (int c; (c = std::fgetc(s.in)) != EOF || !line.empty();) {
            if (c != '\n' && c != EOF) {
                // An editor's byte order mark before the first line is no part of it.
                const bool marked = number == 1 && line.starts_with(ByteOrderMark);
                if (line.size() == MaxInputLine + (marked ? ByteOrderMark.size() : 0))
                    throw Misuse{Utf8(Words::tr("line %1 of standard input is longer than %2 "
                                                "bytes")
                                          .arg(number)
                                          .arg(MaxInputLine))};
                line.push_back(char(c));
                continue;
            }
            if (number == 1 && line.starts_with(ByteOrderMark))
                line.erase(0, ByteOrderMark.size());
            if (!observer::Trimmed(line).empty())
                add(line, Utf8(Words::tr("line %1 of standard input: ").arg(number)));
            ++number;
            line.clear();
            if (c == EOF)
                break;
        }
    };
    if (times.isEmpty()) {
        if (isatty(fileno(s.in)))
            throw Misuse{Utf8(Words::tr("no TIME given (write it like 2026-12-22T21:30 or now, "
                                        "or \"-\" to read standard input)"))};
        readInput();
    }
    for (const QString& time : times) {
        if (time == u"-")
            readInput();
        else
            add(Utf8(time), "");
    }
    return instants;
}

void arguments(QCommandLineParser& parser)
{
    AddOutputOptions(parser);
    AddCommandName(parser, "cm");
    parser.addPositionalArgument(
        Text("TIME"),
        Words::tr("Instants (now, today or ISO 8601); \"-\" reads one a line from standard "
                  "input."),
        Text("[TIME...]"));
    AddGrsOption(parser);
}

int run(const QCommandLineParser& parser, const Streams& s)
{
    const Format format = FormatOf(parser);
    const std::optional<observer::MeasuredGrs> given = GrsOption(parser);
    const std::vector<observer::Instant> instants = cmInstants(parser.positionalArguments(), s);
    return PrintFigures(parser, format, s, given, int64_t(instants.size()),
                        [&](int64_t k) { return instants[std::size_t(k)]; });
}

}  // namespace

Command CmCommand()
{
    return {
        "cm",
        Group::Figures,
        "cm [--grs LONGITUDE@TIME[,DRIFT]] TIME...",
        QT_TRANSLATE_NOOP("Words", "CM I, II, III (geometric and phase-corrected), the\n"
                                   "GRS longitude and the Julian Day for each instant;\n"
                                   "with \"-\", or no TIME and a pipe, one TIME a line\n"
                                   "from standard input"),
        QT_TRANSLATE_NOOP(
            "Words",
            "The figures of the window for each TIME: the JST and UT date-time, the Julian Day, "
            "CM I, II, III geometric (cm1..cm3) and phase-corrected (cm1_cc..cm3_cc), and the "
            "GRS longitude the window shows (grs), with where it comes from (grs_source): "
            "measured, from --grs or else the value stored with tavorin grs set, or predicted, "
            "the built-in prediction."),
        arguments,
        run,
        Application::Core,
    };
}

}  // namespace cli
