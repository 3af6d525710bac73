#include "log/LogCsv.h"

#include "numeric/DecimalText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace measurements {

namespace {

using observer::Message;
using observer::MessageForm;

// One record of the file and the line it begins on.
struct Record {
    int line = 0;
    std::vector<std::string> fields;
};

// Splits the text into records; a quoted field may hold line ends. Nothing with the line of
// an unclosed quote.
struct Records {
    std::vector<Record> records;
    int unclosedLine = 0;
};

Records recordsOf(std::string_view text)
{
    Records out;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        Record record{line, {}};
        std::string field;
        bool blank = true;
        for (;;) {
            if (i < text.size() && text[i] == '"') {
                const int opened = line;
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        out.unclosedLine = opened;
                        return out;
                    }
                    if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                    } else if (text[i] == '"') {
                        ++i;
                        break;
                    } else {
                        line += text[i] == '\n' ? 1 : 0;
                        field += text[i++];
                    }
                }
                blank = false;
            }
            while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                field += text[i++];
            blank = blank && field.empty();
            record.fields.push_back(std::move(field));
            field.clear();
            if (i < text.size() && text[i] == ',') {
                ++i;
                blank = false;
                continue;
            }
            break;
        }
        if (i < text.size() && text[i] == '\r')
            ++i;
        if (i < text.size() && text[i] == '\n')
            ++i;
        ++line;
        if (!blank)
            out.records.push_back(std::move(record));
    }
    return out;
}

enum Column { Id, Feature, Ut, Jst, System, Longitude, LatPg, SourceColumn, Note, ColumnCount };

struct Fault {
    Message message;
};

double numberOf(const std::string& text, const char* column)
{
    const std::optional<double> value = numeric::readNumber(text);
    if (!value)
        throw Fault{{MessageForm("unreadable %1 %2"), {column, observer::Quoted(text)}}};
    return *value;
}

observer::Instant instantOf(const std::string& text)
{
    const observer::TimeReading reading = observer::ReadTime(text);
    if (!reading.error.empty())
        throw Fault{reading.error};
    return reading.instant;
}

Measurement rowOf(const Record& record, const std::array<int, ColumnCount>& at)
{
    const auto field = [&](Column c) -> std::string {
        return at[c] < 0 ? std::string() : std::string(observer::Trimmed(record.fields[at[c]]));
    };
    Measurement m;
    m.feature = field(Feature);
    if (const std::optional<std::string> name = FeatureName(m.feature))
        m.feature = *name;
    const std::string ut = field(Ut);
    const std::string jst = field(Jst);
    if (ut.empty() && jst.empty())
        throw Fault{{MessageForm("no time: ut and jst are both empty"), {}}};
    m.at = instantOf(ut.empty() ? jst : ut);
    if (!ut.empty() && !jst.empty()) {
        const observer::Instant other = instantOf(jst);
        if (other.seconds != m.at.seconds || other.fraction != m.at.fraction)
            throw Fault{{MessageForm("ut %1 and jst %2 are different instants"),
                         {observer::Quoted(ut), observer::Quoted(jst)}}};
    }
    const std::string system = field(System);
    if (!system.empty()) {
        const double s = numberOf(system, "system");
        if (s != 1 && s != 2 && s != 3)
            throw Fault{{MessageForm("system %1 is none of 1, 2 and 3"), {system}}};
        m.system = int(s);
    }
    if (field(Longitude).empty())
        throw Fault{{MessageForm("no longitude"), {}}};
    m.longitude = numberOf(field(Longitude), "longitude");
    if (!field(LatPg).empty())
        m.latPg = numberOf(field(LatPg), "lat_pg");
    if (!field(SourceColumn).empty()) {
        const std::optional<Source> source = ReadSource(field(SourceColumn));
        if (!source)
            throw Fault{{MessageForm("unreadable source %1 (typed, or image SHA256 NAME)"),
                         {observer::Quoted(field(SourceColumn))}}};
        m.source = *source;
    }
    m.note = at[Note] < 0 ? std::string() : record.fields[at[Note]];
    if (const Message fault = FaultOf(m); !fault.empty())
        throw Fault{fault};
    return m;
}

}  // namespace

CsvReading ReadLogCsv(std::string_view text)
{
    CsvReading reading;
    const auto failed = [&](int line, Message why) {
        reading.rows.clear();
        reading.faultLine = line;
        reading.fault = std::move(why);
        return reading;
    };
    // A spreadsheet may begin its UTF-8 with a byte order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const Records split = recordsOf(text);
    if (split.unclosedLine > 0)
        return failed(split.unclosedLine, {MessageForm("a quoted field is never closed"), {}});
    if (split.records.empty() || split.records.front().line != 1)
        return failed(1,
                      {MessageForm("no header row (write the columns log list --csv writes)"), {}});

    std::array<int, ColumnCount> at;
    at.fill(-1);
    const Record& header = split.records.front();
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string name(observer::Trimmed(header.fields[i]));
        const auto known = std::find(std::begin(CsvColumns), std::end(CsvColumns), name);
        if (known == std::end(CsvColumns))
            return failed(1, {MessageForm("unknown column %1"), {observer::Quoted(name)}});
        int& column = at[std::size_t(known - std::begin(CsvColumns))];
        if (column >= 0)
            return failed(1, {MessageForm("column %1 comes twice"), {name}});
        column = int(i);
    }
    for (const Column needed : {Feature, Longitude})
        if (at[needed] < 0)
            return failed(1, {MessageForm("no column %1"), {CsvColumns[needed]}});
    if (at[Ut] < 0 && at[Jst] < 0)
        return failed(1, {MessageForm("no column ut or jst"), {}});

    for (std::size_t r = 1; r < split.records.size(); ++r) {
        const Record& record = split.records[r];
        if (record.fields.size() != header.fields.size())
            return failed(record.line, {MessageForm("%1 fields where the header has %2"),
                                        {std::to_string(record.fields.size()),
                                         std::to_string(header.fields.size())}});
        try {
            reading.rows.push_back(rowOf(record, at));
        } catch (const Fault& f) {
            return failed(record.line, f.message);
        }
    }
    return reading;
}

}  // namespace measurements
