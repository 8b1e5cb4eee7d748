// The light-map transition of a block: the sun moved at once or over time
// (continuing a change already under way), the shadow ramp, the ten-step
// pixel blend and the worker-thread blend.

#include <gtest/gtest.h>

#include "HaldenEngine/Scene/LightMapTransation.h"
#include "HaldenEngine/Scene/PrefabLightMapData.h"
#include "Stage/core/LogSink.h"
#include "Stage/core/MainThreadQueue.h"
#include "Stage/render/LightMapTable.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/ShadowSettings.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/tween/ValueTweener.h"

#include <chrono>
#include <thread>

namespace {

using Kind = PrefabLightMapData;

// The sun starts with the same light as the "Day" reference and the block's set 1 is "Night", so a
// change to set 1 shows as known ramps: intensity 0 to 2, red 0 to 1, x angle 10 to 50 degrees.
// The counter rises whenever the block asks the scene to swap its maps, which tells a blend done
// by the block from a swap left to the scene.
class PrefabLightMapDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both tables are singletons that outlive a test. Without the reset, maps or shadow
        // settings left by an earlier test would show up in the entry counts and distances checked
        // here.
        stage::LightMapTable::ResetInstance();
        stage::ShadowSettings::ResetInstance();
        PrefabLightMapData::ResetChangeLightMapCallBack();
        // The callback is static and captures this fixture, so it must be cleared before the
        // fixture is destroyed; TearDown does that.
        PrefabLightMapData::SetChangeLightMapCallBack([this] { ++changes; });
        stage::World& w = stage::World::GetInstance();
        sun = Light(w, "Sun", {0, 0, 0, 1}, 0.0f, {10, 0, 0});
        block = w.CreateNode("mdl_Scene_A");
        data = block->AddComponent<PrefabLightMapData>();
        data->TimeTransConfigs[0].DirectLight = stage::ComponentRef<stage::LightSource>(
            Light(w, "Day", {0, 0, 0, 1}, 0.0f, {10, 0, 0})->GetComponent<stage::LightSource>());
        data->TimeTransConfigs[1].DirectLight = stage::ComponentRef<stage::LightSource>(
            Light(w, "Night", {1, 1, 1, 1}, 2.0f, {50, 0, 0})->GetComponent<stage::LightSource>());
        fx.Step(1);
    }
    void TearDown() override { PrefabLightMapData::ResetChangeLightMapCallBack(); }

    static stage::SceneNode* Light(stage::World& w, const char* name, const stage::Colour& c, float intensity,
                                   const stage::Vector3& euler) {
        stage::SceneNode* n = w.CreateNode(name);
        auto* l = n->AddComponent<stage::LightSource>();
        l->SetType(stage::LightType::Directional);
        l->SetColour(c);
        l->SetIntensity(intensity);
        // Every bit is set so that a mask with bits taken away is visible afterwards.
        l->SetCullingMask(0xFFFFFFFFu);
        n->GetPlacement().SetEulerAngles(euler);
        return n;
    }
    stage::LightSource& SunLight() { return *sun->GetComponent<stage::LightSource>(); }
    float Now() { return stage::FrameClock::GetInstance().RealtimeSinceStartup(); }
    // A 2 × 2 image of one colour. Red is the grey value and green half of it, while blue stays
    // 0.3, so two such maps differ only in red and green. An unreadable map is marked after its
    // pixels are set.
    static std::shared_ptr<stage::PixelImage> Map(float grey, bool readable = true) {
        auto img = std::make_shared<stage::PixelImage>(2, 2);
        for (int p = 0; p < 4; ++p) img->SetPixel(p % 2, p / 2, {grey, grey * 0.5f, 0.3f, 1.0f});
        img->SetReadable(readable);
        return img;
    }

    stage::WorldFixture fx;
    stage::SceneNode* sun = nullptr;
    stage::SceneNode* block = nullptr;
    PrefabLightMapData* data = nullptr;
    int changes = 0;
};

TEST_F(PrefabLightMapDataTest, ALateBlockContinuesATimedChangeFromWhereItStands) {
    // The change lasts 16 s and began 4 s ago, so 4 / 16 = 0.25 is already done: intensity 0.25 ×
    // 2 = 0.5, red 0.25, and x angle 10 + 0.25 × 40 = 20.
    data->TranslateLightMap(1, sun, Kind::eTransType_TransLight, nullptr, nullptr, nullptr, 16, Now() - 4.0f);
    EXPECT_FLOAT_EQ(SunLight().Intensity(), 0.5f) << "a quarter of the way from the other set's light";
    EXPECT_FLOAT_EQ(SunLight().GetColour().r, 0.25f);
    // A normalised linear mix of two rotations 40 degrees apart does not turn evenly: a quarter of
    // the way gives about 19.92 degrees, which the tolerance of 0.2 allows for.
    EXPECT_NEAR(sun->GetPlacement().EulerAngles().x, 20.0f, 0.2f) << "a linear quaternion mix";
    EXPECT_EQ(changes, 1) << "the scene swaps the maps at once";
    EXPECT_TRUE(stage::ValueTweener::For(*sun).IsRunning(Kind::INTENSITY_TRANS));
    // The tween covers the 12 s that remain, starting from 0.5. After 6 s, half of the missing 1.5
    // is added: 0.5 + 0.75 = 1.25.
    fx.StepSeconds(6.0);
    EXPECT_NEAR(SunLight().Intensity(), 1.25f, 0.05f) << "halfway through the remaining 12 s";
    // This brings the total to 12.5 s, past the end of the tween, so the exact final value can be
    // expected.
    fx.StepSeconds(6.5);
    EXPECT_FLOAT_EQ(SunLight().Intensity(), 2.0f);
    EXPECT_FALSE(stage::ValueTweener::For(*sun).IsRunning(Kind::COLOR_TRANS));
}

