#pragma once
// The table tool's work: one described table read from its raw CSV file
// (<folder>/csv/<Name>.csv, as raw-resource mode lays the files out) through
// CsvExWrapper::Load, then dumped as JSON, exported or searched by key.
//
// The dump shows the table as its export writes it back, read again with
// the table reader's cell rules (backslash-n columns with their line breaks):
// one JSON object per row, in file order, members by column, numbers as JSON
// numbers and bools as true or false.

#include "TervaloUtil/TableCore/TableSchema.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TableTool {
public:
    // Exit codes.
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;     // no row has the key, or the export is not written
    // No such table, one without a description, a file that does not load
    // as one, a folder given as the file to export to.
    static constexpr int kBadRequest = 2;

    // Registers the tables and loads the named one; false (with the reason in
    // Error()) when that fails.
    bool Open(std::string_view tableName, const std::filesystem::path& folder);

    int Dump(std::ostream& out);
    int Export(const std::filesystem::path& file);
    int Lookup(std::string_view key, std::ostream& out);

    const std::string& Error() const { return m_strError; }
    int ErrorCode() const { return m_nErrorCode; }

private:
    using Cells = std::vector<std::string>;

    std::vector<Cells> ExportedRows() const;
    void WriteRow(std::string& json, const Cells& cells) const;

    const TableSchema* m_schema = nullptr;
    std::shared_ptr<CsvExWrapper> m_table;
    std::string m_strError;
    int m_nErrorCode = kOk;
};
