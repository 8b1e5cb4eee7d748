// The manager of the verified fight: the settings, the server's list, the
// fighters as their models load, the start, the check against the server's
// result, the outcome and the request that reports it.

#include "Tervalo/ServerFight/ServerFightMgrEx.h"

#include "Fight/CFormularData.h"
#include "Stage/core/FrameClock.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/ServerFight/DoneBattleNet.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Records/SServerFightData_v2.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/ServerFight/FightReplay.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/UIGameMainUI.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include <chrono>

namespace {

// CanSendWin arms m_fOverWaitTime with this value, and Update counts it down before OverWait sends
// the request.
constexpr float kOverWaitSeconds = 5.0f;
// The pause AutoFight makes after the start and after each turn that is not the last, so the
// simulation is spread over frames. RunFightNow does the same turns without it.
constexpr float kTurnWaitSeconds = 0.01f;
constexpr std::size_t kSettingsItems = 4;

// Milliseconds of the monotonic clock, from 1 on: 0 stays "not started".
std::int64_t MonotonicMs() {
    // The added 1 drops out when two readings are subtracted, so durations stay exact.
    const auto now = stage::FrameClock::GetInstance().MonotonicNow();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + 1;
}

bool AnyAlive(const std::vector<std::shared_ptr<SVersifyFightCharData>>& side) {
    // Position 0 marks an entry that does not count as a fighter. An empty side has nobody alive,
    // so IsAllDie is true for it.
    return std::any_of(side.begin(), side.end(), [](const auto& f) { return f != nullptr && f->nPosition != 0 && f->nHP > 0; });
}

// The diagnostic report goes to the position log (request 205 when the server
// asks for it), at the main role's position; at the origin without one.
void ReportFightState(const std::string& text) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    LogicCommonNet::ReqChangeMainRolePos(text, role != nullptr ? role->GetPos() : stage::Vector3(0.0f, 0.0f, 0.0f));
}

}  // namespace

// Without a source of its own the manager draws from the server's list, so m_pDraws is never null
// afterwards and the clear methods can restart it without a test.
ServerFightMgrEx::ServerFightMgrEx(std::shared_ptr<IFightDraws> draws) : m_pDraws(std::move(draws)) {
    if (m_pDraws == nullptr) m_pDraws = m_pRandList;
    m_pFightData = std::make_shared<SVersifyFightData>();
    m_pFightDataEx = std::make_shared<SVersifyFightData>();
}

ServerFightMgrEx& ServerFightMgrEx::Instance() {
    static ServerFightMgrEx instance;
    return instance;
}

bool ServerFightMgrEx::HasMainRole() { return GamePlayerMgr::GetInstance().GetMaster() != nullptr; }

// ---- settings and the list ---------------------------------------------------------------------

void ServerFightMgrEx::InitServerDataEx(const stage::NullableString& text) {
    if (text.IsNullOrEmpty()) return;
    const std::vector<std::string> items = stage::Split(text.Value(), GlobleConfig::SplitSymbol_Part());
    // The array starts with the settings in force, so an item that is missing or unreadable leaves
    // its setting alone. With the three items 2, x and 1, the version becomes 2, the over type
    // becomes 1, the wait type and the connect rate stay, and the error is logged.
    std::array<std::int32_t, kSettingsItems> values{m_nFightServerVer, static_cast<std::int32_t>(m_eSFWaitType),
                                                    static_cast<std::int32_t>(m_eSFOverType),
                                                    m_nSameActSkillConnectRate};
    bool bad = items.size() < kSettingsItems;
    for (std::size_t i = 0; i < kSettingsItems && i < items.size(); ++i) {
        // The number is read into a local first, so a failed parse cannot touch the kept value.
        std::int32_t v = 0;
        if (stage::TryParseInt32(items[i], v)) {
            values[i] = v;
        } else {
            bad = true;
        }
    }
    // The server sends four numbers; what does not read keeps its value.
    if (bad) DebugCustom::LogError("InitServerDataEx, settings not all read: " + text.Value());
    m_nFightServerVer = values[0];
    m_eSFWaitType = static_cast<E_ServerFightWaitType>(values[1]);
    m_eSFOverType = static_cast<E_ServerFightOverType>(values[2]);
    m_nSameActSkillConnectRate = values[3];
}

