// The INI, XML and quest packs and their registries.

#include "HaldenEngine/Config/IniManager.h"
#include "HaldenEngine/Config/IniPackParser.h"
#include "HaldenEngine/Config/QuestManager.h"
#include "HaldenEngine/Config/QuestPackParser.h"
#include "HaldenEngine/Config/XMLManager.h"
#include "HaldenEngine/Config/XmlPackParser.h"

#include "ConfigTestSupport.h"
#include "Stage/core/LogSink.h"
#include "Stage/runtime/TextReader.h"
#include "Utilites/Config/GlobleConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

using cftest::Entry;
using cftest::PackDescription;
using stage::LogCapture;
using stage::LogLevel;
using stage::TextEncoding;

// Stands in for a real INI reader and keeps the text it was handed. A body of exactly "throw"
// makes it fail, so a pack's content can trigger the reader's failure path.
class RecordingIni : public IniWrapper {
public:
    // Static because the registry's factories create the objects, which leaves a test no moment to
    // pass a vector in. It points at a vector local to the test and owns nothing, which is why
    // TearDown sets it back to null.
    static inline std::vector<std::string>* log = nullptr;
    void ParseIni(stage::TextReader& fRead, TextEncoding encoding) override {
        if (fRead.Text() == "throw") throw std::runtime_error("bad ini");
        text = std::string(fRead.Text());
        if (log != nullptr) log->push_back(text + (encoding == TextEncoding::Utf8 ? "|utf8" : "|default"));
    }
    std::string text;
};

// Keeps the two ways a quest can arrive apart: raw holds bytes handed over unparsed, parsed holds
// text that went through a reader. A test can tell from them which path was taken.
class RecordingQuest : public QuestWrapper {
public:
    void SetQuestRawByte(int iQuestID, std::vector<std::uint8_t> quest) override {
        raw.emplace_back(iQuestID, std::string(quest.begin(), quest.end()));
    }
    void ParseQuest(stage::TextReader& fRead, int nQuestID, TextEncoding) override {
        parsed.emplace_back(nQuestID, std::string(fRead.ReadToEnd()));
    }
    std::vector<std::pair<int, std::string>> raw;
    std::vector<std::pair<int, std::string>> parsed;
};

// Keeps name and text in order of arrival and unchanged, so both the order and the spelling of
// names can be compared.
class RecordingXml : public XMLWrapper {
public:
    void AddFile(const std::string& strName, const std::string& strInfo) override {
        files.emplace_back(strName, strInfo);
    }
    std::vector<std::pair<std::string, std::string>> files;
};

class ConfigPacksTest : public ::testing::Test {
protected:
    // The registries and the raw-mode flag are shared by the whole process. Without these resets,
    // registrations from one test would show up as duplicates or extra entries in the next.
    void TearDown() override {
        IniManager::ResetInstance();
        QuestManager::ResetInstance();
        XMLManager::ResetInstance();
        GlobleConfig::SetLoadRawResource(false);
        RecordingIni::log = nullptr;
    }
    cftest::TestKeys keys;
    cftest::TempDir dir;
};

TEST_F(ConfigPacksTest, IniPackSkipsUnregisteredEntries) {
    auto& m = IniManager::GetInstance();
    m.AddCreateIni(1, [] { return std::make_shared<RecordingIni>(); }, "");
    m.AddCreateIni(3, [] { return std::make_shared<RecordingIni>(); }, "");
    // Registering stores a way to make the object, not the object itself, so the lookup gives null
    // until a pack entry with that number is read.
    EXPECT_EQ(m.GetIni<RecordingIni>(1), nullptr) << "before the pack created it";
    auto d = PackDescription("ini");
    d["entries"].push_back(Entry(1, "", "[a]\nx=1\n"));
    // Nobody registered number 2. Such an entry costs one log message but is not a failure in the
    // report, and entry 3 after it still loads.
    d["entries"].push_back(Entry(2, "", "[lost]"));
    // The three leading bytes are the UTF-8 byte order mark.
    d["entries"].push_back(Entry(3, "", "\xEF\xBB\xBF[c]"));
    IniPackParser parser(cftest::MakePack(dir, d));
    LogCapture log;
    EXPECT_TRUE(parser.Parse());
    EXPECT_FALSE(parser.Report().HasFailures()) << parser.Report().Summary();
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"failed to load Ini ID:2"});
    EXPECT_EQ(m.GetIni<RecordingIni>(1)->text, "[a]\nx=1\n");
    EXPECT_EQ(m.GetIni<RecordingIni>(3)->text, "[c]") << "the mark is not part of the text";
}

