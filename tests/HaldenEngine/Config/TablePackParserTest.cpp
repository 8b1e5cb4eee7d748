/*
 * Builds packs of tables from JSON descriptions, parses them, and checks the loaded tables, the
 * failure report and the log. An entry holds a number, a name and a body; the number picks a
 * registered creator, and an entry without one is stepped over. An entry that does not open costs
 * only itself, but a length that does not fit ends the walk, because the next entry can no longer
 * be found. A long walk pauses and needs another Parse call. Raw mode reads a file per registered
 * name instead of a pack.
 */
#include "HaldenEngine/Config/TablePackParser.h"

#include "ConfigTestSupport.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "Stage/core/LogSink.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Text/Helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

namespace {

using cftest::Entry;
using cftest::PackDescription;
using stage::LogCapture;
using stage::LogLevel;
using Result = TablePackParser::Result;

// A table that keeps the first cell of each row.
class NamesTable : public CsvExWrapper {
public:
    static std::shared_ptr<CsvExWrapper> CreateTable() { return std::make_shared<NamesTable>(); }
    // Appends without clearing, so a table whose rows were loaded twice would show them twice.
    void _Load() override {
        for (int r = 0; r < m_csv->GetRows(); ++r) firsts.emplace_back(m_csv->GetData(r, 0));
    }
    std::vector<std::string> firsts;
};

constexpr std::string_view kSword = "编号,名称\nid,name\nint,string\n1,剑\n";
constexpr std::string_view kBow = "编号,名称\nid,name\nint,string\n7,弓\n8,箭\n";

class TablePackParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Number 2 is left out, which lets the tests use it for an entry that has no creator.
        for (std::uint32_t n : {1u, 3u, 5u, 9u}) {
            CsvManager::GetInstance().AddCSVCreate(n, NamesTable::CreateTable, "csv/T" + std::to_string(n));
        }
    }
    void TearDown() override {
        CsvManager::ResetInstance();
        GlobleConfig::SetLoadRawResource(false);
    }
    // Looks a table up without creating it, so null means that no entry has asked for that number.
    static std::shared_ptr<NamesTable> Table(std::uint32_t n) {
        return CsvManager::GetInstance().GetCsv<NamesTable>(n);
    }

    cftest::TestKeys keys;
    cftest::TempDir dir;
};