void ServerFightMgrEx::InitFightRandMod(const std::optional<std::vector<std::int32_t>>& values) {
    if (!values.has_value()) return;
    // This must come before Assign, because it empties m_pRandList. It also sets
    // m_bNeedWaitAtuoFight anew: true when fighters are already loaded, false when there are none.
    ClearData_Re();
    m_pRandList->Assign(*values);
    // A list may be shorter than the maximum if it carries the end mark. A short list without one
    // is logged but still used.
    const bool ended = std::find(values->begin(), values->end(), FightRandList::kEnd) != values->end();
    if (!ended && m_pRandList->Numbers().size() < FightRandList::kMaxNumbers) {
        DebugCustom::LogError(stage::Format("InitFightRandMod, {0} numbers without an end mark",
                                            static_cast<std::int32_t>(m_pRandList->Numbers().size())));
    }
    // With no fighters loaded yet the list just waits here; SetStartFight finds it filled and
    // starts the simulation itself.
    if (!m_bNeedWaitAtuoFight) return;
    // Lowered before either way out, so one list starts at most one simulation from here. When the
    // request is still out, the start is left to SetStartFight.
    m_bNeedWaitAtuoFight = false;
    const std::int32_t count = static_cast<std::int32_t>(m_lstAllList.size());
    // The models still load while the fight-start request is out.
    if (DoneBattleNet::Instance().IsReqBattle()) {
        ReportFightState(stage::Format("InitFightRandMod Fail LoadCount:{0}", count));
        return;
    }
    SimulationFight();
    ReportFightState(stage::Format("InitFightRandMod.SimulationFight Succ LoadCount:{0}", count));
}

std::int32_t ServerFightMgrEx::GetFightRandMod(bool b100, std::int32_t nMax, bool /*bLog*/) {
    // Reads the server's list directly, not m_pDraws, and asks for the kind of draw used for a
    // miss.
    return m_pRandList->GetFightRandMod(b100, nMax, eFightDraw::Miss);
}

// ---- the fighters --------------------------------------------------------------------------------

void ServerFightMgrEx::AddMonster(const std::shared_ptr<SVersifyFightCharData>& pData, bool bMy,
                                  const std::shared_ptr<CBiology>& pMonster) {
    if (pData == nullptr || pMonster == nullptr || m_nFightServerVer <= 1) return;
    // The position is claimed before anything is built, so a second fighter for the same position
    // changes none of the lists.
    if (!AddTeamMember(pData->nPosition, pMonster->GetUid())) return;
    // The fight works on a record of its own; the resets below are not written to pData.
    auto f = std::make_shared<SVersifyFightCharData>();
    f->SetData(pData);
    // nInitCDTime keeps the unmodified interval. CheckFightCDTimeChange works out nCDTime from it
    // again whenever the speed changes.
    f->nTempFightTime = f->nInitCDTime = f->nCDTime;
    f->nBeginHP = f->nHP;
    InitRectifyCharFormularData(pMonster, f->formulardata);
    CheckRectifyCharSkillData(*f);
    (bMy ? m_pFightData->lstHero : m_pFightData->lstMonster).push_back(f);
    // The side's list and the full list share one record, so a change made through one is seen
    // through the other.
    m_lstAllList.push_back(f);
}

bool ServerFightMgrEx::AddFighter(const std::shared_ptr<SVersifyFightCharData>& pData, bool bMy,
                                  std::uint64_t uCreature) {
    // Unlike AddMonster, this takes pData itself into the lists, asks for no version and leaves
    // the formula and skill data as they come. The caller's record is therefore changed by the
    // fight.
    if (pData == nullptr || !AddTeamMember(pData->nPosition, uCreature)) return false;
    pData->nTempFightTime = pData->nInitCDTime = pData->nCDTime;
    pData->nBeginHP = pData->nHP;
    (bMy ? m_pFightData->lstHero : m_pFightData->lstMonster).push_back(pData);
    m_lstAllList.push_back(pData);
    return true;
}

