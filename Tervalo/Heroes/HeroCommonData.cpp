/*
 * Keeps the hero panel's shared state and drives the photo model through GameHeroPhotoMgr. The
 * panel writes the hero id first, then asks for the model; the angle and effect calls act on that
 * model and do nothing while there is none.
 */
#include "Tervalo/Heroes/HeroCommonData.h"

#include "Stage/scene/NodeComponent.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Core/ResetRegistry.h"

namespace herocommondata {

std::unique_ptr<HeroCommonData>& Holder() {
    static std::unique_ptr<HeroCommonData> holder;
    return holder;
}

}  // namespace herocommondata

HeroCommonData& HeroCommonData::GetInstance() {
    auto& holder = herocommondata::Holder();
    if (!holder) {
        holder = std::make_unique<HeroCommonData>();
        ResetRegistry::Register(&HeroCommonData::ResetInstance);
    }
    return *holder;
}

void HeroCommonData::ResetInstance() {
    auto& holder = herocommondata::Holder();
    // Destroying the object alone would not tell the photo manager to remove the model.
    if (holder) holder->RemovePhoto();
    holder.reset();
}

// Casts across from the component to the interface it also implements; null for a component that
// does not.
HeroShopCell* HeroCommonData::CurShopItemCtrl() const { return dynamic_cast<HeroShopCell*>(m_pShopItemCtrl.GetBase()); }

void HeroCommonData::RemovePhoto() {
    if (!m_pHeroPhoto) return;
    // The manager needs the pointer, so it is cleared only afterwards.
    GameHeroPhotoMgr::GetInstance().RemovePhoto(m_pHeroPhoto);
    m_pHeroPhoto.reset();
}

void HeroCommonData::ShowHeroPhotoModel(stage::SceneNode* parentObj, stage::SceneNode* effectObj) {
    if (m_nHeroID <= 0) {
        RemovePhoto();
        return;
    }
    // A hero that is not the player's: no only id.
    GameHeroPhotoMgr::GetInstance().ShowPhoto(m_pHeroPhoto, m_nHeroID, 0, parentObj, effectObj);
}

void HeroCommonData::ResetPhotoModelAngle() {
    if (m_pHeroPhoto) m_pHeroPhoto->ClearModelAngles();
}

void HeroCommonData::UpdateHeroEffect() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (role && role->IsOpenSpeWeapon() && m_pHeroPhoto) m_pHeroPhoto->UpdateSpeWeaponEffect();
}

void HeroCommonData::DeleteSpeWeaponEffect() {
    if (m_pHeroPhoto) m_pHeroPhoto->DeleteSpeWeaponEffect();
}