TEST_F(ConfigPacksTest, IniPackFailuresAreReported) {
    auto& m = IniManager::GetInstance();
    // All four numbers are registered, so whatever fails below fails because of the entry's
    // content and not for want of a reader.
    for (std::uint32_t n : {1u, 2u, 3u, 4u}) m.AddCreateIni(n, [] { return std::make_shared<RecordingIni>(); }, "");
    auto d = PackDescription("ini");
    auto cut = Entry(1, "", "x");
    cut["body"] = "cut";
    d["entries"].push_back(cut);
    d["entries"].push_back(Entry(2, "", "throw"));
    d["entries"].push_back(Entry(3, "", "ok"));
    d["entries"].push_back(Entry(4, "", "never"));
    // Claims a body of 1,048,576 bytes where the pack holds only a few. It is the last entry, so
    // no other entry has to be found behind it.
    d["entries"][3]["body_len"] = 1 << 20;
    IniPackParser parser(cftest::MakePack(dir, d));
    LogCapture log;
    // True means the pack could be walked, not that every entry was read; the failures have to be
    // taken from the report.
    EXPECT_TRUE(parser.Parse());
    const auto& f = parser.Report().Failures();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(parser.Report().Describe(f[0]), "ini pack: entry 0 (number 1, name -): the body does not decipher");
    EXPECT_EQ(parser.Report().Describe(f[1]), "ini pack: entry 1 (number 2, name -): the reader failed: bad ini");
    // The entry field counts from zero while the number is the registered one, so the fourth
    // entry, number 4, appears as 3. Index 2 is absent because "ok" was read.
    EXPECT_EQ(f[2].entry, 3);
    EXPECT_EQ(m.GetIni<RecordingIni>(3)->text, "ok");

    // No bytes at all makes Parse return false. A pack that is readable but has zero entries
    // returns true, and its report says so in the summary.
    IniPackParser empty{std::vector<std::uint8_t>{}};
    EXPECT_FALSE(empty.Parse());
    EXPECT_TRUE(empty.Report().HasFailures());
    IniPackParser none(cftest::MakePack(dir, PackDescription("ini")));
    EXPECT_TRUE(none.Parse());
    EXPECT_EQ(none.Report().Summary(), "ini pack: the pack holds no entries");
}

TEST_F(ConfigPacksTest, IniRawModeFileNames) {
    GlobleConfig::SetLoadRawResource(true);
    auto& m = IniManager::GetInstance();
    std::vector<std::string> seen;
    RecordingIni::log = &seen;
    LogCapture log;
    m.AddCreateIni(1, [] { return std::make_shared<RecordingIni>(); }, "ini/itemdrop");
    m.AddCreateIni(2, [] { return std::make_shared<RecordingIni>(); }, "ini/monster");
    // The second registration of number 2 is refused and logged under its own path. The first one
    // stays, as the text read from ini/monster.ini shows below.
    m.AddCreateIni(2, [] { return std::make_shared<RecordingIni>(); }, "ini/again");
    m.AddCreateIni(3, [] { return std::make_shared<RecordingIni>(); }, "ini/missing");
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"ini/again重复注册"});
    // itemdrop exists with both extensions. The .pak is chosen and read with the default encoding,
    // so "wrong" must not turn up; monster has only an .ini, which is read as UTF-8.
    cftest::WriteFile(dir / "ini/itemdrop.pak", "pak");
    cftest::WriteFile(dir / "ini/itemdrop.ini", "wrong");
    cftest::WriteFile(dir / "ini/monster.ini", "ini");
    // Drops the duplicate message, so that the error counted below comes from the parse alone.
    log.Clear();
    IniPackParser parser;
    EXPECT_TRUE(parser.ParseRaw(dir.Path()));
    EXPECT_EQ(seen, (std::vector<std::string>{"pak|default", "ini|utf8"}));
    ASSERT_EQ(log.Count(LogLevel::Error), 1u) << "the missing file is logged with the error's message";
    EXPECT_NE(log.Messages()[0].find("missing.ini"), std::string::npos);
}

