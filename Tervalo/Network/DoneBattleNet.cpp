/*
 * Sends the client's fight reports and takes in the server's answers. The Req methods fill a
 * request from the managers that hold the fight, the replay or the roster, and send it through
 * worldnet; when no request can be created, nothing is sent. The ProcessMsg overloads are reached
 * through the routes that InstallReplies registers, and pass the reply's contents on to those
 * managers or to the heroes. CheckFightKey stands apart: it changes requests that are still
 * waiting in the cache.
 */
#include "Tervalo/Network/DoneBattleNet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Stage/runtime/TextFormat.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqBattleResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify1.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx1.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateHP.h"
#include "Tervalo/Messages/Msg_S_C_Ack_FightVerify.h"
#include "Tervalo/Messages/Msg_S_C_Ack_FightVerify1.h"
#include "Tervalo/Messages/Msg_S_C_FightMonsterID.h"
#include "Tervalo/Messages/Msg_S_C_FightMonsterID_Single.h"
#include "Tervalo/Messages/Msg_S_C_SendFightHeroHP.h"
#include "Tervalo/Messages/Msg_S_C_Send_ServerFightResult.h"
#include "Tervalo/Messages/Routes/DoneBattleNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/LogicCommonNetTips.h"
#include "Tervalo/Network/LogicCommonNetWorldSupport.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Records/SServerFightData_v2.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// 1403's code that shows no tip (it still counts as a failure).
constexpr std::int32_t kQuietFailure = 8;

std::unique_ptr<DoneBattleNet>& DoneBattleSlot() {
    static std::unique_ptr<DoneBattleNet> instance;
    return instance;
}

// Gives a copy of the list, empty when the roster has none, so callers can loop over it without a
// null test.
GameHeroMgr::HeroList FormationHeroes() {
    GameHeroMgr::HeroList* list = GameHeroMgr::Instance().GetHeroListByState(eHS_Fight);
    return list != nullptr ? *list : GameHeroMgr::HeroList{};
}

}  // namespace

DoneBattleNet& DoneBattleNet::Instance() {
    auto& slot = DoneBattleSlot();
    if (!slot) {
        slot = std::make_unique<DoneBattleNet>();
        // Runs again for an instance made after a reset, so each new instance has its reset
        // registered.
        ResetRegistry::Register(&DoneBattleNet::ResetInstance);
    }
    return *slot;
}

// References obtained from Instance() end here; the next call to Instance() builds a new object.
void DoneBattleNet::ResetInstance() { DoneBattleSlot().reset(); }

void DoneBattleNet::InstallReplies() {
    DoneBattleNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance());
}

// Writes the current key into the waiting copies themselves, as the cache hands out shared
// pointers. The cast gives null both for an empty cache place and for an object of another class,
// so either is passed over. The three fight logs hold the key inside sData, the last two requests
// hold it directly.
void DoneBattleNet::CheckFightKey() {
    const std::int64_t key = FightVerifyMgr::Instance().GetKey();
    CacheMsg& cache = CacheMsg::Instance();
    if (auto m = std::dynamic_pointer_cast<Msg_C_S_ReqFightVersify>(cache.GetCacheMsg(Msg_C_S_ReqFightVersify::kMsgType))) {
        if (m->sData.lKey != key) m->sData.lKey = key;
    }
    if (auto m = std::dynamic_pointer_cast<Msg_C_S_ReqFightVersifyEx>(
            cache.GetCacheMsg(Msg_C_S_ReqFightVersifyEx::kMsgType))) {
        if (m->sData.lKey != key) m->sData.lKey = key;
    }
    if (auto m = std::dynamic_pointer_cast<Msg_C_S_ReqFightVersifyEx1>(
            cache.GetCacheMsg(Msg_C_S_ReqFightVersifyEx1::kMsgType))) {
        if (m->sData.lKey != key) m->sData.lKey = key;
    }
    if (auto m = std::dynamic_pointer_cast<Msg_C_S_ReqFightVersify1>(
            cache.GetCacheMsg(Msg_C_S_ReqFightVersify1::kMsgType))) {
        if (m->lKey != key) m->lKey = key;
    }
    if (auto m = std::dynamic_pointer_cast<Msg_C_S_ReqBattleResult>(cache.GetCacheMsg(Msg_C_S_ReqBattleResult::kMsgType))) {
        if (m->lKey != key) m->lKey = key;
    }
}

