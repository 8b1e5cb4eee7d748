// The forging screen's make tab: the list of materials and partner
// materials, the make page with its product, two material slots, needed
// item and money, choosing and taking back materials, the make check and
// the make request.

#include <algorithm>

#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/EquipInfoCtrl.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/Items/EquipNet.h"
#include "Tervalo/Items/ItemInfoTipsParts.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

using itemtipsparts::Colour;
using itemtipsparts::Role;
using itemtipsparts::SetText;
using uicommoncell::SetShown;

// Runs the make page from the first chosen material to the make request. The first material
// decides the product, the product's recipe decides which partner the list offers next, and the
// two slots keep the unique ids of the chosen items. Because the slots hold ids and not items,
// they are looked up in the bag again whenever they are used. The page refresh loads the recipe
// and empties outdated slots, so it has to run before the list is rebuilt. The request repeats the
// make check before the slot ids are sent.
CPack* EquipMakeBag() {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetBag() : nullptr;
}

std::string EquipMetColour(bool bMet) { return Colour(bMet ? CC_Meet_Color : CC_NotMeet_Color); }

// One walk of the make check over a dictionary of item id -> count: whether
// every entry is in the bag; with tips the first shortfall is shown and
// ends the walk.
bool EquipAllHeld(const stage::OrderedMap<std::int32_t, std::int32_t>& needs, const CPack& bag, bool bShowTips,
             std::int32_t* pTotal) {
    bool all = true;
    for (const auto& [nItemID, nCount] : needs) {
        // The total is complete only if the walk reaches its end. With tips on, a shortfall stops
        // it early, and the caller then returns before using the total.
        if (pTotal != nullptr) *pTotal += nCount;
        const std::int32_t held = bag.GetItemCount(nItemID);
        if (held >= nCount) continue;
        all = false;
        if (!bShowTips) continue;
        if (const auto row = uicommoncell::ItemRow(nItemID)) {
            LogicCommon::ShowTips(TableText::Format(
                eEnumType_NoPackItem, LogicCommon::TableString(eEnumType_NoPackItem), row->strName(), nCount - held));
        }
        // The walk ends here even when the item has no row and no tip could be shown, so at most
        // one shortfall is reported per press.
        return false;
    }
    return all;
}

}  // namespace

// ---- slot queries

std::shared_ptr<CCharItem> EquipLogic::BagItem(std::int64_t lOnlyID) {
    const CPack* bag = EquipMakeBag();
    if (bag == nullptr || lOnlyID < 1) return nullptr;
    for (const std::shared_ptr<CCharItem>& item : bag->GetPackItems())
        if (item && item->nOnlyInt == lOnlyID) return item;
    return nullptr;
}

// Slots, recipe, chosen index, product and selection are dropped together because the list is
// derived from them in combination. A recipe left without its selection, for instance, would give
// an empty list. Nothing is redrawn here.
void EquipLogic::ClearSpeMaterial() {
    m_lstSpeMaterial = {0, 0};
    m_pSelEquipPair = nullptr;
    m_nSelMaterialIndex = -1;
    m_nMakeItemID = 0;
    m_pSelItem = nullptr;
}

// 0 stands for an empty slot and is also the answer for an index outside 0 and 1, so the unset
// index -1 can be passed in.
std::int64_t EquipLogic::GetSpeMaterialID(std::int32_t i) const {
    return i >= 0 && i < 2 ? m_lstSpeMaterial[static_cast<std::size_t>(i)] : 0;
}

void EquipLogic::ClearSelSpeMaterialID(std::int32_t i) {
    if (i >= 0 && i < 2) m_lstSpeMaterial[static_cast<std::size_t>(i)] = 0;
}

// True with at least one slot filled, whereas IsCanSelMaterial is true with at least one empty.
// With slots {101, 0} both hold.
bool EquipLogic::IsHaveMaterial() const { return m_lstSpeMaterial[0] != 0 || m_lstSpeMaterial[1] != 0; }

