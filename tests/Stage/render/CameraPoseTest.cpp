// A camera keeps its pose and projection between conversions: every answer
// must be the one worked out afresh from the placements and settings as they
// stand, bit for bit, also when the camera, a node above it or its settings
// change between two conversions of one frame.

#include "RenderTestSupport.h"

#include "Stage/input/ScreenInfo.h"
#include "Stage/render/RenderTarget.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

using namespace stage;

namespace {

// The conversions as they are worked out without anything kept: the pose
// read from the placements at each call.
struct Afresh {
    // The camera is held by reference, so an Afresh must not outlive it. Its placement and
    // settings are read again on each call.
    const CameraView& cam;
    glm::dvec3 Position() const { return glm::dvec3(cam.Node()->GetPlacement().WorldPosition()); }
    // The rotation is widened to double before it is normalised, because a single-precision
    // quaternion is rarely of unit length in double. Doing these in the other order could change
    // the last bits of the result.
    glm::dquat Rotation() const { return glm::normalize(glm::dquat(cam.Node()->GetPlacement().WorldRotation().quat())); }
    // World to camera space: subtract the position, then undo the rotation. World() does the
    // reverse, and rounds to single precision only at its end.
    glm::dvec3 Front(const Vector3& w) const { return glm::inverse(Rotation()) * (glm::dvec3(w) - Position()); }
    Vector3 World(const glm::dvec3& front) const { return Vector3(Position() + Rotation() * front); }

