// The animator-configuration and state-machine packs, bundles written by
// python3's zipfile: the first entry of a name, the reports of empty slots
// and assets without text, a pack without its holder, and lookups before
// the pack arrives.

#include <gtest/gtest.h>

#include "HaldenEngine/Animation/AnimatorControllerHelperManager.h"
#include "HaldenEngine/Animation/StateMachinesResouceManager.h"
#include "HaldenEngine/Resource/AnimatorControllerHelperResource.h"
#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "HaldenEngine/Resource/StateMachineResource.h"
#include "Stage/anim/StateAnimator.h"
#include "tests/HaldenEngine/Resource/ResourceTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;

// Feeds bundles built by a Python script through the resource classes into two manager singletons,
// then checks what lookups by name answer. SetUp registers the holder kinds and resets both
// managers, Pack turns one bundle into a resource that has been read, and each test hands that
// resource to a manager's loaded callback before querying it. Log lines are part of the tested
// result, so a LogCapture must be alive while the logging call runs. The bundles are written once
// per process, whereas the managers are reset around each test.
class AnimationPacksTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        ResourceHolderKinds::Register();
        AnimatorControllerHelperManager::ResetInstance();
        StateMachinesResouceManager::ResetInstance();
        // The static initializer runs the script only when SetUp first executes; later tests in
        // the process reuse the directory, which works because they only read from it.
        static const std::filesystem::path dir = [] {
            const std::filesystem::path d = externaltool::TempPath("packs");
            externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("animation_packs.py") + " " +
                                     d.string());
            return d;
        }();
        folder = dir;
    }
    void TearDown() override {
        // The managers are reset before the base fixture tears down, the reverse of the order in
        // SetUp.
        AnimatorControllerHelperManager::ResetInstance();
        StateMachinesResouceManager::ResetInstance();
        ResourceTest::TearDown();
    }

    // The one name serves as file name under folder, as resource name and as bundle name. R picks
    // the resource class, so the same file can be read as either kind of pack.
    template <class R>
    std::shared_ptr<Resource> Pack(const std::string& name, ResType type) {
        auto res = std::make_shared<R>(Info(1, name, type));
        auto bundle = stage::BundleFile::FromBytes(externaltool::ReadBytes(folder / name), name);
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // a pointer; this records the file name and continues.
        EXPECT_NE(bundle, nullptr) << name;
        res->ReadSetResource(bundle);
        return res;
    }

    std::filesystem::path folder;
};

TEST_F(AnimationPacksTest, DescriptionsByControllerNameFirstWins) {
    AnimatorControllerHelperManager& mgr = AnimatorControllerHelperManager::GetInstance();
    {
        // Scoped so that this capture is gone before the one for the load is created.
        LogCapture log;
        EXPECT_EQ(mgr.GetAnimatorCtrlCfgByName("wolf", nullptr), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "ctr_animatorcfg_package")) << "before the pack, even for its names";
    }
    LogCapture log;
    mgr.OnAnimatorCtrlCfgResLoaded(Pack<AnimatorControllerHelperResource>("ctr_animatorcfg_package",
                                                                           eRT_AnimatorControlHelper));
    EXPECT_TRUE(mgr.IsLoaded());
    // The asset's name runs straight into the message without a separator, so the expected text
    // has to be joined the same way.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "notextfailed to parse animator control cfg"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "animator control cfg==NULL"));
    EXPECT_EQ(mgr.m_DicAnimCtroHelper.Count(), 2) << "wolf and bear; the broken and refused texts are dropped";

    const auto wolf = mgr.GetAnimatorCtrlCfgByName("wolf", nullptr);
    ASSERT_NE(wolf, nullptr);
    // Together the two checks tell keeping the first description apart from replacing it with, or
    // merging in, a later one of the same name.
    EXPECT_TRUE(wolf->HasAnimatorParam("bComBox")) << "the first wolf";
    EXPECT_FALSE(wolf->HasAnimatorParam("bOther"));
    EXPECT_FLOAT_EQ(wolf->GetStateActionLength("stand"), 0.8f);
    const auto bear = mgr.GetAnimatorCtrlCfgByName("bear", nullptr);
    ASSERT_NE(bear, nullptr);
    EXPECT_FLOAT_EQ(bear->GetStateActionLength("roar"), 2.5f);

    // Drops the messages of the load, so the line found below can only come from this lookup.
    // After the pack has arrived an unknown name is logged as Info, not as Error.
    log.Clear();
    EXPECT_EQ(mgr.GetAnimatorCtrlCfgByName("refused", nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "refusedanimator control cfg not found int manager"));
}

