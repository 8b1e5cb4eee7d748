/*
 * Sends the two kinds of fight request and carries their replies through to the fight map. For a
 * verified fight, ReqStartFight stores its arguments, sends them with the formation heroes'
 * records and starts the wait; result 0 then enters the map through the selection that
 * UpdateFightInfo stored beforehand, and a refusal undoes the map point. For a server-run fight,
 * ReqServerFightData empties the replay store, and both forms of the reply meet in
 * AckServerFightData, which fills that store before it enters the map. The singleton can be reset,
 * so callbacks registered here look it up through Instance() at each call and hold no pointer to
 * it.
 */
#include "Tervalo/Battle/FightStartNet.h"

#include <algorithm>
#include <string>

#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Battle/FightSetUp.h"
#include "Tervalo/Battle/MapFights.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightDataEx.h"
#include "Tervalo/Messages/Msg_C_S_ReqStartFight.h"
#include "Tervalo/Messages/Msg_S_C_AckFightData.h"
#include "Tervalo/Messages/Msg_S_C_AckFightDataEx.h"
#include "Tervalo/Messages/Msg_S_C_Ack_StartFight.h"
#include "Tervalo/Messages/Msg_S_C_Ack_VersifyHeroAttr.h"
#include "Tervalo/Messages/Routes/FightStartNetRoutes.h"
#include "Tervalo/ServerFight/DoneBattleNet.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/LogicCommonNetTips.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "TervaloUtil/Tables/CSceneMapPointPair.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"

namespace {

// The fight map of a fight the server runs.
constexpr std::int32_t kServerFightMap = 2;

// Instance and ResetInstance share this slot; the function-local static builds it on first use, so
// no static initialisation order matters.
std::unique_ptr<FightStartNet>& FightStartSlot() {
    static std::unique_ptr<FightStartNet> instance;
    return instance;
}

// The routing table holds its owner by reference; tests make the singleton
// anew, so the table holds this forwarder instead.
struct FightStartReplies {
    // The reply's type picks the ProcessMsg overload, so one template serves every reply type
    // registered with it.
    template <class Reply>
    bool ProcessMsg(Reply& msg) {
        return FightStartNet::Instance().ProcessMsg(msg);
    }
};

// Without a probe the answer is false, so fight starts and their answers go on as usual.
bool WaitsToReturnToTown() {
    const MainProbeLogic* probe = MainProbeLogic::GetInstance();
    return probe != nullptr && probe->IsWaitReturnCity();
}

// Returns a copy, so changes to the manager's own list cannot disturb a loop over the result. A
// missing list gives an empty one.
GameHeroMgr::HeroList FormationHeroes() {
    GameHeroMgr::HeroList* list = GameHeroMgr::Instance().GetHeroListByState(eHS_Fight);
    return list != nullptr ? *list : GameHeroMgr::HeroList{};
}

void RefreshScreens() { UIUpdate::Instance().NeedUpdateUI(true); }

// The map point and its fight that both start requests name.
template <class Request>
void NameFight(Request& msg, std::int32_t nElementPointID, std::int32_t nHardLv, std::int32_t nMonsterID,
               std::int32_t nNpcID, std::int32_t nNpcType) {
    msg.nElementPointID = nElementPointID;
    msg.nHardLv = nHardLv;
    msg.nMonsterID = nMonsterID;
    msg.nNpcID = nNpcID;
    msg.nNpcType = nNpcType;
}

}  // namespace

FightStartNet& FightStartNet::Instance() {
    auto& slot = FightStartSlot();
    // Runs on the first call and again after each reset, so every new instance registers its own
    // reset.
    if (!slot) {
        slot = std::make_unique<FightStartNet>();
        ResetRegistry::Register(&FightStartNet::ResetInstance);
    }
    return *slot;
}

void FightStartNet::ResetInstance() { FightStartSlot().reset(); }

void FightStartNet::InstallReplies() {
    // Static because the handlers keep using the forwarder long after this function has returned.
    static FightStartReplies replies;
    FightStartNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), replies);
}

// ---- the start of a verified fight --------------------------------------------------------------

