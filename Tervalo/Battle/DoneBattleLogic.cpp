// The battle result screen's flow: the start, the delayed show, the result
// exchange by fight kind, the 10-second wait, the close, the defeat and the
// relive, and the change back to the map the fight started from.
#include "Tervalo/Battle/DoneBattleLogic.h"

#include <array>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "MapGenerator/WeatherInstance.h"
#include "Stage/render/CameraView.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiCamera.h"
#include "Stage/ui/UiViewport.h"
#include "Stage/ui/ValueSlider.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/Heroes/HeroInfoCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MSG_S_C_AckBattleResult.h"
#include "Tervalo/Messages/Msg_S_C_AckFightResult.h"
#include "Tervalo/Messages/Routes/DoneBattleLogicRoutes.h"
#include "Tervalo/ServerFight/DoneBattleNet.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/World/WorldHubRows.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"

namespace w = worldmapscreens;

namespace {

constexpr const char* kRelivePosLog = "DoneBattle-ChangeMap-RelivePos";
// Station numbers below this fall back to station 1 in ChangeMap.
constexpr std::int32_t kFirstReliveStation = 2;

bool IsCartFight() { return CartData::GetInstance().IsCartFight(); }
bool IsTournFight() { return TournData::Instance().IsTournFight(); }
std::int32_t FightServerVer() { return ServerFightMgrEx::Instance().GetFightServerVer(); }

void ShowNode(stage::SceneNode* node, bool bShow) {
    if (node) node->SetActive(bShow);
}
// A component may exist without a node, so both are tested; screens lacking a widget are passed
// over.
template <class C>
void ShowWidget(C* c, bool bShow) {
    if (c && c->Node()) c->Node()->SetActive(bShow);
}

}  // namespace

DoneBattleLogic::DoneBattleLogic() : Logic(eUI_DoneBattle) {}

// Needs the root made by the base call, hence the order. The UI must be attached before the
// buttons, the viewport and the animation are set up, since all three read it through GetUI.
void DoneBattleLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_DoneBattleUI = stage::ComponentRef<DoneBattleUI>(DoneBattleUI::Attach(*root));
    DoneBattleUI* ui = GetUI();
    if (ui == nullptr) return;
    using Handler = void (DoneBattleLogic::*)(stage::SceneNode*);
    // The handlers hold a plain pointer to this screen, so they may run only while it lives.
    auto route = [this](Handler h) { return [this, h](stage::SceneNode* o) { (this->*h)(o); }; };
    auto node = [](const stage::NodeComponent* c) { return c ? c->Node() : nullptr; };
    RegisterButtons({
        {node(ui->GetButton_DoneBattleObject()), route(&DoneBattleLogic::Button_DoneBattleOnButtonClick)},
        {node(ui->GetButton_DoneBattleFailureObject()), route(&DoneBattleLogic::Button_DoneBattleFailureOnButtonClick)},
        {node(ui->GetRewardItemObject()), route(&DoneBattleLogic::RewardItemOnButtonClick)},
        {node(ui->GetButton_DiamondReliveObject()), route(&DoneBattleLogic::Button_DiamondReliveOnButtonClick)},
    });
    ShowWidget(ui->GetRewardItemObject(), false);
    TieSpoilViewport();
    InitHeroAnim();
}

// Draws the spoil viewport through the game's main UI camera. The size is copied once, so a later
// change of the camera's orthographic size needs another call.
void DoneBattleLogic::TieSpoilViewport() {
    stage::UiViewport* viewport = GetUI() ? GetUI()->GetCamera_SpoilObject() : nullptr;
    const stage::CameraView* camera = GameData::GetInstance().GetGameMainUICamera();
    if (viewport == nullptr || camera == nullptr || camera->Node() == nullptr) return;
    viewport->SetSourceCamera(camera->Node()->GetComponent<stage::UiCamera>());
    viewport->fullSize = camera->OrthographicSize();
}

