// The HUD's feature buttons: what each click opens, when each button shows,
// the month-card and champion badges, the red dots, the advert button and
// the battle-start animation.
#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/math/Colour.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScaleTween.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/HeroBattleData.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Items/TuJianData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/Quests/AchievementData.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/TaskPoolData.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/Town/THouseData.h"
#include "Tervalo/Shops/CardLogic.h"
#include "Tervalo/Shops/FundLogic.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/Shops/LevelRewardLogic.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/World/WorldMapNet.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CAltarBuffTable.h"
#include "TervaloUtil/Tables/CBuildTable.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "TervaloUtil/Tables/CWorldMapAreaCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Defines/CommonDefine.h"

namespace {

// Map number that the ComCore path of the fight button unlocks, selects and makes current before
// it starts a battle.
constexpr std::int32_t kComCoreMapID = 900;
// Building numbers passed to GetBuildObject in ChangeAlert: these two red dots sit on buildings,
// not on HUD buttons.
constexpr std::int32_t kBuildTenConSkill = 14;
constexpr std::int32_t kBuildSkillSecret = 9;
// ShowCard shows the speed button when the card count is above this, so from 4 cards on.
constexpr std::int32_t kMonthCardRows = 3;
// Starting point for the advert button when no neighbour gives a position. PlaceAdvertButton still
// subtracts its shift from this x.
const stage::Vector3 kAdvBtnFallback{51.0f, -128.0f, 0.0f};

// Accepts null, so callers can pass the node of a widget the layout may lack without checking it
// themselves.
void SetActive(stage::SceneNode* node, bool b) {
    if (node) node->SetActive(b);
}

// Tints a badge white when its state holds and black when it does not; a null sprite is ignored.
void SetWhite(stage::ImageSprite* sprite, bool white) {
    if (sprite) sprite->SetColour(white ? stage::Colour::White() : stage::Colour::Black());
}

// Makes a screen visible if its module is found and does nothing otherwise. It hides no other
// screen itself.
void Show(eAllUIs ui) {
    if (Logic* screen = Logic::FindLogicModule(ui)) screen->SetVisible(true);
}

void Step(const char* word) { LogicCommon::Instance().Info(word); }

// The hero screen opens on its page with the detail closed.
void OpenHeroPage(std::int32_t ePage) {
    // The page is stored before the change of screen so that it is already in place when the hero
    // screen opens. The detail is closed last, after the change.
    HeroData::GetInstance().m_eCurShowHeroDetalState = ePage;
    GameMainLogic::ChangeTo(eUI_GameMain, eUI_Hero);
    GameMainLogic::CloseHeroDetail();
}

}  // namespace

void GameMainLogic::ShowTip(std::int32_t nString) { LogicCommon::ShowTips(LogicCommon::TableString(nString)); }

// Gate shared by the feature buttons. The needed level itself passes: with 30 needed, a level 30
// hero gets true, while level 29 gets false and a tip naming 30. Callers need no tip of their own
// for a low level, but without a main hero the answer is false and nothing is shown.
bool GameMainLogic::CheckLevel(std::int32_t nNeedLevel) {
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().GetMainHero();
    if (!hero) return false;
    if (hero->GetLevel() >= nNeedLevel) return true;
    std::string text;
    // The pattern comes from the string table, so a pattern that fails to format or gives empty
    // text drops the tip. The refusal below stands either way.
    if (stage::TryFormat(text, LogicCommon::TableString(eEnumType_NoLvOpenJuBaoPen), nNeedLevel) && !text.empty())
        LogicCommon::ShowTips(text);
    return false;
}

void GameMainLogic::Button_HideOnButtonClick(stage::SceneNode*) { ShowQuestInfo(false); }

void GameMainLogic::Button_ShowOnButtonClick(stage::SceneNode*) { ShowQuestInfo(true); }

