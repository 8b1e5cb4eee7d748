// The root script: its creation steps in order, the repeating timer, the
// UI camera fit, the start record, the frame step and the application's end.

#include "GameTestSupport.h"

#include <algorithm>
#include <cstdlib>

#include "HaldenEngine/Resource/ResourceAsync.h"
#include "HaldenEngine/Scene/Quadtree.h"
#include "SceneScripts/EditorGlobleConfig.h"
#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/net/FakeHttpClient.h"
#include "Stage/render/LightSource.h"
#include "Stage/ui/ProgressBar.h"
#include "Stage/ui/UiCamera.h"
#include "tests/Stage/net/NetTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using gametest::GameTest;
using gametest::Log;
using stage::LogCapture;
using stage::LogLevel;

// Settings that differ from every default they touch.
GameSettings Distinct() {
    // The creation test compares what each of these values turned into, so a value equal to a
    // default would hide a step that was never run. m_UICamera must match the node name used by
    // PutUiCamera.
    GameSettings s;
    s.m_UICamera = "GameMainUICamera";
    s.FileServer = "http://files.example";
    s.FilerServerIP = "http://10.0.0.9";
    s.m_bDebugMoney = true;
    s.LoginParameter = "bundle|1.0|42|hero|pw";
    s.m_bIgnoreSkin = true;
    s.m_bComCoreStep = true;
    s.m_bAlwaysSkin = true;
    s.NotExploreMap = true;
    s.bOpenCh = false;
    s.bOpenCreateGift = true;
    s.bOpenSideBarReward = true;
    s.bOpenDebugLog = false;
    s.bOpenDebugWarn = true;
    s.bOpenDebugError = false;
    s.PlatformType = ePlatform_WX_ALI_Pay;
    s.AdvPlatform = eBaiDu;
    s.TapPlay_H5Pay = true;
    s.PLTType = PLT_Android;
    return s;
}

// The game finds its camera by this node name, taken from m_UICamera, so the node has to exist
// before the game is created. The world owns the camera; the returned pointer serves for reading
// its size.
stage::UiCamera* PutUiCamera(float size) {
    auto* camera = stage::World::GetInstance().CreateNode("GameMainUICamera")->AddComponent<stage::UiCamera>();
    camera->SetOrthographicSize(size);
    return camera;
}

TEST_F(GameTest, CreationRunsItsStepsInOrder) {
    // At 4 to 3 the fit is about 1.333, which differs from the camera's starting size of 1 and so
    // makes the fitting step visible.
    stage::ScreenInfo::GetInstance().SetSize(1024, 768);
    auto* camera = PutUiCamera(1.0f);
    auto* sun = stage::World::GetInstance().CreateNode("GameMainLight")->AddComponent<stage::LightSource>();
    // The 7 is a marker: the physics set-up leaves 0 here, which shows that it ran.
    SceneManager::GetInstance().GetQuadtree().fRadius = 7.0f;
    Game& game = MakeGame(Distinct());

    // The whole log is compared, so an extra, missing or swapped entry fails. Steps that write no
    // entry are checked below through the state they leave.
    EXPECT_EQ(*log, (Log{"ReadProfileCommand callbacks=set platform=0", "Skin.bIgnoreSkin 1",
                         "FennicSdk.g_platform 3", "FennicSdk.AdvtisePlatform 2", "Purchase.TapPlay_H5Pay 1",
                         "UseChannelSDK_SetMainOBJ Game sleep=-1",
                         "LoginNet.SetLoginParameter bundle|1.0|42|hero|pw fileServer="}));
    EXPECT_EQ(SceneManager::GetInstance().GetQuadtree().fRadius, 0.0f) << "the physics set-up, last";
    EXPECT_EQ(MsgMgrInstance::PlatForm, PLT_Android);
    EXPECT_TRUE(LogicCommon::bAlwaysSkin);
    EXPECT_TRUE(CommonDefine::m_bComCore1);
    EXPECT_TRUE(LogicCommon::NotExploreMap);
    EXPECT_FALSE(LogicCommon::IsOpenRc());
    EXPECT_TRUE(LogicCommon::IsOpenCreateGift());
    EXPECT_TRUE(LogicCommon::IsOpenSideBarReward());
    EXPECT_NE(camera->OrthographicSize(), 1.0f) << "fitted before the login parameter";
    EXPECT_EQ(GlobleConfig_IP::s_FileServer, "http://files.example") << "then the start parameters";
    // Each log switch takes its namesake setting.
    EXPECT_FALSE(DebugCustom::EnableLog);
    EXPECT_TRUE(DebugCustom::EnableLogWarn);
    EXPECT_FALSE(DebugCustom::EnableLogError);
    EXPECT_NE(game.Node()->GetComponent<EditorGlobleConfig>(), nullptr);
    EXPECT_NE(game.Node()->GetComponent<ResourceAsync>(), nullptr);
    // The game was not told about this light; it picks it up from the scene during creation.
    EXPECT_EQ(GlobleConfig::s_MainLight.Get(), sun);
    EXPECT_TRUE(game.IsInvoking("Repeat"));
}

