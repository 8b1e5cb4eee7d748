/*
 * Runs the promotion window, where a pet gains experience from items or rises in basis or blood by
 * consuming other pets. ShowPetOpeType loads the pet and lays out the material slots, and Refresh
 * draws the panel for the current mode. Clicks change the selection, the count or the slots and
 * then redraw; TryUseItem and TryLevelUp send the result through PetNet and leave the pet itself
 * unchanged. m_nSelItemIndex is shared: it is an index into the experience items in level-up mode
 * and a material slot in the other two, so the mode must be checked before it is used.
 */
#include "Tervalo/Pets/PetPromoteLogic.h"

#include <algorithm>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/LvUpItemCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Pets/PetHeadInfoCtrl.h"
#include "Tervalo/Pets/PetNet.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Tables/CExp_PetTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CPet_PromoteTable.h"

namespace {

constexpr auto PromoteNodeOf = &WidgetNodes::NodeOf;

// Configured list that m_nSelItemIndex points into during level-up. Its length is not fixed here,
// so users of an index compare it with the size first.
const std::vector<std::int32_t>& ExpItems() { return CommonXML::Instance().m_sPetCfg.lstPetAddExpItem; }

void PromoteText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

void PromoteTip(int nText) { LogicCommon::ShowTips(LogicCommon::TableString(nText)); }

// The head cell of an object, added when missing.
PetHeadInfoCtrl* HeadOf(stage::SceneNode* node) {
    if (node == nullptr) return nullptr;
    PetHeadInfoCtrl* head = node->GetComponent<PetHeadInfoCtrl>();
    return head != nullptr ? head : node->AddComponent<PetHeadInfoCtrl>();
}

std::string ValueText(int nText, std::int32_t nValue) {
    return LogicCommon::TableString(nText) + " " + stage::IntegerToString(nValue);
}

}  // namespace

// The base runs first because InitData asks for the root object.
void PetPromoteLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void PetPromoteLogic::InitData() {
    // Registered before the root is tested, so the redraw entry exists even if the window could
    // not be built. The callback captures nothing and works on the Logic it is handed; the cast
    // skips null and other types.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* promote = dynamic_cast<PetPromoteLogic*>(logic)) promote->Refresh(false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_PetPromoteUI = stage::ComponentRef<PetPromoteUI>(PetPromoteUI::Attach(*root));
    const PetPromoteUI* v = m_PetPromoteUI.Get();
    if (v == nullptr) return;
    // The handlers pass zero-based positions, so the third item or head arrives as 2. The pattern
    // cell of the pet list gets an empty handler; its copies receive theirs in RefreshPetList.
    RegisterButtons({
        {PromoteNodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode*) { CloseScreen(); }},
        {PromoteNodeOf(v->GetButton_UseItemObject()), [this](stage::SceneNode*) { TryUseItem(); }},
        {PromoteNodeOf(v->GetItem1Object()), [this](stage::SceneNode*) { SelectItem(0); }},
        {PromoteNodeOf(v->GetItem2Object()), [this](stage::SceneNode*) { SelectItem(1); }},
        {PromoteNodeOf(v->GetItem3Object()), [this](stage::SceneNode*) { SelectItem(2); }},
        {PromoteNodeOf(v->GetButton_AddObject()), [this](stage::SceneNode*) { AddCount(); }},
        {PromoteNodeOf(v->GetButton_SubObject()), [this](stage::SceneNode*) { SubCount(); }},
        {PromoteNodeOf(v->GetButton_MaxObject()), [this](stage::SceneNode*) { MaxCount(); }},
        {PromoteNodeOf(v->GetButton_LevelUpObject()), [this](stage::SceneNode*) { TryLevelUp(); }},
        {PromoteNodeOf(v->GetPetHead1Object()), [this](stage::SceneNode*) { ClickSelPet(0); }},
        {PromoteNodeOf(v->GetPetHead2Object()), [this](stage::SceneNode*) { ClickSelPet(1); }},
        {PromoteNodeOf(v->GetPetHead3Object()), [this](stage::SceneNode*) { ClickSelPet(2); }},
        {PromoteNodeOf(v->GetPetHeadCtrlObject()), [](stage::SceneNode*) {}},
        {PromoteNodeOf(v->GetButton_CloseListObject()), [this](stage::SceneNode*) { CloseList(); }},
    });
    // Puts the panels in step with the initial mode and hides the pet list before anything is
    // shown.
    SetCurShowUI();
}

