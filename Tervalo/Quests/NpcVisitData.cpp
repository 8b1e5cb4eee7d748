/*
 * Keeps the visiting NPC's picks lined up with the master role's visit record. InitData sizes the
 * list from that record, and from then on index i means the same slot in both. The record is
 * fetched anew on each call that needs it, so a slot added to it later stays out of reach of the
 * picks until InitData runs again.
 */
#include "Tervalo/Quests/NpcVisitData.h"

#include <memory>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CNpcVisitData.h"

namespace {

const CNpcVisitData* VisitRecord() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetNpcVisitData() : nullptr;
}

}  // namespace

void NpcVisitData::InitData() {
    m_lstVisitQualityItem.clear();
    const CNpcVisitData* visit = VisitRecord();
    if (visit != nullptr) m_lstVisitQualityItem.assign(visit->m_lstVisitQuality.size(), 0);
}

// With asked qualities 2, 3, 3 and picks 0, 9, 0, asking for 3 skips index 1, which is filled, and
// returns 2.
std::int32_t NpcVisitData::GetEmptyVisitIndex(std::int32_t nQuality) const {
    const CNpcVisitData* visit = VisitRecord();
    if (visit == nullptr) return -1;
    for (std::size_t i = 0; i < m_lstVisitQualityItem.size(); ++i) {
        const std::int32_t asked = visit->GetQualityByIndex(static_cast<std::int32_t>(i));
        if (m_lstVisitQualityItem[i] < 1 && asked == nQuality) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int64_t NpcVisitData::GetVisitItemByIndex(std::int32_t nIndex) const {
    return InRange(nIndex) ? m_lstVisitQualityItem[static_cast<std::size_t>(nIndex)] : 0;
}

void NpcVisitData::SetSelVisitItem(std::int32_t nIndex, std::int64_t lOnlyID) {
    if (InRange(nIndex)) m_lstVisitQualityItem[static_cast<std::size_t>(nIndex)] = lOnlyID;
}

std::int32_t NpcVisitData::GetSelVisitItemCount() const {
    std::int32_t count = 0;
    for (const std::int64_t id : m_lstVisitQualityItem) count += id > 0 ? 1 : 0;
    return count;
}

std::int32_t NpcVisitData::GetVisitItemCountByOnlyID(std::int64_t lOnlyID) const {
    // Empty slots hold 0, so without this test an id of 0 would count them as picks.
    if (lOnlyID <= 0) return 0;
    std::int32_t count = 0;
    for (const std::int64_t id : m_lstVisitQualityItem) count += id == lOnlyID ? 1 : 0;
    return count;
}

stage::OrderedMap<std::int64_t, std::int32_t> NpcVisitData::GetSelVisitItem() const {
    stage::OrderedMap<std::int64_t, std::int32_t> picks;
    for (const std::int64_t id : m_lstVisitQualityItem) {
        if (id <= 0) continue;
        // Picks 7, 0, 9, 7 give 7 with 2 and 9 with 1.
        if (std::int32_t* n = picks.Find(id)) {
            ++*n;
        } else {
            picks.TryAdd(id, 1);
        }
    }
    return picks;
}
