// The orders of a hero's learnt skills, of the forget screen and of the
// learnable books.

#include "Tervalo/Skills/SkillLogicCommon.h"

#include <algorithm>
#include <optional>

#include "Stage/runtime/ListSort.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/SortKey.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CSkillTable.h"

namespace {

// The quality of a learnt skill: its custom skill's, else its table row's.
std::optional<std::int64_t> CharSkillQuality(const CCharSkill& skill) {
    // A custom skill is found by its only id, a table skill further down by its skill id. An
    // unknown quality comes back as nullopt rather than 0, so the comparator can tell a missing
    // record from a low quality.
    if (skill.bCustomSkill) {
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(skill.n64SkillOnlyID);
        if (custom == nullptr) return std::nullopt;
        return custom->nQuality;
    }
    const auto& skills = CSkillTable::Instance();
    const auto row = skills ? skills->GetSkillPair(static_cast<std::int32_t>(skill.sSkillID)) : nullptr;
    if (!row) return std::nullopt;
    return row->m_nQuality;
}

// Compares instead of subtracting, so two far apart 64-bit ids cannot overflow. Descending(5, 3)
// is -1 and puts the 5 first; equal values give 0 and pass the choice to the next key.
int Descending(std::int64_t l, std::int64_t r) { return l > r ? -1 : (l < r ? 1 : 0); }

}  // namespace

int SkillLogicCommon::ComCharSkill(const std::shared_ptr<CCharSkill>& left,
                                   const std::shared_ptr<CCharSkill>& right) {
    if (!left || !right) return 0;
    const std::optional<std::int64_t> l = CharSkillQuality(*left);
    const std::optional<std::int64_t> r = CharSkillQuality(*right);
    if (!l || !r) return 0;
    // A key decides only when it is not 0. With equal quality and levels 3 and 7, the second key
    // returns 1 and the right skill comes first without its id being read.
    if (const int c = Descending(*l, *r)) return c;
    if (const int c = Descending(left->GetSkillLv(), right->GetSkillLv())) return c;
    return Descending(left->GetSkillID(), right->GetSkillID());
}

// The learnt skills' order turned round: every key ascending.
int SkillLogicCommon::ComDelCharSkill(const std::shared_ptr<CCharSkill>& left,
                                      const std::shared_ptr<CCharSkill>& right) {
    // Swapping the arguments flips the sign and leaves 0 as 0, so a change to ComCharSkill's keys
    // changes this order as well.
    return ComCharSkill(right, left);
}

void SkillLogicCommon::SortDeleteSkill(CharSkillList& list) {
    sortkey::SortCopy(list, ComDelCharSkill);
}

void SkillLogicCommon::SortSkill(CharSkillList& list, const std::vector<std::int64_t>& lstSelID) {
    CharSkillList selected;
    CharSkillList others;
    const auto isSelected = [&](std::int64_t id) {
        return std::find(lstSelID.begin(), lstSelID.end(), id) != lstSelID.end();
    };
    // Null entries go to the others, so the search in the selected skills below may use each
    // pointer without a check.
    for (const auto& skill : list) (skill && isSelected(skill->GetSkillID()) ? selected : others).push_back(skill);
    CharSkillList front;
    // Walks the ids, not the skills, so the front follows the given order and not the quality.
    // With ids {9, 4} and skills 4, 6 and 9 the result is 9, 4, 6.
    for (const std::int64_t id : lstSelID) {
        if (id <= 0) continue;
        const auto it = std::find_if(selected.begin(), selected.end(),
                                     [id](const std::shared_ptr<CCharSkill>& s) { return s->GetSkillID() == id; });
        if (it == selected.end()) continue;
        // Each skill once, also for an id listed twice: the list stays a
        // reordering of the hero's skills.
        front.push_back(*it);
        // Once taken, a skill cannot be found again: ids {7, 7} with one skill 7 add it once.
        selected.erase(it);
    }
    if (others.size() > 1) stage::ListSort(others, ComCharSkill);
    list = std::move(front);
    list.insert(list.end(), others.begin(), others.end());
}

int SkillLogicCommon::ComLearnSkill(const CCanLearnSkill& left, const CCanLearnSkill& right) {
    if (const int c = Descending(left.m_nQuality, right.m_nQuality)) return c;
    return Descending(left.nSkillID, right.nSkillID);
}

void SkillLogicCommon::SortLearnSkill(std::vector<CCanLearnSkill>& list, std::int32_t nChildType) {
    std::vector<CCanLearnSkill> can;
    std::vector<CCanLearnSkill> cannot;
    // The entries are copied out here, which is why the list can be cleared and refilled below.
    for (const CCanLearnSkill& entry : list) (entry.bCanLearnSkill ? can : cannot).push_back(entry);
    if (can.size() > 1) stage::ListSort(can, ComLearnSkill);
    if (cannot.size() > 1) stage::ListSort(cannot, ComLearnSkill);
    list.clear();
    if (nChildType == 0) {
        list = std::move(can);
        list.insert(list.end(), cannot.begin(), cannot.end());
        return;
    }
    // Appends the entries whose match with the child type equals the flag, and keeps the sorted
    // order of the source.
    const auto take = [&](const std::vector<CCanLearnSkill>& from, bool bSameType) {
        for (const CCanLearnSkill& entry : from)
            if ((entry.m_nSkillChildType == nChildType) == bSameType) list.push_back(entry);
    };
    // The child type outranks learnability: a book of the wanted type that cannot be learnt still
    // comes before a learnable one of another type.
    take(can, true);
    take(cannot, true);
    take(can, false);
    take(cannot, false);
}
