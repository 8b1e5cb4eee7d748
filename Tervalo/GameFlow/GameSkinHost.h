#pragma once
// The game's answers to the skin switch: the sound manager's music and
// effect switches and its skin music, the land change's after-load call on
// GameMain, and the replacement models as bone entities of the entity
// manager. The main screen's callbacks and the exploration screen's own
// skin keep the base's answers until those screens exist.

#include "Tervalo/UI/SkinHost.h"

class GameSkinHost : public SkinHost {
public:
    bool IsCloseBgMusic() override;
    void SetCloseBgMusic(bool bClose) override;
    void SetCloseSoundEffect(bool bClose) override;
    void SetSkinBgMusicID(int nResourceID) override;
    void InstallAfterLandChange(std::function<void()> afterLandChange) override;
    // A bone entity of the resource's number; loaded hears of the entity's
    // scene object once it has loaded (none for an entity without one).
    void CreateBoneEntity(const std::shared_ptr<ResInfo>& info, LoadedCallback loaded) override;
};
