/*
 * Turns an offer, a quest id or an operation id into the title of one button and keeps the id for
 * the click. Each update looks its row up in a table. Only the offer form sets the quest mark and
 * the node's visibility; the two dialogue forms set the title and drop the stored offer.
 */
#include "Tervalo/Quests/AskInfoCtrl.h"

#include <string>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "TervaloUtil/Tables/CEventTable.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// A count of 9 still shows the mark and 10 does not, which agrees with GameNpcMgr::OpTaskSects,
// where 10 is the first count refused.
constexpr std::int32_t kAskSectTaskLimit = 10;

std::shared_ptr<const CNpcOperatePair> AskOperateRow(std::int32_t nID) {
    const auto& table = CNpcOperateTable::Instance();
    return table ? table->GetNpcOperatePair(nID) : nullptr;
}

}  // namespace

void AskInfoCtrl::Bind() {
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    for (const auto& child : node->Children()) {
        if (!child) continue;
        // Only direct children are searched; when a name occurs twice, the last one is kept.
        if (child->Name() == "Sprite_BtnBg") m_Sprite_BtnBg = child->Ref();
        if (child->Name() == "Label_Title") m_Label_Title = child->Ref();
        if (child->Name() == "Sprite_Quest") m_Sprite_Quest = child->Ref();
    }
}

void AskInfoCtrl::SetTitle(const std::string& text) {
    stage::SceneNode* n = m_Label_Title.Get();
    if (auto* label = n ? n->GetComponent<stage::TextLabel>() : nullptr) label->SetText(text);
}

void AskInfoCtrl::ShowQuestMark(bool bShow) {
    if (stage::SceneNode* n = m_Sprite_Quest.Get()) n->SetActive(bShow);
}

void AskInfoCtrl::UpdateData(const CNpcEventInfo& pInfo) {
    _pNpcEvent = pInfo;
    _nID = pInfo.m_nID;
    m_bIsNpcOpe = false;
    stage::SceneNode* node = Node();
    std::string title;
    bool bMark = false;
    switch (pInfo.m_eType) {
    case eEventType_RandEvent:
    case eEventType_SpeEvent: {
        const auto& events = CEventTable::Instance();
        if (const auto row = events ? events->GetEventPair(pInfo.m_nID) : nullptr) title = row->m_strName;
        break;
    }
    case eEventType_RandEventHero: title = LogicCommon::TableString(eEnumType_GetHeroTitle); break;
    case eEventType_Operate: {
        const auto row = AskOperateRow(pInfo.m_nID);
        if (row) title = row->m_strName;
        // A missing row hides the button just as a failed condition does.
        if (node != nullptr) node->SetActive(row && GameNpcMgr::IsNpcOpeShowCondition(row.get()));
        if (row && CNpcOperateTable::GetOperateType(row->m_strOperateType) ==
                       eNpcOperate_OperateType::eOperateType_TaskSects) {
            const auto hero = GameHeroMgr::GetInstance().GetMainHero();
            // The mark needs the main hero to be in the row's sect and the task count to be below
            // the limit; without a main hero it stays off.
            bMark = hero && hero->GetSects() == row->m_nSectsID &&
                    GameTaskCountMgr::GetInstance().GetTaskCount(CommonXML::Instance().m_nSectsTaskID) < kAskSectTaskLimit;
        }
        break;
    }
    case eEventType_Quest: {
        const auto& quests = CQuestTable::Instance();
        if (const auto row = quests ? quests->GetQuestPair(pInfo.m_nID) : nullptr) title = row->m_strOptions;
        bMark = true;
        break;
    }
    }
    // Operations have set their own visibility above. The other kinds switch the node back on,
    // because the same button may have been hidden by an earlier operation.
    if (pInfo.m_eType != eEventType_Operate && node != nullptr && !node->ActiveSelf()) node->SetActive(true);
    SetTitle(title);
    ShowQuestMark(bMark);
}

void AskInfoCtrl::UpdateData(std::int32_t nQuestID) {
    m_bIsNpcOpe = false;
    _pNpcEvent.reset();
    const auto& quests = CQuestTable::Instance();
    const auto row = quests ? quests->GetQuestByQuestID(nQuestID) : nullptr;
    // The search is by quest id, but the row's own id is kept, the key that GetQuestPair takes; 0
    // stands for a missing row.
    _nID = row ? row->m_nID : 0;
    SetTitle(row ? row->m_strOptions : std::string());
}

void AskInfoCtrl::UpdateTaskOpe(std::int32_t nOpeID) {
    _nID = nOpeID;
    // The flag tells a reader of OpeID that the id is an operation's and not a quest row's.
    m_bIsNpcOpe = true;
    _pNpcEvent.reset();
    const auto row = AskOperateRow(nOpeID);
    SetTitle(row ? row->m_strName : std::string());
}
