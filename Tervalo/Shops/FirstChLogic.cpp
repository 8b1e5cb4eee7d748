/*
 * Shows the configured first-charge reward and lets the player claim it according to one quest
 * counter, read afresh each time. Opening the screen and the UI tick's redraw row both lead to
 * Refresh, which fills the fixed reward part once through InitReward and then sets the claim
 * button. A claim goes out through VPRcNet; nothing is changed locally, so the button follows the
 * counter at the next Refresh.
 */
#include "Tervalo/Shops/FirstChLogic.h"

#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TableLayout.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/Shops/VPRcLogic.h"
#include "Tervalo/Shops/VPRcNet.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CHeroTable.h"

namespace {

// The counter drives both the button and the claim: -1 hides the button, 1 enables it, and any
// other value shows it disabled.
std::int32_t FirstChCount() {
    return GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_sFirstCh.nQuestID);
}

void ShowFirstChHero(std::int32_t nHeroID) {
    // A hero id of 0 or less means there is no hero to show, so the click does nothing.
    if (nHeroID <= 0) return;
    if (HeroCommonLogic* panel = HeroCommonLogic::GetInstance()) panel->ShowHeroInfo(nHeroID, false, nullptr);
}

}  // namespace

void FirstChLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void FirstChLogic::InitData() {
    // The row is set before the root is looked up, so it exists even when no view can be attached;
    // Refresh then returns at its own view check. The lambda captures nothing and casts the screen
    // it is handed, so it holds no pointer to this object.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* first = dynamic_cast<FirstChLogic*>(logic)) first->Refresh();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_FirstChUI = stage::ComponentRef<FirstChUI>(FirstChUI::Attach(*root));
    const FirstChUI* v = m_FirstChUI.Get();
    if (v == nullptr) return;
    using Node = stage::SceneNode;
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()), [this](Node* o) { Button_CloseOnButtonClick(o); },
         PressSlot::OnBtnCloseWindowPress},
        {WidgetNodes::NodeOf(v->GetButton_FirstChObject()), [this](Node* o) { Button_FirstChOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_RewardObject()), [this](Node* o) { Button_RewardOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetShowItemObject()), [this](Node* o) { ShowItemOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetFirstHeroInfoObject()), [this](Node* o) { FirstHeroInfoOnButtonClick(o); }},
    });
    // The show-item node is only the pattern that InitReward copies into the table, so it stays
    // hidden itself.
    if (stage::SceneNode* pattern = WidgetNodes::NodeOf(v->GetShowItemObject())) pattern->SetActive(false);
}

void FirstChLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    // The counter may have changed while the screen was hidden, so each opening redraws; hiding
    // does not.
    if (bVisable) Refresh();
}

void FirstChLogic::Refresh() {
    const FirstChUI* v = m_FirstChUI.Get();
    if (v == nullptr) return;
    InitReward();
    stage::PushButton* button = v->GetButton_RewardObject();
    stage::SceneNode* node = WidgetNodes::NodeOf(button);
    if (node == nullptr) return;
    const std::int32_t count = FirstChCount();
    // With a count of 0 the button is visible, disabled and has a black background; with 1 it is
    // enabled on white; with -1 the whole node is off.
    node->SetActive(count != -1);
    const bool enabled = count == 1;
    button->SetEnabledState(enabled);
    if (stage::ImageSprite* bg = v->GetSprite_RewardBgObject())
        bg->SetColour(enabled ? stage::Colour::White() : stage::Colour::Black());
}

void FirstChLogic::InitReward() {
    const FirstChUI* v = m_FirstChUI.Get();
    if (v == nullptr) return;
    if (!m_bInit) {
        // Set before the lookups, so they run once and are not tried again. The configuration and
        // the hero table must therefore be loaded before the first Refresh with an attached view;
        // later calls only reach RefreshItem.
        m_bInit = true;
        const SFirstChReward& reward = CommonXML::Instance().m_sFirstCh;
        const auto& heroes = CHeroTable::Instance();
        // The condition groups as (id above 0 and table loaded), so the table is not touched when
        // either part fails, and both name labels then keep their text.
        if (const auto hero = reward.nHeroID > 0 && heroes ? heroes->GetHeroPair(reward.nHeroID) : nullptr) {
            if (stage::TextLabel* name = v->GetLabel_RewardHeroNameObject()) name->SetText(hero->GetHeroName());
            if (stage::TextLabel* name = v->GetLabel_FirstHeroNameObject())
                name->SetText(HeroLogicCommon::GetHeroColorName(reward.nHeroID, hero->GetMinQuality()));
        }
        stage::TableLayout* table = v->GetTable_ShowObject();
        stage::SceneNode* pattern = WidgetNodes::NodeOf(v->GetShowItemObject());
        if (table != nullptr && pattern != nullptr)
            m_Items.Build(*table, *pattern, reward.dicItem, [this](stage::SceneNode* cell) { RegisterItemBtnOnClick(cell); });
    }
    RefreshItem();
}

void FirstChLogic::RefreshItem() {
    const FirstChUI* v = m_FirstChUI.Get();
    // Without a view the cells are given a null table instead of being skipped.
    m_Items.Refresh(v != nullptr ? v->GetTable_ShowObject() : nullptr);
}

bool FirstChLogic::ApplyFirstCh() {
    // The counter is checked again here because this method is public and does not rely on the
    // button's state. The wrong count fails silently, while a missing role or a closed switch
    // shows a tip. True means only that the request was passed on.
    if (FirstChCount() != 1) return false;
    const std::shared_ptr<CMainRole> role = shoptexts::Role();
    if (role && role->IsOpenFirstCh()) {
        VPRcNet::Instance().ReqFirstChReward();
        return true;
    }
    shoptexts::TipRow(eEnumType_NoOpenFunction);
    return false;
}

void FirstChLogic::RegisterItemBtnOnClick(stage::SceneNode* obj) {
    RegisterButtons({{obj, [this](stage::SceneNode* o) { Button_RewarditemOnButtonClick(o); }}});
}

void FirstChLogic::RegisterHeroHeadBtnOnClick(stage::SceneNode* obj) {
    RegisterButtons({{obj, [this](stage::SceneNode* o) { Button_HeroHeadOnButtonClick(o); }}});
}

void FirstChLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->ChangeTo(eUI_FirstCh, eUI_GameMain);
}

void FirstChLogic::Button_FirstChOnButtonClick(stage::SceneNode* /*obj*/) {
    VPRcLogic* rc = VPRcLogic::GetInstance();
    // Does nothing while recharging is closed or the recharge screen has no instance.
    if (!LogicCommon::IsOpenRc() || rc == nullptr) return;
    LogicCommon::Instance().Info("mai");
    rc->SetVisible(true);
}

void FirstChLogic::FirstHeroInfoOnButtonClick(stage::SceneNode* /*obj*/) {
    ShowFirstChHero(CommonXML::Instance().m_sFirstCh.nHeroID);
}

void FirstChLogic::Button_HeroHeadOnButtonClick(stage::SceneNode* obj) {
    // The hero comes from the clicked head itself, not from the configured reward, so a node
    // without a HeroHeadCtrl is ignored.
    const HeroHeadCtrl* head = obj != nullptr ? obj->GetComponent<HeroHeadCtrl>() : nullptr;
    if (head != nullptr) ShowFirstChHero(head->GetHeroID());
}