TEST_F(PrefabLightMapDataTest, WithoutATimedChangeUnderWayTheSunTweensFor5SecondsWithoutAJump) {
    // A duration of -1 or 0 describes no timed change, and one of 3 s that began 4 s ago is
    // already over. All three must fall back to the same tween of 5 s.
    for (int time : {-1, 0, 3}) {
        // The previous round left the intensity at 2, so it is put back to show the ramp again.
        SunLight().SetIntensity(0.0f);
        data->TranslateLightMap(1, sun, Kind::eTransType_TransLight, nullptr, nullptr, nullptr, time, Now() - 4.0f);
        EXPECT_EQ(SunLight().Intensity(), 0.0f) << time;
        // Half of the 5 s gives half of the way to 2. The 3 s that follow reach 5.5 s in total,
        // past the end.
        fx.StepSeconds(2.5);
        EXPECT_NEAR(SunLight().Intensity(), 1.0f, 0.05f) << time;
        fx.StepSeconds(3.0);
        EXPECT_FLOAT_EQ(SunLight().Intensity(), 2.0f) << time;
    }
}

TEST_F(PrefabLightMapDataTest, BlendAllRampsTheShadowDistanceUpThenDownToZero) {
    // Without maps there is nothing to blend, so only the light and the shadow ramp run, and the
    // swap is left to the callback.
    data->TranslateLightMap(1, sun, Kind::eTransType_TransAll, nullptr, nullptr, nullptr, -1, -1.0f);
    stage::ShadowSettings& s = stage::ShadowSettings::GetInstance();
    EXPECT_EQ(s.shadowDistance, 20.0f);
    EXPECT_EQ(s.shadowMaskMode, stage::ShadowMaskMode::DistanceShadowMask);
    // The extra 0.05 s carries the ramp over its top. The tolerance below leaves room for the way
    // down having begun.
    fx.StepSeconds(5.05);
    EXPECT_NEAR(s.shadowDistance, 65.0f, 0.5f);
    EXPECT_EQ(changes, 1) << "no blend was started: the scene swaps when the ramp is up";
    fx.StepSeconds(10.1);
    EXPECT_EQ(s.shadowDistance, 0.0f);
    EXPECT_EQ(s.shadowMaskMode, stage::ShadowMaskMode::ShadowMask);
}

TEST_F(PrefabLightMapDataTest, DirectSetGivesTheSunTheReferenceLightAtOnce) {
    // A tween the block knows nothing about. The count of zero further down therefore shows that
    // the direct set stops whatever runs on the sun, not just the block's own tweens.
    stage::ValueTweener::For(*sun).ValueTo(0.0f, 1.0f, {.name = "other", .time = 9.0f});
    data->TimeTransConfigs[1].DirectLight->SetCullingMask(0xFFFFFFFFu);
    data->TranslateLightMap(1, sun, Kind::eTransType_DirectSetLightMap, nullptr, nullptr, nullptr, -1, -1.0f);
    EXPECT_EQ(SunLight().Intensity(), 2.0f);
    EXPECT_EQ(SunLight().GetColour().g, 1.0f);
    EXPECT_NEAR(sun->GetPlacement().EulerAngles().x, 50.0f, 0.01f);
    // The reference light's mask is taken over without bits 20 and 26, so 0xFFFFFFFF becomes
    // 0xFBEFFFFF.
    EXPECT_EQ(SunLight().CullingMask(), 0xFFFFFFFFu & ~((1u << 20) | (1u << 26)));
    EXPECT_EQ(stage::ShadowSettings::GetInstance().shadowDistance, 0.0f);
    EXPECT_EQ(stage::ShadowSettings::GetInstance().shadowMaskMode, stage::ShadowMaskMode::ShadowMask);
    EXPECT_EQ(stage::ValueTweener::For(*sun).Count(), 0u) << "every tween on the sun stopped";
    EXPECT_EQ(changes, 1);

    stage::LogCapture log;
    // Set 3 has no reference light. The light part is given up with an error, but the callback
    // still runs.
    data->TranslateLightMap(3, sun, Kind::eTransType_DirectSetLightMap, nullptr, nullptr, nullptr, -1, -1.0f);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "TimeTransConfigs dirLight null,没有配置光照转换!!!!"));
    EXPECT_EQ(changes, 2) << "still swaps the maps";
    // Without a sun the call ends before the callback, so the count stays at 2.
    data->TranslateLightMap(0, nullptr, Kind::eTransType_DirectSetLightMap, nullptr, nullptr, nullptr, -1, -1.0f);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "BakeLightsForRender null"));
    EXPECT_EQ(changes, 2);
}

