#pragma once
// The resource of the table pack bundle: when the bundle has arrived it walks
// the pack (TablePackParser) and loads every table through CsvManager; in
// raw-file mode it reads one CSV file per registered table instead.
//
// The start-up waits for ResParsed. It is set when the walk has ended, also
// when the walk ended in failures (an empty pack, an entry that did not
// decipher or decompress, a damaged container): then ResFailed is set too and
// ResFailure says what went wrong, for the launcher to show, so the start-up
// never waits for ever on a pack that cannot be read whole.
//
// One call handles at most 188 entries. A walk that stopped at its budget is
// continued by ContinueParsing, which whatever waits for ResParsed calls once
// a frame; with the game's 94 tables one call handles the whole pack.

#include "HaldenEngine/Config/TablePackParser.h"
#include "HaldenEngine/Resource/Resource.h"

#include <memory>
#include <optional>
#include <string>

class CSVListResource : public Resource {
public:
    // Read by the start-up routine; nothing sets it.
    static inline bool ResLoaded = false;
    // The walk of the pack has ended; never set back.
    static inline bool ResParsed = false;
    // The walk ended with failures; ResFailure lists them, one per line.
    static inline bool ResFailed = false;
    static inline std::string ResFailure;

    static constexpr int LoopCount = TablePackParser::kLoopCount;

    explicit CSVListResource(std::shared_ptr<ResInfo> descriptor);

    void ReadSetResourceLocalRaw() override;
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;
    // Runs ParsedCSVList once. False only when the pack held no bytes, so
    // that the resource ends failed; a walk that stopped at its budget is
    // reported as loaded and goes on through ContinueParsing.
    bool LoadResourceWhenDownloaded() override;

    // Handles up to LoopCount entries from the resume point. True when it ran
    // to the end of the entries or had nothing left to do; false when it had
    // no bytes or stopped at its budget.
    bool ParsedCSVList();

    // Continues the walk of a pack resource that stopped at its budget and
    // returns that resource (ResParsed tells whether its walk has now
    // ended); null, doing nothing, when none is waiting.
    static std::shared_ptr<CSVListResource> ContinueParsing();

    int LastIndex() const { return m_parser ? m_parser->LastIndex() : 0; }
    int OrigCount() const { return m_parser ? m_parser->OrigCount() : 0; }
    const TablePackParser* Parser() const { return m_parser ? &*m_parser : nullptr; }

    // Tests only.
    static void ResetStatics();

private:
    void Settle();

    std::optional<TablePackParser> m_parser;
    bool m_bNoData = false;
    static inline std::weak_ptr<CSVListResource> s_waiting;
};
