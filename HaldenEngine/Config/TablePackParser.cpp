/*
 * Loads tables in slices: Parse and ParseRaw both count handled entries in m_iLastIdx, return
 * Paused when a slice is full and close through Finish. For a pack, Parse reads the count once,
 * then WalkEntries moves m_cursor along through HandleEntry, which gives the opened text to the
 * table CsvManager returns for the entry's number. In raw mode RawPath turns a registered name
 * into a file path instead. Callers repeat the same call while it returns Paused; once m_finished
 * is set, either call returns at once. One instance serves one mode, since both share the index,
 * count and flags.
 */
#include "HaldenEngine/Config/TablePackParser.h"

#include "HaldenEngine/Config/CsvManager.h"
#include "Stage/runtime/SafePath.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/Helper.h"

#include <fstream>
#include <system_error>

namespace {

// Per entry at least the number and the two lengths.
constexpr std::size_t kMinEntryBytes = 12;

// Opening with in and out but without trunc neither creates a missing file nor empties an existing
// one, so the probe leaves the file as it was.
bool CanOpenForReadWrite(const std::filesystem::path& path) {
    std::fstream probe(path, std::ios::in | std::ios::out | std::ios::binary);
    return probe.is_open();
}

std::string_view AsText(std::span<const std::uint8_t> b) {
    return std::string_view(reinterpret_cast<const char*>(b.data()), b.size());
}

}  // namespace

TablePackParser::Result TablePackParser::Parse() {
    if (m_finished) return Result::Finished;
    if (!m_open) {
        if (!HoldsBytes()) {
            Finish();
            return Result::NoData;
        }
        m_cursor = ConfigPackCursor(m_pack);
        std::string problem;
        m_origCount = m_cursor.ReadEntryCount(kMinEntryBytes, problem);
        if (m_origCount == 0) {
            m_report.FailPack(problem);
            Finish();
            return Result::Finished;
        }
        m_open = true;
    }
    if (WalkEntries() == Result::Paused) return Result::Paused;
    Finish();
    return Result::Finished;
}

TablePackParser::Result TablePackParser::WalkEntries() {
    // Destroyed, its worker joined, before the walk can release the pack.
    PackBodyPrefetch ahead(Helper::GetDecompressLimit());
    // A small pack opens its bodies on the walk's own thread: the hand-over
    // to a worker costs more than the bodies take.
    const bool prefetch = m_pack.size() >= m_prefetchBytes;
    const int start = m_iLastIdx;
    while (m_iLastIdx < m_origCount) {
        const int next = m_iLastIdx + 1;
        // The next body is prefetched only if this call will also handle it: with start 0, entry
        // 186 may start 187, but for entry 187 next is 188, and 188 - 0 is not below kLoopCount. A
        // false result leaves m_iLastIdx on the damaged entry and ends the walk as Finished.
        if (!HandleEntry(m_iLastIdx, prefetch && next < m_origCount && next - start < kLoopCount, ahead)) break;
        ++m_iLastIdx;
        // Tested before the pause, so a pack of exactly 188 entries finishes in one call; one of
        // 400 takes three, with 188, 188 and 24 entries.
        if (m_iLastIdx == m_origCount) break;
        if (m_iLastIdx - start == kLoopCount) return Result::Paused;
    }
    return Result::Finished;
}

void TablePackParser::Finish() {
    m_parsed = true;
    m_finished = true;
    m_open = false;
    // The cursor built from the pack is dropped before the pack itself is released.
    m_cursor = ConfigPackCursor();
    ReleasePack();
}

// The second ReadField overwrites the name in field with the body. Damage gives nullopt without a
// report; HandleEntry reports it when the walk reaches that entry.
std::optional<std::span<const std::uint8_t>> TablePackParser::PeekBody() const {
    ConfigPackCursor peek = m_cursor;
    std::uint32_t number = 0;
    std::span<const std::uint8_t> field;
    std::int32_t length = 0;
    if (!peek.ReadUInt32(number) || !peek.ReadField(field, length) || !peek.ReadField(field, length)) {
        return std::nullopt;
    }
    return field;
}

std::optional<std::vector<std::uint8_t>> TablePackParser::OpenBody(std::span<const std::uint8_t> body,
                                                                   std::optional<std::vector<std::uint8_t>> opened,
                                                                   std::string& reason) {
    if (!opened) return m_codec.OpenBody(body, reason);
    m_codec.StageAs(body.size());
    return opened;
}

