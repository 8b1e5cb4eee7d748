#pragma once
// The named tweens of one node (component "tween.values"), advanced in the
// tween step of the frame on scaled time, or real time when a tween asks for
// it. Kinds: a value from -> to (float, vector, colour) handed to the step
// handler; colour-to (the node's light, else its renderer's main material
// colour); rotate-to (world Euler angles, the short way round); a move along
// a path. The last step gives exactly the end value, then the completion
// handler runs once and the tween is gone. Stop by name or all; a tween of a
// destroyed node ends with it, without a call. Tweens started by a handler
// run from the next frame.
//
//   ValueTweener::For(*camera).ValueTo(60.0f, 40.0f, {.name = "zoom", .time = 0.5f,
//       .ease = 13, .onUpdate = "OnZoom"});

#include "Stage/math/Colour.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/tween/PathMover.h"
#include "Stage/tween/TweenOptions.h"

#include <string_view>
#include <vector>

namespace stage {

class ComponentFactory;

class ValueTweener : public CopyableComponent<ValueTweener> {
public:
    TreeKindMask TreeKinds() const override { return TreeKindBit(TreeKind::ValueTweener); }
    ValueTweener() = default;
    // A copy (a template instantiated) starts with no tweens.
    ValueTweener(const ValueTweener& o) : CopyableComponent(o) {}

    // The node's tweener, added when it has none.
    static ValueTweener& For(SceneNode& node);
    static void Register(ComponentFactory& factory);

    void ValueTo(float from, float to, TweenOptions options);
    void ValueTo(const Vector3& from, const Vector3& to, TweenOptions options);
    void ValueTo(const Colour& from, const Colour& to, TweenOptions options);
    void ColourTo(const Colour& to, TweenOptions options);
    void RotateTo(const Vector3& eulerDegrees, TweenOptions options);
    void MoveAlong(PathMover path, TweenOptions options);
    // The path node found by name (PathMover::FromNode); nothing when none.
    void MoveAlong(std::string_view pathName, bool reversed, TweenOptions options);

    void Stop(std::string_view name);
    void StopAll();
    bool IsRunning(std::string_view name) const;
    std::size_t Count() const;

    void Advance(float scaledDelta, float realDelta);

private:
    enum class Kind { Float, Vector, Colour, ColourTo, RotateTo, Path };
    struct Tween {
        Kind kind;
        TweenOptions options;
        Vector4 from{0.0f}, to{0.0f};
        PathMover path;
        double elapsed = 0.0;
        double duration = 0.0;
        double delayLeft = 0.0;
        bool begun = false;
        bool stopped = false;
        bool handlerMissing = false;
    };

    void Start(Kind kind, const Vector4& from, const Vector4& to, TweenOptions options, PathMover path = {});
    void Begin(Tween& t);
    // False once the tween is done.
    bool StepTween(Tween& t, double delta);
    void Apply(Tween& t, float fraction, bool last);
    void SendValue(Tween& t, const MethodArgument& value);
    void Complete(Tween& t);
    Colour CurrentColour() const;
    void SetColour(const Colour& c);

    std::vector<Tween> tweens_;
    std::vector<Tween> started_;  // during Advance: run from the next frame
    bool advancing_ = false;
};

}  // namespace stage
