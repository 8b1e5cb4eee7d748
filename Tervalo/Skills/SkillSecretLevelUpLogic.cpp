/*
 * Shows one skill secret with its level, texts and cost, and asks the server side to activate or
 * raise it. The selected id is the shared state: it must be set before the screen is shown,
 * because showing draws from it at once. Each redraw reads the table row, the role's progress
 * record and the copies held afresh, so nothing but the id is kept between draws. Both buttons end
 * in TryStep, which checks the maximum and the copies before it sends the request and disables the
 * buttons. Closing clears the id and redraws the secret list beneath.
 */
#include "Tervalo/Skills/SkillSecretLevelUpLogic.h"

#include <memory>
#include <string>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CSecretActiveInfo.h"
#include "Tervalo/Skills/SecretItemCtrl.h"
#include "Tervalo/Skills/SecretLvUpCtrl.h"
#include "Tervalo/Skills/SkillSecretLogic.h"
#include "Tervalo/Skills/SkillSecretNet.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// The row of the screen updater that redraws this screen.
constexpr std::size_t kSecretLevelUpRedrawRow = 38;

stage::SceneNode* LevelUpNode(stage::NodeComponent* widget) { return widget != nullptr ? widget->Node() : nullptr; }

// A null row stands for no selection, an unloaded table or an unknown id alike; the redraw then
// hides the screen and TryStep does nothing.
std::shared_ptr<const CSkillSecretPair> LevelUpRow(std::int32_t nSecretID) {
    if (nSecretID < 1) return nullptr;
    const std::shared_ptr<CSkillSecretTable>& table = CSkillSecretTable::Instance();
    return table ? table->GetSkillSecretPair(nSecretID) : nullptr;
}

std::int32_t SecretCopiesHeld(std::int32_t nSecretID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetSkillSecretCountByID(nSecretID) : 0;
}

// Null when there is no role or the role has no record of the secret. The redraw treats that as
// level 0 and not activated.
const CSecretActiveInfo* SecretProgressOf(std::int32_t nSecretID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetSecretActiveInfo(nSecretID) : nullptr;
}

std::string SecretStepText(std::int32_t nLevel) {
    return stage::Format("{0}{1}", nLevel, LogicCommon::TableString(eEnumType_steps));
}

}  // namespace

void SkillSecretLevelUpLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The updater hands over a plain Logic pointer, so the cast drops a null or a different screen
    // instead of redrawing it.
    UIUpdate::Instance().SetRedrawCall(kSecretLevelUpRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<SkillSecretLevelUpLogic*>(logic)) screen->Refresh();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_SkillSecretLevelUpUI = stage::ComponentRef<SkillSecretLevelUpUI>(SkillSecretLevelUpUI::Attach(*root));
    SkillSecretLevelUpUI* ui = GetUI();
    if (ui == nullptr) return;
    auto none = [](stage::SceneNode*) {};
    RegisterButtons({
        {LevelUpNode(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {LevelUpNode(ui->GetButton_LevelUpObject()), [this](stage::SceneNode* o) { Button_LevelUpOnButtonClick(o); }},
        {LevelUpNode(ui->GetButton_ActiveObject()), [this](stage::SceneNode* o) { Button_ActiveOnButtonClick(o); }},
        {LevelUpNode(ui->GetSelectSecretCtrlObject()), none},
        {LevelUpNode(ui->GetNeedSecretItemObject()), none},
    });
}

void SkillSecretLevelUpLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // If the id has no row, RefreshDetail hides the screen through a nested SetVisible(false),
    // which returns above, so the recursion ends after one step.
    RefreshDetail();
    // Undoes the disabling left by a request sent during an earlier showing.
    ShowLevelUpBtnEnable(true);
}

void SkillSecretLevelUpLogic::ShowSecretID(std::int32_t nSecretID) {
    m_nSelectSecretID = nSecretID;
    // The id is stored first because SetVisible(true) draws from it immediately.
    SetVisible(nSecretID >= 1);
}

void SkillSecretLevelUpLogic::ShowLevelUpBtnEnable(bool bEnable) {
    SkillSecretLevelUpUI* ui = GetUI();
    if (ui == nullptr) return;
    if (stage::PushButton* b = ui->GetButton_ActiveObject()) b->SetEnabledState(bEnable);
    if (stage::PushButton* b = ui->GetButton_LevelUpObject()) b->SetEnabledState(bEnable);
}

// The list below is rebuilt with a reset, since a level gained here can move the secret to another
// place in its order.
void SkillSecretLevelUpLogic::Button_CloseOnButtonClick(stage::SceneNode*) {
    SetVisible(false);
    m_nSelectSecretID = 0;
    if (SkillSecretLogic* secrets = SkillSecretLogic::GetInstance()) secrets->Refresh(true);
}

