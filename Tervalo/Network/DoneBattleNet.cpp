#include "Tervalo/Network/DoneBattleNet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/MapFightHost.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/MSG_S_C_AckBattleResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqBattleResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightDataEx.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify1.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx1.h"
#include "Tervalo/Messages/Msg_C_S_ReqStartFight.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateHP.h"
#include "Tervalo/Messages/Msg_S_C_AckFightData.h"
#include "Tervalo/Messages/Msg_S_C_AckFightDataEx.h"
#include "Tervalo/Messages/Msg_S_C_AckFightResult.h"
#include "Tervalo/Messages/Msg_S_C_Ack_FightVerify.h"
#include "Tervalo/Messages/Msg_S_C_Ack_FightVerify1.h"
#include "Tervalo/Messages/Msg_S_C_Ack_StartFight.h"
#include "Tervalo/Messages/Msg_S_C_Ack_VersifyHeroAttr.h"
#include "Tervalo/Messages/Msg_S_C_FightMonsterID.h"
#include "Tervalo/Messages/Msg_S_C_FightMonsterID_Single.h"
#include "Tervalo/Messages/Msg_S_C_SendFightHeroHP.h"
#include "Tervalo/Messages/Msg_S_C_Send_ServerFightResult.h"
#include "Tervalo/Messages/Routes/DoneBattleNetRoutes.h"
#include "Tervalo/Network/DoneBattleHost.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/LogicCommonNetTips.h"
#include "Tervalo/Network/LogicCommonNetWorldSupport.h"
#include "Tervalo/Records/SServerFightData_v2.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "TervaloUtil/Tables/CSceneMapPointPair.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// 1403's code that shows no tip (it still counts as a failure).
constexpr std::int32_t kQuietFailure = 8;
// The fight map of a fight the server runs.
constexpr std::int32_t kServerFightMap = 2;

std::unique_ptr<DoneBattleNet>& DoneBattleSlot() {
    static std::unique_ptr<DoneBattleNet> instance;
    return instance;
}

bool WaitsToReturnToTown() {
    const MainProbeLogic* probe = MainProbeLogic::GetInstance();
    return probe != nullptr && probe->IsWaitReturnCity();
}

GameHeroMgr::HeroList FormationHeroes() {
    GameHeroMgr::HeroList* list = GameHeroMgr::Instance().GetHeroListByState(MapFightHost::eHS_Fight);
    return list != nullptr ? *list : GameHeroMgr::HeroList{};
}

void RefreshScreens() { UIUpdate::Instance().NeedUpdateUI(true); }

}  // namespace

DoneBattleNet& DoneBattleNet::Instance() {
    auto& slot = DoneBattleSlot();
    if (!slot) {
        slot = std::make_unique<DoneBattleNet>();
        ResetRegistry::Register(&DoneBattleNet::ResetInstance);
    }
    return *slot;
}

void DoneBattleNet::ResetInstance() { DoneBattleSlot().reset(); }

void DoneBattleNet::InstallReplies() {
    DoneBattleNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance());
}

// ---- the start of a verified fight --------------------------------------------------------------

void DoneBattleNet::ReqStartFight(std::int32_t nElementPointID, std::int32_t nHardLv, std::int32_t nMonsterID,
                                  std::int32_t nNpcID, std::int32_t nNpcType, bool bNeedMonster) {
    if (worldnet::StateIsOneOf({GameState::eLoading, GameState::eFight})) return;
    if (WaitsToReturnToTown()) {
        ClearStartFightResult(false);
        return;
    }
    m_nElementPointID = nElementPointID;
    m_nHardLv = nHardLv;
    m_nMonsterID = nMonsterID;
    m_nNpcID = nNpcID;
    m_nNpcType = nNpcType;
    m_bNeedMonster = bNeedMonster;
    FightVerifyMgr::Instance().ClearData(true);
    auto msg = worldnet::NewRequest<Msg_C_S_ReqStartFight>();
    if (!msg) return;
    msg->nElementPointID = nElementPointID;
    msg->nHardLv = nHardLv;
    msg->nMonsterID = nMonsterID;
    msg->nNpcID = nNpcID;
    msg->nNpcType = nNpcType;
    msg->bNeedMonster = bNeedMonster;
    for (const auto& hero : FormationHeroes()) {
        if (hero == nullptr || hero->OnlyID() <= 0) continue;
        hero->Update();
        S_HeroProData data;
        data.InitLocalData(hero.get());
        msg->lstHeroProData.push_back(std::move(data));
    }
    worldnet::Send(std::move(msg));
    FightVerifyMgr::Instance().SetStartFightTime(false);
    m_bIsReqBattle = true;
}

