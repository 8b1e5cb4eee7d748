#pragma once
// The trigger volume of a travel point placed in a world scene: the
// building or travel point it leads to and where the role is placed there.
// A building's exits are the children of its entrance node that carry one.
// While active it offers itself to the main town HUD each frame; the role
// walking in asks to enter (request 124) when the network is up and no
// fight, map load or travel is under way.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"

#include <cstdint>

class FlyColliderCtrl : public stage::CopyableComponent<FlyColliderCtrl> {
public:
    std::int32_t m_FlyMapID = -1;
    // The placement; a height below 10 is raised to 10.
    stage::Vector3 m_vecPos{0.0f, 0.0f, 0.0f};

    void ReadSettings(const stage::SettingsReader& r) override;
    void OnFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnTriggerLeave(stage::SceneNode& other) override;
};
