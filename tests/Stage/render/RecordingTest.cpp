// The recording kinds: what the game writes reads back. Light-map table and
// placements, lights, the scene look and shadow settings, particles, the
// sky control, projectors, the mesh combiner, layer names, capabilities and
// immediate draws.

#include "RenderTestSupport.h"

#include "Stage/render/ImmediateDraw.h"
#include "Stage/render/LayerNames.h"
#include "Stage/render/LightMapTable.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/Material.h"
#include "Stage/render/MeshCombiner.h"
#include "Stage/render/ParticleEmitter.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/RenderCapabilities.h"
#include "Stage/render/SceneLook.h"
#include "Stage/render/ShadowSettings.h"
#include "Stage/render/SkyWeatherControl.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/render/TerrainField.h"
#include "Stage/testkit/RenderBuilders.h"
#include "Stage/testkit/RenderRecorder.h"

#include <gtest/gtest.h>

using namespace stage;

namespace {
// The name is what these tests compare: the recorder prints it for a filled slot and "-" for a
// null one, so each image needs its own name.
std::shared_ptr<PixelImage> Tex(const std::string& name) {
    return std::make_shared<PixelImage>(2, 2, PixelFormat::RGBA32, true, name);
}
}  // namespace

TEST(Recording, TheLightMapTableIsReplacedWholeAndRenderersKeepTheirPlacement) {
    rendertest::RenderRig rig;
    RenderRecorder rec(rig.fx.Loop());
    auto& table = LightMapTable::GetInstance();
    table.SetEntries({{Tex("c0"), Tex("d0"), nullptr}, {Tex("c1"), Tex("d1"), nullptr}});
    table.SetMode(LightMapMode::CombinedDirectional);
    // The recorder takes the table at the step, not at each setter. SetEntries and SetMode before
    // this step therefore give one history line, "mode=1 [c0|d0|-] [c1|d1|-]", with no
    // half-changed state between them.
    rig.fx.Step();
    // One entry takes the place of two. Nothing is merged by index, so the old second entry is
    // gone as well.
    table.SetEntries({{Tex("mixed"), nullptr, Tex("mask")}});
    table.SetMode(LightMapMode::NonDirectional);
    // Two steps follow the one change, yet the history below gains a single line: it lists
    // changes, not frames.
    rig.fx.Step(2);
    EXPECT_EQ(table.Entries().size(), 1u);
    EXPECT_EQ(RenderRecorder::LightMaps(), "mode=0 [mixed|-|mask]");
    EXPECT_EQ(rec.LightMapHistory(), (std::vector<std::string>{"mode=1 [c0|d0|-] [c1|d1|-]", "mode=0 [mixed|-|mask]"}));

    SurfaceRenderer* r = RenderBuilders::Box(rig.W(), "block", {}, {1, 1, 1});
    // -1 is the index of a renderer that has been given no light map.
    EXPECT_EQ(r->LightMapIndex(), -1);
    // The table holds one entry by now, so 1 lies past its end. It still reads back as 1: the
    // setter does not check the index against the table.
    r->SetLightMapIndex(1);
    r->SetLightMapScaleOffset({0.5f, 0.25f, 0.125f, 0.0f});
    EXPECT_EQ(r->LightMapIndex(), 1);
    EXPECT_EQ(r->LightMapScaleOffset(), (Vector4{0.5f, 0.25f, 0.125f, 0.0f}));
    auto* terrain = rig.W().CreateNode("Terrain")->AddComponent<TerrainField>();
    terrain->lightMapIndex = 0;
    terrain->lightMapScaleOffset = {1, 1, 0.5f, 0.5f};
    // The placement is read through Active rather than through the pointer above, which shows that
    // the lookup gives back the component just written.
    EXPECT_EQ(TerrainField::Active(rig.W())->lightMapScaleOffset, (Vector4{1, 1, 0.5f, 0.5f}));
}

