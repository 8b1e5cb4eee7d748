// The hero's timed development against the server clock: the skill
// breakthrough, the cultivation it gives, the meridians with their acupoints
// and the timed cover, the injury that heals period by period, and the red
// dots of the meridian and attribute-point pages.
//
// Every timer counts in server seconds. A start stored ahead of the clock
// (the device or the server was set back) is taken as now and stored so.

#include "Tervalo/Heroes/CHero.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroDetailJingMaiPage.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"
#include "TervaloUtil/Tables/CHero_XueWeiTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Time/CServerTime.h"
#include "Utilites/Net/MsgMgr.h"

#include <algorithm>

namespace {

using DW = DataWeight;

// The most cultivation one child type can hold. SetSkillXiuWei cuts larger values down to it.
constexpr std::int64_t kMaxXiuWei = 99999;

std::int64_t Now() { return CServerTime::Instance().GetNowTime(false); }

std::shared_ptr<const CHero_JingMaiPair> MeridianRow(std::int32_t id) {
    const std::shared_ptr<CHero_JingMaiTable>& table = CHero_JingMaiTable::Instance();
    return table ? table->GetHero_JingMaiPair(id) : nullptr;
}

std::shared_ptr<const CHero_XueWeiPair> AcupointRow(std::int32_t id) {
    const std::shared_ptr<CHero_XueWeiTable>& table = CHero_XueWeiTable::Instance();
    return table ? table->GetHero_XueWeiPair(id) : nullptr;
}

using hero_rows::ShowTip;
using hero_rows::TipText;

// An empty list is satisfied even without a player, because the loop never runs. As soon as there
// is one entry, a missing player means false.
bool BagHolds(const stage::OrderedMap<std::int32_t, std::int32_t>& items) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    for (const auto& [id, count] : items) {
        if (!role || role->GetItemCount(id) < count) return false;
    }
    return true;
}

}  // namespace

// Hours are not wrapped into days, so 93784 seconds give 26:03:04. Negative spans are shown as
// 00:00:00.
std::string CHero::SpanText(std::int64_t lSeconds) {
    const std::int64_t s = std::max<std::int64_t>(0, lSeconds);
    return stage::Format("{0:d2}:{1:d2}:{2:d2}", s / 3600, (s / 60) % 60, s % 60);
}

// All timers share this, each passing the HeroInfo method that saves its own start. With 1000
// stored and the clock at 900, the start is saved anew and 900 is returned, so the timer runs its
// full length from now and does not wait for the clock to catch up.
std::int64_t CHero::RepairedStart(std::int64_t lStored, void (HeroInfo::*save)()) {
    const std::int64_t now = Now();
    if (lStored <= now) return lStored;
    (m_HeroInfo.get()->*save)();
    return now;
}

// ---- breakthrough and cultivation

std::int32_t CHero::GetTuPoTime() const {
    // A skill the hero does not know gives 0, and a negative time is raised to 0, so the end can
    // never lie before the start.
    const std::int64_t id = m_HeroInfo->m_nTuPoSkillID;
    const CCharSkill* skill = GetSkillByID(id);
    if (skill == nullptr) return 0;
    return std::max(0, GameHeroMgr::GetTuPoTime(this, skill->GetSkillLv(), id));
}

// Returns true once the time is up. With a start of 100 and a span of 60, time 130 gives 00:00:30
// and false, time 160 gives 00:00:00 and true, and from 161 on the text is empty. The placeholder
// text stays only when no breakthrough is running, which a stored start of 0 means.
bool CHero::CheckTime_TuPo(std::string& strTime) {
    strTime = kNoSpanText;
    if (m_HeroInfo->m_lTuPoTime == 0) return false;
    const std::int64_t start = RepairedStart(m_HeroInfo->m_lTuPoTime, &HeroInfo::SaveTuPoTime);
    const std::int64_t end = start + GetTuPoTime();
    const std::int64_t now = Now();
    strTime = end < now ? std::string() : SpanText(end - now);
    return now >= end;
}