void GameMainLogic::Button_ExperienceMeuOnButtonClick(stage::SceneNode*) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // On a hero search map the click is swallowed without a tip.
    if (!role || role->IsHeroSearchMap(true)) return;
    // Map numbers below 2 may open the world map; from 2 up the player gets the refusal tip
    // instead.
    if (GameState::GetInstance().CurMapID() < 2) {
        SwitchTo(eUI_WorldMap);
    } else {
        ShowTip(eEnumType_NoCanExperienceInBuild);
    }
}

void GameMainLogic::Button_FightOnButtonClick(stage::SceneNode*) {
    Step("chuzhen");
    // Outside ComCore the click just resets the formation's open type to none. The battle set-up
    // below belongs to ComCore alone.
    if (!CommonDefine::ComCore()) {
        HeroBattleData::GetInstance().SetCurOpenType(eType_None);
        return;
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    // The map is unlocked, selected, given a fresh info record and made current before TryBattle
    // runs, so the role, the big map and the game state all name map 900 by then. Keep TryBattle
    // last.
    role->UnLockMap(kComCoreMapID);
    BigMapData::GetInstance().CurSelWorldMapID(kComCoreMapID);
    role->UpdateMapInfo(kComCoreMapID, std::make_shared<CMapInfo>("", -1), false);
    GameState::GetInstance().SetCurMapID(kComCoreMapID);
    if (HeroBattleLogic* formation = HeroBattleLogic::GetInstance()) formation->TryBattle();
}

void GameMainLogic::Button_SkillOnButtonClick(stage::SceneNode*) {
    Step("yingxiong-skill");
    OpenHeroPage(1);
}

void GameMainLogic::Button_StoreOnButtonClick(stage::SceneNode*) {
    Step("shangdian");
    SwitchTo(eUI_Store);
}

void GameMainLogic::Button_HeroOnButtonClick(stage::SceneNode*) {
    Step("yingxiong");
    OpenHeroPage(0);
}

void GameMainLogic::Button_PlayerDetailOnButtonClick(stage::SceneNode* obj) {
    // Sets the selected hero id to 0 before reusing the hero button's handler, so the page does
    // not open on an earlier selection. The click is logged under the hero button's word.
    HeroData::GetInstance().SelOnlyID(0);
    Button_HeroOnButtonClick(obj);
}

void GameMainLogic::Button_MailOnButtonClick(stage::SceneNode*) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    // Two gates in order: the feature must be open for this role, then the main hero must reach
    // the configured level. The first shows its own tip here, the second relies on the one in
    // CheckLevel.
    if (!role->IsOpenBowl()) return ShowTip(eEnumType_NoOpenFunction);
    if (CheckLevel(CommonXML::Instance().m_nJuBaoPenOpenLv)) Show(eUI_LevelUpSkillQuality);
}

void GameMainLogic::Button_TuJianOnButtonClick(stage::SceneNode*) { TuJianData::GetInstance().ShowTuJian(); }

void GameMainLogic::Button_AchieveOnButtonClick(stage::SceneNode*) {
    Step("chenjiu");
    SwitchTo(eUI_Achievement);
}

void GameMainLogic::Button_TaskOnButtonClick(stage::SceneNode*) {
    Step("pukuai");
    SwitchTo(eUI_TaskPool);
}

void GameMainLogic::Button_ShopOnButtonClick(stage::SceneNode*) {
    Step("shangcheng");
    // The shop type is set before the switch, so the shop screen opens with type 1 and not with
    // the type used last.
    if (ShopLogic* shop = ShopLogic::GetInstance()) shop->CurShopType(1);
    SwitchTo(eUI_Shop);
}

