#include "cli/SmallTable.h"

#include <algorithm>
#include <cstdio>

namespace cli {

namespace {

std::string padding(const std::string& text, int columns)
{
    return std::string(std::size_t(std::max(columns - ColumnsOf(text), 0)), ' ');
}

std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\n\r") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + '"';
}

std::string jsonValue(const std::string& text, Column::Kind kind)
{
    if (text.empty() && kind != Column::Kind::Text)
        return "null";
    return kind == Column::Kind::Number ? text : jsonString(text);
}

}  // namespace

int ColumnsOf(const std::string& text)
{
    int columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Three-byte sequences from U+3000 on begin with 0xE3 or above.
        columns += size == 3 && lead >= 0xE3 ? 2 : 1;
        i += size;
    }
    return columns;
}

SmallTable::SmallTable(Format format, std::vector<Column> columns)
    : format_(format)
    , columns_(std::move(columns))
{
    std::vector<std::string> keys;
    for (const Column& c : columns_)
        keys.push_back(c.key);
    if (format_ != Format::Json)
        row(keys);
}

void SmallTable::row(const std::vector<std::string>& texts, const std::string& note)
{
    switch (format_) {
    case Format::Table:
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const Column& c = columns_[i];
            if (i > 0)
                text_ += "  ";
            if (c.right)
                text_ += padding(texts[i], c.width) + texts[i];
            else
                text_ += texts[i] + (i + 1 < columns_.size() ? padding(texts[i], c.width) : "");
        }
        if (!note.empty())
            text_ += "  " + note;
        break;
    case Format::Csv:
        for (std::size_t i = 0; i < columns_.size(); ++i)
            text_ += (i > 0 ? "," : "") + csvField(texts[i]);
        break;
    case Format::Json:
        for (std::size_t i = 0; i < columns_.size(); ++i)
            text_ += (i > 0 ? "," : "{") + jsonString(columns_[i].key) + ':' +
                     jsonValue(texts[i], columns_[i].kind);
        text_ += '}';
        break;
    }
    text_ += '\n';
}

void SmallTable::line(const std::string& text) { text_ += text + '\n'; }

void Widen(std::vector<Column>& columns, const std::vector<std::vector<std::string>>& rows)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i].width = std::max(columns[i].width, ColumnsOf(columns[i].key));
        for (const std::vector<std::string>& row : rows)
            columns[i].width = std::max(columns[i].width, ColumnsOf(row[i]));
    }
}

void WriteCells(const std::vector<std::vector<Cell>>& rows, Format format, std::FILE* out)
{
    if (!rows.empty()) {
        std::vector<Column> columns;
        for (const Cell& c : rows[0])
            columns.push_back({c.key, 0, c.right, c.kind});
        std::vector<std::vector<std::string>> texts;
        for (const std::vector<Cell>& row : rows) {
            texts.emplace_back();
            for (const Cell& c : row)
                texts.back().push_back(c.text);
        }
        if (format == Format::Table)
            Widen(columns, texts);
        SmallTable table(format, columns);
        for (const std::vector<std::string>& row : texts)
            table.row(row);
        std::fwrite(table.text().data(), 1, table.text().size(), out);
    }
    std::fflush(out);
}

}  // namespace cli
