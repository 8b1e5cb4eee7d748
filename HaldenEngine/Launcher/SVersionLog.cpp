/*
 * Merges the lists of an index range into one: the set filters repeats, the vector keeps the
 * order.
 */
#include "HaldenEngine/Launcher/SVersionLog.h"

#include <unordered_set>

std::vector<std::string> SVersionLog::GetNeedUpdateList(std::int32_t minIndex, std::int32_t maxIndex) const {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    for (const auto& [index, list] : mapVerLog) {
        // For 2 and 4, indexes 3 and 4 pass and 2 does not.
        if (index <= minIndex || index > maxIndex || !list) continue;
        for (const std::string& name : *list) {
            if (seen.insert(name).second) out.push_back(name);
        }
    }
    return out;
}