bool EquipLogic::IsCanSelMaterial() const { return m_lstSpeMaterial[0] == 0 || m_lstSpeMaterial[1] == 0; }

bool EquipLogic::IsHaveSpeMaterial() const { return GetSpeMaterialID(m_nSelMaterialIndex) != 0; }

std::int32_t EquipLogic::GetSpeMaterialCount(std::int32_t nItemID) const {
    const CPack* bag = EquipMakeBag();
    if (bag == nullptr) return 0;
    std::int32_t n = 0;
    for (const std::int64_t id : m_lstSpeMaterial) {
        // An id the bag no longer holds counts for nothing, so the result is the number of slots,
        // 0 to 2, whose item is still there and has this table id.
        const CCharItem* item = id > 0 ? bag->GetItemByOnlyeID(id) : nullptr;
        if (item != nullptr && item->m_nItemID == nItemID) ++n;
    }
    return n;
}

// ---- the make list

void EquipLogic::RefreshMakeEquipList(bool bReset) {
    if (!HasGrid()) return;
    ItemList candidates;
    if (const CPack* bag = EquipMakeBag()) {
        // Without a recipe the list offers the equipment in the bag as a first material. With one
        // it offers the partner of the selected material, and a recipe without a selection leaves
        // the list empty.
        if (!m_pSelEquipPair) {
            if (auto found = bag->getItemListByType(eItem_Type::eType_Equipment)) candidates = std::move(*found);
        } else if (m_pSelItem) {
            const std::int32_t c = GetSpeMaterialCount(m_pSelItem->m_nItemID);
            // The partner depends on how many of the selected material already lie in the slots.
            // An answer below 1 means there is none, and the list stays empty.
            const std::int32_t o = m_pSelEquipPair->GetOtherMatID(m_pSelItem->m_nItemID, c);
            if (o >= 1) {
                const std::vector<std::int64_t> slots(m_lstSpeMaterial.begin(), m_lstSpeMaterial.end());
                if (auto found = bag->getItemListByID(o, &slots)) candidates = std::move(*found);
            }
        }
    }
    LogicCommon::SortItem(candidates);
    m_lstMakeCandidates = candidates;
    ShowEquipList(candidates, true, bReset, false);
    if (stage::TextLabel* none = GetEquipUI()->GetLabel_NoUpgradeMatObject()) SetShown(none->Node(), candidates.empty());
}

// ---- the make page

void EquipLogic::RefeashEquipMake(std::int32_t nEquipID, bool /*bReset*/) {
    const auto& equips = CEquipTable::Instance();
    // An id below 1, a missing table or an unknown id all end in no recipe, which blanks the price
    // and disables the button further down.
    m_pSelEquipPair = nEquipID >= 1 && equips ? equips->GetEquipPair(nEquipID) : nullptr;
    RefreshMakeEquip();
    // This may empty slots, so it has to come before IsCanMake counts them for the button.
    RefreshSpeMaterial();
    RefreshNeedItem();
    EquipUI* ui = GetEquipUI();
    // The recipe and the slots are already up to date at this point, even when there is no screen
    // to draw on.
    if (ui == nullptr) return;
    if (stage::TextLabel* money = ui->GetLabel_NeedMoneyObject()) {
        if (m_pSelEquipPair) {
            const std::shared_ptr<CMainRole> role = Role();
            const bool short_ = !role || role->GetMoney() < m_pSelEquipPair->m_nNeedMoney;
            money->SetText(EquipMetColour(!short_) + std::to_string(m_pSelEquipPair->m_nNeedMoney));
        } else {
            money->SetText("");
        }
    }
    if (stage::SceneNode* group = ui->GetNeedMoneyObject()) {
        stage::TextLabel* needLabel = GetNeedItemLabel(0);
        // Reads the visibility that RefreshNeedItem has just set, so that call must come first.
        // The money group then stands at -184 beside a needed item, or at -281 alone.
        const bool needShown = needLabel != nullptr && needLabel->Node() != nullptr && needLabel->Node()->ActiveSelf() &&
                               GetNeedItemSprite(0) != nullptr;
        stage::Vector3 at = group->GetPlacement().LocalPosition();
        at.x = needShown ? kMoneyXWithNeedItem : kMoneyXAlone;
        group->GetPlacement().SetLocalPosition(at);
    }
    // Money is not part of this check. The button stays enabled when only money is short, and the
    // press then tells how much is missing.
    if (stage::PushButton* make = ui->GetButton_MakeObject()) make->SetEnabledState(IsCanMake(m_pSelEquipPair.get(), false));
}

