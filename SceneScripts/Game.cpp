/*
 * Brings the game up from its settings, then keeps it running frame by frame. OnCreated pushes the
 * settings into global switches and the host before it builds the start parameters, so the frame
 * driver starts with them in place. OnStart launches coroutines that poll static load flags of
 * CSVListResource and GameLaunch; OnFrame stops them through their stored ids once those flags say
 * the work is over. Callers outside the class reach the script through the static s_current and
 * the rows that InstallRows fills. Calls to the host need no null test, since the constructor
 * makes one when none is given.
 */
#include "SceneScripts/Game.h"

#include <nlohmann/json.hpp>

#include "HaldenEngine/Config/CSVListResource.h"
#include "HaldenEngine/Launcher/Launcher.h"
#include "HaldenEngine/Resource/ResType.h"
#include "HaldenEngine/Resource/ResourceAsync.h"
#include "HaldenEngine/Resource/ResourceManager.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "SceneScripts/EditorGlobleConfig.h"
#include "SceneScripts/GameComposition.h"
#include "SceneScripts/GameRootGameHost.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/MethodTable.h"
#include "Stage/input/AppInfo.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameFlow/GameFrame.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/WebAddress.h"

namespace {

// Capitalised words, so a pause note reads "OnApplicationPauseTrue".
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

bool OnPhone() {
    const stage::PlatformKind kind = stage::AppInfo::GetInstance().Platform();
    return kind == stage::PlatformKind::Android || kind == stage::PlatformKind::IPhonePlayer;
}

// The "payurl" of a web-view text, or empty; a text that is no JSON object
// has none.
std::string PayUrl(const std::string& text) {
    // With exceptions switched off, a broken text gives a discarded value, which fails the object
    // test below instead of throwing.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return {};
    const auto it = doc.find("payurl");
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

Game::Game(GameSettings settings, std::shared_ptr<GameRootHost> host)
    : m_settings(std::move(settings)), m_host(host ? std::move(host) : std::make_shared<GameRootGameHost>()) {}

// The copy shares the host and takes the settings as they stand, but camera, screen size and
// routine ids start empty, so it cannot stop the original's routines through a copied id.
Game::Game(const Game& o) : CopyableComponent<Game>(o), m_settings(o.m_settings), m_host(o.m_host) {}

void Game::RegisterMethods(stage::MethodTable& methods) {
    // The name must match the text that CallBackRepeat passes to InvokeRepeating. The lambda
    // captures this very object, so a copy must register its own.
    methods.Add("Repeat", std::function<void()>([this] { Repeat(); }));
}

void Game::OnCreated() {
    // The base host looks for the web view on this node and finds none until it is set.
    m_host->SetRoot(Node());
    // The script created last replaces an earlier one here, and the rows follow it.
    s_current = stage::ComponentRef<Game>(this);
    GameComposition::Install();
    m_host->ReadProfileCommand();
    CopySettings();
    CallBackRepeat();
    stage::ScreenInfo::GetInstance().SetSleepTimeout(stage::ScreenInfo::kNeverSleep);
    if (!m_settings.m_bLocalVersion) m_host->UseChannelSDK_SetMainOBJ(*Node());
    FitUICamera();
    if (m_settings.m_bDebugMoney) m_host->SetLoginParameter(m_settings.LoginParameter);
    StartGameMain();
    // The log switches are set after the start, so whatever the steps above log goes by the values
    // DebugCustom held before.
    DebugCustom::EnableLog = m_settings.bOpenDebugLog;
    DebugCustom::EnableLogWarn = m_settings.bOpenDebugWarn;
    DebugCustom::EnableLogError = m_settings.bOpenDebugError;
    AddMissingComponents();
    GameFrame::GetInstance().InitGameMainObject();
}

void Game::InstallRows() {
    // The helper outlives the script in tests; a row of a script that is
    // gone does nothing.
    LogicCommonRows& rows = LogicCommonRows::Hub();
    // The lambdas capture no script and look s_current up at each call, so they need no refilling
    // when one script replaces another.
    rows.openURL = [](const std::string& url) {
        if (Game* game = s_current.Get()) game->OpenURLWithWebView(url);
    };
    rows.closeWebView = [] {
        if (Game* game = s_current.Get()) game->BuyResultWithWebView();
    };
    rows.repeat = [] {
        if (Game* game = s_current.Get()) game->CallBackRepeat();
    };
}

// The targets are global or belong to the host, so a later change to m_settings does not reach
// them without another call.
void Game::CopySettings() {
    MsgMgrInstance::PlatForm = m_settings.PLTType;
    m_host->SetIgnoreSkin(m_settings.m_bIgnoreSkin);
    LogicCommon::bAlwaysSkin = m_settings.m_bAlwaysSkin;
    CommonDefine::m_bComCore1 = m_settings.m_bComCoreStep;
    LogicCommon::NotExploreMap = m_settings.NotExploreMap;
    LogicCommon::IsOpenRc(m_settings.bOpenCh);
    LogicCommon::IsOpenCreateGift(m_settings.bOpenCreateGift);
    LogicCommon::IsOpenSideBarReward(m_settings.bOpenSideBarReward);
    m_host->SetSdkPlatform(m_settings.PlatformType);
    m_host->SetAdvertPlatform(m_settings.AdvPlatform);
    m_host->SetTapPlayH5Pay(m_settings.TapPlay_H5Pay);
}

// A size of 1 suits the design aspect. At 1024 x 768 the aspect is 1.3333 and the size becomes
// 1.3333; at 2400 x 1080 the aspect is 2.2222, the result 0.8, and the camera keeps the size it
// had.
void Game::ApplyFit(stage::CameraView& camera, int width, int height) {
    const float size = kDesignAspect / (static_cast<float>(width) / static_cast<float>(height));
    if (size >= 1.0f) camera.SetOrthographicSize(size);
}

void Game::FitUICamera() {
    // An empty name keeps the reference as it is; a name that leads to no camera clears it.
    // Without a camera the stored sizes stay 0, which makes RefitUICamera return at once.
    if (!m_settings.m_UICamera.empty()) {
        stage::SceneNode* node = stage::World::GetInstance().Find(m_settings.m_UICamera);
        stage::CameraView* camera = node ? node->GetComponent<stage::CameraView>() : nullptr;
        m_UICamera = camera ? stage::ComponentRef<stage::CameraView>(camera) : nullptr;
    }
    stage::CameraView* camera = m_UICamera.Get();
    if (camera == nullptr) return;
    const stage::ScreenInfo& screen = stage::ScreenInfo::GetInstance();
    m_nOldHeight = screen.Height();
    m_nOldWidth = screen.Width();
    ApplyFit(*camera, m_nOldWidth, m_nOldHeight);
}

void Game::RefitUICamera() {
    // The screen's size first: while it stands (every frame but a resize)
    // the camera is not looked up.
    if (m_nOldWidth <= 0 || m_nOldHeight < 1) return;
    const stage::ScreenInfo& screen = stage::ScreenInfo::GetInstance();
    if (screen.Height() == m_nOldHeight && screen.Width() == m_nOldWidth) return;
    stage::CameraView* camera = m_UICamera.Get();
    // Returning before the new size is stored keeps the resize pending, so the next frame tries
    // again.
    if (camera == nullptr) return;
    m_nOldHeight = screen.Height();
    m_nOldWidth = screen.Width();
    // ApplyFit leaves the camera alone for wide screens, so a change from 1024 x 768 to 2400 x
    // 1080 would keep the old 1.3333 without this reset.
    camera->SetOrthographicSize(1.0f);
    ApplyFit(*camera, m_nOldWidth, m_nOldHeight);
}

// Not a pure read: it may switch off m_bLoadRawResource and UseFakeURL in m_settings itself. A
// second call gives the same record.
stChangeLandInfo Game::MakeChangeLandInfo() {
    stChangeLandInfo info;
    info.m_bLocalVersion = m_settings.m_bLocalVersion;
    info.m_bLogState = false;
    info.m_bLogAction = false;
    // A phone only ever reads bundles.
    if (OnPhone()) m_settings.m_bLoadRawResource = false;
    info.m_bLoadRawResource = m_settings.m_bLoadRawResource;
    info.m_bLoadLocalBundle = m_settings.m_bLoadFromLocalBundle;
    info.m_iProfessional = 1;
    info.m_iSex = 1;
    info.m_iMoveSpeed = 5;
    info.m_uSceneID = 404;
    info.m_x = 100;
    info.m_y = 100;
    info.m_iLV = 1;
    info.m_bShowFPS = false;
    info.m_bLogFile = false;
    info.m_bLogLua = false;
    info.m_bDebugMoney = m_settings.m_bDebugMoney;
    info.m_strPlatformLoadPath = "jar:file://" + stage::AppInfo::GetInstance().DataPath() + "!/assets/";
    // Tested after the phone rule: on a phone raw loading is already off here, so UseFakeURL keeps
    // its value, while elsewhere raw loading turns it off.
    if (m_settings.m_bLoadRawResource) m_settings.UseFakeURL = false;
    return info;
}

void Game::StartGameMain() {
    GameFrame::StartParams params;
    // Must come before UseFakeURL is read below, since it can change that setting; read earlier,
    // the parameters would carry the old value.
    params.changeLandInfo = MakeChangeLandInfo();
    params.platform = kStartPlatform;
    params.loginServer = m_settings.LoginServer;
    params.loginServerPort = m_settings.LoginServerPort;
    params.assumeControlReply = m_settings.AssumeControlReply;
    params.fileServer = m_settings.FileServer;
    params.fileServerIP = m_settings.FilerServerIP;
    params.fileServerPort = m_settings.FileServerPort;
    params.projectName = m_settings.strProjectName;
    params.loadUI = true;
    params.useNewNetwork = true;
    params.resServerUseURL = m_settings.m_bResServerUseURL;
    params.downloadScene = m_settings.m_bDownloadScene;
    params.useFakeURL = m_settings.UseFakeURL;
    params.fakeMainVerURL = m_settings.MainVersionFakeURL;
    GameFrame::GetInstance().InitGameMain(params);
}

void Game::AddMissingComponents() {
    stage::SceneNode* node = Node();
    // A component already on the node is kept with its state, so the scene may place its own.
    if (node->GetComponent<EditorGlobleConfig>() == nullptr) node->AddComponent<EditorGlobleConfig>();
    if (node->GetComponent<ResourceAsync>() == nullptr) node->AddComponent<ResourceAsync>();
}

void Game::OnStart() {
    GameFrame::GetInstance().InitGameNecessaryData();
    m_tablePackRoutine = StartRoutine(OptimizeCSVLoad());
    m_uiRoutine = StartRoutine(OptimizeUILoad());
    m_loadAnimRoutine = StartRoutine(UILoadAnim());
}

// Takes the id by reference and zeroes it. OnFrame calls this every frame while its condition
// holds, and after the first stop the calls return at once.
void Game::StopRoutine(stage::RoutineHost::Id& id) {
    if (id == 0) return;
    // The qualifier is needed because this method hides the base one of the same name; without it
    // the call would come back here and never end.
    NodeComponent::StopRoutine(id);
    id = 0;
}

bool Game::IsRunning(StartupRoutine which) {
    const stage::RoutineHost::Id id = which == StartupRoutine::TablePack ? m_tablePackRoutine
                                      : which == StartupRoutine::GameUI  ? m_uiRoutine
                                                                       : m_loadAnimRoutine;
    // A routine that returned by itself keeps its nonzero id, so the id alone does not prove that
    // it still runs.
    return id != 0 && Routines().IsRunning(id);
}

void Game::OnFrame() {
    if (CSVListResource::ResLoaded && CSVListResource::ResParsed) StopRoutine(m_tablePackRoutine);
    if (GameLaunch::UILoadStep > 2) {
        StopRoutine(m_uiRoutine);
        StopRoutine(m_loadAnimRoutine);
    }
    // Runs before the driver's update, so a pack whose walk ends in this frame is handed over
    // before that update.
    ContinueTablePack();
    const stage::FrameClock& clock = stage::FrameClock::GetInstance();
    GameFrame::GetInstance().Update(clock.UnscaledDeltaTime(), clock.UnscaledTime());
    RefitUICamera();
}

void Game::ContinueTablePack() {
    // The walk of a pack larger than its budget pauses; whoever handed the
    // pack on has seen it unparsed and will not look again.
    const std::shared_ptr<CSVListResource> pack = CSVListResource::ContinueParsing();
    if (pack && CSVListResource::ResParsed) HandOverTablePack(pack);
}

// Null when no record is found for the pack or no manager serves its type; OptimizeCSVLoad then
// tries again at its next step.
std::shared_ptr<Resource> Game::TablePackResource() {
    const std::shared_ptr<ResInfo> info = Launcher::GetConfigRes_Local(GlobleConfig_IP::s_CsvPackFile, eRT_CsvList);
    ResourceManager* manager = info ? ResourceManagerFactory::GetManager(static_cast<ResType>(info->iType)) : nullptr;
    return manager ? manager->GetResourceRef(info) : nullptr;
}

// The load source picks the receiver: Launcher for resources loaded over HTTP, GameLaunch
// otherwise. Both the polling routine and ContinueTablePack pass their pack through here.
void Game::HandOverTablePack(const std::shared_ptr<Resource>& pack) {
    if (GlobleConfig::IsLoadResourceFromHttp()) {
        Launcher::Instance().OnResInfoLoaded2(pack);
    } else {
        GameLaunch::Instance().OnIniResLoaded_Sixth(pack);
    }
}

stage::Routine Game::OptimizeCSVLoad() {
    for (;;) {
        if (CSVListResource::ResLoaded && !CSVListResource::ResParsed) {
            const std::shared_ptr<Resource> pack = TablePackResource();
            if (pack && CSVListResource::ResParsed) {
                HandOverTablePack(pack);
                co_return;
            }
        }
        co_await stage::WaitSeconds{kRoutineStep};
    }
}

stage::Routine Game::OptimizeUILoad() {
    for (;;) {
        // One reading serves the whole pass, so at most one stage runs per step. A stage is called
        // again 0.1 s later for as long as UILoadStep still holds its number.
        const int step = GameLaunch::UILoadStep;
        if (step == 1) {
            GameLaunch::Instance().OnFirstRes_UILoaded1();
        } else if (step == 2) {
            GameLaunch::Instance().OnFirstRes_UILoaded2();
        } else if (step > 2) {
            co_return;
        }
        co_await stage::WaitSeconds{kRoutineStep};
    }
}

stage::Routine Game::UILoadAnim() {
    int ui = 0;
    int table = 0;
    for (;;) {
        if (CSVListResource::ResLoaded && !CSVListResource::ResParsed && table <= 49) {
            ++table;
            GameLaunch::Instance().CalcLoadPercent(eResLoadStage_Cfg, eResLoadStage_Quest, table, 30);
        } else if (GameLaunch::UILoadStep >= 0 && ui < 60) {
            // Sixty steps of 0.1 s need about 6 s; the fifteenth reports 15 of 60. The exit below
            // is reached only after the sixtieth, but OnFrame stops the routine as soon as
            // UILoadStep exceeds 2.
            ++ui;
            GameLaunch::Instance().CalcLoadPercent(eResLoadStage_UI, eResLoadStage_Other_Objects, ui, 60);
        } else if (GameLaunch::UILoadStep > 2) {
            co_return;
        }
        co_await stage::WaitSeconds{kRoutineStep};
    }
}

void Game::OnAppQuit() {
    m_host->RemoveNavInstance();
    LogicCommon::Instance().Info("quit");
    GameFrame::GetInstance().OnApplicationQuit();
    // The quit note goes to the host before the sign-off, which comes last.
    m_host->AnalyticsNote("OnApplicationQuit");
    m_host->ProfileSignOff();
}

void Game::OnAppFocus(bool focused) {
    // Coming back to the app with a web view present takes the payment waiting box down; losing
    // focus leaves it alone.
    if (focused && m_host->HasWebView()) m_host->HidePaymentWaiting();
    GameFrame::GetInstance().OnApplicationFocus(focused);
    m_host->AnalyticsNote(std::string("OnApplicationFocus") + TrueFalse(focused));
}

void Game::OnAppPause(bool paused) {
    GameFrame::GetInstance().OnApplicationPause(paused);
    m_host->AnalyticsNote(std::string("OnApplicationPause") + TrueFalse(paused));
}

// Also reached through the repeat row, so it may run more than once in a script's life.
void Game::CallBackRepeat() { InvokeRepeating("Repeat", 0.0f, kRepeatSeconds); }

void Game::Repeat() { LogicCommon::Instance().Info("ping"); }

void Game::OpenURLWithWebView(const std::string& strURL) {
    // The text may carry an order and a token: the log shows where it
    // leads, no more.
    const std::string payurl = PayUrl(strURL);
    // Without a payurl the whole text is cut to scheme and host for the log, but it is never
    // loaded: only payurl goes on to the check.
    DebugCustom::Log("openurl :" + WebAddress::SchemeAndHost(payurl.empty() ? strURL : payurl));
    if (!m_host->HasWebView()) return;
    if (!WebAddress::IsAccepted(payurl)) {
        DebugCustom::LogError("Not Find URL:");
        return;
    }
    m_host->LoadURL(payurl, true, m_settings.TapPlay_H5Pay_Refer);
}

void Game::BuyResultWithWebView() {
    if (m_host->HasWebView()) m_host->CloseWebView();
}
