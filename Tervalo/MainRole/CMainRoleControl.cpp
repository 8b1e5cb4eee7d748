// The server's control channel on the main role: the control values of
// 1013, the numbered texts of 1014 and their receivers, the feature switches
// the role holds, the confirmed purchase, the resend of finished hero-trip
// events and the game-data error box.

#include "Tervalo/MainRole/CMainRole.h"

#include <algorithm>
#include <charconv>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Logic/GyroSettings.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/MainRoleCharge.h"
#include "Tervalo/MainRole/MainRoleControlText.h"
#include "Tervalo/Messages/Msg_C_S_ReqDoneExpEvent.h"
#include "Tervalo/Messages/Msg_S_C_Control_Model.h"
#include "Tervalo/Messages/Msg_S_C_Control_ModelEX.h"
#include "Tervalo/Messages/Routes/CMainRoleRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Platform/FennicCallBackListener.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/Shops/VPRcLogic.h"
#include "Tervalo/Skills/CustomSkillLogic.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/BullLogic.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

using Flag = ServerSwitches::Flag;
using Text = MainRoleControlText;

// The two control numbers AckControl_Model acts on; it passes over other numbers without a
// message.
constexpr std::int32_t kControlPseudoRand = 3;
constexpr std::int32_t kControlDownLoad = 6;

// A piece of a server text as a decimal integer; false (with one log line)
// when it is none.
bool ReadInt(std::string_view piece, std::int32_t& out, const char* what) {
    if (stage::TryParseInt32(piece, out)) return true;
    DebugCustom::LogError(std::string(what) + ": \"" + std::string(piece) + "\" is no integer; the part is skipped");
    return false;
}

// A text of 1014 for its receiver (not ControlModel, which the role reads
// itself): the bulletin, the logic hub, the message cache, the recharge
// table, the shared helper, the fight managers and the settings screen; a
// screen not made takes nothing.
void ReceiveControlText(Text receiver, const std::string& strText) {
    switch (receiver) {
    // OnMsgAckControl_ModelEx sends this one to ParseControlModel and does not call here with it.
    // The switch has no default, so a compiler that checks enum switches can report a receiver
    // added without a case.
    case Text::ControlModel: break;
    case Text::Bulletin:
        if (BullLogic* bull = BullLogic::GetInstance()) bull->SetBull(strText);
        break;
    case Text::GroupNumber:
        if (BullLogic* bull = BullLogic::GetInstance()) bull->GroupNumber(strText);
        break;
    case Text::VipNotice:
        if (BullLogic* bull = BullLogic::GetInstance()) bull->CheckShowVipText(strText);
        break;
    // A static method, since this text can arrive before the main role is made.
    case Text::FeatureSwitches: CMainRole::ParseVersionByServerContorl(strText); break;
    case Text::FeatureSwitchesEx: ServerSwitches::GetInstance().ParseVersionByServerContorlEx(strText); break;
    case Text::GyroConfig: GyroSettings::Instance().ParseGyroConfig(strText); break;
    case Text::CachedMessages: CacheMsg::Instance().InitServerData(strText); break;
    case Text::RechargeRows:
        if (const auto& diamonds = CDiamondTable::Instance()) diamonds->InitServerData(strText);
        break;
    case Text::AdsBuff: LogicCommon::Instance().ParseAdsBuffData(strText); break;
    case Text::DisplayVersions: LogicCommon::Instance().ParseVersionByServerContorl(strText); break;
    case Text::FightVerify: FightVerifyMgr::Instance().InitServerData(strText); break;
    case Text::FightSettings: ServerFightMgrEx::Instance().InitServerDataEx(strText); break;
    case Text::AdvertSettings:
        if (SystemSettingLogic* settings = SystemSettingLogic::GetInstance()) settings->ParseVersionByServerContorl(strText);
        break;
    case Text::VipAdvertSkip:
        if (SystemSettingLogic* settings = SystemSettingLogic::GetInstance())
            settings->ParseVersionByServerContorlEx(strText);
        break;
    case Text::AdsStrategy:
        if (SystemSettingLogic* settings = SystemSettingLogic::GetInstance()) settings->ParseAdsStrategyConfig(strText);
        break;
    }
}

}  // namespace

// ---- the feature switches' list

