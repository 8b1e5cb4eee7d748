#pragma once
// The two sides of a fight in formation on a grid of rows and columns. The
// formation order decides whom an attacker strikes and whom a side shows
// first; a side whose map runs empty has lost.

#include "Fight/FightFlags.h"
#include "Stage/math/Vectors.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CTimeMember;

class CPhalanx {
public:
    struct CMember {
        std::uint64_t m_nOnlyID = 0;
        std::int32_t m_nCount = 1;
        eCampFlag m_eFlag = eCamp_None;
        stage::Vector2 m_vecPhalanxPoint{0.0f, 0.0f};

        bool IsRed() const { return m_eFlag == eCamp_Red; }
        // x × 3 + y in float, truncated: row × 3 + column on a three-column grid.
        std::int32_t Key() const;
    };
    using Member = std::shared_ptr<CMember>;
    using Members = std::vector<Member>;

    CPhalanx();

    const stage::Vector2& Title() const { return m_Title; }
    void SetTitle(const stage::Vector2& title) { m_Title = title; }

    void AddMember(const Member& member);
    static void SortMember(Members& lst);
    bool DelMember(const Member& member);
    bool DelMember(std::uint64_t nOnlyID);
    Member GetMember(std::uint64_t nOnlyId) const;
    const Members& GetMembers(std::uint64_t nOnlyId) const;
    bool IsRed(std::uint64_t nOnlyId) const;
    std::uint64_t GetOnlyID_Red() const { return FirstOnlyID(m_lstRed); }
    std::uint64_t GetOnlyID_Bule() const { return FirstOnlyID(m_lstBule); }
    std::uint64_t Match(const Member& member, bool bAvail) const;
    bool IsHaveEnmity(const CTimeMember& member) const;
    eWinOrLosFlag End() const;
    bool IsOver() const { return m_dicRed.empty() && m_dicBule.empty(); }
    void Reset();

    const Members& Red() const { return m_lstRed; }
    const Members& Bule() const { return m_lstBule; }

private:
    using Point = std::pair<float, float>;
    static std::uint64_t FirstOnlyID(const Members& lst) { return lst.empty() || !lst[0] ? 0 : lst[0]->m_nOnlyID; }
    bool InGrid(const CMember& member) const;

    stage::Vector2 m_Title;
    eTacticsFlag m_eTacticsRed = eTactics_None;
    eTacticsFlag m_eTacticsBlue = eTactics_None;
    Members m_lstRed;
    Members m_lstBule;
    std::map<Point, Member> m_dicRed;
    std::map<Point, Member> m_dicBule;
};
