// A document that places every developer component and calls each of their
// operations by name: with the developer setting off the game is untouched
// (the main role's attribute, the cameras, the generator, the node tree)
// and each placing and each call says so in one line; with it on the same
// document works as in a development run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapGenerator/MapGenerator.h"
#include "SceneScripts/DevTools/AloneRoamCameraCtrl.h"
#include "SceneScripts/DevTools/AloneRoamMainPlayerAI.h"
#include "SceneScripts/DevTools/DeveloperKinds.h"
#include "SceneScripts/DevTools/SkillEditor.h"
#include "SceneScripts/SceneScriptKinds.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/LogSink.h"
#include "Stage/debugview/GizmoRecorder.h"
#include "Stage/debugview/ImmediatePanel.h"
#include "Stage/input/AppInfo.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace {

// Nine developer kinds share this tree with ordinary ones: the two render.camera entries and
// MapGenerator are the game's own. The node names matter, because the settings refer to nodes by
// name ("Avatar", "Circle", "Cell") and the tests look the nodes up by the same names.
constexpr const char* kPlacingDocument = R"({
  "format": "stage.nodes/1",
  "root": {
    "name": "Placed",
    "children": [
      {"name": "Skills", "components": [{"type": "SkillEditor"}]},
      {"name": "Look", "components": [{"type": "FreelookCamera"}]},
      {"name": "Avatar", "components": [{"type": "AloneRoamMainPlayerAI"}]},
      {"name": "Mark", "components": [{"type": "AloneRoamMapMarkCtrl"}]},
      {"name": "RoamCamera", "components": [{"type": "render.camera"},
                                            {"type": "AloneRoamCameraCtrl", "settings": {"player": "Avatar"}}]},
      {"name": "Circle", "components": [{"type": "TervaloGizmosCircle", "settings": {"m_Transform": "Circle"}}]},
      {"name": "MapGen", "components": [{"type": "MapGenerator"},
                                        {"type": "MyMapGenerator", "settings": {"width": 40, "height": 40}}]},
      {"name": "Cell"},
      {"name": "Grid", "components": [{"type": "ET_CreateGrid", "settings": {"m_copy": "Cell"}}]},
      {"name": "Capture", "components": [{"type": "render.camera"}, {"type": "RadiaBlur"}]}
    ]
  }
})";

// Counts the developer components in the document above, leaving out render.camera and
// MapGenerator. It has to change with the document, since the refusal total is computed from it.
constexpr int kPlacedKinds = 9;
// The tail shared by placing lines and call lines, so one search finds both sorts.
const char* const kRefusedLine = "a developer tool, and the developer setting is off";

// Names one operation the way a document or a button would: the node, the component's registered
// type name and the method's name in its table. No C++ type is involved, so the same entry works
// for a real tool and for what takes its place.
struct NamedCall {
    const char* node;
    const char* component;
    const char* method;
};
std::size_t Refusals(const stage::LogCapture& log) {
    std::size_t count = 0;
    // A message adds one at most, however often the text occurs in it.
    for (const std::string& message : log.Messages()) count += message.find(kRefusedLine) != std::string::npos ? 1 : 0;
    return count;
}

// The order matters: the copying test takes the Grid entry by its index, 1.
const NamedCall kNamedCalls[] = {{"MapGen", "MyMapGenerator", "GenerateMap"},
                       {"Grid", "ET_CreateGrid", "CreateObject"},
                       {"Capture", "RadiaBlur", "GetCapture"}};