    Vector3 WorldToScreen(const Vector3& w) const {
        const Rect r = cam.PixelRect();
        const glm::dvec3 vp = cam.GetProjection().ToViewport(Front(w));
        // Viewport 0 to 1 is stretched over the pixel rectangle: with x = 320 and width = 640, a
        // viewport x of 0.5 lands on pixel 640. The depth passes through unscaled.
        return Vector3(glm::dvec3(r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z));
    }
    Vector3 ScreenToWorld(const Vector3& s) const {
        const Rect r = cam.PixelRect();
        // A rectangle without width gives 0 instead of a division by zero, and the next line does
        // the same for height.
        const double x = r.width != 0.0f ? (static_cast<double>(s.x) - r.x) / r.width : 0.0;
        const double y = r.height != 0.0f ? (static_cast<double>(s.y) - r.y) / r.height : 0.0;
        return World(cam.GetProjection().FromViewport({x, y, s.z}));
    }
    Vector3 ScreenToViewport(const Vector3& s) const {
        const Rect r = cam.PixelRect();
        const double x = r.width != 0.0f ? (static_cast<double>(s.x) - r.x) / r.width : 0.0;
        const double y = r.height != 0.0f ? (static_cast<double>(s.y) - r.y) / r.height : 0.0;
        return Vector3(glm::dvec3(x, y, s.z));
    }
    Vector3 WorldToViewport(const Vector3& w) const { return Vector3(cam.GetProjection().ToViewport(Front(w))); }
    Vector3 ViewportToWorld(const Vector3& v) const { return World(cam.GetProjection().FromViewport(glm::dvec3(v))); }
    Ray ViewportRay(const Vector3& v) const {
        glm::dvec3 origin;
        glm::dvec3 direction;
        cam.GetProjection().RayThrough(v.x, v.y, origin, direction);
        // The origin is a point and takes both rotation and position. The direction takes the
        // rotation alone, or it would change with where the camera stands.
        return Ray(World(origin), Vector3(Rotation() * direction));
    }
};

// Bit patterns are compared instead of values, so 0 and -0 count as different, and a rounding
// difference in the last bit is caught. Equal NaN patterns would match, which a float comparison
// would refuse.
std::string Bits(const Vector3& v) {
    return std::to_string(std::bit_cast<std::uint32_t>(v.x)) + "," + std::to_string(std::bit_cast<std::uint32_t>(v.y)) +
           "," + std::to_string(std::bit_cast<std::uint32_t>(v.z));
}

// Writes out each plane's normal and distance in the order Planes() gives them, so the same planes
// in another order do not match.
std::string Bits(const Frustum& f) {
    std::string s;
    for (const Plane& p : f.Planes()) s += Bits(p.normal) + "," + std::to_string(std::bit_cast<std::uint32_t>(p.distance)) + ";";
    return s;
}

// Every conversion of the camera against the afresh one, for one point.
void ExpectAfresh(const CameraView& cam, const Vector3& p, const std::string& when) {
    const Afresh ref{cam};
    // Derives a pixel from the world point: {1.5, 0.5, 4} becomes {660, 315, 5}. The added 1 keeps
    // the depth at 1 or more, and wide points fall outside the screen on purpose of coverage: x =
    // 20 gives 1400.
    const Vector3 screen{p.x * 40.0f + 600.0f, p.y * 30.0f + 300.0f, std::abs(p.z) + 1.0f};
    // For the pixel {660, 315} this is {0.515625, 0.4375}. The divisors stay at 1280 by 720 when
    // the screen or target changes, which does no harm, since both sides are given the same point.
    const Vector3 viewport{screen.x / 1280.0f, screen.y / 720.0f, screen.z};
    EXPECT_EQ(Bits(cam.WorldToScreenPoint(p)), Bits(ref.WorldToScreen(p))) << when;
    EXPECT_EQ(Bits(cam.ScreenToWorldPoint(screen)), Bits(ref.ScreenToWorld(screen))) << when;
    EXPECT_EQ(Bits(cam.WorldToViewportPoint(p)), Bits(ref.WorldToViewport(p))) << when;
    EXPECT_EQ(Bits(cam.ViewportToWorldPoint(viewport)), Bits(ref.ViewportToWorld(viewport))) << when;
    const Ray ray = cam.ViewportPointToRay(viewport);
    const Ray want = ref.ViewportRay(viewport);
    EXPECT_EQ(Bits(ray.Origin()) + "|" + Bits(ray.Direction()), Bits(want.Origin()) + "|" + Bits(want.Direction())) << when;
    const Ray screenRay = cam.ScreenPointToRay(screen);
    // The reference passes through ScreenToViewport, which rounds the viewport point to single
    // precision before the ray is built. Keeping doubles here could give other last bits.
    const Ray wantScreen = ref.ViewportRay(ref.ScreenToViewport(screen));
    EXPECT_EQ(Bits(screenRay.Origin()) + "|" + Bits(screenRay.Direction()),
              Bits(wantScreen.Origin()) + "|" + Bits(wantScreen.Direction()))
        << when;
}

// The camera sits on Eye, below Arm, below Top, so a change two levels up has to reach it. Other
// is a separate root to move the camera to.
struct Rig : rendertest::RenderRig {
    SceneNode* top;
    SceneNode* arm;
    SceneNode* other;
    CameraView* cam;
    Rig() {
        // The screen size lives in a shared instance that one of the tests sets to 800 by 600, so
        // each rig states its own starting size.
        ScreenInfo::GetInstance().SetSize(1280, 720);
        top = W().CreateNode("Top");
        arm = W().CreateNode("Arm", top);
        other = W().CreateNode("Other");
        SceneNode* eye = W().CreateNode("Eye", arm);
        cam = eye->AddComponent<CameraView>();
        top->GetPlacement().SetLocalPosition({3.0f, 1.0f, -2.0f});
        arm->GetPlacement().SetLocalEulerAngles({10.0f, 25.0f, 0.0f});
        eye->GetPlacement().SetLocalPosition({0.0f, 8.0f, -6.0f});
        eye->GetPlacement().SetLocalEulerAngles({40.0f, 0.0f, 0.0f});
    }
};

}  // namespace

