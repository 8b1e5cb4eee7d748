// The resources and managers of the configuration bundles, over bundles made
// by the fixture script (zipfile, gzip, openssl).

#include "HaldenEngine/Config/CSVListResource.h"
#include "HaldenEngine/Config/ConfigPackManager.h"
#include "HaldenEngine/Config/ConfigResource.h"
#include "HaldenEngine/Config/CsvListResourceManager.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Config/GameXMLMgr.h"
#include "HaldenEngine/Config/IniManager.h"
#include "HaldenEngine/Config/IniResource.h"
#include "HaldenEngine/Config/IniResourceManager.h"
#include "HaldenEngine/Config/QuestManager.h"
#include "HaldenEngine/Config/QuestResource.h"
#include "HaldenEngine/Config/QuestResourceManager.h"
#include "HaldenEngine/Config/SingleFileCfg.h"
#include "HaldenEngine/Config/SingleFileCfgResourceManager.h"
#include "HaldenEngine/Config/XMLManager.h"
#include "HaldenEngine/Config/XMLResource.h"
#include "HaldenEngine/Config/XMLResourceManager.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"

#include "ConfigTestSupport.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/assets/TextAsset.h"
#include "Stage/core/LogSink.h"
#include "Stage/prefs/AppFolders.h"
#include "Utilites/Config/GlobleConfig.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using cftest::Entry;
using cftest::PackDescription;
using stage::LogCapture;
using stage::LogLevel;

// A table that only remembers its row count. The starting value of -1 keeps a table that was never
// loaded apart from one loaded with no rows.
class RowsTable : public CsvExWrapper {
public:
    // The registry takes this function and calls it when it needs the table, so registering alone
    // builds nothing.
    static std::shared_ptr<CsvExWrapper> CreateTable() { return std::make_shared<RowsTable>(); }
    void _Load() override { rows = m_csv->GetRows(); }
    int rows = -1;
};

class TextIni : public IniWrapper {
public:
    void ParseIni(stage::TextReader& fRead, stage::TextEncoding) override { text = std::string(fRead.Text()); }
    std::string text;
};

// Keeps just the latest bytes: a second call replaces the first, unlike a list of arrivals.
class BytesQuest : public QuestWrapper {
public:
    void SetQuestRawByte(int, std::vector<std::uint8_t> quest) override { bytes = std::string(quest.begin(), quest.end()); }
    std::string bytes;
};

// The first three lines are header lines and are not counted, which leaves two data rows. The row
// counts of 2 in the tests below come from here.
constexpr std::string_view kTable = "a,b\nid,name\nint,string\n1,x\n2,y\n";

// Name and id are the same for every descriptor; only the type and the URL matter to these tests.
std::shared_ptr<ResInfo> Descriptor(ResType type, std::string url) {
    auto info = std::make_shared<ResInfo>();
    info->iType = type;
    info->strUrl = std::move(url);
    info->strName = "cfg";
    info->nResID = 7;
    return info;
}

class ConfigResourcesTest : public ::testing::Test {
protected:
    // Nearly everything under test keeps static state, from registries to result flags and failure
    // texts. Some tests compare totals such as the loaded size or the collection count with exact
    // values, so anything left over from an earlier test would make them fail.
    void TearDown() override {
        CSVListResource::ResetStatics();
        Resource::ResetStatics();
        ResourceManagerFactory::ResetToDefaults();
        CsvManager::ResetInstance();
        IniManager::ResetInstance();
        QuestManager::ResetInstance();
        XMLManager::ResetInstance();
        GameXMLMgr::ResetInstance();
        SingleFileCfg::ResetTarget();
        stage::AppFolders::ResetToDefaults();
        GlobleConfig::SetLoadRawResource(false);
        IniResource::LastFailure.clear();
        XMLResource::LastFailure.clear();
        QuestResource::LastFailure.clear();
    }

    // Makes a pack from the description and wraps it in a bundle under the given name; extra adds
    // further assets beside it. The description is taken by value, so the caller's copy does not
    // pick up the bundle keys.
    std::shared_ptr<stage::BundleFile> Bundle(nlohmann::json d, const std::string& name,
                                              std::vector<std::string> extra = {}) {
        d["bundle"] = name;
        d["bundle_extra"] = extra;
        return stage::BundleFile::FromBytes(cftest::MakePack(dir, d), name);
    }

