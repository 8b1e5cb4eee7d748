#pragma once
// A setting that names one value of a small enumeration, by its name in the
// table or by its number; anything else is logged and keeps the default.

#include "Stage/scene/SettingsReader.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace stage {

template <class E, std::size_t N>
E ReadNamedSetting(const SettingsReader& s, std::string_view key, E def, const std::pair<const char*, E> (&names)[N]) {
    const nlohmann::json* raw = s.Raw(key);
    if (!raw) return def;
    if (raw->is_string()) {
        const std::string text = raw->get<std::string>();
        for (const auto& [name, value] : names) {
            if (text == name) return value;
        }
    } else if (raw->is_number_integer()) {
        const auto number = raw->get<std::int64_t>();
        for (const auto& entry : names) {
            if (static_cast<std::int64_t>(entry.second) == number) return entry.second;
        }
    }
    spdlog::error("{}: {} is not one of its names or numbers; ignored", s.Context(), key);
    return def;
}

}  // namespace stage
