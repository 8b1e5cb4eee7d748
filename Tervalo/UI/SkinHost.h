#pragma once
// What the skin switch needs of the rest of the game, installed at start-up
// by the side that owns it (tests install a recording double): the sound
// manager's switches and skin music, the main screen's and the game-state
// machine's callbacks, the exploration screen's own skin, the bone entities
// of replacement models and the step report. The defaults do nothing but
// the report, which goes to the shared helper.

#include <functional>
#include <memory>
#include <string>

class ResInfo;

namespace stage {
class SceneNode;
}

class SkinHost {
public:
    using VisibleCallback = std::function<void(stage::SceneNode* obj, bool bVisible)>;
    using LoadedCallback = std::function<void(stage::SceneNode* obj)>;

    virtual ~SkinHost() = default;

    virtual bool IsCloseBgMusic() { return false; }
    virtual void SetCloseBgMusic(bool /*bClose*/) {}
    virtual void SetCloseSoundEffect(bool /*bClose*/) {}
    virtual void SetSkinBgMusicID(int /*nResourceID*/) {}

    // GameMainLogic.SetCallbackVersionByServerControl and
    // SetCallbackCallbackUIVisible; GameMain.SetCalBackAfterLandChangeLand.
    virtual void InstallMainScreenCallbacks(VisibleCallback /*versionControl*/, std::function<void()> /*uiVisible*/) {}
    virtual void InstallAfterLandChange(std::function<void()> /*afterLandChange*/) {}
    // MainProbeLogic.SwitchSkin, and the exploration screen's pack button and
    // minimap shown only in the normal skin.
    virtual void SwitchProbeSkin(bool /*bOn*/) {}
    // A bone entity of the resource (eBoneEntity, eRT_Bone); loaded gets its
    // scene object, or none.
    virtual void CreateBoneEntity(const std::shared_ptr<ResInfo>& /*info*/, LoadedCallback /*loaded*/) {}
    virtual void Report(const std::string& text);
};