// Carries out the breakthrough: one level up, cultivation, tricks, then the refresh. It does not
// look at the clock, so the caller must know that the breakthrough is due.
void CHero::ReqTuPoSkill() {
    const std::int64_t id = m_HeroInfo->m_nTuPoSkillID & 0xFFFF;
    CCharSkill* skill = GetSkillByID(id);
    if (skill == nullptr) return;
    const std::int32_t level = skill->GetSkillLv() + 1;
    skill->SetSkillLv(level);
    // The level was raised first, because the gain is reckoned from the tier just reached.
    SetXiuWei(id, level);
    TryLearnTrick();
    Update();
    UIUpdate::Instance().NeedUpdateUI(true);
}

// Adds to the cultivation and does not replace it: the gain is the big level of nLevel times the
// quality, so big level 3 and quality 4 add 12. If the child type or quality is not known, nothing
// changes.
void CHero::SetXiuWei(std::int64_t nSkillID, std::int32_t nLevel) {
    const std::optional<std::int32_t> child = hero_rows::SkillChildType(nSkillID);
    const std::optional<std::int32_t> quality = hero_rows::SkillQuality(nSkillID);
    if (!child || !quality) return;
    const std::int64_t gain = static_cast<std::int64_t>(GameHeroMgr::GetBigLv(nLevel)) * *quality;
    SetSkillXiuWei(*child, GetSkillXiuWei(*child) + gain);
}

void CHero::SetSkillXiuWei(std::int32_t nChildType, std::int64_t nValue) {
    if (nChildType < 0 || nChildType >= static_cast<std::int32_t>(m_HeroInfo->m_vSkillXiuWei.size())) return;
    // Only the upper end is limited: 99990 plus a gain of 12 is stored as 99999. A child type
    // outside the array was refused above.
    m_HeroInfo->m_vSkillXiuWei[static_cast<std::size_t>(nChildType)] = std::min(nValue, kMaxXiuWei);
}

std::int64_t CHero::GetSkillXiuWei(std::int32_t nChildType) const {
    if (nChildType < 0 || nChildType >= static_cast<std::int32_t>(m_HeroInfo->m_vSkillXiuWei.size())) return 0;
    return m_HeroInfo->m_vSkillXiuWei[static_cast<std::size_t>(nChildType)];
}

// ---- meridians and acupoints

std::int32_t CHero::GetCurJingMaiID() {
    // Finds the meridian being worked on: the first held one, in table order, that has unopened
    // acupoints or is not yet covered. If all held ones are complete, it is the last held one
    // while the table has more, and otherwise the table's last.
    HeroInfo& h = *m_HeroInfo;
    const std::shared_ptr<CHero_JingMaiTable>& table = CHero_JingMaiTable::Instance();
    if (!table) return 0;
    bool holdsAny = false;
    for (const std::shared_ptr<CHero_JingMaiPair>& row : table->m_lst) {
        if (!row) continue;
        const CCharJingMai* held = h.GetJingMaiByID(row->m_nID);
        if (held == nullptr) continue;
        holdsAny = true;
        // A negative count is raised to 0 before the cast, which would otherwise turn it into a
        // huge number and make the meridian look complete.
        const auto opened = static_cast<std::size_t>(std::max(0, held->GetCurXueWeiCount()));
        if (opened < row->m_lstXueWei.size() || !held->IsCover()) {
            if (held->m_nJingMaiID != 0) return held->m_nJingMaiID;
            break;
        }
    }
    if (!holdsAny) {
        // A hero without a meridian is given number 1 here, so this query can change the hero. The
        // methods that go through it, such as GetCurXueWeiID, are not const for the same reason.
        h.AddJingMaiByID(1);
        return 1;
    }
    if (h.m_lstJingMai.size() < table->m_lst.size() && h.m_lstJingMai.back().m_nJingMaiID > 0) {
        return h.m_lstJingMai.back().m_nJingMaiID;
    }
    return table->m_lst.empty() || !table->m_lst.back() ? 0 : table->m_lst.back()->m_nID;
}

