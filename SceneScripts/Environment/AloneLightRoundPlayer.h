#pragma once
// Keeps a light above its target, Height units up, after every frame's
// updates.
//
// Settings: followTarget (node path), Height.

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class AloneLightRoundPlayer : public stage::CopyableComponent<AloneLightRoundPlayer> {
public:
    stage::NodeRef followTarget;
    float Height = 5.0f;

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnCreated() override;
    void OnLateFrame() override;
};
