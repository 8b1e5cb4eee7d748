/*
 * Runs the progress window for using an item, operating an NPC, collecting and searching. A Show
 * call keeps a copy of the table row and opens the window; an NPC operation also sends its start
 * request. The bar starts from AckCollectStart or StartCollect, UpdateUI advances it, and at the
 * end the finish callback of the current kind uses the item or asks for the result. CloseCollect
 * is the common way out, and resets kind, times and flags so the next opening starts fresh.
 */
#include "Tervalo/LifeSkills/CollectLogic.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CNpcOperatePair.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {
namespace collectscreen {

// GlobleConfig.RatePer_1000: the collect interval comes in milliseconds.
constexpr float kRatePer1000 = 1000.0f;

void Activate(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

template <class W>
void Activate(W* widget, bool bShow) {
    // Node() yields a SceneNode pointer, for which the plain overload above wins over the
    // template, so this does not call itself.
    if (widget != nullptr) Activate(widget->Node(), bShow);
}

void SetText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

void Tip(std::int32_t nRow) {
    const std::string text = LogicCommon::TableString(nRow);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

}  // namespace collectscreen
}  // namespace

CollectLogic::CollectLogic() : Logic(eUI_Collect) {}

CollectLogic::~CollectLogic() = default;

void CollectLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_CollectUI = stage::ComponentRef<CollectUI>(CollectUI::Attach(*root));
    CollectUI* ui = GetCollectUI();
    if (ui == nullptr) return;
    RegisterButtons({
        {NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {NodeOf(ui->GetButton_StartObject()), [this](stage::SceneNode* o) { Button_StartOnButtonClick(o); }},
        {NodeOf(ui->GetButton_EndObject()), [this](stage::SceneNode* o) { Button_EndOnButtonClick(o); }},
        {NodeOf(ui->GetMaterialItemObject()), [](stage::SceneNode*) {}},
    });
}

void CollectLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    // Showing the window empties and hides the bar and brings the start button back, whatever the
    // last use left.
    if (bVisable) SetCaiJiSliderVisable(false);
}

void CollectLogic::UpdateUI(float /*fTime*/, float fDTime) {
    if (!StaysInFrame() || !m_bStartCollect) return;
    // With a total of 3 and steps of 0.5, the fifth step draws 2.5 / 3, about 0.83; the sixth
    // reaches 3 and goes on to the finish below.
    m_fCollectTime += fDTime;
    if (m_fCollectTime < m_fTotalCollectTime) {
        UpdateCollectSliderValue();
        return;
    }
    m_bStartCollect = false;
    // Set before the finish callbacks close the window, so that their reset
    // clears it: a flag left set would let a later login reply close the
    // next window.
    m_bStartReqCollect = true;
    // The kind is read before the callbacks, since their CloseCollect resets it. A bar of any
    // other kind just stops, with m_bStartReqCollect left set for CloseShowUI.
    if (m_CurShowType == eType_UseItem) UseItemFinishCallBack();
    else if (m_CurShowType >= eType_NpcOprate) NpcOperateFinishCallBack();
}

void CollectLogic::ShowNpcOperate(const CNpcOperatePair* pair) {
    // The window keeps its own copy, so the caller's row need not outlive this call.
    m_pNpcOperatePair = pair ? std::make_shared<const CNpcOperatePair>(*pair) : nullptr;
    if (OpenVariant(eType_NpcOprate, m_pNpcOperatePair != nullptr)) StartNpcOperate();
}

void CollectLogic::ShowUseItem(const CItemPair* pair) {
    m_pItemPair = pair ? std::make_shared<const CItemPair>(*pair) : nullptr;
    // Only opens the window; the bar waits for a separate StartCollect.
    OpenVariant(eType_UseItem, m_pItemPair != nullptr);
}

bool CollectLogic::OpenVariant(std::int32_t eType, bool bHaveRow) {
    m_CurShowType = eType;
    // Without a row, a window still open for an earlier target is closed rather than left with the
    // old texts.
    if (!bHaveRow) {
        if (IsShow()) CloseCollect();
        return false;
    }
    if (!IsShow()) SetVisible(true);
    SetCollectItemVisable(false);
    Refresh(true);
    return true;
}