// Showing implies a full redraw, so callers that open the window need no Refresh of their own.
// Before a pet has been loaded, that Refresh returns at once.
void PetPromoteLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (bShow) Refresh(true);
}

// Basis and blood share the second panel, so exactly one of the two panels is active. The pet list
// is closed as well, since its contents belong to a slot of the previous mode.
void PetPromoteLogic::SetCurShowUI() {
    const PetPromoteUI* v = m_PetPromoteUI.Get();
    if (v == nullptr) return;
    WidgetNodes::SetActive(v->GetPanel_PetLevelUpObject(), m_eCurShowOpeType == ePST_LvUp);
    WidgetNodes::SetActive(v->GetPanel_PetOpeObject(), m_eCurShowOpeType != ePST_LvUp);
    ShowList(false);
}

void PetPromoteLogic::ShowList(bool bShow) {
    if (const PetPromoteUI* v = m_PetPromoteUI.Get()) WidgetNodes::SetActive(v->GetPanel_PetListObject(), bShow);
}

void PetPromoteLogic::ShowPetOpeType(ePetShowType eType, std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID) {
    m_eCurShowOpeType = eType;
    const PetData::Entry entry = PetData::Instance().GetSelectPet(lHeroOnlyID, lPetOnlyID);
    if (!entry || !entry->pPet) return;
    // Copies the pair, while pPet still refers to the same pet record; values written to that
    // record therefore appear at the next Refresh.
    m_pPetEx = *entry;
    SetCurShowUI();
    // Material choices of the previous pet or mode must go before the new slots are added.
    m_lstMat.clear();
    const CPetInfo& pet = *m_pPetEx.pPet;
    const std::shared_ptr<CPet_PromoteTable>& table = CPet_PromoteTable::Instance();
    // Blood needs copies of the same pet. The row for its quality and current blood gives the
    // number of slots: a limit of 2 makes two slots, both holding the pet's own id and quality. In
    // a slot, m_nItemID is the only id of the chosen pet, with 0 for empty, and m_nCount holds the
    // required pet id, not an amount.
    if (eType == ePST_Blood) {
        const auto row = table ? table->GetPairByQuality(pet.GetQuality(), pet.GetBlood()) : nullptr;
        if (!row) return;
        for (std::int32_t i = 0; i < row->m_nBloodLimit; ++i) {
            m_lstMat.push_back(PetMaterialSlot{0, pet.GetPetID(), pet.GetQuality()});
        }
    } else if (eType == ePST_Basis) {
        const auto row = table ? table->GetPairByQuality(pet.GetQuality(), pet.GetBasis()) : nullptr;
        if (!row) return;
        // Basis asks for qualities, not for a particular pet, so the required pet id stays 0. A
        // list of 3, 3, 4 makes three slots, two of quality 3 and one of quality 4.
        for (std::int32_t quality : row->m_lstBasisQualityLimit) m_lstMat.push_back(PetMaterialSlot{0, 0, quality});
    } else {
        // The stock may have changed since the last use, so count and expected experience are
        // worked out again before drawing.
        CheckSelectItemCount();
    }
    // SetVisible(true) refreshes by itself; the other branch covers a window that is already open.
    if (!IsShow()) {
        SetVisible(true);
    } else {
        Refresh(true);
    }
}

void PetPromoteLogic::Refresh(bool bReset) {
    // This test protects the drawing methods below, which dereference pPet without checking it.
    // They should be reached through Refresh.
    if (!m_pPetEx.pPet) return;
    RefreshCommon();
    switch (m_eCurShowOpeType) {
        case ePST_LvUp:
            RefreshLevelUp();
            break;
        case ePST_Basis:
            RefreshBasis();
            break;
        case ePST_Blood:
            RefreshBlood();
            break;
    }
    (void)bReset;
}

void PetPromoteLogic::RefreshCommon() {
    const PetPromoteUI* v = m_PetPromoteUI.Get();
    if (v == nullptr) return;
    if (PetHeadInfoCtrl* head = HeadOf(v->GetPetHeadSelObject())) head->InitPetData(&m_pPetEx, false);
}

