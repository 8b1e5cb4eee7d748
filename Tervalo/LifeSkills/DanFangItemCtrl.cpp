/*
 * Draws one recipe cell and turns presses on its add and decrease buttons into changes of the
 * make-all counts. UpdateData does the drawing; a click asks LiveSkillExData whether the step is
 * allowed, changes the count there and redraws from the stored recipe id, so the number shown is
 * read back from the shared state. A hold handler makes the first step at once and raises a flag,
 * which UpdateUI turns into repeated clicks until the button is released or a redraw finds the
 * count at its limit.
 */
#include "Tervalo/LifeSkills/DanFangItemCtrl.h"

#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/LifeSkills/LiveSkillExData.h"
#include "Tervalo/LifeSkills/MakingCells.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/UICommon.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CLiveSkillExPair.h"
#include "TervaloUtil/Tables/CLiveSkillExTable.h"


void DanFangItemCtrl::Bind() {
    // The children are scanned only once, and it has to stay so: UpdateData renames the item and
    // material cells to item ids, so a second scan would no longer find them by these names.
    // Without a node the flag stays down and a later call tries again.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    static constexpr std::array<const char*, kMaterialCells> kMaterialNames{"Material1", "Material2", "Material3",
                                                                           "Material4"};
    for (const auto& child : Node()->Children()) {
        stage::SceneNode* c = child.get();
        const std::string& name = c->Name();
        if (name == "Sprite") m_Sprite = c->GetComponent<stage::ImageSprite>();
        else if (name == "Sprite_Sel") m_Sprite_Sel = c->GetComponent<stage::ImageSprite>();
        else if (name == "DanItem") m_DanItem = c->GetComponent<stage::PushButton>();
        else if (name == "Label_Count") m_Label_Count = c->GetComponent<stage::TextLabel>();
        else if (name == "Button_Add") m_Button_Add = c->GetComponent<stage::PushButton>();
        else if (name == "Button_Dec") m_Button_Dec = c->GetComponent<stage::PushButton>();
        else if (name == "Label_Lock") m_Label_Lock = c->GetComponent<stage::TextLabel>();
        for (std::size_t i = 0; i < kMaterialNames.size(); ++i) {
            if (name == kMaterialNames[i]) m_Material[i] = c->GetComponent<stage::PushButton>();
        }
    }
}

void DanFangItemCtrl::UpdateData(std::int32_t nDanFangID, bool bAllMake, bool bLock) {
    Bind();
    // Stored before the recipe is looked up, since Redraw and the button handlers work from this
    // id alone.
    m_nDanFangID = nDanFangID;
    const auto& table = CLiveSkillExTable::Instance();
    const auto recipe = nDanFangID >= 1 && table ? table->GetLiveSkillExPair(nDanFangID) : nullptr;
    if (!recipe) {
        if (Node() != nullptr) Node()->SetActive(false);
        return;
    }
    if (stage::SceneNode* icon = stage::NodeOf(m_DanItem)) {
        // The node's name carries the id: Button_DanItemOnButtonClick parses it back to know which
        // item to show.
        icon->SetName(stage::IntegerToString(nDanFangID));
        if (const auto item = makingcells::ItemRow(nDanFangID)) {
            makingcells::FillIcon(icon, nDanFangID, item->GetFirstQuality(), 1, false);
        } else {
            UICommon::ClearItemIcon(icon, true, false);
        }
    }

    const LiveSkillExData& data = LiveSkillExData::GetInstance();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::size_t listed = recipe->m_lstMaterial.size();
    // Both bounds are needed. A recipe with two materials fills cells 0 and 1 and the loop below
    // hides 2 and 3; one with five fills the four cells and its last entry is not shown.
    for (std::size_t i = 0; i < listed && i < m_Material.size(); ++i) {
        stage::SceneNode* cell = stage::NodeOf(m_Material[i]);
        if (cell == nullptr) continue;
        cell->SetActive(true);
        const CMaterialInfo& entry = recipe->m_lstMaterial[i];
        if (bLock) {
            // The name 0 fails the id test in Button_DanItemOnButtonClick, so that handler opens
            // no tip for a material that is kept hidden.
            cell->SetName("0");
            UICommon::ClearItemIcon(cell, true, true);
            continue;
        }
        cell->SetName(stage::IntegerToString(entry.nItemID));
        const auto item = makingcells::ItemRow(entry.nItemID);
        if (!item) {
            UICommon::ClearItemIcon(cell, true, false);
            continue;
        }
        // Normally the cell shows what the recipe needs. In make-all mode it shows what is left
        // instead: with 10 owned and 6 already counted in the making state it shows 4. Without a
        // main role the owned count is taken as 0.
        std::int32_t count = entry.nCount;
        if (bAllMake) {
            const std::int32_t owned = role ? role->GetItemCount(entry.nItemID) : 0;
            count = owned - data.GetAllMakeMaterialCount(entry.nItemID);
        }
        makingcells::FillIcon(cell, entry.nItemID, item->GetFirstQuality(), count, bAllMake);
    }
    for (std::size_t i = listed; i < m_Material.size(); ++i) {
        if (stage::SceneNode* cell = stage::NodeOf(m_Material[i])) cell->SetActive(false);
    }

    makingcells::Show(m_Label_Count, bAllMake);
    makingcells::Show(m_Button_Add, bAllMake);
    makingcells::Show(m_Button_Dec, bAllMake);
    if (bAllMake) {
        const std::int32_t count = data.GetAllMakeByID(nDanFangID);
        if (m_Label_Count != nullptr) m_Label_Count->SetText(stage::IntegerToString(count));
        // With a limit of 10, a count of 9 still allows adding. At 10 the button is disabled and
        // the add flag is cleared, which ends a running hold even though the finger has not been
        // lifted. The decrease button does the same at 0.
        const bool canAdd = count < CommonXML::Instance().m_nCookMaxCount;
        if (m_Button_Add != nullptr) m_Button_Add->SetEnabledState(canAdd);
        if (!canAdd) m_bIsAddPoint = false;
        const bool canDec = count > 0;
        if (m_Button_Dec != nullptr) m_Button_Dec->SetEnabledState(canDec);
        if (!canDec) m_bIsDecPoint = false;
    }
    // Every fill takes the selection mark off, also the redraw after an add or decrease, so a
    // caller that wants the mark has to set it after the fill.
    SetSelect(false);
}