bool CHero::AddLearnJingMai(std::int32_t nJingMaiID) { return m_HeroInfo->AddJingMaiByID(nJingMaiID); }

std::int32_t CHero::GetCurXueWeiID() {
    const CCharJingMai* held = m_HeroInfo->GetJingMaiByID(GetCurJingMaiID());
    return held ? held->m_nXueWeiID : 0;
}

std::int32_t CHero::GetCanLearnXueWeiID() { return GetCanLearnXueWeiID(GetCurJingMaiID()); }

std::int32_t CHero::GetCanLearnXueWeiID(std::int32_t nJingMaiID) {
    const CCharJingMai* held = m_HeroInfo->GetJingMaiByID(nJingMaiID);
    return held ? held->GetCanLearnXueWeiID() : 0;
}

bool CHero::IsLearnXueWeiByID(std::int32_t nXueWeiID) {
    const std::shared_ptr<const CHero_XueWeiPair> row = AcupointRow(nXueWeiID);
    if (!row) return false;
    // The acupoint's own row names its meridian, so callers need to pass only the acupoint.
    const CCharJingMai* held = m_HeroInfo->GetJingMaiByID(row->m_nJIngMainID);
    return held != nullptr && held->IsLearnXueWeiByID(nXueWeiID);
}

bool CHero::AddLearnXueWei(std::int32_t nXueWeiID) {
    const std::shared_ptr<const CHero_XueWeiPair> row = AcupointRow(nXueWeiID);
    // An acupoint that AddXueWei does not accept brings neither a message nor a refresh.
    if (!row || !m_HeroInfo->AddXueWei(row->m_nJIngMainID, nXueWeiID)) return false;
    ShowFinishSucc(nXueWeiID);
    Update();
    UIUpdate::Instance().NowUpdateAlert(true);
    return true;
}

void CHero::ShowFinishSucc(std::int32_t nXueWeiID) const {
    const std::shared_ptr<const CHero_XueWeiPair> row = AcupointRow(nXueWeiID);
    if (row) ShowTip(TipText(eEnumType_StudyXueWeiEnd, TipName(), row->m_strName));
}

bool CHero::CoverJingMai(std::int32_t nJingMaiID) {
    CCharJingMai* held = m_HeroInfo->GetJingMaiByID(nJingMaiID);
    if (!MeridianRow(nJingMaiID) || held == nullptr) return false;
    // Ends the timed cover before the meridian is marked. IsHaveOpeJingMai shows no dot while a
    // cover is running.
    m_HeroInfo->SetLevelUpXueWeiID(0);
    held->SetCover(true);
    ShowJingMaiCoverSucc(nJingMaiID);
    Update();
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}

void CHero::ShowJingMaiCoverSucc(std::int32_t nJingMaiID) const {
    const std::shared_ptr<const CHero_JingMaiPair> row = MeridianRow(nJingMaiID);
    if (!row) return;
    ShowTip(TipText(eEnumType_CoverSucc, TipName(), row->m_strName));
    if (HeroDetailJingMaiPage* page = HeroDetailJingMaiPage::Current()) page->PlayJingMaiEff(true);
}

bool CHero::IsCoverJingMai(std::int32_t nJingMaiID) {
    const CCharJingMai* held = m_HeroInfo->GetJingMaiByID(nJingMaiID);
    return MeridianRow(nJingMaiID) && held != nullptr && held->IsCover();
}

// ---- the cover's timing

std::optional<std::int32_t> CHero::GetCoverTime() const {
    // In spite of its name the field holds the id of a meridian here. The hero's genius shortens
    // the time: 600 seconds with a share of 0.25 become 450. No value means that no known meridian
    // is being covered.
    const std::shared_ptr<const CHero_JingMaiPair> row = MeridianRow(m_HeroInfo->m_nCurLevelUpXueWeiID);
    if (!row) return std::nullopt;
    return stage::FloatToInt32((1.0f - GetGeniusJingMaiPer()) * static_cast<float>(row->m_nNeedTime));
}

