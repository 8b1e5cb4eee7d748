#pragma once
// The tween module's node kind (tween.values) and its frame step: every
// live tweener of the shared world advances in the tween step.

namespace stage {

class ComponentFactory;
class FrameClock;
class FrameLoop;
class World;

class TweenKinds {
public:
    static void Register(ComponentFactory& factory);
    static void Register();
    static void Attach(FrameLoop& loop);
    static void Step(World& world, const FrameClock& clock);
};

}  // namespace stage
