#include "cli/NightTable.h"

#include "cli/EventRows.h"
#include "cli/SmallTable.h"
#include "cli/Words.h"
#include "observing/Instants.h"
#include "observing/Terms.h"

#include <cmath>
#include <string>
#include <vector>

namespace cli {

namespace {

constexpr int EventWidth = 17;

// "7 h 25 min", to the nearest minute.
std::string lengthText(double days)
{
    const int64_t minutes = std::llround(days * 1440);
    return Words::tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60).toStdString();
}

// Below the table: a Sun or Jupiter that neither rises nor sets, and the observing windows.
std::vector<std::string> notesOf(const observing::Night& night)
{
    std::vector<std::string> notes;
    const auto note = [&](const QString& text) { notes.push_back(text.toStdString()); };
    if (night.sunStaysUp)
        note(*night.sunStaysUp ? Words::tr("the Sun stays up all night")
                               : Words::tr("the Sun stays down all night"));
    if (night.jupiterStaysUp)
        note(*night.jupiterStaysUp ? Words::tr("Jupiter stays up all night")
                                   : Words::tr("Jupiter stays below the horizon all night"));
    const QString limitsText =
        Words::tr("Jupiter %1 deg up or higher, the Sun %2 deg down or lower")
            .arg(QString::fromStdString(observing::DegreesText(night.limits.minJupiterAltitude)),
                 QString::fromStdString(observing::DegreesText(-night.limits.maxSunAltitude)));
    if (night.windows.empty())
        note(Words::tr("observing window: none (%1)").arg(limitsText));
    for (const auto& [open, close] : night.windows)
        note(Words::tr("observing window: %1 to %2, %3 (%4)")
                 .arg(QString::fromStdString(observing::JstStampOf(open)),
                      QString::fromStdString(observing::JstStampOf(close)),
                      QString::fromStdString(lengthText(close - open)), limitsText));
    return notes;
}

}  // namespace

void WriteNight(std::FILE* out, Format format, bool utFirst, const observing::Night& night)
{
    const bool table = format == Format::Table;
    std::vector<Column> columns = StampColumns(utFirst);
    columns.insert(columns.end(), {{"event", table ? EventWidth : 0},
                                   {"altitude", table ? 8 : 0, table, Column::Kind::Number}});
    SmallTable rows(format, columns);
    for (const observing::NightRow& row : night.rows) {
        std::vector<std::string> texts = StampTexts(row.jdUt, utFirst);
        texts.insert(texts.end(), {row.event, observing::DegreesText(row.jupiterAltitude)});
        rows.row(texts);
    }
    if (table)
        for (const std::string& note : notesOf(night))
            rows.line(note);
    std::fwrite(rows.text().data(), 1, rows.text().size(), out);
}

}  // namespace cli
