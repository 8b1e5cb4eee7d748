#pragma once
// Where a cell of a table sits while the table loads or exports: the table's
// file name, the row's key and the column. A data fault names all of them and
// the cell, so whoever fixes the table data finds the cell at once; the key's
// text is only made when something is logged.

#include <cstdint>
#include <string>
#include <string_view>

class TableCellRef {
public:
    TableCellRef(std::string_view table, std::int64_t key, int column, std::string_view cell) noexcept
        : m_table(table), m_cell(cell), m_nKey(key), m_nColumn(column) {}
    TableCellRef(std::string_view table, std::string_view key, int column, std::string_view cell) noexcept
        : m_table(table), m_strKey(key), m_cell(cell), m_nColumn(column), m_bTextKey(true) {}

    // Logs "<table>: key <key>, column <column> "<cell>": <what>" as an error.
    void Fault(std::string_view what) const;
    // The same with the words made by what() only when errors are logged, so
    // a load with logging off builds no text for a faulty cell.
    template <class What>
    void FaultWith(What what) const {
        if (Logged()) Fault(what());
    }
    // Whether a fault line would be written at all.
    static bool Logged() noexcept;

    std::string KeyText() const;
    std::string_view Table() const noexcept { return m_table; }
    int Column() const noexcept { return m_nColumn; }

private:
    std::string_view m_table;
    std::string_view m_strKey;
    std::string_view m_cell;
    std::int64_t m_nKey = 0;
    int m_nColumn = 0;
    bool m_bTextKey = false;
};
