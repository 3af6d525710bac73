// The stored settings read back from any file at their place: the measured GRS, the site, the
// windows' geometry and the choices, each through the reader the window and the commands use.
// A value taken from the file lies in its range, and a geometry restored puts the window on a
// screen.

#include "settings/ObserverSettings.h"
#include "settings/WindowMemory.h"
#include "tests/fuzz/files/Inputs.h"

#include <QApplication>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace fuzzfiles {

namespace {

// The settings file in a private folder, with a headless application to read it in; set up
// once, before QSettings first looks for its place.
struct Place {
    std::filesystem::path file;
    Place()
    {
        const std::filesystem::path config = PrivateFolder() / "config";
        std::filesystem::create_directories(config / "Tavorin");
        file = config / "Tavorin" / "Tavorin.conf";
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "stored_settings";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);  // lives as long as the process
        }
    }
};

const Place& place()
{
    static const Place place;
    return place;
}

const char* const GeometryKeys[] = {"MainWindowGeometry", "EventsWindowGeometry"};
const char* const ChoiceKeys[] = {"Binoculars", "Shadows"};

}  // namespace

void StoredSettingsInput(Input bytes)
{
    const std::filesystem::path& file = place().file;
    WriteWhole(file, TextOf(bytes));
    // QSettings reads a file afresh only when its size or time changed: every input gets a
    // time of its own.
    static long long inputs = 0;
    const timespec times[2] = {{1'000'000'000 + ++inputs, 0}, {1'000'000'000 + inputs, 0}};
    if (utimensat(AT_FDCWD, file.c_str(), times, 0) != 0)
        Broken("cannot set the time of " + file.string());

    const settings::StoredGrs grs = settings::ReadStoredGrs();
    if (grs.value && (!(grs.value->longitude >= 0 && grs.value->longitude <= 360) ||
                      !(std::fabs(grs.value->driftPerMonth) <= observer::MaxDriftPerMonth)))
        Broken("a stored GRS longitude out of range");
    if (grs.value && !grs.ignored.empty())
        Broken("a stored GRS longitude both used and ignored");
    const settings::StoredSite site = settings::ReadStoredSite();
    if (site.value && (!(std::fabs(site.value->place.latitude) <= 90) ||
                       !(std::fabs(site.value->place.longitude) <= 180)))
        Broken("a stored site out of range");
    for (const char* key : GeometryKeys) {
        if (const std::optional<int> height = settings::StoredFrameHeight(key);
            height && (*height < 0 || *height > 200))
            Broken("a stored frame " + std::to_string(*height) + " px high");
        QWidget window;
        if (settings::RestoreGeometry(key, &window) && window.frameGeometry().isEmpty())
            Broken("a stored geometry restored to an empty frame");
    }
    for (const char* key : ChoiceKeys)
        (void)settings::ReadChoice(key);
}

void StoredSettingsSeeds(const std::filesystem::path& folder)
{
    // A file as the program itself writes it, every key stored.
    const std::filesystem::path& file = place().file;
    std::filesystem::remove(file);
    QWidget window;
    window.setGeometry(100, 120, 800, 400);
    for (const char* key : GeometryKeys)
        settings::StoreGeometry(key, &window);
    for (const char* key : ChoiceKeys)
        settings::StoreChoice(key, true);
    const bool stored =
        settings::StoreGrs(observer::ReadMeasuredGrs("45.5@2026-12-01T21:00,-1.5").value) &&
        settings::StoreSite(observer::ReadSite("-33.87,151.21,シドニー").value);
    std::ifstream in(file, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), {}};
    if (!stored || written.empty())
        Broken("the settings seed was not stored in " + file.string());
    WriteTextSeeds(
        folder,
        {written, "[General]\nSite=-33.87, 151.21, Sydney\nMeasuredGrs=\"400@2026-12-01\"\n",
         // No @Variant(...): QSettings decodes one by the length it claims, and a run would
         // stop at that at once (Qt allocates gigabytes for a claim of gigabytes).
         "[General]\nMainWindowGeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb)\nShadows=@Size(1 2)\n",
         "[General\nMeasuredGrs=45\n", "MeasuredGrs=45.5@2026-12-01\n[General]\nSite=0,0\n"});
}

}  // namespace fuzzfiles
