#pragma once
// Reading the named choices of widget settings ("pivot": "topLeft",
// "overflow": "shrink"); an unknown name is logged and the default kept.

#include "Stage/scene/SettingsReader.h"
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

}  // namespace stage::uisettings
