// The resource catalogue: a bundle made by python3 and openssl with a test
// key, read into the maps by number and by name.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "HaldenEngine/Resource/ResInfosResourceManager.h"
#include "ResourceTestSupport.h"
#include "Stage/assets/BundleFile.h"
#include "tests/TestPaths.h"

using restest::ResourceTest;
using stage::LogCapture;
using stage::LogLevel;

namespace {

// Both sides of the cipher use this pair: SetUp gives it to CipherSettings for reading, and
// MakeBundle passes it to the script for writing. The two values are put between single quotes on
// a shell command line, so neither may contain a single quote.
constexpr const char* kTestKey = "catalogue-test-key";
constexpr const char* kTestIV = "test-iv-16bytes!";

class Catalogue : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        ASSERT_TRUE(CipherSettings::SetFileKey(kTestKey));
        ASSERT_TRUE(CipherSettings::SetIV(kTestIV));
        // The process number keeps test processes running side by side out of each other's
        // directory; the counter does the same for tests within one process.
        dir_ = std::filesystem::temp_directory_path() /
               ("tervalo-catalogue-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        ResourceTest::TearDown();
    }

    // The bundle the fixture script makes from these records (JSON).
    std::vector<std::uint8_t> MakeBundle(const std::string& records, const std::string& extra = {}) {
        const auto json = dir_ / "records.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the script opens it.
        std::ofstream(json) << records;
        const auto out = dir_ / "res.bundle";
        // extra stays unquoted so that the shell splits a value such as --truncate 5 into two
        // arguments.
        const std::string cmd = std::string(TERVALO_PYTHON) + " " + TERVALO_FIXTURES_DIR +
                                "/make_catalogue_bundle.py '" + kTestKey + "' '" + kTestIV + "' " + json.string() +
                                " " + out.string() + " " + extra;
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream in(out, std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Reads a catalogue bundle the way the download slot and manager do.
    bool LoadBundle(std::vector<std::uint8_t> bytes) {
        // This object may go when the function returns: the maps, the count and the loaded flag
        // the tests read are static members of ResInfosResource.
        auto res = std::make_shared<ResInfosResource>(Info(0xFFFFFFF0u, "res", eRT_ResInfos, "config/res.bundle"));
        res->ReadSetResource(stage::BundleFile::FromBytes(std::move(bytes), "res"));
        return res->LoadResourceWhenDownloaded();
    }

    // Joins the JSON without escaping, so the arguments must already be valid inside a JSON
    // string. A single backslash in an address takes four in the C++ source: two reach the JSON
    // and one reaches the record.
    static std::string Record(const std::string& label, const std::string& url, const std::string& name,
                              std::uint32_t id, const std::string& fake = "") {
        return "{\"label\": \"" + label + "\", \"url\": \"" + url + "\", \"name\": \"" + name +
               "\", \"version\": 3, \"size\": 100, \"id\": " + std::to_string(id) +
               ", \"cache\": 0, \"extra\": 5, \"fake\": \"" + fake + "\"}";
    }

    std::filesystem::path dir_;
    static inline int counter_ = 0;
};

TEST_F(Catalogue, RecordsEnterBothMapsWithTheDuplicateRules) {
    const std::string records = "[" + Record("模型", "Res\\\\Hero\\\\MDL_Hero.bundle", "MDL_Hero", 1001) + "," +
                                Record("纹理", "res/tex/tex_a.bundle", "tex_a", 1002, "Fake\\\\Tex_A.bundle") + "," +
                                // same number, new name: only the name map takes it
                                Record("纹理", "res/tex/tex_b.bundle", "tex_b", 1002) + "," +
                                // same name, new number: only the number map takes it
                                Record("声音", "res/mus/mus_a.bundle", "tex_a", 1003) + "," +
                                Record("未知标签", "res/x.bundle", "x", 1004) + "]";
    LogCapture capture;
    ASSERT_TRUE(LoadBundle(MakeBundle(records)));

    // Five records leave four entries in each map: numbers 1001 to 1004, and the names mdl_hero,
    // tex_a, tex_b and x.
    EXPECT_EQ(ResInfosResource::GetResCount(), 4);
    // This is the number of entries, not the highest number, which would be 1004.
    EXPECT_EQ(ResInfosResource::m_MaxOrigResID, 4);
    EXPECT_EQ(ResInfosResource::m_mapAllResinfoByName.Count(), 4);
    EXPECT_TRUE(ResInfosResource::HasLoaded());

    const auto hero = ResInfosResource::GetResInfo(1001);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->iType, eRT_Model);
    EXPECT_EQ(hero->strUrl, "res/hero/mdl_hero.bundle");
    EXPECT_EQ(hero->strName, "mdl_hero");
    EXPECT_EQ(hero->iVersion, 3);
    EXPECT_EQ(hero->iSize, 100);
    EXPECT_EQ(hero->nResExr, 5u);
    // Looked up with capitals, found under the lower-case name; the same object.
    EXPECT_EQ(ResInfosResource::GetResInfo("MDL_Hero", false), hero);

    EXPECT_EQ(ResInfosResource::GetResInfo(1002)->strName, "tex_a");
    EXPECT_EQ(ResInfosResource::GetResInfo(1002)->strFakeUrl, "fake/tex_a.bundle");
    // tex_b can be reached by name only: its descriptor says 1002, but the number 1002 leads to
    // tex_a, which came first.
    EXPECT_EQ(ResInfosResource::GetResInfo("tex_b", false)->nResID, 1002u);
    EXPECT_EQ(ResInfosResource::GetResInfo("tex_a", false)->nResID, 1002u);
    EXPECT_EQ(ResInfosResource::GetResInfo(1003)->iType, eRT_Sound);
    // An unknown label costs the record its type, not its place in the maps.
    EXPECT_EQ(ResInfosResource::GetResInfo(1004)->iType, eRT_UnKnown);

    EXPECT_TRUE(capture.Contains(LogLevel::Error, "same res id---1002"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "same res name---tex_a"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "未知标签 is not the right res type"));

    capture.Clear();
    // Three misses give two messages: passing true as the second argument silences the one for a
    // name. The name is reported in small letters, as it was looked up.
    EXPECT_EQ(ResInfosResource::GetResInfo(77), nullptr);
    EXPECT_EQ(ResInfosResource::GetResInfo("Nothing", false), nullptr);
    EXPECT_EQ(ResInfosResource::GetResInfo("nothing", true), nullptr);
    const std::vector<std::string> expected = {"not found in res ID : 77", "not found in res: nothing"};
    EXPECT_EQ(capture.Messages(), expected);
}

TEST_F(Catalogue, DownloadedFileListSwitchesTheSharedDescriptorForGood) {
    ASSERT_TRUE(LoadBundle(MakeBundle("[" + Record("模型", "res/a.bundle", "mdl_a", 1) + "," +
                                      Record("模型", "res/b.bundle", "mdl_b", 2) + "]")));
    ResInfosResource::SetDownloadedFileCheck([](const std::string& name) { return name == "mdl_a"; });
    // By the time the lookup returns, the check's yes for mdl_a stands in the descriptor: the
    // record came with cache 0 and now holds 2.
    const auto a = ResInfosResource::GetResInfo("mdl_a", false);
    EXPECT_FALSE(a->IsLoadFromLocal());
    EXPECT_EQ(a->nCacheflags, 2u);
    EXPECT_TRUE(ResInfosResource::GetResInfo(2)->IsLoadFromLocal());
    ResInfosResource::SetDownloadedFileCheck(nullptr);
    // No check is installed any more and the lookup goes by number, yet the answer stays: the flag
    // lives in the one descriptor both maps share.
    EXPECT_FALSE(ResInfosResource::GetResInfo(1)->IsLoadFromLocal());
}

TEST_F(Catalogue, UnsafeAddressesNeverEnter) {
    LogCapture capture;
    // Each refused record costs only itself. Record 1 enters, so the load as a whole succeeds.
    // Record 4 has a good address and is refused for its fake one, where the backslash form of a
    // parent step counts too.
    ASSERT_TRUE(LoadBundle(MakeBundle("[" + Record("模型", "res/ok.bundle", "mdl_ok", 1) + "," +
                                      Record("模型", "../../etc/passwd", "mdl_up", 2) + "," +
                                      Record("模型", "/etc/passwd", "mdl_abs", 3) + "," +
                                      Record("模型", "res/b.bundle", "mdl_fake", 4, "..\\\\x") + "," +
                                      Record("模型", "res/\\u0001.bundle", "mdl_ctl", 5) + "]")));
    EXPECT_EQ(ResInfosResource::GetResCount(), 1);
    // Asked with true, because a reported miss would add an Error of its own and spoil the count
    // of four below.
    EXPECT_EQ(ResInfosResource::GetResInfo("mdl_up", true), nullptr);
    EXPECT_EQ(ResInfosResource::GetResInfo("mdl_fake", true), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "ParentStep"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Absolute"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "ControlCharacter"));
}

TEST_F(Catalogue, DamagedOrForeignContentEntersNothing) {
    LogCapture capture;
    const std::string one = "[" + Record("模型", "res/a.bundle", "mdl_a", 1) + "]";
    // Cut inside the last text.
    EXPECT_FALSE(LoadBundle(MakeBundle(one, "--truncate 5")));
    // Enciphered under another key.
    ASSERT_TRUE(CipherSettings::SetFileKey("some other key"));
    // MakeBundle still enciphers with kTestKey; only the reading side has changed, so the two no
    // longer agree.
    EXPECT_FALSE(LoadBundle(MakeBundle(one)));
    ASSERT_TRUE(CipherSettings::SetFileKey(kTestKey));
    EXPECT_EQ(ResInfosResource::GetResCount(), 0);
    EXPECT_FALSE(ResInfosResource::HasLoaded());

    // A count the bytes cannot hold is refused before anything is read.
    std::vector<std::uint8_t> huge = {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3};
    // Read low byte first, the four leading bytes are 0x7FFFFFFF, a count of 2147483647 records
    // with three bytes left to hold them.
    EXPECT_FALSE(ResInfosResource::ParseCatalogue(huge));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot fit"));

    // Two entries, or one that is not a text: no bytes at all.
    EXPECT_FALSE(LoadBundle(restest::MakeZip({{"res", "x"}, {"other", "y"}})));
    EXPECT_FALSE(LoadBundle(restest::MakeZip({{"res", R"({"format": "stage.nodes/1", "root": {"name": "r"}})"}})));
    // An empty catalogue parses but loads nothing.
    EXPECT_FALSE(LoadBundle(restest::MakeZip({{"res", std::string(4, '\0')}})));
    EXPECT_EQ(ResInfosResource::GetResCount(), 0);
}

TEST_F(Catalogue, DependenceDescriptorsAreNumberedAfterTheCatalogue) {
    std::vector<std::shared_ptr<ResInfo>> records;
    // Names count from 0 and numbers from 1, so mdl_5 carries number 6.
    for (std::uint32_t i = 0; i < 100; ++i) records.push_back(Info(i + 1, "mdl_" + std::to_string(i)));
    ASSERT_TRUE(ResInfosResource::ParseCatalogue(ResInfosResource::WriteCatalogue(records)));
    ASSERT_EQ(ResInfosResource::m_MaxOrigResID, 100);

    std::vector<std::uint32_t> numbers;
    // mdl_5 is already a catalogue name, so its descriptor keeps 0 and uses up no number: dep_c
    // follows dep_b by the same step of two that separates dep_b from dep_a.
    for (const char* name : {"dep_a", "dep_b", "mdl_5", "dep_c"}) {
        auto dep = Info(0, name, eRT_Dependence);
        ResInfosResource::AddDependResInfo(dep);
        numbers.push_back(dep->nResID);
    }
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{3100, 3102, 0, 3104}));
    EXPECT_EQ(ResInfosResource::GetResInfo(3102)->strName, "dep_b");
    EXPECT_EQ(ResInfosResource::GetResInfo("mdl_5", false)->nResID, 6u);
}

