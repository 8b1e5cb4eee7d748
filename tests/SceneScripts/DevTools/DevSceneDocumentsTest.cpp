// The developer components live only in the development scene documents of
// content/dev: each of those loads with the game's component kinds and runs,
// and no document of the bundled game names any of them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "HaldenEngine/Scene/TervaloGizmosCircle.h"
#include "MapGenerator/MyMapGenerator.h"
#include "SceneScripts/DevTools/AloneRoamCameraCtrl.h"
#include "SceneScripts/DevTools/AloneRoamMainPlayerAI.h"
#include "SceneScripts/DevTools/FreelookCamera.h"
#include "SceneScripts/DevTools/SkillEditor.h"
#include "SceneScripts/SceneScriptKinds.h"
#include "Stage/anim/AnimKinds.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/debugview/GizmoRecorder.h"
#include "Stage/debugview/ImmediatePanel.h"
#include "Stage/nav/NavKinds.h"
#include "Stage/physics/PhysicsKinds.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/scene/ComponentFactory.h"
#include "MapGenerator/MapGenerator.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Utilites/Config/DeveloperTools.h"
#include "tests/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Searches the JSON documents under content for these component kinds, and loads the scenes of
// content/dev through a component factory to step them. The search knows only the names in this
// list, so a new developer component has to be added here to be looked for. A scene goes from file
// text to a node template and then to nodes in the current world, so the fixture's world must
// exist before a load. The fixture also turns on the developer switch, the panel and the gizmo
// recorder before any scene is loaded.
const char* const kDeveloperKinds[] = {"AloneRoamMainPlayerAI", "AloneRoamMapMarkCtrl", "AloneRoamCameraCtrl",
                                       "FreelookCamera",        "TervaloGizmosCircle",  "MyMapGenerator",
                                       "SkillEditor"};

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string and
// no error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The loader gets no first source, only the factory. A document that does not load gives null, so
// callers assert the result before using it.
stage::SceneNode* Load(stage::ComponentFactory& factory, const fs::path& path) {
    const std::string text = ReadAll(path);
    stage::NodeDocumentLoader loader(nullptr, &factory);
    const auto scene = loader.Load(std::vector<std::uint8_t>(text.begin(), text.end()), path.string());
    return scene ? stage::World::GetInstance().Instantiate(*scene) : nullptr;
}

TEST(DevSceneDocuments, NoBundledGameDocumentCarriesADeveloperComponent) {
    const fs::path content = fs::path(TERVALO_SOURCE_DIR) / "content";
    int documents = 0;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Only files directly inside content/dev are left out; a document in a folder below it
        // would still be searched.
        if (entry.path().parent_path() == content / "dev") continue;
        ++documents;
        const std::string text = ReadAll(entry.path());
        for (const char* kind : kDeveloperKinds) {
            // The pattern needs the quoted kind as the value of "type", with any spacing around
            // the colon. The closing and opening quotes keep "MapGenerator" from matching
            // "MyMapGenerator", and a node that merely has such a name passes.
            const std::regex named("\"type\"\\s*:\\s*\"" + std::string(kind) + "\"");
            EXPECT_FALSE(std::regex_search(text, named)) << entry.path() << " carries " << kind;
        }
    }
    // Without this floor the test would pass on a nearly empty folder, having checked nothing.
    EXPECT_GT(documents, 10);
}

class DevSceneRun : public ::testing::Test {
protected:
    // All kinds are registered before the first load, since the factory can only create components
    // whose kind it knows.
    DevSceneRun() {
        stage::RenderKinds::Register(factory);
        stage::PhysicsKinds::Register(factory);
        stage::NavKinds::Register(factory);
        stage::AnimKinds::Register(factory);
        SceneScriptKinds::Register(factory);
        // As tervalo --developer --dev-scene runs them.
        DeveloperTools::SetOn(true);
        stage::ImmediatePanel::GetInstance().SetOn(true);
        stage::GizmoRecorder::GetInstance().SetOn(true);
    }
    // The destructor body runs before the members are destroyed, so the scripts' statics are
    // cleared while the world and its nodes still exist.
    ~DevSceneRun() override {
        DeveloperTools::ResetToDefaults();
        AloneRoamCameraCtrl::ResetStatics();
        AloneRoamMainPlayerAI::ResetStatics();
        GameMainCamera::ResetStatics();
    }
    stage::SceneNode* Load(const char* name) {
        // The leading colons are needed: inside the class the plain name finds this one-argument
        // member and hides the free function.
        return ::Load(factory, fs::path(TERVALO_SOURCE_DIR) / "content/dev" / name);
    }
    stage::WorldFixture fx;
    stage::ComponentFactory factory;
};

TEST_F(DevSceneRun, TheRoamingPreviewWalksItsAvatar) {
    stage::SceneNode* root = Load("roam_preview.json");
    ASSERT_NE(root, nullptr);
    auto* avatar = root->FindChild("Avatar")->GetComponent<AloneRoamMainPlayerAI>();
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(root->FindChild("RoamCamera")->GetComponent<AloneRoamCameraCtrl>(), nullptr);
    // One step runs the scripts' start-up before the key goes down.
    fx.Step();
    fx.Input().PressKey(stage::KeyCode::W);
    fx.Step(20);
    EXPECT_GT(glm::length(avatar->Node()->GetPlacement().WorldPosition()), 0.5f);
}

TEST_F(DevSceneRun, TheFreeLookSceneDrawsItsCircleAndTheMapSceneGenerates) {
    stage::SceneNode* look = Load("freelook_gizmo.json");
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->FindChild("LookCamera")->GetComponent<FreelookCamera>(), nullptr);
    fx.Step();
    // The lines are counted after a single step and before the map scene is loaded, so nothing
    // from that scene can add to them.
    EXPECT_EQ(stage::GizmoRecorder::GetInstance().Lines().size(), 63u);

    stage::SceneNode* gen = Load("map_generation.json");
    ASSERT_NE(gen, nullptr);
    ASSERT_NE(gen->GetComponent<MyMapGenerator>(), nullptr);
    auto* generator = gen->GetComponent<MapGenerator>();
    ASSERT_NE(generator, nullptr);
    // The press is answered when the panel is drawn in the steps that follow, and only then is the
    // map there to measure. Its first dimension is the generator's width.
    stage::ImmediatePanel::GetInstance().Press("GenMap");
    fx.Step(2);
    EXPECT_EQ(generator->width, 40);
    EXPECT_EQ(generator->map.GetLength(0), 40);

    stage::SceneNode* skills = Load("skill_editor.json");
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->Name(), "Tervalo");
    // The search covers the root and everything below it, so the document may move the editor
    // within the tree.
    EXPECT_NE(skills->GetComponentInChildren<SkillEditor>(), nullptr);
}

}  // namespace