// The login parameter is filled in while m_bDebugMoney keeps its default, so the text alone does
// not cause the call. The log is searched by fragments, because the remaining entries are not this
// test's concern.
TEST_F(GameTest, TheLocalVersionSkipsTheChannelSdkAndWithoutDebugMoneyNoLoginParameter) {
    GameSettings s;
    s.m_bLocalVersion = true;
    s.LoginParameter = "bundle|1.0|42|hero|pw";
    MakeGame(s);
    for (const std::string& entry : *log) {
        EXPECT_EQ(entry.find("UseChannelSDK"), std::string::npos);
        EXPECT_EQ(entry.find("SetLoginParameter"), std::string::npos);
    }
    EXPECT_TRUE(GlobleConfig::LocalVersion());
}

TEST_F(GameTest, TheRepeatTimerFiresAtOnceThenEveryFifteenSeconds) {
    CommonDefine::m_bComCore = true;  // the pings are reported only then
    MakeGame();
    // The count is read afresh at each call. One ping is added per firing, so it equals the number
    // of firings so far.
    const auto pings = [] { return MsgMgrInstance::GetInstance().m_lstCheckMsg.Count(); };
    LogCapture quiet;
    fx.SetFrameDelta(0.25);
    fx.Step();
    EXPECT_EQ(pings(), 1);
    // The first firing came with the first frame, at 0.25 s. This brings the time to 14.25 s,
    // still short of the next one; the following 1.5 s reach 15.75 s and the last 15.5 s reach
    // 31.25 s, each passing one more firing.
    fx.StepSeconds(14.0);
    EXPECT_EQ(pings(), 1);
    fx.StepSeconds(1.5);
    EXPECT_EQ(pings(), 2);
    fx.StepSeconds(15.5);
    EXPECT_EQ(pings(), 3);
}

// 1.7777778 / (width / height) in single precision, as python3 computes it.
float PythonFit(int width, int height) {
    // Rounding after each operation gives the result of a float division in C++: 1024 / 768 is
    // 1.3333334, and 1.7777778 divided by that is 1.3333333. A computation in double precision
    // could differ in the last digit, and the callers compare exactly.
    const std::string script =
        "import struct\n"
        "f = lambda x: struct.unpack('f', struct.pack('f', x))[0]\n"
        "print(repr(f(f(1.7777778) / f(f(" + std::to_string(width) + ") / f(" + std::to_string(height) + ")))))\n";
    const auto r = externaltool::RunCommand(externaltool::Python() + " -c \"" + script + "\"");
    EXPECT_EQ(r.status, 0);
    // The script prints a float value with the digits of a double, so converting it back loses
    // nothing. Text that is not a number would give 0.
    return static_cast<float>(std::strtod(r.out.c_str(), nullptr));
}

TEST_F(GameTest, TheUICameraFitsTheScreensAspect) {
    stage::ScreenInfo& screen = stage::ScreenInfo::GetInstance();
    GameSettings s;
    s.m_UICamera = "GameMainUICamera";
    // The fit happens during creation, so both the screen size and the camera have to be in place
    // before MakeGame.
    screen.SetSize(1024, 768);
    auto* camera = PutUiCamera(1.0f);
    const Game& game = MakeGame(s);
    const float narrow = PythonFit(1024, 768);
    EXPECT_EQ(camera->OrthographicSize(), narrow);
    EXPECT_NEAR(narrow, 1.3333333f, 1e-6f);
    // The game remembers the size it has fitted to; later frames compare the screen with it to
    // notice a resize.
    EXPECT_EQ(game.OldWidth(), 1024);
    EXPECT_EQ(game.OldHeight(), 768);
}

