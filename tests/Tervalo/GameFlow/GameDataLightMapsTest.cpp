// The light maps of the login and role-select scenes: the load chain's
// light-map bundles, loaded through the resource managers, become the data
// holder's sets, and opening one puts it into the engine.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/LightMapTable.h"
#include "Stage/render/PixelImage.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "tests/HaldenEngine/Scene/SceneLoadSupport.h"

namespace {

// Sends light-map bundles through the launch chain's necessary-resource loader, then checks which
// sets GameData keeps and what reaches the engine's LightMapTable. The state under test lives in
// three singletons, so the fixture clears them before and after each test. A test catalogues its
// bundles, loads them one at a time, reads the kept sets back as texture numbers through Grey and
// Greys, and then opens a set and looks at the table.
class GameDataLightMapsTest : public scenetest::SceneLoadTest {
protected:
    void SetUp() override {
        SceneLoadTest::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        SceneLoadTest::TearDown();
    }
    static void Reset() {
        GameLaunch::ResetStatics();
        GameData::ResetInstance();
        stage::LightMapTable::ResetInstance();
    }

    // Loads the catalogued bundle as a necessary resource of the chain.
    void LoadNecessary(const std::string& name) {
        const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(name, false);
        ASSERT_NE(info, nullptr) << name;
        // The count is read before the load starts, and the wait ends once it has dropped below
        // that value. A bundle that fails must lower it too, since the second test waits on one.
        const int before = GameLaunch::Instance().GetCurNecessaryFileCount();
        GameLaunch::Instance().LoadNecessaryResource(info);
        ASSERT_TRUE(TickUntil([&] { return GameLaunch::Instance().GetCurNecessaryFileCount() < before; })) << name;
    }

    // Which texture of its bundle a set entry's colour map is (texture i is
    // grey i / 10, kept in eight bits).
    static int Grey(const stage::LightMapEntry& entry) {
        const auto* image = dynamic_cast<const stage::PixelImage*>(entry.colour.get());
        // Rounding undoes the loss of the eight-bit store: texture 1 is grey 0.1, kept as 25 or 26
        // of 255, which times ten gives 0.98 or 1.02 and so 1. An entry without a pixel image
        // gives -1, which matches no texture number.
        return image != nullptr ? static_cast<int>(std::lround(image->GetPixel(0, 0).r * 10.0f)) : -1;
    }
    static std::vector<int> Greys(const std::vector<stage::LightMapEntry>& set) {
        std::vector<int> greys;
        for (const stage::LightMapEntry& e : set) {
            // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a
            // value.
            EXPECT_EQ(e.direction, nullptr);
            EXPECT_EQ(e.shadowMask, nullptr);
            greys.push_back(Grey(e));
        }
        return greys;
    }
};

TEST_F(GameDataLightMapsTest, TheChainKeepsTheLoginAndSelectSetsAndOpeningOnePutsItIntoTheEngine) {
    // The login and select bundles differ in size, two textures against three, so a mix-up of the
    // two sets would show in the numbers.
    LightMap(901, "ltm_001", 2);
    LightMap(902, "ltm_002", 3);
    LightMap(903, "ltm_100_401_time2", 2);
    for (const char* name : {"ltm_001", "ltm_002", "ltm_100_401_time2"}) LoadNecessary(name);

    const GameData& data = GameData::GetInstance();
    EXPECT_EQ(Greys(data.GetLoginLightMapSetting()), (std::vector<int>{0, 1}));
    EXPECT_EQ(Greys(data.GetSelectLightMapSetting()), (std::vector<int>{0, 1, 2}));
    stage::LightMapTable& engine = stage::LightMapTable::GetInstance();
    EXPECT_TRUE(engine.Entries().empty()) << "keeping a set does not open it";

    // The table starts in the other mode, so reading NonDirectional afterwards shows that opening
    // the set changed it.
    engine.SetMode(stage::LightMapMode::CombinedDirectional);
    data.OpenLoginLightMap();
    EXPECT_EQ(engine.Mode(), stage::LightMapMode::NonDirectional);
    EXPECT_EQ(Greys(engine.Entries()), (std::vector<int>{0, 1}));
    data.OpenSelectLightMap();
    // Opening replaces the entries; appending would have given 0, 1, 0, 1, 2.
    EXPECT_EQ(Greys(engine.Entries()), (std::vector<int>{0, 1, 2}));

    // The wine house's set is not kept.
    const std::size_t replaced = engine.Replacements();
    data.OpenWineHouseLightMap();
    // The counter also catches a replacement by equal entries, which comparing the contents would
    // miss.
    EXPECT_EQ(engine.Replacements(), replaced);
}

TEST_F(GameDataLightMapsTest, ABundleWithoutTexturesKeepsNothingAndOpeningNothingLeavesTheSceneLit) {
    LightMap(901, "ltm_001", 0);
    // The failure is entered before the load, so this bundle fails although it is catalogued with
    // two textures.
    slot->fail.insert("ltm_002");
    LightMap(902, "ltm_002", 2);
    stage::LogCapture log;
    LoadNecessary("ltm_001");
    LoadNecessary("ltm_002");
    const GameData& data = GameData::GetInstance();
    EXPECT_TRUE(data.GetLoginLightMapSetting().empty());
    EXPECT_TRUE(data.GetSelectLightMapSetting().empty()) << "a failed bundle builds nothing";
    EXPECT_TRUE(GameData::MakeLightMapSet(nullptr).empty());
    EXPECT_TRUE(GameData::MakeLightMapSet(std::make_shared<Resource>(std::make_shared<ResInfo>())).empty())
        << "a bundle of another kind";

    stage::LightMapTable& engine = stage::LightMapTable::GetInstance();
    // One entry put in by hand makes the table non-empty, so an open that cleared it would be
    // noticed.
    engine.SetEntries({{std::make_shared<stage::PixelImage>(2, 2), nullptr, nullptr}});
    const std::size_t replaced = engine.Replacements();
    data.OpenLoginLightMap();
    data.OpenSelectLightMap();
    EXPECT_EQ(engine.Replacements(), replaced);
    EXPECT_EQ(engine.Entries().size(), 1u);
    std::size_t warnings = 0;
    for (const stage::LogEntry& e : log.Entries()) {
        // Adds 1 for each matching warning and 0 otherwise. The text filter leaves out whatever
        // the failed load logged, so the two opens account for the 2.
        warnings += e.level == stage::LogLevel::Warning && e.message.find("no light maps of the") != std::string::npos;
    }
    EXPECT_EQ(warnings, 2u);
}

}  // namespace