TEST_F(AnimationPacksTest, CurveMarksAccumulateOverTheAnimatorsThatAsk) {
    AnimatorControllerHelperManager& mgr = AnimatorControllerHelperManager::GetInstance();
    mgr.OnAnimatorCtrlCfgResLoaded(Pack<AnimatorControllerHelperResource>("ctr_animatorcfg_package",
                                                                           eRT_AnimatorControlHelper));
    // State "stand" plays a clip named "stand", which lets the curve in the clip data below be
    // tied to the parameter bComBox. Both animators parse this same text; only one gets clip data.
    const char* controller = R"(<AnimatorControls><AnimatorParms><ControlParam Name="bComBox" Type="Bool"/>
        </AnimatorParms><States><State StateName="stand" StateMachine="Base Layer"><StateInfo bBlendTree="False"
        BlendTreeType="0"><AnimClipNames><Clip ClipName="stand"/></AnimClipNames></StateInfo></State></States>
        </AnimatorControls>)";
    auto curved = std::make_shared<stage::StateAnimator>();
    curved->SetController(stage::ControllerDescription::Parse(controller));
    curved->SetClipData(stage::ClipData::FromText(
        R"({"format": "stage.clips/1", "clips": [{"name": "stand", "length": 1, "curves": ["bComBox"]}]})"));
    auto plain = std::make_shared<stage::StateAnimator>();
    plain->SetController(stage::ControllerDescription::Parse(controller));

    // The order of the three lookups matters: the animator without curves asks first to show that
    // the flag starts false, the curved one then sets it, and the plain one sees it set.
    EXPECT_FALSE(mgr.GetAnimatorCtrlCfgByName("wolf", plain.get())->m_DicAnimParam.Get("bComBox")->m_bControllerByCruve);
    mgr.GetAnimatorCtrlCfgByName("wolf", curved.get());
    EXPECT_TRUE(mgr.GetAnimatorCtrlCfgByName("wolf", plain.get())->m_DicAnimParam.Get("bComBox")->m_bControllerByCruve)
        << "never reset: the description is shared";
}

TEST_F(AnimationPacksTest, APackWithoutItsHolderLoadsNothing) {
    LogCapture log;
    AnimatorControllerHelperManager& ctrls = AnimatorControllerHelperManager::GetInstance();
    ctrls.OnAnimatorCtrlCfgResLoaded(Pack<AnimatorControllerHelperResource>("ctr_noholder", eRT_AnimatorControlHelper));
    // IsLoaded tells that a pack was delivered, not that it held anything: it is true here with
    // zero descriptions.
    EXPECT_TRUE(ctrls.IsLoaded());
    EXPECT_EQ(ctrls.m_DicAnimCtroHelper.Count(), 0);
    StateMachinesResouceManager& machines = StateMachinesResouceManager::GetInstance();
    machines.OnStateMachinesResLoaded(Pack<StateMachineResource>("ctr_noholder", eRT_StateMachineRes));
    EXPECT_TRUE(machines.IsLoaded());
    EXPECT_EQ(machines.GetStateMachineByName("wolf_motion"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "wolf_motionstateMachine not found in manager"));
}

TEST_F(AnimationPacksTest, TemplatesByNameFirstWins) {
    StateMachinesResouceManager& mgr = StateMachinesResouceManager::GetInstance();
    {
        // Before the pack arrives a lookup answers null and logs an Error naming the package; the
        // same miss after loading is only an Info line.
        LogCapture log;
        EXPECT_EQ(mgr.GetStateMachineByName("wolf_motion"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "statemachines_package"));
    }
    mgr.OnStateMachinesResLoaded(Pack<StateMachineResource>("statemachines_package", eRT_StateMachineRes));
    const auto wolf = mgr.GetStateMachineByName("wolf_motion");
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->start, "Idle") << "the first of the name";
    const auto bear = mgr.GetStateMachineByName("bear_motion");
    ASSERT_NE(bear, nullptr) << "named after its entry";
    EXPECT_EQ(bear->start, "Roar");
    // wolf_motion and bear_motion; a repeated name adds no entry.
    EXPECT_EQ(mgr.m_DicStateMachines.Count(), 2);
}

}  // namespace