void CMainRole::ParseVersionByServerContorl(std::string_view text) {
    // The parser's false ends the work here: no hero, screen or model is refreshed.
    if (!ServerSwitches::GetInstance().ParseVersionByServerContorl(text)) return;
    // The heroes, the pet and the town's visitors are the main role's: the
    // switches that come before it show them when it is made.
    if (GamePlayerMgr::GetInstance().Master() != nullptr) GameHeroMgr::Instance().UpdateAll();
    // Called without a role too, because closing the market screen does not depend on one; the
    // method tests for the role itself where it needs it.
    RefreshShowOtherUI();
    if (CMainRole* role = GamePlayerMgr::GetInstance().Master()) {
        role->CheckShowPetModel();
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->CheckVisitModel();
    }
    UIUpdate::Instance().NeedUpdateUI(true);
}

void CMainRole::RefreshShowOtherUI() {
    if (GamePlayerMgr::GetInstance().Master() != nullptr) {
        GameCustomSkillMgr& skills = GameCustomSkillMgr::GetInstance();
        const std::int64_t onlyId = skills.CheckCustomSkillReName();
        // The rename screen needs an only-id above 0, an existing item for it and a screen that
        // has been made. If one is missing, nothing is shown in this pass.
        if (onlyId > 0 && CustomSkillLogic::CustomItemOf(onlyId) != nullptr) {
            if (CustomSkillLogic* screen = CustomSkillLogic::GetInstance()) screen->ShowSkillReName(onlyId);
        }
        // The manager marks the tricks; the answer is not needed here.
        skills.CheckCustomSkillTrickNeedActive();
    }
    // An open switch leaves the market as it is; a closed one takes away a market screen that is
    // on show at that moment.
    if (ServerSwitches::GetInstance().Get(Flag::IsOpenDuBoNPC)) return;
    Logic* market = Logic::FindLogicModule(eUI_Market);
    if (market != nullptr && market->IsShow()) market->SetVisible(false);
}

// ---- installing

CMainRole::~CMainRole() { UninstallControlChannel(); }

// Takes over the switch values, makes the role their holder and registers its message handlers. A
// second call does nothing until UninstallControlChannel has run.
void CMainRole::InstallControlChannel() {
    if (m_bControlInstalled) return;
    ServerSwitches& switches = ServerSwitches::GetInstance();
    // Has to come before Hold, while the switches still answer with the values that arrived before
    // the role; afterwards the role's own fields are asked. The fields are written directly and
    // not through SetSwitch, so the hero updates tied to two of the switches do not run here.
    for (const SwitchRow& row : SwitchRows()) this->*row.field = switches.Get(row.flag);
    // The callbacks keep a plain pointer to the role, so Release must run before the role is gone.
    // The destructor sees to it through UninstallControlChannel.
    switches.Hold(this, {
                            .holds = [this](Flag flag) { return HasSwitch(flag); },
                            .get = [this](Flag flag) { return GetSwitch(flag); },
                            .set = [this](Flag flag, bool bOn) { SetSwitch(flag, bOn); },
                        });
    CMainRoleRoutes::Register(JasonMsgRouter::Instance().Handlers(), *this);
    m_bControlInstalled = true;
}

void CMainRole::UninstallControlChannel() {
    // Unregister is not told which role it works for. Without this test, the end of a role that
    // was never installed would remove the handlers another one had registered.
    if (!m_bControlInstalled) return;
    m_bControlInstalled = false;
    CMainRoleRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    ServerSwitches::GetInstance().Release(this);
}

// ---- control values (1013)

bool CMainRole::OnMsgAckControl_Model(const Msg_S_C_Control_Model& msg) {
    AckControl_Model(msg.stModelIndex, msg.stWorkType);
    return true;
}

void CMainRole::AckControl_Model(std::int32_t nIndex, std::int32_t nWorkType) {
    // The two controls read their value differently: the first is on only for exactly 1, the
    // download button for any value above 0. A value of 2 turns the first off and shows the
    // button.
    if (nIndex == kControlPseudoRand) {
        GameHeroMgr::Instance().UsePseudoRandPlus(nWorkType == 1);
    } else if (nIndex == kControlDownLoad) {
        if (SystemSettingLogic* settings = SystemSettingLogic::GetInstance()) settings->ShowDownLoadButton(nWorkType > 0);
    }
}

