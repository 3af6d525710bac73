// `tavorin table --from --to --step`: the window's figures for every step of a range.

#include "cli/CommandSupport.h"
#include "cli/CommandTable.h"
#include "cli/Words.h"

namespace cli {

namespace {

void arguments(QCommandLineParser& parser)
{
    AddOutputOptions(parser);
    AddCommandName(parser, "table");
    AddRangeOptions(parser);
    parser.addOption({Text("step"), Words::tr("The step: 30s, 10m, 1h, 1d."), Text("STEP")});
    AddGrsOption(parser);
}

int run(const QCommandLineParser& parser, const Streams& s)
{
    RequireNoArguments(parser);
    const Format format = FormatOf(parser);
    const observer::Instant from = TimeOption(parser, "from");
    const observer::Instant to = TimeOption(parser, "to");
    if (!parser.isSet(Text("step")))
        throw Misuse{Utf8(Words::tr("--step is missing (like --step 10m)"))};
    const std::string stepText = Utf8(parser.value(Text("step")));
    const std::optional<int64_t> step = observer::ReadStepSeconds(stepText);
    if (!step)
        throw Misuse{Utf8(Words::tr("--step: unreadable %1 (write it like 30s, 10m, 1h or 1d)")
                              .arg(QString::fromStdString(observer::Quoted(stepText))))};
    if (*step <= 0)
        throw Misuse{Utf8(Words::tr("--step: %1 is not a positive step")
                              .arg(QString::fromStdString(observer::Quoted(stepText))))};
    const std::optional<observer::MeasuredGrs> given = GrsOption(parser);
    RequireOrder(from, to);
    int64_t last = (to.seconds - from.seconds) / *step;
    if (from.seconds + last * *step == to.seconds && from.fraction > to.fraction)
        --last;
    if (last + 1 > MaxRows)
        throw Misuse{
            Utf8(Words::tr("--step %1 gives %2 rows from --from to --to, more than the limit of %3")
                     .arg(QString::fromStdString(stepText))
                     .arg(last + 1)
                     .arg(MaxRows))};
    return PrintFigures(parser, format, s, given, last + 1, [&](int64_t k) {
        return observer::Instant{from.seconds + k * *step, from.fraction};
    });
}

}  // namespace

Command TableCommand()
{
    return {
        "table",
        Group::Figures,
        "table --from TIME --to TIME --step STEP [--grs LONGITUDE@TIME[,DRIFT]]",
        QT_TRANSLATE_NOOP("Words", "the same for every step of a range (30s, 10m, 1h, 1d;\n"
                                   "at most 10000000 rows)"),
        QT_TRANSLATE_NOOP("Words",
                          "The figures of the window for every step of a range, --from to --to, "
                          "as cm gives them; the GRS longitude from --grs, the stored "
                          "measurement or the prediction."),
        arguments,
        run,
        Application::Core,
    };
}

}  // namespace cli
