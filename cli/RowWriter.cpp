#include "cli/RowWriter.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace cli {

namespace {

constexpr std::size_t BufferSize = 1 << 16;
// Room for one row: eleven columns of at most one number or word each, with their keys.
constexpr std::size_t RowRoom = 4096;
constexpr int StampWidth = 25;      // 2026-12-22T21:30:00+09:00
constexpr int GrsSourceWidth = 10;  // as wide as its key, grs_source

// The zone offsets of the stamps, copied as one word of eight bytes.
constexpr char JstOffset[8] = "+09:00";
constexpr char UtOffset[8] = "+00:00";
constexpr int OffsetSize = 6;

constexpr int JdWidth = 13;
constexpr int LongitudeWidth = 7;
constexpr int GrsWidth = 5;

// The table keeps the window's texts; CSV and JSON drop its leading zeros.
constexpr numeric::DigitBlock blockOf(std::u16string_view pattern, Format format)
{
    numeric::DigitBlock block = numeric::digitBlockOf(pattern);
    if (format != Format::Table)
        block.integerZeros = std::min(block.integerZeros, 1);
    return block;
}

// The table stands numbers right-aligned in their columns; CSV and JSON write them bare.
constexpr int widthOf(Format format, int width) { return format == Format::Table ? width : 0; }

char* put(char* out, const char* text)
{
    const std::size_t size = std::strlen(text);
    std::memcpy(out, text, size);
    return out + size;
}

// A row copies its short texts as whole words: a fixed-size copy costs less than a loop or
// a call, and the buffer keeps room behind every row.
template <typename Snippet>
char* put(char* out, const Snippet& s)
{
    std::memcpy(out, s.text, sizeof s.text);
    return out + s.size;
}

template <typename Snippet>
void assign(Snippet& s, std::string_view text)
{
    s = {};
    s.size = int(std::min(text.size(), sizeof s.text));
    std::memcpy(s.text, text.data(), std::size_t(s.size));
}

}  // namespace

RowWriter::RowWriter(std::FILE* out, Format format, Columns columns, bool utFirst,
                     GrsSource grsSource)
    : out_(out)
    , format_(format)
    , buffer_(BufferSize)
    , yearBlock_(numeric::digitBlockOf(u"0000"))
    , twoDigitBlock_(numeric::digitBlockOf(u"00"))
{
    const Column jst{Field::Jst, "jst", StampWidth, {}};
    const Column ut{Field::Ut, "ut", StampWidth, {}};
    columns_ = utFirst ? std::vector{ut, jst} : std::vector{jst, ut};
    if (columns == Columns::Figures) {
        columns_.insert(columns_.end(), {{Field::Jd, "jd", JdWidth, {}},
                                         {Field::Cm1, "cm1", LongitudeWidth, {}},
                                         {Field::Cm2, "cm2", LongitudeWidth, {}},
                                         {Field::Cm3, "cm3", LongitudeWidth, {}},
                                         {Field::Cm1cc, "cm1_cc", LongitudeWidth, {}},
                                         {Field::Cm2cc, "cm2_cc", LongitudeWidth, {}},
                                         {Field::Cm3cc, "cm3_cc", LongitudeWidth, {}},
                                         {Field::Grs, "grs", GrsWidth, {}},
                                         {Field::GrsSource, "grs_source", GrsSourceWidth, {}}});
    } else {
        columns_.insert(columns_.end(), {{Field::Cm2, "cm2", LongitudeWidth, {}},
                                         {Field::Grs, "grs", GrsWidth, {}}});
    }

    for (std::size_t i = 0; i < columns_.size(); ++i) {
        Column& c = columns_[i];
        const bool first = i == 0;
        switch (format) {
        case Format::Table: assign(c.lead, first ? "" : "  "); break;
        case Format::Csv: assign(c.lead, first ? "" : ","); break;
        case Format::Json: {
            // Each quoted stamp is closed where the next column opens.
            const bool afterStamp = !first && columns_[i - 1].width == StampWidth;
            const bool stamp = c.width == StampWidth;
            assign(c.lead, std::string(first        ? "{"
                                       : afterStamp ? "\","
                                                    : ",") +
                               '"' + c.key + "\":" + (stamp ? "\"" : ""));
            break;
        }
        }
    }

    // The same word on every row: right-aligned in the table, quoted in JSON as a text.
    std::string source = grsSource == GrsSource::Measured ? "measured" : "predicted";
    if (format == Format::Table)
        source.insert(0, std::size_t(GrsSourceWidth) - source.size(), ' ');
    assign(grsSource_, format == Format::Json ? '"' + source + '"' : source);

    minuteSeconds_.resize(3600);
    for (int i = 0; i < 3600; ++i) {
        const std::string text = numeric::numberDigits(i / 60, twoDigitBlock_) + ':' +
                                 numeric::numberDigits(i % 60, twoDigitBlock_);
        text.copy(minuteSeconds_[std::size_t(i)].data(), minuteSeconds_[0].size());
    }
}

RowWriter::~RowWriter() { flush(); }

