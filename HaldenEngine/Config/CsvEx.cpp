#include "HaldenEngine/Config/CsvEx.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/MemoryByteStream.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <fstream>
#include <system_error>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// The writer's line end: the device's.
constexpr char kLineEnd = '\n';
// A closing quote may be one of the last two characters of the line, counted
// as the runtime counts characters: in UTF-16 code units. In UTF-8 bytes the
// rest after the quote is then empty or one character of the basic plane (one
// to three bytes); four bytes or more are always two units or more.
bool AtMostOneUnitAfter(std::string_view line, std::size_t quote) {
    const std::size_t rest = line.size() - quote - 1;
    if (rest == 0) return true;
    if (rest > 3) return false;
    return stage::Utf16Length(line.substr(quote + 1)) <= 1;
}

// One cell from position p; false when the line has no further cell. Every
// cell, quoted or not, is one stretch of the line: a quoted cell keeps what
// lies between its quotes as it stands (doubled quotes too).
bool NextCell(std::string_view line, std::size_t& p, std::string_view& out) {
    const std::size_t L = line.size();
    if (p > L) return false;
    while (p < L && line[p] == ' ') ++p;
    bool found = false;
    out = std::string_view();
    if (p < L && line[p] == '"') {
        const std::size_t start = ++p;
        while (p < L) {
            found = true;
            if (line[p] == '"' && ((p + 1 < L && line[p + 1] == ',') || AtMostOneUnitAfter(line, p))) break;
            ++p;
        }
        out = line.substr(start, p - start);
        if (p < L && line[p] == '"') ++p;
    } else if (p < L) {
        found = true;
        const void* comma = std::memchr(line.data() + p, ',', L - p);
        const std::size_t end = comma == nullptr ? L : static_cast<std::size_t>(static_cast<const char*>(comma) - line.data());
        out = line.substr(p, end - p);
        p = end;
    }
    if (p < L && line[p] == ',') ++p;
    if (p == L && L > 0 && line[L - 1] == ',' && !found) {
        found = true;
        out = std::string_view();
        p = L + 1;
    }
    return found;
}

// Each entry followed by "、", as the row check's messages list them.
template <typename Entries>
std::string ListWithMarks(const Entries& entries) {
    std::string out;
    for (std::string_view e : entries) {
        out += e;
        out += "、";
    }
    return out;
}

}  // namespace

bool CsvEx::IsEmptyOrSpace(std::string_view s) noexcept {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

CsvEx::eTypes CsvEx::String2Type(std::string_view str) noexcept {
    static constexpr std::pair<std::string_view, eTypes> kNames[] = {
        {"double", Typedouble}, {"float", Typefloat},   {"int", TypeInt},
        {"uint", TypeUint},     {"bool", TypeBool},     {"string", TypeString},
        {"int64", TypeInt64},   {"Vector3", TypeVector3},
    };
    for (const auto& [name, type] : kNames) {
        if (name == str) return type;
    }
    return TypeUnknown;
}

const char* CsvEx::Type2String(eTypes t) noexcept {
    switch (t) {
        case Typedouble: return "double";
        case Typefloat: return "float";
        case TypeInt: return "int";
        case TypeUint: return "uint";
        case TypeBool: return "bool";
        case TypeString: return "string";
        case TypeInt64: return "int64";
        case TypeVector3: return "Vector3";
        case TypeUnknown: break;
    }
    return "";
}

void CsvEx::SplitCells(std::string_view line, std::vector<std::string>& cells) {
    std::size_t p = 0;
    std::string_view found;
    while (NextCell(line, p, found)) cells.emplace_back(found);
}

bool CsvEx::NoSame(const std::vector<std::string>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (entries[i] == entries[j]) {
                DebugCustom::LogError(stage::Format("第{0}列{1}和第{2}列{3}重复", static_cast<std::int64_t>(i),
                                                    entries[i], static_cast<std::int64_t>(j), entries[j]));
                return false;
            }
        }
    }
    return true;
}

