// The orders of the skill-secret and quest screens: the keys of each
// comparison in precedence.

#include "Tervalo/Logic/LogicCommon.h"

#include <array>
#include <span>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Logic/SortKey.h"
#include "Tervalo/PlayerData/CQuestInfo.h"
#include "Tervalo/PlayerData/CSecretActiveInfo.h"
#include "Tervalo/PlayerData/CSkillSecret.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"

namespace {

using sortkey::CompareKeys;
using sortkey::SortKey;

std::int64_t SecretQuality(const CSkillSecretPair& p) { return p.m_nQuality; }
std::int64_t SecretID(const CSkillSecretPair& p) { return p.m_nID; }
constexpr std::array<SortKey<CSkillSecretPair>, 2> kSecretPair{{{SecretQuality, true}, {SecretID, false}}};

// Null for an ID of zero or below, for an absent table and for a null lookup alike, so callers
// need a single null check.
std::shared_ptr<const CSkillSecretPair> SecretRow(std::int32_t nID) {
    const auto& secrets = CSkillSecretTable::Instance();
    return (nID > 0 && secrets) ? secrets->GetSkillSecretPair(nID) : nullptr;
}

// An activated or held secret with its row.
struct SecretView {
    // Borrowed, not owned: the shared pointer that holds the row must outlive the view, as l and r
    // do in CompareSecrets.
    const CSkillSecretPair& row;
    std::int32_t nLevel;
};
std::int64_t ViewQuality(const SecretView& v) { return v.row.m_nQuality; }
std::int64_t ViewLevel(const SecretView& v) { return v.nLevel; }
std::int64_t ViewID(const SecretView& v) { return v.row.m_nID; }
// Two secrets of quality 3 with levels 5 and 2 are told apart by level, and their IDs matter only
// when the levels match too.
constexpr std::array<SortKey<SecretView>, 3> kSecretActive{{{ViewQuality, true}, {ViewLevel, true}, {ViewID, false}}};

int CompareSecrets(std::int32_t nLeft, std::int32_t nLeftLevel, std::int32_t nRight, std::int32_t nRightLevel) {
    const auto l = SecretRow(nLeft);
    const auto r = SecretRow(nRight);
    // One missing row is enough for a tie, so an unknown secret compares equal to every other one
    // instead of going to an end.
    if (!l || !r) return 0;
    return CompareKeys<SecretView>(SecretView{*l, nLeftLevel}, SecretView{*r, nRightLevel}, kSecretActive);
}

std::int64_t QuestType(const CQuestPair& p) { return static_cast<std::int64_t>(CQuestTable::GetQuestType(p.m_strQuestType)); }
// Asks CommonXML at each comparison, so the order depends on its state at that moment; the bool
// becomes 1 or 0 to serve as a number key.
std::int64_t IsLiveQuest(const CQuestPair& p) { return CommonXML::Instance().IsLiveQuest(p.m_nQuestID) ? 1 : 0; }
// No ID key here: two quests of the same type that are both live compare as 0.
constexpr std::array<SortKey<CQuestPair>, 2> kQuest{{{QuestType, false}, {IsLiveQuest, true}}};

}  // namespace

int LogicCommon::SortSecretPair(const CSkillSecretPair& left, const CSkillSecretPair& right) {
    return CompareKeys<CSkillSecretPair>(left, right, kSecretPair);
}

int LogicCommon::SortSecret(const CSecretActiveInfo& left, const CSecretActiveInfo& right) {
    return CompareSecrets(left.GetSecretID(), left.GetLevel(), right.GetSecretID(), right.GetLevel());
}

// The held secrets have no level: the key ties.
int LogicCommon::SortSkillSecret(const CSkillSecret& left, const CSkillSecret& right) {
    return CompareSecrets(left.GetSkillSecretID(), 0, right.GetSkillSecretID(), 0);
}

int LogicCommon::ComQuest(const std::shared_ptr<CQuestInfo>& left, const std::shared_ptr<CQuestInfo>& right) {
    const auto& quests = CQuestTable::Instance();
    // Must come before the lookups, which dereference all three pointers.
    if (!left || !right || !quests) return 0;
    const auto l = quests->GetQuestByQuestID(left->nQuestID);
    const auto r = quests->GetQuestByQuestID(right->nQuestID);
    return (l && r) ? CompareKeys<CQuestPair>(*l, *r, kQuest) : 0;
}

void LogicCommon::SortQuest(std::vector<std::shared_ptr<CQuestInfo>>& list) {
    // ComQuest answers 0 for a null entry, so the comparison itself tolerates nulls in the list.
    sortkey::SortCopy(list, ComQuest);
}