TEST_F(GameTest, AWideScreenKeepsTheCamerasOwnSizeUntilAResize) {
    stage::ScreenInfo& screen = stage::ScreenInfo::GetInstance();
    GameSettings s;
    s.m_UICamera = "GameMainUICamera";
    // The screen is 2.37 times as wide as high, so the fit is 1.7777778 / 2.3703704 = 0.75. A fit
    // below 1 does not replace the camera's size.
    screen.SetSize(2560, 1080);
    auto* camera = PutUiCamera(5.0f);
    MakeGame(s);
    EXPECT_EQ(camera->OrthographicSize(), 5.0f) << "the fit " << PythonFit(2560, 1080) << " is below 1";
    LogCapture quiet;
    fx.Step();
    EXPECT_EQ(camera->OrthographicSize(), 5.0f) << "no resize, no refit";
    screen.SetSize(1024, 768);
    fx.Step();
    EXPECT_EQ(camera->OrthographicSize(), PythonFit(1024, 768));
    // Going back to the wide screen does not bring back the 5. The refit starts from 1, and as
    // 0.75 is below that, the size stays 1.
    screen.SetSize(2560, 1080);
    fx.Step();
    EXPECT_EQ(camera->OrthographicSize(), 1.0f) << "the refit starts from 1";
}

TEST_F(GameTest, WithoutAUICameraTheFitAndRefitAreSkipped) {
    GameSettings s;
    s.m_UICamera = "NoSuchCamera";
    const Game& game = MakeGame(s);
    // This would count as a resize if there were a camera. Without one the remembered size stays
    // at 0 by 0, so neither the first fit nor the refit has run.
    stage::ScreenInfo::GetInstance().SetSize(800, 800);
    LogCapture quiet;
    fx.Step();
    EXPECT_EQ(game.OldWidth(), 0);
    EXPECT_EQ(game.OldHeight(), 0);
}

TEST_F(GameTest, TheStartRecordIsAFreshRoleOnTheStartMap) {
    // The load path is built from the data path during creation, so this has to come before
    // MakeGame.
    stage::AppInfo::GetInstance().SetDataPath("/data/app");
    GameSettings s;
    s.m_bDebugMoney = true;
    s.m_bLoadFromLocalBundle = true;
    MakeGame(s);
    const stChangeLandInfo& info = GameMain::GetInstance().GetChangeLandInfo();
    // Collecting the numbers in one list compares them together and prints them all on a mismatch;
    // the order is scene, x, y, level, move speed, sex and profession.
    EXPECT_EQ((std::vector<long>{info.m_uSceneID, info.m_x, info.m_y, info.m_iLV, info.m_iMoveSpeed, info.m_iSex,
                                 info.m_iProfessional}),
              (std::vector<long>{404, 100, 100, 1, 5, 1, 1}));
    EXPECT_EQ(info.m_strPlatformLoadPath, "jar:file:///data/app!/assets/");
    // Only two switches were turned on in the settings. The others must stay off, so a switch
    // copied into the wrong field shows up here or in the two checks below.
    EXPECT_FALSE(info.m_bLocalVersion || info.m_bLogState || info.m_bLogAction || info.m_bShowFPS ||
                 info.m_bLogFile || info.m_bLogLua);
    EXPECT_TRUE(info.m_bDebugMoney);
    EXPECT_TRUE(info.m_bLoadLocalBundle);
    EXPECT_EQ(GlobleConfig_IP::m_curPlatform, 11);
    EXPECT_EQ(DownLoadHelper::nMaxTry, 5);
    EXPECT_EQ(GlobleConfig::GetPlatformLoadPath(), "jar:file:///data/app!/assets/");
}

