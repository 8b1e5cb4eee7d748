// The item tips screen's use button: the dispatch by item kind, the
// client's checks and boxes before each use request, and the quest step
// that follows a use.

#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoNet.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/ItemInfoTipsParts.h"
#include "Tervalo/Items/ItemTipsText.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleLiveSkillOps.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/PlayerData/CPetPack.h"
#include "Tervalo/PlayerData/CBookDataInfo.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

using itemtipsparts::Role;
using itemtipstext::Tip;

// Reading experience from which a book is read to its end.
constexpr std::int32_t kBookMaxExp = 1000;
// A hero's hunger when full.
constexpr std::int32_t kHungerFull = 100;

}  // namespace

// Gives the child type for the four recipe kinds and 0 for the rest. TryUseItem and TryLiveSkill
// both read 0 as "not a recipe".
std::int32_t ItemInfoTipsLogic::RecipeType(const CItemPair& row) {
    if (row.IsDanFang() || row.IsTuZhi() || row.IsCaiPu() || row.IsJiuPu()) return static_cast<std::int32_t>(row.ChildType());
    return 0;
}

void ItemInfoTipsLogic::Button_UseOnButtonClick(stage::SceneNode* /*obj*/) { TryUse(); }

void ItemInfoTipsLogic::TryUse() {
    if (m_pCurCharItem && uicommoncell::ItemRow(m_pCurCharItem->m_nItemID)) TryUseItem();
}

// Picks the first matching kind, so the order of the tests matters for a row that fits several.
// Treasure boxes and experience multipliers are recognised by the rules' own lists before the
// row's kind is looked at.
void ItemInfoTipsLogic::TryUseItem() {
    // A local owner keeps the item alive to the end of the function, even if a branch below
    // replaces the current item, as TryUseDanYaoPro does through CurICharItem.
    const std::shared_ptr<CCharItem> item = m_pCurCharItem;
    if (!item) return;
    const std::int32_t nItemID = item->m_nItemID;
    const std::shared_ptr<const CItemPair> row = uicommoncell::ItemRow(nItemID);
    const CommonXML& xml = CommonXML::Instance();
    const std::shared_ptr<CMainRole> role = Role();
    // A treasure box is not used up here: the click only asks the server for its position, and the
    // return skips the quest step at the end.
    if (row && xml.IsTreasureBoxItem(nItemID)) {
        TryCheckTreasureBox(nItemID);
        return;
    }
    if (xml.GetMutExpItem(nItemID) != nullptr) {
        TryUseMultiplier(nItemID, xml.m_nMutExpID, eEnumType_NeedReplaceExp, &ItemInfoTipsLogic::UseExpItemCallBack);
    } else if (row && row->IsExChange()) {
        const CPack* bag = role ? role->GetBag() : nullptr;
        // Room is checked before the number of pieces, so a full bag shows its own tip even when
        // pieces are missing too.
        if (bag == nullptr || !ItemLogicCommon::CanAddItem(*bag)) {
            Tip(eEnumType_PackIsFull);
            return;
        }
        const std::int32_t nHeld = itemtipsparts::BagCount(nItemID);
        // With 10 needed and 7 held the tip names the item and the 3 still missing; with 10 or
        // more the request goes out.
        if (nHeld < row->m_nNeedNumber) {
            Tip(eEnumType_ExChangeFailedInfo, row->strName(), row->m_nNeedNumber - nHeld);
        } else {
            ItemInfoNet::ReqUseItem(item->nOnlyInt);
        }
    } else if (xml.GetMutLiLianExpItem(nItemID) != nullptr) {
        TryUseMultiplier(nItemID, xml.m_nMutLiLianQuestID, eEnumType_NeedReplaceLiLian,
                         &ItemInfoTipsLogic::UseLiLianItemCallBack);
    } else if (row) {
        if (row->IsHeJiu()) {
            // Wine is drunk elsewhere.
        } else if (row->IsTrap()) {
            if (role) MainRoleLiveSkillOps(*role).TryAddTrap(item.get(), m_nRefreshIndex);
        } else if (row->IsBook()) {
            // The handler ignores its argument and reads the current item, which is the same item
            // as here, so null is enough.
            Button_BookOnButtonClick(nullptr);
        } else if (row->IsDanYao()) {
            TryUseDanYao(item, *row);
        } else if (row->IsDaoJu()) {
            TryUseOther(*item, *row);
        } else if (row->IsEquip() && !row->IsFood()) {
            // Equipment sends no use request from here; the button opens the intensify view
            // instead. The food test keeps a row that is both equipment and food for the food
            // branches below.
            SetEquipIntensifyVisable(true, false);
        } else if (RecipeType(*row) != 0 && !row->IsFood()) {
            TryLiveSkill(*item, *row);
        } else if (!row->IsFood()) {
            TryUseOther(*item, *row);
        } else if (row->m_nAddTP > 0) {
            // Food reaches this point last. It is sent without a hero, as id 0, and only while the
            // role's TP is below the rules' maximum; at the maximum a tip replaces the request.
            if (role && role->GetTP() < xml.m_nTPMax) {
                ItemInfoNet::ReqUseItemEx(item->nOnlyInt, 0);
            } else {
                Tip(eEnumType_TPMax);
            }
        }
    }
    GameQuestMgr::GetInstance().CheckQuest(eRequirement_Type::eType_Use, nItemID, 1, true, false, 0);
}

