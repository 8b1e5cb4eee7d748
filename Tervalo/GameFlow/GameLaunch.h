#pragma once
// The start-up load chain: the launcher start that the shared helper's
// check-message callback runs, the chain's files (main version, catalogue,
// table pack, XML pack), the necessary resources handed to their takers by
// name with the game UI last, the game-UI stage the root script's UI
// routine steps through, the load bar, and the hand-over to the game
// machine's login once at the end. Beside the chain: the script pack's step and the game
// UI's instantiation, which the chain does not take, and the network
// warning of the start screen.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "HaldenEngine/Launcher/eResLoadStage.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/GameFlow/NecessaryResDispatch.h"
#include "Utilites/Core/InstanceHolder.h"

class Resource;
class ResInfo;

class GameLaunch : public InstanceHolder<GameLaunch> {
public:
    // The game-UI stage: -1 not started; 0 UI bundle requested; 1 UI bundle
    // loaded; 2 UI instantiated and the screens' data initialised; 3 done.
    static inline int UILoadStep = -1;
    // The progress bar of the start screen.
    static constexpr const char* kLogoSliderName = "Slider_Logo";
    static constexpr const char* kLauncherPictureName = "Texture_Launcher";
    static constexpr const char* kLoadLogoName = "Texture_LoadLogo";

    static GameLaunch& Instance() { return GetInstance(); }
    // Tests only: a fresh chain and UILoadStep back to -1.
    static void ResetStatics();

    // The check-message callback: reports "StartLauncher"; outside raw mode
    // and unless the server asked for verified resources, bundles come from
    // the package; marks the launcher running; with resources over HTTP the
    // launcher patches first.
    void OnStartLauncher();
    // The launcher's hand-over at its end: the chain has reached its end.
    void RunGame();
    // Hands over to the running game machine's login (GameMain's
    // OpenGameLogicUI) once, when the chain has reached its end and the
    // server's control reply has been received; either may come last, and
    // each runs this. Without a registered machine nothing opens.
    void ContinueRunGame();
    // A control reply's ComCore callback: the shared helper's callbacks,
    // then the chain goes on. A chain that a control message without the
    // latch (2642) started waits for it; once a later reply has taken it the
    // chain goes on (it reports once, so a chain already done is left alone).
    static void FillControlHooks();
    bool RunToGameRun() const { return bRunToGameRun; }

    // ---- the chain without the file server (each step continues in the
    // completion of its load; a file that failed stops the chain with one
    // error naming it)
    // The main-version record from the package, then the catalogue.
    void StartLoadData_MainVersion();
    void OnPatchFinished_Fourth(const std::shared_ptr<Resource>& res);
    // The catalogue has loaded: the table pack next.
    void OnResInfoLoaded_Fifth(const std::shared_ptr<Resource>& res);
    // The table pack's continuation: once the pack is parsed, the tables
    // count as ready and the XML pack loads.
    void OnIniResLoaded_Sixth(const std::shared_ptr<Resource>& resloaded);
    void OnTableListLoaded_Seventh(const std::shared_ptr<Resource>& res);
    // The XML pack has loaded: the resource dependences, then the rest.
    void OnTableListLoaded_LuaScript(const std::shared_ptr<Resource>& res);
    void OnTableListLoaded_End(const std::shared_ptr<Resource>& res);
    // Not a step of the chain: the script pack from the package, then the
    // resource dependences as after the XML pack; the load display shows
    // the script stage. A failed pack stops there with one error naming it.
    void OnTableListLoaded_Ninth(const std::shared_ptr<Resource>& res);