TEST_F(TablePackParserTest, UnregisteredEntryIsSkippedByItsLength) {
    auto d = PackDescription("csv");
    d["entries"].push_back(Entry(1, "csv/Sword", kSword));
    // The body is a well-formed table, so the missing registration is the only reason to skip it.
    d["entries"].push_back(Entry(2, "csv/Unknown", "x,y\na,b\nint,int\n1,2\n"));
    d["entries"].push_back(Entry(3, "csv/Bow", kBow));
    TablePackParser parser(cftest::MakePack(dir, d));
    LogCapture log;
    EXPECT_EQ(parser.Parse(), Result::Finished);
    EXPECT_TRUE(parser.IsParsed());
    EXPECT_FALSE(parser.Report().HasFailures()) << parser.Report().Summary();
    EXPECT_EQ(Table(1)->firsts, std::vector<std::string>{"1"});
    EXPECT_EQ(Table(1)->GetName(), "csv/sword");
    EXPECT_EQ(Table(3)->firsts, (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(Table(5), nullptr) << "only entries create tables";
    const auto msgs = log.Messages();
    // An unregistered number leaves one log line but does not count as a failure in the report.
    EXPECT_EQ(std::count(msgs.begin(), msgs.end(), "csv: is null ,"), 1);
    EXPECT_EQ(parser.HeldBytes(), 0u) << "the pack's bytes are released at the end";
}

TEST_F(TablePackParserTest, BodyBufferGrowsToExactlyTheLongestBody) {
    auto d = PackDescription("csv");
    d["entries"].push_back(Entry(1, "csv/Small", kSword));
    d["entries"].push_back(Entry(3, "csv/Big", cftest::NoisyTable(200, 1)));
    d["entries"].push_back(Entry(5, "csv/Small2", kBow));
    const auto pack = cftest::MakePack(dir, d);
    // The second body's length, read from the container.
    ConfigPackCursor c(pack);
    std::int32_t count = 0, len = 0;
    std::uint32_t number = 0;
    std::span<const std::uint8_t> field;
    c.ReadInt32(count);
    // Each pass reads one entry: its number, its name, then its body. The name is overwritten at
    // once, so after two passes field covers the body of the second entry.
    for (int i = 0; i < 2; ++i) {
        c.ReadUInt32(number);
        c.ReadField(field, len);
        c.ReadField(field, len);
    }
    // Checks the premise of the test: if the noisy table packed too small, the buffer would have
    // no need to grow.
    ASSERT_GT(field.size(), ConfigPackCodec::kInitialBodyBuffer);

    TablePackParser parser(pack);
    EXPECT_EQ(parser.BodyBufferSize(), 2000u);
    LogCapture quiet;
    EXPECT_EQ(parser.Parse(), Result::Finished);
    // The size equals the longest body exactly, with no rounding up, and the small body that
    // follows does not shrink it.
    EXPECT_EQ(parser.BodyBufferSize(), field.size());
    EXPECT_EQ(Table(3)->firsts.size(), 200u);
    EXPECT_EQ(Table(5)->firsts.size(), 2u) << "the shorter body after it reuses the buffer";
}

TEST_F(TablePackParserTest, BudgetOf188EntriesAndResumePoint) {
    // Drops the fixture's four registrations so that all 200 numbers are registered the same way.
    CsvManager::ResetInstance();
    for (std::uint32_t n = 1; n <= 200; ++n) CsvManager::GetInstance().AddCSVCreate(n, NamesTable::CreateTable, "");
    auto d = PackDescription("csv");
    for (int n = 1; n <= 200; ++n) d["entries"].push_back(Entry(n, "csv/Same", kSword));
    TablePackParser parser(cftest::MakePack(dir, d));
    LogCapture quiet;
    // The first call takes entries 0 to 187, which are tables 1 to 188. LastIndex is then 188, the
    // index of the next entry to read, and the second call takes the remaining 12.
    EXPECT_EQ(parser.Parse(), Result::Paused);
    EXPECT_EQ(parser.LastIndex(), 188);
    EXPECT_EQ(parser.OrigCount(), 200);
    EXPECT_TRUE(parser.IsOpen());
    EXPECT_FALSE(parser.IsParsed());
    EXPECT_NE(Table(188), nullptr);
    EXPECT_EQ(Table(189), nullptr);
    EXPECT_EQ(parser.Parse(), Result::Finished);
    EXPECT_EQ(parser.LastIndex(), 200);
    EXPECT_TRUE(parser.IsParsed());
    EXPECT_FALSE(parser.IsOpen());
    ASSERT_NE(Table(200), nullptr);
    EXPECT_EQ(Table(200)->firsts, std::vector<std::string>{"1"});
    EXPECT_EQ(parser.Parse(), Result::Finished) << "nothing left to do";
}

TEST_F(TablePackParserTest, EmptyPacksAreReportedAndEndTheWalk) {
    LogCapture log;
    TablePackParser none{std::vector<std::uint8_t>{}};
    // A pack without bytes gives NoData, while one that holds a count of zero gives Finished. Both
    // count as parsed, and each logs one error, hence the two at the end.
    EXPECT_EQ(none.Parse(), Result::NoData);
    EXPECT_TRUE(none.IsParsed()) << "the start-up must not wait for ever";
    ASSERT_TRUE(none.Report().HasFailures());
    EXPECT_EQ(none.Report().Summary(), "csv pack: the pack holds no bytes");

    TablePackParser zero(cftest::MakePack(dir, PackDescription("csv")));
    EXPECT_EQ(zero.Parse(), Result::Finished);
    EXPECT_TRUE(zero.IsParsed());
    EXPECT_EQ(zero.Report().Summary(), "csv pack: the pack holds no entries");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

// The three bad entries fail at different stages: deciphering the body, decompressing it, and
// deciphering the name. The good entry before them must still load, and the unregistered one after
// them adds no failure, which leaves three in the report.
TEST_F(TablePackParserTest, EntriesThatDoNotOpenAreSkippedAndReported) {
    auto d = PackDescription("csv");
    d["entries"].push_back(Entry(1, "csv/Sword", kSword));
    auto cut = Entry(3, "csv/Cut", kBow);
    cut["body"] = "cut";
    d["entries"].push_back(cut);
    auto plain = Entry(5, "csv/Plain", kBow);
    plain["body"] = "plain";
    d["entries"].push_back(plain);
    auto badName = Entry(9, "csv/Name", kBow);
    badName["name_form"] = "bad";
    d["entries"].push_back(badName);
    d["entries"].push_back(Entry(2, "csv/Unregistered", kBow));
    TablePackParser parser(cftest::MakePack(dir, d));
    LogCapture log;
    EXPECT_EQ(parser.Parse(), Result::Finished);
    EXPECT_TRUE(parser.IsParsed());
    const auto& f = parser.Report().Failures();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(parser.Report().Describe(f[0]), "csv pack: entry 1 (number 3, name csv/Cut): the body does not decipher");
    EXPECT_EQ(parser.Report().Describe(f[1]),
              "csv pack: entry 2 (number 5, name csv/Plain): the body does not decompress");
    EXPECT_EQ(parser.Report().Describe(f[2]),
              "csv pack: entry 3 (number 9, name ***not base64***): the name does not decipher");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "entry 1 (number 3, name csv/Cut)"));
    EXPECT_EQ(Table(1)->firsts, std::vector<std::string>{"1"});
    // The table exists although its body failed, because it is created before the body is opened.
    // A non-null table is therefore no proof of loaded data; IsLoaded is.
    EXPECT_TRUE(Table(3)->firsts.empty());
    EXPECT_FALSE(Table(3)->IsLoaded());
}

// The next body opens on a worker while a table parses (in a large pack;
// this one is made to count as large); a one-entry walk has no next body. Walking the entries together must load, report and log
// exactly what walking each alone does, in the same order, for bodies the
// worker's fast path opens and for those it leaves to the walk.
TEST_F(TablePackParserTest, OpeningAheadChangesNoResultNorLogLine) {
    std::vector<nlohmann::json> entries;
    const auto add = [&entries](std::int64_t number, std::string_view text, std::string_view body,
                                std::string_view nameForm = "ok") {
        auto e = Entry(number, "csv/T" + std::to_string(number), text);
        e["body"] = body;
        e["name_form"] = nameForm;
        entries.push_back(e);
    };
    // Numbers repeat, so the order in which bodies reach their table matters: table 3 is given two
    // bodies that fail before one that loads.
    add(1, kSword, "ok");
    add(3, kBow, "cut");
    add(5, kBow, "plain");
    add(9, kBow, "members");
    add(3, kBow, "lying");
    // An empty text is packed correctly but still counts as a failure, one of the five expected
    // below.
    add(5, "", "ok");
    add(2, kBow, "ok");
    add(9, kBow, "ok", "bad");
    add(3, cftest::NoisyTable(50, 2), "ok");
    add(1, kBow, "ok");

    struct Walk {
        std::vector<std::string> lines;  // level and message, the entry index left out
        std::vector<std::string> failures;
        std::vector<std::vector<std::string>> firsts;
    };
    // Parses one pack made of the given entries and adds what it logged, reported and loaded to
    // the given record. The registry is not reset here, so tables carry over from one walk to the
    // next.
    const auto walk = [this](const std::vector<nlohmann::json>& part, Walk& into) {
        auto d = PackDescription("csv");
        for (const auto& e : part) d["entries"].push_back(e);
        TablePackParser parser(cftest::MakePack(dir, d));
        parser.SetPrefetchBytes(0);
        LogCapture log;
        EXPECT_EQ(parser.Parse(), Result::Finished);
        // An entry's index is its place in its own pack: 0 to 9 when walked together, but 0 each
        // time when walked alone. It is blanked out so that the lines can be compared.
        static const std::regex kIndex("entry [0-9]+ \\(");
        for (const auto& e : log.Entries()) {
            into.lines.push_back(std::to_string(static_cast<int>(e.level)) + " " +
                                 std::regex_replace(e.message, kIndex, "entry # ("));
        }
        for (const auto& f : parser.Report().Failures()) into.failures.push_back(f.name + ": " + f.reason);
        // Snapshots the whole registry in the order 1, 3, 5, 9, so index 3 is table 9. A table
        // that was not created counts as an empty list.
        for (std::uint32_t n : {1u, 3u, 5u, 9u}) into.firsts.push_back(Table(n) ? Table(n)->firsts : std::vector<std::string>{});
    };
    Walk together;
    walk(entries, together);
    const std::vector<std::vector<std::string>> loadedTogether = together.firsts;
    // The second round must start from new tables, as those of the first already hold their rows.
    // SetUp is called by hand because the reset also removes the registrations.
    CsvManager::ResetInstance();
    SetUp();
    Walk alone;
    for (const auto& e : entries) {
        // Log lines and failures add up over the single walks, but the table snapshot covers
        // everything loaded so far, so only the last one is kept.
        alone.firsts.clear();
        walk({e}, alone);
    }
    EXPECT_EQ(together.lines, alone.lines);
    EXPECT_EQ(together.failures, alone.failures);
    EXPECT_EQ(loadedTogether, alone.firsts);
    // Two members are for the streaming inflate, which reads them one after
    // the other: the second header becomes rows.
    EXPECT_EQ(together.failures.size(), 5u) << "cut, plain, lying, empty and the bad name";
    // The body inflates to the bow text twice over. The first three lines serve as the header,
    // leaving 7 and 8; the second copy's header lines then count as rows with the first cells 编号,
    // id and int, followed by 7 and 8 again.
    EXPECT_EQ(loadedTogether[3], (std::vector<std::string>{"7", "8", "编号", "id", "int", "7", "8"}));
}

TEST_F(TablePackParserTest, DecompressionIsCapped) {
    auto d = PackDescription("csv");
    // The run of one repeated letter packs very small but inflates to more than 4096 bytes. The
    // limit of 1024 therefore has to act on the inflated size, not on the packed size.
    d["entries"].push_back(Entry(1, "csv/Big", std::string(kSword) + std::string(4096, 'x') + "\n"));
    d["entries"].push_back(Entry(3, "csv/Bow", kBow));
    const auto pack = cftest::MakePack(dir, d);
    Helper::SetDecompressLimit(1024);
    TablePackParser parser(pack);
    LogCapture log;
    parser.Parse();
    // The limit is global, so it is put back before the checks and does not reach into later
    // tests.
    Helper::ResetToDefaults();
    EXPECT_EQ(parser.Report().Summary(), "csv pack: entry 0 (number 1, name csv/Big): the body does not decompress");
    EXPECT_TRUE(Table(1)->firsts.empty());
    EXPECT_EQ(Table(3)->firsts.size(), 2u);
}

TEST_F(TablePackParserTest, DamagedContainersAreRefusedBeforeAllocating) {
    // One way to spoil a two-entry pack. The damage is applied to the description before the pack
    // is built, and summary holds only the start of the expected message.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> damage;
        std::string summary;
        std::vector<std::string> loaded;  // first cells of table 1 and 3 joined
    };
    // A bad count stops the walk before any entry, so nothing loads; a bad length in entry 1 comes
    // after table 1 has loaded. The name is given as "-" because the body length is checked before
    // the name is deciphered. 0x7FFFFFF0 is 2147483632, only 15 below the 32-bit maximum, so
    // adding an offset to it in 32 bits would overflow.
    const Case cases[] = {
        {"count past the bytes", [](nlohmann::json& d) { d["count"] = 100000; },
         "csv pack: the entry count 100000 does not fit the ", {}},
        {"negative count", [](nlohmann::json& d) { d["count"] = -1; }, "csv pack: the entry count -1", {}},
        {"body length past the end",
         [](nlohmann::json& d) { d["entries"][1]["body_len"] = 0x7FFFFFF0; },
         "csv pack: entry 1 (number 3, name -): the body length 2147483632 passes the ", {"1"}},
        {"negative body length", [](nlohmann::json& d) { d["entries"][1]["body_len"] = -5; },
         "csv pack: entry 1 (number 3, name -): the body length -5 passes the ", {"1"}},
        {"cut short", [](nlohmann::json& d) { d["truncate"] = 3; },
         "csv pack: entry 1 (number 3, name -): the body length", {"1"}},
    };
    for (const Case& c : cases) {
        CsvManager::ResetInstance();
        // Registers the tables again after the reset, so each case starts with none created.
        SetUp();
        auto d = PackDescription("csv");
        d["entries"].push_back(Entry(1, "csv/Sword", kSword));
        d["entries"].push_back(Entry(3, "csv/Bow", kBow));
        c.damage(d);
        TablePackParser parser(cftest::MakePack(dir, d));
        LogCapture log;
        EXPECT_EQ(parser.Parse(), Result::Finished) << c.what;
        EXPECT_TRUE(parser.IsParsed()) << c.what;
        ASSERT_EQ(parser.Report().Failures().size(), 1u) << c.what;
        // A search allowed to match only at position 0 is a test for the prefix; the rest of the
        // message depends on the size of the pack.
        EXPECT_EQ(parser.Report().Summary().rfind(c.summary, 0), 0u) << c.what << ": " << parser.Report().Summary();
        std::vector<std::string> loaded;
        for (std::uint32_t n : {1u, 3u}) {
            if (auto t = Table(n)) loaded.insert(loaded.end(), t->firsts.begin(), t->firsts.end());
        }
        EXPECT_EQ(loaded, c.loaded) << c.what;
    }
}

