// The battle screen's fight parts: giving up, the restore items and the
// acting hero's label.
#include <vector>

#include "Fight/Fight.h"
#include "Fight/FightFlags.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/AlphaTween.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Battle/MainBattleNet.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CHeroPair.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CSkillPair.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Tervalo/Battle/DoneBattleLogic.h"

namespace {

// Fixed colour of the acting hero's line. RefeashFightHeroInfo sets it again on each showing, so a
// colour set elsewhere on the label doesn't last.
constexpr stage::Colour kGreen{0.0f, 1.0f, 0.0f, 1.0f};

void ShowTip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}

// A table text that doesn't take these arguments gives an empty string rather than a half-filled
// one, and ShowTip then shows nothing.
template <class... Args>
std::string TableText(std::int32_t nID, const Args&... args) {
    std::string out;
    if (!stage::TryFormat(out, LogicCommon::TableString(nID), args...)) out.clear();
    return out;
}

// Without a role or a bag, or with an id below 1, the count is 0, so callers can treat an empty
// slot and a used-up item alike.
std::int32_t BagCount(const CMainRole* role, std::int32_t nItemID) {
    if (role == nullptr || nItemID < 1) return 0;
    const CPack* bag = role->GetBag();
    // The bag keys items by their 16-bit table id.
    return bag ? bag->GetItemCount(static_cast<std::uint16_t>(nItemID)) : 0;
}

}  // namespace

// ---- giving up

void MainBattleLogic::ShowGiveUp(bool bShow) {
    MainBattleUI* ui = CurUI();
    stage::PushButton* button = ui ? ui->GetButton_GiveUpObject() : nullptr;
    if (button == nullptr) return;
    // The result screen reads a pending or done give-up from the enabled
    // state, so the button is disabled while it is away.
    button->SetEnabledState(bShow);
    if (button->Node() != nullptr) button->Node()->SetActive(bShow);
}

// There is no separate flag: the disabled button is the give-up state. It reads true from the
// click on, while the question is still open, and goes back to false when ReqEnter shows the
// button again. Without a screen or a button the answer is false.
bool MainBattleLogic::IsGiveUp() const {
    MainBattleUI* ui = CurUI();
    const stage::PushButton* button = ui ? ui->GetButton_GiveUpObject() : nullptr;
    return button != nullptr && !button->IsEnabledState();
}

void MainBattleLogic::Button_GiveUpOnButtonClick(stage::SceneNode* /*obj*/) {
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) {
        box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(eEnumType_AreYouGiveUP),
                  [this](bool bPress) { ReqEnter(bPress); }, eTypeYesNo);
    }
    ShowGiveUp(false);
}

// Answer to the question box. A "no" and a failed roll both bring the button back, so the player
// can try again. After a successful roll the button stays disabled, which keeps IsGiveUp true for
// the result screen.
void MainBattleLogic::ReqEnter(bool bPressYes) {
    if (!bPressYes) {
        ShowGiveUp(true);
        return;
    }
    const int r = UnManagedHelper::rand(static_cast<int>(GlobleConfig::RatePer_100()));
    // The bound is inclusive: a roll equal to kGiveUpFailUpTo still fails.
    if (r <= kGiveUpFailUpTo) {
        ShowTip(LogicCommon::TableString(eEnumType_GiveupFailed));
        ShowGiveUp(true);
        return;
    }
    // The fight is stopped before the lost-fight transition and the result screen run, so neither
    // starts on a fight that is still going.
    SetFightOver();
    if (const auto& end = GameTransitions::Get().endFightLost) end();
    if (DoneBattleLogic* result = DoneBattleLogic::GetInstance()) {
        result->PlayEndCut = false;
        result->DoneBattleType(eDoneBattleType_Failure);
    }
    // Marking a hero dead moves it out of the roster's live list: walk a copy.
    std::vector<GameHeroMgr::HeroPtr> fighting;
    // No list for the fighting state leaves the copy empty, and the loop below does nothing.
    if (const GameHeroMgr::HeroList* list = GameHeroMgr::Instance().GetHeroListByState(eHS_Fight)) fighting = *list;
    for (const GameHeroMgr::HeroPtr& hero : fighting) {
        if (!hero) continue;
        // This request doesn't take the shared lock, so several heroes can be reported one after
        // the other. The server is told before the local state changes.
        MainBattleNet::ReqHeroDie(hero->OnlyID());
        hero->SetDie();
    }
}