void PetPromoteLogic::RefreshLevelUp() {
    const PetPromoteUI* v = m_PetPromoteUI.Get();
    if (v == nullptr) return;
    PromoteText(v->GetLabel_TitleObject(), LogicCommon::TableString(eEnumType_PetPromoteTitle1));
    PromoteText(v->GetLabel_ValueObject(), ValueText(eEnumType_Level, m_pPetEx.pPet->GetLevel()));
    PromoteText(v->GetLabel_UseCountObject(), stage::IntegerToString(m_nSelCount));
    // The item cells are drawn only when RefreshExp succeeded; without a usable experience row
    // they keep their last look.
    if (RefreshExp()) RefreshUseItem();
}

void PetPromoteLogic::RefreshUseItem() {
    const PetPromoteUI* v = m_PetPromoteUI.Get();
    if (v == nullptr) return;
    const stage::PushButton* items[kSlots] = {v->GetItem1Object(), v->GetItem2Object(), v->GetItem3Object()};
    const std::shared_ptr<CItemTable>& table = CItemTable::Instance();
    for (std::size_t k = 0; k < kSlots; ++k) {
        stage::SceneNode* node = PromoteNodeOf(items[k]);
        // Fewer than three items may be configured; the remaining objects are left untouched.
        if (node == nullptr || ExpItems().size() <= k) continue;
        const auto row = table ? table->GetItemPair(ExpItems()[k]) : nullptr;
        if (!row) return;
        LvUpItemCtrl* cell = node->GetComponent<LvUpItemCtrl>();
        if (cell == nullptr) cell = node->AddComponent<LvUpItemCtrl>();
        cell->UpdateData(&*row, static_cast<std::int32_t>(k) == m_nSelItemIndex);
    }
}

// Experience 120 with a need of 300 gives 120/300. With 50 waiting it gives
// 120[00ff00]+50[-][ffffff]/300, so the gain still to come stands out in green.
std::string PetPromoteLogic::ExpText(std::int64_t nExp, std::int64_t nWait, std::int64_t lNeedExp) {
    if (nWait < 1) return stage::IntegerToString(nExp) + "/" + stage::IntegerToString(lNeedExp);
    return stage::IntegerToString(nExp) + "[00ff00]+" + stage::IntegerToString(nWait) + "[-][ffffff]/" +
           stage::IntegerToString(lNeedExp);
}

// Level-up progress is measured against the row of the next level: with a maximum of 10, level 9
// reads row 10, while level 10 shows MAX, an empty bar and no use button. Both outcomes return
// true; false means that there was no view or no usable need. A table that is not loaded is
// treated like the maximum level.
bool PetPromoteLogic::RefreshExp() {
    const PetPromoteUI* v = m_PetPromoteUI.Get();
    if (v == nullptr) return false;
    const CPetInfo& pet = *m_pPetEx.pPet;
    const std::shared_ptr<CExp_PetTable>& table = CExp_PetTable::Instance();
    stage::ValueSlider* bar = v->GetSlider_PetExpObject();
    if (table && pet.GetLevel() < table->m_nMaxLevel) {
        const auto next = table->GetExp_PetPair(pet.GetLevel() + 1);
        // A need of 0 or less counts as no row.
        if (!next || next->m_lNeedExp <= 0) return false;
        // Both sides are converted before dividing, as integer division would give 0 for any
        // partial progress: 150 of 600 becomes 0.25. The test above has already ruled out a zero
        // need.
        if (bar != nullptr) bar->SetValue(static_cast<float>(pet.GetExp()) / static_cast<float>(next->m_lNeedExp));
        PromoteText(v->GetLabel_UpgradeValueObject(), ExpText(pet.GetExp(), m_nWaitAddValue, next->m_lNeedExp));
        WidgetNodes::SetActive(PromoteNodeOf(v->GetButton_UseItemObject()), true);
        return true;
    }
    if (bar != nullptr) bar->SetValue(0.0f);
    PromoteText(v->GetLabel_UpgradeValueObject(), "MAX");
    WidgetNodes::SetActive(PromoteNodeOf(v->GetButton_UseItemObject()), false);
    return true;
}

bool PetPromoteLogic::ItemIndexValid() const {
    return m_nSelItemIndex >= 0 && static_cast<std::size_t>(m_nSelItemIndex) < ExpItems().size();
}

// An invalid index yields 0 instead of reading outside the list.
std::int32_t PetPromoteLogic::ItemID() const { return ItemIndexValid() ? ExpItems()[m_nSelItemIndex] : 0; }