    cftest::TestKeys keys;
    cftest::TempDir dir;
};

TEST_F(ConfigResourcesTest, ManagersOfTheConfigurationTypes) {
    struct Case {
        std::shared_ptr<ResourceManager> manager;
        ResType type;
        float cache;
        bool unload;
        // A reference is enough, since type_info objects live until the program ends.
        const std::type_info& resource;
    };
    // Quest resources are the odd ones out: they stay cached for 30 instead of 0.1 and refuse to
    // be unloaded, while the other five share the same settings.
    const Case cases[] = {
        {std::make_shared<CsvListResourceManager>(), eRT_CsvList, 0.1f, true, typeid(CSVListResource)},
        {std::make_shared<ConfigPackManager>(), eRT_ConfigRes, 0.1f, true, typeid(ConfigResource)},
        {std::make_shared<IniResourceManager>(), eRT_IniRes, 0.1f, true, typeid(IniResource)},
        {std::make_shared<XMLResourceManager>(), eRT_XMLRes, 0.1f, true, typeid(XMLResource)},
        {std::make_shared<QuestResourceManager>(), eRT_QuestRes, 30.0f, false, typeid(QuestResource)},
        {std::make_shared<SingleFileCfgResourceManager>(), eRT_SingleFileCfg, 0.1f, true, typeid(SingleFileCfg)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.manager->GetResType(), c.type) << c.manager->GetName();
        EXPECT_FLOAT_EQ(c.manager->GetCacheTimeSetting(), c.cache) << c.manager->GetName();
        EXPECT_EQ(c.manager->CanUnload(), c.unload) << c.manager->GetName();
        const auto r = c.manager->CreateResource(Descriptor(c.type, "config/x.bundle"));
        ASSERT_NE(r, nullptr);
        // typeid reports the derived class when given a reference to a polymorphic object; applied
        // to the pointer it would name the pointer's own type.
        const auto& made = *r;
        EXPECT_EQ(typeid(made), c.resource) << c.manager->GetName();
        EXPECT_EQ(r->GetResLoadPriority(), eRLP_Highest) << c.manager->GetName();
    }
}

TEST_F(ConfigResourcesTest, TablePackFromItsBundle) {
    CsvManager::GetInstance().AddCSVCreate(4, RowsTable::CreateTable, "csv/Rows");
    auto d = PackDescription("csv");
    d["entries"].push_back(Entry(4, "csv/Rows", kTable));
    const auto bundle = Bundle(d, "csv");
    // Measured on the pack inside the bundle, because the resource total checked below counts that
    // size and not the size of the bundle file.
    const std::size_t packBytes = bundle->ReadEntry("csv")->size();
    auto res = std::make_shared<CSVListResource>(Descriptor(eRT_CsvList, "config/csv.bundle"));
    res->ReadSetResource(bundle);
    EXPECT_EQ(Resource::ms_uTotalSize, packBytes);
    LogCapture quiet;
    EXPECT_TRUE(res->LoadResourceWhenDownloaded());
    EXPECT_TRUE(CSVListResource::ResParsed);
    EXPECT_FALSE(CSVListResource::ResFailed);
    // Walking the pack sets ResParsed but leaves this flag alone, so the two cannot stand in for
    // each other.
    EXPECT_FALSE(CSVListResource::ResLoaded);
    EXPECT_EQ(CsvManager::GetInstance().GetCsv<RowsTable>(4)->rows, 2);
    EXPECT_FALSE(res->GetBytes().has_value()) << "the bundle's data is released after the walk";
    EXPECT_TRUE(res->IsParsed());
    // Releasing the bytes does not make the resource invalid: it counts as parsed and valid
    // without them.
    EXPECT_TRUE(res->IsValildResource());
}

