/*
 * Passes the battle code's questions and orders on to the manager or data object that owns the
 * answer, and keeps no state of its own. Data for replays comes out as copies: fighters and
 * monster teams are rewritten into the BattleHost structs, and attack queues are filled into a
 * fresh shared list. Managers reached by reference are called directly, while the tower screen is
 * a pointer that can be null and is tested on every use. A null queue or an empty optional means
 * there was nothing to hand over, which is not the same as an empty list.
 */
#include "Tervalo/GameFlow/GameBattleHost.h"

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Network/DoneBattleNet.h"
#include "Tervalo/Rank/PaTaLogic.h"
#include "Tervalo/Records/SArenaHeroInfo.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/Story/MapPlotMgr.h"

void GameBattleHost::ServerFightExSetOver() { ServerFightMgrEx::Instance().SetOverEx(); }

void GameBattleHost::ServerFightExSetStartFight() { ServerFightMgrEx::Instance().SetStartFight(); }

void GameBattleHost::ServerFightExCheckSkipAttack() { ServerFightMgrEx::Instance().CheckSkipAttack(); }

bool GameBattleHost::UseServerMonster() { return FightVerifyMgr::UseServerMonster(); }

// Looks the team up by the verification's current fight point. No team gives nullopt, while a team
// without monsters gives an engaged but empty vector, so a caller can tell the two apart.
std::optional<std::vector<BattleHost::ServerMonster>> GameBattleHost::GetServerFMonster() {
    const FightVerifyMgr& verify = FightVerifyMgr::Instance();
    const SFightMonsterID* team = verify.GetServerFMonster(verify.FightPointID());
    if (team == nullptr) return std::nullopt;
    std::vector<ServerMonster> out;
    out.reserve(team->lstMonster.size());
    for (const SMonsterInfo& m : team->lstMonster) {
        ServerMonster s;
        s.nOnlyID = static_cast<std::uint64_t>(m.nOnlyID);
        s.nMonsterID = m.nMonsterID;
        s.nPos = m.nPos;
        out.push_back(s);
    }
    return out;
}

void GameBattleHost::SetStartFightTime() { FightVerifyMgr::Instance().SetStartFightTime(true); }

void GameBattleHost::SortVerifyList() { FightVerifyMgr::Instance().SortList(); }

// Unlike the tower's limit below, this one is passed on without a condition, converted to the
// float GameMain takes.
void GameBattleHost::TournFightLimitTime() {
    GameMain::GetInstance().FightLimitTime(static_cast<float>(TournData::Instance().FightLimitTime()));
}

bool GameBattleHost::InPaTaFight() {
    const PaTaLogic* tower = PaTaLogic::GetInstance();
    return tower != nullptr && tower->InPaTaFight();
}

void GameBattleHost::PaTaFightLimitTime() {
    PaTaLogic* tower = PaTaLogic::GetInstance();
    if (tower == nullptr) return;
    // The optional is tested, not the number: a limit of 0 seconds would still be passed on, and
    // only a missing one leaves GameMain uncalled.
    if (const std::optional<float> seconds = tower->FightLimitTime()) GameMain::GetInstance().FightLimitTime(*seconds);
}

void GameBattleHost::EndPaTaFight() {
    PaTaLogic* tower = PaTaLogic::GetInstance();
    if (tower == nullptr) return;
    tower->InPaTaFight(false);
    tower->CountDownTime(0.0f);
}

void GameBattleHost::SetTournTargetDBID(std::int64_t lDBID) { TournData::Instance().SetTournTargetDBID(lDBID); }

void GameBattleHost::SetCartTargetDBID(std::int64_t lDBID) { CartData::GetInstance().SetCartTargetDBID(lDBID); }

bool GameBattleHost::IsMapPlot() { return MapPlotMgr::GetInstance().IsMapPlot(); }

