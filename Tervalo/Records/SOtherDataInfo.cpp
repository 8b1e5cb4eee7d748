// The eight task slots always travel as eight entries, null where a slot is
// empty; a shorter or longer array is brought to eight.

#include "Tervalo/Records/SOtherDataInfo.h"

namespace {
constexpr std::size_t kTaskSlots = 8;
}

void SOtherDataInfo::InitJson() {
    InitJsonFields();
    strJ13->resize(kTaskSlots);
}

void SOtherDataInfo::WriteJson() {
    if (!strJ13) strJ13.emplace(kTaskSlots);
    strJ13->resize(kTaskSlots);
    WriteJsonFields();
}
