// The equipment slots and the pet slot.

#include "Tervalo/Heroes/HeroDetailLogic.h"

#include <optional>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogicParts.h"
#include "Tervalo/Heroes/HeroEquipLogic.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Items/ItemShowType.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Pets/PetHeadInfoCtrl.h"
#include "Tervalo/Pets/PetLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/PlayerData/CPetInfo.h"
#include "Tervalo/PlayerData/CPetPack.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/UI/UICommon.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"

// The pet head cell, the pet screen and the equipment screen.
namespace herodetail {
namespace {

void FillPetHead(stage::SceneNode& button, const CPetInfo* pet) {
    // The cell keeps its own copy: the hero's pet record is a value of the hero.
    CellOf<PetHeadInfoCtrl>(button).InitPetData(pet != nullptr ? std::make_shared<CPetInfo>(*pet) : nullptr);
}
void SetFromHeroShow(std::int64_t lHeroOnlyID) {
    if (PetLogic* pet = PetLogic::GetInstance()) pet->SetFromHeroShow(lHeroOnlyID);
}
void RefeashEquipShow(CHero& hero, std::int32_t ePart) {
    // The equipment screen is given the roster's shared pointer, found again by id, because only a
    // reference is at hand here.
    if (HeroEquipLogic* screen = HeroEquipLogic::GetInstance())
        screen->RefeashEquipShow(GameHeroMgr::Instance().FindHero(hero.OnlyID(), false), ePart, true, true);
}

}  // namespace
}  // namespace herodetail

// ---- the equipment slots

void HeroDetailLogic::RefreshEquip(CHero& hero) {
    HeroData& state = HeroData::GetInstance();
    // A wine-house hero can be looked at but not equipped: its slots are disabled, their icons
    // cleared, only the part mark is shown, and the pet slot offers nothing.
    const bool t = state.m_bWineHouseHero;
    for (const herodetail::EquipSlot& e : herodetail::kEquipSlots) {
        stage::SceneNode* button = Widget(std::string(e.button));
        if (button == nullptr) continue;
        herodetail::SetDetailEnabled(button, !t);
        if (t) {
            SetCanEquip(*button, false, true, false);
            UICommon::ShowAlert(button, false);
        } else {
            RefreshSingleEquip(hero, *button, e.part);
        }
    }
    stage::SceneNode* pet = Widget("HeroEquip_Pet");
    if (pet == nullptr) return;
    herodetail::SetDetailEnabled(pet, !t);
    CMainRole* role = herodetail::DetailRole();
    const CPetPack* pets = role != nullptr ? role->GetPetBag() : nullptr;
    const bool bPetsInBag = pets != nullptr && pets->GetPetCount() > 0;
    bool has = false;
    bool can = false;
    // With pets open, the slot shows the hero's pet, or offers to add one when the hero has none
    // and the bag holds some. Otherwise has stays false, and only the pet count in the bag decides
    // the add mark; without a role that is false too.
    if (!t && role != nullptr && role->IsOpenPet()) {
        herodetail::FillPetHead(*pet, hero.HasPet() ? hero.GetPetItem() : nullptr);
        has = hero.HasPet();
        can = !has && bPetsInBag;
    } else if (!t) {
        can = bPetsInBag;
    }
    // Must follow FillPetHead, because with has false this call clears the slot's icon.
    SetCanEquip(*pet, can, !has, has);
    UICommon::ShowAlert(pet, can);
}

// Draws one slot and records in m_lstCanEquip whether a click may open it while empty. IsCanEquip
// looks at the hero in HeroData, so the argument must be that same hero.
void HeroDetailLogic::RefreshSingleEquip(CHero& hero, stage::SceneNode& button, std::int32_t ePartID) {
    const bool a = IsCanEquip(ePartID, 0);
    UICommon::ShowAlert(&button, a);
    const auto& worn = hero.GetHeroInfo().m_vecEquip;
    // A part outside the worn list is treated as an empty slot.
    const std::shared_ptr<CCharItem> p =
        ePartID >= 0 && static_cast<std::size_t>(ePartID) < worn.size() ? worn[static_cast<std::size_t>(ePartID)] : nullptr;
    auto* cell = button.GetComponent<StoreItemCtrl>();
    if (cell == nullptr) cell = button.AddComponent<StoreItemCtrl>();
    CMainRole* role = herodetail::DetailRole();
    const bool bGem = role != nullptr && role->m_bOpenEquipGem;
    // Once gems are open the cell draws the item itself; before that the gem is hidden and
    // UICommon draws the icon. The bGem tests below keep the two ways apart.
    if (bGem) cell->InitItemData(p, ItemShowType::eType_HeroEquip, false, false, false, false);
    else cell->HideEquipGem();
    const bool bEmpty = !p || p->IsNull();
    if (bEmpty) {
        if (!bGem) UICommon::ClearItemIcon(&button, true, false);
        cell->ClearItemInfo();
        // Exactly one mark shows: the add mark if the bag has something that fits, else the part
        // mark. The last argument is true although the slot is empty, because the clearing was
        // done just above and need not be repeated.
        SetCanEquip(button, a, !a, true);
    } else {
        if (!bGem)
            UICommon::SetItemBaseIcon(&button, static_cast<std::uint16_t>(p->m_nItemID), p.get(),
                                      p->m_nQuality >= CommonXML::Instance().m_nShowEffQuality, false, true, false, false,
                                      false);
        SetCanEquip(button, false, false, true);
    }
    // ClickHeroEquipShow reads this later. A filled slot stores false even when the bag has a
    // fitting item; the click then opens because of the worn item.
    if (ePartID >= 0 && static_cast<std::size_t>(ePartID) < m_lstCanEquip.size())
        m_lstCanEquip[static_cast<std::size_t>(ePartID)] = bEmpty && a;
}

