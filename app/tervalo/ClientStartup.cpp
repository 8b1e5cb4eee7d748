/*
 * Turns the client's options and up to two settings files into one set of game settings, puts the
 * modules on a frame loop and reports how far the start-up came. Prepare runs first and builds the
 * settings layer by layer, then the file server, the HTTP client and the start scene. Attach needs
 * that loaded scene, and its end-of-frame callback keeps the observed state fresh and ends the
 * file serving. Done, Failed and Report read the launcher's outcome, while the summary and
 * time-out lines print what Observe last stored. Detach undoes the hook-up while the loop still
 * exists, and the destructor calls it again without harm.
 */
#include "app/tervalo/ClientStartup.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "HaldenEngine/Launcher/Launcher.h"
#include "SceneScripts/SceneScriptKinds.h"
#include "Stage/anim/AnimKinds.h"
#include "Stage/assets/AssetLoader.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/audio/SoundVoice.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/physics/TriggerTracker.h"
#include "Stage/timeline/TimelineKinds.h"
#include "Stage/debugview/GizmoRecorder.h"
#include "Stage/debugview/ImmediatePanel.h"
#include "Stage/device/CredentialVault.h"
#include "Stage/input/AppInfo.h"
#include "Stage/nav/NavKinds.h"
#include "Stage/net/CurlHttpClient.h"
#include "Stage/net/HttpClient.h"
#include "Stage/net/LocalFileServer.h"
#include "Stage/physics/PhysicsKinds.h"
#include "Stage/physics/PhysicsStep.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/runtime/TextReader.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/timeline/TimelineKinds.h"
#include "Stage/timeline/TrackCatalog.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/UiKinds.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/GameFlow/GameLauncherFlow.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Platform/PlatformSdkSettings.h"
#include "Tervalo/Shops/PaymentSettings.h"
#include "Tervalo/Camera/CameraSettings.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/World/WorldKinds.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Config/SettingsFile.h"
#include "Utilites/Crypto/CipherSettings.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Tervalo/Town/SleepLogic.h"
#include "Tervalo/Network/WorldSettings.h"
#include "Utilites/Net/TransferSettings.h"
#include "app/tervalo/GameStateNames.h"
#include "app/ProgramLine.h"

