// Reading adds the received qualities after those already held: the record
// is filled on a fresh instance, and a second body extends rather than drops.

#include "Tervalo/Records/S_NpcVisitData.h"

void S_NpcVisitData::InitJson() {
    std::vector<int32_t> held = std::move(lstVisitQuality);
    InitJsonFields();
    held.insert(held.end(), lstVisitQuality.begin(), lstVisitQuality.end());
    lstVisitQuality = std::move(held);
}
