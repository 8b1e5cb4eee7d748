#pragma once
// The game's answers to the skin switch: the sound manager's music and
// effect switches and its skin music, the land change's after-load call on
// GameMain, and the replacement models as bone entities of the entity
// manager, and the main town HUD's two callbacks. The exploration screen's
// own skin keeps the base's answer until that screen exists.

#include "Tervalo/UI/SkinHost.h"

class GameSkinHost : public SkinHost {
public:
    bool IsCloseBgMusic() override;
    void SetCloseBgMusic(bool bClose) override;
    void SetCloseSoundEffect(bool bClose) override;
    void SetSkinBgMusicID(int nResourceID) override;
    // The main town HUD's server-control and visible callbacks.
    void InstallMainScreenCallbacks(VisibleCallback versionControl, std::function<void()> uiVisible) override;
    void InstallAfterLandChange(std::function<void()> afterLandChange) override;
    // The exploration HUD's feature buttons, and the big minimap's view
    // shown only in the normal skin.
    void SwitchProbeSkin(bool bOn) override;
    // A bone entity of the resource's number; loaded hears of the entity's
    // scene object once it has loaded (none for an entity without one).
    void CreateBoneEntity(const std::shared_ptr<ResInfo>& info, LoadedCallback loaded) override;
};
