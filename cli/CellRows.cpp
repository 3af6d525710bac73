#include "cli/CellRows.h"

#include <algorithm>

namespace cli {

namespace {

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

}  // namespace

void WriteCells(const std::vector<std::vector<Cell>>& rows, Format format, std::FILE* out)
{
    std::string text;
    if (format == Format::Json) {
        for (const std::vector<Cell>& row : rows) {
            text += '{';
            for (std::size_t i = 0; i < row.size(); ++i) {
                const Cell& c = row[i];
                if (i)
                    text += ',';
                text += jsonString(c.key) + ':' +
                        (c.text.empty() && !c.quoted ? "null"
                         : c.quoted                  ? jsonString(c.text)
                                                     : c.text);
            }
            text += "}\n";
        }
    } else if (format == Format::Csv) {
        for (std::size_t r = 0; r <= rows.size() && !rows.empty(); ++r) {
            const std::vector<Cell>& row = rows[r == 0 ? 0 : r - 1];
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (i)
                    text += ',';
                text += csvField(r == 0 ? row[i].key : row[i].text);
            }
            text += '\n';
        }
    } else if (!rows.empty()) {
        std::vector<std::size_t> widths;
        for (const Cell& c : rows[0])
            widths.push_back(c.key.size());
        for (const std::vector<Cell>& row : rows) {
            for (std::size_t i = 0; i < row.size(); ++i)
                widths[i] = std::max(widths[i], row[i].text.size());
        }
        const auto line = [&](const std::vector<Cell>& row, bool header) {
            std::string l;
            for (std::size_t i = 0; i < row.size(); ++i) {
                const std::string& t = header ? row[i].key : row[i].text;
                const std::string pad(widths[i] - std::min(widths[i], t.size()), ' ');
                const bool last = i + 1 == row.size();
                if (i)
                    l += "  ";
                l += row[i].rightAligned ? pad + t : t + (last ? "" : pad);
            }
            return l + '\n';
        };
        text += line(rows[0], true);
        for (const std::vector<Cell>& row : rows)
            text += line(row, false);
    }
    std::fwrite(text.data(), 1, text.size(), out);
    std::fflush(out);
}

}  // namespace cli
