// A table pack larger than one walk's budget: the root script's frame step
// continues the walk and hands the pack on once, to the launcher when the
// resources come over HTTP, else to the start-up chain.

#include "GameTestSupport.h"

#include "HaldenEngine/Config/CsvExWrapper.h"
#include "HaldenEngine/Launcher/LauncherGameFlow.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/core/LogSink.h"
#include "tests/HaldenEngine/Config/ConfigTestSupport.h"

namespace {

using gametest::GameTest;

class RowsTable : public CsvExWrapper {
public:
    static std::shared_ptr<CsvExWrapper> CreateTable() { return std::make_shared<RowsTable>(); }
};

class CountingFlow : public LauncherGameFlow {
public:
    void LoadOthers() override { ++loadOthers; }
    int loadOthers = 0;
};

class TablePackTest : public GameTest {
protected:
    // A loaded pack of 200 tables whose first walk stopped at its budget.
    std::shared_ptr<CSVListResource> LoadPausedPack() {
        auto d = cftest::PackDescription("csv");
        for (int n = 1001; n <= 1200; ++n) {
            CsvManager::GetInstance().AddCSVCreate(n, RowsTable::CreateTable, "");
            d["entries"].push_back(cftest::Entry(n, "csv/T", "a\nid\nint\n1\n"));
        }
        d["bundle"] = "csv";
        d["bundle_extra"] = nlohmann::json::array();
        auto info = std::make_shared<ResInfo>();
        info->iType = eRT_CsvList;
        info->strUrl = "config/csv.bundle";
        info->strName = "csv.bundle";
        auto pack = std::make_shared<CSVListResource>(info);
        pack->ReadSetResource(stage::BundleFile::FromBytes(cftest::MakePack(dir, d), "csv"));
        pack->m_bDownloadSucceed = true;
        pack->LoadResourceWhenDownloaded();
        return pack;
    }

    cftest::TestKeys keys;
    cftest::TempDir dir;
    std::shared_ptr<CountingFlow> flow = std::make_shared<CountingFlow>();
};

TEST_F(TablePackTest, OverHttpTheLauncherGetsThePackOnceItsWalkHasEnded) {
    Launcher::SetGameFlow(flow);
    MakeGame();
    stage::LogCapture quiet;
    fx.Step();  // the start step registers the tables
    const auto pack = LoadPausedPack();
    EXPECT_EQ(pack->LastIndex(), 188);
    EXPECT_FALSE(CSVListResource::ResParsed);
    fx.Step();
    EXPECT_EQ(pack->LastIndex(), 200) << "the next frame walks the other 12";
    EXPECT_TRUE(CSVListResource::ResParsed);
    EXPECT_EQ(flow->loadOthers, 1);
    fx.Step(5);
    EXPECT_EQ(flow->loadOthers, 1) << "handed on once";
    Launcher::SetGameFlow(nullptr);
}

TEST_F(TablePackTest, FromThePackageTheStartUpChainGetsIt) {
    Launcher::SetGameFlow(flow);
    GameSettings s;
    s.m_bLoadFromLocalBundle = true;
    MakeGame(s);
    stage::LogCapture quiet;
    fx.Step();
    const auto pack = LoadPausedPack();
    EXPECT_FALSE(GlobleConfig::m_bInitCsvOk);
    fx.Step();
    EXPECT_EQ(pack->LastIndex(), 200);
    EXPECT_FALSE(GlobleConfig::IsLoadResourceFromHttp());
    EXPECT_TRUE(GlobleConfig::m_bInitCsvOk);
    EXPECT_EQ(flow->loadOthers, 0);
    Launcher::SetGameFlow(nullptr);
}

}  // namespace
