// The load chain's answers from the tables themselves: the necessary
// resources, the preload table, the recharge products and the bar the shared
// table rules draw, each with its table loaded and before the pack made it.

#include "LaunchLoadSupport.h"

#include <algorithm>
#include <optional>

#include "HaldenEngine/Launcher/LauncherLog.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ProgressBar.h"
#include "Tervalo/GameFlow/GameTableCommonPreloader.h"
#include "Tervalo/Purchase/Purchase.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CPreloadResourceTableFixture.h"

namespace {

using flowtest::LoadTable;

class GameLaunchTablesTest : public flowtest::LaunchLoadTest {
protected:
    void Record(const std::string& name, std::uint32_t number) { LaunchLoadTest::Record(name, "res/" + name, number); }
    static float Percent(eResLoadStage stage) { return LauncherLog::Instance().GetStageInfo(stage)->m_fPercent; }
};

// The rows are taken in the order of the file, not by key, and the game UI
// still comes last.
TEST_F(GameLaunchTablesTest, TheTablesDriveTheLoadsAndTheProductsInFileOrder) {
    Purchase* purchase = stage::World::GetInstance().CreateNode(Purchase::kObjectName)->AddComponent<Purchase>();
    Record("mdl_a", 7);
    Record("vfx_guangquan01", 3);
    Record("ui_game_main", 5);
    LoadNecessaryTable({"mdl_a", "vfx_guangquan01", "ui_game_main"});
    LoadDiamondTable({{"2", "tv.diamond.300"}, {"1", "tv.diamond.60"}});
    stage::LogCapture quiet;

    GameLaunch::Instance().LoadNecessaryResources();
    EXPECT_EQ(purchase->productInfo, (std::vector<std::string>{"tv.diamond.300", "tv.diamond.60"}));
    ASSERT_TRUE(DeliverOne());
    ASSERT_TRUE(DeliverOne());
    ASSERT_TRUE(DeliverGameUI());
    EXPECT_EQ(slot->fetched, (std::vector<std::string>{"mdl_a", "vfx_guangquan01", "ui_game_main"}));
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
    LoadNecessaryTable({"vfx_guangquan01", "mdl_a", "ui_game_main"});
    CPreloadResourceTableFixture preload;
    preload.Row({{"m_nID", "1"}, {"m_strResName", "mdl_a"}});
    LoadTable<CPreloadResourceTable>(preload);
    stage::LogCapture quiet;

    GameLaunch::Instance().LoadOthers();
    EXPECT_EQ(CPreloadResourceTable::Instance()->m_preloadTable.Count(), 1) << "ParseData ran";
    const float start = Percent(eResLoadStage_Start_Other);
    const float end = Percent(eResLoadStage_Other_Objects);
    for (const auto& [name, step] : {std::pair{"vfx_guangquan01", 1}, std::pair{"mdl_a", 2}}) {
        ASSERT_TRUE(DeliverOne()) << name;
        EXPECT_EQ(slot->fetched.back(), name);
        EXPECT_FLOAT_EQ(bar->Value(), start + (end - start) * static_cast<float>(step) / 3.0f) << name;
    }
    EXPECT_EQ(GameLaunch::UILoadStep, 0) << "the game UI is asked for once the others are in";
    ASSERT_TRUE(DeliverGameUI());
    EXPECT_EQ(slot->fetched.back(), "ui_game_main");
}

TEST_F(GameLaunchTablesTest, WithoutThePreloadTableTheBarStays) {
    TableCommon::Instance().SetPreloader(std::make_unique<GameTableCommonPreloader>());
    auto* bar = stage::World::GetInstance().CreateNode(GameLaunch::kLogoSliderName)->AddComponent<stage::ProgressBar>();
    bar->SetValue(0.25f);
    std::uint32_t number = 0;
    for (const char* name : {"vfx_guangquan01", "mdl_a", "ui_game_main"}) Record(name, ++number);
    LoadNecessaryTable({"vfx_guangquan01", "mdl_a", "ui_game_main"});
    stage::LogCapture quiet;
    GameLaunch::Instance().LoadOthers();
    ASSERT_TRUE(DeliverOne());
    EXPECT_EQ(GameLaunch::Instance().GetCurNecessaryFileCount(), 2);
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
}

TEST_F(GameLaunchTablesTest, WithoutTableFortyOneTheGameUIIsRequestedByName) {
    Record("ui_game_main", 6);
    stage::LogCapture log;
    GameLaunch::Instance().LoadOthers();
    EXPECT_EQ(GameLaunch::UILoadStep, 0);
    ASSERT_TRUE(DeliverGameUI());
    EXPECT_EQ(slot->fetched, (std::vector<std::string>{"ui_game_main"}));
    const auto messages = log.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "failed to load necessary table"), messages.end());
}

}  // namespace
