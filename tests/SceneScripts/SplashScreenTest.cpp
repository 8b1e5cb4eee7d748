// The start scene's splash: pictures one after another by their curves,
// the object revealed at the end, the routine's end, and the settings
// the start scene gives it.

#include "SceneScripts/SplashScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SceneScripts/GameRootHost.h"
#include "SceneScripts/GameSettings.h"
#include "SceneScripts/SceneScriptKinds.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/FrameClock.h"
#include "Stage/math/KeyedCurve.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/TextureImage.h"
#include "Stage/ui/UiKinds.h"

namespace {

// Builds splashes directly on a world whose clock moves only when a test calls Step, so times can
// be checked to within a few frames. GoogleTest makes a new fixture, and with it a new world, for
// each test.
class SplashScreenTest : public ::testing::Test {
protected:
    // Frames of 1 ms: each 0.01 s wait of the routine ends within a millisecond.
    SplashScreenTest() { fx.SetFrameDelta(0.001); }
    // The node is created in the world and the returned value holds only a reference to its image,
    // so a test must use the splash while fx is alive.
    ScreenSplashAnim Picture(const std::string& name, stage::KeyedCurve curve) {
        stage::SceneNode* node = fx.GetWorld().CreateNode(name);
        ScreenSplashAnim splash;
        splash.AnimCurve = std::move(curve);
        splash.Texture = stage::ComponentRef<stage::TextureImage>(node->AddComponent<stage::TextureImage>());
        return splash;
    }
    // The pictures are set after the component has been added but before a test's first Step;
    // further settings such as ShowAtEnd have to be made in that same gap.
    SplashScreen& Splash(std::vector<ScreenSplashAnim> pictures) {
        auto* splash = fx.GetWorld().CreateNode("Splash")->AddComponent<SplashScreen>();
        splash->Splashes = std::move(pictures);
        return *splash;
    }
    static bool Active(const ScreenSplashAnim& s) { return s.Texture->Node()->ActiveSelf(); }
    // Frames until the splash has finished; the unscaled time then.
    float RunToEnd(SplashScreen& splash) {
        // The cap is 5000 frames of 1 ms, or 5 s, above the longest sequence here (3 s). A routine
        // that never ends then fails an expectation instead of hanging the run.
        for (int frame = 0; frame < 5000 && !splash.Finished(); ++frame) fx.Step();
        // The clock is a singleton, so callers use this value only as a difference from a
        // picture's fStartTime.
        return stage::FrameClock::GetInstance().UnscaledTime();
    }

    stage::WorldFixture fx;
};

TEST_F(SplashScreenTest, EachPictureLastsItsCurveAndTheSequenceEndsAfterTheirSum) {
    // The time of a curve's last key is how long its picture lasts: 1 s for the first and 2 s for
    // the second, although the second one falls from 1 to 0.
    SplashScreen& splash = Splash({Picture("First", stage::KeyedCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)),
                                   Picture("Second", stage::KeyedCurve::Linear(0.0f, 1.0f, 2.0f, 0.0f))});
    fx.Step();
    EXPECT_TRUE(Active(splash.Splashes[0]));
    EXPECT_FALSE(Active(splash.Splashes[1]));
    EXPECT_EQ(splash.Splashes[0].Texture->Alpha(), 0.0f);
    EXPECT_EQ(splash.CurSplashIndex(), -1) << "the first step only waits";

    // Half a second into a ramp from 0 to 1 over 1 s gives an alpha near 0.5; the tolerance of
    // 0.02 leaves room for the routine's 0.01 s waits.
    fx.StepSeconds(0.5);
    EXPECT_NEAR(splash.Splashes[0].Texture->Alpha(), 0.5f, 0.02f);
    const float end = RunToEnd(splash);
    const float start = splash.Splashes[0].fStartTime;
    // The second picture starts when the first one's 1 s is over. The margin of 0.011 is one wait
    // of 0.01 s plus one frame of 0.001 s.
    EXPECT_NEAR(splash.Splashes[1].fStartTime - start, 1.0f, 0.011f);
    EXPECT_NEAR(end - start, 3.0f, 0.011f);
    EXPECT_FALSE(Active(splash.Splashes[0]));
    EXPECT_FALSE(Active(splash.Splashes[1]));
    // Finished is a flag of the splash, while the count below is of routines still held, so a few
    // more frames let the routine return and be dropped.
    fx.Step(10);
    EXPECT_EQ(splash.Routines().Count(), 0u);
}

TEST_F(SplashScreenTest, APictureWhoseLastKeyIsAtZeroIsPassedInTheFirstStepThatSeesIt) {
    // Both keys lie at time 0, so this picture has a length of zero.
    SplashScreen& splash = Splash({Picture("Flash", stage::KeyedCurve::Linear(0.0f, 1.0f, 0.0f, 1.0f)),
                                   Picture("Logo", stage::KeyedCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f))});
    fx.Step();
    // 12 ms covers a single 0.01 s wait with 2 ms to spare. The index must go from -1 straight to
    // 1 in that time, with no extra wait spent on the first picture.
    fx.StepSeconds(0.012);
    EXPECT_EQ(splash.CurSplashIndex(), 1);
    EXPECT_FALSE(Active(splash.Splashes[0]));
    EXPECT_TRUE(Active(splash.Splashes[1]));
}

