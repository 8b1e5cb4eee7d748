/*
 * Splits the id cells of a map point into lists and draws random monster teams from them.
 * InitPoint has to run on a row before the list lookups and the team draw can find anything. A
 * team maps a monster id to its head count, and InsertConfigTeam is the step through which both
 * drawing methods add to it.
 */
#include "TervaloUtil/Tables/CSceneMapPointTable.h"

#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Streams/UnManagedHelper.h"

#include <algorithm>
#include <cmath>

namespace {

using Team = stage::OrderedMap<std::int32_t, std::int32_t>;

// The share of a team that follows its leading monster, in single precision:
// 5 × 0.6f is 3 there, where a double product would round up to 4.
constexpr float kLeadShare = 0.6f;

}  // namespace

// Each id list keeps its values above 0.
void CSceneMapPointTable::InitPoint(const std::shared_ptr<CSceneMapPointPair>& row) {
    const char part = GlobleConfig::SplitSymbol_Part();
    const auto parse = [&](std::vector<std::int32_t>& list, int column, const std::string& cell) {
        const auto values = TableCells::PositiveIntList(cell, part, TableCellRef(kCsvName, row->m_nID, column, cell));
        // Values are appended, so running InitPoint twice on a row would double its lists.
        list.insert(list.end(), values.begin(), values.end());
    };
    CSceneMapPointPair& r = *row;
    parse(r.m_lstMonsterID, 2, r.m_strMonsterIDs);
    parse(r.m_lstMaterialID, 9, r.m_strMaterialIDs);
    parse(r.m_lstNpcID, 6, r.m_strNPCIDs);
    parse(r.m_lstTreasureBoxID, 13, r.m_strTreasureBoxIDs);
    parse(r.m_lstMonsterHeroID, 18, r.m_strMonsterHero);
    parse(r.m_lstBossID, 20, r.m_strBossIDs);
    parse(r.m_lstBossDrop, 22, r.m_strBossDrop);
    parse(r.m_lstSpecialNPCID, 24, r.m_strSpecialNPCIDs);
    parse(r.m_lstAltarID, 27, r.m_strAltarIDs);
    parse(r.m_lstLiLianDrop, 29, r.m_strLiLianDropID);
    // A filled cell replaces what the adventure list held before; with an empty cell the earlier
    // content is kept.
    if (!r.m_strAdventureIDs.empty()) r.m_lstAdventureID.clear();
    parse(r.m_lstAdventureID, 31, r.m_strAdventureIDs);
    parse(r.m_lstHideMapIDs, 46, r.m_strHideMapIDs);
}

bool CSceneMapPointPair::IsBoss(std::int32_t nMonsterID) const {
    return std::find(m_lstBossID.begin(), m_lstBossID.end(), nMonsterID) != m_lstBossID.end();
}

bool CSceneMapPointPair::IsHaveHideMapID(std::int32_t nMapID) const {
    return std::find(m_lstHideMapIDs.begin(), m_lstHideMapIDs.end(), nMapID) != m_lstHideMapIDs.end();
}

// Repeated ids add up in one entry instead of making a second one.
void CSceneMapPointPair::InsertConfigTeam(Team& dicTeam, std::int32_t nKey, std::int32_t nValue) const {
    if (auto* held = dicTeam.Find(nKey)) {
        *held += nValue;
    } else {
        dicTeam.Add(nKey, nValue);
    }
}

// Draws up to iTypeCount ids. With bOnly each list entry can be drawn once, so asking for 5 from a
// list of 3 gives 3 picks; without it the same entry may come up again.
void CSceneMapPointPair::GetConfigTeam(Team& dicTeam, const std::vector<std::int32_t>& lstID, std::int32_t iTypeCount,
                                       bool bOnly) const {
    if (iTypeCount <= 0) return;
    // The draw works on a copy because bOnly erases from it, and the caller's list must stay
    // whole.
    std::vector<std::int32_t> left = lstID;
    for (std::int32_t picks = 0; picks < iTypeCount && !left.empty(); ++picks) {
        const auto index = static_cast<std::size_t>(UnManagedHelper::rand(static_cast<int>(left.size())));
        InsertConfigTeam(dicTeam, left[index], 1);
        if (bOnly) left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

Team CSceneMapPointPair::GetCurMonsterTeam(std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss) const {
    Team team;
    const bool led = nMonsterID > 0;
    // With a leading monster, either flag or the row's boss list makes it a boss. Without one the
    // flags do not change the team.
    const bool boss = led ? (bBoss || bPaTaBoss || IsBoss(nMonsterID)) : bBoss;
    if (m_nMonsterCountMin >= 1 && m_nMonsterCountMax >= m_nMonsterCountMin && !m_lstMonsterID.empty()) {
        // The + 1 makes the maximum itself reachable, since the upper bound is taken as exclusive.
        std::int32_t count = UnManagedHelper::rand(m_nMonsterCountMin, m_nMonsterCountMax + 1);
        if (led && !boss) {
            const float share = static_cast<float>(count) * kLeadShare;
            // Rounding up gives the leader at least one place: a count of 4 makes 2.4, so 3
            // leaders and 1 random monster.
            const auto lead = static_cast<std::int32_t>(std::ceil(share));
            count = std::max(count - lead, 0);
            if (lead >= 1) InsertConfigTeam(team, nMonsterID, lead);
        } else if (led) {
            // One place is kept for the boss, which is added at the end: a count of 5 gives 4
            // random monsters and the boss.
            --count;
        }
        // Each place is drawn from the full list, so ids can repeat, and the leader's own id may
        // come up and raise its count.
        for (std::int32_t i = 0; i < count; ++i) {
            const auto pick = static_cast<std::size_t>(UnManagedHelper::rand(static_cast<int>(m_lstMonsterID.size())));
            InsertConfigTeam(team, m_lstMonsterID[pick], 1);
        }
    }
    // This stands outside the range check, so a boss appears even when the row has no usable
    // monster list or count range.
    if (led && boss) InsertConfigTeam(team, nMonsterID, 1);
    return team;
}
