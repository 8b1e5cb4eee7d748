#pragma once
// nav.data: a scene's navigation mesh, in play while the component is live.
// It is read from a bundle entry of checked tile bytes, or baked when it
// first goes live from the walkable nodes of the document under its node's
// root: those on the layers of the mask, or with the tag.
//
// Settings: entry (a bundle entry name), layers (a layer mask; all layers
// unless given), tag, and the bake settings (cellSize, cellHeight,
// agentRadius, agentHeight, agentClimb, maxSlope, tileCells).

#include "Stage/nav/NavBakeSettings.h"
#include "Stage/nav/NavigationService.h"
#include "Stage/scene/NodeComponent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace stage {

class ComponentFactory;
class NavData;

class NavDataSource : public CopyableComponent<NavDataSource> {
public:
    NavBakeSettings bake;
    std::uint32_t layerMask = 0xFFFFFFFFu;
    std::string tag;

    NavDataSource() = default;
    NavDataSource(const NavDataSource& o);

    void ReadSettings(const SettingsReader& s) override;
    void OnEnabled() override;
    void OnDisabled() override;

    const std::shared_ptr<const NavData>& Data() const { return data_; }
    void SetData(std::shared_ptr<const NavData> data) { data_ = std::move(data); }
    NavigationService::Instance Instance() const { return instance_; }

    static void Register(ComponentFactory& factory);

private:
    std::shared_ptr<const NavData> data_;
    NavigationService::Instance instance_;
    // An entry that was named but refused is not replaced by a bake.
    bool fromEntry_ = false;
};

}  // namespace stage
