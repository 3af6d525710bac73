#include "cli/RowWriter.h"

#include <algorithm>
#include <cstring>

namespace cli {

namespace {

constexpr std::size_t BufferSize = 1 << 16;
// Room for one row: ten columns of at most one number each, with their keys.
constexpr std::size_t RowRoom = 4096;
constexpr int StampWidth = 25;   // 2026-12-22T21:30:00+09:00

toolkit::DigitBlock withoutLeadingZeros(toolkit::DigitBlock block)
{
    block.integerZeros = std::min(block.integerZeros, 1);
    return block;
}

char* put(char* out, const char* text)
{
    const std::size_t n = std::strlen(text);
    std::memcpy(out, text, n);
    return out + n;
}

bool isStamp(Field field) { return field == Field::Jst || field == Field::Ut; }

} // namespace

RowWriter::RowWriter(std::FILE* out, Format format, Columns columns, bool utFirst)
    : out_(out), format_(format), buffer_(BufferSize),
      yearBlock_(toolkit::digitBlockOf(u"0000")), twoDigitBlock_(toolkit::digitBlockOf(u"00"))
{
    // The table keeps the window's texts; CSV and JSON drop its leading zeros.
    const auto block = [format](const char16_t* pattern) {
        const toolkit::DigitBlock b = toolkit::digitBlockOf(pattern);
        return format == Format::Table ? b : withoutLeadingZeros(b);
    };
    const toolkit::DigitBlock jd = block(figures::JulianDayPattern);
    const toolkit::DigitBlock longitude = block(figures::LongitudePattern);
    const toolkit::DigitBlock grs = block(figures::GrsPattern);

    const Column jst{Field::Jst, "jst", StampWidth, {}};
    const Column ut{Field::Ut, "ut", StampWidth, {}};
    columns_ = utFirst ? std::vector{ut, jst} : std::vector{jst, ut};
    if (columns == Columns::Figures) {
        columns_.insert(columns_.end(), {{Field::Jd, "jd", 13, jd},
                                         {Field::Cm1, "cm1", 7, longitude},
                                         {Field::Cm2, "cm2", 7, longitude},
                                         {Field::Cm3, "cm3", 7, longitude},
                                         {Field::Cm1cc, "cm1_cc", 7, longitude},
                                         {Field::Cm2cc, "cm2_cc", 7, longitude},
                                         {Field::Cm3cc, "cm3_cc", 7, longitude},
                                         {Field::Grs, "grs", 5, grs}});
    } else {
        columns_.insert(columns_.end(),
                        {{Field::Cm2, "cm2", 7, longitude}, {Field::Grs, "grs", 5, grs}});
    }
}

RowWriter::~RowWriter()
{
    flush();
}

void RowWriter::header()
{
    if (format_ == Format::Json)
        return;
    makeRoom();
    char* p = buffer_.data() + used_;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& c = columns_[i];
        if (format_ == Format::Csv) {
            if (i > 0)
                *p++ = ',';
            p = put(p, c.key);
            continue;
        }
        if (i > 0)
            p = put(p, "  ");
        const int pad = c.width - int(std::strlen(c.key));
        const bool last = i + 1 == columns_.size();
        if (!isStamp(c.field))
            p = std::fill_n(p, std::max(pad, 0), ' ');
        p = put(p, c.key);
        if (isStamp(c.field) && !last)
            p = std::fill_n(p, std::max(pad, 0), ' ');
    }
    *p++ = '\n';
    used_ = std::size_t(p - buffer_.data());
}

void RowWriter::row(const InstantFigures& f, double grs)
{
    makeRoom();
    char* p = buffer_.data() + used_;
    if (format_ == Format::Json)
        *p++ = '{';
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& c = columns_[i];
        switch (format_) {
        case Format::Table: {
            if (i > 0)
                p = put(p, "  ");
            // Numbers stand right-aligned: written first, then moved behind their padding.
            char* start = p;
            p = value(p, c, f, grs);
            const int pad = c.width - int(p - start);
            if (pad > 0 && !isStamp(c.field)) {
                std::memmove(start + pad, start, std::size_t(p - start));
                std::fill_n(start, pad, ' ');
                p += pad;
            }
            break;
        }
        case Format::Csv:
            if (i > 0)
                *p++ = ',';
            p = value(p, c, f, grs);
            break;
        case Format::Json:
            if (i > 0)
                *p++ = ',';
            *p++ = '"';
            p = put(p, c.key);
            p = put(p, "\":");
            if (isStamp(c.field))
                *p++ = '"';
            p = value(p, c, f, grs);
            if (isStamp(c.field))
                *p++ = '"';
            break;
        }
    }
    if (format_ == Format::Json)
        *p++ = '}';
    *p++ = '\n';
    used_ = std::size_t(p - buffer_.data());
}

char* RowWriter::value(char* out, const Column& column, const InstantFigures& f, double grs) const
{
    const auto stamp = [&](int32_t year, int32_t month, int32_t day, int64_t hour, int64_t minute,
                           const char* offset) {
        out = toolkit::writeNumber(out, year, yearBlock_);
        *out++ = '-';
        out = toolkit::writeNumber(out, month, twoDigitBlock_);
        *out++ = '-';
        out = toolkit::writeNumber(out, day, twoDigitBlock_);
        *out++ = 'T';
        out = toolkit::writeNumber(out, double(hour), twoDigitBlock_);
        *out++ = ':';
        out = toolkit::writeNumber(out, double(minute), twoDigitBlock_);
        *out++ = ':';
        out = toolkit::writeNumber(out, f.jst.second, twoDigitBlock_);
        return put(out, offset);
    };
    const figures::Figures& n = f.figures;
    switch (column.field) {
    case Field::Jst:
        return stamp(f.jst.year, f.jst.month, f.jst.day, f.jst.hour, f.jst.minute, "+09:00");
    case Field::Ut:
        return stamp(f.ut.year, f.ut.month, f.ut.day, f.ut.hour, f.ut.minute, "+00:00");
    case Field::Jd: return toolkit::writeNumber(out, n.jd, column.block);
    case Field::Cm1: return toolkit::writeNumber(out, n.geometric[0], column.block);
    case Field::Cm2: return toolkit::writeNumber(out, n.geometric[1], column.block);
    case Field::Cm3: return toolkit::writeNumber(out, n.geometric[2], column.block);
    case Field::Cm1cc: return toolkit::writeNumber(out, n.corrected[0], column.block);
    case Field::Cm2cc: return toolkit::writeNumber(out, n.corrected[1], column.block);
    case Field::Cm3cc: return toolkit::writeNumber(out, n.corrected[2], column.block);
    case Field::Grs: return toolkit::writeNumber(out, grs, column.block);
    }
    return out;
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

} // namespace cli
