#pragma once
// The story clips as node-tree documents: each command class is a component
// type under its class name whose settings are its authored fields; a clip
// is a node with a "SceneAnimationClip" and its commands, in component
// order; the "SceneAnimationHolder" on the pack's root names the clips
// ("arrAnimationClips", node paths). The cut-scene trigger "TLCollider" is
// registered here too.

#include <memory>
#include <vector>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Story/SceneAnimCmd.h"

namespace stage {
class ComponentFactory;
}

// One authored command. A command whose settings do not hold is logged
// once and left without a command (its clip leaves it out).
class SceneAnimCmdComponent : public stage::CopyableComponent<SceneAnimCmdComponent> {
public:
    explicit SceneAnimCmdComponent(std::shared_ptr<SceneAnimCmd> blank) : m_cmd(std::move(blank)) {}
    void ReadSettings(const stage::SettingsReader& s) override;
    const std::shared_ptr<SceneAnimCmd>& Command() const { return m_cmd; }

private:
    std::shared_ptr<SceneAnimCmd> m_cmd;
};

// Marks a clip's node; settings: "m_lstRelatedResource" (resource numbers).
class SceneAnimationClipComponent : public stage::CopyableComponent<SceneAnimationClipComponent> {
public:
    void ReadSettings(const stage::SettingsReader& s) override;
    std::vector<int> m_lstRelatedResource;
};

class SceneAnimationHolder : public stage::CopyableComponent<SceneAnimationHolder> {
public:
    std::vector<stage::NodeRef> arrAnimationClips;
    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& visitor) override;
};

class SceneAnimationKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};
