/*
 * Supplies a navigation mesh to the NavigationService while its component is enabled. ReadSettings
 * may load the data from a bundle entry; without an entry or data set beforehand, OnEnabled bakes
 * it from the walkable geometry. The data stays in data_ after OnDisabled, so enabling again
 * reuses it.
 */
#include "Stage/nav/NavDataSource.h"

#include "Stage/core/LogSink.h"
#include "Stage/nav/NavData.h"
#include "Stage/nav/WalkableGeometry.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

namespace stage {

// A copy shares the mesh data but starts with a default instance_, since the service entry belongs
// to the original.
NavDataSource::NavDataSource(const NavDataSource& o)
    : CopyableComponent(o), bake(o.bake), layerMask(o.layerMask), tag(o.tag), data_(o.data_),
      fromEntry_(o.fromEntry_) {}

void NavDataSource::ReadSettings(const SettingsReader& s) {
    bake.Read(s);
    layerMask = s.GetLayerMask("layers", layerMask);
    tag = s.GetString("tag", tag);
    const std::string entry = s.GetString("entry");
    if (entry.empty()) return;
    // Set before the read, so a missing or refused entry still keeps OnEnabled from baking.
    fromEntry_ = true;
    if (auto bytes = s.ReadEntry(entry))
        data_ = NavData::FromBytes(*bytes);
    else
        LogSink::Write(LogLevel::Error, "navigation data entry not found: " + entry, s.Context());
}

void NavDataSource::OnEnabled() {
    if (!data_ && !fromEntry_ && Node()) {
        const SceneNode* root = Node();
        while (root->Parent()) root = root->Parent();
        const auto g = WalkableGeometry::Collect(*root, layerMask, tag);
        data_ = NavData::Bake(g.vertices, g.triangles, bake);
    }
    instance_ = NavigationService::GetInstance().Add(data_);
}

void NavDataSource::OnDisabled() {
    NavigationService::GetInstance().Remove(instance_);
    instance_ = {};
}

void NavDataSource::Register(ComponentFactory& factory) {
    if (!factory.FirstTime("NavDataSource")) return;
    factory.Register<NavDataSource>("nav.data");
}

}  // namespace stage
