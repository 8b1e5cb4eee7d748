#pragma once
// One waypoint of the sliding-route map toy, set up in the scene and never
// sent or saved: the target whose position the toy moves to, and how it
// turns there.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeRef.h"

class STySDRoute {
public:
    stage::NodeRef vePos;
    float fMoveSpeed = 0.0f;
    bool IsRotation = false;
    stage::Vector3 veR{0.0f, 0.0f, 0.0f};
    float fRotaSpeed = 0.0f;
};