// ---- results ----------------------------------------------------------------------------------

void DoneBattleNet::ReqBatleResult(std::int32_t nElementPointID, bool bBoomFight) {
    m_bIsReqBattle = false;
    LogicCommonNet::IsLock(true);
    auto msg = worldnet::NewRequest<Msg_C_S_ReqBattleResult>();
    if (!msg) return;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    msg->bStartBoom = bBoomFight;
    const auto row = worldnet::MapRow(hub.LastFlyMapID());
    // A map without a row counts as a main city, but the flag is set only when the fight is also a
    // speed fight.
    msg->bCityFight = (row == nullptr || row->IsMainCity()) && LogicCommon::GetInstance().IsSpeedFight();
    for (const auto& [monsterID, count] : hub.CurBattleRival()) {
        // The list carries one element per monster, not a count: id 12 with count 3 becomes 12,
        // 12, 12, and a count of 0 adds nothing.
        for (std::int32_t i = 0; i < count; ++i) msg->lstMonsterIDs.push_back(monsterID);
    }
    msg->nElementPointID = nElementPointID;
    msg->nDiff = hub.CurSceneMapPointID();
    msg->lKey = FightVerifyMgr::Instance().GetKey();
    // The waiting HP values are only copied; this method does not take them off the roster's
    // waiting list.
    for (const auto& [id, hp] : GameHeroMgr::Instance().WaitSynHeroHP()) msg->dicHeroHP.Set(id, hp);
    worldnet::Send(std::move(msg));
}

// Reports the outcome of a replayed server fight and tells the caller whether to wait for the
// answer. Waiting needs both a replay that says win and a fight that ended in success. With a won
// replay but bDoneSucc false, the request still goes out with bWin false, but there is no lock and
// the result is false.
bool DoneBattleNet::ReqServerFightResult(bool bDoneSucc) {
    const ServerFightMgr& replay = ServerFightMgr::Instance();
    // Keys start at 1; below that there is no replay to report, so nothing is sent or locked.
    if (replay.GetKey() < 1) return false;
    const bool bWait = replay.IsWin() && bDoneSucc;
    if (bWait) LogicCommonNet::IsLock(true);
    auto msg = worldnet::NewRequest<Msg_C_S_ReqFightResult>();
    if (!msg) return bWait;
    msg->lKey = replay.GetKey();
    msg->nElementPointID = 0;
    msg->bWin = bDoneSucc;
    worldnet::Send(std::move(msg));
    return bWait;
}

void DoneBattleNet::ReqFightVerify() {
    FightVerifyMgr& verify = FightVerifyMgr::Instance();
    auto msg = worldnet::NewRequest<Msg_C_S_ReqFightVersifyEx1>();
    if (!msg) return;
    // The log is copied into the request in its compact form, the one that WriteEx later puts on
    // the wire.
    msg->sData.SetDataEx(verify.GetFightData());
    msg->nFightRealTime = verify.GetFightRealTime();
    msg->nFightTime = verify.GetFightTimeEx();
    worldnet::Send(std::move(msg));
}

void DoneBattleNet::ReqFightVerify_v2(bool bCall) {
    ServerFightMgrEx& fight = ServerFightMgrEx::Instance();
    // With bCall true the request goes out without asking CanSendWin; otherwise that test decides.
    if (!bCall && !fight.CanSendWin()) return;
    auto msg = worldnet::NewRequest<Msg_C_S_ReqFightVersify1>();
    if (!msg) return;
    fight.FillFightVerifyRequest(*msg);
    worldnet::Send(std::move(msg));
}

void DoneBattleNet::ReqUpdateHeroHP(std::int32_t nElementPointID) {
    const GameHeroMgr::HeroList heroes = FormationHeroes();
    // With nobody in the fighting state there is no HP to report, so no request is made.
    if (heroes.empty()) return;
    auto msg = worldnet::NewRequest<Msg_C_S_ReqUpdateHP>();
    if (!msg) return;
    for (const auto& hero : heroes) {
        if (hero != nullptr) msg->dicHeroHP.Set(hero->OnlyID(), hero->HP());
    }
    msg->nElementPointID = nElementPointID;
    worldnet::Send(std::move(msg));
}

