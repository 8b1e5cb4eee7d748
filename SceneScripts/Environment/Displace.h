#pragma once
// The water-displacement component of the scene editor's water objects; the
// displacement itself is drawn by the water material.

#include "Stage/scene/NodeComponent.h"

class Displace : public stage::CopyableComponent<Displace> {};
