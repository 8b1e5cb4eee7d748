// The ragdoll switch of a creature's model and the scale curve.

#include "CreatureTestSupport.h"

#include "Stage/math/KeyedCurve.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/scene/SceneNode.h"

namespace crttest {
namespace {

// Checks two effects on a creature's model: the switch between a kinematic body and a free
// ragdoll, and scaling by a curve inside a time window. This subclass lets a test supply the
// curve, which CheckUpdateScaleAnimationCurve reads together with the start and end times set on
// the creature.
class CurvedCreature : public TestCreature {
public:
    using TestCreature::TestCreature;
    std::shared_ptr<stage::KeyedCurve> ScaleAnimationCurve() override { return curve; }
    // Null until a test assigns it, which gives the "no curve" case.
    std::shared_ptr<stage::KeyedCurve> curve;
};

using BodyTest = CreatureTest;

TEST_F(BodyTest, TheRagdollFallsFreelyAndSleepsThenTurnsKinematicAgain) {
    // The body starts with both flags opposite to the ragdoll setting, so each flip by
    // EnableRagdoll is visible.
    auto c = OnModel(80, R"([{"type": "phys.body", "settings": {"isKinematic": true, "detectCollisions": false}}])");
    auto* body = c->m_ent->GetObject()->GetComponent<stage::PhysicsBody>();
    ASSERT_NE(body, nullptr);
    c->EnableRagdoll();
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(body->DetectCollisions());
    EXPECT_TRUE(body->IsSleeping());
    c->DisableRagdoll();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(body->DetectCollisions());
    EXPECT_FALSE(body->IsSleeping());
    // Without a body, or a model, nothing happens.
    auto bare = OnModel(81, "[]", 12);
    bare->EnableRagdoll();
    bare->DisableRagdoll();
    Creature(13)->EnableRagdoll();
}

TEST_F(BodyTest, TheScaleCurveScalesOnlyInsideItsWindow) {
    DynModel(82, "[]");
    auto c = std::make_shared<CurvedCreature>(14);
    // Built without the fixture's helper, so it is added to the fixture's list by hand.
    all.push_back(c);
    c->m_ent = Shared(Make(82));
    c->m_fCurveScaleStartTime = 2.0f;
    c->m_fCurveScaleEndTime = 3.0f;
    c->CheckUpdateScaleAnimationCurve(2.5f);
    EXPECT_EQ(c->GetScale().x, 1.0f) << "no curve";
    // Linear from 0 at time 0 to 50 at time 1. At 2.5 the window is half through, the curve gives
    // 25 and the scale becomes 1 + 25/50 = 1.5.
    c->curve = std::make_shared<stage::KeyedCurve>(stage::KeyedCurve::Linear(0.0f, 0.0f, 1.0f, 50.0f));
    c->CheckUpdateScaleAnimationCurve(2.5f);
    EXPECT_FLOAT_EQ(c->GetScale().x, 1.5f);
    // The end time is exclusive: at 3.0 the curve would give 50 and a scale of 2, but the last
    // scale stays.
    c->CheckUpdateScaleAnimationCurve(3.0f);
    EXPECT_FLOAT_EQ(c->GetScale().x, 1.5f) << "the window has ended";
    // A start of 0 means no window, even though 2.2 lies between 0 and the end time 3.
    c->m_fCurveScaleStartTime = 0.0f;
    c->CheckUpdateScaleAnimationCurve(2.2f);
    EXPECT_FLOAT_EQ(c->GetScale().x, 1.5f) << "the window has not started";
    // The creature's frame scales on the frame a window opens.
    c->m_fCurveScaleStartTime = 2.0f;
    // Update runs the curve check itself. A quarter into the window the curve gives 12.5, so the
    // scale is 1.25; it replaces the earlier 1.5 instead of multiplying it.
    c->Update(2.25f, 0.25f);
    EXPECT_FLOAT_EQ(c->GetScale().x, 1.25f);
}

}  // namespace
}  // namespace crttest