TEST(Recording, LightsOnANodeAndItsChildren) {
    rendertest::RenderRig rig;
    SceneNode* block = rig.W().CreateNode("Block");
    SceneNode* lights = rig.W().CreateNode("LightMapLights", block);
    auto* sun = block->AddComponent<LightSource>();
    sun->SetType(LightType::Directional);
    sun->SetColour({1.0f, 0.5f, 0.0f, 1.0f});
    sun->SetIntensity(1.5f);
    // Bits 20 and 26 are 0x04100000 together, so the complement is the FBEFFFFF expected in the
    // text below.
    sun->SetCullingMask(~((1u << 20) | (1u << 26)));
    sun->SetShadows(ShadowKind::Soft);
    auto* lamp = lights->AddComponent<LightSource>();
    lamp->SetRange(4.0f);
    // Switching the child node off sets the two queries apart: OnNodeAndChildren then finds the
    // sun alone, while the recorder still lists both lights.
    lights->SetActive(false);
    EXPECT_EQ(LightSource::OnNodeAndChildren(*block).size(), 1u);
    // Fields not set here show their defaults, such as range=10 for the sun and intensity=1 for
    // the lamp. The green channel of 0.5 is 127.5 of 255 and prints rounded up as 80 in hex.
    EXPECT_EQ(RenderRecorder::Lights(*block),
              (std::vector<std::string>{"Block: 1 colour=FF8000FF intensity=1.5 range=10 mask=FBEFFFFF shadows=2",
                                        "Block/LightMapLights: 2 colour=FFFFFFFF intensity=1 range=4 mask=FFFFFFFF shadows=0"}));
}

TEST(Recording, SceneLookShadowsAndCapabilitiesReadBackAndReset) {
    rendertest::RenderRig rig;
    auto& look = SceneLook::GetInstance();
    // This must be read before the first write below, since it checks the default fog mode.
    EXPECT_EQ(look.fogMode, FogMode::ExponentialSquared);
    look.fog = true;
    look.fogMode = FogMode::Linear;
    look.fogStart = 10.0f;
    look.fogEnd = 80.0f;
    look.ambientLight = {0.13f, 0.13f, 0.13f, 1.0f};
    look.skybox = std::make_shared<Material>("Skybox/6 Sided", "sky");
    ShadowSettings::GetInstance().shadowDistance = 20.0f;
    ShadowSettings::GetInstance().shadowMaskMode = ShadowMaskMode::ShadowMask;
    RenderCapabilities::GetInstance().supports3DTextures = false;
    EXPECT_EQ(SceneLook::GetInstance().fogEnd, 80.0f);
    // ShadowMask is the mode with value 0 but not the default one. After the reset the mode is
    // DistanceShadowMask, so clearing the settings to zero would not do.
    EXPECT_EQ(static_cast<int>(ShadowSettings::GetInstance().shadowMaskMode), 0);
    // One call puts back the scene look, the shadow settings and the capabilities. They are shared
    // by the whole process, so values left behind would reach whatever runs next.
    RenderKinds::ResetShared();
    EXPECT_FALSE(SceneLook::GetInstance().fog);
    EXPECT_EQ(SceneLook::GetInstance().skybox, nullptr);
    EXPECT_EQ(ShadowSettings::GetInstance().shadowMaskMode, ShadowMaskMode::DistanceShadowMask);
    EXPECT_TRUE(RenderCapabilities::GetInstance().supports3DTextures);
    EXPECT_EQ(RenderCapabilities::GetInstance().colourSpace, ColourSpace::Gamma);
}