    // ---- the necessary resources
    // The scene data, the necessary resources, then the shared table data
    // when the preload table exists.
    void LoadOthers();
    // The purchase products, then every row of the necessary-resource table
    // but the game UI's, which loads last. A row without a catalogue record
    // counts as done after its error; without the table the game UI alone
    // is loaded, so start-up still ends.
    void LoadNecessaryResources();
    void LoadPurchaseItems();
    void LoadNecessaryResource(const std::shared_ptr<ResInfo>& info);
    // The dispatch by name; a failed load is logged and counted.
    void OnFirstResLoadCallBack(const std::shared_ptr<Resource>& res);
    // Counts one necessary resource as loaded.
    void OnFirstResLoaded(const std::shared_ptr<Resource>& res);
    void OnFinishedLoadNecessaryRes();
    int GetCurNecessaryFileCount() const { return m_iNecessaryCount; }
    int GetTotalNecessaryFileCount() const { return m_iNecessaryTotalCount; }

    // Stage 1: the game UI root is active; its main UI container reports
    // (OnUIInstantiateComplete) once its screens are loaded.
    void OnFirstRes_UILoaded1();
    // The game UI's screens exist: every screen controller's data (the
    // logic hub's registry), the last created skin's set-up, then stage 2;
    // once.
    void OnUIInstantiateComplete();
    // The game UI's report comes to the chain through here (start-up).
    static void InstallAnswers();
    // The floating fight numbers, right after the UI load: the catalogue's
    // "gamehud" record (the package res/hud_package.bundle, with its atlas)
    // is requested, and its template "GameHUD" goes under the main UI root
    // once. Without the record, the root or a sound package one error is
    // logged and the game goes on without numbers; the chain never waits.
    static constexpr const char* kGameHUDName = "gamehud";
    void LoadGameHUD();
    void OnGameHUDLoaded(const std::shared_ptr<Resource>& res);
    // Stage 2: the chain's last resource is in; stage 3.
    void OnFirstRes_UILoaded2();
    // Not used by the chain: the loaded game UI bundle becomes the game UI
    // root and its parsed bundle is let go. A root that exists is kept, and
    // without a bundle that gives one nothing changes (with an error).
    void InstantiateGameMainUI();
    // The start screen's network warning "NetConnect", found once: the
    // first call hides it and starts the clock; from more than 9 s after
    // that it shows while the server's control reply is missing and hides
    // once it is in.
    static constexpr const char* kNetConnectName = "NetConnect";
    static constexpr float kNetConnectWarnDelay = 9.0f;
    void WarnNetConnectState();

    // Draws earlier's percent + index / count of the way to next's.
    void CalcLoadPercent(eResLoadStage next, eResLoadStage earlier, int index, int count);
    // Finds the progress bar once, shows it and sets its value.
    void DrawResLoadeInfo(float fPercent);
    void DrawLauncherInfo(float fPercent) { DrawResLoadeInfo(fPercent); }
    // The load logo and the launcher picture, each found once; shown fully
    // opaque.
    void SetLoadInfoVisable(bool bShow);
    void SetLauncherInfoVisable(bool bShow);

private:
    static void ShowPicture(stage::NodeRef& picture, const char* name, bool bShow);
    static bool StopsOnFailure(const std::shared_ptr<Resource>& res, const std::string& file);
    void CountNecessary();
    void RequestGameUI();
    void OnEditorUILoaded(const std::shared_ptr<Resource>& res);
    // The light-map set of a loaded bundle to GameData's select, login or
    // wine-house setting.
    static void KeepLightMapSet(eNecessaryAction action, const std::shared_ptr<Resource>& res);

    bool bRunToGameRun = false;
    bool m_bGameRun = false;  // the chain's end has been reported
    int m_iNecessaryCount = 0;
    int m_iNecessaryTotalCount = 0;
    std::shared_ptr<Resource> resource;
    stage::NodeRef m_GameLogoInfo;
    stage::NodeRef m_GameLauncherInfo;
    stage::NodeRef m_GameLoadInfo;
    stage::NodeRef m_NetConnectState;
    // The real time of the first network-warning check.
    std::optional<float> fLastCheckNetStateTime;
};