// Prepares the root and the panel for the show animation: the root gets a HeroAnim if it has none,
// and the panel's animation end is tied to the close.
void DoneBattleLogic::InitHeroAnim() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    HeroAnim* anim = root->GetComponent<HeroAnim>();
    if (anim == nullptr) anim = root->AddComponent<HeroAnim>();
    m_pHeroAnim = stage::ComponentRef<HeroAnim>(anim);
    stage::SceneNode* panel = GetUI() ? GetUI()->GetDoneBattleObject() : nullptr;
    if (panel == nullptr) return;
    if (auto* widget = panel->GetComponent<stage::WidgetAnimation>()) widget->SetEnabled(true);
    // The end of the animation calls kCloseDoneBattle on the root. Each run of this method appends
    // one more call, so run it once per panel.
    if (auto* play = panel->GetComponent<stage::PlayAnimationTrigger>())
        play->finishCalls.emplace_back(stage::NodeRef(root), kCloseDoneBattle);
}

void DoneBattleLogic::ShowHeroAnim() {
    stage::SceneNode* panel = GetUI() ? GetUI()->GetDoneBattleObject() : nullptr;
    if (panel == nullptr) return;
    if (auto* widget = panel->GetComponent<stage::WidgetAnimation>()) widget->SetEnabled(true);
    if (auto* play = panel->GetComponent<stage::PlayAnimationTrigger>()) play->Play(true);
}

// Showing also hides the main battle screen, restarts the panel animation and hides an open guide.
// Hiding does none of this and does not bring the other screens back.
void DoneBattleLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    if (Logic* battle = Logic::FindLogicModule(eUI_MainBattle)) battle->SetVisible(false);
    ShowHeroAnim();
    if (Logic* guide = Logic::FindLogicModule(eUI_Guide); guide && guide->IsShow()) guide->SetVisible(false);
}

// ---- the start

void DoneBattleLogic::DoneBattleType(std::int32_t value) {
    m_eDoneBattleType = value;
    // PlayCut is tried only while PlayEndCut is set. When it returns true, OnDoneBattle is not
    // called here and the result flow has not started yet.
    if (!PlayEndCut || !MainBattleLogic::PlayCut(false)) OnDoneBattle();
    ArenaFightMgr& arena = ArenaFightMgr::Instance();
    // Dropped last, so OnDoneBattle above still sees an arena fight; a victory leaves the flag as
    // it is.
    if (value == eDoneBattleType_Failure && arena.IsArenaFight()) arena.IsArenaFight(false);
}

// Arms the show instead of doing it at once: 0 marks it as due, and the next UpdateUI pass opens
// the screen. After a give-up it also hides the message box and calls the battle's
// ReqEnter(false).
void DoneBattleLogic::OnDoneBattle() {
    m_fDelayedShowEndFight = 0.0f;
    SetFrameWork(true);
    MainBattleLogic* battle = MainBattleLogic::GetInstance();
    if (battle == nullptr || !battle->IsGiveUp()) return;
    if (Logic* box = Logic::FindLogicModule(eUI_MessageBox)) box->SetVisible(false);
    battle->ReqEnter(false);
}

void DoneBattleLogic::UpdateUI(float /*fTime*/, float fDTime) {
    // Both timers use a negative value for idle. This one is reset before the call, so the show
    // runs once for each OnDoneBattle.
    if (m_fDelayedShowEndFight >= 0.0f) {
        m_fDelayedShowEndFight = -1.0f;
        UpdateDoneBattleVisable();
    }
    // A wait begun by the call above already counts this pass: with passes of 0.5 s it reaches 10
    // s on the 20th. The fight is then closed without an answer and the request lock is freed, so
    // the player is not held up by a lost reply.
    if (m_fWaitResultTime >= 0.0f) {
        m_fWaitResultTime += fDTime;
        if (m_fWaitResultTime >= kWaitResultSeconds) {
            m_fWaitResultTime = -1.0f;
            DoneFight();
            LogicCommonNet::IsLock(false);
        }
    }
    // In the pass only while the delayed show or the server's answer waits.
    SetFrameWork(m_fDelayedShowEndFight >= 0.0f || m_fWaitResultTime >= 0.0f);
}

// Reads the UI without a test, so the caller must have made sure that it exists.
void DoneBattleLogic::ShowPanels(bool bWin) {
    DoneBattleUI* ui = GetUI();
    ShowNode(ui->GetDoneBattleSuccedObject(), bWin);
    ShowNode(ui->GetDoneBattleFailureObject(), !bWin);
}

