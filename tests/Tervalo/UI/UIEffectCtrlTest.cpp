// The UI effect control on real effect loads: waiting for the tables, the
// life time in real time, replacing an effect, late loads, layers, scale and
// order, the error texts; and the clipper of effects inside a scroll view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/render/Material.h"
#include "Stage/render/ShaderCatalog.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ClipPanel.h"
#include "Tervalo/UI/ParticleSystemClipper.h"
#include "tests/Tervalo/UI/UIEffectTestSupport.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;

// Drives a UIEffectCtrl through real loads and a ParticleSystemClipper through direct calls. For
// the control, Start sets a resource name and switches it on, frames carry the load from the fake
// download slot to a node under the host, and switching off ends the effect and gives its
// reference back. Tests set the other fields before Start, since the switch-on begins the work.
// The clipper tests step no frames: they build a panel with a particle node below it and call
// ExecuteClip. Catalogue, screen size and shader list are shared singletons or statics, so the
// fixtures reset them between tests.
class UIEffectCtrlTest : public effecttest::EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        // The catalogue must hold these names before a control asks for them; any other name, such
        // as vfx_missing below, takes the error path.
        Effects({"vfx_star", "vfx_glow"});
        host = fx.GetWorld().CreateNode("Host");
        ctrl = fx.GetWorld().CreateNode("Ctrl")->AddComponent<UIEffectCtrl>();
        // Kept off while a test fills in its fields, so that the switch-on in Start is what begins
        // the effect.
        ctrl->SetEnabled(false);
        // The loaded effect becomes a child of this node, not of the control's own node.
        ctrl->tex = host->Ref();
    }
    // Switches the control on with this resource.
    void Start(const std::string& name) {
        ctrl->strResName = name;
        // Start relies on the control being off: a test that starts a second effect this way
        // switches it off first.
        ctrl->SetEnabled(true);
    }
    const UIEffectCtrl& Ctrl() const { return *ctrl; }
    stage::ParticleEmitter* RootParticles() const { return ctrl->Effect()->GetComponent<stage::ParticleEmitter>(); }

    stage::SceneNode* host = nullptr;
    UIEffectCtrl* ctrl = nullptr;
};

TEST_F(UIEffectCtrlTest, AControlSwitchedOnBeforeTheTablesStartsOnTheFirstFrameAfterThem) {
    GlobleConfig::m_bInitCsvOk = false;
    Start("vfx_star");
    fx.Step(3);
    EXPECT_FALSE(Ctrl().Loaded());
    // Nothing may even be requested while the tables are missing; an offer here would mean the
    // load began too early.
    EXPECT_TRUE(slot->offers.empty());
    GlobleConfig::m_bInitCsvOk = true;
    fx.Step(1);
    EXPECT_TRUE(Ctrl().Loaded());
    ASSERT_TRUE(StepUntilShown(Ctrl()));
    EXPECT_EQ(slot->offers, std::vector<std::string>{"vfx_star"});
    EXPECT_EQ(ctrl->Effect()->Parent(), host);
    EXPECT_TRUE(ctrl->IsHaveEffect());
}

