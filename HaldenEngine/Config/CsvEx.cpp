#include "HaldenEngine/Config/CsvEx.h"

#include "Stage/prefs/AtomicFile.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/runtime/TextReader.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/MemoryByteStream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The text after a byte-order mark when the bytes read as UTF-8: by their
// mark, else by the caller's encoding.
std::optional<std::string_view> Utf8Text(std::span<const std::uint8_t> bytes, stage::TextEncoding encoding) {
    const auto mark = stage::TextReader::DetectMark(bytes);
    const bool utf8 = mark ? mark->first == stage::TextEncoding::Utf8
                           : encoding == stage::TextEncoding::Utf8 || encoding == stage::TextEncoding::Default;
    if (!utf8) return std::nullopt;
    const std::span<const std::uint8_t> text = bytes.subspan(mark ? mark->second : 0);
    return std::string_view(reinterpret_cast<const char*>(text.data()), text.size());
}

// Bit i set when byte i of the sixteen at p is a comma, a quote, a line feed
// or a carriage return. Bytes of multi-byte UTF-8 sequences are never any of
// them.
std::uint32_t MarkBits(const char* p) noexcept {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i marks = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))),
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(marks));
#else
    std::uint32_t bits = 0;
    for (int i = 0; i < 16; ++i) {
        const char c = p[i];
        if (c == ',' || c == '"' || c == '\n' || c == '\r') bits |= 1u << i;
    }
    return bits;
#endif
}

// The next header line of `text` from `pos`, split at every comma (empty
// entries kept, quotes meaning nothing) into `out`, and `pos` moved past its
// line end; false at the end of the text. A line ends as TextReader's lines
// do: at "\n", "\r" or "\r\n". One pass finds the commas and the line end,
// sixteen bytes at a time (header entries are short: a search call per entry
// costs more than it finds).
bool NextHeaderLine(std::string_view text, std::size_t& pos, std::vector<std::string_view>& out) {
    out.clear();
    const std::size_t size = text.size();
    if (pos >= size) return false;
    const char* const p = text.data();
    std::size_t start = pos;
    std::size_t end = size;
    // False at the line end, which is then `end`.
    const auto onMark = [&](std::size_t q) {
        const char c = p[q];
        if (c == ',') {
            out.emplace_back(p + start, q - start);
            start = q + 1;
        } else if (c != '"') {
            end = q;
            return false;
        }
        return true;
    };
    std::size_t block = pos;
    bool open = true;
    for (; open && block + 16 <= size; block += 16) {
        for (std::uint32_t marks = MarkBits(p + block); open && marks != 0; marks &= marks - 1) {
            open = onMark(block + static_cast<std::size_t>(std::countr_zero(marks)));
        }
    }
    for (std::size_t q = block; open && q < size; ++q) {
        const char c = p[q];
        if (c == ',' || c == '\n' || c == '\r') open = onMark(q);
    }
    out.emplace_back(p + start, end - start);
    if (end == size) {
        pos = size;
        return true;
    }
    pos = end + 1;
    if (p[end] == '\r' && pos < size && p[pos] == '\n') ++pos;
    return true;
}

// Whether a split header line is the empty line.
bool IsEmptyLine(const std::vector<std::string_view>& entries) noexcept {
    return entries.size() == 1 && entries.front().empty();
}

// A name's length and its first and last eight bytes, mixed; the duplicate
// check compares the names whose slots meet, so the hash only has to spread
// them (names of a header mostly differ in length, start or end). Fixed-size
// loads only: a shorter name is read as two overlapping halves or three bytes.
std::size_t ColumnNameHash(std::string_view name) noexcept {
    const char* const p = name.data();
    const std::size_t n = name.size();
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (n >= 8) {
        std::memcpy(&head, p, 8);
        std::memcpy(&tail, p + n - 8, 8);
    } else if (n >= 4) {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        head = first | static_cast<std::uint64_t>(last) << 32;
    } else if (n > 0) {
        head = static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) |
               static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
               static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
    }
    std::uint64_t h = (head * 0x9E3779B97F4A7C15ull) ^ (tail + n) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 31;
    h *= 0x94D049BB133111EBull;
    return static_cast<std::size_t>(h ^ (h >> 29));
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
    // By length first: each length has at most two names.
    switch (str.size()) {
        case 3: return str == "int" ? TypeInt : TypeUnknown;
        case 4: return str == "uint" ? TypeUint : str == "bool" ? TypeBool : TypeUnknown;
        case 5: return str == "float" ? Typefloat : str == "int64" ? TypeInt64 : TypeUnknown;
        case 6: return str == "string" ? TypeString : str == "double" ? Typedouble : TypeUnknown;
        case 7: return str == "Vector3" ? TypeVector3 : TypeUnknown;
        default: return TypeUnknown;
    }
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

