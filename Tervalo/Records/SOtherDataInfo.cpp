// The eight task slots always travel as eight entries, null where a slot is
// empty; a shorter or longer array is brought to eight. Without friendships
// "12FD" keeps what it held, as the record's other maps do.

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
    const bool heldFriends = lstFriend.Empty() && strJ12.has_value();
    std::vector<int32_t> friends;
    if (heldFriends) friends.swap(*strJ12);
    WriteJsonFields();
    if (heldFriends) strJ12.emplace(std::move(friends));
}
