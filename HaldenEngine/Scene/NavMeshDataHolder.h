#pragma once
// The component a navigation bundle's object carries: the scene's navigation
// data, read from a bundle entry of tile bytes.
//
// Settings: entry (the bundle entry of the navigation data).

#include "Stage/nav/NavData.h"
#include "Stage/scene/NodeComponent.h"

#include <memory>

class NavMeshDataHolder : public stage::CopyableComponent<NavMeshDataHolder> {
public:
    void ReadSettings(const stage::SettingsReader& settings) override;

    std::shared_ptr<stage::NavData> navMeshData;
};
