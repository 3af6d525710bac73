#pragma once
// The rows of the commands that print a few columns of text (events, mutual, night, capture)
// in each format: an aligned table with a header line, CSV with a header row and its fields
// quoted where they need it, or one JSON object a line with its strings escaped. The rows of
// figures of cm and table have a writer of their own, cli/RowWriter, for speed.

#include "cli/RowWriter.h"

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

struct Column {
    // How JSON writes a value: a string; a string, or null when empty; a number, or null.
    enum class Kind { Text, TextOrNull, Number };

    std::string key;  // the header's name; the table may leave it empty over a column
    // In the table: at least this many terminal columns (kana and kanji take two), left- or
    // right-aligned. The last column, left-aligned, is not padded.
    int width = 0;
    bool right = false;
    Kind kind = Kind::Text;
};

// Terminal columns of UTF-8 text: kana and kanji take two, everything else one.
int ColumnsOf(const std::string& text);

class SmallTable {
public:
    // The header, in the table and in CSV, is written at once.
    SmallTable(Format format, std::vector<Column> columns);

    // A row, a text for each column; the table sets note after it.
    void row(const std::vector<std::string>& texts, const std::string& note = {});
    // A line of the table's own below the rows.
    void line(const std::string& text);

    const std::string& text() const { return text_; }

private:
    Format format_;
    std::vector<Column> columns_;
    std::string text_;
};

// The columns as wide as the widest of their keys and their texts in rows, for a table whose
// rows are known before it is written.
void Widen(std::vector<Column>& columns, const std::vector<std::vector<std::string>>& rows);

// A text and how its column writes it, for rows made whole before they are written.
struct Cell {
    std::string key;
    std::string text;
    Column::Kind kind = Column::Kind::Text;
    bool right = false;  // in the table
};

// The rows, which share their keys, in the format, the table's columns as wide as their
// texts; nothing at all for none.
void WriteCells(const std::vector<std::vector<Cell>>& rows, Format format, std::FILE* out);

}  // namespace cli