void GameMainLogic::Button_RcOnButtonClick(stage::SceneNode*) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // The FirstCh screen takes precedence over the VPRc screen and does not depend on IsOpenRc. A
    // quest count of -1 rules it out, while 0 or any positive count lets it open. ComCore skips
    // this branch entirely.
    if (!CommonDefine::ComCore() && role && role->IsOpenFirstCh() &&
        GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_sFirstCh.nQuestID) != -1) {
        SwitchTo(eUI_FirstCh);
        return;
    }
    // Checked again at the click although RefreshBtn hides the button when this is false, so a
    // stale button opens nothing.
    if (!LogicCommon::IsOpenRc()) return;
    Step("mai");
    Show(eUI_VPRc);
}

void GameMainLogic::Button_SystemSettingOnButtonClick(stage::SceneNode*) { Show(eUI_SystemSetting); }

void GameMainLogic::Button_LevelRewardOnButtonClick(stage::SceneNode*) { ShowLevelReward(); }

void GameMainLogic::Button_FundOnButtonClick(stage::SceneNode*) { Show(eUI_Fund); }

void GameMainLogic::Button_WaterOnButtonClick(stage::SceneNode*) { ReqStartGetWater(); }

void GameMainLogic::Button_V1OnButtonClick(stage::SceneNode*) { ShowCard(1); }
void GameMainLogic::Button_V2OnButtonClick(stage::SceneNode*) { ShowCard(2); }
void GameMainLogic::Button_V3OnButtonClick(stage::SceneNode*) { ShowCard(3); }

// Opens the card screen on one card, numbered from 1. The overload without arguments is a
// different job: it refreshes the card badges on the HUD.
void GameMainLogic::ShowCard(std::int32_t nCard) {
    if (CardLogic* card = CardLogic::GetInstance()) card->ShowCard(nCard);
}

void GameMainLogic::ShowLevelReward() {
    if (LevelRewardLogic* gift = LevelRewardLogic::GetInstance()) gift->ShowLevelReward(true);
}

void GameMainLogic::Button_ReturnCityOnButtonClick(stage::SceneNode*) {
    // IsRoomMap also updates the remembered room map, so this click tests the current map and not
    // the state at the last refresh.
    if (!IsRoomMap()) return;
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->ReqReturnMainCity(false, false, false, false);
}

void GameMainLogic::Button_SysAdvertiseOnButtonClick(stage::SceneNode* obj) {
    SystemSettingLogic* settings = SystemSettingLogic::GetInstance();
    if (!settings) return;
    // The advert type must be set before the click is handed on, because the settings handler
    // takes no type as an argument.
    settings->m_eFuncAdsType = FAT_Normal;
    settings->Button_AdvertiseOnButtonClick(obj);
}

void GameMainLogic::Button_CreateGiftOnButtonClick(stage::SceneNode*) { SwitchTo(eUI_CreateGift); }

void GameMainLogic::Button_SideBarRewardOnButtonClick(stage::SceneNode*) { Show(eUI_SideBarReward); }

void GameMainLogic::Button_TreasureOnButtonClick(stage::SceneNode*) {
    // A configured map of 0 or less means there is nowhere to go, and the click ends silently.
    // From a room map the flight is refused with a tip.
    const std::int32_t map = CommonXML::Instance().GetTHouseMapID();
    if (map <= 0) return;
    if (IsRoomMap()) return ShowTip(eEnumType_NoCanFlyTHouseByRoom);
    EnterTreasureHouseMap(map);
}