std::optional<std::int64_t> CHero::CoverEnd() {
    const std::optional<std::int32_t> span = GetCoverTime();
    // Without a span or a stored start there is no end, and callers take that as "no cover is
    // running".
    if (!span || m_HeroInfo->m_lLevelUpXueWeiTime == 0) return std::nullopt;
    return RepairedStart(m_HeroInfo->m_lLevelUpXueWeiTime, &HeroInfo::SaveXueWeiTime) + *span;
}

std::int32_t CHero::GetNeedSilverOfLevelUpXueWei() {
    const std::optional<std::int64_t> end = CoverEnd();
    const std::int64_t now = Now();
    if (!end || now >= *end) return 0;
    const std::int64_t left = *end - now;
    // One silver for each minute begun: 60 seconds left cost 1, 61 cost 2. A cover that is over,
    // or none at all, costs 0.
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, left / 60 + (left % 60 != 0 ? 1 : 0)));
}

// Tells whether the cover's time is up, and with bLevelUp also asks the server to finish it. The
// answer depends on the clock alone, so it is true even while a request is pending.
bool CHero::IsCoverOver(bool bLevelUp) {
    const std::optional<std::int64_t> end = CoverEnd();
    if (!end || Now() < *end) return false;
    // Marked only when the request went out: one dropped under the request
    // lock is asked again on the next check.
    const std::int64_t nowMs = MsgMgr::NowMilliseconds();
    // A request unanswered for kCoverEndAnswerMs no longer blocks, so the next lines may send a
    // new one.
    if (m_bWaitServerMsg && nowMs - m_lWaitServerMsgMs >= kCoverEndAnswerMs) m_bWaitServerMsg = false;
    if (bLevelUp && !m_bWaitServerMsg &&
        HeroNet::Instance().ReqCoverEnd(OnlyID(), m_HeroInfo->m_nCurLevelUpXueWeiID, true)) {
        m_bWaitServerMsg = true;
        m_lWaitServerMsgMs = nowMs;
    }
    return true;
}

bool CHero::CheckTimeOfLevelUpXueWei(std::string& strTime, bool bLevelUp) {
    strTime = kNoSpanText;
    const std::optional<std::int64_t> end = CoverEnd();
    if (!end) return false;
    // When the time is up the text stays at the placeholder, and the return value alone tells that
    // the cover is over.
    if (IsCoverOver(bLevelUp)) return true;
    strTime = SpanText(*end - Now());
    return false;
}

// Finishes a running cover early for silver. The silver is only compared here, not taken; the
// request goes to the server with false as its last argument, where IsCoverOver sends true.
bool CHero::TryAddXueWei(bool bShowMessage) {
    if (!GetCoverTime()) return false;
    const std::int32_t need = GetNeedSilverOfLevelUpXueWei();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t silver = role ? role->GetSliver() : 0;
    if (silver >= need) {
        HeroNet::Instance().ReqCoverEnd(OnlyID(), m_HeroInfo->m_nCurLevelUpXueWeiID, false);
        return true;
    }
    // Shows the shortfall: with 5 needed and 3 held it ends in X2.
    if (bShowMessage) ShowTip(LogicCommon::TableString(eEnumType_notsliver) + "X" + std::to_string(need - silver));
    return false;
}

// ---- red dots and summaries