void SkillSecretLevelUpLogic::RefreshDetail() {
    const auto row = LevelUpRow(m_nSelectSecretID);
    if (!row) {
        // Hides only a screen that is shown, so a redraw of an already hidden screen changes
        // nothing.
        if (IsShow()) SetVisible(false);
        return;
    }
    SkillSecretLevelUpUI* ui = GetUI();
    if (ui == nullptr) return;
    const CSecretActiveInfo* info = SecretProgressOf(m_nSelectSecretID);
    if (stage::PushButton* cell = ui->GetSelectSecretCtrlObject()) {
        // The cell's controller is added on the first draw and reused by the later ones.
        SecretLvUpCtrl* ctrl = cell->Node()->GetComponent<SecretLvUpCtrl>();
        if (ctrl == nullptr) ctrl = cell->Node()->AddComponent<SecretLvUpCtrl>();
        if (info != nullptr)
            ctrl->InitData(info, false, false, false, true);
        else
            ctrl->ClearData(false);
    }
    const std::int32_t nLevel = info != nullptr ? info->GetLevel() : 0;
    const bool bActive = info != nullptr && info->GetActive();
    // The need is that of the step leaving the current level: at level 2 it is the cost of
    // reaching level 3.
    const std::int32_t nNeed = row->GetNeedCount(nLevel);
    const bool bMax = row->IsMaxLevel(nLevel);
    herocell::SetText(ui->GetLabel_NormalProObject(), row->GetSecretProDesc(nLevel, true, false));
    herocell::SetText(ui->GetLabel_SpeProObject(), row->GetSecretExtraProDesc(nLevel, true, false));
    herocell::SetText(ui->GetLabel_SpeEffDescObject(), row->GetSecretDesc(nLevel));
    if (stage::PushButton* need = ui->GetNeedSecretItemObject()) {
        // At the maximum there is no next step, so the cost cell, the next level label and both
        // buttons disappear and the maximum label takes over.
        need->Node()->SetActive(!bMax);
        if (!bMax) {
            SecretItemCtrl* ctrl = need->Node()->GetComponent<SecretItemCtrl>();
            if (ctrl == nullptr) ctrl = need->Node()->AddComponent<SecretItemCtrl>();
            ctrl->InitDataPair(row.get(), false);
        }
    }
    herocell::Show(ui->GetLabel_MaxLevelWarmObject(), bMax);
    if (stage::TextLabel* label = ui->GetLabel_NeedCountObject()) {
        const std::int32_t nHeld = SecretCopiesHeld(m_nSelectSecretID);
        // With 3 copies held and 5 needed this reads "3/5" in the not met colour. A need below 1
        // leaves the text empty.
        label->SetText(nNeed >= 1 ? stage::Format("{0}/{1}", nHeld, nNeed) : std::string());
        label->SetColour(CColor_Configure::Instance().getColorex(nHeld >= nNeed ? CC_Meet_Color : CC_NotMeet_Color));
    }
    // The two conditions exclude each other: below the maximum exactly one of the buttons shows,
    // at the maximum neither.
    herocell::Show(ui->GetButton_ActiveObject(), !bMax && !bActive);
    herocell::Show(ui->GetButton_LevelUpObject(), !bMax && bActive);
    herocell::SetText(ui->GetLabel_CurLevelObject(), bActive ? SecretStepText(nLevel) : LogicCommon::TableString(eEnumType_NoBuyCard));
    herocell::Show(ui->GetLabel_NextLevelObject(), !bMax);
    if (!bMax) herocell::SetText(ui->GetLabel_NextLevelObject(), SecretStepText(nLevel + 1));
}

// Works from the level the caller passes in: 0 for an activation, the record's level for a raise.
// The maximum is tested first, so a finished secret gets the maximum tip and not one about copies.
void SkillSecretLevelUpLogic::TryStep(std::int32_t nLevel) {
    const auto row = LevelUpRow(m_nSelectSecretID);
    if (!row) return;
    SkillSecretLevelUpUI* ui = GetUI();
    if (row->IsMaxLevel(nLevel)) {
        stage::TextLabel* warm = ui != nullptr ? ui->GetLabel_MaxLevelWarmObject() : nullptr;
        // The tip borrows the text of the screen's maximum label; when that is empty no tip
        // appears.
        if (warm != nullptr && !warm->Text().empty()) LogicCommon::ShowTips(warm->Text());
        return;
    }
    const std::int32_t nNeed = row->GetNeedCount(nLevel);
    const std::int32_t nHeld = SecretCopiesHeld(m_nSelectSecretID);
    // With 3 held and 5 needed the tip names the secret followed by "*2"; with 5 held the request
    // goes out. A need of 0 passes even without copies.
    if (nHeld >= nNeed) {
        SkillSecretNet::Instance().ReqSkillSecretLvUp(m_nSelectSecretID);
        // Keeps a second press from sending the same step again while the first is under way.
        ShowLevelUpBtnEnable(false);
        return;
    }
    LogicCommon::ShowTips(
        stage::Format("{0}{1}*{2}", LogicCommon::TableString(eEnumType_Missing), row->m_strName, nNeed - nHeld));
}

void SkillSecretLevelUpLogic::StartSkillSecretLevelUp() {
    if (m_nSelectSecretID < 1) return;
    const CSecretActiveInfo* info = SecretProgressOf(m_nSelectSecretID);
    // Raising needs an existing record, unlike activation, where a missing record is the normal
    // start.
    if (info == nullptr || info->GetLevel() < 0) return;
    TryStep(info->GetLevel());
}

void SkillSecretLevelUpLogic::StartSkillSecretActive() {
    if (m_nSelectSecretID < 1) return;
    const CSecretActiveInfo* info = SecretProgressOf(m_nSelectSecretID);
    if (info != nullptr && info->GetActive()) return;
    // Activation pays the need of level 0, whatever the record holds.
    TryStep(0);
}
