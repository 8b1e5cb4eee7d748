// Camera projection against values worked out by hand: perspective and
// orthographic points, rays, matrices, the frustum planes and the box test,
// and the UI camera as the orthographic case of the same code.

#include "RenderTestSupport.h"

#include "Stage/input/ScreenInfo.h"
#include "Stage/render/RenderStep.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/ui/UiCamera.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace stage;

namespace {

// The caller picks the tolerance, because pixel coordinates near 1920 are floats about 1.2e-4
// apart and cannot meet the limits used for unit directions.
void ExpectNear(const Vector3& got, const Vector3& want, float tol, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

struct CameraRig : rendertest::RenderRig {
    CameraView* cam;
    CameraRig() {
        // The screen size is global state and fixes the aspect at 16:9, on which the expected
        // numbers in these tests depend. A test needing another size sets its own.
        ScreenInfo::GetInstance().SetSize(1920, 1080);
        cam = W().CreateNode("Camera")->AddComponent<CameraView>();  // at the origin, looking along +z
    }
};

}  // namespace

TEST(Projection, PerspectivePointsLandWhereTheFieldOfViewPutsThem) {
    CameraRig rig;
    // The default vertical field of view is 60 degrees, hence the tangent of 30. At distance 10
    // the half height is about 5.774 and the half width about 10.264.
    const float half = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);  // half the view height at 10
    const float halfW = half * 1920.0f / 1080.0f;
    struct Case {
        Vector3 world;
        // The z of a screen point is the distance along the view in world units, not a depth from
        // 0 to 1, so the same triple can be turned back into a world point. At depth 20 the half
        // height doubles to 11.547, so 5.774 lands at 540 + 270 = 810.
        Vector3 screen;
    } cases[] = {
        {{0, 0, 10}, {960, 540, 10}},
        {{0, half, 10}, {960, 1080, 10}},
        {{-halfW, -half, 10}, {0, 0, 10}},
        {{0, half, 20}, {960, 810, 20}},  // twice as far: half way up
    };
    for (const auto& c : cases) {
        ExpectNear(rig.cam->WorldToScreenPoint(c.world), c.screen, 2e-3f, "world to screen");
        ExpectNear(rig.cam->ScreenToWorldPoint(c.screen), c.world, 1e-4f, "screen to world");
    }
    ExpectNear(rig.cam->WorldToViewportPoint({0, half, 10}), {0.5f, 1.0f, 10.0f}, 1e-6f, "viewport");
}

TEST(Projection, TheRayThroughTheCentreRunsAlongTheViewFromTheNearPlane) {
    CameraRig rig;
    const Ray ray = rig.cam->ScreenPointToRay({960, 540, 0});
    ExpectNear(ray.Direction(), {0, 0, 1}, 1e-6f, "direction");
    // Rays start on the near plane, by default at 0.3, and not at the camera's position.
    ExpectNear(ray.Origin(), {0, 0, 0.3f}, 1e-6f, "origin");
    // A corner ray passes through the corner of the view at any distance.
    const Ray corner = rig.cam->ScreenPointToRay({1920, 1080, 0});
    // The distance along a slanted ray is not its depth. Dividing the missing z by the direction's
    // z gives the parameter at which the point has z = 10.
    const Vector3 atTen = corner.GetPoint((10.0f - corner.Origin().z) / corner.Direction().z);
    ExpectNear(rig.cam->WorldToScreenPoint(atTen), {1920, 1080, 10}, 2e-3f, "corner");
}

TEST(Projection, OrthographicSizeIsHalfTheViewHeight) {
    CameraRig rig;
    rig.cam->SetOrthographic(true);
    rig.cam->SetOrthographicSize(5.0f);
    // The half width is the half height times the aspect: 5 * 16 / 9 = 8.888889. Distance does not
    // shrink anything here, so the depth of 10 only passes through.
    ExpectNear(rig.cam->WorldToScreenPoint({8.888889f, 5.0f, 10.0f}), {1920, 1080, 10}, 1e-3f, "corner");
    ExpectNear(rig.cam->WorldToScreenPoint({0, 0, 3}), {960, 540, 3}, 1e-6f, "centre");
    const Ray ray = rig.cam->ScreenPointToRay({0, 0, 0});
    // Orthographic rays run parallel, so it is the origin that varies with the pixel. Pixel (0, 0)
    // is the bottom-left corner of the view, at (-80/9, -5).
    ExpectNear(ray.Origin(), {-80.0f / 9.0f, -5.0f, 0.3f}, 1e-5f, "orthographic ray origin");
    ExpectNear(ray.Direction(), {0, 0, 1}, 1e-6f, "orthographic ray direction");
}

