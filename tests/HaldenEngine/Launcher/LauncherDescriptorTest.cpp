// The launcher's builders of configuration-file descriptors.

#include "HaldenEngine/Launcher/Launcher.h"

#include <gtest/gtest.h>

#include <set>

#include "HaldenEngine/Resource/ResInfosResource.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"

namespace {

// Checks the descriptors that the launcher's builders make for configuration files: number,
// address, version, cache flags and load source. Each case calls static Launcher functions and
// reads the ResInfo they return; nothing is downloaded. The builders depend on shared static
// state, namely the injected FileServices, the two catalogue maps, the GlobleConfig and
// GlobleConfig_IP settings and the random source. The fixture resets that state around each case,
// so a case sets up just the parts it needs.
class LauncherDescriptors : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Launcher::ResetToDefaults();
        ResInfosResource::ResetCatalogue();
        GlobleConfig::ResetToDefaults();
        GlobleConfig_IP::ResetToDefaults();
        stage::ChanceSource::ResetInstance();
    }

    // Puts a record in the catalogue, as a parsed catalogue would.
    static std::shared_ptr<ResInfo> Catalogue(const std::string& name, const std::string& url) {
        auto info = std::make_shared<ResInfo>();
        info->nResID = 4242;
        info->strName = name;
        info->strUrl = url;
        info->iType = eRT_Model;
        // Starts as true so that the GetConfigRes case can see the builder clear it; with false
        // that check would prove nothing.
        info->bOnlyDownload = true;
        ResInfosResource::m_mapAllResinfo.Add(info->nResID, info);
        // Both maps get the same object, so a case can compare pointers to tell a catalogue hit
        // from a newly built descriptor.
        ResInfosResource::m_mapAllResinfoByName.Add(name, info);
        return info;
    }

    static void ListDownloaded(std::set<std::string> names) {
        Launcher::FileServices services;
        // The set is captured by value because the lambda stays in the launcher after this
        // function has returned.
        services.hasDownloadedFile = [names](const std::string& n) { return names.count(n) != 0; };
        Launcher::SetFileServices(std::move(services));
    }
};

TEST_F(LauncherDescriptors, ReservedNumbersByType) {
    // -1 is both the number of eRT_MainVersionInfo and the answer for a type without a number of
    // its own, so -1 alone does not identify a type.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {eRT_MainVersionInfo, -1}, {eRT_VersionInfo, -2},  {eRT_PatchVersionFileList, -3},
        {eRT_ConfigRes, -4},       {eRT_CsvList, -5},      {eRT_IniRes, -6},
        {eRT_XMLRes, -7},          {eRT_QuestRes, -8},     {eRT_uLuaRes, -9},
        {eRT_launch_ini, -10},     {eRT_launch_serverlist, -17}, {eRT_launch_verlog, -18},
        {eRT_launch_version, -19}, {eRT_launch_localversion, -20}, {eRT_SingleFileCfg, -21},
        {eRT_ResInfos, -1},        {eRT_Model, -1},        {eRT_Dependence, -1},
        {eRT_launch_verlist, -1},  {eRT_UnKnown, -1},      {99, -1},
    };
    for (const auto& [type, id] : cases) EXPECT_EQ(Launcher::GetConfigResIDByType(type), id) << type;
}

TEST_F(LauncherDescriptors, TheCacheBustingQueryAlwaysHasSevenDigits) {
    for (std::uint32_t seed : {1u, 2u, 0xFFFFFFFFu}) {
        stage::ChanceSource::GetInstance().Seed(seed);
        for (int i = 0; i < 2000; ++i) {
            const std::string q = Launcher::GetRandCacheNumber();
            // Three characters of "?p=" plus seven digits. The ASSERT forms leave the test at the
            // first bad string, before stoi could throw on it.
            ASSERT_EQ(q.size(), 10u) << q;
            ASSERT_EQ(q.substr(0, 3), "?p=");
            const int n = std::stoi(q.substr(3));
            ASSERT_GE(n, 1000000);
            ASSERT_LT(n, 8000000);
        }
    }
}

