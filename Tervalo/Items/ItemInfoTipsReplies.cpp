// The item tips screen's part of the server's confirmed use and intensify.

#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/ItemTipsText.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

constexpr std::int32_t kIntensifySound = 22;

using itemtipstext::Tip;

// The multiplier's tip: with a type the short text {0} = multiplier, else
// the long one {0} = duration, {1} = multiplier.
void MultiplierTip(const CMutExpItem& mut, std::int32_t nType, std::int32_t nShort, std::int32_t nLong) {
    if (nType != 0) {
        Tip(nShort, mut.m_nMutExp);
    } else {
        Tip(nLong, mut.m_nHoldTime, mut.m_nMutExp);
    }
}

}  // namespace

// Keeps the tips open while the player still holds at least one item with this table id, and
// closes them otherwise, also when there is no player. The item's bag index is read before hiding
// and stored afterwards, so that the next Refeash can open the tips on that place. An index of -1
// requests nothing.
void ItemInfoTipsLogic::HideWhenGone(std::int32_t nItemID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (role && role->GetItemCount(nItemID) > 0) return;
    const std::int32_t nIndex = m_pCurCharItem ? GetCurSelIndex(*m_pCurCharItem) : -1;
    SetVisible(false);
    m_nRefreshIndex = nIndex;
}

void ItemInfoTipsLogic::AckUseItem(std::int64_t lUsedOnlyID) {
    // The item the request named, whichever item the tips show now: the
    // shown one when it is that item, else the bag's.
    const bool bShown = m_pCurCharItem && m_pCurCharItem->nOnlyInt == lUsedOnlyID;
    // The local shared pointer keeps the item alive to the end of the method, even if the tips or
    // the bag let go of it in the meantime. The bag's entry is copied below for the same reason.
    std::shared_ptr<CCharItem> item = bShown ? m_pCurCharItem : nullptr;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!item && role && role->GetBag() != nullptr) {
        if (const std::shared_ptr<CCharItem>* held = role->GetBag()->m_dicPackItem.Find(lUsedOnlyID)) item = *held;
    }
    // An item that is no longer held yields no tip text, but the screens are still marked for a
    // redraw.
    if (item == nullptr) {
        DebugCustom::LogWarning("AckTryUseItem: the used item " + std::to_string(lUsedOnlyID) + " is no longer held");
        UIUpdate::Instance().NeedUpdateUI(true);
        return;
    }
    const CommonXML& xml = CommonXML::Instance();
    const std::shared_ptr<const CItemPair> row = uicommoncell::ItemRow(item->m_nItemID);
    const bool bExchange = row && row->IsExChange();
    const std::int32_t nRecipe = row ? ItemInfoTipsLogic::RecipeType(*row) : 0;
    // Only tips that show the used item close when it is used up.
    const auto hideWhenGone = [&](std::int32_t nItemID) {
        if (bShown) HideWhenGone(nItemID);
    };
    if (const CMutExpItem* mut = xml.GetMutExpItem(item->m_nItemID)) {
        hideWhenGone(item->m_nItemID);
        MultiplierTip(*mut, xml.m_nMutExpType, eEnumType_GetMutExpInfo1, eEnumType_GetMutExpInfo);
    }
    // Exchange items skip this second multiplier and the plain closing below, since they have
    // their own branch at the end.
    if (!bExchange) {
        if (const CMutExpItem* mut = xml.GetMutLiLianExpItem(item->m_nItemID)) {
            hideWhenGone(item->m_nItemID);
            MultiplierTip(*mut, xml.m_nMutLiLianType, eEnumType_GetMutLiLianExpInfo1, eEnumType_GetMutLiLianExpInfo);
        }
    }
    // Only an item that is neither exchanged nor a recipe closes here. A recipe goes through
    // UpdateBagIndex instead, after its skill has been added.
    if (row && !bExchange && nRecipe == 0) hideWhenGone(row->m_nID);
    if (row && nRecipe != 0) {
        if (role) role->AddLiveSkill(nRecipe, row->m_nID, false, false);
        if (bShown) UpdateBagIndex(item.get());
    }
    if (bExchange) {
        // The tips stay open after an exchange. Storing the index makes the next Refeash show
        // whatever the bag then has in that place.
        if (bShown) m_nRefreshIndex = GetCurSelIndex(*item);
        if (const auto target = uicommoncell::ItemRow(row->m_nExChangeItemID))
            Tip(eEnumType_ExChangeSucInfo, target->strName(), 1);
    }
    UIUpdate::Instance().NeedUpdateUI(true);
}

// A hero id below 1 means that the equipment lies in the bag, while any other id means that the
// hero wears it. If the player, the hero or the item cannot be found, the method ends without
// setting a level or playing the sound.
void ItemInfoTipsLogic::AckIntensifyItem(std::int64_t lHeroOnlyID, std::int64_t lEquipOnlyID, std::int32_t nLevel) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    CCharItem* item = nullptr;
    GameHeroMgr::HeroPtr hero;
    if (lHeroOnlyID < 1) {
        if (CPack* bag = role->GetBag()) item = bag->GetItemByOnlyeID(lEquipOnlyID);
    } else {
        hero = GameHeroMgr::Instance().FindHero(lHeroOnlyID, true);
        if (!hero) return;
        // The worn item is reached in two steps, from its unique id to the equipment part and from
        // the part to the item.
        item = hero->GetEquip(hero->GetEquipPart(lEquipOnlyID));
    }
    if (item == nullptr) return;
    // The new level must be set first, because the hero's update and the forge's refresh below
    // follow from it.
    role->SetEquipItemIntensify(item, nLevel);
    GameSound::PlaySound(kIntensifySound, nullptr, false, 1.0f);
    EquipLogic* forge = EquipLogic::GetInstance();
    if (forge != nullptr) forge->ShowIntensifyEff(true);
    if (hero) hero->Update();
    if (forge != nullptr) forge->Refresh(false);
}
