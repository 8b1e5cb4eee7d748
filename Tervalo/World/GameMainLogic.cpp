// The HUD's set-up, showing and hiding by screen switch and by game state,
// its refresh, its per-frame pass, the portrait and the safe-area layout.
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/World/GameMainLogic.h"

#include <cstdint>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScreenAnchor.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/Tourn/TournamentLogic.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/CartNet.h"
#include "Tervalo/World/GameRandEventMgr.h"
#include "Tervalo/World/GuildArrowCtrl.h"
#include "Tervalo/World/HudPortrait.h"
#include "TervaloUtil/Screens/ScreenViewSupport.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CQualityTable.h"

namespace {

// Null nodes are skipped here, so callers can pass a widget lookup straight in without checking it
// first.
void SetActive(stage::SceneNode* node, bool b) {
    if (node) node->SetActive(b);
}

void SetLocalY(stage::SceneNode* node, float y) {
    if (!node) return;
    // The whole position is read and written back so that x and z keep their values; only the
    // height changes.
    stage::Vector3 p = node->GetPlacement().LocalPosition();
    p.y = y;
    node->GetPlacement().SetLocalPosition(p);
}

// The node of a bound widget of the view by its name: the object itself or
// the node of its button; null when the view lacks it.
stage::SceneNode* WidgetNode(const GameMainUI& ui, std::string_view name) {
    const ScreenView::Widget* w = ui.FindWidget(name);
    if (!w) return nullptr;
    // The view hands the widget back untyped, so the casts below are right only as long as they
    // match the widget's kind.
    const void* p = ui.Read(*w);
    if (!p) return nullptr;
    switch (w->kind) {
        case WidgetKind::Object: return const_cast<stage::SceneNode*>(static_cast<const stage::SceneNode*>(p));
        case WidgetKind::Button: return static_cast<const stage::PushButton*>(p)->Node();
        default: return nullptr;
    }
}

}  // namespace

bool GameMainLogic::ChangeTo(eAllUIs from, eAllUIs to) {
    // Both screens are looked up before either is touched, so a missing target can't leave the
    // player with the source hidden and nothing shown.
    Logic* source = Logic::FindLogicModule(from);
    Logic* target = Logic::FindLogicModule(to);
    if (source == nullptr || target == nullptr) return false;
    source->SetVisible(false);
    target->SetVisible(true);
    return true;
}

const std::vector<GameMainLogic::ClickRow>& GameMainLogic::ClickTable() {
    using L = GameMainLogic;
    // Built once, on the first call, and shared afterwards. Row order matters: InitData splits the
    // list at "Button_Water", so moving a row across that name changes when its button is
    // registered.
    static const std::vector<ClickRow> rows{
        {"Button_Hide", &L::Button_HideOnButtonClick},
        {"Button_Show", &L::Button_ShowOnButtonClick},
        {"Button_ExperienceMeu", &L::Button_ExperienceMeuOnButtonClick},
        {"Button_Fight", &L::Button_FightOnButtonClick},
        {"Button_Skill", &L::Button_SkillOnButtonClick},
        {"Button_Store", &L::Button_StoreOnButtonClick},
        {"Button_Hero", &L::Button_HeroOnButtonClick},
        {"Btn_buff", &L::Btn_buffOnButtonClick},
        {"Button_Help", &L::Button_HelpOnButtonClick},
        {"Button_Mail", &L::Button_MailOnButtonClick},
        {"Button_TuJian", &L::Button_TuJianOnButtonClick},
        {"Button_Achieve", &L::Button_AchieveOnButtonClick},
        {"Button_Task", &L::Button_TaskOnButtonClick},
        {"Button_Shop", &L::Button_ShopOnButtonClick},
        {"Button_Rc", &L::Button_RcOnButtonClick},
        {"Button_SystemSetting", &L::Button_SystemSettingOnButtonClick},
        {"Button_LevelReward", &L::Button_LevelRewardOnButtonClick},
        {"Button_Fund", &L::Button_FundOnButtonClick},
        {"Button_Water", &L::Button_WaterOnButtonClick},
        {"Button_speed", &L::Button_speedOnButtonClick},
        {"Button_V1", &L::Button_V1OnButtonClick},
        {"Button_V3", &L::Button_V3OnButtonClick},
        {"Button_V2", &L::Button_V2OnButtonClick},
        {"Button_PlayerDetail", &L::Button_PlayerDetailOnButtonClick},
        {"Button_ReturnCity", &L::Button_ReturnCityOnButtonClick},
        {"Button_SysAdvertise", &L::Button_SysAdvertiseOnButtonClick},
        {"Button_CreateGift", &L::Button_CreateGiftOnButtonClick},
        {"Button_SideBarReward", &L::Button_SideBarRewardOnButtonClick},
        {"Button_Treasure", &L::Button_TreasureOnButtonClick},
        {"Button_Tournament", &L::Button_TournamentOnButtonClick},
        {"Button_Pet", &L::Button_PetOnButtonClick},
        {"Button_TopOne", &L::Button_TopOneOnButtonClick},
        {"Button_DYHelp", &L::Button_DYHelpOnButtonClick},
    };
    return rows;
}

void GameMainLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void GameMainLogic::InitData() {
    // Comes before the root and view checks, so the updater's rows are set even when InitData
    // returns early.
    InstallTimedPasses();
    stage::SceneNode* root = GetRootObj();
    if (!root) return;
    m_GameMainUI = stage::ComponentRef<GameMainUI>(GameMainUI::Attach(*root));
    GameMainUI* ui = GetUI();
    if (!ui) return;
    std::vector<ButtonEvent> before;
    std::vector<ButtonEvent> after;
    bool pastWater = false;
    for (const ClickRow& row : ClickTable()) {
        // The member pointer is copied into the click callback, which also captures this HUD by
        // plain pointer, so a click must not arrive after the HUD is gone.
        auto handler = row.handler;
        (pastWater ? after : before)
            .push_back({WidgetNode(*ui, row.name), [this, handler](stage::SceneNode* o) { (this->*handler)(o); }});
        // The flag flips after the push, so "Button_Water" itself still lands in the first batch:
        // rows 1 to 19 go to before, and the 14 from "Button_speed" on go to after.
        if (std::string_view(row.name) == "Button_Water") pastWater = true;
    }
    RegisterButtons(before);
    InitClock();
    m_GuildArrow = stage::NodeRef(ui->GetGuildArrowObject());
    if (stage::SceneNode* arrow = ui->GetGuildArrowObject()) {
        // The guide's arrow component; the shipped document leaves it out.
        GuildArrowCtrl* ctrl = arrow->GetComponent<GuildArrowCtrl>();
        // An arrow component already on the node is reused; a second one is not added beside it.
        m_GuildArrowCtrl = stage::ComponentRef<GuildArrowCtrl>(ctrl ? ctrl : arrow->AddComponent<GuildArrowCtrl>());
    }
    SetActive(ui->GetGuildArrowObject(), false);
    RegisterButtons(after);
    SetActive(NodeOf(ui->GetButton_LevelRewardObject()), false);
    SetActive(NodeOf(ui->GetButton_DYHelpObject()), false);
    ShowWaterInfo(false);
    // The root waits for the game state (SetRootVisible): the screen's
    // document ships it active, and hiding the screens never hides it.
    root->SetActive(false);
}

// The HUD's rows of the screen updater: the dirty-screen refresh, the alert
// pass, and the one-second refresh (the water and level-gift countdowns
// once the server set the clock, the day clock every step).
void GameMainLogic::InstallTimedPasses() {
    UIUpdate& update = UIUpdate::Instance();
    // The updater passes a plain Logic, so each row checks that it is the HUD and does nothing
    // otherwise. The rows capture no HUD pointer, only this stateless check.
    auto hud = [](Logic* logic) { return dynamic_cast<GameMainLogic*>(logic); };
    update.SetRedrawCall(11, [hud](Logic* l, bool) {
        if (GameMainLogic* g = hud(l)) g->Refresh();
    });
    update.SetAlertCall(5, [hud](Logic* l, bool) {
        if (GameMainLogic* g = hud(l)) g->CheckAlert();
    });
    update.SetClockCall(9, [hud](Logic* l, bool) {
        if (GameMainLogic* g = hud(l)) g->RefreshWaterTime();
    });
    update.SetClockCall(10, [hud](Logic* l, bool) {
        if (GameMainLogic* g = hud(l)) g->UpdateLvGiftTime();
    });
    // This row alone forwards the updater's flag, which UpDateTime takes as its first-run
    // argument.
    update.SetClockCall(UIUpdate::kEveryStepRow, [hud](Logic* l, bool bInit) {
        if (GameMainLogic* g = hud(l)) g->UpDateTime(bInit);
    });
}

