#pragma once
// A named place of a world scene: the role's entries and exits are logged.

#include "Stage/scene/NodeComponent.h"

class ManWangColliderCtrl : public stage::CopyableComponent<ManWangColliderCtrl> {
public:
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnTriggerLeave(stage::SceneNode& other) override;
};