// Returns false only when the container can no longer be followed. A bad name, body or table text
// is reported and still gives true, since the cursor already stands on the next entry.
bool TablePackParser::HandleEntry(int index, bool nextInCall, PackBodyPrefetch& ahead) {
    std::uint32_t number = 0;
    if (!m_cursor.ReadUInt32(number)) {
        m_report.Fail(index, -1, {}, "the container ends inside the entry");
        return false;
    }
    std::span<const std::uint8_t> nameField;
    std::int32_t length = 0;
    if (!m_cursor.ReadField(nameField, length)) {
        m_report.Fail(index, number, {}, "the name length " + std::to_string(length) + " passes the " +
                                             std::to_string(m_cursor.Remaining()) + " bytes that remain");
        return false;
    }
    CsvManager& manager = CsvManager::GetInstance();
    const std::shared_ptr<CsvExWrapper> table = manager.GetOrCreateGetCsv(number);
    std::span<const std::uint8_t> body;
    if (!m_cursor.ReadField(body, length)) {
        m_report.Fail(index, number, {}, "the body length " + std::to_string(length) + " passes the " +
                                             std::to_string(m_cursor.Remaining()) + " bytes that remain");
        return false;
    }
    // Taken before the next Start, and even when the table is null, so that this entry's bytes are
    // not paired with the next entry's body. Start then comes before this table's Load, so the two
    // can overlap.
    std::optional<std::vector<std::uint8_t>> opened = ahead.Take();
    if (nextInCall) {
        if (const auto next = PeekBody()) ahead.Start(*next);
    }
    if (!table) {
        DebugCustom::Log("csv: is null ," + manager.GetTableNameByType(number).Value());
        return true;
    }
    const std::optional<std::string> name = ConfigPackCodec::OpenName(nameField);
    if (!name) {
        m_report.Fail(index, number, AsText(nameField), "the name does not decipher");
        return true;
    }
    std::string reason;
    auto text = OpenBody(body, std::move(opened), reason);
    if (!text) {
        m_report.Fail(index, number, *name, reason);
        return true;
    }
    if (!table->Load(std::move(*text), stage::TextEncoding::Utf8, *name)) {
        m_report.Fail(index, number, *name, "the table text does not load");
    }
    return true;
}

std::filesystem::path TablePackParser::WorkingCopyPath(const std::filesystem::path& configFolder,
                                                       const std::string& registeredName) {
    const auto joined =
        stage::SafePath::JoinUnder((configFolder / kWorkingCopyFolder).string(), registeredName + ".csv");
    return joined ? std::filesystem::path(joined.path) : std::filesystem::path();
}

// An empty result means that the name was refused and already reported; the caller then skips the
// load but still counts the entry.
std::filesystem::path TablePackParser::RawPath(const RawOptions& options, std::uint32_t number,
                                               const std::string& name) {
    namespace fs = std::filesystem;
    const auto joined = stage::SafePath::JoinUnder(options.configFolder.string(), name + ".csv");
    if (!joined) {
        FailUnsafeName(m_iLastIdx, number, name, "table", joined.refusal);
        return {};
    }
    fs::path path(joined.path);
    std::error_code ec;
    if (!fs::exists(path, ec)) return path;  // the table loader reports it
    const bool writable = options.canOpenForWriting ? options.canOpenForWriting(path) : CanOpenForReadWrite(path);
    if (writable) return path;
    // Read through a working copy that the table can later be saved to; the
    // copy lives only below the configuration folder.
    const fs::path copy = WorkingCopyPath(options.configFolder, name);
    fs::create_directories(copy.parent_path(), ec);
    // copy_file without an overwrite option fails on an existing target, so the older copy goes
    // first. If copy_file fails, the table is read from its original path.
    fs::remove(copy, ec);
    if (!fs::copy_file(path, copy, ec)) {
        DebugCustom::LogError("csv: cannot make the working copy " + copy.string() + ": " + ec.message());
        return path;
    }
    return copy;
}

TablePackParser::Result TablePackParser::ParseRaw(const RawOptions& options) {
    if (m_finished) return Result::Finished;
    CsvManager& manager = CsvManager::GetInstance();
    const auto* names = manager.GetTablesName();
    m_origCount = names != nullptr ? names->Count() : 0;
    if (m_origCount == 0) {
        m_report.FailPack("no table is registered for reading raw files");
        Finish();
        return Result::Finished;
    }
    const int start = m_iLastIdx;
    int index = 0;
    for (const auto& [number, name] : *names) {
        // The registry is walked from its start on each call, so handled entries are passed over:
        // with m_iLastIdx at 188, indexes 0 to 187 are skipped. This relies on the same table
        // order in each call.
        if (index++ < m_iLastIdx) continue;
        if (const auto table = manager.GetOrCreateGetCsv(number)) {
            const std::filesystem::path path = RawPath(options, number, name);
            if (!path.empty() && !table->Load(path.string(), options.encoding)) {
                m_report.Fail(m_iLastIdx, number, name, "the table file does not load");
            }
        }
        ++m_iLastIdx;
        if (m_iLastIdx == m_origCount) break;
        if (m_iLastIdx - start == kLoopCount) return Result::Paused;
    }
    Finish();
    return Result::Finished;
}