bool ServerFightMgrEx::AddTeamMember(std::int32_t nPos, std::uint64_t id) {
    // The first owner of a position keeps it. Both ways of adding a fighter rely on the false
    // returned here to stop.
    if (m_dicMemberID.Find(nPos) != nullptr) {
        DebugCustom::LogError(stage::Format("AddTeamMember, same key:{0}", nPos));
        return false;
    }
    m_dicMemberID.Set(nPos, id);
    return true;
}

std::uint64_t ServerFightMgrEx::GetMemberID(std::int32_t nPos) const {
    const std::uint64_t* id = m_dicMemberID.Find(nPos);
    // 0 stands for a position nobody has claimed.
    return id != nullptr ? *id : 0;
}

void ServerFightMgrEx::SortList() {
    // Entries are read without a null test, which holds because both ways of adding a fighter
    // refuse null. Positions are unique, so the side lists and the full list end up in one agreed
    // order.
    const auto byPos = [](const auto& a, const auto& b) { return a->nPosition < b->nPosition; };
    std::stable_sort(m_pFightData->lstHero.begin(), m_pFightData->lstHero.end(), byPos);
    std::stable_sort(m_pFightData->lstMonster.begin(), m_pFightData->lstMonster.end(), byPos);
    std::stable_sort(m_lstAllList.begin(), m_lstAllList.end(), byPos);
}

// ---- start, simulation, check ----------------------------------------------------------------------

void ServerFightMgrEx::SetStartFight() {
    // A cart or tournament fight is never verified this way.
    if (CMonster::IsArenaFight()) return;
    // GetFightRealTime measures from here; until then it returns -1.
    m_lStartFightTime = MonotonicMs();
    SortList();
    // The random list and the loaded fighters can arrive in either order. If the list is here the
    // simulation starts now; if not, InitFightRandMod starts it when the list comes.
    if (!m_pRandList->Empty()) {
        SimulationFight();
    } else {
        m_bNeedWaitAtuoFight = true;
    }
}

void ServerFightMgrEx::SimulationFight() {
    // After a successful check the result stands, and no further simulation starts from here until
    // one of the clear methods lowers m_bCheckSucc.
    if (m_nFightServerVer <= 1 || m_bCheckSucc) return;
    // Lowered until FinishRun raises it again, so IsCanServerFight is false while turns are being
    // simulated.
    m_pFightData->bCanFight = false;
    // AutoFight takes its record from this member, so it has to be set before the coroutine is
    // created.
    m_pTmpFightData = m_pFightData;
    CreateFightCoroutine();
}

namespace {

// A custom skill as the verified fight reads it: its icon skill's rows, its
// school, its target kind and its reach.
class PlayersCustomSkills : public IFightCustomSkills {
public:
    bool IsCustomSkill(std::int64_t nSkillID) const override {
        return GameCustomSkillMgr::GetInstance().IsCustomSkill(nSkillID);
    }
    bool GetCustomSkill(std::int64_t nSkillID, FightCustomSkill& out) const override {
        const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(nSkillID);
        // An unknown skill leaves out untouched. A known one is copied field by field, so the
        // fight keeps no pointer into the skill manager.
        if (skill == nullptr) return false;
        out.nSkillIcon = skill->nSkillIcon;
        out.nChildType = skill->nChildType;
        out.nSkillObjectType = skill->nSkillObjectType;
        out.bIsLongRange = skill->bIsLongRange;
        return true;
    }
};

}  // namespace

std::shared_ptr<const IFightCustomSkills> ServerFightMgrEx::PlayerCustomSkills() {
    // The adapter has no state, so one instance serves every run.
    static const auto skills = std::make_shared<const PlayersCustomSkills>();
    return skills;
}