// Opens the screen and picks how the result is settled: by the server fight, locally for cart and
// tourn fights, or by a result request. A defeat then goes on to the return to town.
void DoneBattleLogic::UpdateDoneBattleVisable() {
    if (GetUI() == nullptr) return;
    // In the first game no result is shown; the player goes straight back to the map.
    if (const auto role = GamePlayerMgr::GetInstance().GetMaster(); role && role->IsInFirstGame()) {
        ChangeMap(false);
        return;
    }
    const bool bWin = m_eDoneBattleType == eDoneBattleType_Succed;
    SetVisible(true);
    ShowPanels(bWin);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    DoneBattleNet& net = DoneBattleNet::Instance();
    if (role && role->CanUseServerFight()) {
        // The wait starts only if the request went out; otherwise the close button would be held
        // back for an answer that nobody was asked for.
        if (net.ReqServerFightResult(bWin)) WaitServerResult(true);
    } else if (bWin) {
        // The booty of the previous fight must go before new rewards are added, or the two would
        // be mixed.
        ClearDropEquip();
        ClearDropItem();
        ClearAddHeroExp();
        // These fights send no result request and start no wait, so the reward is worked out and
        // drawn at once.
        if (IsCartFight() || IsTournFight()) {
            CheckArenaReward();
            RefeashDoneBattleInfo(true);
        } else {
            // Version 2 always uploads by v2, and by the first form too when verification is
            // needed; 3 and above use v2 alone; 1 and below use the first form, and only when
            // needed. With version 1 and no need, nothing is uploaded and only the result is
            // requested.
            const std::int32_t ver = FightServerVer();
            const bool bVerify = FightVerifyMgr::Instance().NeedFightVersify();
            if (ver == 2) {
                if (bVerify) net.ReqFightVerify();
                net.ReqFightVerify_v2(false);
            } else if (ver >= 3) {
                net.ReqFightVerify_v2(false);
            } else if (bVerify) {
                net.ReqFightVerify();
            }
            ReqResult(false);
        }
        m_bBoomFight = false;
    }
    if (bWin) return;
    // Set before the return is requested and dropped by CloseDoneBattle when the panel animation
    // ends.
    m_bWaitFailAnim = true;
    Button_DoneBattleFailureOnButtonClick(nullptr);
}

// Asks the server for the result of the fought map point and starts the timed wait. The answer
// comes back through AckBattleResult.
void DoneBattleLogic::ReqResult(bool bServer) {
    // Versions 2 and above skip this call.
    if (FightServerVer() <= 1) GameHeroMgr::Instance().SynHeroHP();
    if (m_bBoomFight && m_nElementPointID >= 1) {
        m_bBoomFight = false;
        GameState::GetInstance().StartBoom(false);
    }
    WaitServerResult(true);
    DoneBattleNet::Instance().ReqBatleResult(m_nElementPointID, m_bBoomFight);
    if (bServer) m_bBoomFight = false;
}

// The flag holds back the close button and the time drives the limit in UpdateUI, so change them
// together through this method.
void DoneBattleLogic::WaitServerResult(bool bWait) {
    m_bWaitServerResult = bWait;
    m_fWaitResultTime = bWait ? 0.0f : -1.0f;
    // The timer advances only in UpdateUI. Stopping needs no counterpart, as the next pass takes
    // the screen out by itself.
    if (bWait) SetFrameWork(true);
}

// ---- the result replies

namespace {

// The routing table holds its owner by reference; the screen may be made
// after the routes, or never, so the table holds this forwarder.
struct ResultReplies {
    bool AckBattleResult(MSG_S_C_AckBattleResult& msg) { return DoneBattleLogic::AckBattleResult(msg); }
    bool AckServerFightResult(Msg_S_C_AckFightResult& msg) { return DoneBattleLogic::AckServerFightResult(msg); }
};

// The answer closes a fight the player already left, and ends the wait.
void ResultArrived() {
    // Set when the close button was pressed during the wait; the close put off then happens now.
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) {
        if (screen->m_bNeedDone) {
            DebugCustom::Log("ServerResult->DoneFight");
            screen->DoneFight();
        }
    }
    // Looked up again rather than kept across DoneFight, which changes the map. The ids are zeroed
    // after the close, so DoneFight still finds them set.
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) {
        screen->m_lElementOnlyID = 0;
        screen->m_nElementPointID = 0;
    }
    // Outside the screen tests, so the lock is freed even if the screen was never made.
    LogicCommonNet::IsLock(false);
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->WaitServerResult(false);
}

}  // namespace

