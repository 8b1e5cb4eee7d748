#pragma once
// The CSV text of a described table for tests: the three header lines of the
// table's full width and one data line per row, made from a few (field,
// cell) pairs; every other cell is empty. Cells are written as given, so a
// test can write a quoted cell or a damaged one.

#include "TervaloUtil/TableCore/TableSchema.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TableFixture {
public:
    using Cells = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    explicit TableFixture(const TableSchema& schema) : m_schema(schema) {}

    // A row; a field the table does not have throws stage::ArgumentError.
    TableFixture& Row(Cells cells);
    TableFixture& Row(const std::vector<std::pair<std::string_view, std::string_view>>& cells);
    // A data line as it stands.
    TableFixture& Line(std::string_view line);

    std::string Text() const;
    std::vector<std::uint8_t> Bytes() const;
    const TableSchema& Schema() const { return m_schema; }

private:
    const TableSchema& m_schema;
    std::vector<std::string> m_lines;
};
