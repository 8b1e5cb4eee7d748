#pragma once
// Writes a table's rows back into its CsvEx for the export, one cell at a
// time, in the forms the loaders read: numbers as the runtime writes them,
// bools "True"/"False", enumerated cells "<name>|<member>".
//
// The CsvEx writer writes cells as given and quotes nothing, while its reader
// reads a quoted cell back. So a text with a comma, a leading blank or a
// leading quote is written quoted, and every text cell is checked by reading
// it back with the CsvEx cell rules. A text that no form brings back equal (a
// line break outside the backslash-n columns, a quote before a comma, a
// quoted text ending in a quote in the last column) is written as it stands
// and logged with the table, the key and the column. A text without these
// characters is written exactly as held.

#include "HaldenEngine/Config/CsvEx.h"
#include "Stage/math/Vectors.h"
#include "TervaloUtil/TableCore/TableEnum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TableExport {
public:
    TableExport(CsvEx& csv, std::string_view table) : m_csv(csv), m_table(table), m_nLastCol(csv.GetCols() - 1) {}

    // Starts the next row; its key names it in the faults logged.
    void AddRow(std::int64_t key);
    void AddRow(std::string_view key);

    void Int(int col, std::int64_t value);
    void UInt(int col, std::uint32_t value);
    void Float(int col, float value);
    void Bool(int col, bool value);
    void Text(int col, std::string_view text);
    // A backslash-n column: line breaks are written back as backslash and n.
    void TextLines(int col, std::string_view text);
    void Vector(int col, const stage::Vector3& v);

    // The stored name, '|' and the member's name without its prefix; an
    // empty cell when the name converts to 0.
    template <class E>
    void Enum(int col, std::string_view stored, E value) {
        if (static_cast<std::int32_t>(value) == 0) return;
        std::string cell(stored);
        cell += '|';
        cell += TableEnum::MemberName(value);
        Text(col, cell);
    }

    // The cell that reads back as the text through the CsvEx cell rules:
    // the text itself, or the text in quotes; none when neither does.
    static std::optional<std::string> CellForm(std::string_view text, bool lastColumn);

private:
    void Fault(int col, std::string_view text) const;

    CsvEx& m_csv;
    std::string_view m_table;
    int m_nRow = -1;
    int m_nLastCol;
    std::int64_t m_nKey = 0;
    std::string m_strKey;
    bool m_bTextKey = false;
};