void DoneBattleLogic::InstallReplies() {
    // Static because the routing table refers to it for as long as the routes stand.
    static ResultReplies replies;
    DoneBattleLogicRoutes::Register(JasonMsgRouter::Instance().Handlers(), replies);
}

bool DoneBattleLogic::AckBattleResult(MSG_S_C_AckBattleResult& msg) {
    // The reply must be added before ResultArrived, which may close the fight and zeroes the point
    // id.
    if (DoneBattleLogic* screen = GetInstance()) screen->AddBattleResult(&msg);
    ResultArrived();
    if (GameMainLogic* town = GameMainLogic::GetInstance()) town->ShowBattleAnim(false, 0.0f, 0.0f, 0.0f);
    return true;
}

bool DoneBattleLogic::AckServerFightResult(Msg_S_C_AckFightResult& msg) {
    if (DoneBattleLogic* screen = GetInstance()) {
        const std::vector<std::int64_t> drops(msg.nDropItemID.begin(), msg.nDropItemID.end());
        // Missing parts of the message become null pointers. The others point into the message and
        // are good only during this call.
        screen->AddServerFightResult(msg.sBattleHeroExp ? &*msg.sBattleHeroExp : nullptr,
                                     msg.nMaterial ? &*msg.nMaterial : nullptr, drops);
    }
    ResultArrived();
    return true;
}

// ---- the hero cells

namespace {

// Position n (0 to 4) of a widget numbered 1 to 5; none for any other n.
template <class T>
T* Numbered(const DoneBattleUI* ui, std::int32_t n, const std::array<T* (DoneBattleUI::*)() const, 5>& getters) {
    // Also covers a screen whose UI is not attached, so the callers below need only a null test on
    // the result.
    if (ui == nullptr || n < 0 || n >= DoneBattleLogic::kHeroCells) return nullptr;
    return (ui->*getters[static_cast<std::size_t>(n)])();
}

}  // namespace

// Positions count from 0 and the widgets from 1: position 2 gives HeroInfo3, and position 5 gives
// null.
stage::SceneNode* DoneBattleLogic::GetBattleHeroInfo(std::int32_t n) const {
    return Numbered<stage::SceneNode>(GetUI(), n,
                                      {&DoneBattleUI::GetHeroInfo1Object, &DoneBattleUI::GetHeroInfo2Object,
                                       &DoneBattleUI::GetHeroInfo3Object, &DoneBattleUI::GetHeroInfo4Object,
                                       &DoneBattleUI::GetHeroInfo5Object});
}

stage::ValueSlider* DoneBattleLogic::GetSliderHeroInfo(std::int32_t n) const {
    return Numbered<stage::ValueSlider>(GetUI(), n,
                                        {&DoneBattleUI::GetSlider_HeroExp1Object, &DoneBattleUI::GetSlider_HeroExp2Object,
                                         &DoneBattleUI::GetSlider_HeroExp3Object, &DoneBattleUI::GetSlider_HeroExp4Object,
                                         &DoneBattleUI::GetSlider_HeroExp5Object});
}

stage::TextLabel* DoneBattleLogic::GetHeroExpInfo(std::int32_t n) const {
    return Numbered<stage::TextLabel>(GetUI(), n,
                                      {&DoneBattleUI::GetLabel_HeroExp1Object, &DoneBattleUI::GetLabel_HeroExp2Object,
                                       &DoneBattleUI::GetLabel_HeroExp3Object, &DoneBattleUI::GetLabel_HeroExp4Object,
                                       &DoneBattleUI::GetLabel_HeroExp5Object});
}

stage::ImageSprite* DoneBattleLogic::GetHeroLvlUpBg(std::int32_t n) const {
    return Numbered<stage::ImageSprite>(GetUI(), n,
                                        {&DoneBattleUI::GetSprite_LvlUpBg1Object, &DoneBattleUI::GetSprite_LvlUpBg2Object,
                                         &DoneBattleUI::GetSprite_LvlUpBg3Object, &DoneBattleUI::GetSprite_LvlUpBg4Object,
                                         &DoneBattleUI::GetSprite_LvlUpBg5Object});
}