// The pause is lifted before the reset. Without a running fight there is nothing to do.
void MainBattleLogic::SetFightOver() {
    Fight* fight = RunningFight();
    if (fight == nullptr) return;
    fight->StartPause(false);
    fight->Reset();
}

// Without a running fight the answer is false, so false alone doesn't prove that a fight is going
// on.
bool MainBattleLogic::IsFightOver() const {
    const Fight* fight = RunningFight();
    return fight != nullptr && fight->IsOver();
}

// ---- the restore items

void MainBattleLogic::Button_UseItemOnButtonClick(std::int32_t nSlot) {
    // The click applies nothing itself. It sends the slot number, and the item takes effect in
    // UseFightItem once the reply arrives through MainBattleNet::ProcessMsg.
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t nItemID = role ? role->GetRestoreItemID(nSlot) : 0;
    const std::shared_ptr<const CItemPair> row = nItemID > 0 ? uicommoncell::ItemRow(nItemID) : nullptr;
    // A missing role, an empty slot and an id without a table row all end here with the same tip.
    if (!row) {
        ShowTip(LogicCommon::TableString(eEnumType_NoRestorHPItem));
        return;
    }
    if (BagCount(role.get(), nItemID) < 1) {
        ShowTip(TableText(eEnumType_NofindRestorHPItem, row->GetItemName()));
        return;
    }
    // TryUseFightItem comes first because it tells the player about a running cooldown. The
    // cooldown isn't started here, so a request that is dropped costs the player nothing.
    if (TryUseFightItem(nItemID) && ServerFightMgrEx::Instance().CanUseItem()) MainBattleNet::ReqUseFightItem(nSlot);
}

// Checks without changing the fight, which lets both the click and the reply call it. It shows the
// cooldown tip itself, so callers just stop on false.
bool MainBattleLogic::TryUseFightItem(std::int32_t nItemID) {
    if (!uicommoncell::ItemRow(nItemID)) return false;
    const Fight* fight = RunningFight();
    if (fight == nullptr) return false;
    if (fight->CanUseRestoreHPItem()) return true;
    // The cast drops any fraction: 4.9 left is shown as 4.
    ShowTip(TableText(eEnumType_RestorHPItemHasCD, static_cast<std::int32_t>(fight->CurUseItemTime())));
    return false;
}

// Applies the item named by the server's reply. The cooldown is checked again here, and a refusal
// returns false with nothing changed, so ProcessMsg doesn't pass the item on to ServerFightMgrEx.
bool MainBattleLogic::UseFightItem(std::int32_t nItemID) {
    const std::shared_ptr<const CItemPair> row = uicommoncell::ItemRow(nItemID);
    if (!row || !TryUseFightItem(nItemID)) return false;
    // Not null here: TryUseFightItem returned true, which it does only with a running fight.
    Fight* fight = RunningFight();
    // Started before the kind of item is looked at, so an item that carries no status uses up the
    // cooldown as well.
    fight->SetCurUseItemTime(fight->CDTime_UseItem());
    const CPhalanx::Members* side = nullptr;
    std::int32_t nStatus = 0;
    std::string text;
    // The own side's status wins. With m_nAddMeStatus 5 and m_nAddTargetStatus 7, Red gets status
    // 5 and the 7 is ignored.
    if (row->m_nAddMeStatus >= 1) {
        nStatus = row->m_nAddMeStatus;
        side = &fight->Phalanx().Red();
        text = LogicCommon::TableString(eEnumType_UseStatusItem_Me) + row->GetItemName();
    } else if (row->m_nAddTargetStatus >= 1) {
        nStatus = row->m_nAddTargetStatus;
        side = &fight->Phalanx().Bule();
        text = LogicCommon::TableString(eEnumType_UseStatusItem_Enemy) + row->GetItemName();
    } else {
        // An item with neither status is still a success for the caller, but it gives no tip and
        // no entry for the fight's verification.
        RefeashUseItem();
        return true;
    }
    if (FightVerifyMgr::Instance().NeedFightVersify()) FightVerifyMgr::Instance().AddUseFightItem(nItemID);
    // A status may end a fighter and change the side: walk a copy.
    const CPhalanx::Members members = *side;
    for (const CPhalanx::Member& member : members) {
        if (!member) continue;
        if (const std::shared_ptr<CBiology> creature = CreatureWorld::FindBiology(member->m_nOnlyID))
            creature->AddStatus(nStatus, member->m_nOnlyID);
    }
    ShowTip(text);
    // Drawn again after use so the buttons show the bag's current count.
    RefeashUseItem();
    return true;
}

