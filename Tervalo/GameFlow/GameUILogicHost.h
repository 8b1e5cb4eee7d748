#pragma once
// The game's answers to the screen-controller base: the hub's lookup, its
// set-up flag and its sound player, and the guide's controller from the
// registry.

#include "Tervalo/UI/LogicHost.h"

class GameUILogicHost : public LogicHost {
public:
    Logic* FindLogicModule(eAllUIs uiType) override;
    bool IsInited() override;
    void PlaySound(std::int32_t nSoundID, const ResourceLoadedCallBack& callback, bool bLoop, float fVolume) override;
    Logic* GuideLogic() override;
    // GuideLogic.UpdateGuideShow, answered in GameGuideOverlay.cpp.
    void UpdateGuideShow() override;
};