// Holds a world, a factory with the scene's kinds and a main role. The tests differ in whether the
// developer setting is turned on before the document is loaded.
class DeveloperKindsTest : public ::testing::Test {
protected:
    DeveloperKindsTest() {
        stage::RenderKinds::Register(factory);
        SceneScriptKinds::Register(factory);
        // As a developer run has them: the panel and gizmos only draw what is hooked.
        stage::ImmediatePanel::GetInstance().SetOn(true);
        // With both recorders on, an empty gizmo list in the test with the setting off means that
        // nothing drew, not that drawing was disabled.
        stage::GizmoRecorder::GetInstance().SetOn(true);
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        // A known starting value: the skill editor's cheat would replace this 1 with
        // kDamageMultiplier.
        role->SetCharAttr(eCharAttr_UnLockMutDamage, 1);
    }
    // All of this state is static or held by singletons, so it would otherwise reach the next
    // test; a developer setting left on would upset the test that expects it off. The body runs
    // before the members are destroyed, so the world still exists during these resets.
    ~DeveloperKindsTest() override {
        DeveloperTools::ResetToDefaults();
        AloneRoamCameraCtrl::ResetStatics();
        AloneRoamMainPlayerAI::ResetStatics();
        GameMainCamera::ResetStatics();
        MapGenerator::ResetStatics();
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        GlobleConfig::ResetToDefaults();
    }

    // Returns null when the document does not load, which callers must check. The loader resolves
    // type names through this fixture's factory, so the kinds have to be registered first.
    stage::SceneNode* Load() {
        const std::string text = kPlacingDocument;
        const auto scene =
            stage::NodeDocumentLoader(nullptr, &factory).Load(std::vector<std::uint8_t>(text.begin(), text.end()), "Placed");
        return scene ? fx.GetWorld().Instantiate(*scene) : nullptr;
    }
    // Compares TypeName() rather than casting, because with the setting off the component found is
    // a DeveloperStandIn that answers to the tool's name. Returns null if either the node or the
    // component is not there.
    static stage::NodeComponent* Find(stage::SceneNode& root, const NamedCall& call) {
        stage::SceneNode* node = root.FindChild(call.node);
        if (node == nullptr) return nullptr;
        for (const auto& component : node->Components()) {
            if (component->TypeName() == call.component) return component.get();
        }
        return nullptr;
    }
    // Looks at the three document nodes that concern cameras and at "Main Camera", which the
    // document does not contain and which a tool would have to create.
    bool AnyGameCamera() {
        for (const char* name : {"Main Camera", "RoamCamera", "Capture", "Look"}) {
            stage::SceneNode* node = fx.GetWorld().Find(name);
            if (node != nullptr && node->GetComponent<GameMainCamera>() != nullptr) return true;
        }
        return false;
    }
    // Loads, calls every operation, presses the panel's button and Escape, and runs a few frames.
    stage::SceneNode* Run() {
        stage::SceneNode* root = Load();
        if (root == nullptr) return nullptr;
        // One frame passes before the calls, so they reach components that have already been
        // through an update.
        fx.Step();
        for (const NamedCall& call : kNamedCalls) {
            stage::NodeComponent* target = Find(*root, call);
            EXPECT_NE(target, nullptr) << call.component;
            if (target != nullptr) {
                // The call must succeed with the setting off as well: the operation is still found
                // by name, and the refusal shows in the log instead of in the result.
                EXPECT_TRUE(target->Methods().Call(call.method)) << call.method;
            }
        }
        // The button and the key are given before the stepping, so the frames that follow can
        // react to them.
        stage::ImmediatePanel::GetInstance().Press("GenMap");
        fx.Input().PressKey(stage::KeyCode::Escape);
        fx.Step(3);
        return root;
    }

    stage::WorldFixture fx;
    stage::ComponentFactory factory;
    std::shared_ptr<CMainRole> role;
};

