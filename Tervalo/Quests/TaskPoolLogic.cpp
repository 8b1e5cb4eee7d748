/*
 * Sets up the task pool screen in InitData and from then on only refills it. Showing the screen or
 * a redraw call runs RefreshQuest, which lays the sorted tasks over the kept cells, and a clock
 * call runs UpDateTime for the countdown. m_lstQuestObj holds the cells by position, and each node
 * is named after its task id, the name UpDateQuestTime searches by. Click handlers are registered
 * when a cell is copied, not when it is reused.
 */
#include "Tervalo/Quests/TaskPoolLogic.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CQuestInfo.h"
#include "Tervalo/Quests/GameTaskMgr.h"
#include "Tervalo/Quests/QuestInfoCtrl.h"
#include "Tervalo/Quests/QuestScreenAnim.h"
#include "Tervalo/Quests/TaskItemCtrl.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"

void TaskPoolLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void TaskPoolLogic::InitData() {
    UIUpdate& update = UIUpdate::Instance();
    // The callbacks capture nothing and get the screen as an argument; the cast makes them pass
    // over null or a Logic of another class.
    update.SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* pool = dynamic_cast<TaskPoolLogic*>(logic)) pool->UpDateTime();
    });
    update.SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* pool = dynamic_cast<TaskPoolLogic*>(logic)) pool->Refresh();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_TaskPoolUI = stage::ComponentRef<TaskPoolUI>(TaskPoolUI::Attach(*root));
    const TaskPoolUI* v = m_TaskPoolUI.Get();
    if (v == nullptr) return;
    RegisterButtons({{WidgetNodes::NodeOf(v->GetButton_CloseObject()),
                      [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }, PressSlot::OnBtnCloseWindowPress}});
    // The template itself stays hidden, and RefreshQuest switches each copy on.
    if (stage::SceneNode* tmpl = v->GetTaskItemObject()) tmpl->SetActive(false);
    InitHeroAnim();
    if (IsShow()) SetVisible(false);
}

void TaskPoolLogic::InitHeroAnim() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    const TaskPoolUI* v = m_TaskPoolUI.Get();
    stage::SceneNode* panel = v != nullptr ? v->GetTaskPoolObject() : nullptr;
    m_pHeroAnim = stage::ComponentRef<HeroAnim>(questscreens::AttachCloseAnim(*root, panel, HeroAnim::kCloseTaskPool));
}

void TaskPoolLogic::PlayTaskPoolAnim(bool bForward) {
    // Set before Play, so whatever the animation sets off already sees the direction: true when it
    // plays backwards to close.
    HeroData::GetInstance().m_bIsCloseTaskPool = !bForward;
    const TaskPoolUI* v = m_TaskPoolUI.Get();
    stage::SceneNode* panel = v != nullptr ? v->GetTaskPoolObject() : nullptr;
    auto* play = panel != nullptr ? panel->GetComponent<stage::PlayAnimationTrigger>() : nullptr;
    if (play != nullptr) play->Play(bForward);
}

void TaskPoolLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // Showing refills both cells and time. The base call above has to come first, because
    // UpDateTime writes the label only while IsShow is true.
    RefreshQuest();
    UpDateTime();
}

void TaskPoolLogic::UpDateTime() {
    std::string strText;
    // The reset check runs while the screen is hidden too; only the label depends on IsShow.
    RoleLogicCommon::CheckReset_Time(kResetKind, kResetSeconds, strText);
    if (IsShow()) ShowTime(strText);
}

void TaskPoolLogic::ShowTime(const std::string& strNextTime) {
    const TaskPoolUI* v = m_TaskPoolUI.Get();
    if (stage::TextLabel* label = v != nullptr ? v->GetLabel_NeedTimeInfoObject() : nullptr) label->SetText(strNextTime);
}