TEST_F(Catalogue, RequestedThroughItsManagerItLoadsInALaterFrame) {
    ResourceManagerFactory::RegManager(eRT_ResInfos, std::make_shared<ResInfosResourceManager>());
    slot->bundles["res"] = MakeBundle("[" + Record("UI", "ui/ui_login.bundle", "ui_login", 14) + "]");
    std::shared_ptr<Resource> seen;
    auto res = ResourceManagerFactory::LoadResource(
        Info(0xFFFFFFF0u, "Res", eRT_ResInfos, "Config\\Res.bundle"),
        ResourceLoadedCallBack([&](const std::shared_ptr<Resource>& r) { seen = r; }));
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->GetResLoadPriority(), eRLP_Highest);
    EXPECT_EQ(res->GetResInfo()->strUrl, "config/res.bundle");
    EXPECT_EQ(res->GetResInfo()->strName, "res");
    // The request returns before anything is parsed; the maps fill only in the frames that follow.
    EXPECT_FALSE(ResInfosResource::HasLoaded());
    Frames(3);
    ASSERT_EQ(seen, res);
    EXPECT_TRUE(res->IsLoaded());
    EXPECT_TRUE(res->IsParsed());
    EXPECT_FALSE(res->GetBytes().has_value());
    EXPECT_EQ(res->GetBundle(), nullptr);
    EXPECT_EQ(ResInfosResource::GetResInfo("ui_login", false)->iType, eRT_UI);
    EXPECT_EQ(Resource::ms_uTotalSize, static_cast<std::uint32_t>(ResInfosResource::WriteCatalogue(
                                           std::vector<std::shared_ptr<ResInfo>>{ResInfosResource::GetResInfo(14)})
                                           .size()));

    // Released, it goes one second later; the catalogue's maps stay.
    ResourceManagerFactory::UnLoadResource(res);
    Frames(3);
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_ResInfos)->GetResourceRef(res->GetResInfo()), nullptr);
    EXPECT_TRUE(ResInfosResource::HasLoaded());
}

}  // namespace