void DoneBattleNet::UpdateFightInfo(const CSceneMapPointPair* pair, std::int32_t nBossID, bool bCanLoad, bool bBoss,
                                    bool bPaTaBoss) {
    m_bHasSelPair = pair != nullptr;
    m_nSelPairID = pair != nullptr ? pair->m_nID : 0;
    m_nBossID = nBossID;
    m_bIsCanLoad = bCanLoad;
    m_bBoss = bBoss;
    m_bPaTaBoss = bPaTaBoss;
}

void DoneBattleNet::StartChangMap() {
    std::shared_ptr<const CSceneMapPointPair> row;
    if (m_bHasSelPair) {
        if (const auto& table = CSceneMapPointTable::Instance()) row = table->GetSceneMapPointPair(m_nSelPairID);
    }
    GameLogicManager::GetInstance().StartChangMap(row.get(), m_nBossID, m_bIsCanLoad, m_bBoss, m_bPaTaBoss);
}

void DoneBattleNet::ClearStartFightResult(bool bDelMonster) {
    if (bDelMonster) {
        DoneBattleHost& result = DoneBattleHostSlot::Get();
        result.DelMonsterMapPoint(0);
        if (const std::uint64_t id = result.ElementOnlyID(); id != 0) GameMonsterMgr::GetInstance().RemoveMonster(id);
    }
    if (GameMainLogic* town = GameMainLogic::GetInstance()) town->ShowBattleAnim(false, 0.0f, 0.0f, 0.0f);
    GameLogicManager::GetInstance().SetMapPointID(-1, 0, 0, -10000.0f, -10000.0f);
}

void DoneBattleNet::AfterClear() {
    LogicCommon& common = LogicCommon::GetInstance();
    if (common.IsSpeedFight()) common.ClearSpeedFight();
    RefreshScreens();
}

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

bool DoneBattleNet::ProcessMsg(Msg_S_C_Ack_StartFight& msg) {
    if (WaitsToReturnToTown()) return true;
    switch (msg.nResult) {
    case 0:
        StartChangMap();
        FightVerifyMgr::Instance().SetKey(msg.lFightKey);
        CheckFightKey();
        RefreshScreens();
        return true;
    case 2:
        worldnet::ShowTip(LogicCommon::TableString(eEnumType_TPNone));
        ClearStartFightResult(false);
        break;
    case 3:
        ClearStartFightResult(true);
        break;
    case 4:
        return true;
    default:
        ClearStartFightResult(false);
        break;
    }
    AfterClear();
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_Ack_VersifyHeroAttr& /*msg*/) {
    DebugCustom::Log("-------------------AckVersifyHeroAttr---------------");
    GameHeroMgr::Instance().UpdateFightHero();
    ReqStartFight(m_nElementPointID, m_nHardLv, m_nMonsterID, m_nNpcID, m_nNpcType, m_bNeedMonster);
    return true;
}

// ---- a fight run by the server ----------------------------------------------------------------