TEST_F(GameTest, APhoneNeverStartsInRawModeAndElsewhereRawModeDropsTheFakeUrls) {
    struct Case {
        stage::PlatformKind platform;
        bool raw;
        bool fakeUrl;
    } cases[] = {
        {stage::PlatformKind::Android, false, true},
        {stage::PlatformKind::IPhonePlayer, false, true},
        {stage::PlatformKind::LinuxPlayer, true, false},
        {stage::PlatformKind::WindowsEditor, true, false},
    };
    for (const Case& c : cases) {
        // Creation writes static settings, which would otherwise carry over from one platform to
        // the next.
        flowtest::ResetGameFlow();
        stage::AppInfo::GetInstance().SetPlatform(c.platform);
        GameSettings s;
        // Raw mode is requested on each platform, so the difference in the outcome comes from the
        // platform alone.
        s.m_bLoadRawResource = true;
        const Game& game = MakeGame(s);
        EXPECT_EQ(game.Settings().m_bLoadRawResource, c.raw) << static_cast<int>(c.platform);
        EXPECT_EQ(GlobleConfig::IsLoadRawResource(), c.raw);
        // UseFakeURL is left at its default, which is on, as the phone cases show. It is dropped
        // just where raw mode stays on.
        EXPECT_EQ(game.Settings().UseFakeURL, c.fakeUrl);
        EXPECT_EQ(GlobleConfig_IP::m_bUseFakeURL, c.fakeUrl) << "decided before the start parameters";
        EXPECT_EQ(GlobleConfig_IP::m_curPlatform, 11);
    }
}

TEST_F(GameTest, APackageFileReadsTheSameThroughTheLoadPathAsThroughAFileAddress) {
    nettest::TempDir dir;
    const auto pkg = dir / "pkg";
    nettest::WriteFile(pkg / "config/mainversion.bundle", "main version bytes");
    // This file really exists next to the package folder, so the failed request below is not due
    // to a missing file.
    nettest::WriteFile(dir / "secret.txt", "outside");
    // The same folder serves as the application's data path and as the client's package folder;
    // that is what lets the load path and the file address name the same file.
    stage::AppInfo::GetInstance().SetDataPath(pkg.string());
    MakeGame();
    stage::HttpClientOptions options;
    options.packageFolder = pkg;
    stage::FakeHttpClient client(options);
    const std::string& loadPath = GlobleConfig::GetPlatformLoadPath();
    auto viaLoadPath = client.Get(loadPath + "config/mainversion.bundle");
    auto viaFile = client.Get("file://config/mainversion.bundle");
    auto outside = client.Get(loadPath + "../secret.txt");
    LogCapture quiet;
    // One poll completes the three requests made above; their results are read only after it.
    client.Poll();
    ASSERT_TRUE(viaLoadPath->Succeeded()) << viaLoadPath->Error();
    EXPECT_EQ(viaLoadPath->Bytes(), viaFile->Bytes());
    EXPECT_FALSE(outside->Succeeded());
}

TEST_F(GameTest, TheFrameStepRunsThePassesWithTheRealClocksTimes) {
    MakeGame();
    LogCapture quiet;
    fx.SetFrameDelta(0.25);
    fx.Step();  // the start step registers the modules
    flowtest::PassProbe probe(log);
    // The probe joins after the first frame, so it records the passes of the second frame alone.
    SingletonManager::GetInstance().AddSingleton("Probe", &probe);
    // Entries from creation and from the start step are dropped, which allows an exact comparison.
    log->clear();
    fx.Step();
    // Two frames of 0.25 s have passed, so the passes get a running time of 0.5 and a delta of
    // 0.25.
    const std::string t = flowtest::Times(0.5f, 0.25f);
    EXPECT_EQ(*log, (Log{"before" + t, "update" + t, "after" + t}));
}

TEST_F(GameTest, TheGameUIRoutinesStepEveryTenthOfASecondAndStopPastStageTwo) {
    // The bar has to exist under this name before the routines start, because it is found by name.
    auto* bar = stage::World::GetInstance().CreateNode(GameLaunch::kLogoSliderName)->AddComponent<stage::ProgressBar>();
    Game& game = MakeGame();
    LogCapture quiet;
    // Frames of 1/16 s: a routine waiting 0.1 s steps every second frame.
    fx.SetFrameDelta(0.0625);
    GameLaunch::UILoadStep = 0;
    // The bar runs from 0.7 to 0.9 in 60 steps: the first gives 0.70333 and the second 0.70667.
    const auto drawn = [](int n) { return 0.7f + (static_cast<float>(n) / 60.0f) * (0.9f - 0.7f); };
    fx.Step();  // the start: every routine takes its first step
    EXPECT_FLOAT_EQ(bar->Value(), drawn(1));
    // Only 0.0625 s have passed since the first step, less than the 0.1 s wait, so the bar stands
    // still. The next frame makes it 0.125 s and the second step is due.
    fx.Step();
    EXPECT_FLOAT_EQ(bar->Value(), drawn(1));
    fx.Step();
    EXPECT_FLOAT_EQ(bar->Value(), drawn(2));
    // The test moves the stage on by hand. From here each stage takes two frames and raises the
    // counter by one itself.
    GameLaunch::UILoadStep = 1;
    fx.Step(2);
    EXPECT_EQ(GameLaunch::UILoadStep, 2) << "stage 1 ran";
    fx.Step(2);
    EXPECT_EQ(GameLaunch::UILoadStep, 3) << "stage 2 ran";
    // The counter is already at 3, but the bar's routine is stopped by a later frame step, so it
    // still runs at this point.
    EXPECT_TRUE(game.IsRunning(Game::StartupRoutine::LoadBar));
    fx.Step();
    EXPECT_FALSE(game.IsRunning(Game::StartupRoutine::GameUI));
    EXPECT_FALSE(game.IsRunning(Game::StartupRoutine::LoadBar)) << "stopped by the frame step past stage 2";
    EXPECT_TRUE(game.IsRunning(Game::StartupRoutine::TablePack)) << "it waits for a flag nothing sets";
}

