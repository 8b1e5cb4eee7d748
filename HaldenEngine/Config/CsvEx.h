#pragma once
// One configuration table as text: three header lines (captions, column
// names, column types) and the data rows as text cells, with the typed cell
// getters, the mirrored row check and the writer.
//
// Reading: lines end at "\n", "\r" or "\r\n"; a byte-order mark picks UTF-8,
// UTF-16 or UTF-32 over the caller's encoding. The header lines are split at
// every comma (quotes mean nothing there). Data lines are split by the cell
// rules of SplitCells; a line whose cells are all blank is dropped. Cell
// positions are counted in UTF-16 code units (a character beyond U+FFFF
// counts two), which matters for the "quote among the last two characters"
// rule when the line ends in a CJK character.
//
// Writing: UTF-8 with its byte-order mark, "\n" line ends, no quoting, and
// no line end after the table's last row. Every written row has as many cells
// as row 0; a shorter row is padded with empty cells (rather than reading
// past its end), a longer one is cut.
//
// Cell getters never fail: out-of-range cells and texts that are not numbers
// give the empty text, 0 or false.
//
// Storage: the data lines' text is copied once into one buffer (or a UTF-8
// text handed over to an empty table becomes that buffer) and a cell is a
// stretch of it (a cell set later is appended to the buffer), so a load
// makes no string per cell. A view from GetData stays valid until the table
// is changed (a load, AddRow, SetData, Clear).

#include "Stage/runtime/TextEncoding.h"
#include "Utilites/Streams/StreamWrapper.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CsvEx {
public:
    // Column types of line 3, matched exactly and case-sensitively.
    enum eTypes {
        TypeUnknown = 0,
        Typedouble = 1,
        Typefloat = 2,
        TypeInt = 3,
        TypeUint = 4,
        TypeBool = 5,
        TypeString = 6,
        TypeInt64 = 7,
        TypeVector3 = 8,
    };

    CsvEx() = default;
    ~CsvEx() { Clear(); }
    CsvEx(const CsvEx&) = delete;
    CsvEx& operator=(const CsvEx&) = delete;

    // Reads a file (opened for reading only). False for an empty path, a
    // file that cannot be read ("<path>Load Failed!") or a text that fails.
    bool Load(const std::string& strPath, stage::TextEncoding encoding);
    // Reads the stream from its position to its end. False without a stream
    // or for an empty one. Rows are appended to those already held.
    bool Load(StreamWrapper& lf, stage::TextEncoding encoding);
    // The same over bytes in memory.
    bool LoadBytes(std::span<const std::uint8_t> bytes, stage::TextEncoding encoding);
    // The same over bytes the table may keep: well-formed UTF-8 read into an
    // empty table becomes the table's buffer itself instead of being copied.
    bool LoadBytes(std::vector<std::uint8_t>&& bytes, stage::TextEncoding encoding);

    // Writes the table text to the stream and closes it; nothing without a
    // stream. The encoding and bOnlyClient change nothing: tables are UTF-8.
    void Save(StreamWrapper& lf, stage::TextEncoding ecoding, bool bOnlyClient);
    // Writes the table text to a file; nothing for an empty path. bNewCreate
    // replaces the file (making its folder); without it the file must exist
    // and is cut to nothing first ("Cann't Open csv  errinfo=..." otherwise).
    void Save(const std::string& strPath, stage::TextEncoding encoding, bool bNewCreate, bool bOnlyClient);
    // The table text as Save writes it.
    std::string ToText() const;

    // Compares the cell counts of row 0 with the last row, row 1 with the one
    // before the last, and so on; logs the first pair that differs.
    bool CheckCSV() const;

    int GetRows() const { return static_cast<int>(m_rowStart.size()) - 1; }
    int GetCols() const {
        return static_cast<int>(m_namesPending ? m_headerCells.size() - m_captionCount : m_strArrEName.size());
    }

    // A row of empty cells, one per column name; -1 (logged) without a header.
    int AddRow();
    void SetData(int uRow, int uCol, std::string_view data);
    // The cell; the empty text out of range. Inline: the table classes'
    // loaders read every cell through it.
    std::string_view GetData(int uRow, int uCol) const {
        if (uCol < 0 || uCol >= GetRowCells(uRow)) return {};
        return CellText(m_cells[m_rowStart[static_cast<std::size_t>(uRow)] + static_cast<std::size_t>(uCol)]);
    }
    // The number of cells of a row; 0 out of range.
    int GetRowCells(int uRow) const {
        if (uRow < 0 || uRow >= GetRows()) return 0;
        const auto r = static_cast<std::size_t>(uRow);
        return static_cast<int>(m_rowStart[r + 1] - m_rowStart[r]);
    }
    // The runtime's integer text: white space around, one sign, digits.
    std::int32_t GetIntData(int uRow, int uCol) const;
    std::int64_t GetInt64Data(int uRow, int uCol) const;
    // The runtime's float text with "." as decimal point, read straight to
    // single precision.
    float GetFloatData(int uRow, int uCol) const;
    // True only for the word true in any letter case.
    bool GetBoolData(int uRow, int uCol) const;

    // True for the empty text or spaces (U+0020) only.
    static bool IsEmptyOrSpace(std::string_view s) noexcept;

    // Removes all rows and gives their memory back; the header stays.
    void Clear() noexcept;

    static eTypes String2Type(std::string_view str) noexcept;
    static const char* Type2String(eTypes t) noexcept;

    // Leaves the outputs unchanged when col is not below all three header lengths.
    void GetColInfo(std::uint32_t col, std::string& strCName, std::string& strEName, eTypes& type) const;

    bool HasHeader() const noexcept { return m_bHasHeader; }
    // The lists are made from the header's text on the first ask after a load.
    const std::vector<std::string>& GetArrCName() const {
        MakeNames();
        return m_strArrCName;
    }
    const std::vector<std::string>& GetArrEName() const {
        MakeNames();
        return m_strArrEName;
    }
    const std::vector<eTypes>& GetIndexType() const noexcept { return m_IndexType; }
    void SetCNameENameType(std::vector<std::string> strCName, std::vector<std::string> strEName,
                           std::vector<eTypes> eType);
    // The type of a column is never tracked per cell: always TypeUnknown.
    eTypes GetType(std::uint32_t /*col*/) const noexcept { return TypeUnknown; }

    // The cells of one data line, appended to `cells`.
    static void SplitCells(std::string_view line, std::vector<std::string>& cells);

    // A copy of the rows as parsed; for tests and tools.
    std::vector<std::vector<std::string>> Rows() const;

