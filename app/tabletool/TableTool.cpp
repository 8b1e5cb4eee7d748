/*
 * Opens one described table by name and answers three requests on it: a JSON dump, a CSV export
 * and a search by key. Open must have returned true before the others run, since they use the
 * schema and table it sets without checking them. Dump and Lookup both go through the table's
 * exported text, parsed again, and share one row writer that lets the schema's columns pick each
 * JSON type.
 */
#include "TableTool.h"

#include "Stage/prefs/AtomicFile.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/SafePath.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "TervaloUtil/Tables/AllTableDefines.h"
#include "Utilites/Json/JSON.h"
#include "Utilites/Text/StringHelper.h"
#include "app/ProgramLine.h"

#include <cmath>
#include <ostream>

namespace {

// Gives null for a number without a description, which Open turns into a refusal.
const TableSchema* DescribedSchema(std::uint32_t number) {
    for (const TableSchema* s : AllTableDefines::DescribedSchemas()) {
        if (s->number == number) return s;
    }
    return nullptr;
}

// Takes the cell by value because the line-break case rewrites it in place; the caller's row stays
// as it was.
void WriteValue(JSON::Writer& w, TableCellKind kind, std::string cell) {
    switch (kind) {
        case TableCellKind::Int32:
        case TableCellKind::Int64: {
            std::int64_t v = 0;
            stage::TryParseInt64(cell, v);
            w.Int(v);
            return;
        }
        case TableCellKind::UInt32: {
            std::uint64_t v = 0;
            stage::TryParseUInt64(cell, v);
            w.UInt(v);
            return;
        }
        case TableCellKind::Float: {
            float v = 0.0f;
            // Infinity and NaN have no JSON number; they stay texts.
            if (stage::TryParseFloat(cell, v) && std::isfinite(v)) {
                // Writes the cell's own text, not the parsed float, so 0.1 stays 0.1 and gains no
                // digits from the conversion.
                w.RawNumber(cell);
            } else {
                w.String(std::string_view(cell));
            }
            return;
        }
        case TableCellKind::Bool:
            // The match is exact: "true", "1" and an empty cell all give false.
            w.Bool(cell == "True");
            return;
        case TableCellKind::TextLines:
            TableCells::LineBreaks(cell);
            break;
        case TableCellKind::Text:
        case TableCellKind::FirstPiece:
        case TableCellKind::Vector:
            break;
    }
    w.String(std::string_view(cell));
}

}  // namespace

bool TableTool::Open(std::string_view tableName, const std::filesystem::path& folder) {
    AllTableDefines::RegisteAllTables();
    const eAllTables number = AllTableDefines::GetTableType(StringHelper::ToLowerInvariant(tableName));
    // Set before the checks so that each early return below carries it; only the end of a full
    // load changes it to kOk.
    m_nErrorCode = kBadRequest;
    if (number == eTable_None) {
        m_strError = "no table is named " + std::string(tableName);
        return false;
    }
    m_schema = DescribedSchema(static_cast<std::uint32_t>(number));
    if (m_schema == nullptr) {
        m_strError = "table " + std::to_string(number) + " has no description yet";
        return false;
    }
    if (const std::optional<std::string> problem = program::InputFolderProblem(folder)) {
        m_strError = "the configuration folder " + *problem;
        return false;
    }
    const auto path = stage::SafePath::JoinUnder(folder.string(), std::string(m_schema->csvName) + ".csv");
    if (!path) {
        m_strError = "the table's file is not under " + folder.string();
        return false;
    }
    // A file that is not there or not a file is a refused request, said
    // once here instead of by the table's own load.
    if (const std::optional<std::string> problem = program::InputFileProblem(path.path)) {
        m_strError = *problem;
        return false;
    }
    m_table = m_schema->create();
    // A file that does not load as a table is one the request named wrongly,
    // said in the one line of the refusal; a table that loads keeps its
    // loader's notes (a row's data faults).
    program::HeldLog held;
    if (!m_table->Load(path.path, stage::TextEncoding::Utf8)) {
        m_strError = path.path + " is not a CSV table that loads";
        return false;
    }
    held.Release();
    m_nErrorCode = kOk;
    return true;
}

// Saves the table into its CSV form first, then parses that text with a fresh reader, so callers
// see the cells as an export would hold them.
std::vector<TableTool::Cells> TableTool::ExportedRows() const {
    m_table->_Save();
    const std::string text = m_table->GetCsv().ToText();
    CsvEx again;
    again.LoadBytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), stage::TextEncoding::Utf8);
    return again.Rows();
}

void TableTool::WriteRow(std::string& json, const Cells& cells) const {
    JSON::Writer w;
    w.BeginObject();
    for (const TableColumn& c : m_schema->columns) {
        w.Key(c.field);
        const auto at = static_cast<std::size_t>(c.index);
        // A row may be shorter than the schema: with 3 cells, a column at index 5 is written from
        // an empty text, so each object still has every member.
        WriteValue(w, c.kind, at < cells.size() ? cells[at] : std::string());
    }
    w.EndObject();
    json += w.Text();
}

int TableTool::Dump(std::ostream& out) {
    std::string json = "{\"table\":";
    JSON::AppendQuoted(json, m_schema->csvName);
    json += ",\"rows\":[";
    bool first = true;
    for (const Cells& row : ExportedRows()) {
        // The comma goes before each row but the first, so an empty table still gives a valid
        // "rows":[].
        if (!first) json += ',';
        first = false;
        WriteRow(json, row);
    }
    json += "]}\n";
    out << json;
    return kOk;
}

// The result is the returned code; ErrorCode() still tells how Open went.
int TableTool::Export(const std::filesystem::path& file) {
    // Renamed over the old file only when whole: a failed write keeps it and
    // fails the export.
    if (const std::optional<std::string> problem = program::OutputFileProblem(file)) {
        m_strError = *problem;
        return kBadRequest;
    }
    m_table->_Save();
    if (!stage::AtomicFile::Write(file, m_table->GetCsv().ToText())) {
        m_strError = "cannot write " + file.string() + "; any file there is kept";
        return kFailed;
    }
    return kOk;
}

int TableTool::Lookup(std::string_view key, std::ostream& out) {
    const auto keyColumn = static_cast<std::size_t>(m_schema->keyColumn);
    for (const Cells& row : ExportedRows()) {
        // Keys compare as text, so "07" does not find "7". The first match in row order wins, and
        // rows too short to hold the key column are passed over.
        if (keyColumn < row.size() && row[keyColumn] == key) {
            std::string json;
            WriteRow(json, row);
            out << json << '\n';
            return kOk;
        }
    }
    m_strError = "no row of " + std::string(m_schema->csvName) + " has the key " + std::string(key);
    return kFailed;
}
