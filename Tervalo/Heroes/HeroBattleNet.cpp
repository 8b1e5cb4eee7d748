/*
 * Sends the formation screen's requests and applies the server's replies to the game's data. A
 * request is filled in and sent by a static method; its reply comes back through the routes
 * entered by Install() to the matching ProcessMsg overload. Where a reply carries a result, a
 * value other than 0 ends in a tip looked up in the tables below. Otherwise the main role, the
 * hero or the open screen is updated. Install() has to run before replies can reach this object.
 */
#include "Tervalo/Heroes/HeroBattleNet.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/ResultTips.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MSG_S_C_AckSetRestoreItemInBattle.h"
#include "Tervalo/Messages/Msg_C_S_ReqEnterEctypeMap.h"
#include "Tervalo/Messages/Msg_C_S_ReqSetHeroFightAndPos.h"
#include "Tervalo/Messages/Msg_C_S_ReqSetRestoreItemInBattle.h"
#include "Tervalo/Messages/Msg_S_C_AckEnterEctypeMap.h"
#include "Tervalo/Messages/Msg_S_C_AckHeroDie.h"
#include "Tervalo/Messages/Msg_S_C_AckSetHeroFightAndPos.h"
#include "Tervalo/Messages/Routes/HeroBattleNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

using worldnet::LockRelease;
using worldnet::LockedRequest;

namespace {

using resulttips::ResultTip;

constexpr std::int32_t kNoTip = resulttips::kNoTip;

// Each row pairs a server result with a string number, so result 9 gives text 151. The array size
// is written out and has to grow with the rows, or the code does not compile.
constexpr std::array<ResultTip, 5> kSetHeroFightTips{{
    {5, 265},   // eEnumType_ExpNoCanOperation
    {9, 151},   // eEnumType_MainHeroMustFight
    {10, 51},   // eEnumType_Hero_FightMax
    {17, 290},  // eEnumType_NoFindHero
    {19, 616},  // eEnumType_NoChangeMainRole
}};

constexpr std::array<ResultTip, 4> kEnterEctypeMapTips{{
    {3, 594},   // eEnumType_OperateType_Map_Quest
    {13, 593},  // eEnumType_OperateType_Map_Level
    {14, 300},  // eEnumType_NoMoneyOrSilver
    {15, 11},   // eEnumType_notsliver
}};

// Result 2 needs its row although it shows nothing: without it the lookup would treat it as an
// unlisted result.
constexpr std::array<ResultTip, 2> kSetRestoreItemTips{{
    {1, 292},     // eEnumType_NoItem
    {2, kNoTip},  // the server refused silently
}};

// Taking the length as a template parameter lets tables of different sizes share one fallback text
// for results they do not list.
template <std::size_t N>
std::int32_t Lookup(const std::array<ResultTip, N>& table, std::int32_t nResult) {
    return resulttips::Lookup(table, nResult, eEnumType_DataError_ReLogin);
}

std::unique_ptr<HeroBattleNet>& Holder() {
    static std::unique_ptr<HeroBattleNet> holder;
    return holder;
}

}  // namespace

HeroBattleNet& HeroBattleNet::Instance() {
    auto& holder = Holder();
    // Made on demand, also after a reset, and its reset is registered together with it.
    if (!holder) {
        holder = std::make_unique<HeroBattleNet>();
        ResetRegistry::Register(&HeroBattleNet::ResetInstance);
    }
    return *holder;
}

// The routes go first because they were registered with this object; destroying it before them
// would leave them pointing at nothing. Afterwards Install() is needed again for replies to
// arrive.
void HeroBattleNet::ResetInstance() {
    HeroBattleNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    Holder().reset();
}

