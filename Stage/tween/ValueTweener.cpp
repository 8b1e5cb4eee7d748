/*
 * Runs the value tweens of one node. The public calls pack their values into a Vector4 pair and go
 * through Start; Advance then steps each tween through its delay, Begin, Apply and, at the end,
 * Complete. Handlers may start or stop tweens in the middle of a pass, so during Advance new
 * tweens wait in a second list and stopped ones are only marked, and both lists are settled after
 * the loop.
 */
#include "Stage/tween/ValueTweener.h"

#include "Stage/render/LightSource.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

// Frames of a decimal delta (0.1 s) add up to a hair below the duration; a
// tween that close to its end is at its end rather than one frame late.
constexpr double kEndSlack = 1e-6;

Vector4 FromColour(const Colour& c) { return {c.r, c.g, c.b, c.a}; }
Colour ToColour(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

// Returns the target moved by whole turns so that it lies at most 180 degrees from the start: 350
// to 10 gives -340, then 20, so 370. The result may therefore lie outside 0 to 360.
float ShortAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return from + d;
}

}  // namespace

ValueTweener& ValueTweener::For(SceneNode& node) {
    if (auto* t = node.GetComponent<ValueTweener>()) return *t;
    return *node.AddComponent<ValueTweener>();
}

void ValueTweener::Register(ComponentFactory& factory) {
    if (!factory.FirstTime("ValueTweener")) return;
    factory.Register<ValueTweener>("tween.values");
}

void ValueTweener::ValueTo(float from, float to, TweenOptions options) {
    // The unused components stay 0, so the vector length in Begin is the plain difference of the
    // two numbers.
    Start(Kind::Float, Vector4(from, 0, 0, 0), Vector4(to, 0, 0, 0), std::move(options));
}

void ValueTweener::ValueTo(const Vector3& from, const Vector3& to, TweenOptions options) {
    Start(Kind::Vector, Vector4(from, 0.0f), Vector4(to, 0.0f), std::move(options));
}

void ValueTweener::ValueTo(const Colour& from, const Colour& to, TweenOptions options) {
    Start(Kind::Colour, FromColour(from), FromColour(to), std::move(options));
}

void ValueTweener::ColourTo(const Colour& to, TweenOptions options) {
    // The zero start is a placeholder; Begin replaces it with the node's colour at that moment.
    Start(Kind::ColourTo, Vector4(0.0f), FromColour(to), std::move(options));
}

void ValueTweener::RotateTo(const Vector3& eulerDegrees, TweenOptions options) {
    Start(Kind::RotateTo, Vector4(0.0f), Vector4(eulerDegrees, 0.0f), std::move(options));
}

void ValueTweener::MoveAlong(PathMover path, TweenOptions options) {
    // The tweened value is the position along the path, from 0 to 1 in x.
    Start(Kind::Path, Vector4(0.0f), Vector4(1, 0, 0, 0), std::move(options), std::move(path));
}

void ValueTweener::MoveAlong(std::string_view pathName, bool reversed, TweenOptions options) {
    // When no path is found nothing starts, so the completion handlers do not run either.
    if (auto path = PathMover::FromNode(pathName, reversed)) MoveAlong(std::move(*path), std::move(options));
}

// Adding to tweens_ during Advance could move its storage under the loop and the Tween reference
// in use, so such tweens go to started_ and take their first step in the next Advance.
void ValueTweener::Start(Kind kind, const Vector4& from, const Vector4& to, TweenOptions options, PathMover path) {
    Tween t{kind, std::move(options), from, to, std::move(path)};
    t.delayLeft = std::max(0.0f, t.options.delay);
    (advancing_ ? started_ : tweens_).push_back(std::move(t));
}

// The start values of the kinds that read the node are taken when the tween
// begins (after its delay), as are durations by speed.
void ValueTweener::Begin(Tween& t) {
    t.begun = true;
    SceneNode* node = Node();
    if (t.kind == Kind::ColourTo) t.from = FromColour(CurrentColour());
    if (t.kind == Kind::RotateTo && node) {
        const Vector3 now = node->GetPlacement().EulerAngles();
        t.from = Vector4(now, 0.0f);
        // Must come before the distance is measured, so that a speed covers the short turn and not
        // the raw difference.
        for (int i = 0; i < 3; ++i) t.to[i] = ShortAngle(now[i], t.to[i]);
    }
    double distance = glm::length(t.to - t.from);
    // From and to are just 0 and 1 for a path, so the distance comes from its points instead.
    if (t.kind == Kind::Path) distance = t.path.Length();
    // A distance of 10 at speed 4 takes 2.5 seconds. A distance of 0 gives duration 0, which ends
    // the tween in its first step.
    t.duration = t.options.speed > 0.0f ? distance / t.options.speed : t.options.time;
}

void ValueTweener::Advance(float scaledDelta, float realDelta) {
    advancing_ = true;
    for (Tween& t : tweens_) {
        if (t.stopped) continue;
        if (!StepTween(t, t.options.realTime ? realDelta : scaledDelta)) t.stopped = true;
        // A handler may have destroyed this component; its remaining tweens then get no step.
        if (IsDestroyed()) break;
    }
    advancing_ = false;
    // Erasing waits until here because the loop above holds references into the list.
    std::erase_if(tweens_, [](const Tween& t) { return t.stopped; });
    for (Tween& t : started_) tweens_.push_back(std::move(t));
    started_.clear();
}