bool CsvEx::ReadText(stage::TextReader& reader) {
    std::string_view line;
    if (!reader.ReadLine(line) || line.empty()) return false;
    m_strArrCName = stage::Split(line, ',');
    if (!NoSame(m_strArrCName)) {
        DebugCustom::LogError("表头第一行重复！读取失败!");
        return false;
    }
    if (!reader.ReadLine(line) || line.empty()) return false;
    m_strArrEName = stage::Split(line, ',');
    if (!NoSame(m_strArrEName)) {
        DebugCustom::LogError("表头第二行重复！读取失败!");
        return false;
    }
    if (!reader.ReadLine(line) || line.empty()) return false;
    m_IndexType.clear();
    for (std::string_view name : stage::SplitView(line, ',')) m_IndexType.push_back(String2Type(name));
    m_bHasHeader = true;
    if (m_strArrCName.size() != m_strArrEName.size() || m_strArrEName.size() != m_IndexType.size()) {
        DebugCustom::LogError("表头字段长度不符！读取失败!");
        return false;
    }

    const std::string_view text = reader.Text();
    const std::size_t from = static_cast<std::size_t>(line.data() + line.size() - text.data());
    if (!Fits(text.size() - from)) return false;
    ReadRows(reader, text, from);
    return CheckCSV();
}

bool CsvEx::Fits(std::size_t more) const {
    // Cells address the buffer with 32-bit offsets.
    if (more <= std::numeric_limits<std::uint32_t>::max() - m_store.size()) return true;
    DebugCustom::LogError(stage::Format("csv: the table text of {0} bytes is too long",
                                        static_cast<std::int64_t>(m_store.size() + more)));
    return false;
}

// The data lines after the header end at `from` of `text`, the reader's
// whole text: copied to the buffer once, every cell a stretch of the copy.
void CsvEx::ReadRows(stage::TextReader& reader, std::string_view text, std::size_t from) {
    // A cell at position q of `text` sits at base + (q - from) of the buffer.
    const std::size_t base = m_store.size();
    m_store.append(text.substr(from));
    std::string_view line;
    std::string_view found;
    while (reader.ReadLine(line)) {
        const std::size_t first = m_cells.size();
        bool blank = true;
        std::size_t p = 0;
        while (NextCell(line, p, found)) {
            // An empty cell may be a view of nothing.
            const std::size_t at =
                found.empty() ? 0 : base + (static_cast<std::size_t>(found.data() - text.data()) - from);
            m_cells.push_back(Cell{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(found.size())});
            blank = blank && IsEmptyOrSpace(found);
        }
        if (blank) m_cells.resize(first);
        else m_rowStart.push_back(static_cast<std::uint32_t>(m_cells.size()));
    }
}