// Each change between two conversions, one at a time: the answers follow it.
TEST(CameraPose, AChangeBetweenTwoConversionsIsSeenByTheNextOne) {
    Rig rig;
    CameraView& cam = *rig.cam;
    SceneNode& eye = *cam.Node();
    const Vector3 p{1.5f, 0.5f, 4.0f};
    auto target = std::make_shared<RenderTarget>(512, 256);
    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"the camera moves", [&] { eye.GetPlacement().SetLocalPosition({0.5f, 7.0f, -5.0f}); }},
        {"the camera turns", [&] { eye.GetPlacement().Rotate({0.0f, 5.0f, 0.0f}); }},
        {"a node above turns", [&] { rig.arm->GetPlacement().SetLocalEulerAngles({0.0f, -30.0f, 5.0f}); }},
        {"the top node moves in the world", [&] { rig.top->GetPlacement().SetWorldPosition({-4.0f, 2.0f, 1.0f}); }},
        {"the top node scales", [&] { rig.top->GetPlacement().SetLocalScale({2.0f, 2.0f, 2.0f}); }},
        {"the camera changes parent, keeping its local values",
         [&] { eye.SetParent(rig.other, Reparent::KeepLocal); }},
        {"the new parent moves", [&] { rig.other->GetPlacement().Translate({1.0f, 0.0f, 3.0f}); }},
        {"the camera goes back under the arm", [&] { eye.SetParent(rig.arm, Reparent::KeepLocal); }},
        {"the field of view", [&] { cam.SetFieldOfView(35.0f); }},
        {"the aspect is set", [&] { cam.SetAspect(1.25f); }},
        {"the viewport", [&] { cam.SetViewport({0.25f, 0.0f, 0.5f, 1.0f}); }},
        {"the screen's size", [&] { ScreenInfo::GetInstance().SetSize(800, 600); }},
        {"a target", [&] { cam.SetTarget(target); }},
        {"the clip planes", [&] { cam.SetClipPlanes(0.5f, 90.0f); }},
        {"orthographic", [&] { cam.SetOrthographic(true); }},
        {"the orthographic size", [&] { cam.SetOrthographicSize(2.5f); }},
        {"the aspect follows the pixels again", [&] { cam.ResetAspect(); }},
    };
    // The near plane shows only in a ray's origin.
    const auto probe = [&] { return Bits(cam.WorldToScreenPoint(p)) + "|" + Bits(cam.ViewportPointToRay({0.3f, 0.6f, 0.0f}).Origin()); };
    // These first conversions also give the camera a pose and projection to keep before the first
    // change.
    ExpectAfresh(cam, p, "at the start");
    // The changes pile up on one camera, so their order counts. The field of view is changed while
    // the view is still perspective, and the orthographic size only after the switch, because
    // neither would show in the other mode.
    for (const auto& c : changes) {
        // Probing before the change makes the camera work out its view as it stands, so a kept
        // value that missed the change would show up in the next probe.
        const std::string before = probe();
        c.apply();
        // Guards the test itself: a change that altered no answer would let a stale view pass the
        // comparison below.
        EXPECT_NE(probe(), before) << c.what << ": the answer stayed";
        ExpectAfresh(cam, p, c.what);
    }
}

// Random placements, parents and settings, each followed by conversions of
// random points: always the afresh answer, to the bit.
TEST(CameraPose, ConversionsAfterRandomChangesAreTheAfreshOnes) {
    Rig rig;
    CameraView& cam = *rig.cam;
    // The fixed seed repeats the same sequence on each run with the same standard library, so a
    // failing step number can be reproduced.
    std::mt19937 gen(203);
    std::uniform_real_distribution<float> spread(-20.0f, 20.0f);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    // Values 0 to 6 pick a change and 7 falls through to the default case.
    std::uniform_int_distribution<int> pick(0, 7);
    SceneNode* nodes[] = {rig.top, rig.arm, cam.Node(), rig.other};
    for (int step = 0; step < 400; ++step) {
        SceneNode* n = nodes[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 3)(gen))];
        switch (pick(gen)) {
            // Braced arguments are evaluated from left to right, so the draws keep a fixed order.
            // Ordinary call parentheses would not promise that.
            case 0: n->GetPlacement().SetLocalPosition({spread(gen), spread(gen), spread(gen)}); break;
            case 1: n->GetPlacement().SetLocalEulerAngles({angle(gen), angle(gen), angle(gen)}); break;
            case 2: n->GetPlacement().SetWorldPosition({spread(gen), spread(gen), spread(gen)}); break;
            // The scale is uniform and lies between 1 and 3, so it never reaches zero.
            case 3: n->GetPlacement().SetLocalScale(Vector3(1.0f + std::abs(spread(gen)) / 10.0f)); break;
            // Odd steps choose Other and even ones Arm, while each third step passes false. Both
            // parents can thus meet both ways of reparenting: step 3 gives Other with false, step
            // 6 Arm with false.
            case 4: cam.Node()->SetParent(step % 2 ? rig.other : rig.arm, step % 3 != 0); break;
            // This gives 20 to 100 degrees: a draw of -15 becomes 20 + 15 * 4 = 80.
            case 5: cam.SetFieldOfView(20.0f + std::abs(spread(gen)) * 4.0f); break;
            case 6: cam.SetOrthographic(!cam.Orthographic()); break;
            default: break;  // nothing changes: the kept view answers
        }
        // Nothing changes between the three points, so the second and third also check answers
        // given from what the camera kept.
        for (int k = 0; k < 3; ++k) ExpectAfresh(cam, {spread(gen), spread(gen), spread(gen)}, "step " + std::to_string(step));
        // Later steps build on the same nodes, so the loop stops at the first bad step instead of
        // repeating its failure.
        if (::testing::Test::HasFailure()) break;
    }
}

