#pragma once
// The root scene script of the start scene: created before anything else of
// the game, it takes the start-up settings into the global configuration
// and the services that need them, fits the UI camera to the screen, builds
// the start record and hands it to the frame driver (OnCreated); registers
// the game's modules and starts the three start-up routines before its
// first frame (OnStart); runs the frame driver's passes each frame
// (OnFrame); and takes the game down when the application quits.
//
// The start-up routines, each stepping every 0.1 s of game time:
//   table-pack hand-over  hands the parsed table pack on (it waits for a
//                          loaded flag that nothing sets, so it keeps stepping);
//   game-UI steps          runs the UI stages 1 and 2 of the launch chain;
//   load bar               draws the bar while tables and UI load.
// A table pack that stopped at its walk budget is continued once a frame,
// and handed on once its walk has ended.

#include <memory>
#include <string>

#include "SceneScripts/GameRootHost.h"
#include "SceneScripts/GameSettings.h"
#include "Stage/render/CameraView.h"
#include "Stage/routine/Routine.h"
#include "Stage/routine/RoutineHost.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Tervalo/GameFlow/stChangeLandInfo.h"

class CSVListResource;
class Resource;

class Game : public stage::CopyableComponent<Game> {
public:
    using ePLTType = ::ePLTType;

    // The engine's number for Android, which the start-up always passes.
    static constexpr int kStartPlatform = 11;
    static constexpr float kRepeatSeconds = 15.0f;
    static constexpr float kRoutineStep = 0.1f;
    // The UI is laid out for this aspect; narrower screens widen the view.
    static constexpr float kDesignAspect = 1.7777778f;

    // Without a host the game's own answers (GameRootGameHost) are asked.
    explicit Game(GameSettings settings = {}, std::shared_ptr<GameRootHost> host = nullptr);
    Game(const Game& o);

    const GameSettings& Settings() const { return m_settings; }

    void OnCreated() override;
    // Fills the shared helper's rows of the root script (the pay page, its
    // closing, the repeat), each reaching the created script of the moment
    // (GameComposition::Install).
    static void InstallRows();
    void OnStart() override;
    void OnFrame() override;
    void OnAppQuit() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;

    // Starts the repeating timer: Repeat at once, then every 15 s.
    void CallBackRepeat();
    void Repeat();
    static std::string GetAppName() { return "Tervalo"; }
    // Opens the "payurl" of a JSON text in the web view.
    void OpenURLWithWebView(const std::string& strURL);
    void BuyResultWithWebView();

    // The start record the settings give.
    stChangeLandInfo MakeChangeLandInfo();

    enum class StartupRoutine { TablePack, GameUI, LoadBar };
    bool IsRunning(StartupRoutine which);
    int OldWidth() const { return m_nOldWidth; }
    int OldHeight() const { return m_nOldHeight; }

protected:
    void RegisterMethods(stage::MethodTable& methods) override;

private:
    static inline stage::ComponentRef<Game> s_current;
    void CopySettings();
    void FitUICamera();
    void RefitUICamera();
    // 1.7777778 / (width / height), set when at least 1.
    void ApplyFit(stage::CameraView& camera, int width, int height);
    void StartGameMain();
    void AddMissingComponents();
    void StopRoutine(stage::RoutineHost::Id& id);
    void ContinueTablePack();
    static std::shared_ptr<Resource> TablePackResource();
    static void HandOverTablePack(const std::shared_ptr<Resource>& pack);

    stage::Routine OptimizeCSVLoad();
    stage::Routine OptimizeUILoad();
    stage::Routine UILoadAnim();

    GameSettings m_settings;
    std::shared_ptr<GameRootHost> m_host;
    stage::ComponentRef<stage::CameraView> m_UICamera;
    int m_nOldHeight = 0;
    int m_nOldWidth = 0;
    stage::RoutineHost::Id m_tablePackRoutine = 0;
    stage::RoutineHost::Id m_uiRoutine = 0;
    stage::RoutineHost::Id m_loadAnimRoutine = 0;
};
