// The sky: the sun's place and colour by the hour, the atmosphere dome's
// constants and camera values, the cloud layer's noise and parameters, and
// the two followers.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SceneScripts/Environment/AtmosphereFollow.h"
#include "SceneScripts/Environment/AtmosphereSettings.h"
#include "SceneScripts/Environment/CloudScript.h"
#include "SceneScripts/Environment/DirectionalSun.h"
#include "SceneScripts/Environment/FollowMainCam.h"
#include "SceneScripts/Environment/Weather.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/math/Rotation.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/Material.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/runtime/DateTime.h"
#include "Stage/runtime/FloatMath.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "tests/TestPaths.h"

namespace {

// Runs the sky components in a test world and compares what they write to lights, materials and
// placements with worked numbers. The sun's colour is compared with a Python script instead, which
// this helper writes to the temporary folder, runs, and returns the printed output of. Components
// that read their fields on activation are built on an inactive node, filled in and then switched
// on. Two tests touch process-wide state: one replaces the clock and puts it back, the other seeds
// the shared random source.
std::string Python(const std::string& script) {
    const std::string path = ::testing::TempDir() + "/sky_model.py";
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(script.c_str(), f);
        // Closing the file flushes it; an interpreter started earlier could read a script that is
        // cut short.
        std::fclose(f);
    }
    std::string out;
    // The single quotes keep paths with spaces whole in the shell. If the process can't be
    // started, the result stays empty.
    if (FILE* p = popen(("'" + std::string(TERVALO_PYTHON) + "' '" + path + "'").c_str(), "r")) {
        char buf[512];
        // The buffer has no terminating zero, so exactly the n bytes read are appended; a read of
        // 0 ends the loop.
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// The hour and the Rayleigh level are set after the component is added, so callers step a frame
// before they read the sun's position or colour. The node belongs to the world, and callers that
// make several suns destroy each one themselves.
DirectionalSun* MakeSun(stage::WorldFixture& fx, float time, float rayleigh = 1.0f) {
    stage::SceneNode* node = fx.GetWorld().CreateNode("Sun");
    node->AddComponent<stage::LightSource>()->SetType(stage::LightType::Directional);
    auto* sun = node->AddComponent<DirectionalSun>();
    sun->TIME = time;
    sun->rayleighLevel = rayleigh;
    return sun;
}

TEST(SkyComponents, TheSunIsHighestAtNoonLowestAtMidnightAndCrossesTheHorizonAtSixAndEighteen) {
    stage::WorldFixture fx;
    struct Case {
        float time;
        float sinAltitude;
    };
    // The odd .1234 cancels the sun's own shift of about 0.12337 hours. At 12.1234 the hour angle
    // is almost exactly pi, its cosine is -1, and the sine of the altitude becomes -0.99997556 x
    // -1. At 6.1234 the angle is pi / 2 and the sine is 0.
    for (const Case& c : {Case{12.1234f, 0.99997556f}, Case{0.1234f, -0.99997556f}, Case{6.1234f, 0.0f},
                          Case{18.1234f, 0.0f}}) {
        DirectionalSun* sun = MakeSun(fx, c.time);
        fx.Step();
        EXPECT_NEAR(stage::FloatMath::Sin(sun->solarAltitude), c.sinAltitude, 2e-5f) << c.time;
        EXPECT_NEAR(sun->m_vDirection.y, c.sinAltitude, 2e-5f) << c.time;
        // The height is the sine multiplied by the dome's radius, which multiplies the rounding
        // error too, hence a tolerance of 2 units instead of 2e-5.
        EXPECT_NEAR(sun->Node()->GetPlacement().WorldPosition().y, DirectionalSun::kDomeRadius * c.sinAltitude, 2.0f);
        EXPECT_EQ(sun->Node()->GetPlacement().WorldPosition(), sun->sunPosition);
        // Removing the sun leaves the next case with a world that holds only its own.
        fx.GetWorld().DestroyImmediate(sun->Node());
    }
}

// The colour against a python3 model that rounds every step to float32.
TEST(SkyComponents, TheSunColourFollowsItsFormulaInFloat32AboveAndBelowTheHorizon) {
    // The model goes from hour to altitude, to direction, to the optical mass m, and then for
    // three wavelengths to the light left over plus a glow. The glow is 0.1 at or below the
    // horizon and fades to 0 once y reaches 0.1. The helper f packs a value into four bytes and
    // back, which rounds it as a C++ float is rounded. Nine significant digits are enough to print
    // a float without loss.
    const char* model = R"PY(
import math, struct
def f(x): return struct.unpack('f', struct.pack('f', x))[0]
PI = f(math.pi)
def colour(t, rl):
    h = f(f(f(t - f(0.12337258)) * PI) / 12)
    alt = f(math.asin(f(f(-0.99997556) * f(math.cos(h)))))
    th = f(f(PI / 2) - alt)
    sh = f(math.sin(h))
    ph = f(math.atan(f(f(f(-0.99997556) * sh) / f(-0.0069879405))))
    x, y, z = f(f(math.sin(th)) * f(math.cos(ph))), f(math.cos(th)), f(f(math.sin(th)) * f(math.sin(ph)))
    n = f(math.sqrt(f(f(f(x * x) + f(y * y)) + f(z * z))))
    y = f(y / n)
    m = f(1 / f(f(math.cos(th)) + f(f(0.15) * f(f(93.885) - f(f(th * 162) / PI)))))
    glow = f(f(0.1) * f(1 - min(max(f(10 * y), 0.0), 1.0)))
    out = []
    for lam in (f(0.65), f(0.57), f(0.475)):
        tau = 0.0
        if m >= 0:
            r = f(math.exp(f(f(f(f(m * f(1 - y)) * rl) * f(-0.008735)) * f(math.pow(lam, f(-4.08))))))
            tau = f(r * f(math.exp(f(f(f(-0.6453946) * m) * f(math.pow(lam, f(-1.3)))))))
        out.append(f(tau + glow))
    return out
for t in (12.1234, 8.5, 5.9, 3.0, 21.25):
    print('%.9g %.9g %.9g' % tuple(colour(f(t), f(1.5))))
)PY";
    std::istringstream out(Python(model));
    stage::WorldFixture fx;
    // These hours must match the script's list in value and order, because one printed line is
    // consumed per turn. The 1.5 passed to MakeSun is likewise the script's second argument.
    for (const float t : {12.1234f, 8.5f, 5.9f, 3.0f, 21.25f}) {
        DirectionalSun* sun = MakeSun(fx, t, 1.5f);
        fx.Step();
        // The zeros remain if the script printed nothing, and then the comparisons below fail.
        float r = 0.0f;
        float g = 0.0f;
        float b = 0.0f;
        out >> r >> g >> b;
        const stage::Colour c = sun->Node()->GetComponent<stage::LightSource>()->GetColour();
        EXPECT_FLOAT_EQ(c.r, r) << t;
        EXPECT_FLOAT_EQ(c.g, g) << t;
        EXPECT_FLOAT_EQ(c.b, b) << t;
        EXPECT_EQ(c.a, 1.0f);
        if (t == 5.9f) {  // just below the horizon: (1 - y) above 1 still gives a τ, plus 0.1
            EXPECT_LT(sun->m_vDirection.y, 0.0f);
            EXPECT_GT(c.r, 0.1f);
        }
        if (t == 3.0f) {  // deep below, the optical mass turns negative: τ is 0
            EXPECT_EQ(c.r, 0.1f);
        }
        fx.GetWorld().DestroyImmediate(sun->Node());
    }
}

TEST(SkyComponents, TheSunReadsTheDeviceClockWhenAsked) {
    stage::WorldFixture fx;
    // The expected hour is a decimal fraction: 6 + 30 / 60 + 36 / 3600 = 6.51.
    const std::int64_t at = stage::DateTime(2025, 1, 1, 6, 30, 36, stage::DateTimeKind::Utc).Ticks();
    stage::DateTime::SetUtcClock([at] { return at; });
    stage::SceneNode* node = fx.GetWorld().CreateNode("Sun");
    // The clock is read on activation, so useSystemTime has to be set while the node is still
    // inactive.
    node->SetActive(false);
    auto* sun = node->AddComponent<DirectionalSun>();
    sun->useSystemTime = true;
    node->SetActive(true);
    EXPECT_FLOAT_EQ(sun->TIME, 6.51f);
    // The replaced clock holds for the whole process; without this reset later tests would stay at
    // 6:30:36.
    stage::DateTime::ResetUtcClock();
}

TEST(SkyComponents, TheDomeTakesTheScatteringConstantsAndFollowsTheCamera) {
    stage::WorldFixture fx;
    stage::World& w = fx.GetWorld();
    stage::SceneNode* camNode = w.CreateNode("Cam");
    camNode->GetPlacement().SetWorldPosition({1.0f, 2.0f, 3.0f});
    auto* cam = camNode->AddComponent<stage::CameraView>();
    stage::SceneNode* sunNode = w.CreateNode("Sun");
    sunNode->GetPlacement().SetWorldRotation(stage::Rotation::Euler(90.0f, 0.0f, 0.0f));
    auto* light = sunNode->AddComponent<stage::LightSource>();
    light->SetColour(stage::Colour{1.0f, 0.5f, 0.25f, 1.0f});
    stage::SceneNode* dome = w.CreateNode("Dome");
    // Camera, sun, cloud material and position are all in place before activation, which is when
    // the constants are written and the dome's own position is kept as offsetTransform.
    dome->SetActive(false);
    dome->GetPlacement().SetWorldPosition({0.0f, -10.0f, 0.0f});
    dome->AddComponent<stage::SurfaceRenderer>()->SetSharedMaterial(std::make_shared<stage::Material>());
    auto* atmosphere = dome->AddComponent<AtmosphereSettings>();
    atmosphere->mainCamera = stage::ComponentRef(cam);
    atmosphere->sunLight = stage::ComponentRef(light);
    atmosphere->cloudMaterial = std::make_shared<stage::Material>();
    atmosphere->innerRadius = 1.0f;  // an editor value, replaced
    dome->SetActive(true);

    const auto m = dome->GetComponent<stage::SurfaceRenderer>()->GetMaterial();
    struct Constant {
        const char* name;
        float value;
    };
    // Several constants follow from the two radii: the squares are 46125 x 46125 and 45000 x
    // 45000, the scale is 1 / (46125 - 45000) = 1 / 1125, and dividing that by the depth 0.25
    // gives 0.0035556. _G2 is the square of _G.
    for (const Constant& c : {Constant{"_fOuterRadius", 46125.0f}, Constant{"_fOuterRadius2", 2127515625.0f},
                              Constant{"_fInnerRadius", 45000.0f}, Constant{"_fInnerRadius2", 2025000000.0f},
                              Constant{"_fKrESun", 0.03f}, Constant{"_fKmESun", 0.012f},
                              Constant{"_fKr4PI", 0.0314159f}, Constant{"_fKm4PI", 0.0125664f},
                              Constant{"_fScale", 1.0f / 1125.0f}, Constant{"_fScaleDepth", 0.25f},
                              Constant{"_fScaleOverScaleDepth", 0.0035556f}, Constant{"_Samples", 3.0f},
                              Constant{"_G", -0.945f}, Constant{"_G2", 0.893025f}, Constant{"_Exposure", 4.0f},
                              Constant{"_SkyBloomThreshold", 0.0f}}) {
        // A property that was never set reads as -1, which matches no row. The tolerance grows
        // with the value, and the small fixed part serves the row whose value is 0.
        EXPECT_NEAR(m->GetFloat(c.name, -1.0f), c.value, std::abs(c.value) * 2e-5f + 1e-9f) << c.name;
    }
    const stage::Colour inv = m->GetColour("_cInvWaveLength");
    // Each channel is 1 / wavelength to the fourth power: 0.65 gives 1 / 0.178506 = 5.602, 0.57
    // gives 9.473 and 0.475 gives 19.644.
    EXPECT_NEAR(inv.r, 5.6020447f, 1e-5f);
    EXPECT_NEAR(inv.g, 9.4732844f, 1e-5f);
    EXPECT_NEAR(inv.b, 19.6438026f, 1e-4f);
    EXPECT_EQ(atmosphere->offsetTransform, stage::Vector3(0.0f, -10.0f, 0.0f));

    // The camera and light values are written per frame, unlike the constants above, so they are
    // read only after a step.
    fx.Step();
    const stage::Vector4 domeCam = m->GetVector("_v4CameraPos");
    EXPECT_FLOAT_EQ(domeCam.y, 2.0f + 44931.738f);
    EXPECT_EQ(domeCam.x, 1.0f);
    EXPECT_FLOAT_EQ(atmosphere->cameraHeight, 2.0f + 44931.738f);
    // The clouds get a different height from the dome: the camera's 2 plus the outer radius of
    // 46125. Mixing up the two offsets would fail here.
    EXPECT_FLOAT_EQ(atmosphere->cloudMaterial->GetVector("_v3CameraPos").y, 2.0f + 46125.0f);
    const stage::Vector4 dir = m->GetVector("_v4LightDir");
    EXPECT_NEAR(dir.y, 1.0f, 1e-5f);  // the sun looks straight down: towards it is up
    const stage::Colour sunColour = m->GetColour("_SunColor");
    // The light's colour is scaled by 0.6, so 1 becomes 0.6 and 0.5 becomes 0.3, but its alpha
    // stays 1.
    EXPECT_FLOAT_EQ(sunColour.r, 0.6f);
    EXPECT_FLOAT_EQ(sunColour.g, 0.3f);
    EXPECT_EQ(sunColour.a, 1.0f);
}

TEST(SkyComponents, TheCloudNoiseComesFromTheSharedSourceAndTheLayerGetsItsParameters) {
    stage::WorldFixture fx;
    // Seeding has to come right before the layer is built: any other draw from the shared source
    // before activation would shift the noise against the replay below.
    stage::ChanceSource::GetInstance().Seed(77);
    stage::World& w = fx.GetWorld();
    stage::SceneNode* sunNode = w.CreateNode("Sun");
    auto* light = sunNode->AddComponent<stage::LightSource>();
    light->SetColour(stage::Colour{0.9f, 0.8f, 0.7f, 1.0f});
    stage::SceneNode* layer = w.CreateNode("Clouds");
    layer->SetActive(false);
    const auto material = std::make_shared<stage::Material>();
    layer->AddComponent<stage::SurfaceRenderer>()->SetSharedMaterial(material);
    auto* clouds = layer->AddComponent<CloudScript>();
    clouds->Sun = stage::ComponentRef(light);
    clouds->cloudCover = {0.5f, 0.25f, 0.0f};
    clouds->speed = {1.0f, 2.0f, 3.0f};
    // Activation creates the noise texture and hands it to the material; the other parameters wait
    // for a frame.
    layer->SetActive(true);

    const auto noise = clouds->noiseTexture;
    ASSERT_TRUE(noise);
    EXPECT_EQ(noise->Width(), 128);
    EXPECT_EQ(noise->Filter(), stage::TextureFilter::Point);
    EXPECT_FALSE(noise->HasMipMaps());
    EXPECT_EQ(material->GetTexture("_NoiseTexture"), noise);
    stage::ChanceSource replay(77);
    for (int i = 0; i < 3; ++i) {  // the first pixels of the bottom row, r g b a each
        const stage::Colour c = noise->GetPixel(i, 0);
        // Braces guarantee that the four draws are made from left to right, as function arguments
        // would not. Both sides go through ToColour32, so they are compared after the same
        // rounding.
        const stage::Colour32 want = stage::Colour{replay.Value(), replay.Value(), replay.Value(), replay.Value()}.ToColour32();
        EXPECT_EQ(c.ToColour32(), want) << i;
    }

    fx.Step();  // no camera: nothing set
    // The missing property shows that the layer skips the whole update without a camera, although
    // its sun is already set.
    EXPECT_FALSE(material->HasProperty("_Speed"));
    stage::SceneNode* camNode = w.CreateNode("Cam");
    // The camera may arrive after activation; the next frame picks it up.
    clouds->myCamera = stage::ComponentRef(camNode->AddComponent<stage::CameraView>());
    fx.Step();
    EXPECT_EQ(material->GetColour("_SunColor").g, 0.8f);
    // The three-part settings are widened to four parts with a last component of 0.
    EXPECT_EQ(material->GetVector("_CloudCover"), stage::Vector4(0.5f, 0.25f, 0.0f, 0.0f));
    EXPECT_EQ(material->GetVector("_Speed"), stage::Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_NEAR(material->GetFloat("_SunAngle"), 0.0f, 1e-6f);  // the sun looks along +z
    EXPECT_TRUE(material->HasProperty("Time"));
}

TEST(SkyComponents, TheFollowersKeepTheDomeUnderTheCameraAndTheSkyObjectOnTheSkyCamera) {
    stage::WorldFixture fx;
    stage::World& w = fx.GetWorld();
    stage::SceneNode* camNode = w.CreateNode("Cam");
    camNode->GetPlacement().SetWorldPosition({5.0f, 6.0f, 7.0f});
    auto* cam = camNode->AddComponent<stage::CameraView>();
    stage::SceneNode* dome = w.CreateNode("Dome");
    dome->GetPlacement().SetWorldPosition({0.0f, -3.0f, 0.0f});
    dome->AddComponent<AtmosphereFollow>()->followCamera = stage::ComponentRef(cam);
    fx.Step();
    // Only x and z come from the camera at (5, 6, 7); the dome keeps its own height of -3.
    EXPECT_EQ(dome->GetPlacement().WorldPosition(), stage::Vector3(5.0f, -3.0f, 7.0f));

    stage::SceneNode* sky = w.CreateNode(Weather::kControlName);
    // The follower gets no camera reference. It has to find this node by itself, under the sky
    // control object.
    stage::SceneNode* skyCam = w.CreateNode("SkyCamera", sky);
    skyCam->AddComponent<stage::CameraView>();
    skyCam->GetPlacement().SetWorldPosition({1.0f, 2.0f, 3.0f});
    skyCam->GetPlacement().SetWorldRotation(stage::Rotation::Euler(0.0f, 90.0f, 0.0f));
    for (const bool rotate : {true, false}) {
        stage::SceneNode* follower = w.CreateNode("Follower");
        // The node is inactive until bFollRotate is set, so the component never starts with the
        // default value.
        follower->SetActive(false);
        follower->AddComponent<FollowMainCam>()->bFollRotate = rotate;
        follower->SetActive(true);
        fx.Step();
        EXPECT_EQ(follower->GetPlacement().WorldPosition(), stage::Vector3(1.0f, 2.0f, 3.0f));
        // The sky camera is turned 90 degrees about the vertical, so a follower that copies the
        // rotation faces +x. The other takes just the position and keeps facing +z.
        EXPECT_NEAR(follower->GetPlacement().Forward().x, rotate ? 1.0f : 0.0f, 1e-5f) << rotate;
    }
}

}  // namespace