// ---- the verification's answers ------------------------------------------------------------------

bool DoneBattleNet::ProcessMsg(Msg_S_C_Ack_FightVerify& msg) {
    // Above fight server version 1 this older answer is swallowed: it counts as handled, but gives
    // no tip and does not reach FightVerifyMgr.
    if (ServerFightMgrEx::Instance().GetFightServerVer() > 1) return true;
    if (msg.nResult != 0) worldnet::Tip(eEnumType_DataError_ReLogin);
    FightVerifyMgr::Instance().AckServerVersify(msg.nResult == 0, msg.bShowTip, msg.bKill);
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_Ack_FightVerify1& msg) {
    // Result 0 passes, 8 fails without a tip, and any other value, say 5, fails with one. The next
    // call receives false for both kinds of failure.
    if (msg.nResult != 0 && msg.nResult != kQuietFailure) worldnet::Tip(eEnumType_DataError_ReLogin);
    FightVerifyMgr::Instance().AckServerVersify(msg.nResult == 0, msg.bShowTip, msg.bKill);
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_FightMonsterID& msg) {
    FightVerifyMgr::Instance().AckServerFightMonster(msg.dicMonsterID);
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_FightMonsterID_Single& msg) {
    // A reply without a record changes nothing, yet still counts as handled.
    if (msg.sMonsterID.has_value()) FightVerifyMgr::Instance().AckServerFightMonster_Single(*msg.sMonsterID);
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_Send_ServerFightResult& msg) {
    ServerFightMgrEx& fight = ServerFightMgrEx::Instance();
    // The list is the message's 100 entries, zeros after the values sent;
    // the list ends at the first -1. Whether the server may send a short list
    // without -1 is not known: such a list is played with its zeros, and said.
    if (msg.strJ1.has_value() && msg.strJ1->size() < msg.vFightRandMod.size() &&
        std::find(msg.strJ1->begin(), msg.strJ1->end(), FightRandList::kEnd) == msg.strJ1->end()) {
        DebugCustom::LogError(stage::Format("AckServerFightResult_v2, {0} numbers without an end mark, zeros follow",
                                            static_cast<std::int32_t>(msg.strJ1->size())));
    }
    // The numbers are replaced even when the reply brings no fight data, and they are in place
    // before the data is set.
    fight.InitFightRandMod(std::vector<std::int32_t>(msg.vFightRandMod.begin(), msg.vFightRandMod.end()));
    // The data is copied into an object of its own, so it does not depend on the lifetime of the
    // reply.
    if (msg.sData.has_value()) fight.SetServerFightData_v2(std::make_shared<SServerFightData_v2>(*msg.sData));
    return true;
}

// Brings the heroes' HP in line with the server, including deaths and revivals. A living hero
// going from 50 to 20 only gets the new HP; going from 50 to 0 also makes it die. A dead hero sent
// 30 returns to the fighting state with 30 HP.
bool DoneBattleNet::ProcessMsg(Msg_S_C_SendFightHeroHP& msg) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    bool bChanged = false;
    for (const CUpdateHeroHP& entry : msg.vHeroHP) {
        const auto hero = roster.FindHero(entry.m_lOnlyID, true);
        // An id that is not found is skipped alone; the other entries of the reply still count.
        if (hero == nullptr) continue;
        if (hero->State() == eHS_Dead) {
            // A dead hero with no HP stays as it is, so it neither dies a second time nor causes a
            // list reset.
            if (entry.m_nHP < 1) continue;
            hero->State(eHS_Fight);
            hero->HP(entry.m_nHP);
            hero->Die(false);
            bChanged = true;
            // The revival is complete here; the code below is for heroes that were not dead.
            continue;
        }
        if (hero->HP() != entry.m_nHP) hero->HP(entry.m_nHP);
        // Tested apart from the HP change, so a hero already at 0 but not yet marked dead is also
        // set to die.
        if (entry.m_nHP <= 0) {
            hero->SetDie();
            bChanged = true;
        }
    }
    // Only a death or a revival changes a hero's state, so plain HP changes skip the reset, and
    // several deaths in one reply cause just one.
    if (bChanged) roster.ResetHeroList();
    return true;
}
