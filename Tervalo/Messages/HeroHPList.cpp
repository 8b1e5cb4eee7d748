/*
 * Converts between the hero HP map and the optional record list of a message body, one direction
 * per method.
 */
#include "Tervalo/Messages/HeroHPList.h"

void HeroHPList::Write(const stage::OrderedMap<int64_t, int32_t>& map, Slot& slot) {
    if (map.Empty()) return;
    std::vector<std::optional<CUpdateHeroHP>> records;
    records.reserve(static_cast<std::size_t>(map.Count()));
    for (const auto& [onlyId, hp] : map) {
        CUpdateHeroHP record;
        record.m_lOnlyID = onlyId;
        record.m_nHP = hp;
        // Must follow both assignments, because it writes out the values the record holds at that
        // moment.
        record.WriteJson();
        records.push_back(std::move(record));
    }
    slot = std::move(records);
}

void HeroHPList::Read(Slot& slot, stage::OrderedMap<int64_t, int32_t>& map) {
    map.Clear();
    // The map is already cleared, so a body without the list gives an empty map, not the old
    // entries.
    if (!slot) return;
    for (std::optional<CUpdateHeroHP>& record : *slot) {
        if (!record) continue;
        record->InitJson();
        map.Set(record->m_lOnlyID, record->m_nHP);
    }
}