// Reads pairs of control number and value and hands each to AckControl_Model, as if it had come
// with 1013. The pairs (3, 1) and (6, 0) turn the pseudo-random mode on and hide the download
// button. A part that cannot be read is skipped and the rest still count.
void CMainRole::ParseControlModel(std::string_view text) {
    for (std::string_view part : stage::SplitView(text, GlobleConfig::SplitSymbol_Part())) {
        const auto pieces = stage::SplitView(part, GlobleConfig::SplitSymbol_VarLink());
        if (pieces.size() != 2) continue;
        std::int32_t index = 0;
        std::int32_t value = 0;
        // The second piece is read only after the first succeeded, so a part with two bad pieces
        // writes one log line.
        if (!ReadInt(pieces[0], index, "ParseControlModel") || !ReadInt(pieces[1], value, "ParseControlModel")) continue;
        AckControl_Model(index, value);
    }
}

// ---- numbered texts (1014)

const std::array<CMainRole::ControlTextRoute, CMainRole::kControlTextCount>& CMainRole::ControlTextRoutes() {
    // Ties each text number to its receiver. The search takes the first match, so a number belongs
    // here once. kControlTextCount has to equal the number of rows: extra rows do not compile, and
    // missing ones leave zeroed rows that would answer to number 0.
    static constexpr std::array<ControlTextRoute, kControlTextCount> kRoutes{{
        {1000, Text::ControlModel},      {1100, Text::Bulletin},          {1101, Text::FeatureSwitches},
        {1102, Text::GroupNumber},       {1104, Text::VipNotice},         {1105, Text::CachedMessages},
        {1106, Text::FightVerify},       {1108, Text::RechargeRows},      {1110, Text::FightSettings},
        {1111, Text::FeatureSwitchesEx}, {1113, Text::GyroConfig},        {1120, Text::AdsBuff},
        {1201, Text::AdvertSettings},    {1203, Text::VipAdvertSkip},     {1204, Text::AdsStrategy},
        {1211, Text::DisplayVersions},
    }};
    return kRoutes;
}

bool CMainRole::OnMsgAckControl_ModelEx(const Msg_S_C_Control_ModelEX* msg) {
    // Only a null message is refused. A message without a control body and a number without a
    // route both count as handled, and nothing is done for them.
    if (msg == nullptr) return false;
    if (!msg->control) return true;
    const ControlEX& control = *msg->control;
    // A null text becomes an empty one, so the receiver is still called and has to cope with an
    // empty string.
    const std::string text = control.m_szPerate.IsNull() ? std::string() : control.m_szPerate.Value();
    const auto& routes = ControlTextRoutes();
    const auto it = std::find_if(routes.begin(), routes.end(),
                                 [&control](const ControlTextRoute& r) { return r.nIndex == control.m_nIndex; });
    if (it == routes.end()) return true;
    if (it->receiver == Text::ControlModel) {
        ParseControlModel(text);
    } else {
        ReceiveControlText(it->receiver, text);
    }
    return true;
}

// ---- feature switches

const std::array<CMainRole::SwitchRow, CMainRole::kSwitchCount>& CMainRole::SwitchRows() {
    // Ties each switch to the role's field that stores it; installing, asking and setting all go
    // through this table. A switch without a row is not held by the role. The rows must fill
    // kSwitchCount exactly, because a missing one would leave a null member pointer that
    // InstallControlChannel writes through.
    static const std::array<SwitchRow, kSwitchCount> kRows{{
        {Flag::IsOpenBoss, &CMainRole::m_bOpenBoss},
        {Flag::IsOpenDuBoNPC, &CMainRole::m_bOpenDuBoNPC},
        {Flag::IsOpenAltar, &CMainRole::m_bOpenAltar},
        {Flag::IsOpenAds, &CMainRole::m_bOpenAds},
        {Flag::IsOpenAdventure, &CMainRole::m_bOpenAdventure},
        {Flag::IsOpenSpeWeapon, &CMainRole::m_bOpenSpeWeapn},
        {Flag::IsOpenCustomSkll, &CMainRole::m_bOpenCustomSkill},
        {Flag::IsOpenPaTa, &CMainRole::m_bOpenPaTa},
        {Flag::IsOpenArena, &CMainRole::m_bOpenArena},
        {Flag::IsOpenAdsBuff, &CMainRole::m_bOpenAdsBuf},
        {Flag::IsOpenServerFight, &CMainRole::m_bOpenServerFight},
        {Flag::IsOpenRank, &CMainRole::m_bOpenRank},
        {Flag::IsOpenRolePosLog, &CMainRole::m_bIsOpenRolePosLog},
        {Flag::UseServerMonster, &CMainRole::m_bUseServerMonster},
        {Flag::IsOpenAreaSearch, &CMainRole::m_bIsOpenAreaSearch},
        {Flag::OpenEquipGem, &CMainRole::m_bOpenEquipGem},
        {Flag::IsOpenBindAcc, &CMainRole::m_bOpenBindAcc},
        {Flag::IsOpenSoloArena, &CMainRole::m_bOpenSoloArena},
        {Flag::IsOpenBowl, &CMainRole::m_bOpenBowl},
        {Flag::IsOpenBowlEventItem, &CMainRole::m_bOpenBowlEventItem},
        {Flag::IsOpenFirstCh, &CMainRole::m_bOpenFirstCh},
        {Flag::IsOpenNpcVisit, &CMainRole::m_bOpenNpcVisit},
        {Flag::IsOpenVisitItem, &CMainRole::m_bOpenVisitItem},
        {Flag::IsOpenExportMap, &CMainRole::m_bOpenExportMap},
        {Flag::IsOpenCart, &CMainRole::m_bIsOpenCart},
        {Flag::IsOpenPeachMap, &CMainRole::m_bOpenPeachMap},
        {Flag::IsOpenPL, &CMainRole::m_bOpenPL},
        {Flag::IsOpenSkillSecret, &CMainRole::m_bOpenSkillSecret},
        {Flag::IsOpenSeasonMap, &CMainRole::m_bOpenSeasonMap},
        {Flag::IsOpenTHouse, &CMainRole::m_bOpenTHouse},
        {Flag::IsOpenTourn, &CMainRole::m_bOpenTourn},
        {Flag::IsOpenPet, &CMainRole::m_bOpenPet},
        {Flag::IsOpenCDKeyReward, &CMainRole::m_bOpenCDKeyReward},
        {Flag::IsOpenFirst, &CMainRole::m_bOpenFirst},
        {Flag::IsOpenSecond, &CMainRole::m_bOpenSecond},
    }};
    return kRows;
}

