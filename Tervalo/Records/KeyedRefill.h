#pragma once
// A client container refilled from a server record's map, or the reverse:
// emptied, then one converted entry per source entry under the same key, in
// the source's walk order. The client packs and their server records of
// the bags, skill secrets and pets all copy this way.

#include <utility>

template <class ToMap, class FromMap, class Convert>
void KeyedRefill(ToMap& to, const FromMap& from, Convert convert) {
    to.Clear();
    for (const auto& [key, value] : from) {
        typename ToMap::mapped_type made{};
        convert(made, value);
        to.Set(key, std::move(made));
    }
}
