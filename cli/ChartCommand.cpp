// `tavorin chart --month`: the month's chart of the Galilean moons written as SVG or PNG, or
// its sampled points printed as CSV. It paints text, so it runs on a QGuiApplication.

#include "chart/ChartFiles.h"
#include "chart/ChartLayout.h"
#include "chart/MonthSamples.h"
#include "cli/CommandSupport.h"
#include "cli/CommandTable.h"
#include "cli/FileNames.h"
#include "cli/Words.h"
#include "observer/Instant.h"
#include "observer/Message.h"
#include "observing/Instants.h"
#include "phenomena/Phenomena.h"

#include <QRegularExpression>

#include <cstdio>
#include <string>

namespace cli {

namespace {

using namespace chart;

const char* const Description = QT_TRANSLATE_NOOP(
    "Words",
    "The month's chart of the Galilean moons, from 00:00 JST of its first day to 00:00 JST "
    "of the next month's: time runs down the page a day a band, Jupiter is the band in the "
    "middle (one equatorial radius each side) and each moon's apparent X is a curve in its "
    "colour, broken while the moon is behind the disk and dashed while it is eclipsed. The "
    "night hours at the stored site (else Tokyo), the Sun 6 deg down, are lighter than the "
    "day. --view upright (binoculars: north up, east left) or inverted (telescope: south up, "
    "west left). --csv prints the points the curves are drawn through: jst, ut, moon (1 Io .. "
    "4 Callisto), x and y in Jupiter's equatorial radii (x toward the west, y toward the "
    "north), and hidden (occulted, eclipsed or empty); the step between them is chosen for "
    "--width so that a curve strays less than a quarter of a pixel. The months of 1800-01 to "
    "2200-12.");

std::string monthText(Month m)
{
    return QStringLiteral("%1-%2")
        .arg(m.year, 4, 10, QChar(u'0'))
        .arg(m.month, 2, 10, QChar(u'0'))
        .toStdString();
}

Month monthOption(const QCommandLineParser& parser)
{
    if (!parser.isSet(QStringLiteral("month")))
        throw Misuse{Utf8(Words::tr("--month is missing (write it like --month 2027-02)"))};
    const QString text = parser.value(QStringLiteral("month"));
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    const Month month{match.captured(1).toInt(), match.captured(2).toInt()};
    if (!match.hasMatch() || month.month < 1 || month.month > 12)
        throw Misuse{Utf8(Words::tr("--month: %1 is no month (write it like 2027-02)")
                              .arg(QString::fromStdString(observer::Quoted(Utf8(text)))))};
    if (!IsCharted(month))
        throw Misuse{Utf8(Words::tr("--month: %1 lies outside the charted months, %2 to %3")
                              .arg(QString::fromStdString(monthText(month)),
                                   QString::fromStdString(monthText({phenomena::FirstYear, 1})),
                                   QString::fromStdString(monthText({phenomena::LastYear, 12}))))};
    return month;
}

bool telescopeOption(const QCommandLineParser& parser)
{
    const QString view = parser.value(QStringLiteral("view"));
    if (view.isEmpty() || view == u"upright")
        return false;
    if (view == u"inverted")
        return true;
    throw Misuse{Utf8(Words::tr("--view: %1 is neither upright nor inverted")
                          .arg(QString::fromStdString(observer::Quoted(Utf8(view)))))};
}

int32_t widthOption(const QCommandLineParser& parser)
{
    if (!parser.isSet(QStringLiteral("width")))
        return DefaultWidth;
    const QString text = parser.value(QStringLiteral("width"));
    bool number = false;
    const int width = text.trimmed().toInt(&number);
    if (!number || width < MinWidth || width > MaxWidth)
        throw Misuse{Utf8(Words::tr("--width: %1 is no width in pixels, %2 to %3")
                              .arg(QString::fromStdString(observer::Quoted(Utf8(text))))
                              .arg(MinWidth)
                              .arg(MaxWidth))};
    return width;
}

const char* hiddenText(const Sample& s)
{
    return s.occulted ? "occulted" : s.eclipsed ? "eclipsed" : "";
}

void writeCsv(std::FILE* out, const MonthSamples& m)
{
    Write(out, "jst,ut,moon,x,y,hidden\n");
    char figures[64];
    for (int moon = 1; moon <= 4; ++moon) {
        for (const Sample& s : m.moons[size_t(moon - 1)].samples) {
            std::snprintf(figures, sizeof figures, ",%d,%.6f,%.6f,", moon, s.x, s.y);
            Write(out, observing::JstStampOf(s.jdUt) + "," + observing::UtStampOf(s.jdUt) +
                           figures + hiddenText(s) + "\n");
        }
    }
}

int run(const QCommandLineParser& parser, const Streams& s)
{
    RequireNoArguments(parser);
    const Month month = monthOption(parser);
    const bool telescope = telescopeOption(parser);
    const int32_t width = widthOption(parser);
    const QString svg = parser.value(QStringLiteral("svg"));
    const QString png = parser.value(QStringLiteral("png"));
    const bool csv = parser.isSet(QStringLiteral("csv"));
    if (parser.isSet(QStringLiteral("svg")) && parser.isSet(QStringLiteral("png")))
        throw Misuse{
            Utf8(Words::tr("--svg and --png exclude each other (write one file at a time)"))};
    if ((parser.isSet(QStringLiteral("svg")) && svg.isEmpty()) ||
        (parser.isSet(QStringLiteral("png")) && png.isEmpty()))
        throw Misuse{
            Utf8(Words::tr("the file to write is empty (write --svg FILE or --png FILE)"))};
    if (svg.isEmpty() && png.isEmpty() && !csv)
        throw Misuse{Utf8(Words::tr("no output named (write --svg FILE, --png FILE or --csv)"))};

    const MonthSamples samples =
        SampleMonth(month, StepMinutesFor(width), StoredSiteInUse(s).site.place);
    const Layout layout = LayoutOf(width, samples.span, telescope);
    const QByteArray name = FileNameOf(svg.isEmpty() ? png : svg);
    if (!name.isEmpty()) {
        const QString why =
            svg.isEmpty() ? WritePng(name, samples, layout) : WriteSvg(name, samples, layout);
        if (!why.isEmpty())
            return Fault(
                s, "chart",
                Utf8(Words::tr("could not write %1: %2")
                         .arg(QString::fromStdString(observer::Quoted(name.toStdString())), why)),
                Failed);
    }
    if (csv)
        writeCsv(s.out, samples);
    return Done;
}

void arguments(QCommandLineParser& parser)
{
    AddCommandName(parser, "chart");
    parser.addOptions({
        {Text("month"), Words::tr("The month, JST."), Text("YYYY-MM")},
        {Text("view"), Words::tr("upright (binoculars, the default) or inverted (telescope)."),
         Text("VIEW")},
        {Text("svg"), Words::tr("Writes the chart as SVG."), Text("FILE")},
        {Text("png"), Words::tr("Writes the chart as PNG."), Text("FILE")},
        {Text("width"), Words::tr("The chart's width in pixels, 400 to 4000 (900 if left out)."),
         Text("PX")},
        {Text("csv"), Words::tr("Prints the points the curves are drawn through.")},
    });
}

}  // namespace

Command ChartCommand()
{
    return {
        "chart",
        Group::Others,
        "chart --month YYYY-MM [--view upright|inverted] (--svg FILE | --png FILE | --csv)\n"
        "[--width PX]",
        QT_TRANSLATE_NOOP("Words", "the month's chart of the moons: Jupiter a band down\n"
                                   "the middle, each moon's apparent X a curve, a day a\n"
                                   "band, the night hours lighter; as SVG, PNG or the\n"
                                   "sampled points in CSV; the months of 1800 to 2200"),
        Description,
        arguments,
        run,
        Application::Gui,
    };
}

}  // namespace cli