void EquipLogic::RefreshMakeEquip() {
    EquipUI* ui = GetEquipUI();
    stage::SceneNode* cell = ui ? NodeOf(ui->GetMaterialItemObject()) : nullptr;
    if (cell == nullptr) return;
    // The cell follows the product id and not the recipe row, so it clears only when no product
    // has been determined.
    if (m_nMakeItemID < 1) {
        UICommon::ClearItemIcon(cell, true, false);
        return;
    }
    UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(m_nMakeItemID), 1, 0, false, false, false, false, true,
                              false, false, false);
}

// More than a redraw: a slot whose item has left the bag is set to 0 here, as are both slots when
// there is no bag. The reference to the slot makes that change stick, and it happens even if the
// slot's cell is missing.
void EquipLogic::RefreshSpeMaterial() {
    const CPack* bag = EquipMakeBag();
    for (std::int32_t i = 0; i < 2; ++i) {
        std::int64_t& slot = m_lstSpeMaterial[static_cast<std::size_t>(i)];
        const CCharItem* item = slot >= 1 && bag != nullptr ? bag->GetItemByOnlyeID(slot) : nullptr;
        if (item == nullptr) slot = 0;
        if (stage::SceneNode* cell = NodeOf(GetSpeMaterialObj(i))) {
            if (item == nullptr) {
                UICommon::ClearItemIcon(cell, true, false);
            } else {
                UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(item->m_nItemID), item, false, true, false,
                                          false, false, false);
            }
        }
        SetText(GetMaterialProObj(i), item != nullptr ? item->GetEquipmentProInfo(false, false, true) : "");
        SetShown(NodeOf(GetAddSpeMaterialObj(i)), item == nullptr);
    }
}

void EquipLogic::RefreshNeedItem() {
    stage::TextLabel* label = GetNeedItemLabel(0);
    stage::ImageSprite* sprite = GetNeedItemSprite(0);
    if (label == nullptr || sprite == nullptr) return;
    std::int32_t nNeedID = 0;
    std::int32_t nNeedCount = 0;
    // Only the first needed item is drawn, although IsCanMake checks the whole dictionary. Without
    // a recipe or an entry the id stays 0 and the label and sprite are hidden.
    if (m_pSelEquipPair && m_pSelEquipPair->m_dicNeedItem.Count() > 0) m_pSelEquipPair->GetNeedItem(0, nNeedID, nNeedCount);
    if (nNeedID < 1) {
        label->SetText("");
        SetShown(label->Node(), false);
        SetShown(sprite->Node(), false);
        return;
    }
    const std::shared_ptr<CMainRole> role = Role();
    const bool met = role && role->GetItemCount(nNeedID) >= nNeedCount;
    SetShown(label->Node(), true);
    SetShown(sprite->Node(), true);
    label->SetText(EquipMetColour(met) + std::to_string(nNeedCount));
    UICommon::SetUISpriteIcon(sprite, static_cast<std::uint16_t>(nNeedID), "", true);
}

// ---- choosing and taking back materials

