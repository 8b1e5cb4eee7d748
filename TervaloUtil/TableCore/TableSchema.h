#pragma once
// What the generated code knows of a described table, for the code that
// walks tables without knowing their classes: the fixtures of the tests, the
// table tool and the fuzz harness.

#include "HaldenEngine/Config/CsvExWrapper.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

// How a column's cell is read and written back.
enum class TableCellKind : std::uint8_t {
    Int32,
    UInt32,     // an int cell's bits
    Int64,
    Float,
    Bool,
    Text,
    TextLines,  // backslash and n stand for a line break
    FirstPiece, // an enumeration's name, before the first '|'
    Vector,     // "x|y|z"
};

struct TableColumn {
    int index;
    std::string_view field;
    TableCellKind kind;
    // A cell the column reads and writes back unchanged.
    std::string_view sample;
};

struct TableSchema {
    std::uint32_t number;
    std::string_view csvName;    // "csv/String"
    std::string_view className;  // "CStringTable"
    int width;                   // the columns the table reads
    int keyColumn;
    std::span<const TableColumn> columns;
    std::shared_ptr<CsvExWrapper> (*create)();
    // The class's Instance(); null for a table that has none.
    std::shared_ptr<CsvExWrapper> (*instance)();
    bool exports;  // false: the table's _Save writes no rows back

    const TableColumn* Find(std::string_view field) const {
        for (const TableColumn& c : columns) {
            if (c.field == field) return &c;
        }
        return nullptr;
    }

    // The column-type word of a cell kind in the third header line.
    static constexpr std::string_view TypeWord(TableCellKind kind) {
        switch (kind) {
            case TableCellKind::Int32: return "int";
            case TableCellKind::UInt32: return "uint";
            case TableCellKind::Int64: return "int64";
            case TableCellKind::Float: return "float";
            case TableCellKind::Bool: return "bool";
            case TableCellKind::Vector: return "Vector3";
            case TableCellKind::Text:
            case TableCellKind::TextLines:
            case TableCellKind::FirstPiece: break;
        }
        return "string";
    }
};