bool CsvEx::LoadBytes(std::span<const std::uint8_t> bytes, stage::TextEncoding encoding) {
    if (bytes.empty()) return false;
    // UTF-8 text (every packed table) is read in place, without a decoded copy.
    const auto mark = stage::TextReader::DetectMark(bytes);
    const bool utf8 = mark ? mark->first == stage::TextEncoding::Utf8
                           : encoding == stage::TextEncoding::Utf8 || encoding == stage::TextEncoding::Default;
    if (utf8) {
        const std::span<const std::uint8_t> text = bytes.subspan(mark ? mark->second : 0);
        stage::TextReader reader(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
        return ReadText(reader);
    }
    stage::TextReader reader(bytes, encoding);
    return ReadText(reader);
}

bool CsvEx::Load(StreamWrapper& lf, stage::TextEncoding encoding) {
    const auto& stream = lf.GetStream();
    if (!stream || stream->Length() == 0) return false;
    const std::int64_t from = stream->Position();
    if (const auto* memory = dynamic_cast<const MemoryByteStream*>(stream.get())) {
        const auto bytes = memory->Data().subspan(static_cast<std::size_t>(from));
        stream->Seek(stream->Length());
        return LoadBytes(bytes, encoding);
    }
    std::vector<std::uint8_t> bytes = lf.GetBytes(from, stream->Length() - from);
    return LoadBytes(bytes, encoding);
}

bool CsvEx::Load(const std::string& strPath, stage::TextEncoding encoding) {
    if (strPath.empty()) return false;
    std::string error;
    const auto bytes = stage::TextReader::ReadAllBytes(strPath, error);
    if (!bytes) {
        DebugCustom::LogError(strPath + "Load Failed!");
        return false;
    }
    bool ok = false;
    if (!bytes->empty()) {
        stage::TextReader reader(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
            encoding);
        ok = ReadText(reader);
    }
    if (!ok) DebugCustom::LogError(strPath + "Load Failed!");
    return ok;
}

bool CsvEx::CheckCSV() const {
    const int rows = GetRows();
    if (rows < 2) return true;
    int front = 0;
    int back = rows - 1;
    for (; front < back; ++front, --back) {
        if (GetRowCells(front) != GetRowCells(back)) break;
    }
    if (front >= back) return true;
    DebugCustom::LogWarning(stage::Format("表格行数：{0}", static_cast<std::int64_t>(rows)));
    LogRow(front);
    LogRow(back);
    DebugCustom::LogWarning(stage::Format("行数据格式：{0}", ListWithMarks(m_strArrEName)));
    DebugCustom::LogError("Csv文件有问题");
    return false;
}

void CsvEx::LogRow(int row) const {
    std::vector<std::string_view> cells;
    for (int c = 0; c < GetRowCells(row); ++c) cells.push_back(GetData(row, c));
    DebugCustom::LogWarning(stage::Format("第{0}行：列数{1}，内容:{2}", row,
                                          static_cast<std::int64_t>(cells.size()), ListWithMarks(cells)));
}

void CsvEx::Clear() noexcept {
    // The memory goes back: a loaded table keeps only its class's records.
    std::string().swap(m_store);
    std::vector<Cell>().swap(m_cells);
    m_rowStart.assign(1, 0);
    m_rowStart.shrink_to_fit();
}

int CsvEx::AddRow() {
    if (!m_bHasHeader) {
        DebugCustom::LogError("csv: AddRow without a header");
        return -1;
    }
    m_cells.resize(m_cells.size() + m_strArrEName.size());
    m_rowStart.push_back(static_cast<std::uint32_t>(m_cells.size()));
    return GetRows() - 1;
}

int CsvEx::GetRowCells(int uRow) const {
    if (uRow < 0 || uRow >= GetRows()) return 0;
    const auto r = static_cast<std::size_t>(uRow);
    return static_cast<int>(m_rowStart[r + 1] - m_rowStart[r]);
}

void CsvEx::SetData(int uRow, int uCol, std::string_view data) {
    if (uCol < 0 || uCol >= GetRowCells(uRow) || !Fits(data.size())) return;
    Cell& cell = m_cells[m_rowStart[static_cast<std::size_t>(uRow)] + static_cast<std::size_t>(uCol)];
    cell = Cell{static_cast<std::uint32_t>(m_store.size()), static_cast<std::uint32_t>(data.size())};
    m_store.append(data);
}

std::string_view CsvEx::GetData(int uRow, int uCol) const {
    if (uCol < 0 || uCol >= GetRowCells(uRow)) return {};
    return CellText(m_cells[m_rowStart[static_cast<std::size_t>(uRow)] + static_cast<std::size_t>(uCol)]);
}

std::vector<std::vector<std::string>> CsvEx::Rows() const {
    std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(GetRows()));
    for (int r = 0; r < GetRows(); ++r) {
        for (int c = 0; c < GetRowCells(r); ++c) rows[static_cast<std::size_t>(r)].emplace_back(GetData(r, c));
    }
    return rows;
}