void ServerFightMgrEx::CreateFightCoroutine() {
    stage::SceneNode* root = GameData::GetInstance().GetGameMainUI();
    UIGameMainUI* ui = root != nullptr ? root->GetComponent<UIGameMainUI>() : nullptr;
    // The coroutine belongs to the main UI. Without that component no turn is simulated, and
    // bCanFight stays as the caller left it.
    if (ui == nullptr) return;
    ui->CreateFightCoroutine(AutoFight());
}

stage::Routine ServerFightMgrEx::AutoFight() {
    auto run = std::make_shared<ServerFightRun>(*this, *m_pDraws, m_pTmpFightData, m_nSameActSkillConnectRate,
                                                HasMainRole(), PlayerCustomSkills());
    // Some runs ask for one frame before they start; the rest start at once.
    if (run->NeedsFrameAtStart()) co_await stage::NextFrame{};
    run->Start();
    // Holds SetOver back while the turns run; FinishRun decides when the flag may rise.
    m_bSynAccackQueue = false;
    co_await stage::WaitSeconds{kTurnWaitSeconds};
    while (run->Turn()) co_await stage::WaitSeconds{kTurnWaitSeconds};
    FinishRun(*run);
}

void ServerFightMgrEx::RunFightNow() {
    // The same run as AutoFight in a single call: when it returns, FinishRun has already been
    // through. It does not ask for m_bCheckSucc.
    if (m_nFightServerVer <= 1) return;
    m_pFightData->bCanFight = false;
    m_pTmpFightData = m_pFightData;
    ServerFightRun run(*this, *m_pDraws, m_pTmpFightData, m_nSameActSkillConnectRate, HasMainRole(),
                       PlayerCustomSkills());
    run.Start();
    m_bSynAccackQueue = false;
    // The body is empty because Turn does the work and returns false once the fight has ended.
    while (run.Turn()) {
    }
    FinishRun(run);
}

void ServerFightMgrEx::FinishRun(const ServerFightRun& run) {
    // The round count is taken on both paths, since VersifyFightData compares it with the
    // server's.
    m_nSumFightRound = run.Index();
    if (m_bReFight) {
        // The re-simulation's record, the same fighters with the items in
        // their rounds, becomes the fight's; the queue follows from the
        // round on screen.
        m_pFightData->SetDataEx(m_pFightDataEx);
        // Lowered before the queue is checked; while it is up, SetOver does nothing.
        m_bReCalculate = false;
        CheckFightAttackQueueEx();
        return;
    }
    m_pFightData->bCanFight = true;
    const SServerFightData_v2* server = m_pServerFightData.get();
    // An earlier success survives only when the server's result is present, the round counts agree
    // and the local side won. In each other case the flag falls, so the check can run again.
    if (!(server != nullptr && m_nSumFightRound == server->nRounds && m_pFightData->bWin)) m_bCheckSucc = false;
    // If the server's result came first, it is checked now. Otherwise the queue flag rises, and
    // SetServerFightData_v2 makes the check when the result arrives.
    if (server != nullptr && server->lKey >= 1 && !m_bCheckSucc) {
        VersifyFightData();
    } else {
        m_bSynAccackQueue = true;
    }
}

bool ServerFightMgrEx::SetServerFightData_v2(const std::shared_ptr<SServerFightData_v2>& pData) {
    if (pData == nullptr) return false;
    // A result whose key is already held is a repeat and is dropped.
    if (m_pServerFightData != nullptr && m_pServerFightData->lKey == pData->lKey) return false;
    m_pServerFightData = pData;
    // The local record takes over the key, so the key comparison in VersifyFightData matches for
    // this result.
    m_pFightData->lKey = pData->lKey;
    // Checks at once if the simulation has finished; if it is still running, FinishRun does it.
    if (m_pFightData->bCanFight && !m_bCheckSucc) VersifyFightData();
    return true;
}

