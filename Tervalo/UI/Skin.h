#pragma once
// The whole-game skin switch between the normal look and the alternate one,
// following the server's alternate-content decision: background, atlases,
// tint, menus, UI animations, main-menu buttons with their models, music,
// fonts and the screen objects that exist only in the alternate skin. It
// swaps references and visibility on the objects that exist; it loads and
// unloads no screen. The object references come from the skin's document.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Colour.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/ScrollArea.h"
#include "Tervalo/UI/SkinAnimationPair.h"
#include "Tervalo/UI/SkinAtlasSprite.h"
#include "Tervalo/UI/SkinFontsRecord.h"
#include "Tervalo/UI/SkinMainMenu.h"
#include "Tervalo/UI/SkinMenuHide.h"
#include "Tervalo/UI/SkinModelPair.h"
#include "Tervalo/UI/SkinMusic.h"
#include "Utilites/Core/HubRow.h"

namespace stage {
class ImageSprite;
}

namespace stage {
class SceneNode;
}

// What follows a skin switch in the parts of the game above the interface,
// each row filled by its owner at start-up: the main town HUD takes the
// menus' server visibility and the model sync, and the exploration screen
// switches its own skin. An empty row does nothing. (The hub's land change
// reaches the started skin directly, Skin::Started, and the launch chain the
// created one, Skin::InitCreated.)
struct SkinFollowers {
    using VisibleCallback = std::function<void(stage::SceneNode* obj, bool bVisible)>;
    HubRow<void(VisibleCallback versionControl, std::function<void()> uiVisible)> mainScreen{"Skin::SkinFollowers.mainScreen"};
    HubRow<void(bool bOn)> probeSkin{"Skin::SkinFollowers.probeSkin"};
};

struct SkinValues {
    bool bIgnoreSkin = false;
    bool bAlwaysFake = false;
};

class Skin : public stage::CopyableComponent<Skin> {
    static inline SkinValues s_values;

public:
    static constexpr const char* kMainUIRoot = "ui_game_main(Clone)";

    static inline bool& bIgnoreSkin = s_values.bIgnoreSkin;
    static inline bool& bAlwaysFake = s_values.bAlwaysFake;
    static void ResetToDefaults() { s_values = SkinValues{}; }
    static SkinFollowers& Followers() {
        static SkinFollowers followers;
        return followers;
    }

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    // Becomes the skin the launch chain sets up once the game's screens are
    // loaded (the last one created wins).
    void OnCreated() override;
    // Init on the last created skin that still exists; none, nothing.
    static void InitCreated();

    // Also makes this the started skin, which the shared helper's skin
    // switch and sprite moves reach.
    void Init();
    // The skin whose Init ran last; null before one, or once it is gone.
    static Skin* Started() { return s_started.Get(); }
    void ChangeSkin(bool bOn);
    void UpdateSpriteAtlas(stage::ImageSprite& sprite);
    void SyncObjectVisible(stage::SceneNode* obj, bool bVisible);
    void SyncModelTransform();
    void SyncAfterChangeLand();
    void OnModelPairLoaded(stage::SceneNode* obj);

    void OpenFakeUI(bool bOn);
    void ChangeMainBg(bool bOn);
    void ChangeAtlas(bool bOn);
    void ChangeUIColor(bool bOn);
    void ChangeMenu(bool bOn);
    void ChangeUIAnimations(bool bOn);
    void ChangeMainMenu(bool bOn);
    void ChangeMusic(bool bOn);
    void ChangeFont(bool bOn);
    void ChangeUI(bool bOn);

    bool ChangedSkin = false;
    stage::ComponentRef<stage::ScrollArea> ScrollView;
    std::vector<stage::NodeRef> FakeUI;
    SkinMusic m_music;
    std::string MainBg;  // a texture name
    stage::NodeRef MainBgGo;
    stage::NodeRef FakeMainBgGo;
    stage::Colour UIColorTintOrig = stage::Colour::White();
    stage::Colour UIColorTint = stage::Colour::White();
    std::vector<SkinModelPair> ModelPairs;
    bool bShowModel = false;
    bool bShowTitle = false;
    std::string ModelShaderOrig;
    std::string ModelShader;
    stage::Colour ModelShaderColor = stage::Colour::White();
    std::vector<SkinAnimationPair> UIAnimations;
    std::vector<SkinMenuHide> HideMenus;
    std::vector<SkinMainMenu> MainMenus;
    SkinFontsRecord fonts;
    std::vector<SkinAtlasSprite> Atlas;
    int RotateDegree = 60;

private:
    static inline stage::ComponentRef<Skin> s_started;
    static inline stage::ComponentRef<Skin> s_created;
    // A callback that does nothing once this component is gone.
    template <class... Args>
    std::function<void(Args...)> Guarded(void (Skin::*method)(Args...)) {
        std::weak_ptr<NodeComponent> self = weak_from_this();
        return [self, method](Args... args) {
            if (auto alive = std::static_pointer_cast<Skin>(self.lock()); alive && !alive->IsDestroyed()) {
                ((*alive).*method)(args...);
            }
        };
    }
    static stage::SceneNode* MainUIRoot();
    void SwapModels(stage::SceneNode& menu, bool bOn);
};