TEST(Projection, ScreenToWorldToScreenReturnsToTheStart) {
    // A turned camera at the origin: the world point in between is a float,
    // so points far from the camera would lose more than 1e-4 on the way.
    CameraRig rig;
    // Turning about all three axes mixes x, y and z, so an error in one term of the matrices
    // cannot hide behind a zero.
    rig.cam->Node()->GetPlacement().SetLocalEulerAngles({35.0f, -120.0f, 10.0f});
    const Vector2 screens[] = {{0, 0}, {960, 540}, {123.75f, 987.5f}, {1000.5f, 300.25f}};
    for (bool ortho : {false, true}) {
        rig.cam->SetOrthographic(ortho);
        for (float depth : {0.3f, 7.5f, 50.0f}) {
            // Perspective runs three depths and orthographic two, over four points each: 20 round
            // trips in all.
            if (ortho && depth > 10.0f) continue;  // an orthographic world point is as large as its depth
            for (const auto& s : screens) {
                const Vector3 screen{s, depth};
                const Vector3 back = rig.cam->WorldToScreenPoint(rig.cam->ScreenToWorldPoint(screen));
                ExpectNear(back, screen, 1e-4f, ortho ? "orthographic" : "perspective");
            }
        }
    }
}

TEST(Projection, CameraSpaceLooksAlongMinusZAndTheTextureProjectionIsTheProjection) {
    CameraRig rig;
    rig.cam->Node()->GetPlacement().SetWorldPosition({1, 2, 3});
    // The node looks along +z, but the matrix flips that axis: a point 10 units ahead comes out at
    // z = -10. The projection below relies on this sign.
    const Vector3 inCamera = mat::MultiplyPoint3x4(rig.cam->WorldToCameraMatrix(), {1, 2, 13});
    ExpectNear(inCamera, {0, 0, -10}, 1e-5f, "in front is -z");

    rig.cam->SetFieldOfView(90.0f);
    rig.cam->SetAspect(1.0f);
    rig.cam->SetClipPlanes(1.0f, 11.0f);
    // With near 1 and far 11, the depth terms are -(11 + 1) / 10 = -1.2 and -2 * 11 * 1 / 10 =
    // -2.2, which map depth to the range -1 to 1. The scale 1 / tan(45 degrees) gives the ones.
    const Matrix4 p = rig.cam->ProjectionMatrix();
    // Rows: (1 0 0 0) (0 1 0 0) (0 0 -1.2 -2.2) (0 0 -1 0); glm is column-major.
    const float want[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1.2f, -2.2f}, {0, 0, -1, 0}};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) EXPECT_NEAR(p[col][row], want[row][col], 1e-6f) << row << "," << col;
    }
    EXPECT_EQ(CameraView::ProjectionForTexture(p, true), p);

    rig.cam->SetOrthographic(true);
    rig.cam->SetOrthographicSize(2.0f);
    // The clip planes still apply: -2 / 10 = -0.2 and -(11 + 1) / 10 = -1.2. The height scale is 1
    // / 2, and the last element is 1 because there is no division by depth.
    const Matrix4 o = rig.cam->ProjectionMatrix();
    EXPECT_NEAR(o[0][0], 0.5f, 1e-6f);
    EXPECT_NEAR(o[2][2], -0.2f, 1e-6f);
    EXPECT_NEAR(o[3][2], -1.2f, 1e-6f);
    EXPECT_EQ(o[3][3], 1.0f);
}

