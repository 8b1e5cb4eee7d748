/*
 * Fills one quest entry from a CQuestInfo record and the quest and requirement tables. The row
 * found by quest id gives name and type; the row for the current state gives the description and
 * the finish requirements. InitData puts the requirements into the description, InitQuestData
 * gives them their own label and keeps the record for the button, and UpdateTime rewrites the
 * description alone. Methods that use a widget run Bind first.
 */
#include "Tervalo/Quests/QuestInfoCtrl.h"

#include <memory>

#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/CQuestInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CRequirementTable.h"

namespace {

// The row of the record's quest at its current state; null without one.
std::shared_ptr<const CQuestPair> QuestEntryStateRow(const CQuestInfo& info) {
    const std::shared_ptr<CQuestTable>& table = CQuestTable::Instance();
    if (!table) return nullptr;
    return table->GetQuestByStateID(info.nQuestID, GameQuestMgr::GetInstance().GetQuestCount(info.nQuestID));
}

std::shared_ptr<const CQuestPair> QuestEntryRow(const CQuestInfo& info) {
    const std::shared_ptr<CQuestTable>& table = CQuestTable::Instance();
    return table ? table->GetQuestByQuestID(info.nQuestID) : nullptr;
}

void SetEntryText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace

void QuestInfoCtrl::Bind() {
    // Without a node the flag stays false and a later call tries again. Once it is set, a child
    // that was not found is not searched for again, so each use of a widget tests for null.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    using uicommoncell::Child;
    using uicommoncell::WidgetOf;
    stage::SceneNode& node = *Node();
    m_Label_Name = WidgetOf<stage::TextLabel>(Child(node, "Label_Name"));
    m_Label_Description = WidgetOf<stage::TextLabel>(Child(node, "Label_Description"));
    m_Button_Show = WidgetOf<stage::PushButton>(Child(node, "Button_Show"));
    m_Label_TaskType = WidgetOf<stage::TextLabel>(Child(node, "Label_TaskType"));
    m_Label_Count = WidgetOf<stage::TextLabel>(Child(node, "Label_Count"));
    m_Sprite_Select = Child(node, "Sprite_Select");
}

// The type's enum value is added to a base text id, so the type texts must stand in the table in
// enum order: value 2 reads kQuestTypeText + 2.
std::string QuestInfoCtrl::QuestTypeLabel(const CQuestPair& row) {
    return LogicCommon::TableString(kQuestTypeText + static_cast<int>(CQuestTable::GetQuestType(row.m_strQuestType)));
}

void QuestInfoCtrl::InitData(CQuestInfo* pInfo) {
    Bind();
    const std::shared_ptr<const CQuestPair> row = pInfo ? QuestEntryRow(*pInfo) : nullptr;
    // A missing record or row leaves the labels with their earlier text.
    if (!row) return;
    SetEntryText(m_Label_Name, stage::Format("{0}{1}", QuestTypeLabel(*row), row->m_strQuestName));
    const std::shared_ptr<const CQuestPair> state = QuestEntryStateRow(*pInfo);
    std::string text = state ? state->m_strStateDes : std::string();
    if (state) {
        const std::shared_ptr<CRequirementTable>& reqs = CRequirementTable::Instance();
        const bool bShow = state->m_lstFinish.size() > 1;
        for (const std::int32_t nReq : state->m_lstFinish) {
            const std::string req = reqs ? reqs->GetRequireText(nReq, pInfo->GetProcess(nReq), bShow) : std::string();
            // Empty requirement texts add no line break, so three requirements of which one has no
            // text add two lines.
            if (!req.empty()) text += "\n" + req;
        }
    }
    if (pInfo->m_lStartTime > 0) text += "\n";
    SetEntryText(m_Label_Description, text);
}

void QuestInfoCtrl::InitQuestData(CQuestInfo* pInfo) {
    Bind();
    // Only the pointer is kept, so the record must outlive its use by the button. It is stored
    // before the row check, so null also takes effect and turns the button off.
    m_pInfo = pInfo;
    const std::shared_ptr<const CQuestPair> row = pInfo ? QuestEntryRow(*pInfo) : nullptr;
    if (!row) return;
    SetEntryText(m_Label_TaskType, QuestTypeLabel(*row));
    SetEntryText(m_Label_Name, row->m_strQuestName);
    const std::shared_ptr<const CQuestPair> state = QuestEntryStateRow(*pInfo);
    SetEntryText(m_Label_Description, state ? state->m_strStateDes : std::string());
    std::string counts;
    if (state) {
        const std::shared_ptr<CRequirementTable>& reqs = CRequirementTable::Instance();
        const bool bShow = state->m_lstFinish.size() > 1;
        for (const std::int32_t nReq : state->m_lstFinish)
            if (reqs) counts += reqs->GetRequireText(nReq, pInfo->GetProcess(nReq), bShow);
    }
    SetEntryText(m_Label_Count, counts);
    if (m_Sprite_Select != nullptr) m_Sprite_Select->SetActive(pInfo->bTrack);
}

// Without a state row the description is emptied. The time is added only for states with a time
// limit above 0, and requirement lines written by InitData are replaced, not kept.
void QuestInfoCtrl::UpdateTime(const CQuestInfo* pInfo, const std::string& strTime) {
    Bind();
    const std::shared_ptr<const CQuestPair> state = pInfo ? QuestEntryStateRow(*pInfo) : nullptr;
    if (!state) {
        SetEntryText(m_Label_Description, std::string());
        return;
    }
    std::string text = state->m_strStateDes;
    if (state->m_nTime > 0) text += "\n" + strTime;
    SetEntryText(m_Label_Description, text);
}

stage::SceneNode* QuestInfoCtrl::GetButton_ShowObj() {
    Bind();
    return m_Button_Show != nullptr ? m_Button_Show->Node() : nullptr;
}

void QuestInfoCtrl::Button_ShowOnBtnClick(stage::SceneNode* /*obj*/) {
    if (m_pInfo == nullptr) return;
    // Flips the flag in the record itself; Sprite_Select follows only when InitQuestData fills the
    // entry again.
    m_pInfo->bTrack = !m_pInfo->bTrack;
    UIUpdate::Instance().NeedUpdateUI(true);
}