void MainBattleLogic::DrawUseItem(stage::SceneNode* button, std::int32_t nSlot) {
    if (button == nullptr) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t nItemID = role ? role->GetRestoreItemID(nSlot) : 0;
    // An empty slot also counts 0, so it shares the black tint of a used-up item below.
    const std::int32_t n = BagCount(role.get(), nItemID);
    if (nItemID < 1) {
        UICommon::ClearItemIcon(button, true, false);
    } else {
        const std::shared_ptr<const CItemPair> row = uicommoncell::ItemRow(nItemID);
        // An item without a table row is drawn with quality 1.
        const std::int32_t nQuality = row ? row->GetFirstQuality() : 1;
        UICommon::SetItemBaseIcon(button, static_cast<std::uint16_t>(nItemID), nQuality, n, false, n < 1, false, n > 0,
                                  false, false, false, false);
    }
    const stage::Colour colour = n < 1 ? stage::Colour::Black() : stage::Colour::White();
    if (auto* push = button->GetComponent<stage::PushButton>()) {
        // Hover and pressed get the same colour, or the button would lose its black tint under the
        // pointer.
        push->SetNormalColour(colour);
        push->hoverColour = colour;
        push->pressedColour = colour;
    }
}

void MainBattleLogic::RefeashUseItem() {
    MainBattleUI* ui = CurUI();
    if (ui == nullptr) return;
    // Slots count from 0: the first button shows slot 0, the second slot 1.
    DrawUseItem(NodeOf(ui->GetButton_UseItem1Object()), 0);
    DrawUseItem(NodeOf(ui->GetButton_UseItem2Object()), 1);
}

// ---- the acting hero

void MainBattleLogic::RefeashFightHeroInfo(const std::string& strStrike) {
    // Shows who acts and with what. A given strStrike replaces the skill's name. Without a label,
    // a running fight or an acting id it returns early and leaves the member's waiting flag as it
    // was.
    MainBattleUI* ui = CurUI();
    stage::TextLabel* label = ui ? ui->GetFightHeroObject() : nullptr;
    Fight* fight = RunningFight();
    if (label == nullptr || fight == nullptr || m_nOnlyID == 0) return;
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(static_cast<std::int64_t>(m_nOnlyID), false);
    const CTimeManger::Member member = fight->TimeManger().GetMember(m_nOnlyID, false);
    std::string name;
    std::string skill;
    // Both are needed: the hero for the name, the member for the skill. If either is missing the
    // name stays empty and the line is hidden, even when strStrike is given.
    if (hero && member) {
        if (const CHeroPair* row = hero_rows::HeroRow(hero->ID())) {
            name = row->GetHeroName();
            if (hero->IsMainHero()) {
                const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
                const std::string roleName = role ? role->Name() : std::string();
                // The role's name and a custom skill's name are escaped so that markup characters
                // in them show as text. Names from the tables go in as they are.
                if (!roleName.empty()) name = stage::Markup::Escape(roleName);
            }
        }
        const std::int64_t nSkillID = member->GetSkillID(member->m_nAttSkillIndex);
        GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
        if (custom.IsCustomSkill(nSkillID)) {
            if (const CCustomSkill* made = custom.GetCustomSkill(nSkillID))
                skill = stage::Markup::Escape(made->strSkillName.Value());
        } else if (const auto& table = CSkillTable::Instance()) {
            if (const auto skillRow = table->GetSkillPair(static_cast<std::int32_t>(nSkillID)))
                skill = skillRow->GetSkillName();
        }
    }
    const std::string& text = strStrike.empty() ? skill : strStrike;
    if (name.empty() || text.empty()) {
        if (label->Node()->ActiveSelf()) label->Node()->SetActive(false);
    } else {
        label->SetText(TableText(eEnumType_HeroUseSkill, name, text));
        label->SetColour(kGreen);
        label->Node()->SetActive(true);
        // Out of a fight the frame pass hides the line again.
        SetFrameWork(true);
        // Rewound before playing, so a second action shortly after the first fades from the start
        // again.
        if (auto* tween = label->Node()->GetComponent<stage::AlphaTween>()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    // Cleared whether the line was shown or hidden, so a member without a name or skill text
    // doesn't stay marked as waiting.
    if (member) member->m_bWaitUseSkill = false;
}