TEST_F(ConfigPacksTest, XmlPackHandsTextsOnInContainerOrder) {
    RecordingXml receiver;
    // The manager is given the address of a local object, so the receiver has to outlive the
    // parse.
    XMLManager::GetInstance().SetXmlMgr(&receiver);
    const std::string big = cftest::NoisyTable(150, 7);
    auto d = PackDescription("xml");
    d["entries"].push_back(Entry(0, "Common.xml", "<root a=\"1\"/>"));
    d["entries"].push_back(Entry(0, "World\\Big.xml", big));
    XmlPackParser parser(cftest::MakePack(dir, d));
    EXPECT_TRUE(parser.Parse());
    EXPECT_FALSE(parser.Report().HasFailures()) << parser.Report().Summary();
    ASSERT_EQ(receiver.files.size(), 2u);
    EXPECT_EQ(receiver.files[0], (std::pair<std::string, std::string>{"Common.xml", "<root a=\"1\"/>"}));
    EXPECT_EQ(receiver.files[1].first, "World\\Big.xml") << "the receiver normalises, not the pack";
    EXPECT_EQ(receiver.files[1].second, big);
    // The buffer's size is checked after the large second entry, which needs far more room than
    // the small first one.
    EXPECT_GT(parser.BodyBufferSize(), 2000u);
}

TEST_F(ConfigPacksTest, XmlPackWithoutReceiverDropsEveryEntry) {
    auto d = PackDescription("xml");
    d["entries"].push_back(Entry(0, "a.xml", "<a/>"));
    d["entries"].push_back(Entry(0, "b.xml", "<b/>"));
    XmlPackParser parser(cftest::MakePack(dir, d));
    // With no receiver set, the texts have nowhere to go. That counts neither as a failed parse
    // nor as a failed entry.
    EXPECT_TRUE(parser.Parse());
    EXPECT_FALSE(parser.Report().HasFailures());
}

TEST_F(ConfigPacksTest, XmlPackFailuresNameTheEntry) {
    RecordingXml receiver;
    XMLManager::GetInstance().SetXmlMgr(&receiver);
    auto d = PackDescription("xml");
    auto plain = Entry(0, "broken.xml", "<a/>");
    plain["body"] = "plain";
    d["entries"].push_back(plain);
    auto bad = Entry(0, "x.xml", "<x/>");
    // Spoils the name instead of the body. The report then shows the name as it stands in the
    // pack, because no deciphered one exists.
    bad["name_form"] = "bad";
    d["entries"].push_back(bad);
    d["entries"].push_back(Entry(0, "ok.xml", "<ok/>"));
    XmlPackParser parser(cftest::MakePack(dir, d));
    LogCapture log;
    EXPECT_TRUE(parser.Parse());
    EXPECT_EQ(parser.Report().Summary(),
              "xml pack: entry 0 (number -, name broken.xml): the body does not decompress\n"
              "xml pack: entry 1 (number -, name ***not base64***): the name does not decipher");
    // Two broken entries in a row do not stop the walk; the third still reaches the receiver.
    ASSERT_EQ(receiver.files.size(), 1u);
    EXPECT_EQ(receiver.files[0].first, "ok.xml");
}

