#pragma once
// The trigger control of a building slot placed in a world scene: the
// building it stands for. The trigger's own frame behaviour comes with the
// world's buildings.

#include "Stage/scene/NodeComponent.h"

#include <cstdint>

class BuildColliderCtrl : public stage::NodeComponent {
public:
    std::int32_t m_nBuildID = 0;
};