void EquipLogic::TryAddSpeMaterial(std::int32_t nIndex) {
    // The index is remembered even for an empty slot, where the press does nothing more. On a
    // filled slot the press takes the material back.
    m_nSelMaterialIndex = nIndex;
    if (GetSpeMaterialID(nIndex) == 0) return;
    ClearSelSpeMaterialID(nIndex);
    if (IsHaveMaterial()) {
        // The partner list is derived from the selection, so the selection moves to the material
        // that remains. Pressing slot 0 of {101, 202} leaves {0, 202} with item 202 selected, and
        // the product stays.
        m_pSelItem = BagItem(m_lstSpeMaterial[0] != 0 ? m_lstSpeMaterial[0] : m_lstSpeMaterial[1]);
    } else {
        // With the last material gone the product is open again, and the list returns to the
        // equipment in the bag.
        m_nMakeItemID = 0;
        m_pSelEquipPair = nullptr;
        m_pSelItem = nullptr;
    }
    // The list reads the recipe and the slots, so the page has to settle both before the list is
    // rebuilt.
    RefeashEquipMake(m_nMakeItemID, false);
    RefreshMakeEquipList(true);
    RefeashEquipMake(m_nMakeItemID, false);
}

void EquipLogic::EquipItem_MakeOnButtonClick(stage::SceneNode* /*obj*/) {
    // A full pair of slots is reported before the selected cell is looked at. ChooseMakeMaterial
    // repeats the test because it can also be called directly.
    if (!IsCanSelMaterial()) {
        LogicCommon::ShowTips(LogicCommon::TableString(eEnumType_HaveThisSpeMaterial));
        return;
    }
    EquipInfoCtrl* ctrl = m_pEquipSelCtrl.Get();
    if (ctrl == nullptr) return;
    ChooseMakeMaterial(ctrl->GetCharItem());
}

void EquipLogic::ChooseMakeMaterial(const std::shared_ptr<CCharItem>& pItem) {
    if (!IsCanSelMaterial()) {
        LogicCommon::ShowTips(LogicCommon::TableString(eEnumType_HaveThisSpeMaterial));
        return;
    }
    if (!pItem) return;
    m_pSelItem = pItem;
    // Only the first material determines the product. A second one joins the recipe already set
    // and never changes it.
    if (m_nMakeItemID < 1) {
        const auto& equips = CEquipTable::Instance();
        m_nMakeItemID = equips ? equips->GetEquipByMat(pItem->m_nItemID) : 0;
    }
    // One bag item cannot fill both slots. Two different items with the same table id may, since
    // the unique ids are compared.
    if (pItem->nOnlyInt >= 1 && (m_lstSpeMaterial[0] == pItem->nOnlyInt || m_lstSpeMaterial[1] == pItem->nOnlyInt))
        return;
    // One slot is known to be empty from the test at the top, so when slot 0 is taken slot 1 must
    // be free: {101, 0} fills slot 1 and {0, 202} fills slot 0.
    m_lstSpeMaterial[m_lstSpeMaterial[0] == 0 ? 0 : 1] = pItem->nOnlyInt;
    RefeashEquipMake(m_nMakeItemID, false);
    RefreshMakeEquipList(true);
    RefeashEquipMake(m_nMakeItemID, false);
}

// ---- making

void EquipLogic::ReqMakeEquip() {
    // The local handle keeps the recipe alive until the request is sent, even if the selected
    // recipe is replaced meanwhile.
    const std::shared_ptr<const CEquipPair> recipe = m_pSelEquipPair;
    if (!recipe) {
        LogicCommon::ShowTips(LogicCommon::TableString(eEnumType_NullEquip));
        return;
    }
    const std::shared_ptr<CMainRole> role = Role();
    if (!role || !role->HaveNullBagCount(1)) return;
    // Tips are on, so the first missing material or item is named. Money is compared only after
    // this passes.
    if (!IsCanMake(recipe.get(), true)) return;
    if (role->GetMoney() < recipe->m_nNeedMoney) {
        LogicCommon::ShowTips(stage::Format("{0}X{1}", LogicCommon::TableString(eEnumType_notmoney),
                                                   recipe->m_nNeedMoney - role->GetMoney()));
        return;
    }
    // An empty slot goes out as 0.
    EquipNet::ReqMakeEquip(0, recipe->m_nID, {m_lstSpeMaterial[0], m_lstSpeMaterial[1]});
}