void GameMainLogic::SetVisible(bool b) {
    // A remembered screen takes the place of the HUD: it is shown and this call ends with the
    // panel untouched. If that screen isn't made, its id stays remembered and the HUD shows as
    // usual.
    if (b && m_eCurShowLogicUI != eUI_None) {
        if (Logic* other = Logic::FindLogicModule(m_eCurShowLogicUI)) {
            // Cleared before the other screen is shown, so the redirect is used up once and a
            // further show, even one made from inside that call, reaches the panel.
            m_eCurShowLogicUI = eUI_None;
            other->SetVisible(true);
            return;
        }
    }
    SetGameMainVisable(b);
    ResetInfo();
    GameRandEventMgr::GetInstance().OpenUI(!b);
    if (!b) return;
    // At most one pending screen opens per show. With both the cart and the tournament waiting,
    // the cart wins and the tournament's flag stays set for a later show.
    if (CartData::GetInstance().IsNeedShowCart()) {
        CartData::GetInstance().IsNeedShowCart(false);
        // The switch calls SetVisible(false) on this HUD from inside its own show. Control then
        // comes back here and the steps below still run, with the panel already hidden.
        SwitchTo(eUI_Cart);
    } else if (TournData::Instance().IsNeedShow()) {
        // A tournament fight ended: the tournament reopens on its fight.
        TournData::Instance().IsNeedShow(false);
        // Runs before the switch, so the tournament has handled the fight's end by the time its
        // screen is shown.
        if (TournamentLogic* tourn = TournamentLogic::GetInstance()) tourn->FightCall();
        SwitchTo(eUI_Tournament);
    }
    m_bClearWineHouse = false;
    CheckWineHouseMap();
    ShowQuestInfo(m_bIsShowQuest);
    Refresh();
    RefreshWineHouse();
    GameQuestMgr::GetInstance().UpdateQuestTime();
    // Must stay ahead of the IsCheckGuide(true) below: a show that starts with that flag off skips
    // the guide check once, and the flag is set again for the next show.
    CheckGuideOnShow();
    UIUpdate::Instance().NowUpdateAlert(true);
    stage::SceneNode* gameUI = GameData::GetInstance().GetGameMainUI();
    // The game UI can be inactive higher up the tree. The redraw is then noted and the frame pass
    // woken, so that RefreshShow repeats it once the UI is active.
    if (gameUI && !gameUI->ActiveInHierarchy()) {
        m_bNeedRef = true;
        SetFrameWork(true);
    }
    GameState::GetInstance().IsCheckGuide(true);
    CheckPos();
}

void GameMainLogic::CheckGuideOnShow() {
    GuideData& guide = GuideData::GetInstance();
    if (GameState::GetInstance().IsCheckGuide() && m_bInitBuild && !guide.IsGuiding() && !IsWineHouseMap())
        guide.CheckGuide(eGuide_GuideType::eGuideType_GameMain);
}

void GameMainLogic::SetGameMainVisable(bool b) {
    GameMainUI* ui = GetUI();
    if (!ui) return;
    // Runs before the panel is activated, and on showing only.
    if (b && m_CallbackCallbackUIVisible) m_CallbackCallbackUIVisible();
    SetActive(ui->GetPanel_GameMainObject(), b);
    // Outside the running game only the panel is switched; the money bar and the pending cart
    // request wait for a call made in that state.
    if (GameState::GetInstance().GetGameState() != GameState::eGame) return;
    if (CommonMoneyLogic* money = CommonMoneyLogic::GetInstance())
        money->SetVisible(b || CommonMoneyLogic::IsShowLeft());
    if (m_bIsReqMyCart) {
        // The flag starts true, so the first call in the running game, whether it shows or hides
        // the panel, sends the request. Clearing it keeps later calls from asking again.
        m_bIsReqMyCart = false;
        CartNet::Instance().ReqCartData(true);
    }
}

// The base version is named explicitly because the override above switches only the inner panel.
void GameMainLogic::SetRootVisible(bool b) { Logic::SetVisible(b); }

void GameMainLogic::ResetInfo() {
    stage::SceneNode* root = GetRootObj();
    if (!root) return;
    // The position is zeroed before the anchor is toggled, so anything the anchor applies on being
    // enabled is not overwritten.
    root->GetPlacement().SetLocalPosition(stage::Vector3(0.0f));
    if (auto* anchor = root->GetComponent<stage::ScreenAnchor>()) {
        anchor->SetEnabled(false);
        anchor->SetEnabled(true);
    }
}

void GameMainLogic::CheckWineHouseMap() {
    // A hidden HUD leaves both the button column and the wine house screen as they are.
    if (!IsShow()) return;
    if (IsWineHouseMap()) {
        ShowGameMainComBtn(false);
        if (Logic* wine = Logic::FindLogicModule(eUI_WineHouseScene)) wine->SetVisible(true);
    } else {
        ShowGameMainComBtn(true);
    }
}

void GameMainLogic::ShowGameMainComBtn(bool b) {
    if (GameMainUI* ui = GetUI()) SetActive(ui->GetGameMainInfoObject(), b);
}

void GameMainLogic::ShowQuestInfo(bool b) {
    // Stored before the view check, so the choice survives a missing view; SetVisible passes it
    // back in on the next show.
    m_bIsShowQuest = b;
    GameMainUI* ui = GetUI();
    if (!ui) return;
    SetActive(NodeOf(ui->GetButton_HideObject()), b);
    SetActive(NodeOf(ui->GetButton_ShowObject()), !b);
    SetActive(ui->GetQuestObject(), b);
    if (b) RefreshQuest(true);
}