void TaskPoolLogic::RefreshQuest() {
    const TaskPoolUI* v = m_TaskPoolUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_TaskPoolObject() : nullptr;
    stage::SceneNode* tmpl = v != nullptr ? v->GetTaskItemObject() : nullptr;
    if (grid == nullptr || tmpl == nullptr) return;
    // Both the number of cells filled and the index of the next one. It does not advance for a
    // null slot, so gaps in the list leave none in the grid.
    std::size_t used = 0;
    for (CTaskInfo* slot : GameTaskMgr::GetInstance().GetSortTaskList()) {
        if (slot == nullptr) continue;
        // A place whose node is gone is treated like a missing one: it gets a new copy, stored at
        // the same position.
        stage::SceneNode* cell = used < m_lstQuestObj.size() ? m_lstQuestObj[used].Get() : nullptr;
        if (cell != nullptr) {
            cell->SetName(stage::IntegerToString(slot->nTaskID));
            cell->SetActive(true);
        } else {
            cell = stage::World::GetInstance().AddChild(grid->Node(), *tmpl);
            // Without a copy the loop ends, and the cells filled so far are still laid out below.
            if (cell == nullptr) break;
            cell->SetActive(true);
            cell->SetName(stage::IntegerToString(slot->nTaskID));
            TaskItemCtrl* item = cell->GetComponent<TaskItemCtrl>();
            // The template may lack the component, and the registrations below need it.
            if (item == nullptr) item = cell->AddComponent<TaskItemCtrl>();
            // Done for a new copy only. The handlers ask the component for its content at the
            // click, so a cell reused for another task needs no new registration.
            RegisterRewardBtnClick(*item, item->GetButton_RewardObj());
            RegisterRewardObjClick(*item);
            if (QuestInfoCtrl* entry = cell->GetComponent<QuestInfoCtrl>())
                RegisterShowBtnClick(*entry, entry->GetButton_ShowObj());
            if (used < m_lstQuestObj.size()) {
                m_lstQuestObj[used] = stage::NodeRef(cell);
            } else {
                m_lstQuestObj.push_back(stage::NodeRef(cell));
            }
        }
        if (TaskItemCtrl* item = cell->GetComponent<TaskItemCtrl>()) item->UpdateItemInfo(slot, false);
        ++used;
    }
    // With five kept cells and three tasks, used is 3, and cells 3 and 4 are hidden but kept for a
    // later refresh.
    for (std::size_t i = used; i < m_lstQuestObj.size(); ++i) {
        if (stage::SceneNode* extra = m_lstQuestObj[i].Get()) extra->SetActive(false);
    }
    // Runs after the hiding, so that the grid is laid out with the final set of visible cells.
    grid->Reposition();
    grid->repositionNow = true;
}

void TaskPoolLogic::UpDateQuestTime(const CQuestInfo* pInfo, const std::string& strTime) {
    if (pInfo == nullptr || !IsShow() || m_lstQuestObj.empty()) return;
    for (const stage::NodeRef& ref : m_lstQuestObj) {
        stage::SceneNode* cell = ref.Get();
        std::int32_t id = 0;
        // The name holds the id as text; a name that is no number is passed over, and the first
        // match ends the search.
        if (cell == nullptr || !stage::TryParseInt32(cell->Name(), id) || id != pInfo->nQuestID) continue;
        if (QuestInfoCtrl* entry = cell->GetComponent<QuestInfoCtrl>()) entry->UpdateTime(pInfo, strTime);
        return;
    }
}

void TaskPoolLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    LogicCommonNet::IsLock(false);
    herocell::SwitchScreen(eUI_TaskPool, eUI_GameMain);
}

void TaskPoolLogic::RegisterRewardBtnClick(TaskItemCtrl& item, stage::SceneNode* obj) {
    if (obj == nullptr) return;
    // The handler keeps a component reference and not the address of item: the cell may be gone
    // when the click arrives, and Get is tested for that.
    stage::ComponentRef<TaskItemCtrl> ref(&item);
    RegisterButtons({{obj, [ref](stage::SceneNode* o) {
                          if (TaskItemCtrl* cell = ref.Get()) cell->Button_RewardOnBtnClick(o);
                      }}});
}

void TaskPoolLogic::RegisterRewardObjClick(TaskItemCtrl& item) {
    stage::ComponentRef<TaskItemCtrl> ref(&item);
    // All three places are registered, hidden ones too, since a later refill may show them.
    for (std::int32_t i = 0; i < 3; ++i) {
        stage::SceneNode* obj = item.GetRewardObj(i);
        if (obj == nullptr) continue;
        RegisterButtons({{obj, [ref](stage::SceneNode* o) {
                              if (TaskItemCtrl* cell = ref.Get()) cell->RewardObjOnButtonClick(o);
                          }}});
    }
}

void TaskPoolLogic::RegisterShowBtnClick(QuestInfoCtrl& item, stage::SceneNode* obj) {
    if (obj == nullptr) return;
    stage::ComponentRef<QuestInfoCtrl> ref(&item);
    RegisterButtons({{obj, [ref](stage::SceneNode* o) {
                          if (QuestInfoCtrl* entry = ref.Get()) entry->Button_ShowOnBtnClick(o);
                      }}});
}
