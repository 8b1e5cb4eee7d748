/*
 * Attaches the money bar's view, wires its three buttons and keeps its labels and layout in step
 * with the game. Showing the bar runs the base class's show, then places the parts for the current
 * state and map, then fills the labels. Later redraws arrive through the row installed in UIUpdate
 * and run Refresh alone, so they update texts but do not move anything. A button click passes the
 * minors' check and then the recharge switch before a screen opens.
 */
#include "Tervalo/UI/CommonMoneyLogic.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScreenAnchor.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CWorldMapCfgPair.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// Below 100,000 the number, else the whole ten-thousands followed by the
// string table's ten-thousand text; in whole numbers, so a large amount
// never rounds up to the next ten-thousand.
std::string AbbrNumber(std::int32_t nNumber) {
    constexpr std::int32_t kTenThousand = 10000;
    // 99999 is printed in full, 100000 gives 10 and the unit text, and 129999 gives 12 because the
    // division drops the rest. Negative amounts also take this branch and are printed in full.
    // Without the string table the shortened number appears with no unit.
    if (nNumber < 10 * kTenThousand) return std::to_string(nNumber);
    const auto& table = CStringTable::Instance();
    return std::to_string(nNumber / kTenThousand) + (table ? table->GetString(eEnumType_TenThousand) : std::string());
}

void SetText(stage::TextLabel* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void MoveX(stage::SceneNode* node, float x) {
    if (!node) return;
    // The whole position is read and written back so that y and z keep their values.
    stage::Vector3 p = node->GetPlacement().LocalPosition();
    p.x = x;
    node->GetPlacement().SetLocalPosition(p);
}

}  // namespace

void CommonMoneyLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void CommonMoneyLogic::InitData() {
    // The row is installed before the root and view checks, so it exists even when they fail;
    // Refresh then returns early by itself. The cast makes the row ignore a logic that is not the
    // money bar.
    UIUpdate::Instance().SetRedrawCall(1, [](Logic* logic, bool) {
        if (auto* bar = dynamic_cast<CommonMoneyLogic*>(logic)) bar->Refresh();
    });
    stage::SceneNode* root = GetRootObj();
    if (!root) return;
    m_CommonMoneyUI = stage::ComponentRef<CommonMoneyUI>(CommonMoneyUI::Attach(*root));
    CommonMoneyUI* ui = GetCommonMoneyUI();
    if (!ui) return;
    // The handlers hold a bare this, so they must not be called once the controller is gone.
    RegisterButtons({
        {NodeOf(ui->GetButton_GoldObject()), [this](stage::SceneNode* o) { Button_GoldOnButtonClick(o); }},
        {NodeOf(ui->GetButton_DiamondObject()), [this](stage::SceneNode* o) { Button_DiamondOnButtonClick(o); }},
        {NodeOf(ui->GetButton_TPObject()), [this](stage::SceneNode* o) { Button_TPOnButtonClick(o); }},
    });
}

void CommonMoneyLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // The layout is worked out on show, so the bar picks up a map or state change that happened
    // while it was hidden.
    CheckPos();
    Refresh();
}

bool CommonMoneyLogic::IsSeasonMap() {
    const std::int32_t mapId = GameState::GetInstance().CurMapID();
    // A map id of zero or below, a missing table and a missing row all count as an ordinary map.
    if (mapId <= 0) return false;
    const auto& table = CWorldMapCfgTable::Instance();
    const auto row = table ? table->GetWorldMapCfgPair(mapId) : nullptr;
    return row && row->IsSeasonMap();
}

void CommonMoneyLogic::CheckPos() {
    CommonMoneyUI* ui = GetCommonMoneyUI();
    stage::SceneNode* node = NodeOf(ui);
    auto* anchor = node ? node->GetComponentInChildren<stage::ScreenAnchor>() : nullptr;
    // Without an anchor the method stops here, and the gold, secret money and TP objects stay as
    // they were.
    if (!anchor) return;
    anchor->SetSide(stage::Pivot::TopRight);
    // The offset goes on the anchor's first child and not on the anchor's own node. It also sets y
    // and z to zero, unlike MoveX.
    if (stage::SceneNode* first = anchor->Node()->Child(0)) {
        const GameState::eGameState state = GameState::GetInstance().GetGameState();
        const bool moving = state == GameState::eProbe || state == GameState::eFight || state == GameState::ePetProbe;
        first->GetPlacement().SetLocalPosition({moving ? kBarXMoving : kBarX, 0.0f, 0.0f});
    }
    // Gold and secret money take turns: a season map shows the secret money and hides the gold,
    // other maps do the reverse. TP shifts sideways to match the one that is shown.
    const bool season = IsSeasonMap();
    if (stage::SceneNode* gold = ui->GetGoldObject()) gold->SetActive(!season);
    if (stage::SceneNode* secret = ui->GetSecretMoneyObject()) secret->SetActive(season);
    MoveX(ui->GetTPObject(), season ? kTPXSeason : kTPX);
}

void CommonMoneyLogic::Refresh() {
    CommonMoneyUI* ui = GetCommonMoneyUI();
    // With no main role the labels keep their last texts; the money is read only after this check.
    if (!UIUpdate::HasMainRole() || !ui) return;
    const UIUpdateSources::Money money = UIUpdate::MainRoleMoney();
    // Money and silver go through the abbreviation, while TP and secret money below are written
    // out in full.
    UpdateMoney(money.money, money.sliver);
    SetText(ui->GetLabel_TPObject(), std::to_string(money.tp));
    SetText(ui->GetLabel_SecretObject(), std::to_string(money.secretMoney));
    // Nothing here shows the button again should recharge open later.
    if (stage::SceneNode* diamond = NodeOf(ui->GetButton_DiamondObject()); diamond && !LogicCommon::IsOpenRc())
        diamond->SetActive(false);
}

void CommonMoneyLogic::UpdateMoney(std::int32_t nMoney, std::int32_t nSliver) {
    CommonMoneyUI* ui = GetCommonMoneyUI();
    if (!ui) return;
    SetText(ui->GetLabel_GoldObject(), AbbrNumber(nMoney));
    SetText(ui->GetLabel_DiamondObject(), AbbrNumber(nSliver));
}

void CommonMoneyLogic::ShowIfRecharge(eAllUIs target) {
    // The switch covers the shop as well as the recharge screen, so with recharge closed the TP
    // button does nothing either.
    if (!LogicCommon::IsOpenRc()) return;
    if (Logic* screen = Logic::FindLogicModule(target)) screen->SetVisible(true);
}

// Every door to the recharge screen and the shop asks the minors' check
// first, this one too.
void CommonMoneyLogic::Button_GoldOnButtonClick(stage::SceneNode*) {
    // A true answer ends the click here, before the recharge switch is looked at.
    if (UIUpdate::CheckYoung()) return;
    ShowIfRecharge(eUI_VPRc);
}

void CommonMoneyLogic::Button_DiamondOnButtonClick(stage::SceneNode*) {
    if (UIUpdate::CheckYoung()) return;
    ShowIfRecharge(eUI_VPRc);
}

void CommonMoneyLogic::Button_TPOnButtonClick(stage::SceneNode*) {
    if (UIUpdate::CheckYoung()) return;
    ShowIfRecharge(eUI_Shop);
}

bool CommonMoneyLogic::IsShowLeft() {
    Logic* shop = Logic::FindLogicModule(eUI_Shop);
    Logic* recharge = Logic::FindLogicModule(eUI_VPRc);
    // One shown screen is enough, and a screen that is not found counts as hidden.
    return (shop && shop->IsShow()) || (recharge && recharge->IsShow());
}