TEST_F(GameTest, QuitFocusAndPause) {
    CommonDefine::m_bComCore = true;
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    Game& game = MakeGame();
    log->clear();
    // Creation may already have added messages, so the quit report is measured against this count.
    const int before = MsgMgrInstance::GetInstance().m_lstCheckMsg.Count();
    LogCapture capture;
    game.OnAppQuit();
    EXPECT_EQ(MsgMgrInstance::GetInstance().m_lstCheckMsg.Count(), before + 1) << "the quit report";
    // The navigation mesh goes first, then the analytics quit event, then the profile sign-off;
    // the comparison fixes this order.
    EXPECT_EQ(*log, (Log{"Scene.NavInstance removed", "analytics OnApplicationQuit", "AnalyticsApp.ProfileSignOff"}));
    const std::vector<std::string> names = SingletonManager::GetInstance().Names();
    for (const char* gone : {SingletonName::s_MouseMgr, SingletonName::s_KeyMgr}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), gone), 0) << gone << ": the input managers end";
    }
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Res Unloaded :"));

    log->clear();
    game.OnAppFocus(true);
    // With a web view present, regaining the focus also hides the waiting screen, and does so
    // before the analytics event. The first focus event, without one, left just the analytics
    // entry.
    rootHost->webView = true;
    game.OnAppFocus(false);
    game.OnAppFocus(true);
    game.OnAppPause(true);
    EXPECT_EQ(*log, (Log{"analytics OnApplicationFocusTrue", "analytics OnApplicationFocusFalse",
                         "WaitingVPLogic hidden", "analytics OnApplicationFocusTrue",
                         "analytics OnApplicationPauseTrue"}));
}

TEST_F(GameTest, OnlyAnAbsoluteWebAddressUnderPayurlReachesTheWebView) {
    Game& game = MakeGame();
    log->clear();
    const std::string pay = R"({"payurl":"https://pay.example.com/h5?order=77&token=s3cret"})";
    LogCapture capture;
    game.OpenURLWithWebView(pay);
    EXPECT_TRUE(log->empty()) << "no web view, nothing opened";
    rootHost->webView = true;
    // The five texts fail in different ways: not JSON at all, an object without the key, an
    // address that is not a web address, a number in place of text, and an array in place of an
    // object.
    for (const std::string text : {"not json {", R"({"order":1})", R"js({"payurl":"javascript:alert(1)"})js",
                                   R"({"payurl":7})", R"(["payurl"])"}) {
        game.OpenURLWithWebView(text);
    }
    EXPECT_TRUE(log->empty());
    int notFound = 0;
    for (const stage::LogEntry& e : capture.Entries()) notFound += e.message == "Not Find URL:";
    // The five are exactly the texts from the loop. The earlier call without a web view falls
    // under the same capture and adds none.
    EXPECT_EQ(notFound, 5);
    game.OpenURLWithWebView(pay);
    game.BuyResultWithWebView();
    EXPECT_EQ(*log, (Log{"GameWebView.LoadURL https://pay.example.com/h5?order=77&token=s3cret 1 ",
                         "GameWebView close"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "openurl :https://pay.example.com"));
    // The address may be logged with its host, but the token from its query must not appear in any
    // entry, whatever the level.
    for (const stage::LogEntry& e : capture.Entries()) EXPECT_EQ(e.message.find("s3cret"), std::string::npos);
}

}  // namespace
