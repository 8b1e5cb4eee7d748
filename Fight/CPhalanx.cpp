/*
 * Keeps two sides of fighters on a grid, picks whom a member is matched with and tells when a side
 * has run out. Each side is held twice: a map by grid point, which refuses a second fighter on a
 * taken cell and decides the outcome, and a list sorted by Key, which Match searches from the
 * front. AddMember and DelMember change both, so they have to stay in step. SetTitle sets the
 * bounds that both check points against.
 */
#include "Fight/CPhalanx.h"

#include "Fight/CTimeMember.h"
#include "Stage/runtime/NumberText.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include <utility>

namespace {

void LogBadPoint(const stage::Vector2& p) {
    DebugCustom::LogError("错误的阵容位置 x=" + stage::FloatToString(p.x) + ",y=" + stage::FloatToString(p.y));
}

}  // namespace

// Point (1, 2) gives 1 × 3 + 2 = 5, from which Match recovers row 5 / 3 = 1 and column 5 % 3 = 2.
// This holds for columns 0 to 2 alone: (0, 3) and (1, 0) both give 3.
std::int32_t CPhalanx::CMember::Key() const {
    return static_cast<std::int32_t>(m_vecPhalanxPoint.x * 3.0f + m_vecPhalanxPoint.y);
}

CPhalanx::CPhalanx() : m_Title(64.0f, 64.0f) {}

bool CPhalanx::InGrid(const CMember& member) const {
    const stage::Vector2& p = member.m_vecPhalanxPoint;
    // The upper bounds are exclusive, and a NaN coordinate fails the comparisons, so it counts as
    // outside.
    return p.x >= 0.0f && p.y >= 0.0f && p.x < m_Title.x && p.y < m_Title.y;
}

void CPhalanx::AddMember(const Member& member) {
    if (!member) return;
    if (!InGrid(*member)) {
        LogBadPoint(member->m_vecPhalanxPoint);
        return;
    }
    const bool red = member->m_eFlag == eCamp_Red;
    if (!red && member->m_eFlag != eCamp_Bule) {
        DebugCustom::LogError("错误的阵营数据 CampFlag=" + EnumName(member->m_eFlag));
        return;
    }
    auto& dic = red ? m_dicRed : m_dicBule;
    auto& lst = red ? m_lstRed : m_lstBule;
    const Point point{member->m_vecPhalanxPoint.x, member->m_vecPhalanxPoint.y};
    // On a taken cell emplace changes nothing and the newcomer is dropped without a log, before
    // the list is touched.
    if (!dic.emplace(point, member).second) return;
    lst.push_back(member);
    SortMember(lst);
}

// The list is in order but for its last member, so an exchange pass is all
// it takes; equal keys keep their order.
void CPhalanx::SortMember(Members& lst) {
    // Writing i + 1 < size() keeps an empty list out of the loop, where size() - 1 would wrap
    // around. Keys 0, 3, 5, 2 become 0, 2, 5, 3 and then 0, 2, 3, 5. Entries are dereferenced
    // unchecked, so the list must hold no null.
    for (std::size_t i = 0; i + 1 < lst.size(); ++i) {
        for (std::size_t j = i + 1; j < lst.size(); ++j) {
            if (lst[j]->Key() < lst[i]->Key()) std::swap(lst[i], lst[j]);
        }
    }
}

// Expects the very object that was added, with its side and point unchanged: the list is searched
// by pointer, the map by point.
bool CPhalanx::DelMember(const Member& member) {
    if (!member) return false;
    if (!InGrid(*member)) {
        LogBadPoint(member->m_vecPhalanxPoint);
        return false;
    }
    const bool red = member->m_eFlag == eCamp_Red;
    if (!red && member->m_eFlag != eCamp_Bule) return false;
    auto& dic = red ? m_dicRed : m_dicBule;
    auto& lst = red ? m_lstRed : m_lstBule;
    const Point point{member->m_vecPhalanxPoint.x, member->m_vecPhalanxPoint.y};
    if (dic.find(point) == dic.end()) return false;
    const auto it = std::find(lst.begin(), lst.end(), member);
    if (it != lst.end()) lst.erase(it);
    return dic.erase(point) > 0;
}