void ServerFightMgrEx::VersifyFightData() {
    const SServerFightData_v2* server = m_pServerFightData.get();
    // Keys start at 1; a lower one on either side means there is nothing to compare yet.
    if (server == nullptr || server->lKey < 1 || m_pFightData->lKey < 1) return;
    if (server->lKey != m_pFightData->lKey) {
        DebugCustom::LogError("VersifyFightData key err");
        return;
    }
    // A different winner or round count is logged and the check still completes. A key mismatch is
    // what stops it.
    if (server->bWin != m_pFightData->bWin) DebugCustom::LogError("VersifyFightData result no same");
    if (server->nRounds != m_nSumFightRound) {
        DebugCustom::LogError("VersifyFightData round err, server: " + std::to_string(server->nRounds) +
                              ", local: " + std::to_string(m_nSumFightRound));
    }
    m_bCheckSucc = true;
    CheckFightAttackQueueEx();
    // An item used before the check: simulate again with it.
    if (m_bWaitRefreshUF) {
        // Lowered before the refresh, so one waiting item leads to one new simulation.
        m_bWaitRefreshUF = false;
        UF_Refresh();
    }
}

void ServerFightMgrEx::ClearData() {
    // Forgets the whole fight, fighters and server result included. The four settings read by
    // InitServerDataEx stay for the next one.
    m_pDraws->Restart();
    m_lStartFightTime = 0;
    m_pFightData->Clear(true);
    m_pFightDataEx->Clear(true);
    m_pTmpFightData = nullptr;
    m_lstAllList.clear();
    m_pRandList->Clear();
    m_pServerFightData = nullptr;
    m_bNeedStrike = m_bNeedWaitAtuoFight = m_bCheckSucc = m_bSetAccackQueue = m_bSynAccackQueue = false;
    m_bReCalculate = m_bReFight = m_bWaitRefreshUF = false;
    m_fOverWaitTime = 0.0f;
    m_nSumFightRound = 0;
    m_dicMemberID.Clear();
    m_nFightIndex = -1;
    m_uStrikeTarget = 0;
    m_dicUseItemRound.Clear();
    m_dicDieHero.Clear();
}

void ServerFightMgrEx::ClearData_Re() {
    // Prepares the same fight for a new random list. Unlike ClearData it keeps the full fighter
    // list, the claimed positions, the start time, the server's result, the items used and the
    // heroes noted as dead.
    m_pDraws->Restart();
    m_pFightData->Clear(false);
    m_pFightDataEx->Clear(true);
    m_pRandList->Clear();
    m_bNeedWaitAtuoFight = !m_lstAllList.empty();
    m_nSumFightRound = 0;
    m_bNeedStrike = m_bCheckSucc = m_bSetAccackQueue = m_bSynAccackQueue = false;
    m_bReCalculate = m_bReFight = m_bWaitRefreshUF = false;
    m_nFightIndex = -1;
    m_uStrikeTarget = 0;
}

// ---- states and outcome ------------------------------------------------------------------------------

std::int32_t ServerFightMgrEx::GetServerFightState() const {
    // 1 is a fight without this check, 2 one that must still wait, 3 one that is ready to be
    // shown.
    if (m_nFightServerVer <= 1) return 1;
    return IsCanServerFight() ? 3 : 2;
}

bool ServerFightMgrEx::IsCanServerFight() const {
    // Two things must both be done: the simulation, which raises bCanFight, and the attack queue,
    // which has its own flag.
    return m_pFightData != nullptr && m_pFightData->bCanFight && m_bSetAccackQueue && m_nFightServerVer > 1;
}

bool ServerFightMgrEx::IsNeedWait() const { return m_nFightServerVer > 1 && !IsCanServerFight(); }

std::int32_t ServerFightMgrEx::GetNeedWaitLv() const {
    // 0 means no wait; otherwise the caller gets the kind of wait the server set.
    if (m_nFightServerVer <= 1 || IsCanServerFight()) return 0;
    return static_cast<std::int32_t>(m_eSFWaitType);
}