bool CsvEx::NoSame(const std::vector<std::string_view>& entries) {
    // Mostly there is no repeat: a sorted copy of the names tells so without
    // comparing every pair; only a repeat is looked for pair by pair, so
    // that the first one in column order is the one named.
    if (entries.size() > 8) {
        // By hash: each name goes into an open table of at least twice as
        // many slots (index + 1, 0 for free) and is compared only with the
        // names met along its probe, so one pass tells whether any repeats.
        std::size_t slotCount = 16;
        while (slotCount < 2 * entries.size()) slotCount <<= 1;
        thread_local std::vector<std::uint32_t> slots;
        slots.assign(slotCount, 0);
        bool repeat = false;
        for (std::size_t i = 0; i < entries.size() && !repeat; ++i) {
            for (std::size_t s = ColumnNameHash(entries[i]) & (slotCount - 1);; s = (s + 1) & (slotCount - 1)) {
                if (slots[s] == 0) {
                    slots[s] = static_cast<std::uint32_t>(i + 1);
                    break;
                }
                if (entries[slots[s] - 1] == entries[i]) {
                    repeat = true;
                    break;
                }
            }
        }
        if (!repeat) return true;
    }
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

bool CsvEx::ReadText(stage::TextReader& reader, bool inStore) {
    // The captions and names as stretches of the reader's text; they are
    // kept as the header's own text, or, when the read stops at the header,
    // as the name lists at once (what was read of the header so far).
    thread_local std::vector<std::string_view> captions;
    thread_local std::vector<std::string_view> names;
    thread_local std::vector<std::string_view> types;
    const std::string_view text = reader.ReadToEnd();
    std::size_t pos = 0;
    if (!NextHeaderLine(text, pos, captions) || IsEmptyLine(captions)) return false;
    const auto stop = [this](bool withNames) {
        AssignNames(m_strArrCName, captions);
        if (withNames) AssignNames(m_strArrEName, names);
        return false;
    };
    if (!NoSame(captions)) {
        DebugCustom::LogError("表头第一行重复！读取失败!");
        return stop(false);
    }
    if (!NextHeaderLine(text, pos, names) || IsEmptyLine(names)) return stop(false);
    if (!NoSame(names)) {
        DebugCustom::LogError("表头第二行重复！读取失败!");
        return stop(true);
    }
    if (!NextHeaderLine(text, pos, types) || IsEmptyLine(types)) return stop(true);
    m_IndexType.clear();
    m_IndexType.reserve(types.size());
    for (const std::string_view type : types) m_IndexType.push_back(String2Type(type));
    m_bHasHeader = true;
    if (captions.size() != names.size() || names.size() != m_IndexType.size()) {
        DebugCustom::LogError("表头字段长度不符！读取失败!");
        return stop(true);
    }
    KeepHeaderText(captions, names);

    const std::string_view rest = text.substr(pos);
    if (!Fits(inStore ? 0 : rest.size())) return false;
    ReadRows(rest, inStore);
    return CheckCSV();
}

void CsvEx::AssignNames(std::vector<std::string>& list, const std::vector<std::string_view>& entries) {
    MakeNames();
    list.assign(entries.begin(), entries.end());
}

void CsvEx::KeepHeaderText(const std::vector<std::string_view>& captions,
                           const std::vector<std::string_view>& names) {
    // Each list is the split of one line, so it is one stretch of text (its
    // commas included): both lines are kept in two copies, and each entry is
    // its place in them.
    const auto stretch = [](const std::vector<std::string_view>& list) {
        const char* const from = list.front().data();
        return std::string_view(from, static_cast<std::size_t>(list.back().data() + list.back().size() - from));
    };
    const std::string_view captionText = stretch(captions);
    const std::string_view nameText = stretch(names);
    m_headerText.clear();
    m_headerText.reserve(captionText.size() + nameText.size());
    m_headerText.append(captionText);
    m_headerText.append(nameText);
    m_headerCells.clear();
    m_headerCells.reserve(captions.size() + names.size());
    for (const std::string_view e : captions) {
        m_headerCells.push_back(Cell{static_cast<std::uint32_t>(e.data() - captionText.data()), static_cast<std::uint32_t>(e.size())});
    }
    for (const std::string_view e : names) {
        m_headerCells.push_back(Cell{static_cast<std::uint32_t>(captionText.size() + static_cast<std::size_t>(e.data() - nameText.data())),
                                     static_cast<std::uint32_t>(e.size())});
    }
    m_captionCount = captions.size();
    m_strArrCName.clear();
    m_strArrEName.clear();
    m_namesPending = true;
}

void CsvEx::MakeNames() const {
    if (!m_namesPending) return;
    m_namesPending = false;
    const auto text = [this](Cell c) { return std::string_view(m_headerText).substr(c.offset, c.length); };
    m_strArrCName.clear();
    m_strArrCName.reserve(m_captionCount);
    m_strArrEName.clear();
    m_strArrEName.reserve(m_headerCells.size() - m_captionCount);
    for (std::size_t i = 0; i < m_headerCells.size(); ++i) {
        (i < m_captionCount ? m_strArrCName : m_strArrEName).emplace_back(text(m_headerCells[i]));
    }
}

bool CsvEx::Fits(std::size_t more) const {
    // Cells address the buffer with 32-bit offsets.
    if (more <= std::numeric_limits<std::uint32_t>::max() - m_store.size()) return true;
    DebugCustom::LogError(stage::Format("csv: the table text of {0} bytes is too long",
                                        static_cast<std::int64_t>(m_store.size() + more)));
    return false;
}

// The data lines, the text after the header, in the buffer (copied there
// unless they are in it already) with every cell a stretch of it. One pass over the text finds the line
// ends and the commas, sixteen bytes at a time; a line holding a quote is
// split again by the full cell rules (NextCell), every other line by the
// same rules reduced to what they are without quotes: each comma ends a
// cell, a cell starts after its leading spaces, and the last stretch is a
// cell when it holds more than spaces or follows a comma that ends the line.
void CsvEx::ReadRows(std::string_view rest, bool inStore) {
    // A cell at position q of `rest` sits at base + q of the buffer.
    std::size_t base = m_store.size();
    if (inStore) {
        base = static_cast<std::size_t>(rest.data() - StoreText().data());
    } else {
        Store(rest);
    }
    const char* const text = rest.data();
    const std::size_t size = rest.size();

    std::size_t lineStart = 0;
    std::size_t cellStart = 0;
    std::size_t rowFirst = m_cells.size();
    bool quoted = false;
    bool filled = false;
    bool reserved = false;
    const auto addCell = [&](std::size_t from, std::size_t to) {
        while (from < to && text[from] == ' ') ++from;
        filled = filled || from < to;
        m_cells.push_back(Cell{static_cast<std::uint32_t>(from < to ? base + from : 0),
                               static_cast<std::uint32_t>(to - from)});
    };
    const auto endLine = [&](std::size_t end) {
        if (quoted) {
            const std::string_view line(text + lineStart, end - lineStart);
            std::size_t p = 0;
            std::string_view found;
            filled = false;
            while (NextCell(line, p, found)) {
                const std::size_t at = found.empty() ? 0 : base + static_cast<std::size_t>(found.data() - text);
                m_cells.push_back(Cell{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(found.size())});
                filled = filled || !IsEmptyOrSpace(found);
            }
        } else {
            std::size_t from = cellStart;
            while (from < end && text[from] == ' ') ++from;
            if (from < end || (cellStart == end && cellStart > lineStart)) addCell(cellStart, end);
        }
        if (!filled) {
            m_cells.resize(rowFirst);
        } else {
            m_rowStart.push_back(static_cast<std::uint32_t>(m_cells.size()));
            if (!reserved && end > lineStart) {
                // Room for as many more lines like the first (a cell takes
                // a byte at least, with its comma usually two).
                reserved = true;
                const std::size_t lines = size / (end - lineStart + 1) + 1;
                m_cells.reserve(m_cells.size() + std::min(lines * (m_cells.size() - rowFirst), size / 2) + 16);
                m_rowStart.reserve(m_rowStart.size() + lines + 16);
            }
        }
        rowFirst = m_cells.size();
        quoted = false;
        filled = false;
    };

    std::size_t skipLineFeed = static_cast<std::size_t>(-1);
    const auto onMark = [&](std::size_t q) {
        const char c = text[q];
        if (c == ',') {
            if (!quoted) {
                addCell(cellStart, q);
                cellStart = q + 1;
            }
        } else if (c == '"') {
            if (!quoted) {
                quoted = true;
                m_cells.resize(rowFirst);
            }
        } else if (q != skipLineFeed) {
            endLine(q);
            lineStart = cellStart = q + 1;
            if (c == '\r' && q + 1 < size && text[q + 1] == '\n') {
                skipLineFeed = q + 1;
                lineStart = cellStart = q + 2;
            }
        }
    };
    std::size_t block = 0;
    for (; block + 16 <= size; block += 16) {
        for (std::uint32_t marks = MarkBits(text + block); marks != 0; marks &= marks - 1) {
            onMark(block + static_cast<std::size_t>(std::countr_zero(marks)));
        }
    }
    if (block < size) {
        char tail[16] = {};
        std::memcpy(tail, text + block, size - block);
        for (std::uint32_t marks = MarkBits(tail) & ((1u << (size - block)) - 1); marks != 0; marks &= marks - 1) {
            onMark(block + static_cast<std::size_t>(std::countr_zero(marks)));
        }
    }
    // The last line when no line end follows it.
    if (lineStart < size) endLine(size);
}

bool CsvEx::LoadBytes(std::span<const std::uint8_t> bytes, stage::TextEncoding encoding) {
    if (bytes.empty()) return false;
    // UTF-8 text (every packed table) is read in place, without a decoded copy.
    if (const auto text = Utf8Text(bytes, encoding)) {
        stage::TextReader reader(*text);
        return ReadText(reader);
    }
    stage::TextReader reader(bytes, encoding);
    return ReadText(reader);
}

bool CsvEx::LoadBytes(std::vector<std::uint8_t>&& bytes, stage::TextEncoding encoding) {
    if (bytes.empty()) return false;
    const auto text = Utf8Text(bytes, encoding);
    if (!text) return LoadBytes(std::span<const std::uint8_t>(bytes), encoding);
    stage::TextReader reader(*text);
    // A well-formed text is read in place; in an empty table it becomes the
    // buffer (the vector's buffer moves, so the reader's view stays on it).
    if (reader.Text().data() == text->data() && m_store.empty()) {
        m_store = std::move(bytes);
        return ReadText(reader, true);
    }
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
    DebugCustom::LogWarning(stage::Format("行数据格式：{0}", ListWithMarks(GetArrEName())));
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
    std::vector<std::uint8_t>().swap(m_store);
    std::vector<Cell>().swap(m_cells);
    m_rowStart.assign(1, 0);
    m_rowStart.shrink_to_fit();
}

int CsvEx::AddRow() {
    if (!m_bHasHeader) {
        DebugCustom::LogError("csv: AddRow without a header");
        return -1;
    }
    m_cells.resize(m_cells.size() + static_cast<std::size_t>(GetCols()));
    m_rowStart.push_back(static_cast<std::uint32_t>(m_cells.size()));
    return GetRows() - 1;
}

void CsvEx::SetData(int uRow, int uCol, std::string_view data) {
    if (uCol < 0 || uCol >= GetRowCells(uRow) || !Fits(data.size())) return;
    Cell& cell = m_cells[m_rowStart[static_cast<std::size_t>(uRow)] + static_cast<std::size_t>(uCol)];
    cell = Cell{static_cast<std::uint32_t>(m_store.size()), static_cast<std::uint32_t>(data.size())};
    Store(data);
}

std::vector<std::vector<std::string>> CsvEx::Rows() const {
    std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(GetRows()));
    for (int r = 0; r < GetRows(); ++r) {
        for (int c = 0; c < GetRowCells(r); ++c) rows[static_cast<std::size_t>(r)].emplace_back(GetData(r, c));
    }
    return rows;
}

