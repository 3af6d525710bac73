#pragma once
// Rows of figures on an output stream: an aligned table with the window's own number
// texts, CSV with a header row, or one JSON object a line. Everything passes through one
// buffer, so a year of minutes costs little beyond its figures.

#include "numeric/NumberWriter.h"
#include "observing/InstantFigures.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace cli {

enum class Format { Table, Csv, Json };

class RowWriter {
public:
    // The columns of `cm` and `table`, and those of `transits`.
    enum class Columns { Figures, Transit };
    // Where the rows' GRS longitude comes from, as the figures' grs_source names it.
    enum class GrsSource { Predicted, Measured };

    // utFirst puts the UT column before the JST one.
    RowWriter(std::FILE* out, Format format, Columns columns, bool utFirst, GrsSource grsSource);
    ~RowWriter();
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    // The header line of the table and of CSV; JSON has none.
    void header();
    // One row; grs is the GRS longitude to show (the built-in prediction or a measured one).
    void row(const observing::InstantFigures& figures, double grs);
    void flush();

    // The figures of one instant, jd to grs, each with its column's key and its value as a
    // row of this format writes it (in the table right-aligned to the column's width): for
    // rows that set other columns around the window's figures.
    struct Cell {
        const char* key;
        std::string text;
    };
    std::vector<Cell> figureCells(const observing::InstantFigures& figures, double grs);

private:
    enum class Field { Jst, Ut, Jd, Cm1, Cm2, Cm3, Cm1cc, Cm2cc, Cm3cc, Grs, GrsSource };

    // Short texts copied as one word, their size apart.
    struct Snippet {
        char text[16] = {};
        int size = 0;
    };

    struct Column {
        Field field;
        const char* key;
        int width;     // in the table; numbers stand right-aligned
        Snippet lead;  // what comes before its value in a row
    };

    // A date-time stamp's text up to its hour, kept while rows stay within the hour.
    struct StampHead {
        int64_t hourKey = INT64_MIN;
        Snippet text;
    };

    char* stamp(char* out, StampHead& head, int32_t year, int32_t month, int32_t day, int64_t hour,
                int64_t minute, int32_t second, const char* offset);
    // The row and its values for one format, whose number blocks are then known to the
    // compiler.
    template <Format F>
    void rowAs(const observing::InstantFigures& f, double grs);
    template <Format F>
    char* value(char* out, const Column& column, const observing::InstantFigures& f, double grs);
    void makeRoom();

    std::FILE* out_;
    Format format_;
    std::vector<Column> columns_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    numeric::DigitBlock yearBlock_;
    numeric::DigitBlock twoDigitBlock_;
    StampHead jstHead_;
    StampHead utHead_;
    Snippet grsSource_;
    // "mm:ss" of every minute and second of an hour, written once.
    std::vector<std::array<char, 8>> minuteSeconds_;
};

}  // namespace cli