// Switches the add mark and the part mark independently. bHasEquip false additionally wipes the
// icon and the gem, so callers that have drawn an item must pass true.
void HeroDetailLogic::SetCanEquip(stage::SceneNode& button, bool bCanEquip, bool bShowPart, bool bHasEquip) {
    if (!bHasEquip) {
        UICommon::ClearItemIcon(&button, true, false);
        auto* cell = button.GetComponent<StoreItemCtrl>();
        if (cell == nullptr) cell = button.AddComponent<StoreItemCtrl>();
        cell->HideEquipGem();
    }
    herodetail::ShowDetailNode(button.FindChild(m_strAddEquipName), bCanEquip);
    herodetail::ShowDetailNode(button.FindChild(m_strItemPart), bShowPart);
}

// True when the bag holds something the shown hero could wear in this part. Without a hero or a
// bag the answer is false.
bool HeroDetailLogic::IsCanEquip(std::int32_t eEquipType, std::int32_t /*nLevel*/) {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    CMainRole* role = herodetail::DetailRole();
    const CPack* bag = role != nullptr ? role->GetBag() : nullptr;
    if (!hero || bag == nullptr) return false;
    const std::optional<CPack::ItemList> fitting = ItemLogicCommon::getItemListByPart(*bag, eEquipType, -1);
    // An absent list is passed on as a null pointer. The optional lives until the call returns, so
    // the pointer stays valid for it.
    return hero->IsHaveEquipItem(fitting ? &*fitting : nullptr);
}

void HeroDetailLogic::ClickHeroEquipShow(std::int32_t eEquipType) {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    // The part is used as an index below, so anything outside the list is ignored without a tip.
    if (!hero || eEquipType < 0 || eEquipType >= static_cast<std::int32_t>(m_lstCanEquip.size())) return;
    const CCharItem* worn = hero->GetEquip(eEquipType);
    // Relies on what the last RefreshSingleEquip stored instead of searching the bag again, so the
    // click agrees with the mark the player sees.
    if ((worn != nullptr && !worn->IsNull()) || m_lstCanEquip[static_cast<std::size_t>(eEquipType)]) {
        herodetail::RefeashEquipShow(*hero, eEquipType);
        return;
    }
    const auto& items = CItemTable::Instance();
    // An unloaded item table leaves the name empty, and the tip still appears.
    const std::string name = items ? items->GetEquipTypeShow(CItemTable::GetEquipTypeByPart(eEquipType)) : std::string();
    herodetail::DetailTip(LogicCommon::TableFormat(eEnumType_NoCanEquipType, name));
}

// Checks in turn that the function is open, that the hero's level is high enough and that there is
// a pet to deal with. The first two failures explain themselves with a tip.
void HeroDetailLogic::ClickHeroEquipPet() {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    if (!hero) return;
    CMainRole* role = herodetail::DetailRole();
    if (role == nullptr || !role->IsOpenPet()) {
        herodetail::DetailTip(herodetail::DetailText(eEnumType_NoOpenFunction));
        return;
    }
    const std::int32_t nOpen = CommonXML::Instance().m_sPetCfg.nOpenPetLv;
    // The opening level itself is enough: with nOpen at 30, level 29 gets the tip and level 30
    // goes on.
    if (hero->GetLevel() < nOpen) {
        herodetail::DetailTip(LogicCommon::TableFormat(eEnumType_NoLvOpenJuBaoPen, nOpen));
        return;
    }
    const CPetPack* pets = role->GetPetBag();
    // With no pet on the hero and none in the bag the click does nothing.
    if (hero->HasPet() || (pets != nullptr && pets->GetPetCount() > 0)) herodetail::SetFromHeroShow(hero->OnlyID());
}