std::int32_t CsvEx::GetIntData(int uRow, int uCol) const {
    const std::string_view text = GetData(uRow, uCol);
    // Most cells are up to nine digits after an optional minus, which can
    // neither overflow nor mean anything else: read here. Every other text
    // (white space, a plus sign, trailing NULs, longer numbers) goes by the
    // runtime's full rules.
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() > sign && text.size() - sign <= 9) {
        std::int32_t v = 0;
        std::size_t i = sign;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10 + (text[i] - '0');
        if (i == text.size()) return sign != 0 ? -v : v;
    }
    std::int32_t v = 0;
    return stage::TryParseInt32(text, v) ? v : 0;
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
    MakeNames();
    if (col >= m_strArrCName.size() || col >= m_strArrEName.size() || col >= m_IndexType.size()) return;
    strCName = m_strArrCName[col];
    strEName = m_strArrEName[col];
    type = m_IndexType[col];
}

void CsvEx::SetCNameENameType(std::vector<std::string> strCName, std::vector<std::string> strEName,
                              std::vector<eTypes> eType) {
    m_namesPending = false;
    m_strArrCName = std::move(strCName);
    m_strArrEName = std::move(strEName);
    m_IndexType = std::move(eType);
    m_bHasHeader = true;
}

std::string CsvEx::ToText() const {
    MakeNames();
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
    if (!bNewCreate && !fs::exists(path, ec)) {
        DebugCustom::LogError("Cann't Open csv  errinfo=Could not find file '" + strPath + "'.");
        return;
    }
    // The old file stays whole until the new text is on the disk: a full
    // disk or an unwritable folder loses nothing. The atomic writer makes a
    // missing folder.
    const std::string text = ToText();
    if (!stage::AtomicFile::Write(path, std::string_view(text)))
        DebugCustom::LogError("Cann't Open csv  errinfo=write failed: " + strPath);
}
