#pragma once
// Feeds a player's position to the fog plane's material: each frame a ray
// from the main camera through this object's screen position, up to 1,000
// units against the static scenery (layer 8), sets "_Player<Number>_Pos" to
// the point it hits.
//
// Settings: FogOfWarPlane (node path), Number.

#include <string>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class FogOfWarPlayer : public stage::CopyableComponent<FogOfWarPlayer> {
public:
    static constexpr int kSceneryLayer = 8;
    static constexpr float kRayLength = 1000.0f;

    stage::NodeRef FogOfWarPlane;
    int Number = 1;

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override { v.Visit(FogOfWarPlane); }
    void OnFrame() override;

    std::string PropertyName() const { return "_Player" + std::to_string(Number) + "_Pos"; }
};