// Puts all five cells back to the empty look, with bars at 0 and experience labels and level-up
// marks hidden, so nothing of an earlier fight shows in cells that get no hero.
void DoneBattleLogic::InitBattleHeroInfo() {
    for (std::int32_t n = 0; n < kHeroCells; ++n) {
        stage::SceneNode* cell = GetBattleHeroInfo(n);
        ShowNode(cell, true);
        FillRosterCell(cell, nullptr);
        if (stage::ValueSlider* bar = GetSliderHeroInfo(n)) bar->SetValue(0.0f);
        ShowWidget(GetHeroExpInfo(n), false);
        ShowWidget(GetHeroLvlUpBg(n), false);
    }
}

// Writes the relive price and colours it by what the player can pay. With a price of 50, silver of
// 49 takes kColourShort and 50 takes kColourEnough; without a main role the silver counts as 0.
void DoneBattleLogic::InitBattleReliveInfo() {
    stage::TextLabel* label = GetUI() ? GetUI()->GetLabel_DiamondCountObject() : nullptr;
    if (label == nullptr) return;
    const std::int32_t nPrice = CommonXML::Instance().m_nReliveDiamond;
    label->SetText(stage::Format("X{0}", nPrice));
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t nSilver = role ? role->GetSliver() : 0;
    label->SetColour(CColor_Configure::Instance().getColorex(nSilver < nPrice ? kColourShort : kColourEnough));
}

// ---- closing

void DoneBattleLogic::Button_DoneBattleOnButtonClick(stage::SceneNode*) {
    // Cleared first, so an old press cannot linger. With a wait running the press is only noted,
    // and ResultArrived closes the fight when the answer comes.
    m_bNeedDone = false;
    if (!m_bWaitServerResult) {
        DoneFight();
        return;
    }
    m_bNeedDone = true;
    DebugCustom::Log("WaitServerResult");
}

// Runs when the panel animation ends. A victory goes on as if the close button had been pressed,
// so it also respects the wait.
void DoneBattleLogic::CloseDoneBattle() {
    m_bWaitFailAnim = false;
    if (m_eDoneBattleType == eDoneBattleType_Succed) {
        Button_DoneBattleOnButtonClick(nullptr);
        return;
    }
    MainProbeLogic* probe = MainProbeLogic::GetInstance();
    // On a defeat the return was requested when the screen opened. If its reply is being held,
    // null tells the probe to go on with it; with no held reply there is nothing to do.
    if (probe && probe->HasHeldReturnReply()) probe->OnMsgAckReturnMainCity(nullptr);
}

void DoneBattleLogic::Button_DoneBattleFailureOnButtonClick(stage::SceneNode*) {
    // The cart and tourn data go first, whether or not there is a probe to send the request.
    ClearOtherData();
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->ReqReturnMainCity(true, false, false, false);
}

// Asks for the return with the paid relive, which the second argument marks. The silver is checked
// here but not deducted.
void DoneBattleLogic::Button_DiamondReliveOnButtonClick(stage::SceneNode*) {
    const std::int32_t nPrice = CommonXML::Instance().m_nReliveDiamond;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t nSilver = role ? role->GetSliver() : 0;
    if (nSilver < nPrice) {
        // The tip ends with the missing amount: silver 30 against a price of 50 shows 20.
        LogicCommon::ShowTips(w::Text(eEnumType_notsliver) + std::to_string(nPrice - nSilver));
        return;
    }
    ClearOtherData();
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->ReqReturnMainCity(true, true, false, false);
}

void DoneBattleLogic::Button_AdvertiseOnButtonClick(stage::SceneNode*) {
    ClearOtherData();
    MainProbeLogic::StartAdvert(FAT_AdsReLiveAndReCity);
}

void DoneBattleLogic::FillRosterCell(stage::SceneNode* cell, const std::shared_ptr<CHero>& hero) {
    if (cell == nullptr) return;
    HeroInfoCtrl* ctrl = cell->GetComponent<HeroInfoCtrl>();
    if (ctrl == nullptr) ctrl = cell->AddComponent<HeroInfoCtrl>();
    ctrl->InitHeroData(hero.get(), false);
}

