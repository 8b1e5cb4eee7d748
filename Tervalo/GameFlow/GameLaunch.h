#pragma once
// The start-up load chain. So far the parts the root script drives: the
// game-UI stage its UI routine steps through, the load bar it draws, the
// table pack's continuation it hands the parsed pack to, and the launcher
// start it installs as the shared helper's check-message callback. The
// chain's loads (main version, catalogue, XML pack, necessary resources,
// the game UI) come with the rest of it.

#include <functional>
#include <memory>

#include "HaldenEngine/Launcher/eResLoadStage.h"
#include "Stage/scene/NodeRef.h"
#include "Utilites/Core/InstanceHolder.h"

class Resource;

class GameLaunch : public InstanceHolder<GameLaunch> {
public:
    // The game-UI stage: -1 not started; 0 UI bundle requested; 1 UI bundle
    // loaded; 2 UI instantiated and the screens' data initialised; 3 done.
    static inline int UILoadStep = -1;
    // The progress bar of the start screen.
    static constexpr const char* kLogoSliderName = "Slider_Logo";

    static GameLaunch& Instance() { return GetInstance(); }
    // Tests only: a fresh chain and UILoadStep back to -1.
    static void ResetStatics();

    // The check-message callback: reports "StartLauncher"; outside raw mode
    // and unless the server asked for verified resources, bundles come from
    // the package; marks the launcher running; with resources over HTTP the
    // launcher patches first.
    void OnStartLauncher();
    // The table pack's continuation: once the pack is parsed, the tables
    // count as ready.
    void OnIniResLoaded_Sixth(const std::shared_ptr<Resource>& resloaded);

    // Stage 1: the game UI root is active; its screens' data come next.
    void OnFirstRes_UILoaded1();
    // The game UI's screens exist: the skin callback, then stage 2.
    void OnUIInstantiateComplete();
    // Stage 2: the chain's last resource is in; stage 3.
    void OnFirstRes_UILoaded2();
    void SetCallbackSkin(std::function<void()> callback) { m_CallbackSkin = std::move(callback); }

    // Draws earlier's percent + index / count of the way to next's.
    void CalcLoadPercent(eResLoadStage next, eResLoadStage earlier, int index, int count);
    // Finds the progress bar once, shows it and sets its value.
    void DrawResLoadeInfo(float fPercent);

private:
    stage::NodeRef m_GameLogoInfo;
    std::function<void()> m_CallbackSkin;
};