void HeroBattleNet::Install() { HeroBattleNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

std::int32_t HeroBattleNet::SetHeroFightTip(std::int32_t nResult) { return Lookup(kSetHeroFightTips, nResult); }
std::int32_t HeroBattleNet::EnterEctypeMapTip(std::int32_t nResult) { return Lookup(kEnterEctypeMapTips, nResult); }
std::int32_t HeroBattleNet::SetRestoreItemTip(std::int32_t nResult) { return Lookup(kSetRestoreItemTips, nResult); }

void HeroBattleNet::ShowTip(std::int32_t nText) { resulttips::Show(nText); }

// True means the request was sent, not that the server agreed; the outcome comes with the reply.
// False means nothing was sent.
bool HeroBattleNet::ReqSetHeroFightAndPosIndex(std::int64_t lOnlyID, std::int32_t nIndex, bool bCancle) {
    auto msg = LockedRequest<Msg_C_S_ReqSetHeroFightAndPos>();
    if (!msg) return false;
    msg->m_lOnlyID = lOnlyID;
    msg->m_nPosIndex = nIndex;
    msg->m_bCancle = bCancle;
    worldnet::Send(std::move(msg));
    return true;
}

// An item id of 0 asks for the slot to be emptied, as the picker's cancel button does.
bool HeroBattleNet::ReqSetRestoreItemInBattle(std::int32_t nItemID, std::int32_t nIndex) {
    auto msg = LockedRequest<Msg_C_S_ReqSetRestoreItemInBattle>();
    if (!msg) return false;
    msg->m_nItemID = nItemID;
    msg->m_nIndex = nIndex;
    worldnet::Send(std::move(msg));
    return true;
}

// The travelling mark set here is taken back by the reply's handler when the server refuses the
// entry.
bool HeroBattleNet::ReqEnterEctypeMap(std::int32_t nID, std::int32_t nMapID) {
    auto msg = LockedRequest<Msg_C_S_ReqEnterEctypeMap>();
    if (!msg) return false;
    msg->nID = nID;
    msg->nMapID = nMapID;
    worldnet::Send(std::move(msg));
    // Travelling only once the request is out: a dropped one has no reply to end the journey.
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->m_bIsFlyMap = true;
    return true;
}

bool HeroBattleNet::ProcessMsg(Msg_S_C_AckSetHeroFightAndPos& msg) {
    // Stands first so that the early returns below are covered too.
    LockRelease release;
    if (msg.m_nResult != 0) {
        ShowTip(SetHeroFightTip(msg.m_nResult));
        return true;
    }
    // The screen may have been closed while the request was under way; the reply is then dropped.
    if (HeroBattleLogic* screen = HeroBattleLogic::GetInstance())
        screen->AckSetHeroFight(msg.m_lFightOnlyID, msg.m_lCancleOnlyID, msg.m_nFightIndex, msg.m_bNewAdd);
    return true;
}

bool HeroBattleNet::ProcessMsg(MSG_S_C_AckSetRestoreItemInBattle& msg) {
    LockRelease release;
    if (msg.m_nResult != 0) {
        ShowTip(SetRestoreItemTip(msg.m_nResult));
        return true;
    }
    // The slots are 0 and 1. An index such as 2 is logged and the role stays untouched.
    if (msg.m_nIndex < 0 || msg.m_nIndex > 1) {
        DebugCustom::LogError("restore slot " + std::to_string(msg.m_nIndex) + " of the server is no slot");
        return true;
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return true;
    // An id below 1 is the reply to an emptied slot, so the item is removed instead of added.
    if (msg.m_nItemID < 1) {
        role->RemoveRestoreItemByIndex(msg.m_nIndex);
    } else {
        role->AddRestoreItem(msg.m_nItemID, msg.m_nIndex);
    }
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}

// This message carries no result to check; a hero that is not found ends the handling without an
// update.
bool HeroBattleNet::ProcessMsg(Msg_S_C_AckHeroDie& msg) {
    LockRelease release;
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(msg.lOnlyID, true);
    if (!hero) return true;
    hero->SetDie();
    // The maximum is added to the present injury: with a maximum of 100, a hero at 20 is passed
    // 120, so any injury from 0 up ends at or above the maximum.
    hero->SetInjury(hero->GetInjury() + CommonXML::Instance().m_nInjuryValueMax);
    // Exists only during a battle; outside one just the hero's own data changes.
    if (MainBattleLogic* battle = MainBattleLogic::GetInstance()) battle->UpdateHeroState(msg.lOnlyID);
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}

bool HeroBattleNet::ProcessMsg(Msg_S_C_AckEnterEctypeMap& msg) {
    LockRelease release;
    if (msg.nResult != 0) {
        // Mended: the request marked the role as travelling; a refused entry
        // goes nowhere, so the role no longer waits to land.
        if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->m_bIsFlyMap = false;
        ShowTip(EnterEctypeMapTip(msg.nResult));
        return true;
    }
    // Stored before TryBattle(), so the battle attempt already finds the new map selected.
    BigMapData::GetInstance().CurSelWorldMapID(msg.nMapID);
    if (HeroBattleLogic* screen = HeroBattleLogic::GetInstance()) screen->TryBattle();
    return true;
}
