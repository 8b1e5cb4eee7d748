#pragma once
// The trigger control of a travel point placed in a world scene: the map it
// leads to. A building's exits are the children of its entrance node that
// carry one. The trigger's own frame behaviour comes with the world's
// travel points.

#include "Stage/scene/NodeComponent.h"

#include <cstdint>

class FlyColliderCtrl : public stage::NodeComponent {
public:
    std::int32_t m_FlyMapID = -1;
};
