/*
 * Runs the gift screen from two quest counters whose ids come from CommonXML, one for created and
 * one for rewarded. Opening the screen rebuilds the item cells and sets both buttons from the
 * counters. A press checks the same counters again before CreateGiftNet sends a request, so a
 * stale button ends in a tip instead of a message. The counters are only read here, and a step
 * shows as done once its counter is set.
 */
#include "Tervalo/Shops/CreateGiftLogic.h"

#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TableLayout.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Shops/CreateGiftNet.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

void SetGiftButtonEnabled(stage::PushButton* button, bool bEnable) {
    if (button != nullptr) button->SetEnabledState(bEnable);
}

// Enabled as asked; hidden once its step is done, and never shown again here.
void FollowGiftStep(stage::PushButton* button, bool bEnable, bool bDone) {
    SetGiftButtonEnabled(button, bEnable);
    if (bDone) {
        if (stage::SceneNode* node = WidgetNodes::NodeOf(button)) node->SetActive(false);
    }
}

}  // namespace

// Counts of 3 and -1 are set, while 0 and -2 are not.
bool CreateGiftLogic::IsSet(std::int32_t nQuestID) {
    const std::int32_t count = GameQuestMgr::GetInstance().GetQuestCount(nQuestID);
    return count > 0 || count == -1;
}

void CreateGiftLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void CreateGiftLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_CreateGiftUI = stage::ComponentRef<CreateGiftUI>(CreateGiftUI::Attach(*root));
    const CreateGiftUI* v = m_CreateGiftUI.Get();
    if (v == nullptr) return;
    using Node = stage::SceneNode;
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetShowGiftItemObject()), [this](Node* o) { ShowGiftItemOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_GiftRewardObject()), [this](Node* o) { Button_GiftRewardOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_CreateGiftObject()), [this](Node* o) { Button_CreateGiftOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()), [this](Node* o) { Button_CloseOnButtonClick(o); }},
    });
}

// Both buttons start enabled, which also lifts the disabling left by an earlier create request,
// and Refresh then narrows them by the counters. The order matters: enabling after Refresh would
// open the reward button before the gift is created.
void CreateGiftLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    SetCreateGiftBtnEnable(true);
    SetRewardCreateGiftBtnEnable(true);
    Refresh(false);
}

void CreateGiftLogic::SetCreateGiftBtnEnable(bool bEnable) {
    if (const CreateGiftUI* v = m_CreateGiftUI.Get()) SetGiftButtonEnabled(v->GetButton_CreateGiftObject(), bEnable);
}

void CreateGiftLogic::SetRewardCreateGiftBtnEnable(bool bEnable) {
    if (const CreateGiftUI* v = m_CreateGiftUI.Get()) SetGiftButtonEnabled(v->GetButton_GiftRewardObject(), bEnable);
}

// With neither counter set, create is enabled and reward is disabled. With only created set,
// create is hidden and reward is enabled. With both set, both are hidden. The argument has no
// effect.
void CreateGiftLogic::Refresh(bool /*bReset*/) {
    const CreateGiftUI* v = m_CreateGiftUI.Get();
    if (v == nullptr) return;
    InitReward();
    const CommonXML& xml = CommonXML::Instance();
    const bool created = IsSet(xml.m_nCreateGiftVar);
    const bool rewarded = IsSet(xml.m_nCreateGiftRewardVar);
    FollowGiftStep(v->GetButton_CreateGiftObject(), !created, created);
    FollowGiftStep(v->GetButton_GiftRewardObject(), created && !rewarded, rewarded);
}

// Fills the reward table from the configured items, using the ShowGiftItem node as the pattern. If
// either the table or the pattern is missing, the cells stay as they were.
void CreateGiftLogic::InitReward() {
    const CreateGiftUI* v = m_CreateGiftUI.Get();
    stage::TableLayout* table = v != nullptr ? v->GetTable_GiftShowObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? WidgetNodes::NodeOf(v->GetShowGiftItemObject()) : nullptr;
    if (table == nullptr || pattern == nullptr) return;
    // The pattern itself is no reward and must not appear beside the cells.
    pattern->SetActive(false);
    // The callback connects a cell's click to the item tips. It captures this screen, so the cells
    // depend on the screen staying alive.
    m_Items.Build(*table, *pattern, CommonXML::Instance().m_dicCreateGiftItem,
                  [this](stage::SceneNode* cell) { RegisterItemBtnOnClick(cell); });
    RefreshItem();
}

void CreateGiftLogic::RefreshItem() {
    const CreateGiftUI* v = m_CreateGiftUI.Get();
    m_Items.Refresh(v != nullptr ? v->GetTable_GiftShowObject() : nullptr);
}

// Reached from the create button and from CreateGiftSuccCallBack, so it makes all its checks
// itself. A counter id below 1 means no gift is configured and ends without a tip.
void CreateGiftLogic::ReqStartCreateGift() {
    const std::int32_t var = CommonXML::Instance().m_nCreateGiftVar;
    if (var < 1) return;
    if (IsSet(var)) {
        shoptexts::TipRow(eEnumType_NoCanCreateGift);
        return;
    }
    // A second press before the reply finds the button disabled.
    const CreateGiftUI* v = m_CreateGiftUI.Get();
    // The button's enabled state is the only mark of a pending request. Without the view or the
    // button there is no such mark, and each call sends.
    stage::PushButton* button = v != nullptr ? v->GetButton_CreateGiftObject() : nullptr;
    if (button != nullptr && !button->IsEnabledState()) return;
    CreateGiftNet::Instance().ReqCreateGift(0);
    SetCreateGiftBtnEnable(false);
}

// Sends only after the steps have been checked in order: gift configured, created, reward
// configured, not yet rewarded, room in the bag. The created check comes before the rewarded one,
// so a player who skipped the first step is told that.
void CreateGiftLogic::ReqStartGiftReward() {
    const CommonXML& xml = CommonXML::Instance();
    if (xml.m_nCreateGiftVar < 1) return;
    if (!IsSet(xml.m_nCreateGiftVar)) {
        shoptexts::TipRow(eEnumType_NoCreateGift);
        return;
    }
    if (xml.m_nCreateGiftRewardVar < 1) return;
    if (IsSet(xml.m_nCreateGiftRewardVar)) {
        shoptexts::TipRow(eEnumType_AlreadyRewardCreateGift);
        return;
    }
    // Counts the entries, not their amounts: three items of 10 pieces each ask for 3 places.
    const std::int32_t n = xml.m_dicCreateGiftItem.Count();
    const std::shared_ptr<CMainRole> role = shoptexts::Role();
    // The role tips the player itself when the bag is short.
    if (n < 1 || (role && role->HaveNullBagCount(n))) {
        CreateGiftNet::Instance().ReqRewardCreateGift(0);
        return;
    }
    shoptexts::TipRow(eEnumType_Pack_NoEnoughtCount);
}

void CreateGiftLogic::RegisterItemBtnOnClick(stage::SceneNode* obj) {
    RegisterButtons({{obj, [this](stage::SceneNode* o) { Button_RewarditemOnButtonClick(o); }}});
}

void CreateGiftLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    // Leaves through the registry's change to the main screen; without a registry the screen stays
    // open.
    if (AllUIDefines* registry = AllUIDefines::Current())
        registry->ChangeTo(eUI_CreateGift, eUI_GameMain);
}