void FightStartNet::ReqStartFight(std::int32_t nElementPointID, std::int32_t nHardLv, std::int32_t nMonsterID,
                                  std::int32_t nNpcID, std::int32_t nNpcType, bool bNeedMonster) {
    // Leaves before anything is stored, so the values of the start now loading or running stay as
    // they were.
    if (worldnet::StateIsOneOf({GameState::eLoading, GameState::eFight})) return;
    // With a return to town pending, the fought map point is undone but its monster stays, and no
    // request goes out.
    if (WaitsToReturnToTown()) {
        ClearStartFightResult(false);
        return;
    }
    if (StartWaits()) {
        DebugCustom::LogWarning("FightStartNet: no fight start of point " + std::to_string(nElementPointID) +
                                ": the start of point " + std::to_string(m_nElementPointID) +
                                " waits for its answer");
        // The condition asks through Instance() and captures nothing, so it stays valid if the
        // singleton is reset while the waiting display is up.
        LogicCommonNet::ShowWaitingWhile([] { return Instance().StartWaits(); });
        return;
    }
    // Stored before the send because the Msg_S_C_Ack_VersifyHeroAttr handler repeats the request
    // from these members.
    m_nElementPointID = nElementPointID;
    m_nHardLv = nHardLv;
    m_nMonsterID = nMonsterID;
    m_nNpcID = nNpcID;
    m_nNpcType = nNpcType;
    m_bNeedMonster = bNeedMonster;
    FightVerifyMgr::Instance().ClearData(true);
    auto msg = worldnet::NewRequest<Msg_C_S_ReqStartFight>();
    // Returns before the wait is marked, so a request that could not be made does not block the
    // next press.
    if (!msg) return;
    NameFight(*msg, nElementPointID, nHardLv, nMonsterID, nNpcID, nNpcType);
    msg->bNeedMonster = bNeedMonster;
    for (const auto& hero : FormationHeroes()) {
        // Empty entries and heroes without a positive id are left out of the request. Update runs
        // before FillProRecord, so the record is taken from the hero in its updated state.
        if (hero == nullptr || hero->OnlyID() <= 0) continue;
        hero->Update();
        S_HeroProData data;
        hero->FillProRecord(data);
        msg->lstHeroProData.push_back(std::move(data));
    }
    worldnet::Send(std::move(msg));
    // Any positive value marks the wait, whatever the clock's origin.
    m_lStartSentMs = std::max<std::int64_t>(MsgMgr::NowMilliseconds(), 1);
    // Reached only once the request was handed to Send, so an early return above leaves the start
    // time and the battle-request flag untouched.
    FightVerifyMgr::Instance().SetStartFightTime(false);
    DoneBattleNet::Instance().IsReqBattle(true);
}

bool FightStartNet::StartWaits() const {
    // With a start sent at 5000, this holds up to 14999; at 15000 the difference is 10000 and a
    // new start may go out. Running out of time does not clear the field, and a late answer is
    // still handled.
    return m_lStartSentMs > 0 && MsgMgr::NowMilliseconds() - m_lStartSentMs < kStartAnswerMs;
}

void FightStartNet::UpdateFightInfo(const CSceneMapPointPair* pair, std::int32_t nBossID, bool bCanLoad, bool bBoss,
                                    bool bPaTaBoss) {
    // Only the row's id is kept, so the caller's row need not outlive this call. The separate flag
    // tells "no row" apart from a row whose id is 0.
    m_bHasSelPair = pair != nullptr;
    m_nSelPairID = pair != nullptr ? pair->m_nID : 0;
    m_nBossID = nBossID;
    m_bIsCanLoad = bCanLoad;
    m_bBoss = bBoss;
    m_bPaTaBoss = bPaTaBoss;
}

void FightStartNet::StartChangMap() {
    std::shared_ptr<const CSceneMapPointPair> row;
    // The shared pointer keeps the row alive during the call below. With no selection, no table or
    // no such row, StartChangMap receives a null row and still runs.
    if (m_bHasSelPair) {
        if (const auto& table = CSceneMapPointTable::Instance()) row = table->GetSceneMapPointPair(m_nSelPairID);
    }
    MapFights::GetInstance().StartChangMap(row.get(), m_nBossID, m_bIsCanLoad, m_bBoss, m_bPaTaBoss);
}

