// Value tweens and path movers: durations by time and speed, the ease table,
// stopping, the two clocks, and the end values given exactly.

#include "Stage/render/LightSource.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/tween/EaseCurve.h"
#include "Stage/tween/PathMover.h"
#include "Stage/tween/ValueTweener.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using namespace stage;

namespace {

// A component whose operations a tween calls by name.
class Listener : public NodeComponent {
public:
    std::vector<float> steps;
    int completions = 0;

protected:
    void RegisterMethods(MethodTable& t) override {
        // These strings are what a test puts in onUpdate and onComplete. Both handlers capture
        // this, so the table may not be used after the component is gone.
        t.AddWith<float>("OnStep", [this](const float& v) { steps.push_back(v); });
        t.Add("OnDone", [this] { ++completions; });
    }
};

// Ten frames make a one-second tween. 0.1 has no exact binary form, so values on the way are
// compared with a tolerance and only end values exactly.
WorldFixture::Options TenthFrames() {
    WorldFixture::Options o;
    o.frameDelta = 0.1;
    return o;
}

// The members are initialised in the order written, and each needs the one before: the node comes
// from fx and the tweener from the node.
struct TweenFixture : ::testing::Test {
    WorldFixture fx{TenthFrames()};
    SceneNode* node = fx.MakeNode("Camera");
    ValueTweener& tweener = ValueTweener::For(*node);
};

TEST_F(TweenFixture, LinearValueStepsToTheExactEndThenCompletesOnce) {
    // Added to the node that the tweener belongs to, since OnStep and OnDone are given by name
    // only, with no target.
    auto* l = node->AddComponent<Listener>();
    int callbacks = 0;
    tweener.ValueTo(0.0f, 10.0f, {.name = "v", .time = 1.0f, .onUpdate = "OnStep", .onComplete = "OnDone",
                                  .onCompleteCallback = [&] { ++callbacks; }});
    // Two frames more than the tween needs, so an extra step or a second completion would show in
    // the counts.
    fx.Step(12);
    ASSERT_EQ(l->steps.size(), 10u);
    // Ten units in ten frames make one unit per frame, so entry i is about i + 1.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(l->steps[static_cast<std::size_t>(i)], static_cast<float>(i + 1), 1e-5f);
    EXPECT_EQ(l->steps.back(), 10.0f);
    EXPECT_EQ(l->completions, 1);
    EXPECT_EQ(callbacks, 1);
    // A finished tween is taken off the tweener's list and does not stay there as done.
    EXPECT_EQ(tweener.Count(), 0u);
}

TEST_F(TweenFixture, SpeedGivesTheDurationFromTheDistance) {
    int frames = 0;
    bool done = false;
    // No time is given: a distance of 5 at 10 per second makes 0.5 s, or five frames. After four
    // it is still running, and the fifth brings both the last update and the completion.
    tweener.ValueTo(0.0f, 5.0f, {.speed = 10.0f, .onUpdateCallback = [&](const MethodArgument&) { ++frames; },
                                 .onCompleteCallback = [&] { done = true; }});
    fx.Step(4);
    EXPECT_FALSE(done);
    fx.Step(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(frames, 5);
}

TEST(EaseCurve, FixedNumbersAndEnds) {
    // sin(pi/4) rounded once to single precision, which the runtime writes
    // as "0.7071068".
    EXPECT_EQ(EaseCurve::Evaluate(13, 0.5f), static_cast<float>(std::sqrt(0.5)));
    EXPECT_EQ(FloatToString(EaseCurve::Evaluate(13, 0.5f)), "0.7071068");
    EXPECT_EQ(EaseCurve::Evaluate(31, 0.0f), 0.0f);
    EXPECT_EQ(EaseCurve::Evaluate(31, 1.0f), 1.0f);
    // At its midpoint curve 12 gives 1 - cos(pi/4), about 0.2929.
    EXPECT_FLOAT_EQ(EaseCurve::Evaluate(12, 0.5f), 1.0f - std::cos(3.14159265f / 4.0f));
    // The first half of curve 14 is curve 12 at double speed and half height, so its value at 0.25
    // is half of the one above, about 0.1464.
    EXPECT_FLOAT_EQ(EaseCurve::Evaluate(14, 0.25f), 0.5f * (1.0f - std::cos(3.14159265f / 4.0f)));
    EXPECT_EQ(EaseCurve::Evaluate(21, 0.3f), 0.3f);
    // Curves 0 and 1 mirror each other: t * t gives 0.25 at the middle, and 1 - (1 - t) * (1 - t)
    // gives 0.75.
    EXPECT_EQ(EaseCurve::Evaluate(0, 0.5f), 0.25f);
    EXPECT_EQ(EaseCurve::Evaluate(1, 0.5f), 0.75f);
    // Elastic curves overshoot on the way.
    EXPECT_GT(EaseCurve::Evaluate(30, 0.1f), 1.0f);
    // Every curve below kPunch has to run from 0 to 1. The ends need only be near, since not all
    // the formulas land on them exactly.
    for (int e = 0; e < EaseCurve::kPunch; ++e) {
        EXPECT_NEAR(EaseCurve::Evaluate(e, 0.0f), 0.0f, 1e-3f) << "ease " << e;
        EXPECT_NEAR(EaseCurve::Evaluate(e, 1.0f), 1.0f, 1e-3f) << "ease " << e;
    }
    // The punch curve is the exception: it returns to where it started, so both ends are 0 and a
    // point in between is checked for movement.
    EXPECT_EQ(EaseCurve::Evaluate(EaseCurve::kPunch, 0.0f), 0.0f);
    EXPECT_EQ(EaseCurve::Evaluate(EaseCurve::kPunch, 1.0f), 0.0f);
    EXPECT_NE(EaseCurve::Evaluate(EaseCurve::kPunch, 0.1f), 0.0f);
    EXPECT_EQ(EaseCurve::Evaluate(99, 0.4f), 0.4f);  // unknown: linear
}

// The camera's zoom (13) and hit freeze (31) curves against the standard
// equations of those names, computed apart by python3 at t = 0, 0.1, ..., 1.
TEST(EaseCurve, OutSineAndInOutElasticMatchTheStandardEquations) {
    std::string out;
    // popen hands the line to a shell, so the quotes keep a path with spaces in one piece.
    const std::string command = std::string("'") + TERVALO_PYTHON + "' '" + TERVALO_FIXTURES_DIR +
                                "/ease_reference.py' easeOutSine easeInOutElastic";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[1024];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // Checked before any parsing, so a script that failed is reported with its command and not as
    // a missing number.
    ASSERT_EQ(pclose(p), 0) << command;
    std::istringstream lines(out);
    // The order has to match the names in the command: the script's first output line is for 13
    // and the second for 31.
    for (int ease : {13, 31}) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line)) << "ease " << ease;
        std::istringstream values(line);
        for (int k = 0; k <= 10; ++k) {
            double expected = 0.0;
            ASSERT_TRUE(values >> expected) << "ease " << ease << " point " << k;
            // Evaluate works in single precision while the expected value is a double, hence a
            // small tolerance instead of equality.
            EXPECT_NEAR(EaseCurve::Evaluate(ease, static_cast<float>(k) / 10.0f), expected, 2e-6)
                << "ease " << ease << " at " << k / 10.0;
        }
    }
}