private:
    // One cell: a stretch of m_store.
    struct Cell {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    // `inStore`: the reader's text is m_store's own.
    bool ReadText(stage::TextReader& reader, bool inStore = false);
    void ReadRows(std::string_view rest, bool inStore);
    bool Fits(std::size_t more) const;
    std::string_view StoreText() const noexcept {
        return std::string_view(reinterpret_cast<const char*>(m_store.data()), m_store.size());
    }
    std::string_view CellText(Cell c) const noexcept { return StoreText().substr(c.offset, c.length); }
    void Store(std::string_view text) { m_store.insert(m_store.end(), text.begin(), text.end()); }
    static bool NoSame(const std::vector<std::string_view>& entries);
    // The read header's captions and names kept as one text, their lists
    // made only when asked for (most loads never ask).
    void KeepHeaderText(const std::vector<std::string_view>& captions, const std::vector<std::string_view>& names);
    void MakeNames() const;
    // One list set at once from the read text (a read that stops in the header).
    void AssignNames(std::vector<std::string>& list, const std::vector<std::string_view>& entries);
    void LogRow(int row) const;

    // The loaded data lines and every assembled or set cell.
    std::vector<std::uint8_t> m_store;
    // The cells of all rows, row after row.
    std::vector<Cell> m_cells;
    // The index of each row's first cell in m_cells, and one past the last row.
    std::vector<std::uint32_t> m_rowStart{0};
    mutable std::vector<std::string> m_strArrCName;
    mutable std::vector<std::string> m_strArrEName;
    // The captions then the names of the last read header, as stretches of
    // m_headerText; m_namesPending while the two lists above are not yet
    // made from them.
    std::string m_headerText;
    std::vector<Cell> m_headerCells;
    std::size_t m_captionCount = 0;
    mutable bool m_namesPending = false;
    std::vector<eTypes> m_IndexType;
    // The header arrays are absent until a text was read or the header set.
    bool m_bHasHeader = false;
};