// Flies to the map unless an area has to be cleared first. An already unlocked map skips that
// condition, and so does a configured area of 0 or less. Without a role or a map record the map
// counts as locked.
void GameMainLogic::EnterTreasureHouseMap(std::int32_t nMapID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CMapInfo* map = role ? role->GetMapInfoByID(nMapID) : nullptr;
    const std::int32_t nArena = CommonXML::Instance().GetTHouseCfg().nOpenDoneArena;
    // For example, with area 12 configured and not passed, a locked map stops here; once the map
    // is unlocked or area 12 is passed, the flight goes ahead.
    if ((map == nullptr || !map->UnLock()) && nArena > 0 && !TableCommon::Instance().IsPassMapArena(nArena)) {
        const std::shared_ptr<CWorldMapAreaCfgTable>& areas = CWorldMapAreaCfgTable::Instance();
        // The area row supplies the name shown in the tip. If the row, the text or the tips module
        // is absent the tip is dropped, but the return below still blocks the flight.
        if (const auto area = areas ? areas->GetWorldMapAreaCfgPair(nArena) : nullptr) {
            const std::string text = LogicCommon::TableString(eEnumType_NoPreExporeMapPass);
            MessageTipsLogic* tips = MessageTipsLogic::GetInstance();
            if (!text.empty() && tips)
                tips->ShowTips(TableText::Format(eEnumType_NoPreExporeMapPass, text, area->m_strName));
        }
        return;
    }
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    // The request is sent only for a map that has a row in the world map table, so a wrongly
    // configured number asks for nothing.
    if (table && table->GetWorldMapCfgPair(nMapID)) WorldMapNet::ReqFlyToMap(nMapID, true);
}

void GameMainLogic::Button_TournamentOnButtonClick(stage::SceneNode*) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    if (!role->IsOpenTourn()) return ShowTip(eEnumType_NoOpenFunction);
    if (CheckLevel(CommonXML::Instance().m_sTournCfg.nLevel)) SwitchTo(eUI_Tournament);
}

void GameMainLogic::Button_PetOnButtonClick(stage::SceneNode*) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    if (!role->IsOpenPet()) return ShowTip(eEnumType_NoOpenFunction);
    if (CheckLevel(CommonXML::Instance().m_sPetCfg.nOpenPetLv)) SwitchTo(eUI_Pet);
}

void GameMainLogic::Button_TopOneOnButtonClick(stage::SceneNode*) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Unlike the tournament button, the badge gives no tip while the tournament is closed; the
    // click simply ends.
    if (!role || !role->IsOpenTourn()) return;
    const auto& buffs = CAltarBuffTable::Instance();
    // The box shows the description of the configured champion buff whether or not the role holds
    // it. Without a table row no box opens.
    const auto row = buffs ? buffs->GetAltarBuffPair(CommonXML::Instance().m_sTournCfg.nTopOneBuffID) : nullptr;
    if (row) MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm), row->m_strDesc, false);
}

// Tells whether the current map is a room reached through a building. It changes state as it
// answers: map 1 clears the remembered room and a map listed in the build table replaces it. For
// example, a listed map 205 is stored and gives true; going on to an unlisted 300 gives false,
// since 300 is not 205; map 1 then resets the memory to 0.
bool GameMainLogic::IsRoomMap() {
    const std::int32_t m = GameState::GetInstance().CurMapID();
    if (m == 1) m_nRoomMapID = 0;
    const auto& builds = CBuildTable::Instance();
    if (builds && builds->IsFlyToMap(m)) m_nRoomMapID = m;
    // The test above 0 is needed because after a reset the remembered number is 0, which would
    // otherwise match a current map of 0.
    return m == m_nRoomMapID && m_nRoomMapID > 0;
}

const CLevelGiftInfo* GameMainLogic::OfferedLevelGift() { return LevelRewardData::GetInstance().GetLevelGiftInfo(); }

void GameMainLogic::CloseHeroDetail() {
    if (HeroDetailLogic* detail = HeroDetailLogic::GetInstance()) detail->Button_CloseOnButtonClick(nullptr);
}

// An offer needs a record with an id above 0. RefreshBtn applies the same test to the button,
// there combined with IsOpenRc.
bool GameMainLogic::IsLevelGiftOffered() {
    const CLevelGiftInfo* gift = OfferedLevelGift();
    return gift != nullptr && gift->m_nID > 0;
}