namespace {

namespace fs = std::filesystem;

// Settings that belong to the layers' own readers, not to the game's
// settings: the ciphers' keys, the caps on a chunked server transfer and on
// the server's stored world arrays, the camera's developer roam, the
// platform SDKs' deployment values and the money of real-money orders.
bool IsLowerLayerSetting(std::string_view name) {
    // ReadSettings skips these names when it fills GameSettings and hands them to their own
    // readers afterwards. A setting that gets a reader of its own has to be listed here too,
    // otherwise it goes to GameSettings::Set, and a name unknown there ends the whole read with an
    // error.
    return name == CipherSettings::kConfigGeneralKey || name == CipherSettings::kConfigFileKey ||
           name == CipherSettings::kConfigIV || name == TransferSettings::kConfigMaxTotal ||
           name == WorldSettings::kConfigMaxServerArray || name == CameraSettings::kConfigDeveloperRoam ||
           name == SleepLogic::kConfigCloseMilliseconds || DeveloperTools::IsSetting(name) ||
           PlatformSdkSettings::IsSetting(name) || name == PaymentSettings::kConfigOrderMoney;
}

// The switches that open developer behaviour beside the developer setting
// itself: the camera's roam keys and the login's development money switch.
// Only a --settings file (the developer's own) names them, and they take
// effect only while the developer setting is on.
bool IsDeveloperSwitch(std::string_view name) {
    // The roam switch is also in the list above, since the camera keeps it, but the money switch
    // is not: it is a field of GameSettings and goes through Set like any other.
    return name == CameraSettings::kConfigDeveloperRoam || name == GameSettings::kDeveloperMoneyName;
}

// Takes off every slash at the end, so "files//" becomes "files" and "files" stays as it is. The
// empty test comes before back(), so a string of nothing but slashes ends up empty instead of
// reading past its start.
std::string WithoutTrailingSlashes(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

}  // namespace

// The options are copied, so a change the caller makes to its own object afterwards has no effect
// here.
ClientStartup::ClientStartup(const ClientOptions& options) : options_(options) {}

// Covers the paths on which nobody called Detach, such as a Prepare that failed after the local
// file server had started.
ClientStartup::~ClientStartup() { Detach(); }

// Stops at the first problem and returns it. Values taken before that stay in `settings` and in
// the static readers, so after a refusal the caller should give up the start, as Prepare does, and
// not go on with a half-read file.
ReadResult ClientStartup::ReadSettings(const std::string& path, GameSettings& settings, bool bUserFile) {
    if (const std::optional<std::string> problem = program::InputFileProblem(path)) {
        DebugCustom::LogError("tervalo: the settings file " + *problem);
        return ReadResult::Refused(ReadRefusal::Unreadable, 0, path);
    }
    const std::optional<SettingsFile::Values> values = SettingsFile::Read(path);
    if (!values) return ReadResult::Refused(ReadRefusal::Unreadable, 0, path);  // logged by the reader
    // First pass: everything that belongs to the game's own settings. The names of the other
    // readers are passed over here, not judged, and get their checks in the blocks below.
    for (const auto& [name, text] : *values) {
        if (IsLowerLayerSetting(name)) continue;
        const ReadResult set = settings.Set(name, text);
        if (set) continue;
        // The login parameter gets its own message because the user can act on it: it names the
        // two places the secret may come from. The message gives the setting's name and not its
        // value.
        if (name == GameSettings::kSecretName) {
            DebugCustom::LogError("tervalo: the settings file " + path + " names " + name +
                                  ", which is never kept in a file in clear: set " + kLoginParameterVariable +
                                  " or store it in the credential vault");
        } else if (set.Reason() == ReadRefusal::BadValue) {
            DebugCustom::LogError("tervalo: the settings file " + path + " gives the setting " + name +
                                  " a value that does not read as its kind");
        } else {
            // Whatever is neither the secret nor a bad value is reported as an unknown name, which
            // is what a misspelt key in the file leads to.
            DebugCustom::LogError("tervalo: the settings file " + path + " names no setting " + name);
        }
        return set;
    }
    // The readers from here on get the whole map of values, not one entry each, so the file's
    // other names reach them as well.
    if (!CipherSettings::SetFromConfig(*values)) {
        DebugCustom::LogError("tervalo: the ciphers' keys of " + path + " cannot be used");
        return ReadResult::Refused(ReadRefusal::BadValue, 0, "Cipher");
    }
    // The platform SDK settings are set one by one, so the refusal can carry the exact name. The
    // other readers each report a fixed name of their own.
    for (const auto& [name, text] : *values) {
        if (!PlatformSdkSettings::IsSetting(name)) continue;
        // The refusal names the setting, never its value (a client token is a secret).
        if (!PlatformSdkSettings::Set(name, text)) {
            DebugCustom::LogError("tervalo: the settings file " + path + " gives " + name +
                                  " a value of the wrong form");
            return ReadResult::Refused(ReadRefusal::BadValue, 0, name);
        }
    }
    if (!TransferSettings::SetFromConfig(*values)) {
        DebugCustom::LogError("tervalo: the settings file " + path + " gives " +
                              std::string(TransferSettings::kConfigMaxTotal) + " a value that cannot be used");
        return ReadResult::Refused(ReadRefusal::BadValue, 0, std::string(TransferSettings::kConfigMaxTotal));
    }
    if (!CameraSettings::SetFromConfig(*values)) {
        DebugCustom::LogError("tervalo: the settings file " + path + " gives " +
                              std::string(CameraSettings::kConfigDeveloperRoam) + " a value that cannot be used");
        return ReadResult::Refused(ReadRefusal::BadValue, 0, std::string(CameraSettings::kConfigDeveloperRoam));
    }
    if (!WorldSettings::SetFromConfig(*values)) {
        DebugCustom::LogError("tervalo: the settings file " + path + " gives " +
                              std::string(WorldSettings::kConfigMaxServerArray) + " a value that cannot be used");
        return ReadResult::Refused(ReadRefusal::BadValue, 0, std::string(WorldSettings::kConfigMaxServerArray));
    }
    // For the content's file this pass must come before DeveloperTools::SetFromConfig, so that a
    // file naming a developer setting is turned down before that reader sees it. With bUserFile
    // set, each entry is passed over and nothing is refused here.
    for (const auto& [name, text] : *values) {
        if (bUserFile || !(DeveloperTools::IsSetting(name) || IsDeveloperSwitch(name))) continue;
        // The content's own settings never open the developer tools nor
        // choose their files: the name is refused there as an unknown
        // setting is.
        DebugCustom::LogError("tervalo: the settings file " + path + " names no setting " + name +
                              " (only --developer or a --settings file sets it)");
        // The result has the kind UnknownPart, not BadValue, in line with the message: for this
        // file the name does not exist, whatever its value is.
        return ReadResult::Refused(ReadRefusal::UnknownPart, 0, name);
    }
    if (!DeveloperTools::SetFromConfig(*values)) {
        DebugCustom::LogError("tervalo: the settings file " + path + " gives " +
                              std::string(DeveloperTools::kConfigName) + " a value that cannot be used");
        return ReadResult::Refused(ReadRefusal::BadValue, 0, std::string(DeveloperTools::kConfigName));
    }
    if (!SleepLogic::SetFromConfig(*values)) {
        DebugCustom::LogError("tervalo: the settings file " + path + " gives " +
                              std::string(SleepLogic::kConfigCloseMilliseconds) + " a value that cannot be used");
        return ReadResult::Refused(ReadRefusal::BadValue, 0, std::string(SleepLogic::kConfigCloseMilliseconds));
    }
    if (!PaymentSettings::SetFromConfig(*values)) {
        DebugCustom::LogError("tervalo: the settings file " + path + " gives " +
                              std::string(PaymentSettings::kConfigOrderMoney) + " a value that cannot be used");
        return ReadResult::Refused(ReadRefusal::BadValue, 0, std::string(PaymentSettings::kConfigOrderMoney));
    }
    // An empty result is the success value: Prepare tests the returned object as a boolean and
    // goes on.
    return {};
}

// Later sources win over earlier ones: content file, then the --settings file, then single
// options. If the content gives LoginServerPort 7000, the user's file 7100 and --login-port 7200,
// the game gets 7200. The steps below depend on that order, and the scene comes last because its
// components are registered with the finished settings.
bool ClientStartup::Prepare() {
    const fs::path content(options_.contentDir);
    const fs::path own = content / kSettingsFileName;
    std::error_code ec;
    // With the error code overload a path that cannot be examined counts as "no file" instead of
    // throwing. A missing content file is only a warning, but one that is there and gets refused
    // ends the start.
    if (fs::is_regular_file(own, ec)) {
        if (!ReadSettings(own.string(), settings_)) return false;
    } else {
        DebugCustom::LogWarning("tervalo: no " + own.string() + "; the root script keeps its own settings");
    }
    // Read into the same settings object as the content's file, so it replaces just the names it
    // gives. The true marks it as the user's own file, which may name the developer settings.
    if (!options_.settingsFile.empty() && !ReadSettings(options_.settingsFile, settings_, true)) return false;
    // The option can only turn the setting on. Without it, whatever the user's settings file chose
    // stands.
    if (options_.developer) DeveloperTools::SetOn(true);
    // Must follow both files and the option, since each of them can decide the developer setting.
    // Checked earlier, it would drop a money switch that a later source makes valid.
    if (!DeveloperTools::IsOn()) {
        const auto waits = [](std::string_view name) {
            DebugCustom::LogWarning("tervalo: " + std::string(name) +
                                    " waits for the developer setting, which is off: it stays off");
        };
        if (settings_.m_bDebugMoney) waits(GameSettings::kDeveloperMoneyName);
        // Cleared here so that the later code can test this one field without asking for the
        // developer setting again. The roam switch keeps its stored value and only gets the
        // warning.
        settings_.m_bDebugMoney = false;
        if (CameraSettings::DeveloperRoamAsSet()) waits(CameraSettings::kConfigDeveloperRoam);
    }
    if (DeveloperTools::IsOn()) {
        DebugCustom::LogWarning("tervalo: the developer tools are on");
        // The developer components' panel and gizmos run for developers only.
        stage::ImmediatePanel::GetInstance().SetOn(true);
        stage::GizmoRecorder::GetInstance().SetOn(true);
    }
    // Comes after the developer check, so the secret is fetched only when the money switch is
    // still on. In other runs neither the environment variable nor the vault is touched.
    if (settings_.m_bDebugMoney) ReadLoginParameter();
    // An option left out changes nothing: the empty name and the unset port keep the settings'
    // values, and the reply flag can only be switched on.
    if (!options_.loginServer.empty()) settings_.LoginServer = options_.loginServer;
    if (options_.loginPort) settings_.LoginServerPort = *options_.loginPort;
    if (options_.assumeControlReply) settings_.AssumeControlReply = true;
    // Has to see the final server, port and reply flag, so it follows the overrides. It also
    // precedes the file server, so a hopeless start opens nothing.
    if (!StartCanSucceed()) return false;

    const fs::path package = options_.packageDir.empty() ? content : fs::path(options_.packageDir);
    // A path that cannot be examined is treated like a missing folder, because the error code
    // overload returns false for both.
    if (!fs::is_directory(package, ec)) {
        DebugCustom::LogError("tervalo: the package folder " + package.string() + " is not there");
        return false;
    }
    // The package is the application's data: the start record's load path
    // names its files.
    stage::AppInfo::GetInstance().SetDataPath(package.lexically_normal().string());
    if (options_.launcher) {
        // Comes first in this block because it fills in the two server addresses, which the log
        // line below prints.
        if (!PrepareFileServer()) return false;
        stage::HttpClientOptions http;
        http.cacheFolder = stage::AppFolders::TemporaryCachePath() / "DownloadCache";
        http.packageFolder = package;
        stage::HttpClient::SetInstance(std::make_shared<stage::CurlHttpClient>(http));
        if (options_.offline) stage::AppInfo::GetInstance().SetReachability(stage::NetworkReachability::NotReachable);
        Launcher::SetGameFlow(std::make_shared<GameLauncherFlow>());
        DebugCustom::Log("tervalo: file server " + settings_.FileServer + " (" + settings_.FilerServerIP +
                         "), package " + package.string());
    }
    return LoadStartScene();
}

bool ClientStartup::StartCanSucceed() const {
    // The port matters only if a connection is meant: a port from the command line is always
    // checked, one from the settings only when a server is named. With a server set, 0 and 70000
    // are refused, while 1 and 65535 pass.
    const int port = settings_.LoginServerPort;
    if ((options_.loginPort || !settings_.LoginServer.empty()) && (port < 1 || port > kMaxLoginPort)) {
        DebugCustom::LogError(fmt::format("tervalo: the game server's port must be 1 to {}, not {} ({})",
                                          kMaxLoginPort, port,
                                          options_.loginPort ? "--login-port" : "LoginServerPort in the settings"));
        return false;
    }
    // Without a server, an assumed reply or the local version no control
    // reply ever comes and the load chain never starts: a run that waits for
    // the start-up or a goal would only wait for its time-out. A run bounded
    // by --frames or --seconds still runs its frames.
    const bool waits = options_.launcher && (!options_.untilState.empty() || !options_.play.empty() ||
                                             options_.autoLogin || (!options_.frames && !options_.seconds));
    // With no server, no assumed reply and no local version, a run given only 100 frames passes,
    // since nothing in it waits. The same run with a state to reach is refused, and so is one with
    // no limit at all. One of the three sources is enough to pass.
    if (waits && settings_.LoginServer.empty() && !settings_.AssumeControlReply && !settings_.m_bLocalVersion) {
        DebugCustom::LogError(
            "tervalo: no game server is set (--login-server, or LoginServer in the settings) and no control reply "
            "is assumed (--assume-control-reply), so the game can never start");
        return false;
    }
    return true;
}

// Picks the server in the order option, settings, content's "fileserver" folder, then treats it as
// an address or as a folder. Either way both address fields of the settings are filled when it
// returns true.
bool ClientStartup::PrepareFileServer() {
    const fs::path content(options_.contentDir);
    std::string server = options_.fileServer;
    if (server.empty() && !settings_.FileServer.empty()) server = settings_.FileServer;
    if (server.empty()) server = (content / "fileserver").string();
    if (stage::HttpClient::IsHttpUrl(server)) {
        settings_.FileServer = WithoutTrailingSlashes(server);
        if (!options_.fileServerIP.empty()) {
            // An explicit numeric address wins. Otherwise the settings' one is kept only if the
            // server came from the settings too: with --file-server given, the stored number would
            // belong to a different server, so the name is used for both.
            settings_.FilerServerIP = options_.fileServerIP;
        } else if (settings_.FilerServerIP.empty() || !options_.fileServer.empty()) {
            settings_.FilerServerIP = settings_.FileServer;
        }
        return true;
    }
    // Not an HTTP address, so it is taken as a folder. The addresses are read only after Start has
    // succeeded, and they replace both settings fields; a numeric address from the options plays
    // no part here.
    localServer_ = std::make_unique<stage::LocalFileServer>(server);
    if (!localServer_->Start()) return false;
    settings_.FileServer = localServer_->HostName();
    settings_.FilerServerIP = localServer_->Address();
    return true;
}

void ClientStartup::ReadLoginParameter() {
    // A secret: from the environment or the credential vault, never logged.
    if (const char* fromEnvironment = std::getenv(kLoginParameterVariable)) {
        // A variable that is set wins even if it is empty, because getenv returns null only for
        // one that does not exist. The vault is then not opened.
        settings_.LoginParameter = fromEnvironment;
        return;
    }
    const fs::path data = stage::AppFolders::PersistentDataPath();
    const std::unique_ptr<stage::CredentialVault> vault =
        stage::CredentialVault::OpenFile(data / "credentials.vault", data / "credentials.key");
    // A vault that cannot be read does not end the start: the login parameter keeps the value it
    // had. The same holds, without a warning, when the vault has no entry of that name.
    if (!vault->Ok()) {
        DebugCustom::LogWarning("tervalo: the credential vault cannot be read: " + vault->Problem());
        return;
    }
    if (std::optional<std::string> stored = vault->Get(GameSettings::kSecretName)) settings_.LoginParameter = *stored;
}

bool ClientStartup::LoadStartScene() {
    // All kinds have to be registered before the loader runs, since it gets this factory to make
    // the document's components. A new component kind used by the scene needs its registration in
    // this list.
    stage::ComponentFactory& factory = stage::ComponentFactory::GetInstance();
    stage::UiKinds::Register(factory);
    GameKinds::Register(factory);
    WorldKinds::Register(factory);
    stage::RenderKinds::Register(factory);
    // The development scenes place colliders, navigation and clip players.
    stage::PhysicsKinds::Register(factory);
    stage::NavKinds::Register(factory);
    stage::AnimKinds::Register(factory);
    stage::SoundVoice::Register(factory);
    stage::TimelineKinds::Register(factory, stage::TrackCatalog::GetInstance());
    // The root script's kinds take the settings as well, which is why no step of Prepare changes
    // them after this call.
    SceneScriptKinds::Register(factory, settings_);
    const fs::path path = fs::path(options_.contentDir) / kStartSceneName;
    std::string error;
    const std::optional<std::string> text = stage::TextReader::ReadAllBytes(path, error);
    if (!text) {
        DebugCustom::LogError("tervalo: the start scene " + path.string() + " cannot be read: " + error);
        return false;
    }
    stage::NodeDocumentLoader loader(nullptr, &factory);
    // Only the template is made here. Attach makes the nodes from it, so a document that cannot be
    // used is reported before any frame has run.
    startScene_ = loader.Load(std::vector<std::uint8_t>(text->begin(), text->end()), "StartScene");
    if (!startScene_) {
        DebugCustom::LogError("tervalo: the start scene " + path.string() + " is no scene document");
        return false;
    }
    return true;
}

// Call it only after Prepare has returned true, as the start scene is dereferenced without a test.
// The loop must outlive the matching Detach, which uses the stored pointer.
void ClientStartup::Attach(stage::FrameLoop& loop) {
    attached_ = true;
    loop_ = &loop;
    stage::World& world = stage::World::GetInstance();
    world.Attach(loop);
    stage::AssetLoader::GetInstance().Attach(loop);
    stage::PointerRouter::GetInstance().Attach(loop);
    // The animators and clip players advance every frame: their clips'
    // events (an attack's hit points) drive the fights.
    stage::AnimKinds::Attach(loop);
    // The bodies and the trigger volumes step with the fixed clock: a role
    // walking into a building's volume, a quest, guide or cut-scene zone,
    // onto a raft or into a trap is met there.
    stage::PhysicsStep::Attach(loop);
    // The cut scenes' timelines play on.
    stage::TimelineKinds::Attach(loop);
    // Attached under the same condition as Prepare sets up the HTTP client, and Detach tests it
    // again. The three places have to stay in step.
    if (options_.launcher) stage::HttpClient::Attach(loop);
    stage::AppInfo& app = stage::AppInfo::GetInstance();
    // These listeners capture nothing and look the world up when called, so they hold no pointer
    // to this object.
    app.SetFocusListener([](bool focused) { stage::World::GetInstance().SendAppFocus(focused); });
    app.SetPauseListener([](bool paused) { stage::World::GetInstance().SendAppPause(paused); });
    loop.AddQuitHandler([] { stage::World::GetInstance().SendAppQuit(); });
    // The callback is handed a plain pointer to this object, so the object must stay where it is
    // until the handler is removed. That is one reason the class cannot be copied, and why the
    // returned handle is kept for Detach.
    serverWatch_ = loop.AddCallback(
        stage::FramePhase::EndOfFrame,
        [](void* self) {
            auto* startup = static_cast<ClientStartup*>(self);
            // Runs in each frame, with the launcher on or off. The file server part applies only
            // when a folder is being served.
            startup->Observe();
            if (startup->localServer_) startup->StopFileServerWhenDone();
        },
        this, 0, "start-up watch");
    // The root script is made here, before the first frame; the launcher
    // starts from its chain, on the game server's control reply.
    if (stage::SceneNode* root = world.Instantiate(*startScene_)) root->SetPersistent();
}

void ClientStartup::StopFileServerWhenDone() {
    // Called at the end of each frame, so after the first stop it returns here without asking the
    // launcher again. The caller has already checked that there is a server.
    if (!localServer_->Running()) return;
    // The launcher is the served folder's one reader.
    const Launcher::Outcome outcome = Launcher::Instance().GetOutcome();
    if (outcome == Launcher::Outcome::Running || outcome == Launcher::Outcome::DownloadWarning) return;
    localServer_->Stop();
}

// True does not mean success: a launcher that stopped or waits at a warning also counts as done,
// and Report or Failed tells the cases apart. With the launcher on, the check message must have
// been handled first; before that neither the load chain nor the launcher's outcome is considered.
bool ClientStartup::Done() const {
    // Without the file server the chain ends with no launcher run.
    return !options_.launcher ||
           (LogicCommon::bCalledCheckMsg && (GameLaunch::Instance().RunToGameRun() ||
                                             Launcher::Instance().GetOutcome() != Launcher::Outcome::Running));
}

// Splits the outcomes as Failed does, Running and Finished being good and the other three bad, but
// also logs the reason. A new outcome has to be placed in both.
bool ClientStartup::Report() const {
    if (!options_.launcher) return true;
    switch (Launcher::Instance().GetOutcome()) {
        case Launcher::Outcome::Finished: return true;
        case Launcher::Outcome::Running: return true;  // or never started: the local-bundle road
        case Launcher::Outcome::NoNetwork:
            DebugCustom::LogError("tervalo: the launcher stopped: an unfinished patch needs the network");
            break;
        case Launcher::Outcome::DownloadWarning:
            DebugCustom::LogError("tervalo: the launcher stopped at the download warning: " +
                                  Launcher::Instance().m_PatchInfo.m_strDesc);
            break;
        case Launcher::Outcome::Stopped: DebugCustom::LogError("tervalo: the launcher stopped"); break;
    }
    return false;
}

// Can be asked in each frame, as it logs nothing. The download warning counts as a failure here,
// although the file server is kept up for its retry.
bool ClientStartup::Failed() const {
    if (!options_.launcher) return false;
    const Launcher::Outcome outcome = Launcher::Instance().GetOutcome();
    return outcome != Launcher::Outcome::Running && outcome != Launcher::Outcome::Finished;
}

// Keeps the last reading in fields, so a quiet frame costs two comparisons. With a stored load
// step of 3 and a change count of 7, a frame that finds 3 and 7 again returns at once, and one
// that finds 8 reads the state anew.
void ClientStartup::Observe() {
    // Once the game is seen, its state is read again only when the shared
    // state's change count or the load step moved: a state switch moves the
    // count, and so does the game's going away (its machine resets the state).
    if (seenGame_ && GameLaunch::UILoadStep == uiLoadStep_ && GameState::GetInstance().Changes() == seenChanges_) return;
    // Asking GameMain for its instance would make one before the game does.
    const auto* game = dynamic_cast<const GameMain*>(SingletonManager::GetInstance().GetSingleton(GameMain::kRegistryName));
    // Null when there is no game object, or one of another type. The fields keep their old values,
    // so the summary after the game has gone still shows the last state seen.
    if (game == nullptr) return;
    state_ = static_cast<int>(game->GetGameState());
    uiLoadStep_ = GameLaunch::UILoadStep;
    seenChanges_ = GameState::GetInstance().Changes();
    seenGame_ = true;
}

// Collects the tagged nodes first and then goes through the screens in the order of their numbers,
// so the log line has the same order whatever the tree looks like. With no game UI it reports
// "none" and 0 roots.
void ClientStartup::ReportScreens() const {
    // The screen roots are tagged "UI/<root>" under the game UI, active or not.
    std::map<std::string, const stage::SceneNode*> roots;
    // A stack of nodes still to visit replaces recursion. The last child is taken first, and
    // emplace keeps the first node met, so of two sibling roots with the same tag the later child
    // is the one reported.
    std::vector<const stage::SceneNode*> open;
    if (const stage::SceneNode* ui = GameData::GetInstance().GetGameMainUI()) open.push_back(ui);
    while (!open.empty()) {
        const stage::SceneNode* node = open.back();
        open.pop_back();
        // The tag "UI/Bag" is stored as "Bag". Children are searched in either case, so a root
        // below another root is found too.
        if (node->Tag().starts_with("UI/")) roots.emplace(node->Tag().substr(3), node);
        for (const auto& child : node->Children()) open.push_back(child.get());
    }
    std::string active;
    int found = 0;
    for (std::int32_t n = 1; n <= eUI_SelectServer; ++n) {
        // "eUI_SelectServer" is looked up as "SelectServer". substr throws for a name shorter than
        // four characters, so each number from 1 to the last screen needs a name with the prefix.
        const auto root = roots.find(AllUIsName(n).substr(4));  // "eUI_" off
        if (root == roots.end()) continue;
        // Counted before the active test: a hidden root is found but not listed, so the line can
        // say that 5 roots were found while naming one.
        ++found;
        if (!root->second->ActiveInHierarchy()) continue;
        if (!active.empty()) active += ", ";
        active += root->first;
    }
    DebugCustom::Log(fmt::format("tervalo: active screen roots: {} ({} of {} roots found)",
                                 active.empty() ? "none" : active, found, static_cast<int>(eUI_SelectServer)));
}

std::string ClientStartup::StateName() const {
    // The field starts at -1 and only Observe changes it, so a negative value means the game has
    // not been seen yet.
    return state_ < 0 ? std::string("none") : GameStateNames::Name(state_);
}

// Prints the values Observe stored and does not ask the game again, so it also works once the game
// has gone. The load step shows as -1 if no game was seen.
void ClientStartup::Summarise(std::int64_t frames, double seconds) const {
    DebugCustom::Log(fmt::format("tervalo: summary: state {}, UILoadStep {}, {} frames, {:.3f} s", StateName(),
                                 uiLoadStep_, frames, seconds));
}

// An error, not a plain log line, with the same stored state and load step as the summary, so the
// two lines of one run agree unless another frame ran in between.
void ClientStartup::ReportTimeOut(double timeout) const {
    DebugCustom::LogError(fmt::format("tervalo: the time-out of {} s passed before the run's end; the game had "
                                      "reached state {}, UILoadStep {}",
                                      timeout, StateName(), uiLoadStep_));
}

void ClientStartup::Detach() {
    if (attached_) {
        // Cleared at once, so a second call, such as the destructor's after an explicit one, skips
        // the block and does not touch a loop that may be gone by then.
        attached_ = false;
        stage::AppInfo& app = stage::AppInfo::GetInstance();
        app.SetFocusListener({});
        app.SetPauseListener({});
        if (loop_) {
            // The watch goes before the modules: its callback holds a pointer to this object and
            // must not run after it is destroyed.
            loop_->RemoveHandler(serverWatch_);
        }
        loop_ = nullptr;
        // From here the modules are released in the reverse of the order in which Attach took
        // them, with the world last.
        if (options_.launcher) stage::HttpClient::Detach();
        stage::PointerRouter::GetInstance().Detach();
        stage::AssetLoader::GetInstance().Detach();
        stage::World::GetInstance().Detach();
    }
    // Outside the block above because Prepare can start the server and load the scene without any
    // Attach following.
    if (localServer_) localServer_->Stop();
    startScene_.reset();
}