TEST_F(LauncherDescriptors, GetConfigResExBuildsAPackagedOrDownloadedDescriptor) {
    ListDownloaded({"res.bundle"});
    // The version bundle: query added, from the package by default.
    auto versions = Launcher::GetConfigResEx("versions.bundle", eRT_VersionInfo, "Config/Versions.bundle", 7, true);
    // nResID is unsigned, so a negative reserved number wraps: -2 becomes 2^32 - 2, which is
    // 0xFFFFFFFE.
    EXPECT_EQ(versions->nResID, 0xFFFFFFFEu);  // -2
    EXPECT_EQ(versions->iType, eRT_VersionInfo);
    EXPECT_EQ(versions->iSize, 0);
    EXPECT_EQ(versions->nCacheflags, 0u);
    EXPECT_EQ(versions->iVersion, 7);
    EXPECT_EQ(versions->strName, "versions.bundle");
    EXPECT_TRUE(versions->IsLoadFromLocal());
    // The digits are random, so the length and the fixed front are compared instead: 22 characters
    // of address, 3 of "?p=" and 7 digits make 32. The address given in mixed case is expected in
    // lower case.
    ASSERT_EQ(versions->strUrl.size(), std::string("config/versions.bundle?p=1234567").size());
    EXPECT_EQ(versions->strUrl.substr(0, 25), "config/versions.bundle?p=");

    // A name the downloaded-file list holds comes from the file server
    // through the download cache.
    auto res = Launcher::GetConfigResEx("res.bundle", eRT_ResInfos, "config/res.bundle", 5004, false);
    // The last argument was false here, so no query follows the address.
    EXPECT_EQ(res->strUrl, "config/res.bundle");
    EXPECT_FALSE(res->IsLoadFromLocal());
    EXPECT_EQ(res->nCacheflags, 2u);
    EXPECT_EQ(res->nResID, 0xFFFFFFFFu);  // no reserved number of its own
}

TEST_F(LauncherDescriptors, ACatalogueEntryIsReturnedUnchanged) {
    auto known = Catalogue("mdl_hero", "res/mdl_hero.bundle");
    auto got = Launcher::GetConfigResEx("MDL_HERO", eRT_Model, "config/other.bundle", 9, true);
    // The name is matched without regard to case, and a hit wins over the other arguments: the
    // address, version 9 and the query request leave no trace in the record.
    EXPECT_EQ(got, known);
    EXPECT_EQ(got->strUrl, "res/mdl_hero.bundle");
    EXPECT_EQ(got->nResID, 4242u);
}

TEST_F(LauncherDescriptors, ReplacementPaths) {
    GlobleConfig_IP::m_bUseFakeURL = true;
    Launcher::FileServices services;
    // An empty answer means that the service has no replacement for that name.
    services.cfgFakeUrl = [](const std::string& name) { return name == "xml.bundle" ? "fake/xml_77.bundle" : ""; };
    Launcher::SetFileServices(services);

    auto main =
        Launcher::GetConfigResEx("mainversion.bundle", eRT_MainVersionInfo, "config/mainversion.bundle", 1, false);
    EXPECT_EQ(main->strUrl, GlobleConfig_IP::m_strFakeMainVerURL);
    auto xml = Launcher::GetConfigResEx("xml.bundle", eRT_XMLRes, "config/xml.bundle", 1, true);
    // The query is added to the replacement address too: 18 characters of path and 3 of "?p=" give
    // the 21 compared.
    EXPECT_EQ(xml->strUrl.substr(0, 21), "fake/xml_77.bundle?p=");

    // Without any replacement answer the address is empty and the miss logged.
    Launcher::ResetToDefaults();
    // The reset above took away the service but replacement is still switched on, so the builder
    // gives an empty address and does not fall back to config/csv.bundle.
    stage::LogCapture capture;
    auto csv = Launcher::GetConfigResEx("csv.bundle", eRT_CsvList, "config/csv.bundle", 1, false);
    EXPECT_EQ(csv->strUrl, "");
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "csv.bundle not find fake path"));
}

