// The example screen of content/ui: loaded from its node-tree documents (raw
// folder and bundle), laid out, and driven by simulated and real clicks.
#include "../TempDir.h"
#include "UiTestSupport.h"

#include "Stage/assets/AssetFolder.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/ScaleTween.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ToggleGroup.h"
#include "Stage/ui/UiRoot.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace stage;

namespace {

const std::string kContent = std::string(TERVALO_SOURCE_DIR) + "/content/ui";

// The UI world of a 1280 x 720 screen: a camera of orthographic size 1 and
// a root that makes one unit below it one screen pixel.
struct ScreenRig {
    uitest::UiRig rig{false};
    SceneNode* uiRoot;
    ScreenRig() {
        SceneNode* cam = rig.W().CreateNode("UICamera");
        rig.camera = cam->AddComponent<UiCamera>();
        uiRoot = rig.W().CreateNode("UIRoot");
        uiRoot->SetLayer(5);
        uiRoot->AddComponent<UiRoot>();
    }
    // A click at a point of the UI root's units.
    void Click(float x, float y) {
        rig.fx.Input().MoveMouse({640.0f + x, 360.0f + y});
        rig.Down();
        rig.Step();
        rig.Up();
        rig.Step();
    }
};

void CheckScreen(ScreenRig& s, SceneNode* screen) {
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Layer(), 5);
    EXPECT_EQ(s.rig.W().FindAllWithTag("UI/ExampleScreen").size(), 10u);

    // Layout: four cells of 100 a row under the grid, which sits at
    // (-150, 50) in the screen.
    SceneNode* grid = screen->FindChild("Scroll_Goods/Grid_Goods");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->ChildCount(), 6u);
    EXPECT_EQ(grid->Child(3)->GetPlacement().LocalPosition(), Vector3(300, 0, 0));
    EXPECT_EQ(grid->Child(5)->GetPlacement().LocalPosition(), Vector3(100, -100, 0));
    EXPECT_EQ(grid->Child(5)->Name(), "Goods_6");
    EXPECT_NEAR(grid->Child(5)->GetPlacement().WorldPosition().x, -50.0f * 2.0f / 720.0f, 1e-6);

    // The title measures with the document font: M a r k e t with the r-k
    // kerning is 72 wide and 28 high.
    auto* title = screen->FindChild("Label_Title")->GetComponent<TextLabel>();
    EXPECT_EQ(title->Width(), 72);
    EXPECT_EQ(title->Height(), 28);
    auto* icon = grid->Child(0)->FindChild("Item_Icon")->GetComponent<ImageSprite>();
    ASSERT_TRUE(icon->IsValid());
    EXPECT_EQ(icon->GetAtlasSprite()->width, 64);

    // Simulated clicks by path.
    auto* buy = screen->FindChild("Toggle_Buy")->GetComponent<CheckToggle>();
    EXPECT_EQ(ToggleGroup::GetActive(s.rig.W(), 7), buy);
    EXPECT_TRUE(s.rig.router.SimulateClick("ExampleScreen/Toggle_Sell"));
    EXPECT_EQ(ToggleGroup::GetActive(s.rig.W(), 7)->Node()->Name(), "Toggle_Sell");
    EXPECT_FLOAT_EQ(screen->FindChild("Toggle_Buy/Check")->GetComponent<Widget>()->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(screen->FindChild("Toggle_Sell/Check")->GetComponent<Widget>()->Alpha(), 1.0f);

    // A pointer click on the buy button plays the badge's tween, as the
    // document wires it.
    SceneNode* badge = screen->FindChild("Badge");
    s.Click(250, -200);
    EXPECT_TRUE(badge->GetComponent<ScaleTween>()->Enabled());
    s.rig.fx.StepSeconds(0.3);
    EXPECT_EQ(badge->GetPlacement().LocalScale(), Vector3(1.5f, 1.5f, 1.0f));

    // Typing into the search field, which keeps at most 8 characters.
    auto* label = screen->FindChild("Input_Search/Label")->GetComponent<TextLabel>();
    EXPECT_EQ(label->Text(), "Search");
    s.Click(0, -200);
    s.rig.fx.Input().TypeText("abcdefghij");
    s.rig.Step();
    EXPECT_EQ(label->Text(), "abcdefgh");

    // The close button plays the opening animation backwards, which hides
    // the screen when it ends.
    EXPECT_TRUE(s.rig.router.SimulateClick("ExampleScreen/Button_Close"));
    s.rig.fx.StepSeconds(0.3);
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_EQ(s.rig.W().Find("ExampleScreen/Button_Close"), nullptr);
}

TEST(UiScreenDocument, TheExampleScreenLoadsFromItsFolderLaysOutAndAnswersClicks) {
    ScreenRig s;
    AssetFolder folder(kContent);
    AtlasLibrary::GetInstance().Add(SpriteAtlas::FromBytes(*folder.ReadBytes("example_atlas.json"), "example_atlas"));
    FontLibrary::GetInstance().Add(BitmapFont::FromBytes(*folder.ReadBytes("example_font.json"), "example_font"));
    NodeDocumentLoader loader(&folder);
    auto tmpl = loader.Load(*folder.ReadBytes("example_screen.json"), "example_screen");
    ASSERT_TRUE(tmpl);
    SceneNode* screen = s.rig.W().AddChild(s.uiRoot, *tmpl);
    // The opening animation: from 0.8 to full size over 0.25 s.
    ASSERT_TRUE(screen->GetComponent<PlayAnimationTrigger>()->Play(true));
    EXPECT_FLOAT_EQ(screen->GetPlacement().LocalScale().x, 0.8f);
    s.rig.fx.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(screen->GetPlacement().LocalScale().x, 1.0f);
    CheckScreen(s, screen);
}

TEST(UiScreenDocument, TheSameScreenLoadsFromABundleWithItsAtlasAndFont) {
    ScreenRig s;
    stagetest::TempDir dir;
    const auto bundle = dir / "ui_examplescreen.bundle";
    // The bundle is written by python's zipfile, one entry per document.
    const std::string cmd = std::string(TERVALO_PYTHON) +
                            " -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED); "
                            "[z.write(sys.argv[2]+'/'+f+'.json', f) for f in sys.argv[3:]]; z.close()\" '" +
                            bundle.string() + "' '" + kContent +
                            "' example_screen cells/example_cell example_atlas example_font";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    auto file = BundleFile::Open(bundle);
    ASSERT_TRUE(file);
    // Loading the atlas and font entries makes them available by name.
    ASSERT_TRUE(file->LoadAsset<SpriteAtlas>("example_atlas"));
    ASSERT_TRUE(file->LoadAsset<BitmapFont>("example_font"));
    EXPECT_TRUE(AtlasLibrary::GetInstance().Find("ExampleAtlas"));
    EXPECT_TRUE(FontLibrary::GetInstance().Find("ExampleFont"));
    auto tmpl = file->LoadAsset<NodeTemplate>("example_screen");
    ASSERT_TRUE(tmpl);
    SceneNode* screen = s.rig.W().AddChild(s.uiRoot, *tmpl);
    screen->GetComponent<PlayAnimationTrigger>()->Play(true);
    s.rig.fx.StepSeconds(0.3);
    CheckScreen(s, screen);
}

}  // namespace