// Returns whether the tween goes on; on false, Advance marks it stopped.
bool ValueTweener::StepTween(Tween& t, double delta) {
    if (t.delayLeft > 0.0) {
        t.delayLeft -= delta;
        if (t.delayLeft > 0.0) return true;
        // The time left over from the delay counts towards the tween: a delay of 0.1 and a step of
        // 0.25 begin it with 0.15 elapsed.
        delta = -t.delayLeft;
    }
    if (!t.begun) Begin(t);
    t.elapsed += delta;
    const bool last = t.elapsed >= t.duration * (1.0 - kEndSlack);
    // The division is skipped on the last step, which also covers a duration of 0.
    Apply(t, last ? 1.0f : static_cast<float>(t.elapsed / t.duration), last);
    // An update handler may have stopped this tween during Apply; it then ends without its
    // completion handlers.
    if (!last || t.stopped) return !t.stopped;
    // The tween is not yet marked stopped here, so IsRunning still reports its name from inside a
    // completion handler.
    Complete(t);
    return false;
}

void ValueTweener::Apply(Tween& t, float fraction, bool last) {
    const float eased = EaseCurve::Evaluate(t.options.ease, fraction);
    // The eased fraction may pass 0 or 1, so the value can overshoot both ends.
    Vector4 v = t.from + (t.to - t.from) * eased;
    // The end value exactly, not a product that rounds near it (punch ends
    // where it began).
    if (last) v = t.options.ease == EaseCurve::kPunch ? t.from : t.to;
    SceneNode* node = Node();
    switch (t.kind) {
        case Kind::Float: SendValue(t, v.x); break;
        case Kind::Vector: SendValue(t, Vector3(v)); break;
        case Kind::Colour: SendValue(t, ToColour(v)); break;
        case Kind::ColourTo:
            SetColour(ToColour(v));
            SendValue(t, ToColour(v));
            break;
        case Kind::RotateTo:
            if (node) node->GetPlacement().SetWorldRotation(Rotation::Euler(Vector3(v)));
            SendValue(t, Vector3(v));
            break;
        // Punch ends with v.x at 0 and so lands on the first point through PointAt, which also
        // clamps eases that overshoot the path.
        case Kind::Path: {
            // v.x runs 0 -> 1 along the path; its end is the last point itself.
            const Vector3 p = last && v.x == 1.0f ? t.path.Points().back() : t.path.PointAt(v.x);
            if (node) node->GetPlacement().SetWorldPosition(p);
            SendValue(t, p);
            break;
        }
    }
}

// The callback runs first, then the named method on all live components that have it, not just the
// first. A missing method is logged once per tween, not on each frame.
void ValueTweener::SendValue(Tween& t, const MethodArgument& value) {
    if (t.options.onUpdateCallback) t.options.onUpdateCallback(value);
    if (t.options.onUpdate.empty()) return;
    SceneNode* node = Node();
    bool any = false;
    if (node)
        for (const auto& c : node->Components())
            if (!c->IsDestroyed() && c->Methods().CallWith(t.options.onUpdate, value, true)) any = true;
    if (!any && !t.handlerMissing) {
        t.handlerMissing = true;
        spdlog::warn("tween \"{}\": no component of its node has \"{}\"", t.options.name, t.options.onUpdate);
    }
}

void ValueTweener::Complete(Tween& t) {
    if (t.options.onCompleteCallback) t.options.onCompleteCallback();
    if (t.options.onComplete.empty()) return;
    if (SceneNode* node = Node()) node->SendMessage(t.options.onComplete);
}

// Stops all tweens of that name, delayed ones included. Values stay as the last step left them and
// no completion handler runs.
void ValueTweener::Stop(std::string_view name) {
    for (auto* list : {&tweens_, &started_})
        for (Tween& t : *list)
            if (t.options.name == name) t.stopped = true;
    // Inside Advance the marks are enough, and its own cleanup removes the entries. started_ is
    // not being walked then, so it can be trimmed at once.
    if (!advancing_) std::erase_if(tweens_, [](const Tween& t) { return t.stopped; });
    std::erase_if(started_, [](const Tween& t) { return t.stopped; });
}

void ValueTweener::StopAll() {
    for (Tween& t : tweens_) t.stopped = true;
    started_.clear();
    // During a pass the marked entries must outlive the loop, so clearing is left to Advance.
    if (!advancing_) tweens_.clear();
}

// A tween still waiting out its delay counts as running.
bool ValueTweener::IsRunning(std::string_view name) const {
    for (const auto* list : {&tweens_, &started_})
        for (const Tween& t : *list)
            if (!t.stopped && t.options.name == name) return true;
    return false;
}

std::size_t ValueTweener::Count() const {
    // Stop and StopAll remove entries from started_ directly, so none in it needs the stopped
    // test.
    std::size_t n = started_.size();
    for (const Tween& t : tweens_) n += t.stopped ? 0 : 1;
    return n;
}

// A light wins over a renderer's material. SetColour uses the same order, so a colour tween writes
// to the place its start value came from.
Colour ValueTweener::CurrentColour() const {
    SceneNode* node = Node();
    if (!node) return Colour::White();
    if (auto* light = node->GetComponent<LightSource>()) return light->GetColour();
    if (auto* r = node->GetComponent<SurfaceRenderer>())
        if (auto m = r->GetMaterial()) return m->MainColour();
    return Colour::White();
}

// With neither a light nor a material this does nothing, though the tween still runs and sends its
// values.
void ValueTweener::SetColour(const Colour& c) {
    SceneNode* node = Node();
    if (!node) return;
    if (auto* light = node->GetComponent<LightSource>()) {
        light->SetColour(c);
        return;
    }
    if (auto* r = node->GetComponent<SurfaceRenderer>())
        if (auto m = r->GetMaterial()) m->SetMainColour(c);
}

}  // namespace stage
