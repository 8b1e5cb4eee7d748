#pragma once
// Reading the named choices of widget settings ("pivot": "topLeft",
// "overflow": "shrink"); an unknown name is logged and the default kept.
// Also the keyed curves written in settings as [[t, v], [t, v, in, out], ...].

#include "Stage/math/KeyedCurve.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/ChildOrdering.h"
#include "Stage/ui/UiPivot.h"

#include <spdlog/spdlog.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace stage::uisettings {

template <class E>
E Choice(const SettingsReader& s, std::string_view key, E def,
         std::initializer_list<std::pair<std::string_view, E>> names) {
    if (!s.Has(key)) return def;
    const std::string v = s.GetString(key);
    for (const auto& [n, e] : names) {
        if (v == n) return e;
    }
    spdlog::error("{}: {} \"{}\" is not a known choice; the default is kept", s.Context(), key, v);
    return def;
}

inline Pivot ReadPivot(const SettingsReader& s, std::string_view key, Pivot def) {
    if (!s.Has(key)) return def;
    const std::string v = s.GetString(key);
    if (auto p = ParsePivot(v)) return *p;
    spdlog::error("{}: {} \"{}\" is not a pivot; the default is kept", s.Context(), key, v);
    return def;
}

inline ChildOrdering::Sorting ReadSorting(const SettingsReader& s, std::string_view key, ChildOrdering::Sorting def) {
    using S = ChildOrdering::Sorting;
    return Choice(s, key, def,
                  {{"none", S::None},
                   {"alphabetic", S::Alphabetic},
                   {"horizontal", S::Horizontal},
                   {"vertical", S::Vertical},
                   {"custom", S::Custom}});
}

// A list of [t, v] or [t, v, in, out] keys, every number finite in float;
// false (out untouched) for anything else.
bool ReadCurve(const nlohmann::json& keys, KeyedCurve& out);

}  // namespace stage::uisettings
