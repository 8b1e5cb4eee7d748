#include "Tervalo/Messages/HeroHPList.h"

void HeroHPList::Write(const stage::OrderedMap<int64_t, int32_t>& map,
                       std::optional<std::vector<CUpdateHeroHP>>& slot) {
    if (map.Empty()) return;
    std::vector<CUpdateHeroHP> records;
    records.reserve(static_cast<std::size_t>(map.Count()));
    for (const auto& [onlyId, hp] : map) {
        CUpdateHeroHP record;
        record.m_lOnlyID = onlyId;
        record.m_nHP = hp;
        record.WriteJson();
        records.push_back(std::move(record));
    }
    slot = std::move(records);
}

void HeroHPList::Read(std::optional<std::vector<CUpdateHeroHP>>& slot, stage::OrderedMap<int64_t, int32_t>& map) {
    map.Clear();
    if (!slot) return;
    for (CUpdateHeroHP& record : *slot) {
        record.InitJson();
        map.Set(record.m_lOnlyID, record.m_nHP);
    }
}