TEST_F(PrefabLightMapDataTest, ABlendOfReadableMapsReachesTheDestinationOnStep10AndStops) {
    const auto from = Map(0.1f), to = Map(0.7f), mask = Map(1.0f);
    data->TranslateLightMap(1, sun, Kind::eTransType_TransAll, from, to, mask, -1, -1.0f);
    EXPECT_TRUE(data->isLerpingLightMap());
    const auto& table = stage::LightMapTable::GetInstance();
    fx.StepSeconds(0.15);
    ASSERT_EQ(table.Entries().size(), 1u);
    EXPECT_EQ(table.Entries()[0].shadowMask, mask);
    // Red goes from 0.1 to 0.7 in ten steps of 0.06, so the first step gives 0.16.
    EXPECT_NEAR(data->GetMixedLightMapTex()->GetPixel(0, 0).r, 0.16f, 0.01f) << "step 1: a tenth of the way";
    fx.StepUntil([&] { return data->iCurTime == 10; }, 200);
    EXPECT_EQ(data->GetMixedLightMapTex()->GetPixels(), to->GetPixels()) << "exactly the destination";
    // Another second shows that the step counter does not run past 10.
    fx.StepSeconds(1.0);
    EXPECT_EQ(data->iCurTime, 10);
    EXPECT_FALSE(data->isLerpingLightMap());
    EXPECT_EQ(changes, 0) << "a blend installs the maps itself";

    const auto mixed = data->GetMixedLightMapTex();
    data->TranslateLightMap(0, sun, Kind::eTransType_TransAll, to, from, mask, -1, -1.0f);
    EXPECT_EQ(data->GetMixedLightMapTex(), mixed) << "the same size reuses the texture";

    stage::LogCapture log;
    // One unreadable source is enough to rule out a blend. The block logs the error and installs
    // the destination map itself instead of a mixed one.
    data->TranslateLightMap(1, sun, Kind::eTransType_TransAll, Map(0.2f, false), to, mask, -1, -1.0f);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "mdl_Scene_A lightmap textures are not readable!!!"));
    EXPECT_EQ(table.Entries()[0].colour, to);
}

TEST(LightMapTransation, MixesOnItsWorkerAndInstallsOnTheMainThread) {
    stage::LightMapTable::ResetInstance();
    stage::MainThreadQueue::ResetInstance();
    // One colour for each pixel of the 8 × 8 image. Blue is equal in both lists, while alpha falls
    // as red and green rise.
    const std::vector<stage::Colour> from(64, {0.0f, 0.2f, 0.4f, 1.0f}), to(64, {1.0f, 0.6f, 0.4f, 0.0f});
    auto mixed = std::make_shared<stage::PixelImage>(8, 8);
    auto mask = std::make_shared<stage::PixelImage>(8, 8);
    {
        // The inner block ends this object's life before the queue is drained, so the queued
        // installation has to work after the object is gone.
        LightMapTransation t(from, to);
        t.LightMapSet(0.5f, mixed, mask, 1);
        EXPECT_FALSE(t.Finished()) << "only start slot 0";
        t.LightMapSet(0.5f, mixed, mask, 0);
        // Waits for the worker to queue its result, but gives up after 2000 sleeps, so a worker
        // that never delivers fails the checks below instead of hanging the test.
        for (int i = 0; i < 2000 && stage::MainThreadQueue::GetInstance().Pending() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Finished speaks of the mixing alone; the maps are not installed until the queue runs.
        EXPECT_TRUE(t.Finished());
        EXPECT_TRUE(stage::LightMapTable::GetInstance().Entries().empty()) << "not before the main thread runs it";
    }
    // Draining on the test's own thread plays the part of the main thread, and exactly one task
    // was queued.
    EXPECT_EQ(stage::MainThreadQueue::GetInstance().Drain(), 1u);
    const auto& table = stage::LightMapTable::GetInstance();
    ASSERT_EQ(table.Entries().size(), 1u);
    EXPECT_EQ(table.Entries()[0].colour, mixed);
    EXPECT_EQ(table.Entries()[0].shadowMask, mask);
    const stage::Colour px = mixed->GetPixel(3, 3);
    EXPECT_NEAR(px.r, 0.5f, 0.01f);
    EXPECT_NEAR(px.g, 0.4f, 0.01f);
    EXPECT_NEAR(px.a, 0.5f, 0.01f);
    stage::MainThreadQueue::ResetInstance();
    stage::LightMapTable::ResetInstance();
}

}  // namespace
