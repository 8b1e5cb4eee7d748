/*
 * Runs the pet map from the entry dialog to the search itself. The dialog checks the player's
 * level, bag and silver before it asks the server to enter. On the map, one search action first
 * requests a spot; AckTargetPos stores it, UpdateUI then guides the player there frame by frame,
 * and the next search action near the spot sends the search. AckSearch clears the spot, so the
 * cycle starts again until the searches are used up. The stored spot decides which step comes
 * next.
 */
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Pets/MainPetMapLogic.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/AlphaTween.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Pets/PetNet.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/GuildArrowCtrl.h"
#include "Tervalo/World/HudPortrait.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgPair.h"

namespace {

constexpr auto MapNodeOf = &WidgetNodes::NodeOf;

void MapTip(const std::string& text) { LogicCommon::ShowTips(text); }
void MapTipText(int nText) { MapTip(LogicCommon::TableString(nText)); }

const SPetCfg& PetCfg() { return CommonXML::Instance().m_sPetCfg; }

// The entry count selects the price row, both for the label in RefreshMoney and for the check in
// TryEnter.
std::int32_t EntryCount() { return GameTaskCountMgr::GetInstance().GetTaskCount(PetMapAskLogic::eResetTaskID_PetMap); }

std::int32_t SearchCount() { return GameQuestMgr::GetInstance().GetQuestCount(PetCfg().nSearchQuestID); }

// With a maximum of 10, a count of 9 still allows a search and 10 does not.
bool SearchesUsedUp() { return SearchCount() >= PetCfg().nPetSearchMax; }

float SpotRadius() { return 2.0f * static_cast<float>(CommonXML::Instance().m_nMonsterRadius); }

// Missing base data counts as not the first game, so SetVisible then shows the extra panels.
bool IsFirstGameOf(CMainRole& role) {
    const BaseDataInfo* base = role.GetCharInfo().m_baseinfo;
    return base != nullptr && base->m_bFirstGame;
}

}  // namespace

// ---- PetMapAskLogic

void PetMapAskLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The callback captures nothing and works on the screen it is handed; the cast skips a screen
    // of another type.
    UIUpdate::Instance().SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* ask = dynamic_cast<PetMapAskLogic*>(logic)) ask->UpDateTime();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_PetMapAskUI = stage::ComponentRef<PetMapAskUI>(PetMapAskUI::Attach(*root));
    const PetMapAskUI* v = m_PetMapAskUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {MapNodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode*) { SetVisible(false); }},
        {MapNodeOf(v->GetButton_EnterObject()), [this](stage::SceneNode*) { TryEnter(); }},
    });
}

void PetMapAskLogic::SetVisible(bool bShow) {
    // The base call goes first, because UpDateTime writes its label only while IsShow() holds.
    Logic::SetVisible(bShow);
    if (!bShow) return;
    RefreshOther();
    RefreshMoney();
    UpDateTime();
}

void PetMapAskLogic::Refresh() {
    RefreshOther();
    RefreshMoney();
}

void PetMapAskLogic::RefreshOther() {
    const PetMapAskUI* v = m_PetMapAskUI.Get();
    if (v == nullptr) return;
    if (stage::TextLabel* desc = v->GetLabel_DescObject()) desc->SetText(LogicCommon::TableString(eEnumType_PetMapDesc));
    if (stage::TextLabel* help = v->GetLabel_HelpObject()) help->SetText(LogicCommon::TableString(eEnumType_PetMapHelp));
}

void PetMapAskLogic::RefreshMoney() {
    const PetMapAskUI* v = m_PetMapAskUI.Get();
    stage::TextLabel* label = v != nullptr ? v->GetLabel_NeedMoneyObject() : nullptr;
    if (label == nullptr) return;
    const std::shared_ptr<CRefreshConsumeTable>& table = CRefreshConsumeTable::Instance();
    const auto row = table ? table->GetRefreshConsumePair(EntryCount()) : nullptr;
    // A missing table or row counts as a cost of 0, which hides the label just as a free entry
    // does.
    const std::int32_t cost = row ? row->m_nPetMapSilver : 0;
    WidgetNodes::SetActive(label->Node(), cost >= 1);
    if (cost >= 1) label->SetText(stage::IntegerToString(cost));
}

