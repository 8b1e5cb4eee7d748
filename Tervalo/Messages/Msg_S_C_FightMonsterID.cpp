// The server's monster line-ups by map element point: at most the first 100
// records, each under its element point; a point sent twice keeps its last
// line-up.

#include "Tervalo/Messages/Msg_S_C_FightMonsterID.h"

void Msg_S_C_FightMonsterID::InitJson() {
    InitJsonFields();
    dicMonsterID.Clear();
    if (!strJ1) return;
    const std::size_t n = std::min<std::size_t>(strJ1->size(), 100);
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<SFightMonsterID>& record = (*strJ1)[i];
        if (record) dicMonsterID.Set(record->nElementID, *record);
    }
}
