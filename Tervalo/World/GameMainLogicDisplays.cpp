// The HUD's small displays: the quest tracker, the buff icons, the water
// gauge with its request and countdown, the day clock and the level-gift
// countdown.
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/math/Colour.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TableLayout.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Stage/ui/WrapContent.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CMainRoleStatusInfo.h"
#include "Tervalo/MainRole/GameMainNet.h"
#include "Tervalo/PlayerData/CQuestInfo.h"
#include "Tervalo/Quests/GameTaskMgr.h"
#include "Tervalo/Quests/QuestInfoCtrl.h"
#include "Tervalo/Quests/TaskItemCtrl.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/UI/Btn_buffCtrl.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/HudBuffIcons.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Time/CServerTime.h"

namespace {

// The role's stored time: when the last water refill started.
constexpr std::int32_t eRT_RestoreWaterTime = 43;

// Text and outline colours for the clock labels that are not current; the current one is white
// with a black outline.
const stage::Colour kClockDim{0.051f, 0.051f, 0.039f, 1.0f};
const stage::Colour kClockDimOutline{0.4627f, 0.4588f, 0.4392f, 1.0f};

// The effective gauge maximum: the configured one, or 10 below 1.
std::int32_t WaterMax() {
    const std::int32_t max = CommonXML::Instance().m_nWaterMax;
    return max < 1 ? GameMainLogic::kDefaultWaterMax : max;
}

}  // namespace

// Shows the main task as the tracker's single entry. Slot 0 of the list is reused between calls
// and the template is cloned only when that slot is empty or its node is gone. Without a main task
// the existing entries are hidden, not destroyed, ready for the next one.
void GameMainLogic::RefreshQuest(bool bReset) {
    GameMainUI* ui = GetUI();
    stage::TableLayout* table = ui ? ui->GetGrid_QuestInfoObject() : nullptr;
    stage::SceneNode* tmpl = ui ? ui->GetQuestInfoObject() : nullptr;
    if (!table || !tmpl) return;
    tmpl->SetActive(false);
    std::size_t shown = 0;
    if (const CTaskInfo* task = GameTaskMgr::GetInstance().GetMainTask()) {
        stage::SceneNode* entry = m_lstQuestObj.empty() ? nullptr : m_lstQuestObj[0].Get();
        if (entry) {
            entry->SetActive(true);
        } else {
            entry = stage::World::GetInstance().AddChild(table->Node(), *tmpl);
            entry->SetActive(true);
            // Registered only when an entry is created, so refreshing a reused entry does not add
            // a second click handler.
            RegisterButtons({{entry, [this](stage::SceneNode* o) { Button_TaskInfoOnBtnClick(o); }}});
            if (m_lstQuestObj.empty()) {
                m_lstQuestObj.push_back(stage::NodeRef(entry));
            } else {
                // A dead reference is replaced in place, since appending would leave the live
                // entry outside slot 0, where the next refresh looks for it.
                m_lstQuestObj[0] = stage::NodeRef(entry);
            }
        }
        TaskItemCtrl* cell = entry->GetComponent<TaskItemCtrl>();
        if (cell == nullptr) cell = entry->AddComponent<TaskItemCtrl>();
        if (cell != nullptr) cell->UpdateItemInfo(task, true);
        shown = 1;
    }
    // Starts at 1 when a task is shown and at 0 when there is none, so in the second case slot 0
    // is hidden too.
    for (std::size_t i = shown; i < m_lstQuestObj.size(); ++i) {
        if (stage::SceneNode* extra = m_lstQuestObj[i].Get()) extra->SetActive(false);
    }
    table->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(table->Node(), false);
}

// Finds the entry whose node name is the quest number and updates that one. Entries with a name
// that is not a number are skipped, and the search ends at the first match even if it has no quest
// control.
void GameMainLogic::UpDateQuestTime(const CQuestInfo* quest, const std::string& strTime) {
    if (!quest || m_lstQuestObj.empty()) return;
    for (const stage::NodeRef& ref : m_lstQuestObj) {
        stage::SceneNode* entry = ref.Get();
        std::int32_t id = 0;
        if (!entry || !stage::TryParseInt32(entry->Name(), id) || id != quest->nQuestID) continue;
        if (QuestInfoCtrl* ctrl = entry->GetComponent<QuestInfoCtrl>()) ctrl->UpdateTime(quest, strTime);
        return;
    }
}