void RowWriter::header()
{
    if (format_ == Format::Json)
        return;
    makeRoom();
    char* p = buffer_.data() + used_;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& c = columns_[i];
        p = put(p, c.lead);
        const int pad =
            format_ == Format::Table ? std::max(c.width - int(std::strlen(c.key)), 0) : 0;
        const bool stamp = c.width == StampWidth;
        if (!stamp)
            p = std::fill_n(p, pad, ' ');
        p = put(p, c.key);
        if (stamp && i + 1 < columns_.size())
            p = std::fill_n(p, pad, ' ');
    }
    *p++ = '\n';
    used_ = std::size_t(p - buffer_.data());
}

void RowWriter::row(const observing::InstantFigures& f, double grs)
{
    switch (format_) {
    case Format::Table: return rowAs<Format::Table>(f, grs);
    case Format::Csv: return rowAs<Format::Csv>(f, grs);
    case Format::Json: return rowAs<Format::Json>(f, grs);
    }
}

template <Format F>
void RowWriter::rowAs(const observing::InstantFigures& f, double grs)
{
    makeRoom();
    char* p = buffer_.data() + used_;
    for (const Column& c : columns_) {
        p = put(p, c.lead);
        p = value<F>(p, c, f, grs);
    }
    if (F == Format::Json)
        *p++ = '}';
    *p++ = '\n';
    used_ = std::size_t(p - buffer_.data());
}

char* RowWriter::stamp(char* out, StampHead& head, int32_t year, int32_t month, int32_t day,
                       int64_t hour, int64_t minute, int32_t second, const char* offset)
{
    const int64_t hourKey = ((int64_t(year) * 16 + month) * 32 + day) * 24 + hour;
    if (hourKey != head.hourKey) {
        head.hourKey = hourKey;
        assign(head.text, numeric::numberDigits(year, yearBlock_) + '-' +
                              numeric::numberDigits(month, twoDigitBlock_) + '-' +
                              numeric::numberDigits(day, twoDigitBlock_) + 'T' +
                              numeric::numberDigits(double(hour), twoDigitBlock_) + ':');
    }
    out = put(out, head.text);
    std::memcpy(out, minuteSeconds_[std::size_t(minute * 60 + second)].data(), 8);
    out += 5;
    std::memcpy(out, offset, sizeof JstOffset);
    return out + OffsetSize;
}

template <Format F>
char* RowWriter::value(char* out, const Column& column, const observing::InstantFigures& f,
                       double grs)
{
    static constexpr numeric::DigitBlock Jd = blockOf(figures::JulianDayPattern, F);
    static constexpr numeric::DigitBlock Longitude = blockOf(figures::LongitudePattern, F);
    static constexpr numeric::DigitBlock Grs = blockOf(figures::GrsPattern, F);
    const auto longitude = [out](double x) {
        return numeric::writeNumber(out, x, Longitude, widthOf(F, LongitudeWidth));
    };
    const figures::Figures& n = f.figures;
    switch (column.field) {
    case Field::Jst:
        return stamp(out, jstHead_, f.jst.year, f.jst.month, f.jst.day, f.jst.hour, f.jst.minute,
                     f.jst.second, JstOffset);
    case Field::Ut:
        return stamp(out, utHead_, f.ut.year, f.ut.month, f.ut.day, f.ut.hour, f.ut.minute,
                     f.jst.second, UtOffset);
    case Field::Jd: return numeric::writeNumber(out, n.jd, Jd, widthOf(F, JdWidth));
    case Field::Cm1: return longitude(n.geometric[0]);
    case Field::Cm2: return longitude(n.geometric[1]);
    case Field::Cm3: return longitude(n.geometric[2]);
    case Field::Cm1cc: return longitude(n.corrected[0]);
    case Field::Cm2cc: return longitude(n.corrected[1]);
    case Field::Cm3cc: return longitude(n.corrected[2]);
    case Field::Grs: return numeric::writeNumber(out, grs, Grs, widthOf(F, GrsWidth));
    case Field::GrsSource: return put(out, grsSource_);
    }
    return out;
}

std::vector<RowWriter::Cell> RowWriter::figureCells(const observing::InstantFigures& f, double grs)
{
    std::vector<Cell> cells;
    for (const Column& c : columns_) {
        if (c.field < Field::Jd || c.field > Field::Grs)
            continue;
        char text[64];
        char* end = text;
        switch (format_) {
        case Format::Table: end = value<Format::Table>(text, c, f, grs); break;
        case Format::Csv: end = value<Format::Csv>(text, c, f, grs); break;
        case Format::Json: end = value<Format::Json>(text, c, f, grs); break;
        }
        cells.push_back({c.key, std::string(text, end)});
    }
    return cells;
}

void RowWriter::makeRoom()
{
    if (buffer_.size() - used_ < RowRoom)
        flush();
}

void RowWriter::flush()
{
    if (used_ > 0)
        std::fwrite(buffer_.data(), 1, used_, out_);
    used_ = 0;
    std::fflush(out_);
}

}  // namespace cli
