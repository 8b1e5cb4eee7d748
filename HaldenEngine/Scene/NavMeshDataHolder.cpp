/*
 * Loads the navigation data from the bundle entry named in the settings, dropping the old data
 * first, so that an empty or unfound entry leaves navMeshData null.
 */
#include "HaldenEngine/Scene/NavMeshDataHolder.h"

#include "Stage/core/LogSink.h"
#include "Stage/scene/SettingsReader.h"

void NavMeshDataHolder::ReadSettings(const stage::SettingsReader& settings) {
    navMeshData.reset();
    const std::string entry = settings.GetString("entry");
    if (entry.empty()) return;
    if (auto bytes = settings.ReadEntry(entry)) {
        navMeshData = stage::NavData::FromBytes(*bytes);
    } else {
        stage::LogSink::Write(stage::LogLevel::Error, "navigation data entry not found: " + entry, settings.Context());
    }
}