TEST_F(ConfigResourcesTest, TablePackBundleWithoutOneTextAssetFailsVisibly) {
    auto d = PackDescription("csv");
    d["entries"].push_back(Entry(4, "csv/Rows", kTable));
    auto res = std::make_shared<CSVListResource>(Descriptor(eRT_CsvList, "config/csv.bundle"));
    // The extra asset gives the bundle two text assets. The resource then picks neither and is
    // left without bytes.
    res->ReadSetResource(Bundle(d, "csv", {"second"}));
    EXPECT_FALSE(res->GetBytes().has_value());
    LogCapture log;
    EXPECT_FALSE(res->LoadResourceWhenDownloaded()) << "no bytes: the resource ends failed";
    EXPECT_TRUE(CSVListResource::ResParsed) << "and the start-up does not wait for ever";
    EXPECT_TRUE(CSVListResource::ResFailed);
    EXPECT_EQ(CSVListResource::ResFailure, "csv pack: the pack holds no bytes");
}

TEST_F(ConfigResourcesTest, TablePackFailuresReachTheLauncher) {
    CsvManager::GetInstance().AddCSVCreate(4, RowsTable::CreateTable, "csv/Rows");
    CsvManager::GetInstance().AddCSVCreate(5, RowsTable::CreateTable, "csv/Broken");
    auto d = PackDescription("csv");
    auto broken = Entry(5, "csv/Broken", kTable);
    broken["body"] = "plain";
    // The broken entry comes first on purpose, so that the good table behind it shows the walk
    // carrying on.
    d["entries"].push_back(broken);
    d["entries"].push_back(Entry(4, "csv/Rows", kTable));
    auto res = std::make_shared<CSVListResource>(Descriptor(eRT_CsvList, "config/csv.bundle"));
    res->ReadSetResource(Bundle(d, "csv"));
    LogCapture log;
    // The call succeeds although one table is lost. Whoever needs to know has to look at ResFailed
    // and ResFailure.
    EXPECT_TRUE(res->LoadResourceWhenDownloaded());
    EXPECT_TRUE(CSVListResource::ResParsed);
    EXPECT_TRUE(CSVListResource::ResFailed);
    EXPECT_EQ(CSVListResource::ResFailure,
              "csv pack: entry 0 (number 5, name csv/Broken): the body does not decompress");
    EXPECT_EQ(CsvManager::GetInstance().GetCsv<RowsTable>(4)->rows, 2) << "the entries after it still load";
}

TEST_F(ConfigResourcesTest, TablePackPausedAtItsBudgetIsContinued) {
    // Enough entries to use up the budget of one walk. An empty path is sufficient here, since the
    // tables are found by number.
    for (std::uint32_t n = 1; n <= 190; ++n) CsvManager::GetInstance().AddCSVCreate(n, RowsTable::CreateTable, "");
    auto d = PackDescription("csv");
    for (int n = 1; n <= 190; ++n) d["entries"].push_back(Entry(n, "csv/T", kTable));
    auto res = std::make_shared<CSVListResource>(Descriptor(eRT_CsvList, "config/csv.bundle"));
    res->ReadSetResource(Bundle(d, "csv"));
    LogCapture quiet;
    EXPECT_TRUE(res->LoadResourceWhenDownloaded());
    // The first call returned true although the walk is unfinished, so ResParsed and not the
    // return value tells whether all tables are in.
    EXPECT_FALSE(CSVListResource::ResParsed);
    // Depends on how much one walk may do before it pauses: a change to that budget, or to the
    // number of entries, moves this value.
    EXPECT_EQ(res->LastIndex(), 188);
    EXPECT_TRUE(res->GetBytes().has_value()) << "the resource stays valid while the walk waits";
    // Takes no argument, because the class itself remembers which resource is waiting. It picks up
    // where the walk stopped and ends at 190, the number of entries.
    EXPECT_TRUE(CSVListResource::ContinueParsing());
    EXPECT_TRUE(CSVListResource::ResParsed);
    EXPECT_EQ(res->LastIndex(), 190);
    EXPECT_FALSE(CSVListResource::ContinueParsing()) << "nothing is waiting any more";
    // The last table is checked because it lies beyond the pause, so only the continued walk can
    // have filled it.
    EXPECT_EQ(CsvManager::GetInstance().GetCsv<RowsTable>(190)->rows, 2);
}