TEST(Recording, ParticlesKeepTheirSettingsAndPlayStateWithChildren) {
    rendertest::RenderRig rig;
    SceneNode* root = rig.W().CreateNode("fx");
    // Components added under an inactive node do not wake yet. That leaves room to call
    // SetPlayOnAwake(false) on the top emitter before waking would start it.
    root->SetActive(false);  // set up before it wakes
    auto* top = root->AddComponent<ParticleEmitter>();
    top->SetPlayOnAwake(false);
    SceneNode* child = rig.W().CreateNode("sparks", root);
    auto* sparks = child->AddComponent<ParticleEmitter>();  // plays on awake
    // Activating the root wakes both emitters. The child has kept the default and starts playing;
    // the top one was told not to.
    root->SetActive(true);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_FALSE(top->IsPlaying());
    top->SetRenderMode(ParticleRenderMode::Stretched);
    top->SetStartSize(top->StartSize() * 0.5f);
    top->SetStartLifetime(top->StartLifetime() * 0.5f);
    // Without arguments, Stop reaches the children too: the sparks stop although the emitter it is
    // called on was not playing.
    top->Stop();
    EXPECT_FALSE(sparks->IsPlaying());
    // The false argument keeps the call to this emitter, so the sparks stay stopped.
    top->Play(false);
    EXPECT_TRUE(top->IsPlaying());
    EXPECT_FALSE(sparks->IsPlaying());
    // The second argument carries the call down to the children and the third is the restart flag.
    // The child's own record below shows both: one call counted, with restart false.
    top->Simulate(0.5f, true, false, true);
    top->Clear();
    EXPECT_EQ(sparks->SimulateCount(), 1);
    EXPECT_FALSE(sparks->LastSimulate().restart);
    EXPECT_EQ(sparks->ClearCount(), 1);
    // The defaults are a start size of 1 and a start lifetime of 5, each halved once above to 0.5
    // and 2.5.
    EXPECT_EQ(top->StartSize(), 0.5f);
    EXPECT_EQ(top->StartLifetime(), 2.5f);
}

TEST(Recording, TheSkyControlIsFoundByNameAndRecordsWithReadBack) {
    rendertest::RenderRig rig;
    // With no node of that name in the world the lookup gives null, so callers have to check the
    // result.
    EXPECT_EQ(SkyWeatherControl::Find(rig.W(), "SkyControl"), nullptr);
    auto* sky = rig.W().CreateNode("SkyControl")->AddComponent<SkyWeatherControl>();
    ASSERT_EQ(SkyWeatherControl::Find(rig.W(), "SkyControl"), sky);
    sky->CreateSky();
    sky->SetHourOfDay(12.0f);
    // Only the target hour is passed. The record takes its starting hour from the current one, 12,
    // which is why SetHourOfDay has to come first.
    sky->GlideTime(18.0f, 30.0f);
    sky->GlideRain(400.0f, 1.0f, 15000.0f);
    sky->GlideWind(2.0f, 15000.0f);
    sky->SetThunderFrequency(100.0f);
    sky->SetRainEmission(10.0f, 250.0f);
    sky->PauseSun(true);
    EXPECT_EQ(sky->SkyCreations(), 1);
    EXPECT_EQ(sky->HourOfDay(), 12.0f);  // a glide is only recorded
    EXPECT_EQ(sky->LastTimeGlide().fromHour, 12.0f);
    EXPECT_EQ(sky->LastTimeGlide().toHour, 18.0f);
    EXPECT_EQ(sky->LastRainGlide().intensity, 1.0f);
    EXPECT_EQ(sky->LastRainGlide().milliseconds, 15000.0f);
    EXPECT_EQ(sky->LastWindGlide().level, 2.0f);
    EXPECT_EQ(sky->ThunderFrequency(), 100.0f);
    EXPECT_EQ(sky->RainEmissionMax(), 250.0f);
    EXPECT_TRUE(sky->SunPaused());
    // Pausing the sun leaves the weather running; the two flags are separate.
    EXPECT_FALSE(sky->WeatherPaused());
}

