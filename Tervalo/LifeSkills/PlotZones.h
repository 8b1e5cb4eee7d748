#pragma once
// The scene components of the growing area and the fishing spots. The
// growing area's object carries the plot group number as its name, and its
// children, in plot order, mark where each plot's crop stands. Both zones
// log who enters and leaves their trigger and change nothing else.

#include <cstdint>
#include <memory>

#include "Stage/scene/NodeComponent.h"

namespace stage {
class SceneNode;
class SettingsReader;
}  // namespace stage

class GrowColliderCtrl : public stage::NodeComponent {
public:
    // The component's nIndex-th child; none when the component has no object
    // or the object no such child.
    stage::SceneNode* GetChildObjByIndex(std::int32_t nIndex) const;

    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnTriggerLeave(stage::SceneNode& other) override;
    std::shared_ptr<stage::NodeComponent> Clone() const override { return std::make_shared<GrowColliderCtrl>(*this); }
};

class FishColliderCtrl : public stage::NodeComponent {
public:
    // The fishing entry of the spot, set on the scene object; nothing reads it.
    std::int32_t m_nFishID = 0;

    void ReadSettings(const stage::SettingsReader& r) override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnTriggerLeave(stage::SceneNode& other) override;
    std::shared_ptr<stage::NodeComponent> Clone() const override { return std::make_shared<FishColliderCtrl>(*this); }
};