void DoneBattleNet::ReqServerFightData(std::int32_t nElementPointID, std::int32_t nHardLv, std::int32_t nMonsterID,
                                       std::int32_t nNpcID, std::int32_t nNpcType) {
    if (worldnet::StateIsOneOf({GameState::eFight})) return;
    GameLogicManager::GetInstance().CurSceneMapPointID(nHardLv);
    ServerFightMgr& replay = ServerFightMgr::Instance();
    replay.ClearData();
    replay.NeedLoadTeam(false);
    auto msg = worldnet::NewRequest<Msg_C_S_ReqFightDataEx>();
    if (!msg) return;
    msg->nElementPointID = nElementPointID;
    msg->nHardLv = nHardLv;
    msg->nMonsterID = nMonsterID;
    msg->nNpcID = nNpcID;
    msg->nNpcType = nNpcType;
    worldnet::Send(std::move(msg));
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_AckFightData& msg) {
    if (!msg.sFightData.has_value()) {
        AckServerFightData(msg.nResult, nullptr, nullptr);
        return true;
    }
    std::shared_ptr<std::vector<std::optional<SArenaFightDetail>>> details;
    if (msg.sFightData->sFightDetail.has_value()) {
        details = std::make_shared<std::vector<std::optional<SArenaFightDetail>>>(*msg.sFightData->sFightDetail);
    }
    AckServerFightData(msg.nResult, std::make_shared<SServerFightData>(*msg.sFightData), details);
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_AckFightDataEx& msg) {
    auto details = std::make_shared<std::vector<std::optional<SArenaFightDetail>>>(msg.sFightData.sFightDetail.begin(),
                                                                                  msg.sFightData.sFightDetail.end());
    AckServerFightData(msg.nResult, std::make_shared<SServerFightData>(msg.sFightData), details);
    return true;
}

void DoneBattleNet::AckServerFightData(std::int32_t nResult, const std::shared_ptr<SServerFightData>& record,
                                       const std::shared_ptr<std::vector<std::optional<SArenaFightDetail>>>& details) {
    GameMain& game = GameMain::GetInstance();
    if (game.GetGameState() == GameState::eFight) return;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    if (nResult != 0 && nResult != 1) {
        DoneBattleHost& result = DoneBattleHostSlot::Get();
        result.DoneFight();
        worldnet::Tip(eEnumType_DataError_ReLogin);
        if (nResult == 3 && hub.CurMapPointID() > 0) result.DelMonsterMapPoint(0);
        return;
    }
    ServerFightMgr& replay = ServerFightMgr::Instance();
    if (!replay.SetServerFightData(record, details)) return;
    if (hub.CurSceneMapPointID() > 0) {
        if (const auto& table = CSceneMapPointTable::Instance()) {
            if (const auto row = table->GetSceneMapPointPair(hub.CurSceneMapPointID())) {
                CutSceneMgr::GetInstance().LoadCut(row->m_strCutBeforeFight, false);
                CutSceneMgr::GetInstance().LoadCut(row->m_strCutAfterFight, false);
            }
        }
    }
    game.EnterFightMap(kServerFightMap);
    if (replay.NeedLoadTeam()) {
        game.LoadTeamMember();
        replay.NeedLoadTeam(false);
    }
    RefreshScreens();
}

// ---- results ----------------------------------------------------------------------------------

void DoneBattleNet::ReqBatleResult(std::int32_t nElementPointID, bool bBoomFight) {
    m_bIsReqBattle = false;
    DoneBattleHost& result = DoneBattleHostSlot::Get();
    result.WaitServerResult(true);
    LogicCommonNet::IsLock(true);
    auto msg = worldnet::NewRequest<Msg_C_S_ReqBattleResult>();
    if (!msg) return;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    msg->bStartBoom = bBoomFight;
    const auto row = worldnet::MapRow(hub.LastFlyMapID());
    msg->bCityFight = (row == nullptr || row->IsMainCity()) && LogicCommon::GetInstance().IsSpeedFight();
    for (const auto& [monsterID, count] : hub.CurBattleRival()) {
        for (std::int32_t i = 0; i < count; ++i) msg->lstMonsterIDs.push_back(monsterID);
    }
    msg->nElementPointID = nElementPointID;
    msg->nDiff = hub.CurSceneMapPointID();
    msg->lKey = FightVerifyMgr::Instance().GetKey();
    for (const auto& [id, hp] : GameHeroMgr::Instance().WaitSynHeroHP()) msg->dicHeroHP.Set(id, hp);
    worldnet::Send(std::move(msg));
}