TEST_F(UIEffectCtrlTest, TheLifeTimeRunsInRealTimeAlsoAtTimeScaleZero) {
    // With scaled time standing still, an end that counted scaled time would never come.
    fx.Clock().SetTimeScale(0.0f);
    int calls = 0;
    float endedAt = 0.0f;
    ctrl->SetPlayComplateCallFun([&] {
        ++calls;
        endedAt = fx.Clock().UnscaledTime();
        EXPECT_FALSE(ctrl->IsPlaying()) << "the effect is gone before the callback";
    });
    ctrl->fLifeTime = 2.0f;
    // Taken before the switch-on, so any frames spent loading count as part of the two seconds.
    const float start = fx.Clock().UnscaledTime();
    Start("vfx_star");
    ASSERT_TRUE(StepUntilShown(Ctrl()));
    EXPECT_FALSE(ctrl->IsInDelayTime() && fx.Clock().UnscaledTime() <= start + 0.2f);
    // The limit of 30 frames turns a callback that never comes into a failed expectation instead
    // of an endless loop.
    for (int i = 0; i < 30 && calls == 0; ++i) fx.Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(endedAt, start + 2.0f);
    // The end is noticed in a frame, so it may come up to one frame delta after the two seconds;
    // the small extra allows for float rounding.
    EXPECT_LE(endedAt, start + 2.0f + static_cast<float>(fx.FrameDelta()) + 1e-4f);
    EXPECT_FALSE(ctrl->Enabled());
    EXPECT_FALSE(ctrl->IsHaveEffect());
    EXPECT_EQ(ResourceManagerFactory::GetRefCount(ResInfosResource::GetResInfo("vfx_star", true)), 0);
    // Further frames show that the callback is not repeated once the control has switched itself
    // off.
    fx.Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(UIEffectCtrlTest, AddCenterResReplacesOnlyWithANewNameAndThenForgetsItAtTheEnd) {
    Start("vfx_star");
    ASSERT_TRUE(StepUntilShown(Ctrl()));
    stage::SceneNode* star = ctrl->Effect();
    ctrl->AddCenterRes("vfx_star", 1.0f);
    EXPECT_EQ(ctrl->Effect(), star) << "the same name changes nothing";
    // The call with the same name keeps the effect but still sets the flag that clears the name at
    // the end.
    EXPECT_TRUE(ctrl->IsClearResName());
    ctrl->AddCenterRes("vfx_glow", 1.0f);
    EXPECT_EQ(ctrl->Effect(), nullptr) << "the old effect ends first";
    // No frame has run since the call, so the old effect and its reference are given up inside
    // AddCenterRes, before the new load arrives.
    EXPECT_EQ(ResourceManagerFactory::GetRefCount(ResInfosResource::GetResInfo("vfx_star", true)), 0);
    EXPECT_EQ(ctrl->strResName, "vfx_glow");
    ASSERT_TRUE(StepUntilShown(Ctrl()));
    EXPECT_NE(ctrl->Effect()->Name().find("vfx_glow"), std::string::npos);
    for (int i = 0; i < 10 && ctrl->IsPlaying(); ++i) fx.Step(1);
    EXPECT_FALSE(ctrl->IsPlaying());
    EXPECT_EQ(ctrl->strResName, "") << "the clear-name flag forgets the name at the end";
}

TEST_F(UIEffectCtrlTest, ALateLoadOfAnOlderNameIsDropped) {
    Start("vfx_star");
    // One frame without waiting for the effect to show, so the name changes while the first load
    // may still be under way.
    fx.Step(1);
    ctrl->AddCenterRes("vfx_glow", 0.0f);
    // With 0 as second argument the effect still plays after these twenty frames, where 1 in the
    // test above ended it within ten.
    for (int i = 0; i < 20; ++i) fx.Step(1);
    ASSERT_TRUE(ctrl->IsPlaying());
    EXPECT_NE(ctrl->Effect()->Name().find("vfx_glow"), std::string::npos);
    std::size_t effects = 0;
    // A destroyed child can stay in the list until the destroys are carried out, so it is skipped.
    // A late vfx_star placed beside vfx_glow would make the count 2.
    for (const auto& child : host->Children()) effects += child->IsDestroyed() ? 0 : 1;
    EXPECT_EQ(effects, 1u);
}

// A scene torn down at the program's exit ends its effects after the
// catalogue's services are gone: the end unloads what was loaded.
TEST_F(UIEffectCtrlTest, EndingUnloadsTheLoadedEntryWithoutAskingTheCatalogueAgain) {
    Start("vfx_star");
    ASSERT_TRUE(StepUntilShown(Ctrl()));
    // The test keeps its own pointer to the record, because the name can no longer be looked up
    // once the catalogue is reset.
    const std::shared_ptr<ResInfo> loaded = ResInfosResource::GetResInfo("vfx_star", true);
    ASSERT_EQ(ResourceManagerFactory::GetRefCount(loaded), 1);
    ResInfosResource::ResetCatalogue();
    LogCapture log;
    ctrl->SetEnabled(false);
    EXPECT_FALSE(ctrl->IsPlaying());
    EXPECT_EQ(ResourceManagerFactory::GetRefCount(loaded), 0);
    // This is the text a failed name lookup logs, so its absence shows that the end did not search
    // for the name again.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "UIEffect资源不存在"));
}

TEST_F(UIEffectCtrlTest, TheHostsLayerIsKeptOnlyForTheUiLayers) {
    struct Case {
        int host;
        int effect;
    };
    // Hosts on 0, 15, 20, 23, 25, 26 and 27 pass their layer on; 5 and 8 stand for the others and
    // give 20.
    for (Case c : {Case{5, 20}, Case{23, 23}, Case{25, 25}, Case{26, 26}, Case{27, 27}, Case{15, 15}, Case{0, 0},
                   Case{20, 20}, Case{8, 20}}) {
        host->SetLayer(c.host);
        Start("vfx_star");
        ASSERT_TRUE(StepUntilShown(Ctrl())) << c.host;
        EXPECT_EQ(ctrl->Effect()->Layer(), c.effect) << c.host;
        // The child is checked too, because setting the layer on the root alone would leave Spark
        // on another one.
        EXPECT_EQ(ctrl->Effect()->Child(0)->Layer(), c.effect) << c.host;
        // Ending the effect here makes the next case load a new one, which then takes its layer
        // from the changed host.
        ctrl->SetEnabled(false);
        EXPECT_FALSE(ctrl->IsPlaying());
    }
}

TEST_F(UIEffectCtrlTest, ScaleOffsetOrderAndTheRealTimeAdvance) {
    ctrl->offset = {1.0f, 2.0f, 3.0f};
    ctrl->UIEffectScale = {2.0f, 2.0f, 2.0f};
    ctrl->nRenderInLayer = 7;
    ctrl->bControl = true;
    Start("vfx_star");
    ASSERT_TRUE(StepUntilShown(Ctrl()));
    stage::SceneNode* effect = ctrl->Effect();
    EXPECT_EQ(effect->GetPlacement().LocalPosition(), stage::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(effect->GetPlacement().LocalScale(), stage::Vector3(2.0f));
    // The order and the size multiplier must reach the child as well as the root, since each has
    // its own emitter and renderer.
    for (stage::SceneNode* n : {effect, effect->Child(0)}) {
        EXPECT_FLOAT_EQ(n->GetComponent<stage::ParticleEmitter>()->StartSizeMultiplier(), 2.0f);
        EXPECT_EQ(n->GetComponent<stage::SurfaceRenderer>()->SortingOrder(), 7);
    }
    fx.Clock().SetTimeScale(0.0f);
    fx.Step(1);
    ctrl->UpdateEffectScale(7.0f);  // the hub's call
    const stage::ParticleEmitter::SimulateCall& sim = RootParticles()->LastSimulate();
    // The step is the real frame delta although the time scale is 0, and the 7 passed in does not
    // become the step.
    EXPECT_FLOAT_EQ(sim.time, static_cast<float>(fx.FrameDelta()));
    // Without a restart the simulation goes on from where the last step left it.
    EXPECT_FALSE(sim.restart);
}

// The hub steps only the shown effects that move when stepped: a controlled
// one is stepped from its show to its end, a free-running one never.
TEST_F(UIEffectCtrlTest, OnlyAShownControlledEffectIsStepped) {
    for (const bool controlled : {false, true}) {
        ctrl->bControl = controlled;
        Start("vfx_star");
        ASSERT_TRUE(StepUntilShown(Ctrl()));
        EXPECT_TRUE(ctrl->IsHaveEffect());
        // The effect is shown in both rounds, so bControl alone decides whether the control is in
        // the list.
        EXPECT_EQ(UIEffectCtrl::SteppedEffects(), controlled ? std::vector<UIEffectCtrl*>{ctrl}
                                                             : std::vector<UIEffectCtrl*>{})
            << controlled;
        ctrl->SetEnabled(false);
        EXPECT_TRUE(UIEffectCtrl::SteppedEffects().empty()) << controlled << ": ended";
    }
}

TEST_F(UIEffectCtrlTest, TheErrorTextsAreExact) {
    LogCapture log;
    Start("vfx_missing");
    // No frame has run yet: the missing record is reported during the switch-on itself.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UIEffect资源不存在，名字：vfx_missing"));
    ctrl->SetEnabled(false);
    ctrl->tex = {};
    Start("vfx_star");
    // The name is valid this time, so frames are needed for the load to get as far as the missing
    // host.
    for (int i = 0; i < 10; ++i) fx.Step(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnLoadUIEffectRes tex == null"));
    EXPECT_FALSE(ctrl->IsPlaying());
}

class ParticleSystemClipperTest : public effecttest::EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        // An aspect of 2, wider than the 1.7777778 the expected scale divides by, so the particles
        // must grow by 2 / 1.7777778 = 1.125.
        stage::ScreenInfo::GetInstance().SetSize(2000, 1000);
        // The clip variant must be in the catalogue for the material's switch from Mobile/Particle
        // to be possible.
        stage::ShaderCatalog::GetInstance().Add(std::make_shared<stage::ShaderInfo>("Mobile/ParticleClip"));
        view = fx.GetWorld().CreateNode("View");
        view->GetPlacement().SetLocalPosition({10.0f, 20.0f, 0.0f});
        panel = view->AddComponent<stage::ClipPanel>();
        panel->SetClipping(stage::ClipPanel::Clipping::SoftClip);
        // Centre 0, 0 and size 100 by 50, relative to the view at 10, 20.
        panel->SetBaseClipRegion({0.0f, 0.0f, 100.0f, 50.0f});
        panel->SetSortingOrder(4);
        stage::SceneNode* p = fx.GetWorld().CreateNode("Fx", view);
        particles = p->AddComponent<stage::ParticleEmitter>();
        renderer = p->AddComponent<stage::SurfaceRenderer>();
        renderer->SetSharedMaterial(std::make_shared<stage::Material>("Mobile/Particle"));
        clipper = view->AddComponent<ParticleSystemClipper>();
    }
    void TearDown() override {
        stage::ShaderCatalog::ResetInstance();
        stage::ScreenInfo::ResetInstance();
        EffectFixture::TearDown();
    }
    float Scale() const { return particles->Node()->GetPlacement().LocalScale().x; }

    stage::SceneNode* view = nullptr;
    stage::ClipPanel* panel = nullptr;
    stage::ParticleEmitter* particles = nullptr;
    stage::SurfaceRenderer* renderer = nullptr;
    ParticleSystemClipper* clipper = nullptr;
};

TEST_F(ParticleSystemClipperTest, TheFirstRunScalesOnceAndClipsThroughTheClipShader) {
    clipper->ExecuteClip(false);
    EXPECT_TRUE(clipper->Inited());
    EXPECT_FLOAT_EQ(Scale(), 2.0f / 1.7777778f);
    // Left, bottom, right, top: 10 - 50, 20 - 25, 10 + 50 and 20 + 25.
    const stage::Vector4 area{-40.0f, -5.0f, 60.0f, 45.0f};
    EXPECT_EQ(clipper->ClipArea(), area);
    // One above the panel's own order of 4, so the particles draw over it.
    EXPECT_EQ(renderer->SortingOrder(), 5);
    std::shared_ptr<stage::Material> material = renderer->GetMaterial();
    EXPECT_EQ(material->Shader(), "Mobile/ParticleClip");
    EXPECT_EQ(material->Properties().vectors.at("_Clip"), area);

    // Moving the view makes the stored rectangle out of date, which tells the two argument values
    // apart.
    view->GetPlacement().SetLocalPosition({0.0f, 0.0f, 0.0f});
    clipper->ExecuteClip(false);
    EXPECT_EQ(clipper->ClipArea(), area) << "false keeps the rectangle";
    EXPECT_FLOAT_EQ(Scale(), 2.0f / 1.7777778f) << "scaled once";
    EXPECT_EQ(material->Shader(), "Mobile/ParticleClip") << "a clip shader stays";
    clipper->ExecuteClip(true);
    // With the view at the origin the half sizes 50 and 25 remain. The material held since the
    // first run must receive the new rectangle as well.
    EXPECT_EQ(clipper->ClipArea(), (stage::Vector4{-50.0f, -25.0f, 50.0f, 25.0f}));
    EXPECT_EQ(material->Properties().vectors.at("_Clip"), clipper->ClipArea());
}

TEST_F(ParticleSystemClipperTest, APanelThatDoesNotClipSoftlyOrNoPanelFails) {
    LogCapture log;
    panel->SetClipping(stage::ClipPanel::Clipping::ConstrainButDontClip);
    clipper->ExecuteClip(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Don't need to clip"));
    EXPECT_FALSE(clipper->Inited());
    // The scale is untouched, so the refusal comes before any of the first-run changes.
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    auto* bare = fx.GetWorld().CreateNode("Bare")->AddComponent<ParticleSystemClipper>();
    bare->ExecuteClip(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cann't find the right UIPanel"));
    EXPECT_FALSE(bare->Inited());
}

}  // namespace