void CollectLogic::StartNpcOperate() {
    if (!m_pNpcOperatePair) {
        CloseCollect();
        return;
    }
    // The window hides its close and end buttons while it waits for the start
    // reply; a start the request lock dropped gets none, so it closes.
    if (!LiveSkillNet::ReqLiveSkillStart(eLiveSkill_NpcOperate, m_pNpcOperatePair->m_nID, false)) {
        DebugCustom::LogWarning("operation " + stage::IntegerToString(m_pNpcOperatePair->m_nID) +
                                " not started: another request waits for its reply");
        CloseCollect();
    }
}

void CollectLogic::StartCollect(float fPreTime) {
    m_fTotalCollectTime = fPreTime;
    // A time below 1 closes the window without any finish callback: 0.8 runs no bar, 1.0 does.
    if (m_fTotalCollectTime >= 1.0f) {
        m_fCollectTime = 0.0f;
        m_bStartCollect = true;
        SetCaiJiSliderVisable(true);
    } else {
        CloseCollect();
    }
}

void CollectLogic::AckCollectStart(std::int32_t nLiveSkillType, std::int32_t /*nLiveSkillID*/,
                                   std::int32_t nIntervalTime) {
    switch (nLiveSkillType) {
        case eLiveSkill_NpcOperate:
            if (!m_pNpcOperatePair) {
                CloseCollect();
                return;
            }
            m_fCollectTime = 0.0f;
            // The interval is used undivided here and raised to at least 1: 5 stays 5, 0 becomes
            // 1. UpdateCollectSliderValue divides by this total, so it must not be 0.
            m_fTotalCollectTime = nIntervalTime < 1 ? 1.0f : static_cast<float>(nIntervalTime);
            m_bStartCollect = true;
            SetCaiJiSliderVisable(true);
            return;
        case eLiveSkill_Search: CloseCollect(); return;
        case eLiveSkill_Collect:
            // Milliseconds become seconds: 2500 runs a bar of 2.5, while 800 gives 0.8 and
            // StartCollect closes the window.
            StartCollect(static_cast<float>(nIntervalTime) / collectscreen::kRatePer1000);
            return;
        default: return;
    }
}

void CollectLogic::AckCollectGet(std::int32_t nLiveSkillType, std::int64_t /*nLiveSkillID*/,
                                 std::int64_t /*nAddExp*/, std::int64_t /*nExp*/, std::int64_t /*nLevel*/,
                                 std::int32_t nProgress, std::int64_t /*lRefreshTime*/, bool bNeedFight,
                                 bool bShowTips, bool bTreasure) {
    if (nLiveSkillType == eLiveSkill_NpcOperate) {
        // The finish callback has normally closed the window already; closing again only repeats
        // the resets.
        CloseCollect();
    } else if (nLiveSkillType == eLiveSkill_Search && !bNeedFight) {
        // The tip needs all three signs of a find to be absent. A search that leads to a fight
        // skips this branch and leaves the window as it is.
        if (nProgress < 1 && !bShowTips && !bTreasure) collectscreen::Tip(eEnumType_NoSearchNothing);
        CloseCollect();
    }
    UIUpdate::Instance().NeedUpdateUI(true);
}

void CollectLogic::AckCollectRefused(std::int32_t nLiveSkillType) {
    if (nLiveSkillType != eLiveSkill_NpcOperate || !IsShow()) return;
    // Closes only a window still waiting for its start; once the bar runs, a refusal does not stop
    // it.
    if (m_CurShowType >= eType_NpcOprate && !m_bStartCollect) CloseCollect();
}

void CollectLogic::Refresh(bool /*bReset*/) {
    CollectUI* ui = GetCollectUI();
    if (ui == nullptr) return;
    collectscreen::Activate(ui->GetLabel_TipsObject(), false);
    switch (m_CurShowType) {
        case eType_Collect: return;  // its drop-item list is never filled
        case eType_Search:
            collectscreen::SetText(ui->GetLabel_DescObject(), LogicCommon::TableString(eEnumType_SearchInfo));
            collectscreen::SetText(ui->GetLabel_CaijiObject(), LogicCommon::TableString(eEnumType_Searching));
            return;
        case eType_UseItem:
            // Both texts are emptied, or those of an earlier search or operation would stay on
            // screen.
            collectscreen::SetText(ui->GetLabel_DescObject(), std::string());
            collectscreen::SetText(ui->GetLabel_CaijiObject(), std::string());
            return;
        default:
            collectscreen::SetText(ui->GetLabel_DescObject(),
                                   m_pNpcOperatePair ? m_pNpcOperatePair->m_strUseDes : std::string());
            collectscreen::SetText(ui->GetLabel_CaijiObject(),
                                   m_pNpcOperatePair ? m_pNpcOperatePair->m_strSliderDes : std::string());
            return;
    }
}

