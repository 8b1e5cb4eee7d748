#pragma once
// What the screen-controller base asks of other parts of the game: the logic
// hub's controller lookup, its set-up flag and its sound
// player, and the tutorial guide's controller. The game installs its own
// answers (Logic::SetHost); tests install a recording double. This base
// stands in until then: no controller is registered, the hub is not set up,
// no sound plays and there is no guide.

#include <cstdint>

#include "HaldenEngine/Resource/ResourceLoadedCallBack.h"
#include "TervaloUtil/Screens/eAllUIs.h"

class Logic;

class LogicHost {
public:
    LogicHost() = default;
    virtual ~LogicHost();
    LogicHost(const LogicHost&) = delete;
    LogicHost& operator=(const LogicHost&) = delete;

    // GameLogicManager.FindLogicModule: the registry's controller, or null.
    virtual Logic* FindLogicModule(eAllUIs uiType);
    // GameLogicManager.IsInited: the game logic has finished its set-up.
    virtual bool IsInited();
    // GameLogicManager.PlaySound: a row of the sound table.
    virtual void PlaySound(std::int32_t nSoundID, const ResourceLoadedCallBack& callback, bool bLoop, float fVolume);
    // GuideLogic.GetInstance and GuideLogic.UpdateGuideShow.
    virtual Logic* GuideLogic();
    virtual void UpdateGuideShow();
};
