#pragma once
// The guide arrow of the main town HUD as the HUD uses it: the transform it
// points at (or none) and the world position of its target (zero: none).
// The guide owns how the arrow turns and draws; the HUD shows and hides it
// and decides its target.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class GuildArrowCtrl : public stage::NodeComponent {
public:
    stage::NodeRef target;
    stage::Vector3 vecTarget{0.0f, 0.0f, 0.0f};

    // The arrow sprite's object: the child "Sprite_Arrow", else the arrow's
    // own object.
    stage::SceneNode* GetSpriteArrow() const;
};
