// `tavorin site [set LAT,LON[,NAME] | clear]`: the observer's site events and night use.

#include "cli/CommandSupport.h"
#include "cli/CommandTable.h"
#include "cli/KeptValue.h"
#include "cli/Words.h"
#include "settings/ObserverSettings.h"

namespace cli {

namespace {

constexpr const char* SiteForm = "LAT,LON[,NAME]";

void arguments(QCommandLineParser& parser)
{
    AddKeptValueArguments(parser, "site", SiteForm,
                          Words::tr("set %1 stores a site as --site reads it; clear forgets "
                                    "it, for the default (Tokyo); none shows the site in use.")
                              .arg(Text(SiteForm)));
}

int run(const QCommandLineParser& parser, const Streams& s)
{
    return KeptValueCommand(
        parser, s,
        {"site",
         Words::tr("the site"),
         SiteForm,
         "34.69,135.50,大阪",
         [&] {
             const SiteInUse inUse = StoredSiteInUse(s);
             return observer::SiteText(inUse.site) + " (" + inUse.told + ")";
         },
         [](const std::string& text) -> std::optional<std::string> {
             const observer::Site value = GivenSite(text, "");
             if (!settings::StoreSite(value))
                 return std::nullopt;
             return observer::SiteText(value);
         },
         [] { return settings::StoreSite(std::nullopt); },
         Words::tr("the default site, %1, is used")
             .arg(QString::fromStdString(observer::SiteDescription(observer::DefaultSite()))),
         {}});
}

}  // namespace

Command SiteCommand()
{
    return {
        "site",
        Group::Settings,
        "site [set LAT,LON[,NAME] | clear]",
        QT_TRANSLATE_NOOP("Words", "the observer's site events and night use: shown,\n"
                                   "stored, or forgotten for the default, Tokyo"),
        QT_TRANSLATE_NOOP(
            "Words",
            "The observer's site events and night use: shown, stored with set (LAT,LON[,NAME] "
            "in degrees, north and east positive, as --site reads it), or forgotten with clear "
            "for the default, Tokyo (35.6895 N, 139.6917 E, 東京). It is kept beside the GRS "
            "measurement in the program's QSettings file."),
        arguments,
        run,
        Application::Core,
    };
}

}  // namespace cli