void ItemInfoTipsLogic::TryCheckTreasureBox(std::int32_t nItemID) { ItemInfoNet::ReqGetTreasureBoxPos(nItemID); }

// Shared by both multiplier kinds. The text id also selects the list to search, so nText and
// callback must belong to the same kind: the replace-experience text goes with UseExpItemCallBack.
void ItemInfoTipsLogic::TryUseMultiplier(std::int32_t nItemID, std::int32_t nQuest, std::int32_t nText,
                                         void (ItemInfoTipsLogic::*callback)(bool)) {
    const CommonXML& xml = CommonXML::Instance();
    const CMutExpItem* mut =
        nText == eEnumType_NeedReplaceExp ? xml.GetMutExpItem(nItemID) : xml.GetMutLiLianExpItem(nItemID);
    if (mut == nullptr || itemtipsparts::BagCount(mut->m_nItemID) < 1) return;
    const std::int32_t nValue = GameQuestMgr::GetInstance().GetQuestCount(nQuest);
    // A quest count below 1 means there is nothing to replace, so the callback runs at once. A
    // count of 2, for example, is put into the question and the callback waits for the answer.
    if (nValue < 1) {
        (this->*callback)(true);
        return;
    }
    // The member pointer is copied into the closure because the box may answer after this function
    // has returned.
    Ask(itemtipstext::Text(nText, nValue), [this, callback](bool bYes) { (this->*callback)(bYes); });
}

void ItemInfoTipsLogic::UseExpItemCallBack(bool bYes) { UseMultiplier(bYes, false); }
void ItemInfoTipsLogic::UseLiLianItemCallBack(bool bYes) { UseMultiplier(bYes, true); }

// Looks the current item up again in the list of its kind, since the item may have changed while
// the box was open. An item that is not in that list sends nothing.
void ItemInfoTipsLogic::UseMultiplier(bool bYes, bool bLiLian) {
    if (!bYes || !m_pCurCharItem) return;
    const CommonXML& xml = CommonXML::Instance();
    const std::int32_t nItemID = m_pCurCharItem->m_nItemID;
    const CMutExpItem* mut = bLiLian ? xml.GetMutLiLianExpItem(nItemID) : xml.GetMutExpItem(nItemID);
    if (mut != nullptr) ItemInfoNet::ReqUseItem(m_pCurCharItem->nOnlyInt);
}

void ItemInfoTipsLogic::Button_BookOnButtonClick(stage::SceneNode* /*obj*/) {
    if (!m_pCurCharItem || m_pCurCharItem->m_nItemID < 1) return;
    const std::int32_t nBookID = m_pCurCharItem->m_nItemID;
    const std::shared_ptr<const CItemPair> row = uicommoncell::ItemRow(nBookID);
    if (!row || !row->IsBook()) return;
    const std::shared_ptr<CMainRole> role = Role();
    const CBookDataInfo* record = role ? MainRoleLiveSkillOps(*role).GetBookDataInfo(nBookID) : nullptr;
    // A book without a record counts as unread. At 999 experience the page still opens; at 1000
    // the tip says the book is finished.
    if (record == nullptr || record->GetItemExp() < kBookMaxExp) {
        if (LiveSkillLogic* page = LiveSkillLogic::GetInstance()) page->ShowLiveSkill(eLiveSkill_Book, nBookID, nullptr, true);
    } else {
        Tip(eEnumType_BookMaxInfo, row->strName());
    }
}

// Splits pills in two: a buff pill takes the general path, while an attribute pill is given to the
// main hero. A pill that fits neither test does nothing.
void ItemInfoTipsLogic::TryUseDanYao(std::shared_ptr<CCharItem> pItem, const CItemPair& itemPair) {
    if (itemPair.IsDanYaoBuff()) {
        if (pItem) TryUseOther(*pItem, itemPair);
    } else if (itemPair.IsDanYaoPro() && itemPair.IsAddMainRolePro()) {
        TryUseDanYaoPro(GameHeroMgr::Instance().GetMainHero(), std::move(pItem), &itemPair);
    }
}

