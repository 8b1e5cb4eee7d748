/*
 * Runs the secret hub screen, whose buttons lead to the draw, shop, bag and level-up screens.
 * InitLogic attaches the SecretUI component to the root and ties its buttons to the handlers.
 * Apart from the close button, each handler first passes IsOpen, then sets the page on the target
 * screen and finally switches to it. SetVisible recomputes the level-up button's red dot whenever
 * the hub is shown.
 */
#include "Tervalo/Skills/SecretLogic.h"

#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/ResultTips.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/Skills/SkillSecretLogic.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "TervaloUtil/TableCore/TableText.h"

namespace {

// Allows for a button the UI did not find: the result is then a null node, not a dereference of a
// null pointer.
stage::SceneNode* HubNode(stage::PushButton* button) { return button != nullptr ? button->Node() : nullptr; }

}  // namespace

void SecretLogic::InitLogic(const std::string& strRootName) {
    // The base runs first because the root object is read right after it. Without a root nothing
    // is attached or registered, and GetUI has no component to return.
    Logic::InitLogic(strRootName);
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_SecretUI = stage::ComponentRef<SecretUI>(SecretUI::Attach(*root));
    SecretUI* ui = GetUI();
    if (ui == nullptr) return;
    // The handlers capture this, so the registrations must not outlive the logic object.
    RegisterButtons({
        {HubNode(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {HubNode(ui->GetButton_SecretObject()), [this](stage::SceneNode* o) { Button_SecretOnButtonClick(o); }},
        {HubNode(ui->GetButton_ExchangeObject()), [this](stage::SceneNode* o) { Button_ExchangeOnButtonClick(o); }},
        {HubNode(ui->GetButton_SecretBookObject()),
         [this](stage::SceneNode* o) { Button_SecretBookOnButtonClick(o); }},
        {HubNode(ui->GetButton_SecretLvUpObject()), [this](stage::SceneNode* o) { Button_SecretLvUpOnButtonClick(o); }},
    });
}

void SecretLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    // Within this class the dot is recomputed only on showing. Copies gained or spent while the
    // hub stays open need a separate RefreshAlert call.
    if (bVisable) RefreshAlert();
}

void SecretLogic::RefreshAlert() {
    // The answer comes from a walk over the secret table that ends at the first secret that can be
    // raised, so the cost is highest when there is none.
    if (SecretUI* ui = GetUI()) UICommon::ShowAlert(HubNode(ui->GetButton_SecretLvUpObject()), SkillLogicCommon::IsHaveLvUpSecret());
}

bool SecretLogic::IsOpen() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // A missing main role counts as a closed feature and shows the same tip.
    if (role && role->IsOpenSkillSecret()) return true;
    resulttips::Show(eEnumType_NoOpenFunction);
    return false;
}

void SecretLogic::Button_CloseOnButtonClick(stage::SceneNode*) { herocell::SwitchScreen(eUI_Secret, eUI_GameMain); }

void SecretLogic::Button_SecretOnButtonClick(stage::SceneNode*) {
    if (!IsOpen()) return;
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().GetMainHero();
    if (!hero) return;
    const std::int32_t nOpenLevel = CommonXML::Instance().m_nOpenSecretTenConLv;
    // The draws have a level condition on top of the feature switch. If the configured level is
    // 30, a hero of level 29 gets the tip with 30 filled in and stays on the hub, while level 30
    // passes.
    if (hero->GetLevel() < nOpenLevel) {
        const std::string text = LogicCommon::TableString(eEnumType_NoManWangLevel);
        // An empty table text only suppresses the tip; the switch is refused either way.
        if (!text.empty()) LogicCommon::ShowTips(TableText::Format(eEnumType_NoManWangLevel, text, nOpenLevel));
        return;
    }
    // The page is set before the switch so that the screen already has it when it appears. Without
    // an instance the setting is skipped, but the switch is still made.
    if (TenConSkillLogic* draws = TenConSkillLogic::GetInstance()) draws->CurShowType(eTenConShowType_Secret);
    herocell::SwitchScreen(eUI_Secret, eUI_TenConSkill);
}

// The three buttons below change from the hub itself, as the level-up
// button does: the screens they would hide (the town HUD, the draw screen)
// are not shown under the hub, which would otherwise stay open over the
// screen it opened.
void SecretLogic::Button_ExchangeOnButtonClick(stage::SceneNode*) {
    if (!IsOpen()) return;
    if (ShopLogic* shop = ShopLogic::GetInstance()) shop->CurShopType(eShelfType_Secret);
    herocell::SwitchScreen(eUI_Secret, eUI_Shop);
}

void SecretLogic::Button_SecretBookOnButtonClick(stage::SceneNode*) {
    if (!IsOpen()) return;
    // The bag and the level-up list are two pages of one screen, so this value alone separates
    // this button from the level-up button.
    if (SkillSecretLogic* screen = SkillSecretLogic::GetInstance()) screen->CurShowType(SkillSecretLogic::eSecretShow_Bag);
    herocell::SwitchScreen(eUI_Secret, eUI_SkillSecret);
}

void SecretLogic::Button_SecretLvUpOnButtonClick(stage::SceneNode*) {
    if (!IsOpen()) return;
    if (SkillSecretLogic* screen = SkillSecretLogic::GetInstance()) screen->CurShowType(SkillSecretLogic::eSecretShow_LvUp);
    herocell::SwitchScreen(eUI_Secret, eUI_SkillSecret);
}