TEST_F(ConfigPacksTest, XmlRawModeReadsListedFiles) {
    GlobleConfig::SetLoadRawResource(true);
    RecordingXml receiver;
    auto& m = XMLManager::GetInstance();
    cftest::WriteFile(dir / "Config/config/common.xml", "<c/>");
    cftest::WriteFile(dir / "Config/config/World/Sub/hero.XML", "<h/>");
    cftest::WriteFile(dir / "Config/config/notes.txt", "x");
    m.AddXMLFolder(dir / "Config/config");
    // Subfolders are searched and the extension is matched whatever its case, so hero.XML counts
    // while notes.txt does not.
    EXPECT_EQ(m.GetXMLNames().Count(), 2);
    LogCapture log;
    // The folder scan has already listed this name, so adding it again only logs the duplicate.
    m.AddCreateXML("common.xml");
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"common.xml重复注册"});
    // Neither of these two names has a file behind it here; what becomes of them is settled when
    // the listed files are read.
    m.AddCreateXML("deleted.xml");
    m.AddCreateXML("../escape.xml");

    XmlPackParser noReceiver;
    EXPECT_TRUE(noReceiver.ParseRaw(dir / "Config"));
    m.SetXmlMgr(&receiver);
    XmlPackParser parser;
    // The run without a receiver may have logged too, so the log is emptied to count the second
    // run on its own.
    log.Clear();
    EXPECT_TRUE(parser.ParseRaw(dir / "Config"));
    // Four names are listed, but just common.xml arrives. The list holds hero.XML in lower case,
    // so the count of one relies on a file system that tells the cases apart.
    ASSERT_EQ(receiver.files.size(), 1u) << "a listed name is lower case; the file on disk is not";
    EXPECT_EQ(receiver.files[0], (std::pair<std::string, std::string>{"common.xml", "<c/>"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "the deleted file passes silently, the unsafe name does not";
    EXPECT_EQ(parser.Report().Failures().size(), 1u);

    // The last argument picks the file: 3 selects the name with ".M3", 0 the name without that
    // part. Both texts are handed on with an empty name, so a receiver cannot tell them apart by
    // it.
    cftest::WriteFile(dir / "Config/config/World/Scene-12/Scene-12/Scene-12.M3.monstercfg.xml", "<m3/>");
    cftest::WriteFile(dir / "Config/config/World/Scene-12/Scene-12/Scene-12.monstercfg.xml", "<m0/>");
    EXPECT_TRUE(parser.LoadSceneMonsterConfig(dir / "Config", 12, 3));
    EXPECT_TRUE(parser.LoadSceneMonsterConfig(dir / "Config", 12, 0));
    ASSERT_EQ(receiver.files.size(), 3u);
    EXPECT_EQ(receiver.files[1], (std::pair<std::string, std::string>{"", "<m3/>"}));
    EXPECT_EQ(receiver.files[2], (std::pair<std::string, std::string>{"", "<m0/>"}));
    GlobleConfig::SetLoadRawResource(false);
    // The files still exist; the call is refused because raw mode is off.
    EXPECT_FALSE(parser.LoadSceneMonsterConfig(dir / "Config", 12, 3));
}

TEST_F(ConfigPacksTest, XmlNamesAreKeptOnlyInRawMode) {
    auto& m = XMLManager::GetInstance();
    m.AddCreateXML("a.xml");
    EXPECT_EQ(m.GetXMLNames().Count(), 0);
    // Nothing is created here despite the method's name.
    EXPECT_EQ(m.GetOrCreateGetXML("anything"), nullptr);
}

TEST_F(ConfigPacksTest, QuestPackHandsBytesOnUnparsed) {
    auto& m = QuestManager::GetInstance();
    m.AddCreateQuest(3101, [] { return std::make_shared<RecordingQuest>(); }, "");
    m.AddCreateQuest(40, [] { return std::make_shared<RecordingQuest>(); }, "");
    m.AddCreateQuest(41, [] { return std::make_shared<RecordingQuest>(); }, "");
    EXPECT_EQ(m.GetQuest<RecordingQuest>(3101), nullptr);
    auto d = PackDescription("quest");
    d["entries"].push_back(Entry(40, "", "quest forty"));
    d["entries"].push_back(Entry(99, "", "nobody's"));
    // A second entry with a number already seen goes to the same object, which gets both bodies in
    // pack order.
    d["entries"].push_back(Entry(40, "", "again"));
    QuestPackParser parser(cftest::MakePack(dir, d));
    EXPECT_TRUE(parser.Parse());
    ASSERT_NE(m.GetQuest<RecordingQuest>(3101), nullptr) << "3101 exists even when the pack lacks it";
    EXPECT_TRUE(m.GetQuest<RecordingQuest>(3101)->raw.empty());
    EXPECT_EQ(m.GetQuest<RecordingQuest>(40)->raw,
              (std::vector<std::pair<int, std::string>>{{40, "quest forty"}, {40, "again"}}));
    // Number 41 is registered like 3101 but is not in the pack, and it stays null. Number 3101 is
    // the exception that is made regardless.
    EXPECT_EQ(m.GetQuest<RecordingQuest>(41), nullptr);

    auto q = m.GetQuest<RecordingQuest>(40);
    // FF FE is the byte order mark of little-endian UTF-16, and it overrides the Utf8 argument
    // passed below. The length 6 is given explicitly because the text contains zero bytes, which
    // would otherwise end it early.
    const auto bytes = cftest::Bytes(std::string_view("\xFF\xFEh\0i\0", 6));
    q->ParseQuestFromBytes(bytes, 7, TextEncoding::Utf8);
    EXPECT_EQ(q->parsed, (std::vector<std::pair<int, std::string>>{{7, "hi"}}));
}

TEST_F(ConfigPacksTest, QuestPackOfOnlyUnregisteredEntries) {
    auto d = PackDescription("quest");
    d["entries"].push_back(Entry(5, "", "x"));
    QuestPackParser parser(cftest::MakePack(dir, d));
    EXPECT_TRUE(parser.Parse());
    // Unregistered entries are dropped without becoming failures, even if nothing else is in the
    // pack.
    EXPECT_FALSE(parser.Report().HasFailures());
    QuestPackParser empty{std::vector<std::uint8_t>{}};
    LogCapture log;
    EXPECT_FALSE(empty.Parse());
}

TEST_F(ConfigPacksTest, QuestRawModeParsesAtOnce) {
    GlobleConfig::SetLoadRawResource(true);
    auto& m = QuestManager::GetInstance();
    m.AddCreateQuest(7, [] { return std::make_shared<RecordingQuest>(); }, "quest/q7");
    m.AddCreateQuest(8, [] { return std::make_shared<RecordingQuest>(); }, "quest/gone");
    cftest::WriteFile(dir / "quest/q7.quest", "seven");
    QuestPackParser parser;
    LogCapture log;
    EXPECT_TRUE(parser.ParseRaw(dir.Path()));
    // Unlike the pack path, raw mode goes straight to ParseQuest, with ".quest" added to the
    // registered path.
    EXPECT_EQ(m.GetQuest<RecordingQuest>(7)->parsed, (std::vector<std::pair<int, std::string>>{{7, "seven"}}));
    // The object for number 8 is created although its file does not exist, so a lookup succeeds
    // and finds nothing parsed.
    EXPECT_TRUE(m.GetQuest<RecordingQuest>(8)->parsed.empty());
    EXPECT_EQ(log.Count(), 0u) << "a missing quest file passes silently";
}

}  // namespace