// Forgets the cart or tourn fight just ended. UpdateDoneBattleVisable chooses its branch by these
// same marks, so call this only after that choice. Repeating it does nothing once the marks are
// gone.
void DoneBattleLogic::ClearOtherData() {
    if (IsCartFight()) CartData::GetInstance().ForgetCartFight();
    TournData& tourn = TournData::Instance();
    if (!tourn.IsTournFight()) return;
    tourn.IsNeedShow(true);
    tourn.ClearTournFightData();
    ArenaFightMgr::Instance().ClearTournData();
}

void DoneBattleLogic::ClearMessageTips() {
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ClearlstTipsInfo();
}

// The common end of a fight, reached from the close button, from a late answer or from the time
// limit. Tips and fight data are cleared before the map changes.
void DoneBattleLogic::DoneFight() {
    m_DoneBattleEquipCount = 1;
    ClearMessageTips();
    ClearOtherData();
    ChangeMap(CommonDefine::m_bComCore);
}

void DoneBattleLogic::ReturnMainCtiy() {
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->ReqReturnMainCity(false, false, false, false);
}

// Goes back to the map of the last flight, or to town when asked. Town is also the end when no
// flight map is recorded or when that map is itself a main city.
void DoneBattleLogic::ChangeMap(bool bReturnMainCity) {
    if (bReturnMainCity) ClearAll();
    const GameState& state = GameState::GetInstance();
    const std::int32_t nMapID = state.LastFlyMapID();
    const stage::Vector3 pos = state.LastFlyPos();
    const auto row = nMapID >= 1 ? w::WorldMapRow(nMapID) : nullptr;
    if (nMapID >= 1 && !bReturnMainCity) {
        // The current map id is set before the transition starts, and the position is reported
        // after it. With no transition installed the other two steps still run.
        if (row && !row->IsMainCity()) {
            GameState::GetInstance().SetCurMapID(nMapID);
            if (const auto& changeLand = GameTransitions::Get().changeLandFromSameMap)
                changeLand(static_cast<std::uint32_t>(row->m_nSceneID), pos.x, pos.z, nMapID);
            LogicCommonNet::ReqChangeMainRolePos(kRelivePosLog, pos);
            return;
        }
        // A map without a row has no scene to change to, so only its id is recorded.
        if (!row) {
            GameState::GetInstance().SetCurMapID(nMapID);
            return;
        }
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (bReturnMainCity && role) {
        // The count of the relive quest serves as the station number: 0 and 1 both give station 1,
        // while 3 gives station 3. A station without a row leaves the role where it is.
        std::int32_t nStation = GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nReliveQuestID);
        if (nStation < kFirstReliveStation) nStation = 1;
        const auto& stations = CStationTable::Instance();
        if (const auto station = stations ? stations->GetStationPair(nStation) : nullptr) {
            // The table holds a flat position, so its y becomes the world's z and the height is
            // fixed at 10.
            const stage::Vector3 relive{station->m_vecRelivePos.x, 10.0f, station->m_vecRelivePos.y};
            // The argument order differs: SetPos is given x, z and then the height,
            // ChangeMapIDAndPos x, the height and then z.
            role->SetPos(relive.x, relive.z, relive.y);
            role->ChangeMapIDAndPos(station->m_nMapID, relive.x, relive.y, relive.z);
            LogicCommonNet::ReqChangeMainRolePos(kRelivePosLog, relive);
        }
    }
    // Tests the map of the last flight, not the town about to be entered, so a return from any
    // other map skips this block.
    if (row && row->IsMainCity()) {
        if (role && m_eDoneBattleType == eDoneBattleType_Failure) {
            // The build id must be tested before it is set to 0 below, or the flight's building
            // data would never be cleared.
            if (role->GetEnterBuildID() > 0) role->ClearFlyMapBuildInfo(true, true);
            role->SetEnterBuildID(0, true);
        }
        WeatherInstance::GetInstance().PauseWeather(false);
    }
    if (const auto& enterMainCity = GameTransitions::Get().enterMainCity) enterMainCity(false, true);
}