void GameBattleHost::MapPlotFightWin(bool bWin) { MapPlotMgr::GetInstance().FightWin(bWin); }
namespace {

// Copies the rival records field by field, in list order. The result owns its skill lists, so it
// stays valid after the callers' local Rivals list is gone; an empty list gives an empty vector.
std::vector<BattleHost::ServerFighter> ToServerFighters(const ServerFightMgr::Rivals& rivals) {
    std::vector<BattleHost::ServerFighter> out;
    for (const SServerFightCharData& f : rivals) {
        BattleHost::ServerFighter s;
        s.lOnlyID = f.lOnlyID;
        s.nID = f.nID;
        s.nPosition = f.nPosition;
        s.nMaxHP = f.nMaxHP;
        s.nHP = f.nHP;
        s.nCDTime = f.nCDTime;
        // Both lists are copied in their own order, so a skill id and a level keep the index they
        // had in the record.
        s.lstSkillID.assign(f.lstSkillID.begin(), f.lstSkillID.end());
        s.lstSkillLv.assign(f.lstSkillLv.begin(), f.lstSkillLv.end());
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace

bool GameBattleHost::ServerFightHasData() { return ServerFightMgr::Instance().HasData(); }

void GameBattleHost::SetServerFightNeedLoadTeam(bool bNeed) { ServerFightMgr::Instance().NeedLoadTeam(bNeed); }

std::vector<BattleHost::ServerFighter> GameBattleHost::ServerFightHeroes() {
    ServerFightMgr::Rivals list;
    ServerFightMgr::Instance().GetHeroRival(list);
    return ToServerFighters(list);
}

std::vector<BattleHost::ServerFighter> GameBattleHost::ServerFightRivals() {
    ServerFightMgr::Rivals list;
    ServerFightMgr::Instance().GetMonsterRival(list);
    return ToServerFighters(list);
}

void GameBattleHost::ServerFightAddTeamMember(std::int32_t nPos, std::uint64_t uOnlyID) {
    ServerFightMgr::Instance().AddTeamMember(nPos, uOnlyID);
}

// The list is made first and filled in place. If the manager answers false it is dropped and null
// returned, so a non-null result means the manager accepted the request.
CTimeManger::AttackQueue GameBattleHost::ServerFightAttackQueue() {
    auto queue = std::make_shared<std::list<CTimeManger::CAttackData>>();
    if (!ServerFightMgr::Instance().GetAttackQueue(*queue)) return nullptr;
    return queue;
}

void GameBattleHost::ServerFightSetOver() { ServerFightMgr::Instance().SetOver(false); }

// No conversion is needed here as it is for the server fight: ArenaList is already the type the
// manager fills.
BattleHost::ArenaList GameBattleHost::ArenaHeroRival() {
    ArenaList list;
    ArenaFightMgr::Instance().GetArenaHeroRival(list);
    return list;
}

BattleHost::ArenaList GameBattleHost::ArenaRival() {
    ArenaList list;
    ArenaFightMgr::Instance().GetArenaRival(list);
    return list;
}

bool GameBattleHost::ArenaIsMonster() { return ArenaFightMgr::Instance().IsMonster(); }

void GameBattleHost::ArenaAddTeamMember(std::int32_t nPos, std::uint64_t uOnlyID) {
    ArenaFightMgr::Instance().AddTeamMember(nPos, uOnlyID);
}

// Keeps the same contract as ServerFightAttackQueue, with the arena manager as the source.
CTimeManger::AttackQueue GameBattleHost::ArenaAttackQueue() {
    auto queue = std::make_shared<std::list<CTimeManger::CAttackData>>();
    if (!ArenaFightMgr::Instance().GetAttackQueue(*queue)) return nullptr;
    return queue;
}

void GameBattleHost::ArenaSetOverEx() { ArenaFightMgr::Instance().SetOverEx(); }

void GameBattleHost::ArenaCheckSkipAttack() { ArenaFightMgr::Instance().CheckSkipAttack(); }

void GameBattleHost::SetCurFightRanking(std::int32_t nRanking) { ArenaFightMgr::Instance().SetCurFightRanking(nRanking); }

void GameBattleHost::SetIsArenaFight(bool bArena) { ArenaFightMgr::Instance().IsArenaFight(bArena); }

void GameBattleHost::ReleaseBattleRequest() { DoneBattleNet::Instance().IsReqBattle(false); }
