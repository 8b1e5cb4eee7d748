#include "TervaloUtil/TableCore/TableExport.h"

#include "Stage/runtime/NumberText.h"
#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"

#include <vector>

namespace {

// A plain cell reads back as itself when nothing in it ends the cell early
// (a comma), starts a quoted cell (a leading quote) or is skipped (leading
// blanks), and no line break would end the line.
bool NeedsCare(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos || (!text.empty() && text.front() == ' ');
}

// The cells a line reads as, the text standing in its column: a cell before
// it and, unless it is the last column, one after it.
bool ReadsBack(std::string_view cell, std::string_view text, bool lastColumn) {
    std::string line = "x,";
    line += cell;
    if (!lastColumn) line += ",x";
    std::vector<std::string> cells;
    CsvEx::SplitCells(line, cells);
    const std::size_t expected = lastColumn ? 2 : 3;
    return cells.size() == expected && cells[1] == text;
}

}  // namespace

std::optional<std::string> TableExport::CellForm(std::string_view text, bool lastColumn) {
    if (!NeedsCare(text)) return std::string(text);
    if (text.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    if (ReadsBack(text, text, lastColumn)) return std::string(text);
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    if (ReadsBack(quoted, text, lastColumn)) return quoted;
    return std::nullopt;
}

void TableExport::AddRow(std::int64_t key) {
    m_nRow = m_csv.AddRow();
    m_nKey = key;
    m_bTextKey = false;
}

void TableExport::AddRow(std::string_view key) {
    m_nRow = m_csv.AddRow();
    m_strKey.assign(key);
    m_bTextKey = true;
}

void TableExport::Int(int col, std::int64_t value) { m_csv.SetData(m_nRow, col, stage::IntegerToString(value)); }

void TableExport::UInt(int col, std::uint32_t value) { m_csv.SetData(m_nRow, col, stage::IntegerToString(value)); }

void TableExport::Float(int col, float value) { m_csv.SetData(m_nRow, col, stage::FloatToString(value)); }

void TableExport::Bool(int col, bool value) { m_csv.SetData(m_nRow, col, stage::BoolToString(value)); }

void TableExport::Vector(int col, const stage::Vector3& v) { m_csv.SetData(m_nRow, col, TableCells::VectorText(v, '|')); }

void TableExport::Text(int col, std::string_view text) {
    std::optional<std::string> cell = CellForm(text, col == m_nLastCol);
    if (!cell) {
        Fault(col, text);
        cell.emplace(text);
    }
    m_csv.SetData(m_nRow, col, std::move(*cell));
}

void TableExport::TextLines(int col, std::string_view text) {
    if (text.find('\n') == std::string_view::npos) {
        Text(col, text);
        return;
    }
    Text(col, TableCells::EscapeLineBreaks(text));
}

void TableExport::Fault(int col, std::string_view text) const {
    const TableCellRef at = m_bTextKey ? TableCellRef(m_table, std::string_view(m_strKey), col, text)
                                       : TableCellRef(m_table, m_nKey, col, text);
    at.Fault("the text does not read back through the table reader; it is written as it stands");
}