bool CHero::IsHaveOpeJingMai() {
    if (State() != eHS_Fight || GetLevel() < CommonXML::Instance().m_nJingMaiOpenLevel) return false;
    // While one cover is running no other step is offered.
    if (m_HeroInfo->m_nCurLevelUpXueWeiID >= 1) return false;
    const std::int32_t next = GetCanLearnXueWeiID();
    const std::shared_ptr<const CHero_XueWeiPair> acupoint = AcupointRow(next);
    if (!acupoint) return false;
    const std::int32_t meridian = acupoint->m_nJIngMainID;
    const std::shared_ptr<const CHero_JingMaiPair> row = MeridianRow(meridian);
    // If the acupoint offered is already learnt, the step left on this meridian is its cover. That
    // needs the meridian's items, or nothing if none are listed.
    if (IsLearnXueWeiByID(next)) {
        if (IsCoverJingMai(meridian)) return false;
        return !row || row->m_dicNeedItem.Empty() || BagHolds(row->m_dicNeedItem);
    }
    // The meridian's level demand is tested only at its first acupoint; once begun, later ones
    // need just their items.
    if (row && !row->m_lstXueWei.empty() && row->m_lstXueWei.front() == next && GetLevel() < row->m_nNeedLevel) {
        return false;
    }
    return BagHolds(acupoint->m_dicNeedItem);
}

bool CHero::IsHaveAddPoint() const {
    return State() == eHS_Fight && GetLevel() >= CommonXML::Instance().m_nAddPointOpenLevel && GetAddPoint() > 0;
}

// Collects second-level attributes 1 to 14 from the DataFlag_other share, leaving out those of 0
// or less. GetAddJingMaiLv1 does the same for first-level attributes 3 to 7.
CHero::AttrMap CHero::GetAddJingMaiPro() const {
    AttrMap out;
    for (std::int32_t a = 1; a <= 14; ++a) {
        const std::int32_t v = m_HeroInfo->m_cFightLV2->GetData(a, DW::DataFlag_other);
        if (v > 0) out.Add(std::int32_t{a}, std::int32_t{v});
    }
    return out;
}

CHero::AttrMap CHero::GetAddJingMaiLv1() const {
    AttrMap out;
    for (std::int32_t a = 3; a <= 7; ++a) {
        const std::int32_t v = m_HeroInfo->m_cFightLV1->GetData(a, DW::DataFlag_other);
        if (v > 0) out.Add(std::int32_t{a}, std::int32_t{v});
    }
    return out;
}

// The limit grows by 2 per hero level: an initial value of 10 at level 20 allows 50.
std::int32_t CHero::GetAddPointMax(std::int32_t eType) const { return GetInitBaseAttribute(eType) + 2 * GetLevel(); }

// ---- the injury clock

float CHero::GetInjuryPeriod() const {
    const float share = 1.0f - GetGeniusInjuryPer() - GetLiveSkillInjuryPer();
    // Both shares shorten the period: 600 seconds with 0.25 and 0.25 become 300. The floor of one
    // second keeps the period positive even when the shares reach 1, and CheckTime_Injury divides
    // by it.
    return std::max(1.0f, share * static_cast<float>(CommonXML::Instance().m_nRestoreTime));
}

// Returns true when at least one period has passed and puts the number of periods in nCount: 600
// seconds at a period of 300 give 2. Such a call also saves the start anew, so the caller must use
// nCount at once, as the next call will not report those periods again.
bool CHero::CheckTime_Injury(std::string& strTime, std::int32_t& nCount) {
    strTime = kNoSpanText;
    nCount = 0;
    if (m_HeroInfo->m_lInjuryTime == 0) return false;
    std::int64_t start = RepairedStart(m_HeroInfo->m_lInjuryTime, &HeroInfo::SaveInjuryTime);
    const float period = GetInjuryPeriod();
    const std::int64_t now = Now();
    const std::int64_t elapsed = now - start;
    bool over = false;
    if (static_cast<double>(elapsed) >= static_cast<double>(period)) {
        nCount = stage::FloatToInt32(static_cast<float>(elapsed) / period);
        m_HeroInfo->SaveInjuryTime();
        // Read back after saving, so that the text below counts down the new period and not the
        // one that has ended.
        start = m_HeroInfo->m_lInjuryTime;
        over = true;
    }
    const double left = static_cast<double>(start - now) + static_cast<double>(period);
    strTime = left < 0.0 ? std::string() : SpanText(static_cast<std::int64_t>(left));
    return over;
}