// Returns true only when the request has been sent; each refusal shows its own tip. The checks run
// from item to hero to use count to attribute points, so the first failing one decides the tip.
bool ItemInfoTipsLogic::TryUseDanYaoPro(std::shared_ptr<CHero> pHero, std::shared_ptr<CCharItem> pItem,
                                        const CItemPair* itemPair) {
    // The item becomes the current one before any check, so a null pItem also clears the current
    // item. It is passed as a copy because pItem is still needed below.
    CurICharItem(pItem);
    if (!pItem || itemPair == nullptr || itemPair->m_nAttrPro != 1) {
        Tip(eEnumType_NoSelItem);
        return false;
    }
    if (!pHero) {
        Tip(eEnumType_NoSelectHero);
        return false;
    }
    const auto& qualities = CQualityTable::Instance();
    const std::int32_t nQuality = pHero->GetQuality();
    const std::int32_t nMax = qualities ? qualities->GetMaxCount(nQuality) : 0;
    // A negative count is treated as 0. With a limit of 5 the fifth pill passes at a count of 4
    // and the next is refused at 5. Without the quality table the limit is 0, which refuses every
    // pill.
    if (std::max<std::int64_t>(pHero->GetDanYaoUseCount(*itemPair), 0) >= nMax) {
        Tip(eEnumType_MaxUseItemCount, itemPair->strName());
        return false;
    }
    const auto quality = qualities ? qualities->GetQualityPair(nQuality) : nullptr;
    // A quality without a row skips this limit, unlike the use count above, which then falls back
    // on what GetMaxCount gives.
    if (quality && pHero->GetFightLv1(itemPair->m_nAddProType) >= quality->m_nSingleProMaxPoint) {
        Tip(eEnumType_WorkMax, itemPair->strName());
        return false;
    }
    ItemInfoNet::ReqUseItemEx(pItem->nOnlyInt, pHero->OnlyID());
    return true;
}

// The general path for items that need no hero: it checks the buff, then the bag cells, then the
// pets, and sends the request with hero id 0.
void ItemInfoTipsLogic::TryUseOther(const CCharItem& item, const CItemPair& itemPair) {
    const std::shared_ptr<CMainRole> role = Role();
    if (!role) return;
    const std::int32_t nStatus = itemPair.m_nAddMeStatus;
    // Only a status of 1 or more is a buff to test; other values skip the check.
    if (nStatus >= 1 && !role->CanAddBuffer(nStatus)) {
        Tip(eEnumType_ReplacableMax);
        return;
    }
    if (itemPair.m_nBagCount > 0 && role->GetBagCount() >= CommonXML::Instance().m_nMaxItemBagCount) {
        Tip(eEnumType_MaxItemBagCount);
        return;
    }
    const CPetPack* pets = role->GetPetBag();
    // The pet limit blocks an item only when all of these hold: it is no skill, its drop flag is
    // set, the pet bag exists and that bag is full. If one fails, the request goes out.
    if (itemPair.IsSkill() || !itemPair.m_bObtainItemUseDropID || pets == nullptr || !pets->IsPetMax()) {
        ItemInfoNet::ReqUseItemEx(item.nOnlyInt, 0);
    } else {
        Tip(eEnumType_PetMax);
    }
}

// Sends a recipe only while one is held in the bag and it has not been learned, so a known recipe
// is kept and a tip shown.
void ItemInfoTipsLogic::TryLiveSkill(const CCharItem& item, const CItemPair& itemPair) {
    const std::int32_t nType = RecipeType(itemPair);
    const std::shared_ptr<CMainRole> role = Role();
    if (nType == 0 || !role || itemtipsparts::BagCount(itemPair.m_nID) < 1) return;
    if (role->IsHaveLiveSkill(nType, itemPair.m_nID, false)) {
        Tip(eEnumType_LearnedDanFang);
        return;
    }
    ItemInfoNet::ReqUseItemEx(item.nOnlyInt, 0);
}

// The result tells the caller whether to go on, not whether a request was sent: food that adds no
// hunger returns true with nothing sent.
bool ItemInfoTipsLogic::TryUseFood(const CHero* pHero, const CCharItem* pItem, const CItemPair* itemPair) {
    if (pItem == nullptr || itemPair == nullptr) {
        Tip(eEnumType_NoSelItem);
        return false;
    }
    if (pHero == nullptr) {
        Tip(eEnumType_NoSelectHero);
        return false;
    }
    if (itemPair->m_nAddHungry < 1) return true;
    if (itemtipsparts::BagCount(itemPair->m_nID) < 1) return false;
    // Hunger of 99 still sends the request for this hero; at 100 the food is kept and the tip
    // shown.
    if (pHero->GetHungry() < kHungerFull) {
        ItemInfoNet::ReqUseItemEx(pItem->nOnlyInt, pHero->OnlyID());
        return true;
    }
    Tip(eEnumType_MaxHungeyTips);
    return false;
}