TEST_F(ConfigResourcesTest, TablePackArrivingAgainIsWalkedAgain) {
    CsvManager::GetInstance().AddCSVCreate(4, RowsTable::CreateTable, "csv/Rows");
    CsvManager::GetInstance().AddCSVCreate(5, RowsTable::CreateTable, "csv/More");
    auto res = std::make_shared<CSVListResource>(Descriptor(eRT_CsvList, "config/csv.bundle"));
    LogCapture quiet;
    auto first = PackDescription("csv");
    first["entries"].push_back(Entry(4, "csv/Rows", kTable));
    res->ReadSetResource(Bundle(first, "csv"));
    EXPECT_TRUE(res->LoadResourceWhenDownloaded());
    auto second = PackDescription("csv");
    second["entries"].push_back(Entry(5, "csv/More", "a\nid\nint\n1\n2\n3\n"));
    // The same resource object receives a second bundle, as when a pack is downloaded again.
    res->ReadSetResource(Bundle(second, "csv"));
    EXPECT_TRUE(res->LoadResourceWhenDownloaded());
    // The second pack has one entry, so a walk from the start ends at 1. Had the index of 1 from
    // the first walk been kept, the only entry, at index 0, would have been skipped and table 5
    // would stay null.
    EXPECT_EQ(res->LastIndex(), 1);
    const auto more = CsvManager::GetInstance().GetCsv<RowsTable>(5);
    ASSERT_NE(more, nullptr) << "the second pack's table is read";
    // Three header lines and the rows 1, 2 and 3.
    EXPECT_EQ(more->rows, 3);
    EXPECT_FALSE(res->GetBytes().has_value());
}

TEST_F(ConfigResourcesTest, TablePackRawMode) {
    GlobleConfig::SetLoadRawResource(true);
    stage::AppFolders::SetDataPath(dir.Path());
    CsvManager::GetInstance().AddCSVCreate(4, RowsTable::CreateTable, "csv/AltarBuff");
    // The path is the data folder, then config, then the registered name with .csv added.
    cftest::WriteFile(dir / "config/csv/AltarBuff.csv", kTable);
    std::string asked;
    // Takes the place of the loader of local assets and records the path it is asked for. It
    // refers to a local variable, so it must not be called after the test; TearDown resets the
    // statics of Resource.
    Resource::SetReadSetLocalResourceCallBack([&](const std::string& path, Resource::AssetType type) {
        asked = path;
        EXPECT_EQ(type, Resource::AssetType::TextAsset);
        return std::make_shared<stage::TextAsset>("csv", cftest::Bytes("pack"));
    });
    auto res = std::make_shared<CSVListResource>(Descriptor(eRT_CsvList, "config/csv.bundle"));
    res->ReadSetResourceLocalRaw();
    // The URL config/csv.bundle turns into an asset path: Assets/ goes in front and .bundle
    // becomes .bytes.
    EXPECT_EQ(asked, "Assets/config/csv.bytes");
    // These four bytes are the word "pack" and no real pack. The two rows found below therefore
    // come from the CSV file on disk.
    EXPECT_EQ(res->GetBytes()->size(), 4u);
    LogCapture quiet;
    EXPECT_TRUE(res->LoadResourceWhenDownloaded());
    EXPECT_TRUE(CSVListResource::ResParsed);
    EXPECT_EQ(CsvManager::GetInstance().GetCsv<RowsTable>(4)->rows, 2);
}

TEST_F(ConfigResourcesTest, XmlPackReachesTheStartUpRegistry) {
    // Has to come before the load, since a text that arrives while no receiver is set is dropped.
    XMLManager::GetInstance().SetXmlMgr(&GameXMLMgr::Instance());
    auto d = PackDescription("xml");
    d["entries"].push_back(Entry(0, "Config\\ResDepend.xml", "<deps/>"));
    auto res = std::make_shared<XMLResource>(Descriptor(eRT_XMLRes, "config/xml.bundle"));
    res->ReadSetResource(Bundle(d, "xml"));
    EXPECT_TRUE(res->LoadResourceWhenDownloaded());
    // The registry stores names in lower case with forward slashes, so Config\ResDepend.xml from
    // the pack is found under this spelling.
    EXPECT_EQ(GameXMLMgr::Instance().GetFile("config/resdepend.xml"), "<deps/>");
    EXPECT_TRUE(XMLResource::LastFailure.empty());
    EXPECT_FALSE(res->GetBytes().has_value());

    // This resource is never given a bundle, so the load finds no bytes. The reason lands in the
    // static LastFailure, which was still empty after the good load above.
    auto empty = std::make_shared<XMLResource>(Descriptor(eRT_XMLRes, "config/xml.bundle"));
    LogCapture log;
    EXPECT_FALSE(empty->LoadResourceWhenDownloaded());
    EXPECT_EQ(XMLResource::LastFailure, "xml pack: the pack holds no bytes");
    EXPECT_FALSE(empty->LoadResourceWhenEnterScene(1, 0)) << "only in raw-file mode";
}