// Brings the icons in line with the role's buffs while keeping those that still apply. Each
// existing icon starts out stale and is struck off when its buff is found; whatever remains is
// destroyed. With icons 5 and 8 and buffs 8 and 11, icon 8 is updated, 11 is created and 5 is
// removed.
void GameMainLogic::RefreshBuffer() {
    GameMainUI* ui = GetUI();
    stage::GridLayout* grid = ui ? ui->GetGrid_BuffObject() : nullptr;
    if (!grid) return;
    stage::SceneNode* tmpl = NodeOf(ui->GetBtn_buffObject());
    if (tmpl) tmpl->SetActive(false);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || role->GetAllBuffer().Count() == 0) {
        ClearAll();
        return;
    }
    std::set<std::int32_t> stale;
    for (const auto& [id, icon] : m_mapBuffer) stale.insert(id);
    const std::int32_t topOne = CommonXML::Instance().m_sTournCfg.nTopOneBuffID;
    // The role keeps its buffs by class; the icons go by status number.
    for (const auto& [cls, record] : role->GetAllBuffer()) {
        // Two classes may carry the same status number. The second then finds the icon made for
        // the first and updates it, so they share one icon. An existing icon with the champion's
        // number stays stale and is removed at the end.
        const std::int32_t id = record.nStatusID;
        // The champion's buff shows on its own badge, never as an icon.
        if (id == topOne) continue;
        const CMainRoleStatusInfo info = hudbuffs::StatusInfo(record);
        // An entry whose node is gone fails this test and falls through, so a new icon takes its
        // place in the map.
        if (auto it = m_mapBuffer.find(id); it != m_mapBuffer.end() && it->second) {
            if (auto* ctrl = it->second->GetComponent<Btn_buffCtrl>()) ctrl->InitBufferData(&info);
            stale.erase(id);
            continue;
        }
        if (!tmpl) continue;
        stage::SceneNode* icon = stage::World::GetInstance().AddChild(grid->Node(), *tmpl);
        icon->SetName(std::to_string(id));
        icon->SetActive(true);
        Btn_buffCtrl* ctrl = icon->GetComponent<Btn_buffCtrl>();
        if (!ctrl) ctrl = icon->AddComponent<Btn_buffCtrl>();
        ctrl->InitBufferData(&info);
        // The handler holds a node reference instead of the control's pointer, and looks both up
        // again at the click, so a click after the icon is destroyed does nothing.
        stage::NodeRef ctrlNode(icon);
        RegisterButtons({{icon, [ctrlNode](stage::SceneNode* o) {
                              if (stage::SceneNode* n = ctrlNode.Get())
                                  if (auto* c = n->GetComponent<Btn_buffCtrl>()) c->Button_BufferOnClick(o);
                          }}});
        m_mapBuffer[id] = stage::NodeRef(icon);
        stale.erase(id);
    }
    // Runs over the separate set, so erasing from the map does not disturb the loop. The numbers
    // all came from the map, so the lookup adds no entry.
    for (std::int32_t id : stale) {
        if (stage::SceneNode* icon = m_mapBuffer[id].Get()) stage::World::GetInstance().Destroy(icon);
        m_mapBuffer.erase(id);
    }
    grid->Reposition();
}

void GameMainLogic::ClearAll() {
    GameMainUI* ui = GetUI();
    if (stage::GridLayout* grid = ui ? ui->GetGrid_BuffObject() : nullptr) grid->Reposition();
    hudbuffs::DestroyAll(m_mapBuffer);
}

void GameMainLogic::UpdateBufferTime() { hudbuffs::UpdateTimes(m_mapBuffer); }

