#pragma once
// Fits the fog camera and the fog plane to a scene's models when it is
// created. With one model the camera's orthographic size becomes half the
// model's depth and the scene-fitting record of the minimap gets the model's
// extent; with several the camera and plane are centred on them and the
// plane scaled to their extent.
//
// Settings: m_SceneModel (node paths), m_Camera, m_MaskPlane, m_vecOffset.

#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class AdjusFogOfWar : public stage::CopyableComponent<AdjusFogOfWar> {
public:
    std::vector<stage::NodeRef> m_SceneModel;
    stage::NodeRef m_Camera;
    stage::NodeRef m_MaskPlane;
    stage::Vector3 m_vecOffset{0.0f, 0.0f, 0.0f};

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnCreated() override;

private:
    void FitOne(stage::SceneNode& model, stage::SceneNode& camera, stage::SceneNode& plane);
    void FitSeveral(stage::SceneNode& camera, stage::SceneNode& plane);
};