bool ServerFightMgrEx::IsAllDie(bool bMy) const {
    return !AnyAlive(bMy ? m_pFightData->lstHero : m_pFightData->lstMonster);
}

bool ServerFightMgrEx::IsLocalWin() const {
    // Needs a finished simulation and a survivor on the own side, so a fight in which both sides
    // fall is not a win.
    return m_pFightData != nullptr && m_pFightData->bCanFight && !IsAllDie(true) && IsAllDie(false);
}

bool ServerFightMgrEx::IsServerWin() const {
    if (m_nFightServerVer <= 1) return true;
    if (m_pServerFightData != nullptr) {
        // While no item has been used the server's result decides, and a monster still alive
        // locally is merely logged. Once an item was used, the local simulation decides.
        if (m_dicUseItemRound.Empty()) {
            if (m_pServerFightData->bWin && !IsAllDie(false)) DebugCustom::LogError("IsServerWin, monster not alldie");
            return m_pServerFightData->bWin;
        }
        return IsLocalWin();
    }
    // Without a server result a win needs the local over type; under the others the answer is
    // false.
    return m_eSFOverType == eSFWO_local && IsLocalWin();
}

void ServerFightMgrEx::SetOver(bool bWin) {
    // The end is held back while a new simulation is pending or the queue is not yet in step.
    if (m_bReCalculate || !m_bSynAccackQueue) return;
    DecidedFightEnd::End(bWin);
    DebugCustom::Log("server fightex over");
}

bool ServerFightMgrEx::CanSendWin() {
    if (m_nFightServerVer <= 1 || IsCanServerFight() || m_eSFOverType != eSFWO_WaitTen) return true;
    // Each refused call sets the wait back to its full length.
    m_fOverWaitTime = kOverWaitSeconds;
    return false;
}

void ServerFightMgrEx::Update(float /*fTime*/, float fDTime) {
    // The same conditions as in CanSendWin, so the countdown stops once the fight becomes ready.
    if (m_nFightServerVer <= 1 || IsCanServerFight() || m_eSFOverType != eSFWO_WaitTen) return;
    // 0 or less means no wait is running, which also keeps OverWait from being sent again on later
    // frames.
    if (m_fOverWaitTime <= 0.0f) return;
    // With 5 seconds armed and steps of 0.5, the tenth update reaches 0 and sends the request.
    m_fOverWaitTime -= fDTime;
    if (m_fOverWaitTime <= 0.0f) OverWait();
}

// Request 328 without asking CanSendWin again.
void ServerFightMgrEx::OverWait() { DoneBattleNet::Instance().ReqFightVerify_v2(true); }

std::int64_t ServerFightMgrEx::GetServerFightKey() const {
    return m_nFightServerVer > 1 && m_pServerFightData != nullptr ? m_pServerFightData->lKey : 0;
}

std::int64_t ServerFightMgrEx::GetFightRealTime() const {
    if (m_lStartFightTime < 1) return -1;
    // Both readings carry the same added millisecond: a start at 1000 is stored as 1001, and at
    // 3500 the result is 3501 - 1001 = 2500.
    return MonotonicMs() - m_lStartFightTime;
}

// ---- heroes that die -----------------------------------------------------------------------------------

void ServerFightMgrEx::AddDieHero(std::int64_t lOnlyID) {
    // The first HP noted for a hero is kept; later calls do not overwrite it.
    if (m_dicDieHero.Find(lOnlyID) != nullptr) return;
    if (const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(lOnlyID, false)) {
        m_dicDieHero.Set(lOnlyID, hero->HP());
    }
}

void ServerFightMgrEx::CheckDieHero() {
    for (const auto& [id, hp] : m_dicDieHero) {
        const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(id, false);
        // A hero that is gone or not marked dead is left as it is.
        if (hero == nullptr || !hero->Die()) continue;
        hero->Die(false);
        hero->State(eHS_Fight);
        hero->HP(hp);
    }
    // The notes are dropped for every hero, restored or not, so the next fight starts without
    // them.
    m_dicDieHero.Clear();
}