TEST(Recording, TheMeshCombinerRecordsWhatCookingAsks) {
    rendertest::RenderRig rig;
    SceneNode* baker = rig.W().CreateNode("mdl_heroBaker");
    SceneNode* result = rig.W().CreateNode("mdl_heroBaker_CombineMesh", baker);
    auto* combiner = baker->AddComponent<MeshCombiner>();
    auto bake = std::make_shared<TextureBakeResult>("heroTexBaker");
    bake->materials.push_back(std::make_shared<Material>("Lorvik/Toony", "atlas"));
    combiner->SetBakeResult(bake);
    combiner->SetResultNode(result);
    combiner->SetRenderType(CombineRenderType::SkinnedMeshRenderer);
    SceneNode* a = rig.W().CreateNode("a");
    SceneNode* b = rig.W().CreateNode("b");
    // The node a is handed in twice on purpose. The single removal below must leave b alone in the
    // list, with no second a behind.
    combiner->AddObjects({a, b, a});
    combiner->Apply();
    combiner->RemoveObjects({a});
    combiner->Apply();
    // Bounds updates have a count of their own: two Apply calls were made before this, and the
    // count still ends at 1.
    combiner->UpdateBounds();
    combiner->SetShadows(false, false);
    EXPECT_EQ(combiner->Objects(), (std::vector<SceneNode*>{b}));
    EXPECT_EQ(combiner->ApplyCount(), 2);
    EXPECT_EQ(combiner->BoundsUpdates(), 1);
    EXPECT_FALSE(combiner->ReceiveShadows());
    EXPECT_EQ(combiner->ResultNode(), result);
    rig.W().Destroy(b);
    // The step lets the destruction take effect. The combiner must then have dropped b, or its
    // list would hold a pointer to a node that is gone.
    rig.fx.Step();
    EXPECT_TRUE(combiner->Objects().empty());
}

TEST(Recording, LayerNamesComeFromTheContentAndUnknownNamesGiveMinusOne) {
    auto& names = LayerNames::GetInstance();
    // The table is shared by the process, so the test starts from the built-in names, where UI is
    // 5 and Terrain is unknown, and puts them back at its end.
    names.ResetInstance();
    EXPECT_EQ(names.NameToLayer("UI"), 5);
    EXPECT_EQ(names.NameToLayer("Terrain"), -1);
    // The keys are layer numbers written as strings, because JSON object keys cannot be numbers.
    const std::string doc = R"({"format": "stage.layers/1", "layers": {"5": "UI", "8": "Static", "30": "Terrain"}})";
    ASSERT_TRUE(names.Load({doc.begin(), doc.end()}, "layers.json"));
    EXPECT_EQ(names.NameToLayer("Terrain"), 30);
    EXPECT_EQ(names.NameToLayer("Default"), -1);  // the table is the content's now
    EXPECT_EQ(names.LayerToName(8), "Static");
    // A number outside the 32 layers gives an empty name instead of failing.
    EXPECT_EQ(names.LayerToName(40), "");
    // An unknown name adds no bit. NameToLayer gives -1 for it, and shifting by -1 would be
    // undefined, so it has to be skipped; the result is 0x40000100.
    EXPECT_EQ(names.GetMask({"Static", "Terrain", "Nothing"}), (1u << 8) | (1u << 30));
    // Layers run from 0 to 31, one for each bit of a 32-bit mask, so 32 makes the whole load fail.
    // The table loaded before stays in force, as the Terrain lookup after it shows.
    const std::string bad = R"({"format": "stage.layers/1", "layers": {"32": "Beyond"}})";
    EXPECT_FALSE(names.Load({bad.begin(), bad.end()}, "bad.json"));
    EXPECT_EQ(names.NameToLayer("Terrain"), 30);
    names.ResetInstance();
}

TEST(Recording, ImmediateDrawsAreTheFramesOwn) {
    rendertest::RenderRig rig;
    RenderBuilders::Camera(rig.W(), {}, {0, 0, 1});
    auto& draw = ImmediateDraw::GetInstance();
    // Draws wait in the pending list until the next step, so nothing counts as drawn at this
    // point.
    draw.DrawMesh({RenderBuilders::QuadMesh(1.0f), glm::mat4(1.0f), nullptr, 8, 0});
    draw.DrawLine({0, 0, 0}, {0, 1, 0}, Colour::Red());
    EXPECT_EQ(draw.PendingMeshes().size(), 1u);
    rig.fx.Step();
    EXPECT_EQ(draw.DrawnMeshes().size(), 1u);
    EXPECT_EQ(draw.DrawnLines().front().to, (Vector3{0, 1, 0}));
    // Nothing was queued since the last step, so this one empties the drawn list. A caller who
    // wants a mesh on screen for longer has to queue it again for each frame.
    rig.fx.Step();
    EXPECT_TRUE(draw.DrawnMeshes().empty());
}
