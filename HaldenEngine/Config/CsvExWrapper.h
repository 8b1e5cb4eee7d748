#pragma once
// The base of every table class: owns one CsvEx, loads it from a file, bytes
// or a stream, hands the rows to the table class through _Load and can write
// the table back through _Save.
//
// A stream load (and so a byte load) that succeeds sets the loaded flag, runs
// _Load and then drops the text cells, so only the table class's own records
// stay in memory; while the flag is set further stream loads do nothing. A
// file load keeps the cells, leaves the flag alone, retries once as UTF-8 and
// runs _Load whatever the outcome, so a faulty file still fills the records
// from the rows that were read.

#include "HaldenEngine/Config/CsvEx.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CsvExWrapper {
public:
    CsvExWrapper();
    virtual ~CsvExWrapper();
    CsvExWrapper(const CsvExWrapper&) = delete;
    CsvExWrapper& operator=(const CsvExWrapper&) = delete;

    // The table class's hooks, in their slot order.
    // Base: clears the rows; a table class calls it first, then adds one row
    // per record with AddRow and SetData.
    virtual void _Save();
    // Base: clears the rows. Called before every load.
    virtual void Clear();
    // Base: nothing. A table class empties its own records.
    virtual void ClearData();
    // Base: nothing. A table class reads m_csv row by row.
    virtual void _Load();

    bool Load(const std::string& strPath, stage::TextEncoding encoding);
    // The packed-entry form: the name (lower-cased) is remembered.
    bool Load(std::span<const std::uint8_t> uData, stage::TextEncoding coding, std::string_view strName);
    // The same over bytes the table may keep while it loads (a UTF-8 text
    // is then read without a copy).
    bool Load(std::vector<std::uint8_t>&& uData, stage::TextEncoding coding, std::string_view strName);
    // As the packed-entry form, keeping the previous name when strName is empty.
    bool Load_Server(std::span<const std::uint8_t> uData, stage::TextEncoding coding, std::string_view strName);
    bool Load(StreamWrapper& lf, stage::TextEncoding encoding);

    // An empty path means the path of the last file load. True even when the
    // file could not be opened (that failure is logged by the writer).
    bool Save(const std::string& strPath, stage::TextEncoding encoding, bool bNewCreate, bool bOnlyClient);
    bool Save(StreamWrapper& lf, stage::TextEncoding encoding);

    // Sets the header, to build a table from nothing before saving.
    void SetTitle(std::vector<std::string> strCName, std::vector<std::string> strEName,
                  std::vector<CsvEx::eTypes> eType);
    // Rows currently held (0 after a successful stream load).
    int GetFileNums() const { return m_csv ? m_csv->GetRows() : 0; }
    // False lets the next stream load read again.
    void SetLoad(bool bLoad) { m_bLoaded = bLoad; }
    bool IsLoaded() const { return m_bLoaded; }

    // Every ";" and full-width semicolon made ","; with SaveStringWithComma
    // this keeps a comma-separated list inside one cell.
    static std::string LoadStringWithComma(std::string_view s);
    // Every "," made ";".
    static std::string SaveStringWithComma(std::string_view s);

    const std::string& GetName() const { return m_strName; }
    const std::string& GetOpenPath() const { return m_strOpenPath; }
    CsvEx& GetCsv() { return *m_csv; }
    const CsvEx& GetCsv() const { return *m_csv; }

    // The table class's full type name, as the load messages give it.
    std::string TypeName() const;

protected:
    std::unique_ptr<CsvEx> m_csv;

private:
    // After a stream load: the records from the rows, or the logged failure.
    bool FinishLoad(bool loaded);

protected:
    bool m_bLoaded = false;
    std::string m_strOpenPath;
    std::string m_strName;
};
