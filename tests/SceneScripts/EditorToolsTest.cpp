// The editor tools of development scenes: the editor configuration copied
// into the global configuration, the grid layout tool read from a node
// document and called by name, and the scene cook record read back with
// python3's json.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SceneScripts/EditorGlobleConfig.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/LogSink.h"
#include "Stage/core/MethodTable.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Settings/CookSceneRecord.h"
#include "Tervalo/Settings/ET_CreateGrid.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Config/GlobleConfig.h"
#include "tests/Utilites/ExternalTool.h"

namespace editortools {

class EditorToolsTest : public ::testing::Test {
protected:
    // Both configurations are static, so a changed command or a setting left on would carry over
    // into the next test.
    void TearDown() override {
        GlobleConfig::ResetToDefaults();
        DeveloperTools::ResetToDefaults();
    }
    // Registers the two tools directly under their own names, so a document gets the real classes
    // even while the developer setting is off. Returns null when the document does not load.
    stage::SceneNode* Load(const std::string& text) {
        stage::ComponentFactory factory;
        factory.Register<EditorGlobleConfig>("EditorGlobleConfig");
        factory.Register<ET_CreateGrid>("ET_CreateGrid");
        const auto scene =
            stage::NodeDocumentLoader(nullptr, &factory).Load(std::vector<std::uint8_t>(text.begin(), text.end()), "Dev");
        return scene ? fx.GetWorld().Instantiate(*scene) : nullptr;
    }
    stage::WorldFixture fx;
};

TEST_F(EditorToolsTest, TheEditorConfigurationCopiesItsCommandAndSwitchesWhenTheyDiffer) {
    EditorGlobleConfig config;
    EXPECT_EQ(GlobleConfig::DefaultCommond(), "#summonmonster 1022 1 2 1");
    config.m_strCommand.clear();
    config.m_bOpenTimeManger = true;
    // Update is called by hand on an object outside any world, so neither a frame nor the
    // developer setting plays a part. The empty command is skipped, but the switches are still
    // copied in the same call.
    config.Update();
    EXPECT_EQ(GlobleConfig::DefaultCommond(), "#summonmonster 1022 1 2 1") << "an empty command changes nothing";
    EXPECT_TRUE(GlobleConfig::OpenTimeManger());
    EXPECT_FALSE(GlobleConfig::OpenTimeManger_Hero());
    config.m_strCommand = "/addmoney 10000";
    config.m_bOpenTimeManger = false;
    config.m_bOpenTimeManger_Hero = true;
    config.Update();
    EXPECT_EQ(GlobleConfig::DefaultCommond(), "/addmoney 10000");
    EXPECT_FALSE(GlobleConfig::OpenTimeManger());
    EXPECT_TRUE(GlobleConfig::OpenTimeManger_Hero());
}

// Two configurations are placed, one by a document and one from code with default values. Before
// the setting is on neither may write; afterwards the document's values must win.
TEST_F(EditorToolsTest, OnlyADocumentsConfigurationRunsEachFrameAndOnlyWithTheDeveloperSetting) {
    stage::LogCapture log;
    stage::SceneNode* root = Load(R"({"format": "stage.nodes/1", "root": {"name": "Dev", "components": [
        {"type": "EditorGlobleConfig", "settings": {"StrCommand": "#addvip 3", "OpenTimeManger": true}}]}})");
    ASSERT_NE(root, nullptr);
    // The warning comes once, at loading, and the tool is not refused for good: turning the
    // setting on later is enough.
    EXPECT_EQ(log.Count(stage::LogLevel::Warning), 1u) << "the document's switches wait, said once";
    fx.GetWorld().CreateNode("Root")->AddComponent<EditorGlobleConfig>();  // the root script's default one
    fx.Step(2);
    EXPECT_EQ(GlobleConfig::DefaultCommond(), "#summonmonster 1022 1 2 1");
    DeveloperTools::SetOn(true);
    fx.Step();
    // A single frame after the setting is on suffices, and the default component on "Root" does
    // not overwrite the document's command.
    EXPECT_EQ(GlobleConfig::DefaultCommond(), "#addvip 3");
    EXPECT_TRUE(GlobleConfig::OpenTimeManger());
}

