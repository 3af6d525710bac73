// The calendar files: every line within 75 octets and ending in CRLF, no UTF-8 character cut
// by a fold, whatever the text; and a file read back by a real iCalendar parser (Python's
// icalendar, skipped where it is missing) with its texts, instants, UIDs and alarms whole.
#include "observing/ICalendar.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

constexpr double Dec22of2026 = 2461396.5;  // 0h UT

// Whether the bytes are whole UTF-8 characters.
bool wholeUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if ((lead & 0xC0) == 0x80 || i + size > text.size())
            return false;
        for (std::size_t k = 1; k < size; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += size;
    }
    return true;
}

TEST(CalendarText, LinesFoldWithin75OctetsAndNeverInsideACharacter)
{
    const std::string pieces[] = {"a", "Io ", ";", ",", "\\", "\n", "影の経過", "Ⅱ→Ⅰ", "🪐", "é"};
    std::mt19937_64 random(75);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 120);
    for (int trial = 0; trial < 300; ++trial) {
        std::string summary, description;
        for (int n = length(random); n > 0; --n)
            summary += pieces[piece(random)];
        for (int n = length(random); n > 0; --n)
            description += pieces[piece(random)];
        const std::string text =
            observing::CalendarText({{"uid-" + std::to_string(trial), Dec22of2026,
                                      Dec22of2026 + 0.01, summary, description}},
                                    Dec22of2026, 15);
        ASSERT_TRUE(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
        std::string unfolded;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find("\r\n", start);
            ASSERT_NE(end, std::string::npos);
            const std::string line = text.substr(start, end - start);
            EXPECT_LE(line.size(), 75u) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos);
            EXPECT_TRUE(wholeUtf8(line.substr(line.rfind(' ', 0) == 0 ? 1 : 0))) << line;
            unfolded += line.rfind(' ', 0) == 0 ? line.substr(1) : "\n" + line;
            start = end + 2;
        }
        // Unfolded, the summary stands escaped on one line.
        std::string escapedSummary;
        for (char c : summary)
            escapedSummary += c == '\n'                           ? std::string("\\n")
                              : c == ';' || c == ',' || c == '\\' ? std::string{'\\', c}
                                                                  : std::string(1, c);
        EXPECT_NE(unfolded.find("\nSUMMARY:" + escapedSummary + "\n"), std::string::npos);
    }
}

// A Python with the icalendar module, or empty.
std::string pythonWithICalendar()
{
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        const std::string probe = std::string(python) + " -c 'import icalendar' 2>/dev/null";
        if (std::system(probe.c_str()) == 0)
            return python;
    }
    return {};
}

TEST(CalendarText, ReadBackByARealParser)
{
    const std::string python = pythonWithICalendar();
    if (python.empty())
        GTEST_SKIP() << "no python3 with the icalendar module (python3-icalendar)";
    const std::vector<observing::CalendarEvent> events = {
        {"20261222-1-Sh.I@tavorin", Dec22of2026 + 0.25, Dec22of2026 + 0.25 + 1.0 / 1440,
         "Ⅰ イオ 影の経過 始 (Sh.I)", "木星高度 3.9°, 太陽高度 -56.3°; a\\b"},
        {"20261222-plan-grs,shadow@tavorin", Dec22of2026 + 0.5, Dec22of2026 + 0.6,
         std::string(40, 'x') + "大赤斑 南中; Sh Ⅰ Ⅱ, 2o1", "line one\nline two"},
    };
    char path[] = "/tmp/tavorin-ics-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string text = observing::CalendarText(events, Dec22of2026, 10);
    ASSERT_EQ(write(fd, text.data(), text.size()), ssize_t(text.size()));
    close(fd);
    const std::string script =
        "import sys, icalendar\n"
        "c = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
        "for e in c.walk('VEVENT'):\n"
        "    a = e.walk('VALARM')[0]\n"
        "    print(e['UID'], e['SUMMARY'], e['DESCRIPTION'].replace('\\n', '|'),\n"
        "          e.decoded('DTSTART').strftime('%Y%m%dT%H%M%S%z'),\n"
        "          e.decoded('DTEND').strftime('%Y%m%dT%H%M%S%z'),\n"
        "          int(a.decoded('TRIGGER').total_seconds()), sep='\\t')\n";
    const std::string command = python + " -c \"$(cat <<'EOF'\n" + script + "EOF\n)\" " + path;
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string parsed;
    for (char buffer[4096]; std::fgets(buffer, sizeof buffer, pipe);)
        parsed += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    unlink(path);
    EXPECT_EQ(parsed, "20261222-1-Sh.I@tavorin\tⅠ イオ 影の経過 始 (Sh.I)\t木星高度 3.9°, 太陽高度 "
                      "-56.3°; a\\b\t20261222T060000+0000\t20261222T060100+0000\t-600\n" +
                          std::string("20261222-plan-grs,shadow@tavorin\t") + std::string(40, 'x') +
                          "大赤斑 南中; Sh Ⅰ Ⅱ, 2o1\tline one|line two\t20261222T120000+0000\t"
                          "20261222T142400+0000\t-600\n");
}

}  // namespace