// Recomputes which feature buttons show. The order matters in one place: the level-gift and fund
// buttons must be settled before the advert button, whose position is read from whichever of them
// is active. Without a UI or a role nothing changes, so the previous state stays.
void GameMainLogic::RefreshBtn() {
    GameMainUI* ui = GetUI();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!ui || !role) return;
    const bool rc = LogicCommon::IsOpenRc();
    const std::int32_t giftQuest = CommonXML::Instance().m_nCreateGiftRewardVar;
    // The create-gift button depends on this count. With a quest number of 1 or more, a count of 0
    // leaves the button available, while 1 or -1 hides it. With a quest number below 1 the count
    // plays no part and IsOpenCreateGift alone decides.
    const std::int32_t giftCount = giftQuest < 1 ? 0 : GameQuestMgr::GetInstance().GetQuestCount(giftQuest);
    SetActive(NodeOf(ui->GetButton_CreateGiftObject()),
              LogicCommon::IsOpenCreateGift() && (giftQuest < 1 || !(giftCount > 0 || giftCount == -1)));
    SetActive(NodeOf(ui->GetButton_SideBarRewardObject()), LogicCommon::IsOpenSideBarReward());
    SetActive(NodeOf(ui->GetButton_DYHelpObject()), false);
    const CLevelGiftInfo* offered = OfferedLevelGift();
    const std::int32_t giftID = offered ? offered->m_nID : 0;
    const std::string giftIcon = offered ? offered->m_strIcon : std::string();
    stage::SceneNode* levelReward = NodeOf(ui->GetButton_LevelRewardObject());
    if (levelReward) {
        levelReward->SetActive(rc && giftID > 0);
        stage::ImageSprite* icon = ui->GetSprite_LvGiftIconObject();
        UIEffectCtrl* effect = NodeOf(icon) ? NodeOf(icon)->GetComponent<UIEffectCtrl>() : nullptr;
        // Read back after SetActive above, so the icon, effect and countdown follow the state just
        // set. UpdateLvGiftTime also returns early for an inactive button and must therefore come
        // after it.
        if (levelReward->ActiveSelf()) {
            if (icon) {
                icon->SetSpriteName(giftIcon);
                icon->Node()->SetActive(!giftIcon.empty());
            }
            if (effect) effect->SetEnabled(true);
            UpdateLvGiftTime();
        } else if (effect) {
            effect->SetEnabled(false);
        }
    }
    SetActive(NodeOf(ui->GetButton_FundObject()), rc && FundLogic::IsShowFund());
    SetActive(NodeOf(ui->GetButton_RcObject()), rc);
    SetActive(NodeOf(ui->GetButton_ShopObject()), rc);
    const bool room = IsRoomMap();
    SetActive(NodeOf(ui->GetButton_ReturnCityObject()), room);
    SetActive(NodeOf(ui->GetButton_ExperienceMeuObject()), !room);
    if (stage::SceneNode* adv = NodeOf(ui->GetButton_SysAdvertiseObject())) {
        // The button goes away once the free-advert task has a count of 1 or more. Before that,
        // either open adverts or remaining free days are enough to show it.
        adv->SetActive(GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_FreeAds) < 1 &&
                       (role->IsOpenAds() || role->GetFreeAdsDays() > 0));
        // Position and texts are refreshed only while adverts are open. A button shown just for
        // free days keeps the place and texts it had.
        if (role->IsOpenAds()) {
            PlaceAdvertButton();
            RefreshSysAdvInfo();
        }
    }
    SetActive(NodeOf(ui->GetButton_TreasureObbject()), role->IsOpenTHouse());
    SetActive(NodeOf(ui->GetButton_TournamentObbject()), role->IsOpenTourn());
    SetActive(NodeOf(ui->GetButton_PetObbject()), role->IsOpenPet());
}