TEST_F(ConfigResourcesTest, IniAndQuestPacksFromTheirBundles) {
    IniManager::GetInstance().AddCreateIni(2, [] { return std::make_shared<TextIni>(); }, "");
    auto ini = PackDescription("ini");
    ini["entries"].push_back(Entry(2, "", "[s]\nk=v"));
    auto iniRes = std::make_shared<IniResource>(Descriptor(eRT_IniRes, "config/ini.bundle"));
    iniRes->ReadSetResource(Bundle(ini, "ini"));
    EXPECT_TRUE(iniRes->LoadResourceWhenDownloaded());
    EXPECT_EQ(IniManager::GetInstance().GetIni<TextIni>(2)->text, "[s]\nk=v");

    QuestManager::GetInstance().AddCreateQuest(3101, [] { return std::make_shared<BytesQuest>(); }, "");
    auto quest = PackDescription("quest");
    quest["entries"].push_back(Entry(3101, "", "q"));
    auto questRes = std::make_shared<QuestResource>(Descriptor(eRT_QuestRes, "config/quest.bundle"));
    questRes->ReadSetResource(Bundle(quest, "quest"));
    LogCapture quiet;
    EXPECT_TRUE(questRes->LoadResourceWhenDownloaded());
    EXPECT_EQ(QuestManager::GetInstance().GetQuest<BytesQuest>(3101)->bytes, "q");
    // The count covers the whole test, so the ini load before it has not added a collection of its
    // own.
    EXPECT_EQ(ResourceManagerFactory::GCCount(), 1) << "the quest pack frees memory after its walk";
}

TEST_F(ConfigResourcesTest, ConfigResourceOnlyReleasesItsBytes) {
    auto res = std::make_shared<ConfigResource>(Descriptor(eRT_ConfigRes, "config/any.bundle"));
    // The content of the pack does not matter, as this resource does not walk it; loading just
    // marks it parsed and lets the bytes go.
    res->ReadSetResource(Bundle(PackDescription("ini"), "any"));
    EXPECT_TRUE(res->GetBytes().has_value());
    EXPECT_TRUE(res->LoadResourceWhenDownloaded());
    EXPECT_FALSE(res->GetBytes().has_value());
    EXPECT_TRUE(res->IsParsed());
}

// Holds one case for each rule: an element with another tag that must be ignored, a repeated name,
// and a pack without a Diamond attribute.
constexpr std::string_view kFileCfg =
    "<root>\n"
    "  <pack name=\"main\" Diamond=\"Diamond_main.csv\"/>\n"
    "  <other name=\"main\" Diamond=\"ignored.csv\"/>\n"
    "  <pack name=\"main\" Diamond=\"second.csv\"/>\n"
    "  <pack name=\"bare\"/>\n"
    "</root>\n";