void DoneBattleNet::ReqServerFightResult(bool bDoneSucc) {
    const ServerFightMgr& replay = ServerFightMgr::Instance();
    if (replay.GetKey() < 1) return;
    if (replay.IsWin() && bDoneSucc) {
        DoneBattleHostSlot::Get().WaitServerResult(true);
        LogicCommonNet::IsLock(true);
    }
    auto msg = worldnet::NewRequest<Msg_C_S_ReqFightResult>();
    if (!msg) return;
    msg->lKey = replay.GetKey();
    msg->nElementPointID = 0;
    msg->bWin = bDoneSucc;
    worldnet::Send(std::move(msg));
}

void DoneBattleNet::ResultArrived() {
    DoneBattleHost& result = DoneBattleHostSlot::Get();
    if (result.NeedDone()) {
        DebugCustom::Log("ServerResult->DoneFight");
        result.DoneFight();
    }
    result.ClearElement();
    LogicCommonNet::IsLock(false);
    result.WaitServerResult(false);
}

bool DoneBattleNet::ProcessMsg(MSG_S_C_AckBattleResult& msg) {
    DoneBattleHostSlot::Get().AddBattleResult(msg);
    ResultArrived();
    if (GameMainLogic* town = GameMainLogic::GetInstance()) town->ShowBattleAnim(false, 0.0f, 0.0f, 0.0f);
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_AckFightResult& msg) {
    DoneBattleHostSlot::Get().AddServerFightResult(msg);
    ResultArrived();
    return true;
}

void DoneBattleNet::ReqFightVerify() {
    FightVerifyMgr& verify = FightVerifyMgr::Instance();
    auto msg = worldnet::NewRequest<Msg_C_S_ReqFightVersifyEx1>();
    if (!msg) return;
    msg->sData.SetDataEx(verify.GetFightData());
    msg->nFightRealTime = verify.GetFightRealTime();
    msg->nFightTime = verify.GetFightTimeEx();
    worldnet::Send(std::move(msg));
}

void DoneBattleNet::ReqFightVerify_v2(bool bCall) {
    ServerFightMgrEx& fight = ServerFightMgrEx::Instance();
    if (!bCall && !fight.CanSendWin()) return;
    auto msg = worldnet::NewRequest<Msg_C_S_ReqFightVersify1>();
    if (!msg) return;
    fight.FillFightVerifyRequest(*msg);
    worldnet::Send(std::move(msg));
}

void DoneBattleNet::ReqUpdateHeroHP(std::int32_t nElementPointID) {
    const GameHeroMgr::HeroList heroes = FormationHeroes();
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
    if (ServerFightMgrEx::Instance().GetFightServerVer() > 1) return true;
    if (msg.nResult != 0) worldnet::Tip(eEnumType_DataError_ReLogin);
    FightVerifyMgr::Instance().AckServerVersify(msg.nResult == 0, msg.bShowTip, msg.bKill);
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_Ack_FightVerify1& msg) {
    if (msg.nResult != 0 && msg.nResult != kQuietFailure) worldnet::Tip(eEnumType_DataError_ReLogin);
    FightVerifyMgr::Instance().AckServerVersify(msg.nResult == 0, msg.bShowTip, msg.bKill);
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_FightMonsterID& msg) {
    FightVerifyMgr::Instance().AckServerFightMonster(msg.dicMonsterID);
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_FightMonsterID_Single& msg) {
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
    fight.InitFightRandMod(std::vector<std::int32_t>(msg.vFightRandMod.begin(), msg.vFightRandMod.end()));
    if (msg.sData.has_value()) fight.SetServerFightData_v2(std::make_shared<SServerFightData_v2>(*msg.sData));
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_SendFightHeroHP& msg) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    bool bChanged = false;
    for (const CUpdateHeroHP& entry : msg.vHeroHP) {
        const auto hero = roster.FindHero(entry.m_lOnlyID, true);
        if (hero == nullptr) continue;
        if (hero->State() == MapFightHost::eHS_Dead) {
            if (entry.m_nHP < 1) continue;
            hero->State(MapFightHost::eHS_Fight);
            hero->HP(entry.m_nHP);
            hero->Die(false);
            bChanged = true;
            continue;
        }
        if (hero->HP() != entry.m_nHP) hero->HP(entry.m_nHP);
        if (entry.m_nHP <= 0) {
            hero->SetDie();
            bChanged = true;
        }
    }
    if (bChanged) roster.ResetHeroList();
    return true;
}
