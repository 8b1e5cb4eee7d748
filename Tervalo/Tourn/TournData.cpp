/*
 * Keeps what the tournament replies brought and answers questions about the day's phase, the
 * teams, the player's formation and the champion's portrait. The phase checks compute from the
 * server clock at each call, while CheckTimeType stores the result. GetTopOneInfo, CanReqChallLst
 * and GetChallTargetData read that stored phase, so they follow a change only after CheckTimeType
 * has run. SetTeamList fills the three team lists together from one reply. The formation queries
 * reach through Slots into the record given to SetMyData and find nothing without it.
 */
#include "Tervalo/Tourn/TournData.h"

#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Time/CServerTime.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

constexpr std::int32_t kDefaultFightSeconds = 300;
constexpr std::uint8_t kRedCamp = 1;

// The static sits inside a function, so it is built on first use and does not depend on the order
// in which source files initialise their globals.
std::unique_ptr<TournData>& Slot() {
    static std::unique_ptr<TournData> instance;
    return instance;
}

}  // namespace

TournData& TournData::Instance() {
    if (!Slot()) {
        Slot() = std::make_unique<TournData>();
        ResetRegistry::Register(&TournData::ResetInstance);
    }
    return *Slot();
}

void TournData::ResetInstance() { Slot().reset(); }

// The flag decides, not a null m_pCfg, so a null passed to UseTournCfg really means no
// configuration and does not fall back to the global one.
const STournCfg* TournData::TournCfg() const { return m_bOwnCfg ? m_pCfg : &CommonXML::Instance().m_sTournCfg; }

std::optional<stage::DateTime> TournData::OnToday(std::int32_t nHour, std::int32_t nMinute) const {
    const stage::DateTime now = CServerTime::Instance().GetServerTime();
    auto at = stage::DateTime::TryCreate(now.Year(), now.Month(), now.Day(), nHour, nMinute, 0);
    if (!at) {
        DebugCustom::LogError("tournament time " + std::to_string(nHour) + ":" + std::to_string(nMinute) +
                              " is not a time of day");
        return std::nullopt;
    }
    // The value built from parts takes over the clock's kind, so the callers compare two times of
    // the same kind.
    return stage::DateTime::SpecifyKind(*at, now.Kind());
}

bool TournData::IsInTournJoinTime() const {
    const STournCfg* cfg = TournCfg();
    if (cfg == nullptr) return false;
    const auto joinStart = OnToday(cfg->nJoinStartHour, cfg->nJoinStartMinute);
    const auto joinEnd = OnToday(cfg->nJoinEndHour, cfg->nJoinEndMinute);
    if (!joinStart || !joinEnd) return false;
    const stage::DateTime now = CServerTime::Instance().GetServerTime();
    // Joining is open outside the span from join end to join start, so it runs across midnight.
    // With an end of 18:00 and a start of 22:00, 23:30 and 09:00 are join time and 19:00 is not;
    // 18:00 is already out and 22:00 is in again.
    return !(*joinEnd <= now && now < *joinStart);
}

bool TournData::IsInRedayTime() const {
    const STournCfg* cfg = TournCfg();
    if (cfg == nullptr) return false;
    const auto joinEnd = OnToday(cfg->nJoinEndHour, cfg->nJoinEndMinute);
    const auto start = OnToday(cfg->nStartHour, cfg->nStartMinute);
    if (!joinEnd || !start) return false;
    const stage::DateTime now = CServerTime::Instance().GetServerTime();
    // The span includes its first instant and excludes its last, as the other two checks do, so a
    // boundary time does not fall into two neighbouring phases.
    return *joinEnd <= now && now < *start;
}

bool TournData::IsInTournTime() const {
    const STournCfg* cfg = TournCfg();
    if (cfg == nullptr) return false;
    const auto start = OnToday(cfg->nStartHour, cfg->nStartMinute);
    const auto end = OnToday(cfg->nEndHour, cfg->nEndMinute);
    if (!start || !end) return false;
    const stage::DateTime now = CServerTime::Instance().GetServerTime();
    return *start <= now && now < *end;
}

eTournTimeType TournData::GetTournTimeType() const {
    // The first match wins if the configured spans overlap. Without a configuration all three
    // checks fail and the phase is End.
    if (IsInTournJoinTime()) return eTournT_Join;
    if (IsInRedayTime()) return eTournT_Ready;
    if (IsInTournTime()) return eTournT_Start;
    return eTournT_End;
}

