/*
 * Carries out a skin switch on the game's side: music and effect switches, the call after a land
 * change, replacement models and the visibility of town and exploration views. Plain settings go
 * straight to the sound manager or GameMain. Parts that depend on a screen are skipped when that
 * screen is absent. Callbacks are moved on to their receivers, so this class holds no state of its
 * own.
 */
#include "Tervalo/GameFlow/GameSkinHost.h"

#include <utility>

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Utilites/Logging/DebugCustom.h"

bool GameSkinHost::IsCloseBgMusic() { return SoundManager::GetInstance().IsCloseBgMusic(); }

// IsCloseBgMusic is overloaded: without an argument it reads the switch, with one it sets it. True
// means the music is off.
void GameSkinHost::SetCloseBgMusic(bool bClose) { SoundManager::GetInstance().IsCloseBgMusic(bClose); }

void GameSkinHost::SetCloseSoundEffect(bool bClose) { SoundManager::GetInstance().IsCloseSoundEffect(bClose); }

// The id is a static member of SoundManager, so it is written without going through the instance.
void GameSkinHost::SetSkinBgMusicID(int nResourceID) { SoundManager::m_iSkinBgMusicID = nResourceID; }

void GameSkinHost::InstallAfterLandChange(std::function<void()> afterLandChange) {
    GameMain::GetInstance().SetCalBackAfterLandChangeLand(std::move(afterLandChange));
}

// A null info returns at once, with neither an entity nor a call to loaded. Otherwise the request
// is described by an EntityBaseInfo, and the model arrives later through the notify.
void GameSkinHost::CreateBoneEntity(const std::shared_ptr<ResInfo>& info, LoadedCallback loaded) {
    if (info == nullptr) return;
    auto entity = std::make_shared<EntityBaseInfo>();
    entity->m_bStatic = false;
    entity->m_nResID = info->nResID;
    entity->m_eResType = eRT_Bone;
    // loaded is moved into the notify so that it outlives this function. A null entity is passed
    // on as a null object, so the receiver must check for it; an empty loaded is tolerated.
    EntityInitNotify notify = [loaded = std::move(loaded)](Entity* made, const std::any&) {
        if (loaded) loaded(made != nullptr ? made->GetObject() : nullptr);
    };
    const std::uint32_t handle = EntityManager::CreateEntity(eBoneEntity, std::move(notify), entity);
    // Both 0 and kInvalidHandle count as failure. This branch only logs and does not call loaded
    // itself.
    if (handle == 0 || handle == EntityManager::kInvalidHandle)
        DebugCustom::LogError("skin model " + info->strName + " made no bone entity");
}

void GameSkinHost::InstallMainScreenCallbacks(VisibleCallback versionControl, std::function<void()> uiVisible) {
    GameMainLogic* hud = GameMainLogic::GetInstance();
    // Without a HUD both callbacks are dropped and not kept for later, so call this once the HUD
    // exists.
    if (!hud) return;
    hud->SetCallbackVersionByServerControl(std::move(versionControl));
    hud->SetCallbackCallbackUIVisible(std::move(uiVisible));
}

// The two halves are independent: a missing exploration screen does not stop the minimap step. The
// minimap node takes the opposite of bOn, so true hides it and false shows it again; a null
// controller, view or node skips that step.
void GameSkinHost::SwitchProbeSkin(bool bOn) {
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->SwitchSkin(bOn);
    BigMinimapLogic* minimap = BigMinimapLogic::GetInstance();
    BigMinimapUI* view = minimap ? minimap->GetUI() : nullptr;
    if (stage::SceneNode* node = view ? view->GetBigMinimapObject() : nullptr) node->SetActive(!bOn);
}