const CMainRole::SwitchRow* CMainRole::FindSwitch(Flag flag) const {
    const auto& rows = SwitchRows();
    const auto it = std::find_if(rows.begin(), rows.end(), [flag](const SwitchRow& r) { return r.flag == flag; });
    // The pointer leads into the static table and stays valid for as long as the program runs.
    return it == rows.end() ? nullptr : &*it;
}

bool CMainRole::HasSwitch(Flag flag) const { return FindSwitch(flag) != nullptr; }

bool CMainRole::GetSwitch(Flag flag) const {
    const SwitchRow* row = FindSwitch(flag);
    // A switch the role does not hold reads as false too; HasSwitch tells that apart from one that
    // is off.
    return row != nullptr && this->*row->field;
}

void CMainRole::SetSwitch(Flag flag, bool bOn) {
    // These two switches act on the heroes when they are set, so they go through their setters and
    // not straight to the field, although both also have a row in the table. Another switch with
    // such an effect needs its branch ahead of the table lookup.
    if (flag == Flag::IsOpenAdventure) {
        IsOpenAdventure(bOn);
    } else if (flag == Flag::IsOpenSpeWeapon) {
        IsOpenSpeWeapon(bOn);
    } else if (const SwitchRow* row = FindSwitch(flag)) {
        this->*row->field = bOn;
    }
}

void CMainRole::IsOpenAdventure(bool bValue) {
    m_bOpenAdventure = bValue;
    // Heroes are updated only when the switch goes on; turning it off just stores the value.
    if (bValue) GameHeroMgr::Instance().UpdateAll();
}

void CMainRole::IsOpenSpeWeapon(bool bValue) {
    // Stored before the effects are touched, so code that asks for the switch during the update
    // gets the new value.
    m_bOpenSpeWeapn = bValue;
    if (bValue) {
        HeroData::GetInstance().UpdateHeroEffect();
    } else {
        HeroData::GetInstance().DeleteSpeWeaponEffect();
    }
}

// Needs both the open switch and a fight verifier that asks for no verification at the moment.
bool CMainRole::CanUseServerFight() { return IsOpenServerFight() && !FightVerifyMgr::Instance().NeedFightVersify(); }

// ---- confirmed purchase (1009)

bool CMainRole::OnMsgAliQueryOrSet(MsgAckAliQueryOrSet& reply) {
    ServerPassBuyItem(JasonMsgProcess::SlotText(reply.strJ1));
    return true;
}