TEST_F(LauncherDescriptors, GetConfigResUsesTheLauncherIniAddress) {
    Launcher::FileServices services;
    // Mixed case and a closing slash: the result must be lower-cased and joined to "config/"
    // without a second slash.
    services.launcherResUrl = [] { return "HTTP://Files.Example/Res/"; };
    Launcher::SetFileServices(services);
    GlobleConfig_IP::s_iVersion = 12;

    auto csv = Launcher::GetConfigRes("csv.bundle", eRT_CsvList);
    EXPECT_EQ(csv->strUrl, "http://files.example/res/config/csv.bundle");
    EXPECT_EQ(csv->nResID, 0xFFFFFFFBu);  // -5
    EXPECT_EQ(csv->nCacheflags, 2u);
    // The address already starts with the server, so nothing may be put in front of it later.
    EXPECT_FALSE(csv->bNeedAppendURL);
    EXPECT_FALSE(csv->IsLoadFromLocal());
    EXPECT_EQ(csv->iVersion, 12);
    EXPECT_FALSE(csv->bOnlyDownload);

    // A catalogue entry is used, and it is never fetch-only here.
    auto known = Catalogue("ui_main", "res/ui_main.bundle");
    auto got = Launcher::GetConfigRes("ui_main", eRT_UI);
    EXPECT_EQ(got, known);
    // Catalogue() set this flag to true and got is the catalogue's own object, so the builder has
    // changed the shared record, not a copy.
    EXPECT_FALSE(got->bOnlyDownload);
    EXPECT_EQ(got->strUrl, "res/ui_main.bundle");
}

TEST_F(LauncherDescriptors, GetConfigResLocalIsAPackagedFileOfTheTablePackVersion) {
    Launcher::FileServices services;
    // The version must come from this service even though the file asked for is the XML pack.
    services.csvVersion = [] { return 31; };
    Launcher::SetFileServices(services);
    auto xml = Launcher::GetConfigRes_Local("xml.bundle", eRT_XMLRes);
    EXPECT_EQ(xml->strUrl, "config/xml.bundle");
    EXPECT_EQ(xml->strName, "xml.bundle");
    EXPECT_EQ(xml->nResID, 0xFFFFFFF9u);  // -7
    EXPECT_EQ(xml->iVersion, 31);
    EXPECT_EQ(xml->nCacheflags, 0u);
    EXPECT_TRUE(xml->IsLoadFromLocal());
    EXPECT_FALSE(xml->bOnlyDownload);
}

TEST_F(LauncherDescriptors, PackFilesNamedByAVersionLog) {
    GlobleConfig_IP::s_iVersion = 3;
    // Four ways to get null: an empty address, a configuration bundle that is not one of the
    // packs, an art bundle, and a pack name without its ".bundle" ending.
    EXPECT_EQ(Launcher::GetOtherFileResInfo(""), nullptr);
    EXPECT_EQ(Launcher::GetOtherFileResInfo("http://h/patch/RES.bundle"), nullptr);
    EXPECT_EQ(Launcher::GetOtherFileResInfo("http://h/patch/mdl_a.bundle"), nullptr);
    EXPECT_EQ(Launcher::GetOtherFileResInfo("http://h/patch/csv"), nullptr);

    // A backslash also ends the folder part when the name is cut out, yet it stays in the address,
    // which is only lower-cased.
    auto csv = Launcher::GetOtherFileResInfo("Http://H/Patch\\CSV.bundle");
    ASSERT_NE(csv, nullptr);
    EXPECT_EQ(csv->iType, eRT_CsvList);
    EXPECT_EQ(csv->nResID, 0xFFFFFFFBu);
    EXPECT_EQ(csv->strUrl, "http://h/patch\\csv.bundle");
    EXPECT_EQ(csv->strName, "csv.bundle");
    EXPECT_FALSE(csv->IsLoadFromLocal());
    EXPECT_FALSE(csv->bNeedAppendURL);
    // Not loaded locally, yet without the flag value 2 that the other builders give their
    // downloaded files.
    EXPECT_EQ(csv->nCacheflags, 0u);
    EXPECT_EQ(csv->iVersion, 3);

    // The match ignores case but needs the full file name; -1 is the answer for no match, and
    // res.bundle is deliberately among those.
    const std::pair<const char*, std::int32_t> types[] = {
        {"csv.bundle", eRT_CsvList}, {"QUEST.bundle", eRT_QuestRes}, {"ulua.bundle", eRT_uLuaRes},
        {"xml.BUNDLE", eRT_XMLRes},  {"ini.bundle", eRT_IniRes},     {"luainfo.bundle", eRT_ConfigRes},
        {"res.bundle", -1},          {"csv", -1},                    {"", -1},
    };
    for (const auto& [name, type] : types) EXPECT_EQ(Launcher::GetFileType(name), type) << name;
}

}  // namespace