bool CPhalanx::DelMember(std::uint64_t nOnlyID) {
    const Member member = GetMember(nOnlyID);
    return member && DelMember(member);
}

CPhalanx::Member CPhalanx::GetMember(std::uint64_t nOnlyId) const {
    for (const Members* lst : {&m_lstRed, &m_lstBule}) {
        for (const Member& m : *lst) {
            if (m && m->m_nOnlyID == nOnlyId) return m;
        }
    }
    return nullptr;
}

const CPhalanx::Members& CPhalanx::GetMembers(std::uint64_t nOnlyId) const {
    // An unknown id is not red, so it gets the m_lstBule list.
    return IsRed(nOnlyId) ? m_lstRed : m_lstBule;
}

bool CPhalanx::IsRed(std::uint64_t nOnlyId) const {
    const Member member = GetMember(nOnlyId);
    return member && member->IsRed();
}

// With bAvail the search runs over the member's own side, otherwise over the opposing one. The
// answer is an id, or 0 when there is no member, no valid side or nobody to choose.
std::uint64_t CPhalanx::Match(const Member& member, bool bAvail) const {
    if (!member) return 0;
    const Members* lst = nullptr;
    if (member->m_eFlag == eCamp_Bule) lst = bAvail ? &m_lstBule : &m_lstRed;
    if (member->m_eFlag == eCamp_Red) lst = bAvail ? &m_lstRed : &m_lstBule;
    if (!lst) {
        DebugCustom::LogError("错误的阵营数据!");
        return 0;
    }
    if (lst->empty() || !lst->front()) return 0;
    const std::int32_t k = member->Key();
    const std::int32_t col = k % 3;
    const Member& first = lst->front();
    const auto inColumn = [col](const Member& m) { return m && m->Key() % 3 == col; };
    if (bAvail) {
        const auto it = std::find_if(lst->begin(), lst->end(), inColumn);
        // The front of the list stands in when the column is empty or its first fighter has the
        // member's own key.
        if (it == lst->end() || (*it)->Key() == k) return first->m_nOnlyID;
        return (*it)->m_nOnlyID;
    }
    // The column decides only within the front fighter's row. For a member of key 4 (column 1),
    // opponents 0, 1, 2 yield the one at 1, but opponents 0 and 4 yield the one at 0, since key 4
    // lies a row further back.
    const auto it = std::find_if(lst->begin() + 1, lst->end(), inColumn);
    if (it != lst->end() && (*it)->Key() / 3 == first->Key() / 3) return (*it)->m_nOnlyID;
    return first->m_nOnlyID;
}

bool CPhalanx::IsHaveEnmity(const CTimeMember& member) const {
    const Member side = GetMember(member.m_nOnlyID);
    if (!side) return false;
    return side->IsRed() ? !m_dicBule.empty() : !m_dicRed.empty();
}

eWinOrLosFlag CPhalanx::End() const {
    // This side is tested first, so two empty sides count as a win.
    if (m_dicBule.empty()) return eWinOrLos_Win;
    if (m_dicRed.empty()) return eWinOrLos_Los;
    return eWinOrLos_None;
}

void CPhalanx::Reset() {
    // With this size InGrid accepts just points whose coordinates are both in [0, 1), so SetTitle
    // must come before members are added elsewhere.
    m_Title = stage::Vector2(1.0f, 1.0f);
    m_eTacticsRed = eTactics_None;
    m_eTacticsBlue = eTactics_None;
    m_lstRed.clear();
    m_lstBule.clear();
    m_dicRed.clear();
    m_dicBule.clear();
}