// The frustum taken after a move is the one a camera that kept nothing
// (a second camera on the same node) gives.
TEST(CameraPose, TheFrustumFollowsTheCameraWithinAFrame) {
    Rig rig;
    CameraView& cam = *rig.cam;
    // Taken before the move so that the camera has a frustum to keep, which the turn of its parent
    // must then make stale.
    const std::string before = Bits(cam.GetFrustum());
    rig.arm->GetPlacement().SetLocalEulerAngles({-15.0f, 60.0f, 0.0f});
    const std::string after = Bits(cam.GetFrustum());
    EXPECT_NE(after, before);
    // Both cameras have the settings they were created with and share one node, so their frustums
    // may differ only through something the first one kept.
    EXPECT_EQ(after, Bits(cam.Node()->AddComponent<CameraView>()->GetFrustum()));
}

// The settings serial moves with every setting that takes another value and
// stands when a setting is written again unchanged or refused, so a reader
// may keep what it worked out from the settings on one comparison.
TEST(CameraPose, TheSettingsSerialMovesOnlyWithAChangedValue) {
    Rig rig;
    CameraView& cam = *rig.cam;
    auto target = std::make_shared<RenderTarget>(64, 32);
    struct Write {
        const char* what;
        std::function<void()> apply;
        bool moves;
    } writes[] = {
        {"field of view", [&] { cam.SetFieldOfView(50.0f); }, true},
        {"the same field of view", [&] { cam.SetFieldOfView(50.0f); }, false},
        {"a refused field of view", [&] { cam.SetFieldOfView(200.0f); }, false},
        {"orthographic", [&] { cam.SetOrthographic(true); }, true},
        {"the same orthographic", [&] { cam.SetOrthographic(true); }, false},
        {"orthographic size", [&] { cam.SetOrthographicSize(3.0f); }, true},
        {"a refused size", [&] { cam.SetOrthographicSize(-1.0f); }, false},
        {"far plane only", [&] { cam.SetFarClip(500.0f); }, true},
        {"the same planes", [&] { cam.SetClipPlanes(cam.NearClip(), 500.0f); }, false},
        {"aspect", [&] { cam.SetAspect(2.0f); }, true},
        {"aspect reset", [&] { cam.ResetAspect(); }, true},
        {"aspect reset again", [&] { cam.ResetAspect(); }, false},
        {"depth", [&] { cam.SetDepth(-0.0f); }, true},  // by its bits: -0 is another value
        {"mask", [&] { cam.SetCullingMask(1u << 5); }, true},
        {"clear mode", [&] { cam.SetClearMode(ClearMode::Nothing); }, true},
        {"background", [&] { cam.SetBackground(Colour::Black()); }, true},
        {"the same background", [&] { cam.SetBackground(Colour::Black()); }, false},
        {"viewport", [&] { cam.SetViewport({0.0f, 0.0f, 0.5f, 1.0f}); }, true},
        {"target", [&] { cam.SetTarget(target); }, true},
        {"the same target", [&] { cam.SetTarget(target); }, false},
        {"no target", [&] { cam.SetTarget(nullptr); }, true},
    };
    // The rows run in order on one camera and lean on each other: "the same planes" is unchanged
    // only because the far plane was set to 500 a row earlier.
    for (const Write& w : writes) {
        SCOPED_TRACE(w.what);
        const std::uint64_t before = cam.SettingsSerial();
        w.apply();
        // Only a difference is checked, not its direction or size, so readers may compare serials
        // for equality and nothing more.
        EXPECT_EQ(cam.SettingsSerial() != before, w.moves);
    }
    // A copy never shows the serial of the camera it came from.
    CameraView copy(cam);
    // The settings are equal here, so the serial identifies the camera as well as its values, and
    // a result kept for one is not taken for the other's.
    EXPECT_NE(copy.SettingsSerial(), cam.SettingsSerial());
}
