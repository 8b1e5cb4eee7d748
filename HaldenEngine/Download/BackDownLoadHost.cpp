/*
 * Answers without any game state: two fixed refusals, a reachability reading taken afresh on each
 * call, and null whatever the map id.
 */
#include "HaldenEngine/Download/BackDownLoadHost.h"

#include "Stage/input/AppInfo.h"

BackDownLoadHost::~BackDownLoadHost() = default;

bool BackDownLoadHost::IsGameLogicInited() { return false; }

bool BackDownLoadHost::HasMainRole() { return false; }

bool BackDownLoadHost::InWifi() {
    return stage::AppInfo::GetInstance().Reachability() == stage::NetworkReachability::ViaLocalAreaNetwork;
}

stage::NullableString BackDownLoadHost::WorldMapSceneName(std::int32_t) { return nullptr; }
