#pragma once
// Watches whether its object stands between the main role and the main
// camera: each frame a ray from the main role's model towards the camera is
// tested against its box collider within 100 units, and its material's
// colour is read. It fades nothing: the fields keep the editor's fade
// values (normal alpha 1, faded 0.2, over 1 s) for a fade to come.
//
// The main role's model is the player manager's master's, as the play
// scripts reach it; without a master or its model there is nothing to test.
//
// Settings: fNormalAlpha, fTransAlpha, fTranTime.

#include <memory>

#include "Stage/math/Colour.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {
class BoxCollider;
class Material;
}  // namespace stage

class FadeOut : public stage::CopyableComponent<FadeOut> {
public:
    static constexpr float kRayLength = 100.0f;

    stage::BoxCollider* m_cli = nullptr;
    std::shared_ptr<stage::Material> m_mat;
    float fNormalAlpha = 1.0f;
    float fTransAlpha = 0.2f;
    float fTranTime = 1.0f;

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnCreated() override;
    void OnFrame() override;

    // The last frame's test: the ray hit the collider; and the colour read.
    bool Blocking() const { return m_bBlocking; }
    const stage::Colour& SeenColour() const { return m_seen; }

private:
    bool m_bBlocking = false;
    stage::Colour m_seen = stage::Colour::White();
};