void CMainRole::ServerPassBuyItem(const std::string& strText) {
    // An empty text is no answer, and nothing is bought. Otherwise the parts may come in any
    // order: "result=true&Succ=true&itemid=7" confirms item 7 without an idfa.
    if (strText.empty()) return;
    bool bResult = false;
    bool bSucc = false;
    std::string strIdfa;
    std::int32_t nItemID = 0;
    for (std::string_view part : stage::SplitView(strText, '&')) {
        const auto pieces = stage::SplitView(part, '=');
        if (pieces.size() != 2) continue;
        const std::string_view key = pieces[0];
        const std::string_view value = pieces[1];
        bool flag = false;
        if (key == "result" || key == "Succ") {
            // An unreadable boolean is logged and leaves its flag as it was. Both flags start as
            // false, so it cannot confirm a purchase.
            if (!stage::TryParseBool(value, flag)) {
                DebugCustom::LogError("ServerPassBuyItem: \"" + std::string(value) + "\" is no boolean; the part is skipped");
                continue;
            }
            (key == "result" ? bResult : bSucc) = flag;
        } else if (key == "idfa") {
            strIdfa = std::string(value);
        } else if (key == "itemid") {
            ReadInt(value, nItemID, "ServerPassBuyItem");
        }
    }
    // Tested after the whole text is read, because the two flags may stand anywhere in it. Both
    // must be true; a missing one counts as false.
    if (!bResult || !bSucc) return;
    // The control channel passes no order number.
    if (strIdfa.empty()) {
        // Without an idfa the role's data is saved at once. With one, the second argument tells
        // BSucceed so, and no save is made here.
        VPRcLogic::BSucceed(nItemID, false, 0);
        SaveData();
    } else {
        VPRcLogic::BSucceed(nItemID, true, 0);
    }
}

// ---- the publisher SDK's synced charge

void mainrolecharge::Install() {
    // The role is looked up when a charge arrives, so Install may run before there is one. A
    // charge that comes without a role is not recorded.
    FennicRows::Hub().chargeSynced = [](const std::string& strChargeInfo, std::int32_t iPayType) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        if (role == nullptr) return;
        // Any pay type other than 0 resets the order's waiting state and records no order; the
        // text is not read then.
        if (iPayType != 0) {
            DebugCustom::Log("ReSetOrderWaitState");
            role->ReSetOrderWaitState();
            return;
        }
        // The game order id is a whole number; any other text records nothing.
        std::int64_t orderId = 0;
        const char* end = strChargeInfo.data() + strChargeInfo.size();
        const auto [at, error] = std::from_chars(strChargeInfo.data(), end, orderId);
        // from_chars stops at the first character that does not fit and reports no error for it,
        // so the end is compared as well: "123" passes, "123a" yields 123 but is refused. A number
        // too large for 64 bits is caught by the error code.
        if (strChargeInfo.empty() || error != std::errc() || at != end) {
            DebugCustom::LogError("order id is no number: " + strChargeInfo);
            return;
        }
        role->AddAliOrderID(orderId, strChargeInfo, false);
    };
}

// ---- finished hero-trip events

void CMainRole::CheckMoneyChangeTime(bool /*bSend*/, float /*fDTime*/) { ReqSynExpEvent(); }

// Sends one request for each waiting event of each hero. Nothing is taken out here, so every call
// sends them again until DeleteWaiteSynExpEvent removes them.
void CMainRole::ReqSynExpEvent() {
    const BaseDataInfo* base = m_charinfo->m_baseinfo;
    // While the role has no only-id nothing is sent; the events stay parked for a later call.
    if (base == nullptr || OnlyID() == 0) return;
    for (const auto& [heroOnlyId, events] : base->m_dicExpEventWaitSyn) {
        for (const auto& [index, event] : events) {
            auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqDoneExpEvent>(Msg_C_S_ReqDoneExpEvent::kMsgType);
            // A message that could not be made costs only this event's turn; it is still in the
            // list and comes up again with the next call.
            if (!msg) continue;
            msg->lHeroOnlyID = heroOnlyId;
            msg->nIndex = event.m_nIndex;
            // The message is moved into the queue, so msg must not be used after this line.
            MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
        }
    }
}

// ---- the game-data error box

bool CMainRole::OnMsgError(const MsgBase* /*msg*/) {
    // The bulletin's group number; none without the bulletin screen.
    const BullLogic* bull = BullLogic::GetInstance();
    std::string text = LogicCommon::TableFormat(eEnumType_GameDataError1, bull ? bull->GroupNumber() : std::string());
    // An only-id of 0 means the role has none yet; the box then shows the text without the ID
    // line.
    if (const std::int64_t onlyId = OnlyID(); onlyId != 0) text += "\nID:" + std::to_string(onlyId);
    MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm), text, true);
    return true;
}
