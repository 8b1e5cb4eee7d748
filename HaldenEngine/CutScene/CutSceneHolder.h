#pragma once
// On the root of the cut-scene pack: the cut-scene templates, each named
// by its object's name. Settings: "CutScenes" (paths of the template
// objects in the pack, usually its inactive children).

#include <vector>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class CutSceneHolder : public stage::CopyableComponent<CutSceneHolder> {
public:
    std::vector<stage::NodeRef> CutScenes;

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& visitor) override;
};
