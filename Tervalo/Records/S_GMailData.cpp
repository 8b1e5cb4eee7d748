// The mail screens read a fixed three reward places; a mail with more
// rewards sends its first three.

#include "Tervalo/Records/S_GMailData.h"

namespace {
constexpr std::size_t kRewardPlaces = 3;
}

void S_GMailData::WriteJson() {
    WriteJsonFields();
    if (!strJ10) strJ10.emplace();
    strJ10->resize(kRewardPlaces);
}