std::int32_t CsvEx::GetIntData(int uRow, int uCol) const {
    std::int32_t v = 0;
    return stage::TryParseInt32(GetData(uRow, uCol), v) ? v : 0;
}

std::int64_t CsvEx::GetInt64Data(int uRow, int uCol) const {
    std::int64_t v = 0;
    return stage::TryParseInt64(GetData(uRow, uCol), v) ? v : 0;
}

float CsvEx::GetFloatData(int uRow, int uCol) const {
    float v = 0;
    return stage::TryParseFloat(GetData(uRow, uCol), v, stage::NumberStyle::Float) ? v : 0.0f;
}

bool CsvEx::GetBoolData(int uRow, int uCol) const {
    bool v = false;
    return stage::TryParseBool(GetData(uRow, uCol), v) && v;
}

void CsvEx::GetColInfo(std::uint32_t col, std::string& strCName, std::string& strEName, eTypes& type) const {
    if (col >= m_strArrCName.size() || col >= m_strArrEName.size() || col >= m_IndexType.size()) return;
    strCName = m_strArrCName[col];
    strEName = m_strArrEName[col];
    type = m_IndexType[col];
}

void CsvEx::SetCNameENameType(std::vector<std::string> strCName, std::vector<std::string> strEName,
                              std::vector<eTypes> eType) {
    m_strArrCName = std::move(strCName);
    m_strArrEName = std::move(strEName);
    m_IndexType = std::move(eType);
    m_bHasHeader = true;
}

std::string CsvEx::ToText() const {
    std::string out(kUtf8Mark);
    out += stage::Join(",", m_strArrCName);
    out += kLineEnd;
    out += stage::Join(",", m_strArrEName);
    out += kLineEnd;
    for (std::size_t i = 0; i < m_IndexType.size(); ++i) {
        if (i != 0) out += ',';
        out += Type2String(m_IndexType[i]);
    }
    out += kLineEnd;
    const int rows = GetRows();
    if (rows == 0) return out;
    const int width = GetRowCells(0);
    for (int r = 0; r < rows; ++r) {
        const int cells = GetRowCells(r);
        if (cells == 0 || IsEmptyOrSpace(GetData(r, 0))) continue;
        for (int c = 0; c < width; ++c) {
            if (c != 0) out += ',';
            // A row shorter than row 0 is written with empty cells in place
            // of the missing ones.
            if (c < cells) out += GetData(r, c);
        }
        if (r + 1 != rows) out += kLineEnd;
    }
    return out;
}

void CsvEx::Save(StreamWrapper& lf, stage::TextEncoding /*ecoding*/, bool /*bOnlyClient*/) {
    if (!lf.GetStream()) return;
    const std::string text = ToText();
    lf.Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    lf.Close();
}

void CsvEx::Save(const std::string& strPath, stage::TextEncoding /*encoding*/, bool bNewCreate,
                 bool /*bOnlyClient*/) {
    if (strPath.empty()) return;
    namespace fs = std::filesystem;
    const fs::path path(strPath);
    std::error_code ec;
    std::string reason;
    if (bNewCreate) {
        fs::remove(path, ec);
        if (path.has_parent_path() && !fs::exists(path.parent_path(), ec)) {
            fs::create_directories(path.parent_path(), ec);
            if (ec) reason = ec.message();
        }
    } else if (!fs::exists(path, ec)) {
        reason = "Could not find file '" + strPath + "'.";
    }
    std::ofstream out;
    if (reason.empty()) {
        out.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
        if (!out) reason = std::strerror(errno);
    }
    if (!reason.empty()) {
        DebugCustom::LogError("Cann't Open csv  errinfo=" + reason);
        return;
    }
    const std::string text = ToText();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) DebugCustom::LogError("Cann't Open csv  errinfo=write failed: " + strPath);
}
