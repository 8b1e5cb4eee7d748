// The root script's host reads, at start, what a developer run's profile
// command stored: the settings screen's three test values, the message
// layer's test version and the launcher's patch switch.

#include <gtest/gtest.h>

#include "HaldenEngine/Launcher/LauncherGameFlow.h"
#include "SceneScripts/GameRootHost.h"
#include "Stage/core/LogSink.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "tests/Stage/TempDir.h"

namespace {

TEST(GameRootHostProfileTest, TheNextStartReadsTheStoredProfileIntoTheScreenTheMessagesAndTheLauncher) {
    stagetest::TempDir folder;
    stage::AppFolders::SetPersistentDataPath(folder.Path());
    stage::KeyValueStore::ResetInstance();
    {
        stage::KeyValueStore& prefs = stage::KeyValueStore::GetInstance();
        prefs.SetInt("VerPatch", 3);
        prefs.SetString("miniVerPatch", "abc");
        prefs.SetInt("testVer", 7);
        ASSERT_TRUE(prefs.Flush());
    }
    stage::KeyValueStore::ResetInstance();
    stage::LogCapture log;
    GameRootHost host;
    host.ReadProfileCommand();
    EXPECT_EQ(SystemSettingLogic::VerPatch, 3);
    EXPECT_EQ(SystemSettingLogic::miniVerPatch, "abc");
    EXPECT_EQ(SystemSettingLogic::testVer, 7);
    EXPECT_EQ(MsgMgrInstance::testVer, 7);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "VerPatch:3 miniVerPatch:abc testVer:7"));
    LauncherGameFlow flow;
    EXPECT_EQ(flow.VerPatch(), 3);

    SystemSettingLogic::ResetProfile();
    stage::KeyValueStore::ResetInstance();
    stage::AppFolders::ResetToDefaults();
}

}  // namespace