TEST_F(ConfigResourcesTest, SingleFileConfiguration) {
    ASSERT_TRUE(SingleFileCfg::ReadFileCfg(kFileCfg));
    SSingle_FileCfg& cfg = SingleFileCfg::GetTarget();
    EXPECT_EQ(cfg.dicFileCfg.Count(), 2);
    EXPECT_EQ(cfg.GetUseFile("main").strDiamondCSV, "Diamond_main.csv") << "the first entry of a name wins";
    // A known name without the attribute yields null, whereas an unknown name yields the default
    // Diamond.csv. Callers have to expect both.
    EXPECT_TRUE(cfg.GetUseFile("bare").strDiamondCSV.IsNull());
    EXPECT_EQ(cfg.GetUseFile("unknown").strDiamondCSV, "Diamond.csv");
    EXPECT_EQ(cfg.dicFileCfg.Count(), 2) << "the default entry is not stored";

    LogCapture log;
    // This call and the one with an empty root return true although each adds an error to the log,
    // so the result alone does not prove that entries were found.
    EXPECT_TRUE(SingleFileCfg::ReadFileCfg("<root><pack name="));
    EXPECT_EQ(cfg.dicFileCfg.Count(), 0) << "each parse starts empty";
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(SingleFileCfg::ReadFileCfg("<root/>"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);

    // A record of the launcher's own, once it installs itself.
    SSingle_FileCfg launcher;
    // The target is asked for through a function that returns a reference, so the parse writes
    // straight into this local record. TearDown puts the usual target back.
    SingleFileCfg::SetTarget([&]() -> SSingle_FileCfg& { return launcher; });
    SingleFileCfg::ReadFileCfg(kFileCfg);
    EXPECT_EQ(launcher.dicFileCfg.Count(), 2);
}

TEST_F(ConfigResourcesTest, SingleFileConfigurationCopyForOfflineStarts) {
    // Two separate folders make it visible which file is read: false reads the copy in the
    // persistent folder, true the file below the data folder.
    stage::AppFolders::SetDataPath(dir / "data");
    stage::AppFolders::SetPersistentDataPath(dir / "persist");
    EXPECT_FALSE(SingleFileCfg::ReadFileCfg(false)) << "no persistent copy yet";

    const auto zipPath = dir / "filecfg.bundle";
    // The bundle is a zip archive with the XML as its one entry, filecfg. It is written by a small
    // script because this configuration is stored as plain text and not as a pack.
    const std::string script = "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n"
                               "z.writestr('filecfg', open(sys.argv[2],'rb').read())\nz.close()\n";
    cftest::WriteFile(dir / "mk.py", script);
    cftest::WriteFile(dir / "filecfg.xml", kFileCfg);
    // The paths are put in single quotes for the shell, so a temporary folder with spaces in its
    // name works. An exit code other than 0 ends the test here, as nothing below can work without
    // the bundle.
    ASSERT_EQ(cftest::Run(std::string("'") + TERVALO_PYTHON + "' '" + (dir / "mk.py").string() + "' '" +
                          zipPath.string() + "' '" + (dir / "filecfg.xml").string() + "'"),
              0);
    auto res = std::make_shared<SingleFileCfg>(Descriptor(eRT_SingleFileCfg, "config/filecfg.bundle"));
    // Setting the bundle is enough: the entries are parsed and the persistent copy is written at
    // this point, without a call to LoadResourceWhenDownloaded.
    res->ReadSetResource(stage::BundleFile::Open(zipPath));
    EXPECT_EQ(SingleFileCfg::GetTarget().dicFileCfg.Count(), 2);
    // The copy gets a UTF-8 byte order mark in front and is otherwise identical. The bytes held by
    // the resource do not include the mark, so their size equals that of the source text.
    EXPECT_EQ(cftest::ReadFile(dir / "persist/filecfg.xml"), "\xEF\xBB\xBF" + std::string(kFileCfg));
    EXPECT_EQ(res->GetBytes()->size(), kFileCfg.size());

    // Starts the record afresh, so that the entry found below must come from the persistent copy.
    // Reading it back also shows that the mark at its start does no harm.
    SingleFileCfg::GetTarget().Init();
    EXPECT_TRUE(SingleFileCfg::ReadFileCfg(false));
    EXPECT_EQ(SingleFileCfg::GetTarget().GetUseFile("main").strDiamondCSV, "Diamond_main.csv");

    // Uses a pack name that appears in no other text of this test, so finding it proves that the
    // local file was read.
    cftest::WriteFile(dir / "data/config/filecfg.xml", "<r><pack name=\"local\" Diamond=\"l.csv\"/></r>");
    EXPECT_TRUE(SingleFileCfg::ReadFileCfg(true));
    EXPECT_EQ(SingleFileCfg::GetTarget().GetUseFile("local").strDiamondCSV, "l.csv");
}

}  // namespace