TEST_F(TablePackParserTest, RawModeReadsOneFilePerTable) {
    // The fixture registered its tables with raw mode off, so their names were not kept. They are
    // dropped and registered again once the mode is on, as a second registration of a number would
    // lose to the first.
    CsvManager::ResetInstance();
    GlobleConfig::SetLoadRawResource(true);
    // The data folder's path holds "config" on purpose: only the
    // configuration folder itself gets a working copy below it.
    const auto config = dir / "myconfig-data/config";
    cftest::WriteFile(config / "csv/AltarBuff.csv", kSword);
    cftest::WriteFile(config / "csv/Bow.csv", kBow);
    auto& m = CsvManager::GetInstance();
    m.AddCSVCreate(1, NamesTable::CreateTable, "csv/AltarBuff");
    m.AddCSVCreate(3, NamesTable::CreateTable, "csv/Bow");
    // A name that climbs out of the configuration folder must be refused and reported, while the
    // other tables still load.
    m.AddCSVCreate(4, NamesTable::CreateTable, "../outside");
    // A registration without a creator is passed over with no failure, yet it is counted:
    // LastIndex reaches 4 for four registrations.
    m.AddCSVCreate(6, nullptr, "csv/NoCreator");

    TablePackParser::RawOptions options;
    options.configFolder = config;
    // Stands in for a file that is locked against writing. Bow.csv is then copied below configTemp
    // and opened there, while AltarBuff.csv is opened in place.
    options.canOpenForWriting = [](const std::filesystem::path& p) { return p.filename() != "Bow.csv"; };
    TablePackParser parser;
    LogCapture log;
    EXPECT_EQ(parser.ParseRaw(options), Result::Finished);
    EXPECT_TRUE(parser.IsParsed());
    EXPECT_EQ(parser.LastIndex(), 4);
    EXPECT_EQ(Table(1)->firsts, std::vector<std::string>{"1"});
    EXPECT_EQ(Table(1)->GetFileNums(), 1) << "a file load keeps the cells";
    EXPECT_EQ(Table(1)->GetOpenPath(), (config / "csv/AltarBuff.csv").string());
    EXPECT_EQ(Table(3)->firsts, (std::vector<std::string>{"7", "8"}));
    const auto copy = config / "configTemp/csv/Bow.csv";
    EXPECT_EQ(Table(3)->GetOpenPath(), copy.string());
    EXPECT_EQ(cftest::ReadFile(copy), kBow);
    EXPECT_FALSE(std::filesystem::exists(dir / "myconfigTemp-data")) << "no 'config' elsewhere in the path is replaced";
    ASSERT_EQ(parser.Report().Failures().size(), 1u);
    // Entry indexes count from zero, so entry 2 is the third registration, the one with number 4.
    EXPECT_EQ(parser.Report().Summary(),
              "csv pack: entry 2 (number 4, name ../outside): the table name is no safe path (ParentStep)");
    // An empty path is the refusal, so a caller has to check for it before using the result.
    EXPECT_TRUE(std::filesystem::path(TablePackParser::WorkingCopyPath(config, "../x")).empty());
}

TEST_F(TablePackParserTest, RawModeWithoutRegisteredNamesIsReported) {
    TablePackParser parser;
    LogCapture log;
    // The fixture's tables were registered with raw mode off, so there are no names to walk. The
    // call still ends as parsed, and the report is what shows that nothing was read.
    EXPECT_EQ(parser.ParseRaw({}), Result::Finished);
    EXPECT_TRUE(parser.IsParsed());
    EXPECT_TRUE(parser.Report().HasFailures());
}

}  // namespace