void PetMapAskLogic::UpDateTime() {
    std::string text;
    // The reset check runs before the visibility test, so it also takes place while the dialog is
    // hidden; only the label is skipped then.
    RoleLogicCommon::CheckReset_Time(eRT_ResetTime_22, kResetSeconds, text);
    const PetMapAskUI* v = m_PetMapAskUI.Get();
    if (v == nullptr || !IsShow()) return;
    if (stage::TextLabel* label = v->GetLabel_FreeTimeObject()) label->SetText(text);
}

// The checks run in order and the first that fails ends the attempt, so the player sees one tip at
// most. Nothing is sent to the server until all have passed.
void PetMapAskLogic::TryEnter() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    if (!role->IsOpenPet()) {
        MapTipText(eEnumType_NoOpenFunction);
        return;
    }
    if (!role->m_pMainHero) return;
    const std::int32_t nOpen = PetCfg().nOpenPetMapLv;
    // With an opening level of 30, a hero of level 29 is refused and one of level 30 passes.
    if (role->m_pMainHero->GetLevel() < nOpen) {
        MapTip(TableText::Format(eEnumType_NoLvOpenJuBaoPen, LogicCommon::TableString(eEnumType_NoLvOpenJuBaoPen), nOpen));
        return;
    }
    const CPack* bag = role->GetBag();
    // Seven free slots are too few and eight are enough; a missing bag gives the same tip as a
    // full one.
    if (bag == nullptr || ItemLogicCommon::GetNullBagCount(*bag) < kFreeBagSlots) {
        MapTipText(eEnumType_PackIsFull);
        return;
    }
    const std::shared_ptr<CRefreshConsumeTable>& table = CRefreshConsumeTable::Instance();
    const auto row = table ? table->GetRefreshConsumePairEx(EntryCount()) : nullptr;
    // Without a price row the entry stops here, whereas RefreshMoney merely shows no price.
    if (!row) return;
    const std::int32_t cost = row->m_nPetMapSilver;
    // A free entry needs no confirmation and goes straight to the request.
    if (cost < 1) {
        Enter();
        return;
    }
    const std::int32_t silver = role->GetSliver();
    if (silver < cost) {
        // The tip ends with the missing amount: a cost of 500 with 320 silver shows 180. Widening
        // to 64 bits first keeps the subtraction from overflowing.
        MapTip(LogicCommon::TableString(eEnumType_notsliver) +
               stage::IntegerToString(static_cast<std::int64_t>(cost) - silver));
        return;
    }
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box == nullptr) return;
    // The answer may come after this function has returned. The callback holds a plain this
    // pointer, so the screen must still exist when it runs.
    box->Show(LogicCommon::TableString(eEnumType_WarmAlarm),
              TableText::Format(eEnumType_PetMapEnterTip, LogicCommon::TableString(eEnumType_PetMapEnterTip), cost),
              [this](bool bYes) {
                  if (bYes) Enter();
              },
              eTypeYesNo);
}

// Sends the request only when the world map table has a row for the configured map. It repeats
// none of TryEnter's checks, so callers must have made them.
void PetMapAskLogic::Enter() {
    if (worldmapscreens::WorldMapRow(PetCfg().nPetMapID)) PetNet::ReqPetMapOpe(ePMOT_Enter);
}

// ---- MainPetMapLogic

void MainPetMapLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* map = dynamic_cast<MainPetMapLogic*>(logic)) map->Refresh();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_MainPetMapUI = stage::ComponentRef<MainPetMapUI>(MainPetMapUI::Attach(*root));
    const MainPetMapUI* v = m_MainPetMapUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {MapNodeOf(v->GetButton_ReturnObject()), [this](stage::SceneNode*) { TryReturn(); }},
        {MapNodeOf(v->GetButton_MainHeadObject()), [](stage::SceneNode*) {}},
        {MapNodeOf(v->GetButton_SearchStartObject()), [this](stage::SceneNode*) { TrySearch(); }},
        {MapNodeOf(v->GetButton_SearchObject()), [this](stage::SceneNode*) { TrySearch(); }},
    });
    stage::SceneNode* arrow = v->GetGuildArrowObject();
    if (arrow == nullptr) {
        stage::SceneNode* root = m_RootObj.Get();
        arrow = root != nullptr ? root->FindChild("GuildArrow") : nullptr;
    }
    m_GuildArrowObj = arrow != nullptr ? arrow->Ref() : stage::NodeRef();
    if (arrow != nullptr) {
        // A controller already on the node is reused, so setting up the screen again adds no
        // second one.
        GuildArrowCtrl* ctrl = arrow->GetComponent<GuildArrowCtrl>();
        m_GuildArrow = stage::ComponentRef<GuildArrowCtrl>(ctrl ? ctrl : arrow->AddComponent<GuildArrowCtrl>());
    }
    // With no spot yet the arrow points at nothing: hidden until a spot is set.
    ShowArrow(false);
    SetFindEffect(false);
}

void MainPetMapLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    // During the first game the money bar and the minimap are not opened. The minimap also needs a
    // world map row for the current map.
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster(); role && !IsFirstGameOf(*role)) {
        if (CommonMoneyLogic* money = CommonMoneyLogic::GetInstance()) money->SetVisible(true);
        if (worldmapscreens::WorldMapRow(GameState::GetInstance().CurMapID())) {
            if (BigMinimapLogic* minimap = BigMinimapLogic::GetInstance()) minimap->SetVisible(true);
        }
    }
    RefreshMainHero();
    RefreshOther();
    ShowMapTips();
}

void MainPetMapLogic::Refresh() {
    RefreshMainHero();
    RefreshOther();
}

void MainPetMapLogic::RefreshMainHero() {
    if (MainPetMapUI* v = m_MainPetMapUI.Get()) hudportrait::Refresh(*v, kNameColourBase);
}

// Both coordinates at zero mean that there is no spot. One nonzero coordinate is enough, so (0,
// 12) counts as a spot.
bool MainPetMapLogic::HasSpot() const {
    return !LogicCommon::CheckFloatZero(m_fPosX) || !LogicCommon::CheckFloatZero(m_fPosY);
}

void MainPetMapLogic::RefreshOther() {
    const MainPetMapUI* v = m_MainPetMapUI.Get();
    if (v == nullptr) return;
    if (stage::TextLabel* count = v->GetLabel_SearchCntObject()) {
        count->SetText(stage::IntegerToString(SearchCount()) + "/" + stage::IntegerToString(PetCfg().nPetSearchMax));
    }
    // The two buttons take turns in showing which step is next, asking for a spot or searching at
    // it. Both call TrySearch, which decides by the same HasSpot test.
    const bool spot = HasSpot();
    WidgetNodes::SetActive(MapNodeOf(v->GetButton_SearchStartObject()), !spot);
    WidgetNodes::SetActive(MapNodeOf(v->GetButton_SearchObject()), spot);
    WidgetNodes::SetActive(v->GetCompassObject(), spot);
}

void MainPetMapLogic::ShowMapTips() {
    const MainPetMapUI* v = m_MainPetMapUI.Get();
    stage::TextLabel* label = v != nullptr ? v->GetLabel_EnterMapInfoObject() : nullptr;
    if (label == nullptr || !MainProbeData::GetInstance().IsCanShowTips()) return;
    const auto row = worldmapscreens::WorldMapRow(GameState::GetInstance().CurMapID());
    if (!row) return;
    label->SetText(TableText::Format(eEnumType_EnterMapTipsInfo, LogicCommon::TableString(eEnumType_EnterMapTipsInfo),
                                     row->strMapName()));
    label->Node()->SetActive(true);
    if (auto* tween = label->Node()->GetComponent<stage::AlphaTween>()) {
        // Rewinding first makes the fade start from its beginning each time the screen is shown.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (auto* play = label->Node()->GetComponent<stage::PlayAnimationTrigger>()) {
        // The reset is forced for this one play and the component's own setting is put back
        // afterwards.
        const bool bKeep = play->resetOnPlay;
        play->resetOnPlay = true;
        play->PlayForward();
        play->resetOnPlay = bKeep;
    }
}