// Without a main role nothing counts as owned, which brings the selected count down to 0 in
// CheckSelectItemCount.
std::int32_t PetPromoteLogic::OwnedCount() const {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetItemCount(ItemID()) : 0;
}

void PetPromoteLogic::SelectItem(std::int32_t nIndex) {
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= ExpItems().size()) return;
    m_nSelItemIndex = nIndex;
    // The index has to be set before the check, which looks up the stock and experience of the
    // newly selected item. The count starts at 1 and drops to 0 if none is owned.
    m_nSelCount = 1;
    CheckSelectItemCount();
    Refresh(true);
}

void PetPromoteLogic::AddCount() {
    // Outside level-up mode the index names a material slot, so the count buttons must not act on
    // it.
    if (m_eCurShowOpeType != ePST_LvUp || !ItemIndexValid()) return;
    // May step past the limit for a moment; the check brings it back. With 5 owned and 5 selected,
    // 6 becomes 5 again.
    ++m_nSelCount;
    CheckSelectItemCount();
    Refresh(false);
}

void PetPromoteLogic::SubCount() {
    if (m_eCurShowOpeType != ePST_LvUp || !ItemIndexValid()) return;
    // Going below 1 is corrected the same way: with stock left, 1 drops to 0 and returns to 1.
    --m_nSelCount;
    CheckSelectItemCount();
    Refresh(false);
}

void PetPromoteLogic::MaxCount() {
    if (m_eCurShowOpeType != ePST_LvUp || !ItemIndexValid()) return;
    m_nSelCount = std::min(OwnedCount(), kMaxUseCount);
    CheckSelectItemCount();
    Refresh(false);
}

// Brings the count into range and derives the waiting experience from it, so it must follow a
// change of item or count. With 3 owned, a count of 5 becomes 3 and a count of 0 becomes 1; with
// none owned it ends at 0, which TryUseItem refuses. An invalid index leaves both values alone.
void PetPromoteLogic::CheckSelectItemCount() {
    if (!ItemIndexValid()) return;
    const std::int32_t owned = OwnedCount();
    m_nSelCount = std::min(m_nSelCount, owned);
    if (m_nSelCount > kMaxUseCount) m_nSelCount = kMaxUseCount;
    if (m_nSelCount < 1) m_nSelCount = owned >= 1 ? 1 : 0;
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    if (const auto row = items ? items->GetItemPair(ItemID()) : nullptr) {
        // The cast comes before the multiplication, so the product is formed in 64 bits. An item
        // worth 100 used 3 times gives 300.
        m_nWaitAddValue = static_cast<std::int64_t>(row->m_nUseGetPetExp) * m_nSelCount;
    }
}

void PetPromoteLogic::TryUseItem() {
    if (m_nSelCount < 1 || !ItemIndexValid() || !m_pPetEx.pPet) return;
    // Count and pet stay as they are here; the new level and experience arrive with the reply.
    PetNet::ReqPetOpe(ePOT_UseItem, m_pPetEx.lPetOnlyID, m_pPetEx.lHeroOnlyID, ItemID(), m_nSelCount, nullptr);
}

void PetPromoteLogic::RefreshBasis() {
    const PetPromoteUI* v = m_PetPromoteUI.Get();
    if (v == nullptr) return;
    PromoteText(v->GetLabel_TitleObject(), LogicCommon::TableString(eEnumType_PetPromoteTitle2));
    PromoteText(v->GetLabel_ValueObject(), ValueText(eEnumType_BasePro_GenGu, m_pPetEx.pPet->GetBasis()));
    RefreshMaterial();
}

void PetPromoteLogic::RefreshBlood() {
    const PetPromoteUI* v = m_PetPromoteUI.Get();
    if (v == nullptr) return;
    PromoteText(v->GetLabel_TitleObject(), LogicCommon::TableString(eEnumType_PetPromoteTitle3));
    PromoteText(v->GetLabel_ValueObject(), ValueText(eEnumType_Blood, m_pPetEx.pPet->GetBlood()));
    RefreshMaterial();
}