// Beside the first of the level-gift and fund buttons that shows, else the
// recharge button, shown or not.
void GameMainLogic::PlaceAdvertButton() {
    // The caller must already have found the UI and the advert button, as RefreshBtn does; both
    // are used here without a check.
    GameMainUI* ui = GetUI();
    stage::SceneNode* adv = NodeOf(ui->GetButton_SysAdvertiseObject());
    stage::SceneNode* levelReward = NodeOf(ui->GetButton_LevelRewardObject());
    stage::SceneNode* fund = NodeOf(ui->GetButton_FundObject());
    stage::SceneNode* rc = NodeOf(ui->GetButton_RcObject());
    stage::Vector3 pos = kAdvBtnFallback;
    if (levelReward && levelReward->ActiveSelf()) {
        pos = levelReward->GetPlacement().LocalPosition();
    } else if (fund && fund->ActiveSelf()) {
        pos = fund->GetPlacement().LocalPosition();
    } else if (rc) {
        pos = rc->GetPlacement().LocalPosition();
    }
    // The shift starts from the neighbour's position, or the fixed fallback, and not from the
    // button's own, so repeated refreshes do not push it further left. Local positions line up as
    // long as the buttons share a parent.
    pos.x -= kAdvBtnShiftX;
    adv->GetPlacement().SetLocalPosition(pos);
}

// Fills the advert button's title and remaining count. Before the advert data exists, the title
// uses the configured amount and the count is hidden.
void GameMainLogic::RefreshSysAdvInfo() {
    GameMainUI* ui = GetUI();
    if (!ui) return;
    SystemSettingLogic* settings = SystemSettingLogic::GetInstance();
    const SystemSettingLogic::AdsInfo* info = settings ? settings->AdsInfoData.get() : nullptr;
    if (stage::TextLabel* title = ui->GetLabel_AdvBtnTitleObject()) {
        const std::int32_t value = info ? info->TotalRewardSilver : CommonXML::Instance().m_nSystemView;
        std::string text;
        // If the pattern cannot be formatted, the title keeps its earlier text.
        if (stage::TryFormat(text, LogicCommon::TableString(eEnumType_ViewAds), std::to_string(value))) title->SetText(text);
    }
    if (stage::TextLabel* cnt = ui->GetLabel_AdvCntObject()) {
        std::int32_t n = 0;
        // Views left today are the total less the views counted: 5 with 2 counted leaves 3, while
        // 5 with 7 counted is held at 0 and hides the label.
        if (info) n = std::max(0, info->TotalRewardCount - GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_View));
        cnt->Node()->SetActive(n > 0);
        if (n > 0) cnt->SetText(std::to_string(n));
    }
}

void GameMainLogic::UpdateAdvBtnEnable(bool bEnable) {
    GameMainUI* ui = GetUI();
    if (stage::PushButton* adv = ui ? ui->GetButton_SysAdvertiseObject() : nullptr) adv->SetEnabledState(bEnable);
}

void GameMainLogic::ShowCard() {
    GameMainUI* ui = GetUI();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!ui || !role) return;
    stage::SceneNode* v1 = NodeOf(ui->GetButton_V1Object());
    stage::SceneNode* v2 = NodeOf(ui->GetButton_V2Object());
    stage::SceneNode* v3 = NodeOf(ui->GetButton_V3Object());
    stage::SceneNode* speed = NodeOf(ui->GetButton_speedObject());
    // With IsOpenRc false all four buttons are hidden and the badge colours are left alone.
    if (!LogicCommon::IsOpenRc()) {
        for (stage::SceneNode* n : {v1, v2, v3, speed}) SetActive(n, false);
        return;
    }
    const auto& diamonds = CDiamondTable::Instance();
    const std::int32_t c = diamonds ? diamonds->GetCardCount() : 0;
    // The buttons appear in sequence by card count: 2 cards show the first two, 3 show all three,
    // and a fourth adds the speed button. Without the table the count is 0 and none shows.
    SetActive(v1, c > 0);
    SetActive(v2, c > 1);
    SetActive(v3, c > 2);
    SetActive(speed, c > kMonthCardRows);
    SetWhite(ui->GetSprite_V1Object(), role->IsInMonthCardTime(1));
    SetWhite(ui->GetSprite_V2Object(), role->IsInMonthCardTime(2));
    // The third badge goes by a quest count and not by month-card time. Any count other than 0
    // turns it white, including a negative one.
    SetWhite(ui->GetSprite_V3Object(), diamonds && GameQuestMgr::GetInstance().GetQuestCount(diamonds->GetQuestByCard(3)) != 0);
}