bool EquipLogic::IsCanMake(const CEquipPair* pEquipPair, bool bShowTips) const {
    const std::shared_ptr<CMainRole> role = Role();
    if (pEquipPair == nullptr || !role || !GameHeroMgr::Instance().GetMainHero()) return false;
    if (!GetToolPair()) return false;
    // The recipe's level may equal the make cap of the tool row but not exceed it. A cap of 30
    // admits a recipe of level 30 and refuses 31.
    if (pEquipPair->m_nlevel > GetForgeCap(eCap_Make)) {
        LogicCommon::ShowTips(LogicCommon::TableString(eEnumType_DuanZaoLvInfo2));
        return false;
    }
    const CPack* bag = role->GetBag();
    if (bag == nullptr) return false;
    // T adds up the counts of the needed materials, so a recipe asking for one each of two
    // materials gives 2.
    std::int32_t T = 0;
    const bool materials = EquipAllHeld(pEquipPair->m_dicNeedMaterial, *bag, bShowTips, &T);
    // With tips on the check ends at the first failing walk, so a missing material is not followed
    // by a second tip about a needed item. Without tips both walks run and are judged together
    // below.
    if (bShowTips && !materials) return false;
    const bool needItems = EquipAllHeld(pEquipPair->m_dicNeedItem, *bag, bShowTips, nullptr);
    if (bShowTips && !needItems) return false;
    // Decided: the button, like the press, asks for both in full.
    if (!materials || !needItems) return false;
    // A recipe that asks for nothing would pass both walks, so it is refused here.
    if (pEquipPair->m_dicNeedMaterial.Count() == 0 && pEquipPair->m_dicNeedItem.Count() == 0) return false;
    std::int32_t held = 0;
    for (const std::int64_t id : m_lstSpeMaterial) {
        if (id <= 0) continue;
        // A slot id the bag no longer holds refuses the make outright instead of merely not
        // counting.
        if (!bag->IsHaveItemByOnlyID(id)) return false;
        ++held;
    }
    // Having the materials in the bag is not enough, they must also lie in the slots. With T at 2,
    // slots {101, 0} give 1 and fail.
    return held >= T;
}

bool EquipLogic::IsHaveNeedMat() const {
    const auto& equips = CEquipTable::Instance();
    // The recipe is looked up by the product id and not taken from the selected recipe, so the
    // answer does not depend on the page having been refreshed.
    const auto recipe = m_nMakeItemID >= 1 && equips ? equips->GetEquipPair(m_nMakeItemID) : nullptr;
    const CPack* bag = EquipMakeBag();
    if (!recipe || recipe->m_dicNeedMaterial.Count() == 0 || bag == nullptr) return false;
    stage::OrderedMap<std::int32_t, std::int32_t> counts;
    for (const std::int64_t id : m_lstSpeMaterial) {
        const CCharItem* item = id > 0 ? bag->GetItemByOnlyeID(id) : nullptr;
        if (item == nullptr) continue;
        if (std::int32_t* n = counts.Find(item->m_nItemID)) {
            ++*n;
        } else {
            counts.Add(item->m_nItemID, 1);
        }
    }
    // Equal numbers of kinds rule out a material foreign to the recipe, so the loop below needs to
    // run in one direction only. For a recipe of two A, slots with A and B give two kinds against
    // one and fail.
    if (counts.Count() != recipe->m_dicNeedMaterial.Count()) return false;
    for (const auto& [nItemID, nCount] : recipe->m_dicNeedMaterial) {
        const std::int32_t* n = counts.Find(nItemID);
        // The counts must match exactly: one A in the slots fails a recipe of two A.
        if (n == nullptr || *n != nCount) return false;
    }
    return true;
}