void FightStartNet::InstallWorldAnswer() {
    LogicCommonNet::World().clearStartFightResult = [](bool bFlag) { Instance().ClearStartFightResult(bFlag); };
}

void FightStartNet::ClearStartFightResult(bool bDelMonster) {
    // The monster goes only on request: first its map point on the result screen, then the
    // creature itself, where an id of 0 means there is none to remove. The steps after this block
    // run for both values of the flag.
    if (bDelMonster) {
        if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) {
            screen->DelMonsterMapPoint(0);
            if (const std::uint64_t id = screen->m_lElementOnlyID; id != 0) GameMonsterMgr::GetInstance().RemoveMonster(id);
        }
    }
    if (GameMainLogic* town = GameMainLogic::GetInstance()) town->ShowBattleAnim(false, 0.0f, 0.0f, 0.0f);
    MapFights::GetInstance().SetMapPointID(-1, 0, 0, -10000.0f, -10000.0f);
}

// Closes the refused starts only: results 0 and 4 return from the handler before reaching it.
void FightStartNet::AfterClear() {
    LogicCommon& common = LogicCommon::GetInstance();
    if (common.IsSpeedFight()) common.ClearSpeedFight();
    RefreshScreens();
}

bool FightStartNet::ProcessMsg(Msg_S_C_Ack_StartFight& msg) {
    // Cleared before every other check, so any answer ends the wait, even one that is otherwise
    // ignored because a return to town is pending.
    m_lStartSentMs = 0;
    if (WaitsToReturnToTown()) return true;
    // Result 0 enters the fight and 4 only ends the wait. Result 3 is the one refusal that also
    // removes the monster; 2 adds a tip, and any other value is undone like 2 but without the tip.
    switch (msg.nResult) {
    case 0:
        StartChangMap();
        // The key must be stored before CheckFightKey runs, as that call takes no key of its own.
        FightVerifyMgr::Instance().SetKey(msg.lFightKey);
        DoneBattleNet::Instance().CheckFightKey();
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

bool FightStartNet::ProcessMsg(Msg_S_C_Ack_VersifyHeroAttr& /*msg*/) {
    DebugCustom::Log("-------------------AckVersifyHeroAttr---------------");
    // The fight heroes are refreshed first, so the repeated request carries their new values.
    GameHeroMgr::Instance().UpdateFightHero();
    // The server asks for the start again: it answered the one that waited.
    m_lStartSentMs = 0;
    // This only gets through because the wait was set to 0 above; otherwise StartWaits would
    // swallow the repeat for up to ten seconds. The members go in by value, so ReqStartFight can
    // safely write them again.
    ReqStartFight(m_nElementPointID, m_nHardLv, m_nMonsterID, m_nNpcID, m_nNpcType, m_bNeedMonster);
    return true;
}

// ---- a fight run by the server ----------------------------------------------------------------

void FightStartNet::ReqServerFightData(std::int32_t nElementPointID, std::int32_t nHardLv, std::int32_t nMonsterID,
                                       std::int32_t nNpcID, std::int32_t nNpcType) {
    // Only a running fight stops this request; unlike ReqStartFight, it may go out while loading.
    if (worldnet::StateIsOneOf({GameState::eFight})) return;
    // The value passed as nHardLv becomes the current scene map point id. AckServerFightData later
    // uses it to find the row that names the fight's cut-scenes.
    GameState::GetInstance().CurSceneMapPointID(nHardLv);
    ServerFightMgr& replay = ServerFightMgr::Instance();
    // The old record and the team flag are cleared before the request is made, so the reply cannot
    // meet leftovers of an earlier fight.
    replay.ClearData();
    replay.NeedLoadTeam(false);
    auto msg = worldnet::NewRequest<Msg_C_S_ReqFightDataEx>();
    if (!msg) return;
    NameFight(*msg, nElementPointID, nHardLv, nMonsterID, nNpcID, nNpcType);
    worldnet::Send(std::move(msg));
}

bool FightStartNet::ProcessMsg(Msg_S_C_AckFightData& msg) {
    // The result is passed on even without a record, so a refusal still closes the result screen
    // and shows its tip.
    if (!msg.sFightData.has_value()) {
        AckServerFightData(msg.nResult, nullptr, nullptr);
        return true;
    }
    std::shared_ptr<std::vector<std::optional<SArenaFightDetail>>> details;
    // The detail list is optional in this reply; when absent, the shared handler gets a null
    // pointer, not an empty list.
    if (msg.sFightData->sFightDetail.has_value()) {
        details = std::make_shared<std::vector<std::optional<SArenaFightDetail>>>(*msg.sFightData->sFightDetail);
    }
    AckServerFightData(msg.nResult, std::make_shared<SServerFightData>(*msg.sFightData), details);
    return true;
}

bool FightStartNet::ProcessMsg(Msg_S_C_AckFightDataEx& msg) {
    // Building from a range gives the entries the optional element type the shared handler takes.
    // Here the list pointer is never null, though the list may be empty.
    auto details = std::make_shared<std::vector<std::optional<SArenaFightDetail>>>(msg.sFightData.sFightDetail.begin(),
                                                                                  msg.sFightData.sFightDetail.end());
    AckServerFightData(msg.nResult, std::make_shared<SServerFightData>(msg.sFightData), details);
    return true;
}

void FightStartNet::AckServerFightData(std::int32_t nResult, const std::shared_ptr<SServerFightData>& record,
                                       const std::shared_ptr<std::vector<std::optional<SArenaFightDetail>>>& details) {
    GameState& shared = GameState::GetInstance();
    // A record that arrives during a fight is dropped, so it cannot replace the one being played.
    if (shared.GetGameState() == GameState::eFight) return;
    // Both 0 and 1 count as success. Result 3 also removes the monster's map point, but only while
    // a map point is set.
    if (nResult != 0 && nResult != 1) {
        if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->DoneFight();
        worldnet::Tip(eEnumType_DataError_ReLogin);
        if (nResult == 3 && shared.CurMapPointID() > 0) {
            if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->DelMonsterMapPoint(0);
        }
        return;
    }
    ServerFightMgr& replay = ServerFightMgr::Instance();
    // A record the store does not accept ends here, before any cut-scene is loaded or the map is
    // entered.
    if (!replay.SetServerFightData(record, details)) return;
    // The cut-scenes before and after the fight are loaded ahead of the map change. A missing id,
    // table or row skips them and the fight goes on.
    if (shared.CurSceneMapPointID() > 0) {
        if (const auto& table = CSceneMapPointTable::Instance()) {
            if (const auto row = table->GetSceneMapPointPair(shared.CurSceneMapPointID())) {
                CutSceneMgr::GetInstance().LoadCut(row->m_strCutBeforeFight, false);
                CutSceneMgr::GetInstance().LoadCut(row->m_strCutAfterFight, false);
            }
        }
    }
    if (const auto& enter = GameTransitions::Get().enterFightMap) enter(kServerFightMap);
    // A team still waiting for this record is placed now that the store holds it; clearing the
    // flag keeps it from being placed a second time.
    if (replay.NeedLoadTeam()) {
        FightSetUp::GetInstance().LoadTeamMember();
        replay.NeedLoadTeam(false);
    }
    RefreshScreens();
}

void FightStartNet::RefuseUnplacedFight(std::int32_t nFightMap, const std::string& strSide) {
    DebugCustom::LogWarning("GameMain: no fight on map " + std::to_string(nFightMap) + ": the " + strSide +
                            " cannot stand on its formation grid; the fight is refused");
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance())
        tips->ShowTips(LogicCommon::TableString(eEnumType_DataError_ReLogin));
    // False keeps the monster on the map, so the player can try the point again.
    ClearStartFightResult(false);
    LogicCommon& common = LogicCommon::GetInstance();
    if (common.IsSpeedFight()) common.ClearSpeedFight();
    // Takes back the flag that ReqStartFight raised, which the undo above does not touch.
    DoneBattleNet::Instance().IsReqBattle(false);
    UIUpdate::Instance().NeedUpdateUI(true);
}