TEST(Projection, TheFrustumPlanesOfANinetyDegreeCameraAndTheBoxTest) {
    CameraRig rig;
    rig.cam->SetFieldOfView(90.0f);
    rig.cam->SetAspect(1.0f);
    rig.cam->SetClipPlanes(0.5f, 100.0f);
    const float r = std::sqrt(0.5f);
    // The order is left, right, bottom, top, near, far, and callers that index planes depend on
    // it. Normals have unit length and point inwards, so a point is inside where dot(normal,
    // point) + distance is not negative.
    const Plane want[6] = {{{r, 0, r}, 0},  {{-r, 0, r}, 0},  {{0, r, r}, 0},
                           {{0, -r, r}, 0}, {{0, 0, 1}, -0.5f}, {{0, 0, -1}, 100.0f}};
    const Frustum f = rig.cam->GetFrustum();
    for (int i = 0; i < 6; ++i) {
        ExpectNear(f[i].normal, want[i].normal, 1e-6f, "plane " + std::to_string(i));
        // The far distance is 100, where floats are about 7.6e-6 apart, so the limit is looser
        // than for the normals.
        EXPECT_NEAR(f[i].distance, want[i].distance, 1e-5f) << "plane " << i;
    }
    struct Case {
        Vector3 centre;
        Vector3 size;
        bool inside;
    } boxes[] = {
        {{-20, 0, 10}, {2, 2, 2}, false},     // wholly left
        {{0, 0, -0.5f}, {2, 2, 2}, true},     // reaches z 0.5: touches the near plane
        {{0, 0, -1.5f}, {2, 2, 1}, false},    // behind the camera
        {{0, 0, 50}, {1, 1, 1}, true},        // in the middle
        {{0, 0, 102}, {2, 2, 2}, false},      // past the far plane
        {{-11, 0, 9}, {2, 2, 2}, true},       // its corner (-10, 10) on the left plane
    };
    for (const auto& b : boxes) {
        // A box is outside once even its corner furthest along a plane's normal lies behind that
        // plane; exactly zero still counts as inside. For the first box that corner has x = -19
        // and z = 11, giving -8 * r, so it is rejected.
        EXPECT_EQ(f.Intersects(Bounds(b.centre, b.size)), b.inside) << b.centre.x << " " << b.centre.z;
    }
}

TEST(Projection, ATargetGivesThePixelRectangleAndTheAspect) {
    CameraRig rig;
    rig.cam->SetTarget(std::make_shared<RenderTarget>(256, 128));
    rig.cam->SetViewport({0.5f, 0.0f, 0.5f, 1.0f});
    // The target replaces the screen as the base: the right half of 256 x 128 starts at 128 and is
    // 128 square, so the aspect becomes 1. The centre then falls at 128 + 64 = 192, since screen
    // points include the rectangle's offset.
    EXPECT_EQ(rig.cam->PixelRect(), (Rect{128, 0, 128, 128}));
    EXPECT_FLOAT_EQ(rig.cam->Aspect(), 1.0f);
    EXPECT_NEAR(rig.cam->WorldToScreenPoint({0, 0, 5}).x, 192.0f, 1e-4f);
}

TEST(Projection, TheUiCameraIsTheOrthographicCaseInTheSameRenderOrder) {
    // The plain rig is used because CameraRig would add a third camera to the world, and the list
    // checked at the end must hold two.
    rendertest::RenderRig rig;
    ScreenInfo::GetInstance().SetSize(1280, 720);
    auto* ui = rig.W().CreateNode("UICamera")->AddComponent<UiCamera>();
    // Half of the 720 pixel height makes one world unit one pixel, so (100, 50) lands at (640 +
    // 100, 360 + 50).
    ui->SetOrthographicSize(360.0f);
    ui->SetDepth(5.0f);
    auto* cam = rig.W().CreateNode("Camera")->AddComponent<CameraView>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(360.0f);
    // The wide range keeps points at z = 0 between the clip planes, level with the camera itself.
    cam->SetClipPlanes(-1000.0f, 1000.0f);
    for (const Vector3 p : {Vector3{100, 50, 0}, Vector3{-640, -360, 20}}) {
        ExpectNear(ui->WorldToScreenPoint(p), cam->WorldToScreenPoint(p), 1e-4f, "same projection");
    }
    EXPECT_EQ(ui->WorldToScreen({100, 50, 0}), (Vector2{740, 410}));
    const auto& order = RenderStep::Of(rig.W()).CamerasByDepth();
    ASSERT_EQ(order.size(), 2u);
    // The lower depth comes first, although the UI camera was created earlier, so creation order
    // does not decide.
    EXPECT_EQ(order[0], cam);
    EXPECT_EQ(order[1], ui);
}
