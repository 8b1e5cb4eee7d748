#pragma once
// Placed on effect objects in the scene editor; it has no behaviour of its own.

#include "Stage/scene/NodeComponent.h"

class IncrementRenderQueue : public stage::CopyableComponent<IncrementRenderQueue> {};