// Everything a tool could have altered is checked after Run, then the log is counted.
TEST_F(DeveloperKindsTest, WithTheSettingOffAPlacedDeveloperComponentChangesNothingAndSaysSoOnce) {
    stage::LogCapture log;
    stage::SceneNode* root = Run();
    ASSERT_NE(root, nullptr);

    EXPECT_EQ(role->GetCharAttr(eCharAttr_UnLockMutDamage), 1) << "no cheat";
    EXPECT_FALSE(AnyGameCamera());
    EXPECT_EQ(fx.GetWorld().Find("Main Camera"), nullptr) << "no camera made";
    const auto* generator = root->FindChild("MapGen")->GetComponent<MapGenerator>();
    ASSERT_NE(generator, nullptr) << "the game's own generator is placed as ever";
    // The document gives MyMapGenerator a width of 40. Finding 50 shows that this setting never
    // reached the MapGenerator on the same node.
    EXPECT_EQ(generator->width, 50);
    EXPECT_EQ(generator->map.GetLength(0), 0) << "no map generated";
    EXPECT_EQ(root->FindChild("Grid")->ChildCount(), 0u);
    EXPECT_FALSE(stage::AppInfo::GetInstance().QuitRequested()) << "Escape does not quit";
    EXPECT_TRUE(stage::GizmoRecorder::GetInstance().Lines().empty());
    // The lookup by C++ type fails although the document names a SkillEditor here, since what was
    // placed is another class.
    EXPECT_EQ(root->FindChild("Skills")->GetComponent<SkillEditor>(), nullptr);

    // One line for each placing, one for each call, and nothing else refused.
    EXPECT_EQ(Refusals(log), static_cast<std::size_t>(kPlacedKinds) + std::size(kNamedCalls));
    for (const NamedCall& call : kNamedCalls) {
        // A call line joins type and method, as in "MyMapGenerator.GenerateMap: " followed by the
        // shared text; a placing line has the type alone.
        EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, std::string(call.component) + "." + call.method + ": " +
                                                               kRefusedLine))
            << call.method;
    }
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, std::string("SkillEditor: ") + kRefusedLine));
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u);
}

TEST_F(DeveloperKindsTest, WithTheSettingOnTheSameDocumentWorksAsInADevelopmentRun) {
    // The constructor has already registered the kinds by now, so registration must not settle
    // whether a tool is real. The setting does have to be on before Run loads the document.
    DeveloperTools::SetOn(true);
    stage::LogCapture log;
    stage::SceneNode* root = Run();
    ASSERT_NE(root, nullptr);

    EXPECT_EQ(role->GetCharAttr(eCharAttr_UnLockMutDamage), SkillEditor::kDamageMultiplier);
    EXPECT_TRUE(AnyGameCamera());
    const auto* generator = root->FindChild("MapGen")->GetComponent<MapGenerator>();
    // Here the 40 from the document does arrive, and the generated map has the same size.
    EXPECT_EQ(generator->width, 40);
    EXPECT_EQ(generator->map.GetLength(0), 40);
    // One CreateObject call with the default grid of 5 by 5 gives 25 copies of "Cell".
    EXPECT_EQ(root->FindChild("Grid")->ChildCount(), 25u);
    EXPECT_TRUE(stage::AppInfo::GetInstance().QuitRequested());
    EXPECT_FALSE(stage::GizmoRecorder::GetInstance().Lines().empty());
    EXPECT_EQ(Refusals(log), 0u);
}

TEST_F(DeveloperKindsTest, TheStandInIsCopiedWithItsOperations) {
    // A bundle's template is instantiated again and again: every copy stays inert.
    stage::SceneNode* root = Load();
    ASSERT_NE(root, nullptr);
    // Instantiates from the live node tree instead of the loaded template, so the component itself
    // has to carry its type name and method table over to the copy.
    stage::SceneNode* copy = fx.GetWorld().Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    stage::NodeComponent* grid = Find(*copy, kNamedCalls[1]);
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(dynamic_cast<DeveloperStandIn*>(grid), nullptr);
    // Opened after loading and copying, so the placing lines are not in it and the single call
    // accounts for the one refusal.
    stage::LogCapture log;
    EXPECT_TRUE(grid->Methods().Call("CreateObject"));
    EXPECT_EQ(Refusals(log), 1u);
    EXPECT_EQ(copy->FindChild("Grid")->ChildCount(), 0u);
}

}  // namespace