bool TournData::CheckTimeType() {
    const eTournTimeType now = GetTournTimeType();
    // The stored phase starts as eTournT_normal, which GetTournTimeType never returns, so the
    // first call always reports a change.
    if (now == m_eCurTournTimeType) return false;
    m_eCurTournTimeType = now;
    if (now == eTournT_Join) ClearTeam();
    return true;
}

void TournData::SetMyData(std::shared_ptr<STournDataServer> data) {
    if (data) m_sMyData = std::move(data);
}

// m_nTopOneIndex keeps its old value here; the range check in GetTopOneInfo is what makes an
// emptied list give null.
void TournData::ClearTeam() {
    m_lstMember.clear();
    m_lstRed.clear();
    m_lstBlue.clear();
}

void TournData::SetTeamList(const std::vector<STournMemberInfo>* members) {
    if (members == nullptr) return;
    ClearTeam();
    for (const STournMemberInfo& m : *members) m_lstMember.push_back(std::make_shared<STournMemberInfo>(m));
    m_nTopOneIndex = 0;
    for (std::size_t i = 0; i < m_lstMember.size(); ++i) {
        const Member& m = m_lstMember[i];
        (m->byCamp == kRedCamp ? m_lstRed : m_lstBlue).push_back(m);
        // The comparison is strict, so the first of equals stays on top: prestiges 40, 70, 70 give
        // index 1. The index counts in m_lstMember, which keeps the reply's order, so sorting the
        // camp lists below does not shift it.
        if (i > 0 && m_lstMember[static_cast<std::size_t>(m_nTopOneIndex)]->nSumPrestige < m->nSumPrestige)
            m_nTopOneIndex = static_cast<std::int32_t>(i);
    }
    SortTournMemberRank(m_lstRed);
    SortTournMemberRank(m_lstBlue);
}

void TournData::SortTournMemberRank(MemberList& members) {
    // An exchange sort: the order it leaves members of equal prestige in is
    // the one the standings show.
    for (std::size_t i = 0; i + 1 < members.size(); ++i) {
        // Members A 5, B 5, C 9 end as C, B, A, because C changes places with A. A stable sort
        // would give C, A, B.
        for (std::size_t j = i + 1; j < members.size(); ++j) {
            if (members[i]->nSumPrestige < members[j]->nSumPrestige) std::swap(members[i], members[j]);
        }
    }
}

void TournData::SetChallList(const std::vector<STournMemberInfo>* members) {
    m_lstChall.clear();
    if (members == nullptr) return;
    for (const STournMemberInfo& m : *members) m_lstChall.push_back(std::make_shared<STournMemberInfo>(m));
}

TournData::Member TournData::GetTopOneInfo() const {
    if (m_eCurTournTimeType == eTournT_Join) return m_sTopOneData;
    if (m_nTopOneIndex < 0 || static_cast<std::size_t>(m_nTopOneIndex) >= m_lstMember.size()) return nullptr;
    const Member& top = m_lstMember[static_cast<std::size_t>(m_nTopOneIndex)];
    return top->nSumPrestige < 1 ? nullptr : top;
}

// The record is held by pointer, so this const method still hands out writable slots. Null means
// the record, its sHeros or its sHeroData is absent.
std::vector<std::optional<SArenaHeroInfo>>* TournData::Slots() const {
    if (!m_sMyData || !m_sMyData->sHeros || !m_sMyData->sHeros->sHeroData) return nullptr;
    return &*m_sMyData->sHeros->sHeroData;
}

bool TournData::Joined() const { return m_sMyData && m_sMyData->sDataBase && m_sMyData->sDataBase->bJoin; }

bool TournData::HasThisHero(std::int64_t lOnlyID) const {
    // Ids start at 1 here; a smaller one is turned away before it could match a slot whose id is
    // 0.
    if (lOnlyID < 1 || !m_sMyData || !m_sMyData->sDataBase || !Joined()) return false;
    const auto* slots = Slots();
    if (slots == nullptr) return false;
    for (const auto& slot : *slots) {
        if (slot && slot->nOnlyID == lOnlyID) return true;
    }
    return false;
}

// The pointers lead into the record itself, so a write through them changes it. Do not keep them
// across SetMyData or SetAllHeroPos, which may replace or resize the slots. A record without slots
// gives an empty list, not none.
std::optional<std::vector<SArenaHeroInfo*>> TournData::GetFightHeroLst() const {
    if (!m_sMyData) return std::nullopt;
    std::vector<SArenaHeroInfo*> out;
    if (auto* slots = Slots()) {
        for (auto& slot : *slots) {
            if (slot && (slot->nPosition > 0 || slot->nOnlyID > 0)) out.push_back(&*slot);
        }
    }
    return out;
}