TEST_F(TweenFixture, StopByNameStopAllAndDestroyedNodes) {
    int a = 0, b = 0, done = 0;
    // The callback keeps a reference to the caller's own counter and not a copy, so the counters
    // must outlive the tweens.
    auto count = [](int& n) { return [&n](const MethodArgument&) { ++n; }; };
    tweener.ValueTo(0.0f, 1.0f, {.name = "a", .onUpdateCallback = count(a), .onCompleteCallback = [&] { ++done; }});
    tweener.ValueTo(0.0f, 1.0f, {.name = "b", .onUpdateCallback = count(b), .onCompleteCallback = [&] { ++done; }});
    fx.Step(2);
    tweener.Stop("a");
    EXPECT_FALSE(tweener.IsRunning("a"));
    EXPECT_TRUE(tweener.IsRunning("b"));
    fx.Step(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    tweener.StopAll();
    // Tween b had six frames left, so ten would have finished it. done stays 0 because stopping a
    // tween does not count as completing it.
    fx.Step(10);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(done, 0);

    SceneNode* other = fx.MakeNode("Light");
    int c = 0;
    ValueTweener::For(*other).ValueTo(0.0f, 1.0f, {.onUpdateCallback = count(c), .onCompleteCallback = [&] { ++done; }});
    fx.Step(1);
    fx.GetWorld().Destroy(other);
    fx.Step(1);  // the destroy takes effect at the end of this frame
    // The baseline is taken after the frame that carries out the destroy, as that frame may still
    // have updated the tween.
    const int before = c;
    fx.Step(20);
    EXPECT_EQ(c, before);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenFixture, ScaledTweensHoldAtTimeScaleZeroRealTimeRunsOn) {
    float scaled = -1.0f, real = -1.0f;
    // std::get throws if the argument does not hold a float, so a tween passing another type would
    // fail the test.
    auto into = [](float& v) { return [&v](const MethodArgument& a) { v = std::get<float>(a); }; };
    tweener.ValueTo(0.0f, 1.0f, {.name = "s", .onUpdateCallback = into(scaled)});
    tweener.ValueTo(0.0f, 1.0f, {.name = "r", .realTime = true, .onUpdateCallback = into(real)});
    fx.Clock().SetTimeScale(0.0f);
    fx.Step(5);
    // The value went from -1 to 0, so at time scale zero the tween still reports its start value;
    // it is held there and not skipped.
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-5f);
    fx.Step(5);
    EXPECT_EQ(real, 1.0f);
    EXPECT_TRUE(tweener.IsRunning("s"));
    EXPECT_FALSE(tweener.IsRunning("r"));
}

