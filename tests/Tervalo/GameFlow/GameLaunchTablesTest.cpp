// The load chain's answers from the tables themselves: the necessary
// resources, the preload table, the recharge products and the bar the shared
// table rules draw, each with its table loaded and before the pack made it.

#include "GameFlowTestSupport.h"

#include <algorithm>
#include <optional>

#include "HaldenEngine/Launcher/LauncherLog.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ProgressBar.h"
#include "Tervalo/GameFlow/GameLaunchHost.h"
#include "Tervalo/GameFlow/GameTableCommonPreloader.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CDiamondTableFixture.h"
#include "TervaloUtil/Tables/CNecessaryResTableFixture.h"
#include "TervaloUtil/Tables/CPreloadResourceTableFixture.h"

namespace {

using flowtest::LoadTable;
using Names = std::optional<std::vector<std::string>>;

// The base's table answers; only the loads are held back.
class TableLaunchHost : public GameLaunchHost {
public:
    void LoadNecessary(const std::shared_ptr<ResInfo>& info) override { loads.push_back(info->strName); }
    std::vector<std::string> loads;
};

class GameLaunchTablesTest : public flowtest::GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        ResInfosResource::ResetCatalogue();
        GameLaunch::SetHost(host);
    }
    void TearDown() override {
        GameLaunch::SetHost(nullptr);
        ResInfosResource::ResetCatalogue();
        GameFlowTest::TearDown();
    }
    static void Record(const std::string& name, std::uint32_t number) {
        auto info = std::make_shared<ResInfo>();
        info->strName = name;
        info->strUrl = "res/" + name;
        info->nResID = number;
        ResInfosResource::m_mapAllResinfoByName.Add(name, info);
    }
    static void Complete(const std::string& name) {
        GameLaunch::Instance().OnFirstResLoadCallBack(
            std::make_shared<Resource>(ResInfosResource::GetResInfo(name, false)));
    }
    static void LoadNecessaryTable(const std::vector<std::pair<std::string_view, std::string_view>>& rows) {
        CNecessaryResTableFixture necessary;
        for (const auto& [id, name] : rows) necessary.Row({{"m_nID", id}, {"m_strName", name}});
        LoadTable<CNecessaryResTable>(necessary);
    }
    static float Percent(eResLoadStage stage) { return LauncherLog::Instance().GetStageInfo(stage)->m_fPercent; }

    std::shared_ptr<TableLaunchHost> host = std::make_shared<TableLaunchHost>();
};

TEST_F(GameLaunchTablesTest, TheTablesAnswerInFileOrderAndNoneBeforeThePackMadeThem) {
    EXPECT_EQ(host->NecessaryResNames(), std::nullopt);
    EXPECT_FALSE(host->HasPreloadTable());
    EXPECT_EQ(host->DiamondProducts(), std::nullopt);

    LoadNecessaryTable({{"7", "mdl_a"}, {"3", "vfx_guangquan01"}, {"5", "ui_game_main"}});
    CDiamondTableFixture diamonds;
    diamonds.Row({{"m_nID", "2"}, {"m_strSendString", "tv.diamond.300"}});
    diamonds.Row({{"m_nID", "1"}, {"m_strSendString", "tv.diamond.60"}});
    LoadTable<CDiamondTable>(diamonds);
    LoadTable<CPreloadResourceTable>(CPreloadResourceTableFixture());

    EXPECT_EQ(host->NecessaryResNames(), (Names{{"mdl_a", "vfx_guangquan01", "ui_game_main"}})) << "not by key";
    EXPECT_EQ(host->DiamondProducts(), (Names{{"tv.diamond.300", "tv.diamond.60"}}));
    EXPECT_TRUE(host->HasPreloadTable());
}

// Table 41 drives the loads and the shared table rules move the bar through
// the preloader the game installs: preload types + necessary files - 1 steps
// from the start of the other objects' stage to its end.
TEST_F(GameLaunchTablesTest, TableFortyOneDrivesTheLoadsAndTheSharedRulesMoveTheBar) {
    TableCommon::Instance().SetPreloader(std::make_unique<GameTableCommonPreloader>());
    auto* bar = stage::World::GetInstance().CreateNode(GameLaunch::kLogoSliderName)->AddComponent<stage::ProgressBar>();
    Record("vfx_guangquan01", 41);
    Record("mdl_a", 42);
    Record("ui_game_main", 43);
    LoadNecessaryTable({{"1", "vfx_guangquan01"}, {"2", "mdl_a"}, {"3", "ui_game_main"}});
    CPreloadResourceTableFixture preload;
    preload.Row({{"m_nID", "1"}, {"m_strResName", "mdl_a"}});
    LoadTable<CPreloadResourceTable>(preload);
    stage::LogCapture quiet;

    GameLaunch::Instance().LoadOthers();
    EXPECT_EQ(host->loads, (std::vector<std::string>{"vfx_guangquan01", "mdl_a"}));
    EXPECT_EQ(CPreloadResourceTable::Instance()->m_preloadTable.Count(), 1) << "ParseData ran";
    const float start = Percent(eResLoadStage_Start_Other);
    const float end = Percent(eResLoadStage_Other_Objects);
    for (const auto& [name, step] : {std::pair{"vfx_guangquan01", 1}, std::pair{"mdl_a", 2}}) {
        Complete(name);
        EXPECT_FLOAT_EQ(bar->Value(), start + (end - start) * static_cast<float>(step) / 3.0f) << name;
    }
    EXPECT_EQ(host->loads.back(), "ui_game_main");
    EXPECT_EQ(GameLaunch::UILoadStep, 0);
}

TEST_F(GameLaunchTablesTest, WithoutThePreloadTableTheBarStays) {
    TableCommon::Instance().SetPreloader(std::make_unique<GameTableCommonPreloader>());
    auto* bar = stage::World::GetInstance().CreateNode(GameLaunch::kLogoSliderName)->AddComponent<stage::ProgressBar>();
    bar->SetValue(0.25f);
    for (const char* name : {"vfx_guangquan01", "mdl_a", "ui_game_main"}) Record(name, 1);
    LoadNecessaryTable({{"1", "vfx_guangquan01"}, {"2", "mdl_a"}, {"3", "ui_game_main"}});
    stage::LogCapture quiet;
    GameLaunch::Instance().LoadOthers();
    Complete("vfx_guangquan01");
    EXPECT_EQ(GameLaunch::Instance().GetCurNecessaryFileCount(), 2);
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
}

TEST_F(GameLaunchTablesTest, WithoutTableFortyOneTheGameUIIsRequestedByName) {
    Record("ui_game_main", 6);
    stage::LogCapture log;
    GameLaunch::Instance().LoadOthers();
    EXPECT_EQ(host->loads, (std::vector<std::string>{"ui_game_main"}));
    EXPECT_EQ(GameLaunch::UILoadStep, 0);
    const auto messages = log.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "failed to load necessary table"), messages.end());
}

}  // namespace