// Slots and heads match by position: with two slots the third head is hidden. A slot not yet
// filled is still drawn, with id 0 and the quality it asks for.
void PetPromoteLogic::RefreshMaterial() {
    const PetPromoteUI* v = m_PetPromoteUI.Get();
    if (v == nullptr) return;
    const stage::PushButton* heads[kSlots] = {v->GetPetHead1Object(), v->GetPetHead2Object(), v->GetPetHead3Object()};
    for (std::size_t k = 0; k < kSlots; ++k) {
        stage::SceneNode* node = PromoteNodeOf(heads[k]);
        if (node == nullptr) continue;
        if (k < m_lstMat.size()) {
            node->SetActive(true);
            if (PetHeadInfoCtrl* head = HeadOf(node)) head->InitPetData(m_lstMat[k].m_nItemID, m_lstMat[k].m_nQuality);
        } else {
            node->SetActive(false);
        }
    }
}

void PetPromoteLogic::ClickSelPet(std::int32_t nSlot) {
    if (nSlot < 0 || static_cast<std::size_t>(nSlot) >= m_lstMat.size()) return;
    const PetData& data = PetData::Instance();
    if (m_eCurShowOpeType == ePST_Blood) {
        // m_nCount is the required pet id here, as ShowPetOpeType stored it.
        m_lstPet = data.GetAllBagPetByPetID(m_lstMat[nSlot].m_nCount);
    } else if (m_eCurShowOpeType == ePST_Basis) {
        m_lstPet = data.GetAllBagPetByQuality(m_lstMat[nSlot].m_nQuality);
    } else {
        return;
    }
    // From here on the index means the slot being filled; ItemOnButtonClick and
    // SelMaterialPetCallBack read it that way.
    m_nSelItemIndex = nSlot;
    ShowList(true);
    RefreshPetList();
}

// Expects m_lstPet freshly filled by ClickSelPet, because it removes entries from that list in
// place. Pets already placed in a slot are taken out so that none can be chosen twice; this
// includes the current choice of the slot being filled.
void PetPromoteLogic::RefreshPetList() {
    const PetPromoteUI* v = m_PetPromoteUI.Get();
    if (v == nullptr) return;
    for (const PetMaterialSlot& slot : m_lstMat) {
        if (slot.m_nItemID <= 0) continue;
        const auto it = std::find_if(m_lstPet.begin(), m_lstPet.end(), [&](const PetData::Entry& e) {
            return e && e->lPetOnlyID == slot.m_nItemID;
        });
        if (it != m_lstPet.end()) m_lstPet.erase(it);
    }
    stage::SceneNode* pattern = PromoteNodeOf(v->GetPetHeadCtrlObject());
    WidgetNodes::SetActive(pattern, false);
    stage::GridLayout* grid = v->GetGrid_PetLstObject();
    if (pattern == nullptr || grid == nullptr || grid->Node() == nullptr) return;
    std::size_t n = 0;
    for (const PetData::Entry& entry : m_lstPet) {
        if (!entry) continue;
        // n advances only for entries that exist, so the pooled cells are used without gaps. The
        // click handler receives the node and not a pet, which lets a reused cell stand for
        // whichever pet it shows now.
        stage::SceneNode* cell =
            worldmapscreens::PooledCopy(m_mapShowItem, n++, *grid->Node(), *pattern, [this](stage::SceneNode& node) {
                HeadOf(&node);
                RegisterButtons({{&node, [this](stage::SceneNode* o) { ItemOnButtonClick(o); }}});
            });
        if (cell == nullptr) continue;
        cell->SetName(stage::IntegerToString(entry->lPetOnlyID));
        cell->SetActive(true);
        if (PetHeadInfoCtrl* head = HeadOf(cell)) head->InitPetData(entry.get(), false);
    }
    // Cells from n onwards are left over from a longer list and belong to no current entry.
    worldmapscreens::HideFrom(m_mapShowItem, n);
    grid->Reposition();
    UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void PetPromoteLogic::ItemOnButtonClick(stage::SceneNode* cell) {
    PetHeadInfoCtrl* head = cell != nullptr ? cell->GetComponent<PetHeadInfoCtrl>() : nullptr;
    if (head == nullptr) return;
    // The pet selected on the pet screen cannot serve as material; the click is ignored without a
    // tip.
    if (head->m_lPetOnlyID == PetData::Instance().SelPetOnlyID()) return;
    if (m_nSelItemIndex < 0 || static_cast<std::size_t>(m_nSelItemIndex) >= m_lstMat.size()) return;
    const PetMaterialSlot& slot = m_lstMat[m_nSelItemIndex];
    // The clicked id is looked up again in the current list, so a cell whose pet is no longer
    // there finds null and ends in the tip below.
    const auto it = std::find_if(m_lstPet.begin(), m_lstPet.end(), [&](const PetData::Entry& e) {
        return e && e->lPetOnlyID == head->m_lPetOnlyID;
    });
    const CPetInfo* pet = it != m_lstPet.end() ? (*it)->pPet.get() : nullptr;
    bool bFits = false;
    if (pet != nullptr) {
        bFits = m_eCurShowOpeType == ePST_Blood ? pet->GetPetID() == slot.m_nCount
                                                : pet->GetQuality() == slot.m_nQuality;
    }
    if (!bFits) {
        PromoteTip(eEnumType_NoPetQuality);
        return;
    }
    // Kept in a member because the answer may come later, from the message box.
    m_lTmpSelPetOnlyID = head->m_lPetOnlyID;
    // A pet that was never raised is taken at once. One grade above 1 is enough to ask first:
    // level 1, basis 2, blood 1 brings up the question.
    if (pet->GetLevel() <= 1 && pet->GetBasis() <= 1 && pet->GetBlood() <= 1) {
        SelMaterialPetCallBack(true);
        return;
    }
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) {
        box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(eEnumType_PetSelMaterialTips),
                  [this](bool bYes) { SelMaterialPetCallBack(bYes); }, eTypeYesNo);
    }
}

