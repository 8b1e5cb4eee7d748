/*
 * Gives the cart screens null-tolerant access to their widgets, tips and effects, and works out
 * the numbers they show or test. The setters skip a null target, so a layout without some widget
 * still fills the rest. Nothing is cached here: silver, robbery chances and the own cart are read
 * from their managers at each call.
 */
#include "Tervalo/World/CartScreenRules.h"

#include <algorithm>
#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/Widget.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Records/SCartDataServer.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/World/CartData.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace cartscreens {

// Looks one level down only. When several children share the name, the first in child order wins.
stage::NodeRef ChildNode(stage::SceneNode& node, const char* name) {
    for (const auto& child : node.Children()) {
        if (child && child->Name() == name) return child->Ref();
    }
    return {};
}

const CCartPair* RowOf(const SCartDataServer* pData) {
    return pData != nullptr && pData->sDataBase ? CartData::CartRow(pData->sDataBase->m_nCartID) : nullptr;
}

void Depth(stage::Widget* widget, int nDepth) {
    if (widget != nullptr) widget->SetDepth(nDepth);
}

void SetText(stage::TextLabel* label, const std::string& strText) {
    if (label != nullptr) label->SetText(strText);
}

void SetSprite(stage::ImageSprite* sprite, const std::string& strName) {
    if (sprite != nullptr) sprite->SetSpriteName(strName);
}

void Show(const stage::NodeComponent* widget, bool bShow) { Show(stage::NodeOf(widget), bShow); }

void Show(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

void SetEnabled(stage::PushButton* button, bool bEnabled) {
    if (button != nullptr) button->SetEnabledState(bEnabled);
}

bool IsEnabled(const stage::PushButton* button) { return button != nullptr && button->IsEnabledState(); }

// An empty text raises no tip, so the empty result of a Format that failed can be passed straight
// in.
void ShowTip(const std::string& strText) {
    if (strText.empty()) return;
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(strText);
}

void Tip(int nTextID) { ShowTip(LogicCommon::TableString(nTextID)); }

void NoSilverTip(std::int32_t nMissing) {
    ShowTip(stage::Format("{0}x{1}", LogicCommon::TableString(eEnumType_notsliver), nMissing));
}

void StopEffect(stage::SceneNode* node) {
    UIEffectCtrl* effect = node != nullptr ? node->GetComponent<UIEffectCtrl>() : nullptr;
    if (effect == nullptr) return;
    effect->SetEnabled(false);
    effect->EndEffect();
}

// The node is activated first, because the effect may sit on a hidden one. Switching the effect
// off and on again restarts one that is already enabled.
void StartEffect(stage::SceneNode* node) {
    UIEffectCtrl* effect = node != nullptr ? node->GetComponent<UIEffectCtrl>() : nullptr;
    if (effect == nullptr) return;
    node->SetActive(true);
    effect->SetEnabled(false);
    effect->SetEnabled(true);
}

std::int32_t Silver() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetSliver() : 0;
}

std::int32_t FightChancesLeft() {
    const CommonXML& xml = CommonXML::Instance();
    // A variable id below 1 means no quest variable is set up, so there are no extra chances.
    std::int32_t nExtra = xml.m_nByBeFightVar >= 1 ? GameQuestMgr::GetInstance().GetQuestCount(xml.m_nByBeFightVar) : 0;
    nExtra = std::max(nExtra, 0);
    // With 2 extra chances, a base count of 3 and 4 robberies counted, 1 is left. With 6 counted
    // the result is -1, so callers should test for less than 1, not for 0.
    return nExtra + xml.m_nCartBeFightCount -
           GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_CartBeFightCnt);
}

bool HasMyCart() {
    const SCartDataServer& mine = CartData::GetInstance().GetMyCartData();
    return mine.sDataBase && mine.sDataBase->m_nCartID >= 1;
}

}  // namespace cartscreens