void GameMainLogic::ShowWaterInfo(bool b) {
    GameMainUI* ui = GetUI();
    if (stage::SceneNode* water = ui ? ui->GetWaterInfoObject() : nullptr) water->SetActive(b);
}

// Draws the gauge from the water held, capped at the effective maximum. With a maximum of 10,
// water of 7 reads 7/10 and fills 0.7, while 15 reads 10/10 and fills the bar. Without a role it
// shows 0. The countdown part needs the gauge node active, so ShowWaterInfo(true) has to come
// first.
void GameMainLogic::RefreshWaterInfo() {
    GameMainUI* ui = GetUI();
    if (!ui) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t w = role ? role->GetWater() : 0;
    const std::int32_t max = WaterMax();
    const std::int32_t s = std::min(w, max);
    if (stage::TextLabel* count = ui->GetLabel_WaterCountObject()) count->SetText(stage::Format("{0}/{1}", s, max));
    RefreshWaterTime();
    if (stage::ValueSlider* bar = ui->GetSlider_WaterObject())
        bar->SetValue(s < 1 ? 0.0f : std::min(1.0f, static_cast<float>(s) / static_cast<float>(max)));
}

// Time left until the refill ends, or empty text when no refill runs or it is over. A start of
// 1000 and a duration of 300 end at 1300: at 1240 the text is 00:01:00, at 1300 it is 00:00:00 and
// from 1301 it is empty.
std::string GameMainLogic::WaterTimeText(std::int64_t lRestoreStart, std::int32_t nWaterTime) {
    const CServerTime& clock = CServerTime::Instance();
    if (lRestoreStart <= 0 || nWaterTime <= 0) return {};
    const std::int64_t end = outside::Add(lRestoreStart, nWaterTime, "water restore end time");
    if (end < clock.GetNowTime(false)) return {};
    const stage::TimeSpan span = clock.secondToDataTime(end) - clock.GetServerTime();
    return stage::Format("{0:d2}:{1:d2}:{2:d2}", span.Hours(), span.Minutes(), span.Seconds());
}

void GameMainLogic::RefreshWaterTime() {
    GameMainUI* ui = GetUI();
    stage::SceneNode* water = ui ? ui->GetWaterInfoObject() : nullptr;
    stage::TextLabel* label = ui ? ui->GetLabel_WaterTimeObject() : nullptr;
    // While the gauge is hidden the label is left as it was, so its text may be old until the next
    // refresh.
    if (!water || !water->ActiveSelf() || !label) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int64_t start = role ? role->GetTime(eRT_RestoreWaterTime) : 0;
    // Empty text is written too, which clears the countdown once the refill is over.
    label->SetText(WaterTimeText(start, CommonXML::Instance().m_nWaterTime));
}

void GameMainLogic::UpdateWaterPos(float x, float y, float z) {
    GameMainUI* ui = GetUI();
    if (stage::SceneNode* water = ui ? ui->GetWaterInfoObject() : nullptr)
        water->GetPlacement().SetLocalPosition({x, y, z});
}

// The amount asked for is the smaller of the gauge's effective maximum and
// the water: with a configured maximum below 1 the gauge draws 10, and so
// does the request (asking for the configured value itself would ask for 0
// or less).
void GameMainLogic::ReqStartGetWater() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    const std::int32_t w = role->GetWater();
    // Water is checked before bag room, so an empty gauge gives the no-water tip even when the bag
    // is full.
    if (w < 1) {
        LogicCommon::ShowTips(LogicCommon::TableString(eEnumType_NoWater));
        return;
    }
    // The request needs one free bag place. Without it the method ends with no tip of its own.
    if (!role->HaveNullBagCount(1)) return;
    // With a configured maximum of 0 the effective one is 10, so water of 25 asks for 10 and water
    // of 4 asks for 4.
    GameMainNet::Instance().ReqGetWater(std::min(WaterMax(), w));
}

