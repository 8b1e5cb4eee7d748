/*
 * Gathers data lines in call order and joins them under the headers only when Text or Bytes is
 * called. Rows can therefore still be added after a read. The schema is held by reference and must
 * outlive the fixture.
 */
#include "TervaloUtil/TableCore/TableFixture.h"

#include "Stage/runtime/Exceptions.h"
#include "Stage/runtime/StringSplit.h"

TableFixture& TableFixture::Row(Cells cells) {
    return Row(std::vector<std::pair<std::string_view, std::string_view>>(cells));
}

TableFixture& TableFixture::Row(const std::vector<std::pair<std::string_view, std::string_view>>& cells) {
    // Starts as width empty cells; a field given twice keeps its last cell.
    std::vector<std::string> line(static_cast<std::size_t>(m_schema.width));
    for (const auto& [field, cell] : cells) {
        const TableColumn* column = m_schema.Find(field);
        if (column == nullptr) {
            // Thrown before the line is stored, so a bad row leaves the earlier lines as they
            // were.
            throw stage::ArgumentError("no column " + std::string(field) + " in " + std::string(m_schema.csvName));
        }
        line[static_cast<std::size_t>(column->index)] = cell;
    }
    m_lines.push_back(stage::Join(",", line));
    return *this;
}

TableFixture& TableFixture::Line(std::string_view line) {
    m_lines.emplace_back(line);
    return *this;
}

std::string TableFixture::Text() const {
    const auto width = static_cast<std::size_t>(m_schema.width);
    std::vector<std::string> names(width), types(width, "string");
    // Columns without a description keep these names: width 3 with only an Int32 "id" at 1 gives
    // "unused0,id,unused2" and "string,int,string".
    for (std::size_t i = 0; i < width; ++i) names[i] = "unused" + std::to_string(i);
    for (const TableColumn& c : m_schema.columns) {
        names[static_cast<std::size_t>(c.index)] = c.field;
        types[static_cast<std::size_t>(c.index)] = TableSchema::TypeWord(c.kind);
    }
    std::string text = stage::Join(",", names) + "\n" + stage::Join(",", names) + "\n" + stage::Join(",", types);
    for (const std::string& line : m_lines) text += "\n" + line;
    return text;
}

std::vector<std::uint8_t> TableFixture::Bytes() const {
    const std::string text = Text();
    return std::vector<std::uint8_t>(text.begin(), text.end());
}
