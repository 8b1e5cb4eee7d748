// What the root script drives of the start-up chain: the load bar, the
// table pack's continuation and the launcher start.

#include "GameFlowTestSupport.h"

#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ProgressBar.h"

namespace {

using flowtest::GameFlowTest;

TEST_F(GameFlowTest, TheLoadBarIsDrawnBetweenTwoStages) {
    auto* bar = stage::World::GetInstance().CreateNode(GameLaunch::kLogoSliderName)->AddComponent<stage::ProgressBar>();
    GameLaunch::Instance().CalcLoadPercent(eResLoadStage_UI, eResLoadStage_Other_Objects, 30, 60);
    EXPECT_FLOAT_EQ(bar->Value(), 0.8f);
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

    flowtest::ResetGameFlow();
    LogicCommon::m_bVerifyResource = true;
    GameLaunch::Instance().OnStartLauncher();
    EXPECT_TRUE(GlobleConfig::m_bLauncher);
    EXPECT_TRUE(GlobleConfig::IsLoadResourceFromHttp());
}

}  // namespace