// Collects the clock labels by widget name, where index 0 is Label_Clock1. The list is emptied
// first, so running it again does not double the entries. UpdateClockNew has no label to colour
// until this has run.
void GameMainLogic::InitClock() {
    m_lstClock.clear();
    GameMainUI* ui = GetUI();
    if (!ui) return;
    for (std::int32_t i = 0; i < kClockLabels; ++i) {
        const ScreenView::Widget* w = ui->FindWidget("Label_Clock" + std::to_string(i + 1));
        const void* p = w ? ui->Read(*w) : nullptr;
        // The pointer comes back untyped and the cast is unchecked, so widgets with these names
        // must be text labels.
        if (p) m_lstClock.emplace_back(const_cast<stage::TextLabel*>(static_cast<const stage::TextLabel*>(p)));
    }
}

// Takes an index from 0 and looks the widget up afresh instead of reading m_lstClock. An index out
// of range or an unknown widget gives null.
stage::TextLabel* GameMainLogic::GetClockLabel(std::int32_t i) const {
    GameMainUI* ui = GetUI();
    if (!ui || i < 0 || i >= kClockLabels) return nullptr;
    const ScreenView::Widget* w = ui->FindWidget("Label_Clock" + std::to_string(i + 1));
    const void* p = w ? ui->Read(*w) : nullptr;
    return const_cast<stage::TextLabel*>(static_cast<const stage::TextLabel*>(p));
}

// The argument is ignored; the clock moves only while the HUD is shown.
void GameMainLogic::UpDateTime(bool) {
    if (IsShow()) UpdateClockNew();
}

void GameMainLogic::UpdateClockNew() {
    GameMainUI* ui = GetUI();
    stage::ScrollArea* scroll = ui ? ui->GetPanel_ClockObject() : nullptr;
    if (!scroll) return;
    const std::int64_t g = GameTime::Instance().GetGameTime();
    // Width of one label on the strip, taken from the wrap component when there is one, so the
    // scroll distance matches its spacing.
    float w = kDefaultClockItemSize;
    if (stage::SceneNode* warp = ui->GetWarp_ClockObject()) {
        if (auto* wrap = warp->GetComponent<stage::WrapContent>()) w = static_cast<float>(wrap->itemSize);
    }
    const float p = static_cast<float>(g) / static_cast<float>(kClockUnitsPerLabel);
    // The strip moves left while the clip offset moves right by the same amount, so the visible
    // window stays in place as the labels pass under it. At p = 2.5 and a width of 100 the two are
    // -250 and +250. Change them together.
    scroll->Node()->GetPlacement().SetLocalPosition({-p * w, 0.0f, 0.0f});
    if (stage::ClipPanel* panel = scroll->Panel()) panel->SetClipOffset({p * w, 0.0f});
    // The fraction is dropped, so 2.5 lights the label at index 2 until p reaches 3. Past the last
    // label none is lit.
    const auto k = static_cast<std::int64_t>(p);
    for (std::size_t i = 0; i < m_lstClock.size(); ++i) {
        stage::TextLabel* label = m_lstClock[i].Get();
        if (!label) continue;
        const bool lit = static_cast<std::int64_t>(i) == k;
        label->SetColour(lit ? stage::Colour::White() : kClockDim);
        label->SetEffectColour(lit ? stage::Colour::Black() : kClockDimOutline);
        label->Node()->GetPlacement().SetLocalScale(stage::Vector3(1.0f));
    }
}

// Shows the time left on the level-gift button and hides the label when the text is empty. It
// returns early while the HUD or the button is hidden, which is why RefreshBtn calls it after
// switching the button on.
void GameMainLogic::UpdateLvGiftTime() {
    GameMainUI* ui = GetUI();
    if (!ui || !IsShow()) return;
    stage::SceneNode* button = NodeOf(ui->GetButton_LevelRewardObject());
    stage::TextLabel* label = ui->GetLabel_LvGiftNameObject();
    if (!button || !button->ActiveSelf() || !label) return;
    const std::string text = LevelRewardData::GetInstance().GetLevelRewardTime();
    label->Node()->SetActive(!text.empty());
    if (!text.empty()) label->SetText(text);
}