bool MainPetMapLogic::IsNearSpot(float x, float z) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Without a main role no spot is near. With a monster radius of 3 the role has to be within 6
    // of the spot.
    return role && role->IsInValidRadius(x, z, SpotRadius());
}

// One call takes one step: without a spot it asks for one, near the spot it searches, and farther
// away it shows a tip. The count is tested first, so a player with no searches left does not get a
// new spot either.
void MainPetMapLogic::TrySearch() {
    if (SearchesUsedUp()) {
        MapTipText(eEnumType_PetMapNoSearchCnt);
        return;
    }
    if (!HasSpot()) {
        PetNet::ReqPetMapOpe(ePMOT_GetPos);
        return;
    }
    // m_fPosY holds the ground coordinate z, as in CheckDistance, where it becomes the third
    // component of the target.
    if (IsNearSpot(m_fPosX, m_fPosY)) {
        PetNet::ReqPetMapOpe(ePMOT_Search);
        return;
    }
    MapTipText(eEnumType_PetMapPosErr);
}

void MainPetMapLogic::TryReturn() {
    // The message box callback takes a copy of this lambda, since the local one is gone once the
    // function returns.
    auto leave = [] {
        if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->ReqReturnMainCity(false, false, false, false);
    };
    // With no searches left there is nothing to lose, so the player leaves without being asked.
    if (SearchesUsedUp()) {
        leave();
        return;
    }
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box == nullptr) return;
    box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(eEnumType_PetMapReturnHome),
              [leave](bool bYes) {
                  if (bYes) leave();
              },
              eTypeYesNo);
}

void MainPetMapLogic::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    if (StaysInFrame()) CheckDistance();
}

// Runs on each UI update that passes StaysInFrame. Without a spot it changes nothing, so hiding
// the arrow is left to Clear.
void MainPetMapLogic::CheckDistance() {
    if (!HasSpot()) return;
    ShowArrow(true);
    GuildArrowCtrl* arrow = m_GuildArrow.Get();
    if (arrow == nullptr) return;
    arrow->vecTarget = stage::Vector3(m_fPosX, 0.0f, m_fPosY);
    // The arrow has two switches, its node's active state and the controller's own; Clear turns
    // both off again.
    arrow->ShowArrow(true);
    if (arrow->vecTarget == stage::Vector3(0.0f)) return;
    // The effect is set anew on each pass, so it goes out again when the role walks away from the
    // spot.
    SetFindEffect(IsNearSpot(arrow->vecTarget.x, arrow->vecTarget.z));
}

void MainPetMapLogic::ShowArrow(bool bShow) {
    WidgetNodes::SetActive(m_GuildArrowObj.Get(), bShow);
}

void MainPetMapLogic::SetFindEffect(bool bOn) {
    if (const MainPetMapUI* v = m_MainPetMapUI.Get()) hudportrait::EnableEffect(MapNodeOf(v->GetSprite_FindEffectObject()), bOn);
}

// Only stores the spot and tells the player. The arrow follows on the next CheckDistance and the
// buttons on the next RefreshOther.
void MainPetMapLogic::AckTargetPos(float x, float z) {
    m_fPosX = x;
    m_fPosY = z;
    MapTipText(eEnumType_PetMapTips1);
}

void MainPetMapLogic::AckSearch() {
    // Forgetting the spot makes the next TrySearch ask the server for a new one.
    Clear();
    MapTipText(eEnumType_PetMapTips2);
}

void MainPetMapLogic::InstallWorldAnswer() {
    // The instance is looked up when the callback runs, so this can be installed before the screen
    // exists.
    LogicCommonNet::World().clearPetMap = [] {
        if (MainPetMapLogic* map = GetInstance()) map->Clear();
    };
}

// Resetting the coordinates alone would leave the arrow and the effect as they were, because
// CheckDistance returns early without a spot.
void MainPetMapLogic::Clear() {
    m_fPosX = 0.0f;
    m_fPosY = 0.0f;
    ShowArrow(false);
    if (GuildArrowCtrl* arrow = m_GuildArrow.Get()) arrow->ShowArrow(false);
    SetFindEffect(false);
}
