#pragma once
// Walks the table pack (or, when resources are read raw, one CSV file per
// registered table) and loads every table through CsvManager.
//
// The container: int32 count, then per entry uint32 table number, int32
// length and the Base64 text of the enciphered table name, int32 length and
// the body (the CSV text, gzip-compressed, then enciphered with the file
// key). The number decides which table an entry loads; an entry whose number
// has no registered table is skipped by its length ("csv: is null ,<name>").
//
// One call handles at most kLoopCount entries and keeps its place; the next
// call goes on with the next entry. The walk counts as parsed when the last
// entry was handled.
//
// While one table parses, the next entry's body is deciphered and inflated
// on a worker (PackBodyPrefetch), within the same call's entries only and
// only in a pack of at least kPrefetchBytes (SetPrefetchBytes); a
// body the worker cannot open is opened on the walk's own path, so results,
// log lines and their order are those of a walk without it.
//
// Failures never stop the walk for good nor leave it unfinished: an entry
// whose name or body does not decipher, or whose body does not decompress, is
// logged with its index, number and name, skipped and recorded in Report();
// an empty pack, a count that cannot fit the bytes, or a length that passes
// the end of the container end the walk as parsed with the failure recorded,
// so the start-up that waits for the flag goes on and can show the report.

#include "HaldenEngine/Config/ConfigPackCursor.h"
#include "HaldenEngine/Config/ConfigPackParser.h"
#include "HaldenEngine/Config/PackBodyPrefetch.h"
#include "Stage/runtime/TextReader.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

class TablePackParser : public ConfigPackParser {
public:
    // The most entries handled in one call.
    static constexpr int kLoopCount = 188;
    // The smallest pack whose next bodies open on a worker, unless set.
    static constexpr std::size_t kPrefetchBytes = 256 * 1024;
    void SetPrefetchBytes(std::size_t bytes) noexcept { m_prefetchBytes = bytes; }

    enum class Result {
        Finished,  // ran to the end of the entries, or had nothing left to do
        Paused,    // stopped after kLoopCount entries; call again
        NoData,    // the pack holds no bytes
    };

    struct RawOptions {
        // The folder the tables are read from: the data folder joined with the
        // folder of the pack's raw-mode address.
        std::filesystem::path configFolder;
        stage::TextEncoding encoding = stage::TextEncoding::Default;
        // Whether a file can be opened for writing; when it cannot, the table
        // is read from a working copy under configFolder/configTemp. Null:
        // try to open it for reading and writing.
        std::function<bool(const std::filesystem::path&)> canOpenForWriting;
    };

    // The folder below the configuration folder that holds working copies.
    static constexpr const char* kWorkingCopyFolder = "configTemp";

    TablePackParser() : ConfigPackParser("csv") {}
    explicit TablePackParser(std::vector<std::uint8_t> pack) : ConfigPackParser("csv", std::move(pack)) {}

    Result Parse();
    Result ParseRaw(const RawOptions& options);

    // Entries handled so far, across calls: the resume point.
    int LastIndex() const noexcept { return m_iLastIdx; }
    int OrigCount() const noexcept { return m_origCount; }
    bool IsParsed() const noexcept { return m_parsed; }
    bool IsOpen() const noexcept { return m_open; }
    // The pack's bytes still held (released when the walk ends).
    std::size_t HeldBytes() const noexcept { return m_pack.size(); }

    // The path a table is read from when its file cannot be opened for
    // writing; empty when the name is no safe relative path.
    static std::filesystem::path WorkingCopyPath(const std::filesystem::path& configFolder,
                                                 const std::string& registeredName);

private:
    // This call's entries: Paused after kLoopCount of them, else Finished.
    Result WalkEntries();
    // False when the container is damaged beyond this entry. The next entry's
    // body goes to `ahead` when it is among this call's entries.
    bool HandleEntry(int index, bool nextInCall, PackBodyPrefetch& ahead);
    // The body of the entry at the cursor, read without moving it.
    std::optional<std::span<const std::uint8_t>> PeekBody() const;
    std::optional<std::vector<std::uint8_t>> OpenBody(std::span<const std::uint8_t> body,
                                                       std::optional<std::vector<std::uint8_t>> opened,
                                                       std::string& reason);
    void Finish();
    std::filesystem::path RawPath(const RawOptions& options, std::uint32_t number, const std::string& name);

    ConfigPackCursor m_cursor;
    int m_iLastIdx = 0;
    int m_origCount = 0;
    std::size_t m_prefetchBytes = kPrefetchBytes;
    bool m_open = false;
    bool m_parsed = false;
    bool m_finished = false;
};
