/*
 * Keeps one bulletin text until it can be shown, and visits the frame pass only while it waits.
 * SetBull arms it and joins the pass; UpdateUI calls ShowBull once there is a main role and a
 * playing state, then recomputes whether to stay. The VIP notice is separate and relies on a task
 * counter instead of the flag.
 */
#include "Tervalo/UI/BullLogic.h"

#include "HaldenEngine/Config/UndueTextList.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/LogicView.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// The states in which a waiting bulletin may appear; in others it stays armed and the pass goes
// on.
bool InPlayingState(GameState::eGameState state) {
    return state == GameState::eGame || state == GameState::eProbe || state == GameState::eTreasureHouse ||
           state == GameState::ePetProbe;
}

BullLogic::TaskCounts& CountsSlot() {
    static BullLogic::TaskCounts counts;
    return counts;
}

void ResetCounts() { CountsSlot() = BullLogic::TaskCounts{}; }

std::int32_t TaskCount(std::int32_t nType) {
    const auto& get = CountsSlot().get;
    return get ? get(nType) : 0;
}

}  // namespace

BullLogic::TaskCounts& BullLogic::Counts() {
    ResetRegistry::Register(&ResetCounts);
    return CountsSlot();
}

void BullLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void BullLogic::InitData() {
    m_BullUI = LogicView::Attach<BullUI>(*this);
    // The close button is reached through the view, so it can be wired only after the attach has
    // produced one.
    if (BullUI* ui = GetBullUI()) {
        LogicView::RegisterClose(*this, ui->GetButton_CloseObject(),
                                 [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); });
    }
}

void BullLogic::SetBull(const std::string& strText) {
    m_strBullText = strText;
    if (!strText.empty()) m_bNeedShowBull = true;
    // BullWaits tests text and flag together, so an empty text takes the screen out of the pass
    // even if an earlier one had left the flag set.
    SetFrameWork(BullWaits());
}

// The frame pass only waits for the main role and a playing state to show an
// armed bulletin: without one it has nothing to do.
bool BullLogic::BullWaits() const { return m_bNeedShowBull && !m_strBullText.empty(); }

void BullLogic::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    if (GameUIManager::HasMainRole() && InPlayingState(GameState::GetInstance().GetGameState())) ShowBull();
    SetFrameWork(BullWaits());
}

void BullLogic::ShowBull() {
    if (m_strBullText.empty() || !m_bNeedShowBull) return;
    // Spent before the tests below, so a suppressed bulletin or a missing label isn't retried each
    // frame. Only another SetBull with text arms it again.
    m_bNeedShowBull = false;
    if (TaskCount(kTaskNoBull) > 0) return;
    BullUI* ui = GetBullUI();
    stage::TextLabel* label = ui ? ui->GetLabelObject() : nullptr;
    if (label == nullptr) return;
    label->SetText(UndueTextList::ReplaceEscapedLineFeeds(m_strBullText));
    if (!IsShow()) SetVisible(true);
}

void BullLogic::CheckShowVipText(const std::string& strText) {
    if (strText.empty() || TaskCount(kTaskVipShown) >= 1) return;
    // Marked before the box is looked up, so the notice counts as shown even when there is no
    // message box.
    if (const auto& setLocal = CountsSlot().setLocal) setLocal(kTaskVipShown, 1);
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) {
        box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), strText, nullptr, eTypeConfirm);
    }
}
