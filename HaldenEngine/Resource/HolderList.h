#pragma once
// The list setting of a data holder, item by item in document order. A
// missing setting is an empty list; one that is not a list is logged and
// read as empty, so a damaged holder never stops its bundle from loading.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Stage/core/LogSink.h"
#include "Stage/scene/SettingsReader.h"

template <class Each>
void ForEachHolderItem(const stage::SettingsReader& settings, std::string_view key, Each&& each) {
    const nlohmann::json* list = settings.Raw(key);
    if (list == nullptr) return;
    if (!list->is_array()) {
        stage::LogSink::Write(stage::LogLevel::Error, std::string(key) + " is not a list", settings.Context());
        return;
    }
    for (const nlohmann::json& item : *list) each(item);
}