TEST_F(SplashScreenTest, TheObjectAtTheEndIsRevealedOnlyWhenAsked) {
    struct Case {
        bool activeAtEnd;
        bool activeBefore;  // made active again after the splash hid it at its start
        bool activeAfter;
    };
    // The last case checks that an object which is already active is left active, and is not
    // toggled.
    const Case cases[] = {{true, false, true}, {false, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        stage::SceneNode* end = fx.GetWorld().CreateNode("Login");
        SplashScreen& splash = Splash({Picture("Only", stage::KeyedCurve::Linear(0.0f, 0.0f, 0.1f, 1.0f))});
        splash.ActiveAtEnd = c.activeAtEnd;
        splash.ShowAtEnd = stage::NodeRef(end);
        fx.Step();
        EXPECT_FALSE(end->ActiveSelf()) << "hidden at the start";
        // This has to follow the first Step, because the splash hides the object at its start and
        // would undo an earlier activation.
        if (c.activeBefore) end->SetActive(true);
        RunToEnd(splash);
        EXPECT_EQ(end->ActiveSelf(), c.activeAfter) << c.activeAtEnd << c.activeBefore;
    }
    // ShowAtEnd stays empty here while ActiveAtEnd is true, so the end of the routine has to cope
    // with a missing object.
    SplashScreen& none = Splash({Picture("Alone", stage::KeyedCurve::Linear(0.0f, 0.0f, 0.1f, 1.0f))});
    none.ActiveAtEnd = true;
    RunToEnd(none);
    EXPECT_TRUE(none.Finished()) << "no object at the end is touched";
}

TEST_F(SplashScreenTest, CloseAllSplashesClearsThePicturesAndHidesTheBackground) {
    // The curve holds 1 from 0 to 1 s, so at 0.2 s the picture is still running at full alpha when
    // it is closed.
    SplashScreen& splash = Splash({Picture("A", stage::KeyedCurve::Constant(0.0f, 1.0f, 1.0f))});
    stage::SceneNode* bg = fx.GetWorld().CreateNode("BG");
    splash.BG = stage::ComponentRef<stage::TextureImage>(bg->AddComponent<stage::TextureImage>());
    fx.Step();
    fx.StepSeconds(0.2);
    EXPECT_EQ(splash.Splashes[0].Texture->Alpha(), 1.0f);
    // The results are checked without another Step: the call itself must clear the alpha and hide
    // the background.
    splash.CloseAllSplashes();
    EXPECT_EQ(splash.Splashes[0].Texture->Alpha(), 0.0f);
    EXPECT_FALSE(bg->ActiveSelf());
}

TEST_F(SplashScreenTest, TheStartSceneSetsTheSplashByItsSettings) {
    // Each curve key is a pair of time and value, so the picture lasts 0.5 s. Texture, showAtEnd
    // and bg are node names, to be found among the children.
    const std::string doc = R"({"format": "stage.nodes/1", "root": {"name": "Start",
        "components": [{"type": "SplashScreen", "settings": {
            "splashes": [{"curve": [[0, 0], [0.5, 1]], "texture": "Logo", "scale": true}],
            "activeAtEnd": true, "showAtEnd": "Login", "bg": "BG"}}],
        "children": [{"name": "Logo", "components": [{"type": "ui.texture"}]},
                     {"name": "BG", "components": [{"type": "ui.texture"}]},
                     {"name": "Login"}]}})";
    // Both registrations are needed, since the document uses the ui.texture kind as well as
    // SplashScreen.
    stage::ComponentFactory factory;
    stage::UiKinds::Register(factory);
    SceneScriptKinds::Register(factory, GameSettings{}, std::make_shared<GameRootHost>());
    const auto scene = stage::NodeDocumentLoader(nullptr, &factory)
                           .Load(std::vector<std::uint8_t>(doc.begin(), doc.end()), "Start");
    ASSERT_NE(scene, nullptr);
    stage::SceneNode* root = fx.GetWorld().Instantiate(*scene);
    auto* splash = root->GetComponent<SplashScreen>();
    ASSERT_NE(splash, nullptr);
    ASSERT_EQ(splash->Splashes.size(), 1u);
    // Nodes are compared by address, so a reference that still led into the template would fail
    // even though the names match.
    EXPECT_EQ(splash->Splashes[0].Texture->Node(), root->FindChild("Logo")) << "the copy's own node";
    EXPECT_TRUE(splash->Splashes[0].Scale);
    EXPECT_EQ(splash->ShowAtEnd.Get(), root->FindChild("Login"));
    EXPECT_EQ(splash->BG->Node(), root->FindChild("BG"));
    fx.Step();
    EXPECT_FALSE(root->FindChild("Login")->ActiveSelf());
    RunToEnd(*splash);
    // The expected 0.5 is the time of the curve's last key in the document, which shows that the
    // keys were read as well as the references.
    EXPECT_NEAR(stage::FrameClock::GetInstance().UnscaledTime() - splash->Splashes[0].fStartTime, 0.5f, 0.011f);
    EXPECT_TRUE(root->FindChild("Login")->ActiveSelf());
}

}  // namespace
