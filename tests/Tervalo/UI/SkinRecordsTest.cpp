// The seven skin records: their defaults, and reading them from a skin
// document's settings (atlases and fonts by name, clips by name, objects by
// node path), where an unknown name keeps the default with one logged line.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/AtlasLibrary.h"
#include "Stage/ui/BitmapFont.h"
#include "Stage/ui/FontLibrary.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Tervalo/UI/SkinAnimationPair.h"
#include "Tervalo/UI/SkinAtlasSprite.h"
#include "Tervalo/UI/SkinFontsRecord.h"
#include "Tervalo/UI/SkinMainMenu.h"
#include "Tervalo/UI/SkinMenuHide.h"
#include "Tervalo/UI/SkinModelPair.h"
#include "Tervalo/UI/SkinMusic.h"
#include "Tervalo/UI/SkinSettings.h"

namespace {

using nlohmann::json;

// Reads skin records out of JSON settings and compares the fields with what the document names.
// Names of atlases and fonts are looked up in the two shared libraries, and object paths start at
// the node the reader is given, so SetUp fills the libraries and builds a small tree first. The
// tests cover fresh records, records with some or all fields set, and names that lead nowhere,
// where the log is counted as well.
class SkinRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The libraries are shared by the whole process, so they are emptied before the test's own
        // entries go in; an atlas left by another test could otherwise satisfy a name that should
        // be unknown.
        stage::AtlasLibrary::ResetInstance();
        stage::FontLibrary::ResetInstance();
        root = fx.MakeNode("Skin");
        // Lies below root, so settings reach it as "Menu" and not as "Skin/Menu".
        menu = fx.MakeNode("Skin/Menu");
        stage::AtlasLibrary::GetInstance().Add(std::make_shared<stage::SpriteAtlas>("Atlas_Old"));
        stage::AtlasLibrary::GetInstance().Add(std::make_shared<stage::SpriteAtlas>("Atlas_New"));
        stage::FontLibrary::GetInstance().Add(std::make_shared<stage::BitmapFont>("Font_Old", 20));
    }
    void TearDown() override {
        stage::AtlasLibrary::ResetInstance();
        stage::FontLibrary::ResetInstance();
    }
    // The last argument is the name the reader is given for its document; paths in j are resolved
    // from root.
    stage::SettingsReader Reader(const json& j) { return stage::SettingsReader(j, root, "skin document"); }

    stage::WorldFixture fx;
    stage::SceneNode* root = nullptr;
    stage::SceneNode* menu = nullptr;
};

TEST_F(SkinRecordsTest, FreshRecordsHoldTheirDefaults) {
    const SkinMenuHide hide;
    const SkinMainMenu main;
    EXPECT_TRUE(hide.Open && hide.OpenOrig && main.Open && main.OpenOrig);
    EXPECT_FALSE(hide.go || main.go);
    const SkinMusic music;
    EXPECT_TRUE(music.CloseMusic);
    // The two music switches differ by default, unlike the Open and OpenOrig pairs above, which
    // both start true.
    EXPECT_FALSE(music.CloseMusicOrig);
    EXPECT_EQ(music.strMusicButton, "Button_SystemSetting");
    const SkinModelPair model;
    EXPECT_EQ(model.Scale, 1.0f);
    EXPECT_EQ(model.OrigModelName, "");
    EXPECT_EQ(model.NewModelName, "");
    EXPECT_FALSE(model.Parent || model.ParentTransform || model.NewGo);
    const SkinAnimationPair anim;
    EXPECT_EQ(anim.OrigAnimationName, "");
    const SkinAtlasSprite atlas;
    const SkinFontsRecord fonts;
    EXPECT_FALSE(atlas.OldAtlas || atlas.NewAtlas || fonts.OldFont || fonts.NewFont);
}

