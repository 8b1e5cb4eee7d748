// The floating fight numbers in the running game: once the main UI is in,
// the catalogue's HUD record is loaded through the resource layer, its
// manager stands under the main UI root (once), the package's atlas is
// registered, and a number shows over a creature. Missing or bad content
// logs one error and the start-up goes on without numbers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../UI/UILoadTestSupport.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/AtlasLibrary.h"
#include "Stage/ui/ImageSprite.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "tests/TestPaths.h"

namespace {

using restest::MakeZip;
using stage::LogCapture;
using stage::LogLevel;

// Runs the start-up step that fetches the fight number package, with a test slot serving the
// bundle to the resource layer. A case first calls Catalogue to write the record and fill the
// slot; UILoaded then reports the UI as complete and runs the frames in which the package arrives,
// after which the manager, the atlas and the log are read back. The order matters, because the
// request goes out as soon as the UI is reported. The working case uses the bundle from the source
// tree, while the faulty ones use small archives or leave parts out.
std::vector<std::uint8_t> HudPackage() {
    std::ifstream in(std::string(TERVALO_SOURCE_DIR) + "/content/res/hud_package.bundle", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GameHUDStartTest : public uitest::UILoadTest {
protected:
    void SetUp() override {
        UILoadTest::SetUp();
        // The root is made after the base set-up and handed over through GameData; the manager is
        // expected to become its child.
        root = stage::World::GetInstance().CreateNode("ui_game_main");
        GameData::GetInstance().SetGameMainUI(root);
    }
    void TearDown() override {
        // The atlas library is reset as well, so that an atlas registered by one case cannot
        // satisfy the check of another.
        stage::AtlasLibrary::ResetInstance();
        UILoadTest::TearDown();
    }
    // The catalogue with the HUD record, its bundle as the slot serves it.
    void Catalogue(const std::vector<std::uint8_t>& bundle, const std::string& url = "res/hud_package.bundle") {
        const std::vector<std::shared_ptr<ResInfo>> records{Info(204, GameLaunch::kGameHUDName, eRT_UI, url)};
        // The record is written out and parsed again, so it enters through the catalogue's own
        // parser.
        ASSERT_TRUE(ResInfosResource::ParseCatalogue(ResInfosResource::WriteCatalogue(records)));
        // The slot finds a bundle by the record's name and not by its path; the failure set and
        // the fetch count use the same key.
        slot->bundles[GameLaunch::kGameHUDName] = bundle;
    }
    // The UI load's end, then the frames that bring the package in.
    void UILoaded() {
        GameLaunch::Instance().OnUIInstantiateComplete();
        EXPECT_EQ(GameLaunch::UILoadStep, 2) << "the chain does not wait for the numbers";
        // Destruction of nodes is deferred, so it is flushed after the frames; otherwise a
        // discarded node could still be counted under the root.
        Frames(6);
        stage::World::GetInstance().FlushDestroys();
    }
    static std::size_t Managers(stage::SceneNode* under) {
        return under->GetComponentsInChildren<GameHUDMgr>(true).size();
    }

    stage::SceneNode* root = nullptr;
};

TEST_F(GameHUDStartTest, AfterTheUILoadTheManagerStandsUnderTheMainUIRootOnceAndShowsANumber) {
    Catalogue(HudPackage());
    LogCapture log;
    UILoaded();
    GameHUDMgr* mgr = GameHUDMgr::getSingleton();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->Node()->Parent(), root);
    EXPECT_EQ(mgr->Node()->Name(), "GameHUD");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << (log.Messages().empty() ? "" : log.Messages().front());
    ASSERT_NE(stage::AtlasLibrary::GetInstance().Find("HUDAtlas"), nullptr) << "the package's atlas is registered";

    mgr->ShowFightNumber(7, 0, FNT_Crit, 1234, stage::Colour::White());
    const UIHUDEffect* hud = mgr->FindHUD(7);
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->Entries().size(), 1u);
    std::vector<std::string> names;
    for (const stage::ImageSprite* s :
         hud->Entries().front().widgetPanel->Node()->GetComponentsInChildren<stage::ImageSprite>(true)) {
        names.push_back(s->SpriteName());
        EXPECT_NE(s->Atlas(), nullptr) << s->SpriteName() << " resolves";
    }
    // A critical hit of 1234 gives five sprites: the critical mark first, then one for each digit
    // in reading order.
    EXPECT_EQ(names, (std::vector<std::string>{"player_vs_critical", "player_vs_monster1", "player_vs_monster2",
                                               "player_vs_monster3", "player_vs_monster4"}));

    // A second report of the UI, or a second request, places no second one.
    GameLaunch::Instance().OnUIInstantiateComplete();
    GameLaunch::Instance().LoadGameHUD();
    Frames(6);
    EXPECT_EQ(Managers(root), 1u);
    EXPECT_EQ(slot->FetchCount(GameLaunch::kGameHUDName), 1);
}

TEST_F(GameHUDStartTest, MissingOrBadContentLogsOneErrorAndTheGameGoesOnWithoutNumbers) {
    // A readable template with a node but no manager component. Stored as Other it is not found;
    // stored as GameHUD it is found but has no GameHUDMgr, so the last two rows fail at different
    // steps.
    const std::string manager = R"({"format": "stage.nodes/1", "root": {"name": "GameHUD"}})";
    struct Case {
        const char* what;
        // Without a record the row's bundle never reaches the slot, so an empty one will do there.
        bool record;
        bool fails;
        std::vector<std::uint8_t> bundle;
        const char* error;
    };
    const std::vector<Case> cases{
        {"no record", false, false, {}, "the catalogue has no record gamehud"},
        {"download fails", true, true, {}, "holds no manager template"},
        {"not a bundle", true, false, {'n', 'o', 'p', 'e'}, "holds no manager template"},
        {"no template", true, false, MakeZip({{"Other", manager}}), "holds no manager template"},
        {"no manager on it", true, false, MakeZip({{"GameHUD", manager}}), "carries no GameHUDMgr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a fresh world, so the fixture is taken down and set up again by hand. The
        // first round undoes the framework's own SetUp, and its final TearDown closes the last
        // row.
        TearDown();
        SetUp();
        if (c.record) Catalogue(c.bundle);
        if (c.fails) slot->fail.insert(GameLaunch::kGameHUDName);
        LogCapture log;
        UILoaded();
        EXPECT_EQ(GameHUDMgr::getSingleton(), nullptr);
        EXPECT_EQ(Managers(root), 0u);
        EXPECT_EQ(root->ChildCount(), 0u) << "nothing half-made stays under the root";
        std::size_t ours = 0;
        // Only messages that begin with the prefix count, so lines from other parts do not disturb
        // the check for exactly one.
        for (const std::string& m : log.Messages()) ours += m.find("GameHUD: ") == 0 ? 1 : 0;
        EXPECT_EQ(ours, 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    }
}

TEST_F(GameHUDStartTest, APackageWithoutItsAtlasKeepsTheManagerAndSaysTheNumbersAreOff) {
    // The bundled template with the atlas entry left out.
    auto full = stage::BundleFile::FromBytes(HudPackage(), "hud_package");
    ASSERT_NE(full, nullptr);
    const auto doc = full->ReadEntry("GameHUD");
    ASSERT_TRUE(doc);
    Catalogue(MakeZip({{"GameHUD", std::string(doc->begin(), doc->end())}}));
    LogCapture log;
    UILoaded();
    GameHUDMgr* mgr = GameHUDMgr::getSingleton();
    ASSERT_NE(mgr, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameHUD: the fight numbers' atlas"));
    mgr->ShowFightNumber(7, 0, FNT_NormalAttack, 12, stage::Colour::White());
    const UIHUDEffect* hud = mgr->FindHUD(7);
    // Either result will do: no HUD for creature 7, or one without entries. The null check has to
    // come first.
    EXPECT_TRUE(hud == nullptr || hud->Entries().empty()) << "shows nothing";
}

}  // namespace
