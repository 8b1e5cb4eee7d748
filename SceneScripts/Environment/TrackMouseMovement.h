#pragma once
// Placed on objects in the scene editor; it has no behaviour of its own.

#include "Stage/scene/NodeComponent.h"

class TrackMouseMovement : public stage::CopyableComponent<TrackMouseMovement> {};