SArenaHeroInfo* TournData::GetArenaHeroInfoByOnlyID(std::int64_t lOnlyID) const {
    auto* slots = Slots();
    if (slots == nullptr) return nullptr;
    for (auto& slot : *slots) {
        if (slot && slot->nOnlyID == lOnlyID) return &*slot;
    }
    return nullptr;
}

bool TournData::IsFight(std::int64_t lOnlyID) const { return GetArenaHeroInfoByOnlyID(lOnlyID) != nullptr; }

void TournData::SetAllHeroPos(const std::vector<std::optional<SArenaHeroInfo>>* heroes) {
    if (heroes == nullptr || heroes->empty() || !m_sMyData) return;
    if (!m_sMyData->sHeros) m_sMyData->sHeros.emplace();
    auto& slots = m_sMyData->sHeros->sHeroData;
    if (!slots) slots.emplace();
    // At least five slots exist before the copy, and at most five are copied. A list of three
    // overwrites the first three slots and leaves the other two as they were.
    if (slots->size() < 5) slots->resize(5);
    const std::size_t n = std::min<std::size_t>(5, heroes->size());
    for (std::size_t i = 0; i < n; ++i) (*slots)[i] = (*heroes)[i];
}

bool TournData::IsTournFight() const {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role && role->IsOpenTourn() && m_lTargetTournDBID > 0;
}

std::int32_t TournData::FightLimitTime() const {
    const STournCfg* cfg = TournCfg();
    return cfg != nullptr && cfg->nFightTime >= 1 ? cfg->nFightTime : kDefaultFightSeconds;
}

bool TournData::CanReqChallLst() const {
    if (m_lstMember.empty() || !Joined() || m_eCurTournTimeType != eTournT_Start) return false;
    // Joined has already established that the record and its sDataBase exist. A player of the red
    // camp looks through the blue list and the reverse; one opponent with prestige above 0 is
    // enough.
    const MemberList& opposite = m_sMyData->sDataBase->byCamp == kRedCamp ? m_lstBlue : m_lstRed;
    for (const Member& m : opposite) {
        if (m->nSumPrestige > 0) return true;
    }
    return false;
}

TournData::Member TournData::GetChallTargetData(std::int64_t lDBID) const {
    if (m_lstChall.empty() || !Joined() || m_eCurTournTimeType != eTournT_Start) return nullptr;
    for (const Member& m : m_lstChall) {
        if (m->nDBID == lDBID) return m;
    }
    return nullptr;
}

void TournData::ShowHeroPhotoModel(stage::SceneNode* parent, stage::SceneNode* effectParent) {
    GameHeroPhotoMgr& photos = GameHeroPhotoMgr::GetInstance();
    if (!m_sTopOneData) {
        if (m_pHeroPhoto) photos.RemovePhoto(m_pHeroPhoto);
        m_pHeroPhoto.reset();
        return;
    }
    // The record's nLevel serves as the hero id for the portrait.
    const std::int32_t nHeroID = m_sTopOneData->nLevel;
    if (m_pHeroPhoto) {
        const std::shared_ptr<CHeroTable>& heroes = CHeroTable::Instance();
        const auto row = heroes ? heroes->GetHeroPair(nHeroID) : nullptr;
        // A hero with the same resource keeps the existing portrait and only passes on the new id;
        // so does a hero without a table row. Another resource removes the portrait, and a new one
        // is made below.
        if (!row || row->m_nResID == m_pHeroPhoto->HeroResID()) {
            m_pHeroPhoto->HeroID(nHeroID);
            return;
        }
        photos.RemovePhoto(m_pHeroPhoto);
        m_pHeroPhoto.reset();
    }
    // Checked after the removal above, so a champion without a valid id leaves no outdated
    // portrait behind.
    if (m_sTopOneData->nDBID < 1) return;
    m_pHeroPhoto = photos.CreatePhoto(nHeroID, parent, effectParent, m_sTopOneData->nDBID, false, true);
    if (m_pHeroPhoto) m_pHeroPhoto->HeroID(nHeroID);
}

void TournData::ResetPhotoModelAngle() {
    if (m_pHeroPhoto) m_pHeroPhoto->ClearModelAngles();
}