TEST_F(TweenFixture, ColourToAndRotateToReachTheirTargets) {
    auto* light = node->AddComponent<LightSource>();
    light->SetColour(Colour::Black());
    const Colour warm{1.0f, 0.6f, 0.3f, 1.0f};
    // Three frames at 0.1 s. After two the red channel has left black without reaching the target,
    // and the third sets the colour exactly.
    tweener.ColourTo(warm, {.time = 0.3f, .ease = 14});
    fx.Step(2);
    EXPECT_NE(light->GetColour(), warm);
    EXPECT_GT(light->GetColour().r, 0.0f);
    fx.Step(1);
    EXPECT_EQ(light->GetColour(), warm);

    SceneNode* box = fx.MakeNode("Box");
    auto* renderer = box->AddComponent<SurfaceRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Material>());
    // The same call serves both nodes: on the first it drives the light, here the renderer's
    // material.
    ValueTweener::For(*box).ColourTo(Colour::Red(), {.time = 0.2f});
    fx.Step(2);
    EXPECT_EQ(renderer->GetMaterial()->MainColour(), Colour::Red());

    // 350 degrees is reached the short way, through 360.
    node->GetPlacement().SetEulerAngles(Vector3(0.0f, 10.0f, 0.0f));
    std::vector<float> ys;
    // From 10 the short way to 350 is 20 degrees back, so the first of the two frames lands on 0.
    // The long way would pass through 180.
    tweener.RotateTo(Vector3(0.0f, 350.0f, 0.0f),
                     {.time = 0.2f, .onUpdateCallback = [&](const MethodArgument& a) {
                          ys.push_back(std::get<Vector3>(a).y);
                      }});
    fx.Step(2);
    ASSERT_EQ(ys.size(), 2u);
    EXPECT_NEAR(ys[0], 0.0f, 1e-3f);
    const Rotation want = Rotation::Euler(0.0f, 350.0f, 0.0f);
    const Rotation got = node->GetPlacement().WorldRotation();
    // A quaternion and its negative stand for the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(want.quat(), got.quat())), 1.0f, 1e-6f);
}

TEST_F(TweenFixture, PathMovesPassEveryPointForwardsAndReversed) {
    SceneNode* path = fx.MakeNode("Path_01");
    const std::vector<Vector3> points{{0, 0, 0}, {3, 0, 0}, {3, 0, 3}, {6, 1, 3}};
    // The points are the path node's children, created in the order in which they are to be
    // passed.
    for (std::size_t i = 0; i < points.size(); ++i)
        fx.GetWorld().CreateNode("p" + std::to_string(i), path)->GetPlacement().SetWorldPosition(points[i]);

    for (bool reversed : {false, true}) {
        SceneNode* mover = fx.MakeNode(reversed ? "Back" : "Fore");
        std::vector<Vector3> seen;
        bool done = false;
        // Three sections share 1.5 s, so each takes 0.5 s, or ten frames of 0.05, and every point
        // falls on a frame. A delta that did not divide the sections evenly would step past the
        // points.
        fx.SetFrameDelta(0.05);
        ValueTweener::For(*mover).MoveAlong("Path_01", reversed,
            {.time = 1.5f, .onUpdateCallback = [&](const MethodArgument& a) { seen.push_back(std::get<Vector3>(a)); },
             .onCompleteCallback = [&] { done = true; }});
        // Thirty frames are enough; the other ten are margin.
        fx.Step(40);
        ASSERT_TRUE(done);
        EXPECT_EQ(mover->GetPlacement().WorldPosition(), reversed ? points.front() : points.back());
        // The curve starts on the first point; every later one is met on the
        // way, a third of the time per section.
        const Vector3 first = reversed ? points.back() : points.front();
        EXPECT_EQ(PathMover::FromNode(*path, reversed)->PointAt(0.0f), first);
        for (const Vector3& p : points) {
            // The start has already been compared through PointAt(0), and the first update comes a
            // frame after it.
            if (p == first) continue;
            float nearest = 1e9f;
            for (const Vector3& s : seen) nearest = std::min(nearest, vec::Distance(p, s));
            EXPECT_LT(nearest, 1e-3f) << p.x << "," << p.z << (reversed ? " reversed" : "");
        }
    }
    // A name that matches no node gives an empty optional, so callers have to test the result
    // before using it.
    EXPECT_FALSE(PathMover::FromNode("NoSuchPath").has_value());
}

}  // namespace
