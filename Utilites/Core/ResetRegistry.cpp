#include "Utilites/Core/ResetRegistry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Lists {
    std::vector<ResetRegistry::Reset> used;
    std::vector<ResetRegistry::Reset> standing;
};

// Made on first call, so holders made during static initialisation may
// register before this file's own statics exist.
Lists& TheLists() {
    static Lists lists;
    return lists;
}

bool Contains(const std::vector<ResetRegistry::Reset>& list, ResetRegistry::Reset reset) {
    return std::find(list.begin(), list.end(), reset) != list.end();
}

}  // namespace

void ResetRegistry::Register(Reset reset) {
    Lists& lists = TheLists();
    if (reset == nullptr || Contains(lists.used, reset) || Contains(lists.standing, reset)) return;
    lists.used.push_back(reset);
}

void ResetRegistry::Keep(Reset reset) {
    Lists& lists = TheLists();
    if (reset == nullptr || Contains(lists.standing, reset)) return;
    std::erase(lists.used, reset);
    lists.standing.push_back(reset);
}

void ResetRegistry::ResetAll() {
    Lists& lists = TheLists();
    // Taken out first: a reset that makes a holder again registers it on a
    // fresh list, and the walk never sees its own list change.
    const std::vector<Reset> used = std::exchange(lists.used, {});
    for (auto it = used.rbegin(); it != used.rend(); ++it) (*it)();
    const std::vector<Reset> standing = lists.standing;
    for (auto it = standing.rbegin(); it != standing.rend(); ++it) (*it)();
}

bool ResetRegistry::IsRegistered(Reset reset) {
    const Lists& lists = TheLists();
    return Contains(lists.used, reset) || Contains(lists.standing, reset);
}

std::size_t ResetRegistry::Count() {
    const Lists& lists = TheLists();
    return lists.used.size() + lists.standing.size();
}