void GameMainLogic::ShowTournTopOne() {
    GameMainUI* ui = GetUI();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!ui || !role) return;
    SetActive(NodeOf(ui->GetButton_TopOneObject()), role->IsOpenTourn());
    // Visibility says whether the tournament is open, while the colour says whether the role holds
    // the champion buff.
    SetWhite(ui->GetSprite_TopOneObject(), role->CheckTournTopOneBuff());
}

void GameMainLogic::ChangeAlert() {
    GameMainUI* ui = GetUI();
    // The role is not used below, but without one the dots keep their last state.
    if (!ui || !GamePlayerMgr::GetInstance().GetMaster()) return;
    const HeroData& heroes = HeroData::GetInstance();
    UICommon::ShowAlert(NodeOf(ui->GetButton_TaskObject()), TaskPoolData::GetInstance().IsHaveFinishTask());
    UICommon::ShowAlert(NodeOf(ui->GetButton_AchieveObject()), AchievementData::GetInstance().IsHaveFinishAchieve());
    // Kept in a member as well as shown, so the flag holds the result of the latest refresh.
    m_bShowHero = heroes.IsHaveOpeHero();
    UICommon::ShowAlert(NodeOf(ui->GetButton_HeroObject()), m_bShowHero);
    UICommon::ShowAlert(NodeOf(ui->GetButton_SkillObject()), heroes.IsHaveOpeSkill());
    // The codex's dot over every kind.
    UICommon::ShowAlert(NodeOf(ui->GetButton_TuJianObject()),
                        TuJianData::GetInstance().IsHaveReward(static_cast<std::int32_t>(eTuJian_Type::eType_Max)));
    UICommon::ShowAlert(NodeOf(ui->GetButton_FightObject()), heroes.IsHaveFightHero());
    // The Rc button's dot reports an offered level gift, the same offer that shows the level-gift
    // button.
    UICommon::ShowAlert(NodeOf(ui->GetButton_RcObject()), IsLevelGiftOffered());
    UICommon::ShowAlert(NodeOf(ui->GetButton_FundObject()), FundLogic::CheckAlert());
    UICommon::ShowAlert(GetBuildObject(kBuildTenConSkill), TenConSkillLogic::IsHaveAlert());
    UICommon::ShowAlert(GetBuildObject(kBuildSkillSecret), SkillLogicCommon::IsHaveLvUpSecret());
    UICommon::ShowAlert(NodeOf(ui->GetButton_TreasureObbject()), THouseData::Instance().HasFreeDig());
}

void GameMainLogic::ShowBattleAnim(bool b, float x, float y, float z) {
    GameMainUI* ui = GetUI();
    stage::SceneNode* anim = ui ? NodeOf(ui->GetSprite_BattleAnimObject()) : nullptr;
    if (!anim) return;
    anim->SetActive(b);
    if (!b) return;
    stage::Placement& place = anim->GetPlacement();
    // The world position goes in first so that the node converts it to local coordinates. The
    // raise is then added in local units and the depth set to 0, which keeps the animation in its
    // parent's plane.
    place.SetWorldPosition({x, y, z});
    const stage::Vector3 local = place.LocalPosition();
    place.SetLocalPosition({local.x, local.y + kBattleAnimRaise, 0.0f});
    if (auto* tween = anim->GetComponent<stage::ScaleTween>()) {
        // Rewinding first makes each call play the scale from its beginning, even if the last run
        // has finished or is still going.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}
