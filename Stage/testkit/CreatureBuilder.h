#pragma once
// A creature built in code for tests: a walker (PhysicsBuilders) with an
// animator on a hand-written two-state controller (stand, looping 1 s;
// attack, 1 s with "HitPoint1" at 0.4 s, entered on the trigger "tAttack"
// and left at its end) and a path follower.
//
//   auto wolf = stage::CreatureBuilder::Make(world, "Wolf", {0, 0, 0});
//   wolf.animator->Play("attack");

#include "Stage/math/Vectors.h"

#include <memory>
#include <string>

namespace stage {

class ClipData;
class PathFollower;
class SceneNode;
class StateAnimator;
class WalkerController;
class World;

class CreatureBuilder {
public:
    struct Parts {
        SceneNode* node = nullptr;
        StateAnimator* animator = nullptr;
        WalkerController* walker = nullptr;
        PathFollower* follower = nullptr;
    };

    static const char* ControllerText();
    static std::shared_ptr<ClipData> Clips();
    static Parts Make(World& world, const std::string& name, const Vector3& feet);
};

}  // namespace stage
