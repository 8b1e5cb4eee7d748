// What the root script drives of the start-up chain: the load bar, the
// table pack's continuation and the launcher start; and the launcher's
// hand-overs to the game.

#include "GameFlowTestSupport.h"

#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ProgressBar.h"
#include "Stage/ui/Widget.h"
#include "Stage/ui/ClipPanel.h"
#include "HaldenEngine/Launcher/LauncherLog.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/GameFlow/GameLauncherFlow.h"

namespace {

using flowtest::GameFlowTest;

// Takes GameLaunch and GameLauncherFlow through parts of a start-up and reads the outcome from
// static flags, named scene nodes and the launcher log's stage table. Each test first makes the
// nodes or sets the flags that the call under test depends on. The last test follows one flow
// object from the network check, through the loading display, to the hand-over that opens the
// login. Flags such as ResParsed and m_bVerifyResource are static, so their values outlive the
// call that set them.
TEST_F(GameFlowTest, TheLoadBarIsDrawnBetweenTwoStages) {
    auto* bar = stage::World::GetInstance().CreateNode(GameLaunch::kLogoSliderName)->AddComponent<stage::ProgressBar>();
    // The share 30/60 puts the bar halfway between the percents of the two stages, and that
    // midpoint is 0.8.
    GameLaunch::Instance().CalcLoadPercent(eResLoadStage_UI, eResLoadStage_Other_Objects, 30, 60);
    EXPECT_FLOAT_EQ(bar->Value(), 0.8f);
    // The share is not clamped: 45/30 gives 1.5, so the bar goes from 0.2 by one and a half spans
    // of 0.1 to 0.35.
    GameLaunch::Instance().CalcLoadPercent(eResLoadStage_Cfg, eResLoadStage_Quest, 45, 30);
    EXPECT_FLOAT_EQ(bar->Value(), 0.2f + 1.5f * 0.1f) << "past the stage's end, as the table counter may run";
}

TEST_F(GameFlowTest, TheTablesCountAsReadyOnlyOnceThePackIsParsed) {
    GameLaunch::Instance().OnIniResLoaded_Sixth(nullptr);
    EXPECT_FALSE(GlobleConfig::m_bInitCsvOk);
    CSVListResource::ResParsed = true;
    GameLaunch::Instance().OnIniResLoaded_Sixth(nullptr);
    EXPECT_TRUE(GlobleConfig::m_bInitCsvOk);
}

TEST_F(GameFlowTest, TheLauncherStartTakesLocalBundlesUnlessTheServerAsksForVerifiedOnes) {
    stage::LogCapture quiet;
    GameLaunch::Instance().OnStartLauncher();
    EXPECT_TRUE(GlobleConfig::m_bLauncher);
    EXPECT_TRUE(GlobleConfig::IsLoadResourceFromLocalBundle());

    // The first start has already raised the static m_bLauncher, so without this reset the second
    // check of it would prove nothing.
    flowtest::ResetGameFlow();
    LogicCommon::m_bVerifyResource = true;
    GameLaunch::Instance().OnStartLauncher();
    EXPECT_TRUE(GlobleConfig::m_bLauncher);
    EXPECT_TRUE(GlobleConfig::IsLoadResourceFromHttp());
}

TEST_F(GameFlowTest, TheGamesLauncherFlowHandsOverToTheChainAndAsksTheDevice) {
    GameLauncherFlow flow;
    stage::AppInfo& app = stage::AppInfo::GetInstance();
    EXPECT_TRUE(flow.NetIsOk());
    app.SetReachability(stage::NetworkReachability::NotReachable);
    EXPECT_FALSE(flow.NetIsOk());
    app.SetReachability(stage::NetworkReachability::ViaLocalAreaNetwork);

    stage::SceneNode* picture = stage::World::GetInstance().CreateNode(GameLaunch::kLauncherPictureName);
    auto* widget = picture->AddComponent<stage::Widget>();
    // A value other than 1 shows that the flow sets the alpha itself when it shows the picture.
    widget->SetAlpha(0.25f);
    flow.SetLauncherInfoVisable(true);
    EXPECT_TRUE(picture->ActiveSelf());
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.0f);
    flow.SetLauncherInfoVisable(false);
    EXPECT_FALSE(picture->ActiveSelf());
    stage::SceneNode* logo = stage::World::GetInstance().CreateNode(GameLaunch::kLoadLogoName);
    // Hiding comes first, while the logo is still active; the later show then has to reach a node
    // that is already inactive.
    GameLaunch::Instance().SetLoadInfoVisable(false);
    EXPECT_FALSE(logo->ActiveSelf());
    GameLaunch::Instance().SetLoadInfoVisable(true);
    EXPECT_TRUE(logo->ActiveSelf()) << "found once, while it was active";

    // The loading display: each stage's text and percent, the launcher-INI
    // form, and the download warning panel.
    auto* bar = stage::World::GetInstance().CreateNode(GameLaunch::kLogoSliderName)->AddComponent<stage::ProgressBar>();
    auto* warm = stage::World::GetInstance().CreateNode("GameDownLoadWarm")->AddComponent<stage::ClipPanel>();
    stage::LogCapture quiet;
    for (const eResLoadStage stage : {eResLoadStage_ResInfo, eResLoadStage_Csv, eResLoadStage_UI}) {
        flow.SetLoadInfo(stage);
        const StageInfo* info = LauncherLog::Instance().GetStageInfo(stage);
        EXPECT_EQ(GameMain::GetInstance().SceneProcessInfo().strCurInfo, info->m_Info);
        EXPECT_FLOAT_EQ(bar->Value(), info->m_fPercent);
    }
    // The loop ended on eResLoadStage_UI. The literal pins the text itself, where the loop only
    // checks that the display agrees with the stage table.
    EXPECT_EQ(GameMain::GetInstance().SceneProcessInfo().strCurInfo, "加载UI信息");
    const auto& launcherTexts = LauncherLog::Instance().m_mapLauncherLog;
    ASSERT_FALSE(launcherTexts.empty());
    // This form takes a text key and its own percent instead of a stage, so 0.4 does not come from
    // the stage table.
    flow.SetLauncherLoadInfo(launcherTexts.begin()->first, 0.4f);
    EXPECT_EQ(GameMain::GetInstance().SceneProcessInfo().strCurInfo, launcherTexts.begin()->second);
    EXPECT_FLOAT_EQ(bar->Value(), 0.4f);
    flow.SetGameDownLoadWarm(true);
    EXPECT_FLOAT_EQ(warm->Alpha(), 1.0f);
    flow.SetGameDownLoadWarm(false);
    EXPECT_FLOAT_EQ(warm->Alpha(), 0.0f);

    SingletonManager::GetInstance().AddSingleton(GameMain::kRegistryName, &GameMain::GetInstance());
    LogicCommon::m_bRecvedLoginInfo = true;
    // The capture spans both calls below, so the count of one means that RunGame and RunToGameRun
    // together hand over once.
    stage::LogCapture log;
    flow.RunGame();
    EXPECT_TRUE(GameLaunch::Instance().RunToGameRun());
    EXPECT_EQ(flowtest::Handovers(log), 1u);
    EXPECT_TRUE(flowtest::AtLogin()) << "the login opens";
}

}  // namespace