void PetPromoteLogic::SelMaterialPetCallBack(bool bYes) {
    if (!bYes) {
        m_lTmpSelPetOnlyID = 0;
        return;
    }
    // Pending id and slot are tested again, as the slots may have been rebuilt while the question
    // was open.
    if (m_lTmpSelPetOnlyID <= 0) return;
    if (m_nSelItemIndex < 0 || static_cast<std::size_t>(m_nSelItemIndex) >= m_lstMat.size()) return;
    // The slot stores the pet's only id, which TryLevelUp later sends as material.
    m_lstMat[m_nSelItemIndex].m_nItemID = m_lTmpSelPetOnlyID;
    ShowList(false);
    Refresh(true);
}

void PetPromoteLogic::CloseList() { ShowList(false); }

// Checks the slots first, then the grade limit, and sends nothing if either fails. In level-up
// mode the slot list is empty, so the loop passes and the mode test further down ends the call.
void PetPromoteLogic::TryLevelUp() {
    if (!m_pPetEx.pPet) return;
    for (const PetMaterialSlot& slot : m_lstMat) {
        if (slot.m_nItemID <= 0) {
            PromoteTip(eEnumType_PetMaterialErr);
            return;
        }
    }
    // A pet at exactly kMaxGrade may still be promoted; it is refused from one grade above that.
    constexpr std::int32_t kTop = PetData::kMaxGrade + 1;
    if (m_eCurShowOpeType == ePST_Basis && m_pPetEx.pPet->GetBasis() >= kTop) {
        PromoteTip(eEnumType_PetBasisMax);
        return;
    }
    if (m_eCurShowOpeType == ePST_Blood && m_pPetEx.pPet->GetBlood() >= kTop) {
        PromoteTip(eEnumType_PetBloodMax);
        return;
    }
    if (m_eCurShowOpeType == ePST_LvUp) return;
    std::vector<std::int64_t> materials;
    for (const PetMaterialSlot& slot : m_lstMat) materials.push_back(slot.m_nItemID);
    // Level-up has been ruled out, so anything other than basis is blood. The ids are copied into
    // the message during the call, so the local vector need not outlive it.
    PetNet::ReqPetOpe(m_eCurShowOpeType == ePST_Basis ? ePOT_Basis : ePOT_Blood, m_pPetEx.lPetOnlyID,
                      m_pPetEx.lHeroOnlyID, 0, 0, &materials);
}

// Resets the shared index too, so a slot number from basis or blood does not become the item
// choice at the next level-up. Pet, mode and slots stay until ShowPetOpeType replaces them.
void PetPromoteLogic::Clear() {
    m_nSelItemIndex = 0;
    m_nSelCount = 1;
    m_nWaitAddValue = 0;
}

void PetPromoteLogic::CloseScreen() {
    Clear();
    SetVisible(false);
}