TEST_F(SkinRecordsTest, RecordsReadTheirFieldsFromTheSkinsSettings) {
    // Several records are left partly empty on purpose: the second HideMenus entry has no fields
    // at all, and fonts names only the old font. What is missing must keep its default.
    const json settings = json::parse(R"({
        "m_music": {"CloseMusic": false, "musicGo": "Menu", "sound": 31},
        "fonts": {"OldFont": "Font_Old"},
        "Atlas": [{"OldAtlas": "Atlas_Old", "NewAtlas": "Atlas_New"}],
        "UIAnimations": [{"OrigAnimationName": "Open", "NewAnimation": "OpenNew"}],
        "HideMenus": [{"Open": false, "go": "Menu"}, {}],
        "MainMenus": [{"OpenOrig": false}],
        "ModelPairs": [{"OrigModelName": "mdl_a", "NewModelName": "mdl_b", "Scale": 2.5}]
    })");
    const stage::SettingsReader s = Reader(settings);
    // Made before the first read, so that the count at the end covers every record read in this
    // test.
    stage::LogCapture capture(false);

    const SkinMusic music = SkinMusic::Read(s.Nested("m_music"));
    EXPECT_FALSE(music.CloseMusic);
    EXPECT_EQ(music.musicGo.Get(), menu);
    EXPECT_EQ(music.sound, 31);
    const SkinFontsRecord fonts = SkinFontsRecord::Read(s.Nested("fonts"));
    EXPECT_EQ(fonts.OldFont->Name(), "Font_Old");
    // A key that is absent gives null without a log line; only a name that is present and not
    // found is logged.
    EXPECT_EQ(fonts.NewFont, nullptr);
    const auto atlases = SkinSettings::ReadList<SkinAtlasSprite>(s, "Atlas");
    // Stops the test on a wrong size, since the next line indexes the list.
    ASSERT_EQ(atlases.size(), 1u);
    EXPECT_EQ(atlases[0].NewAtlas->Name(), "Atlas_New");
    const auto anims = SkinSettings::ReadList<SkinAnimationPair>(s, "UIAnimations");
    EXPECT_EQ(anims.at(0).NewAnimation, "OpenNew");
    const auto hides = SkinSettings::ReadList<SkinMenuHide>(s, "HideMenus");
    ASSERT_EQ(hides.size(), 2u);
    EXPECT_FALSE(hides[0].Open);
    EXPECT_EQ(hides[0].go.Get(), menu);
    // The empty entry still yields a record, with Open at its default of true, so list positions
    // match the document.
    EXPECT_TRUE(hides[1].Open);
    EXPECT_FALSE(SkinSettings::ReadList<SkinMainMenu>(s, "MainMenus").at(0).OpenOrig);
    const SkinModelPair model = SkinSettings::ReadList<SkinModelPair>(s, "ModelPairs").at(0);
    EXPECT_EQ(model.NewModelName, "mdl_b");
    EXPECT_EQ(model.Scale, 2.5f);
    // The message part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_EQ(capture.Count(), 0u) << capture.Messages().front();
}

TEST_F(SkinRecordsTest, AnUnknownNameOrPathKeepsTheDefaultAndLogsOneLine) {
    struct Case {
        const char* what;
        // Reads one record and tells whether the field under test stayed null; the four record
        // types differ, so each case brings its own reader.
        std::function<bool(const stage::SettingsReader&)> readsDefault;
        json settings;
    };
    // Two cases fail by library name and two by node path. "Menu/Nowhere" fails at its second
    // step, below a node that exists, and "Gone" at its first.
    const std::vector<Case> cases = {
        {"atlas", [](const auto& s) { return SkinAtlasSprite::Read(s).OldAtlas == nullptr; },
         json{{"OldAtlas", "Atlas_Gone"}}},
        {"font", [](const auto& s) { return SkinFontsRecord::Read(s).NewFont == nullptr; },
         json{{"NewFont", "Font_Gone"}}},
        {"path", [](const auto& s) { return !SkinMenuHide::Read(s).go; }, json{{"go", "Menu/Nowhere"}}},
        {"music path", [](const auto& s) { return !SkinMusic::Read(s).musicGo; }, json{{"musicGo", "Gone"}}},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that a line logged by one is not counted for the next.
        stage::LogCapture capture(false);
        EXPECT_TRUE(c.readsDefault(Reader(c.settings))) << c.what;
        EXPECT_EQ(capture.Count(), 1u) << c.what;
    }
}

}  // namespace