TEST_F(EditorToolsTest, TheGridToolLaysOutNamedScaledCopiesRowByRow) {
    stage::SceneNode* root = Load(R"({"format": "stage.nodes/1", "root": {"name": "Panel",
        "components": [{"type": "ET_CreateGrid", "settings": {"m_copy": "Cell"}}],
        "children": [{"name": "Cell"}]}})");
    ASSERT_NE(root, nullptr);
    auto* grid = root->GetComponent<ET_CreateGrid>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->Methods().Call("CreateObject"));
    // Collects the children afresh at every use, in child order and without the source node
    // "Cell", so the index in the result is the order of creation.
    const auto copies = [root] {
        std::vector<stage::SceneNode*> out;
        for (const auto& child : root->Children()) {
            if (child->Name() != "Cell") out.push_back(child.get());
        }
        return out;
    };
    std::vector<stage::SceneNode*> made = copies();
    ASSERT_EQ(made.size(), 25u);
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->Name(), "Panel_" + std::to_string(i));
        EXPECT_EQ(made[i]->GetPlacement().LocalScale(), stage::Vector3(14.0f, 14.0f, 1.0f));
        EXPECT_EQ(made[i]->GetPlacement().LocalPosition().z, 0.0f);
    }
    // Neighbouring cells lie 16 apart. Index 1 is one step to the right and index 5 starts the
    // second row one step down, so a row holds five copies.
    EXPECT_EQ(made[1]->GetPlacement().LocalPosition(), stage::Vector3(16.0f, 0.0f, 0.0f));
    EXPECT_EQ(made[5]->GetPlacement().LocalPosition(), stage::Vector3(0.0f, -16.0f, 0.0f));

    // A fractional size rounds up: 0, 1 and 2 are below 2.5, which gives three copies in the
    // single row.
    grid->m_list = stage::Vector2(2.5f, 1.0f);
    grid->CreateObject();
    made = copies();
    ASSERT_EQ(made.size(), 28u) << "the first run's copies are kept";
    // Numbering starts again at 0 in each run, so names repeat among the children and do not
    // identify a copy.
    EXPECT_EQ(made[25]->Name(), "Panel_0");
    EXPECT_EQ(made[27]->Name(), "Panel_2");

    // Zero along one axis leaves no cells, whatever the other axis says, and the 28 existing
    // copies stay.
    grid->m_list = stage::Vector2(0.0f, 5.0f);
    grid->CreateObject();
    EXPECT_EQ(copies().size(), 28u);
}

TEST(CookSceneRecord, AWrittenRecordReadsBackAndReadsInPython) {
    CookSceneRecord record;
    record.m_bOptimizeScene = true;
    record.m_bBuildDevelop = true;
    // The quotation mark in the second name tests escaping, both in the record's own reader and in
    // Python's.
    record.m_cookScenes = {"Scenes/Main City.unity", "Quote\"d"};
    const std::string text = record.ToJson();
    EXPECT_EQ(CookSceneRecord::FromJson(text), record);
    // The process id in the name keeps test runs going on at the same time from writing to the
    // same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("cookscene_" + std::to_string(::getpid()) + ".json");
    // The temporary stream is closed at the end of the statement, so the text is complete on disk
    // before Python opens it.
    std::ofstream(file, std::ios::binary) << text;
    const std::string python =
        externaltool::Python() + " -c \"import json,sys; d=json.load(open(sys.argv[1])); "
        "print(list(d)[0], d['m_bOptimizeScene'], d['m_bBuildDevelop'], d['m_bPackAllFiles'], d['m_cookScenes'][1])\" " +
        file.string();
    // Python keeps the order of the keys, so the first one printed is the first one written.
    // Fields that were not set are written as well, as the False for m_bPackAllFiles shows.
    EXPECT_EQ(externaltool::RunCommand(python).out, "m_bSeperateTexture True True False Quote\"d\n");
    std::filesystem::remove(file);
    stage::LogCapture log;
    // A number where a boolean belongs is refused rather than converted, and text that does not
    // parse is refused too. Each of the two logs one error.
    EXPECT_FALSE(CookSceneRecord::FromJson("{\"m_bBuildScript\": 1}"));
    EXPECT_FALSE(CookSceneRecord::FromJson("[unclosed"));
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u);
}

}  // namespace editortools