void CollectLogic::SetCaiJiSliderVisable(bool bVisable) {
    CollectUI* ui = GetCollectUI();
    if (ui == nullptr) return;
    collectscreen::Activate(ui->GetCaiJiSliderInfoObject(), bVisable);
    // The bar returns to 0 on showing and on hiding alike, so a new run never begins with the old
    // fill.
    if (stage::ValueSlider* bar = ui->GetSlider_CaiJiObject()) bar->SetValue(0.0f);
    // The start button is the bar's opposite: exactly one of the two is switched on.
    collectscreen::Activate(ui->GetButton_StartObject(), !bVisable);
}

void CollectLogic::SetCollectItemVisable(bool bShow) {
    CollectUI* ui = GetCollectUI();
    if (ui == nullptr) return;
    collectscreen::Activate(ui->GetCollectItemObject(), bShow);
    collectscreen::Activate(ui->GetButton_CloseObject(), bShow);
    collectscreen::Activate(ui->GetButton_EndObject(), bShow);
}

void CollectLogic::UpdateCollectSliderValue() {
    CollectUI* ui = GetCollectUI();
    // The total is at least 1 while m_bStartCollect is set, as both places that set the flag see
    // to it.
    if (stage::ValueSlider* bar = ui ? ui->GetSlider_CaiJiObject() : nullptr)
        bar->SetValue(m_fCollectTime / m_fTotalCollectTime);
}

// The row copies are not dropped here, so AckCollectStart can still find the last operation's row
// after a close.
void CollectLogic::ClearCollectData() {
    m_CurShowType = eType_Collect;
    m_bStartCollect = false;
    m_bStartReqCollect = false;
    m_fCollectTime = 0.0f;
    m_fTotalCollectTime = 0.0f;
}

// Stops the bar and resets the state but leaves the window open; hiding it takes CloseCollect.
void CollectLogic::EndCollect() {
    SetCaiJiSliderVisable(false);
    ClearCollectData();
}

void CollectLogic::CloseCollect() {
    SetVisible(false);
    ClearCollectData();
    SetCaiJiSliderVisable(false);
}

void CollectLogic::CloseShowUI() {
    // Both finish callbacks clear this flag through CloseCollect, so it is still set only after a
    // bar of another kind has run out.
    if (!m_bStartReqCollect) return;
    EndCollect();
    CloseCollect();
}

void CollectLogic::SetCollectState(bool bClose) {
    if (bClose) CloseCollect();
}

void CollectLogic::UseItemFinishCallBack() {
    // The row only tells that an item was given; which item is used is up to ItemInfoTipsLogic.
    if (m_pItemPair) {
        if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance()) tips->TryUseItem();
    }
    CloseCollect();
}

void CollectLogic::NpcOperateFinishCallBack() {
    // The request takes its id from the kept row, and the window closes without waiting for the
    // reply.
    if (m_pNpcOperatePair) LiveSkillNet::ReqLiveSkillGet(eLiveSkill_NpcOperate, m_pNpcOperatePair->m_nID, true);
    CloseCollect();
}

void CollectLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    // A running bar cannot be closed with this button.
    if (m_bStartCollect) return;
    EndCollect();
    CloseCollect();
}

void CollectLogic::Button_StartOnButtonClick(stage::SceneNode* /*obj*/) {
    // Sends no request: the button only reports a missing connection, and one failed check is
    // enough. The start of an NPC operation goes out from StartNpcOperate.
    if (!LogicCommon::NetIsOk() || !NetworkUtility::IsConnected(0))
        collectscreen::Tip(eEnumType_NoNetConnected);
}

void CollectLogic::Button_EndOnButtonClick(stage::SceneNode* /*obj*/) { EndCollect(); }