void GameMainLogic::Refresh() {
    // Without a main role nothing is redrawn, and what the HUD last showed stays.
    if (!GamePlayerMgr::GetInstance().GetMaster()) return;
    RefreshMainHero();
    RefreshQuest(true);
    RefreshBuffer();
    RefreshBtn();
    RefreshWaterInfo();
}

void GameMainLogic::RefreshShow() {
    stage::SceneNode* gameUI = GameData::GetInstance().GetGameMainUI();
    // The note stays set while the UI is inactive, so a redraw asked for too early is delayed, not
    // lost.
    if (!gameUI || !gameUI->ActiveInHierarchy() || !m_bNeedRef) return;
    m_bNeedRef = false;
    Refresh();
    RereshFlyList();
    RefreshBuildList(0);
}

void GameMainLogic::UpdateUI(float, float) {
    // Not tied to IsShow, so the floating buttons follow a map change even while the HUD is
    // hidden.
    if (IsNeedRefreshBuildBtn()) {
        RereshFlyList();
        RefreshBuildList(0);
    }
    if (!m_bCheckGuide && m_bInitBuild) {
        // Marked done before the guide is asked, so this pass tries once only: if a guide is
        // running or this is a wine house map, it is not tried again here.
        m_bCheckGuide = true;
        GuideData& guide = GuideData::GetInstance();
        if (!guide.IsGuiding() && !IsWineHouseMap()) guide.CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    }
    if (IsShow()) RefreshShow();
    // Nothing above acts again until the map changes (the button rebuild),
    // every building has its button (the guide's check) or a show asks for
    // a redraw, each of which wakes the pass.
    const std::int32_t map = GameState::GetInstance().CurMapID();
    // The pass sleeps only when all three parts hold. On map 5 with old map 5, the guide checked
    // and no redraw noted, it sleeps; with a redraw still noted it runs on. A map id of 0 or less
    // counts as no map to wait for. While buildings lack buttons the guide doesn't keep it awake,
    // since SetInitBuild wakes it.
    if ((map <= 0 || map == m_nOldMapID) && (m_bCheckGuide || !m_bInitBuild) && !m_bNeedRef) WaitForGameState();
}

void GameMainLogic::RefreshMainHero() {
    GameMainUI* ui = GetUI();
    // When the portrait refresh reports false, the card and the tournament champion are left as
    // they were too.
    if (!ui || !hudportrait::Refresh(*ui, kNameColourBase)) return;
    ShowCard();
    ShowTournTopOne();
}

void GameMainLogic::CheckPos() {
    LogicCommon& common = LogicCommon::Instance();
    GameMainUI* ui = GetUI();
    if (!ui || !common.IsNeedCheckBtnPos()) return;
    if (stage::SceneNode* setting = NodeOf(ui->GetButton_SystemSettingObject()))
        common.UpdatePlatShowPosX(setting, true);
    stage::SceneNode* rc = NodeOf(ui->GetButton_RcObject());
    if (!rc) return;
    common.UpdatePlatShowPosY(rc, true, false);
    // Read after the platform adjustment above, so the fund and level reward buttons line up with
    // the adjusted height and not the old one.
    const float y = rc->GetPlacement().LocalPosition().y;
    SetLocalY(NodeOf(ui->GetButton_FundObject()), y);
    stage::SceneNode* levelReward = NodeOf(ui->GetButton_LevelRewardObject());
    SetLocalY(levelReward, y);
    if (!levelReward) return;
    // The lower row hangs a fixed drop under the level reward button: at height 300 the row sits
    // at 300 - 104 = 196.
    const float y2 = levelReward->GetPlacement().LocalPosition().y - kCreateGiftDrop;
    for (stage::SceneNode* node : {NodeOf(ui->GetButton_CreateGiftObject()), NodeOf(ui->GetButton_SideBarRewardObject()),
                                   NodeOf(ui->GetButton_DYHelpObject())}) {
        // Only buttons that are active now are moved; one switched on later keeps its old height
        // until CheckPos runs again.
        if (node && node->ActiveSelf()) SetLocalY(node, y2);
    }
}

void GameMainLogic::UIVisibleCallback() {
    // Fires the same callback as showing the panel does, without changing the panel.
    if (m_CallbackCallbackUIVisible) m_CallbackCallbackUIVisible();
}

void GameMainLogic::VersionByServerControlCallback(stage::SceneNode* go, bool bVisable) {
    if (m_CallbackVersionByServerControl) {
        m_CallbackVersionByServerControl(go, bVisable);
    } else {
        stage::LogSink::Write(stage::LogLevel::Info, "m_CallbackAppleLogin null ");
    }
}

// False means the target screen isn't made, and the HUD then stays as it was.
bool GameMainLogic::SwitchTo(eAllUIs to) { return ChangeTo(eUI_GameMain, to); }