// Runs after a count has changed. It reads the mode afresh and draws the recipe as unlocked.
void DanFangItemCtrl::Redraw() { UpdateData(m_nDanFangID, LiveSkillExData::GetInstance().IsAllMake(), false); }

void DanFangItemCtrl::SetSelect(bool bSel) { makingcells::Show(m_Sprite_Sel, bSel); }

stage::SceneNode* DanFangItemCtrl::GetDanItemObj() {
    Bind();
    return stage::NodeOf(m_DanItem);
}

stage::SceneNode* DanFangItemCtrl::GetMaterialObj(std::int32_t nIndex) {
    Bind();
    // Checked before the cast, because a negative index would become a huge unsigned one.
    if (nIndex < 0 || nIndex >= kMaterialCells) return nullptr;
    return stage::NodeOf(m_Material[static_cast<std::size_t>(nIndex)]);
}

stage::SceneNode* DanFangItemCtrl::GetButton_AddObj() {
    Bind();
    return stage::NodeOf(m_Button_Add);
}

stage::SceneNode* DanFangItemCtrl::GetButton_DecObj() {
    Bind();
    return stage::NodeOf(m_Button_Dec);
}

void DanFangItemCtrl::Button_DanItemOnButtonClick(stage::SceneNode* obj) {
    std::int32_t id = 0;
    if (obj == nullptr || !stage::TryParseInt32(obj->Name(), id) || id <= 0) return;
    if (ItemCommonTipsLogic* tips = ItemCommonTipsLogic::GetInstance()) tips->ShowItemDetail(id, 0, 1);
}

// The node is not used, which lets UpdateUI repeat the click with null. The count is changed
// before the redraw, as the redraw reads it back.
void DanFangItemCtrl::Button_AddOnButtonClick(stage::SceneNode* /*obj*/) {
    LiveSkillExData& data = LiveSkillExData::GetInstance();
    if (m_nDanFangID < 1 || !data.IsHaveAllMakeCount(m_nDanFangID, true, true)) return;
    data.AddAllMake(m_nDanFangID, 1);
    Redraw();
}

void DanFangItemCtrl::Button_DecOnButtonClick(stage::SceneNode* /*obj*/) {
    LiveSkillExData& data = LiveSkillExData::GetInstance();
    if (m_nDanFangID < 1 || !data.IsHaveAllMakeCount(m_nDanFangID, false, true)) return;
    data.DecAllMake(m_nDanFangID, 1);
    Redraw();
}

void DanFangItemCtrl::Button_AddOnButtonHold(stage::SceneNode* obj, bool bHold) {
    m_fHoldTime = 0.0f;
    // The flag must be raised before the click. If the click brings the count to its limit, the
    // redraw inside it clears the flag; raised afterwards, it would stay up and the repeat would
    // go on.
    m_bIsAddPoint = bHold;
    if (bHold) Button_AddOnButtonClick(obj);
}

void DanFangItemCtrl::Button_DecOnButtonHold(stage::SceneNode* obj, bool bHold) {
    m_fHoldTime = 0.0f;
    m_bIsDecPoint = bHold;
    if (bHold) Button_DecOnButtonClick(obj);
}

// The timer restarts from 0 and drops any excess, so one button makes at most one step a frame.
// With frames of 0.04 s it reaches 0.04, 0.08 and 0.12, and steps on the third frame. Both buttons
// share this timer, and a press or release of either restarts it.
void DanFangItemCtrl::UpdateUI(float /*fTime*/, float fDTime) {
    if (m_bIsAddPoint) {
        m_fHoldTime += fDTime;
        if (m_fHoldTime >= m_fHoldTotalTime) {
            m_fHoldTime = 0.0f;
            Button_AddOnButtonClick(nullptr);
        }
    }
    if (m_bIsDecPoint) {
        m_fHoldTime += fDTime;
        if (m_fHoldTime >= m_fHoldTotalTime) {
            m_fHoldTime = 0.0f;
            Button_DecOnButtonClick(nullptr);
        }
    }
}
