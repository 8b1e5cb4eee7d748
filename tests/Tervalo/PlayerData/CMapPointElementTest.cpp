// Minimap points over the current scene's ground bounds and around a
// station, by the station table.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "HaldenEngine/Config/CsvManager.h"
#include "Tervalo/PlayerData/CAdjustSceneInfo.h"
#include "Tervalo/PlayerData/CMapPointElement.h"
#include "TervaloUtil/Tables/AllTableDefines.h"
#include "TervaloUtil/Tables/CStationTableFixture.h"

namespace {

class CMapPointElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        Forget();
        // The ground runs from -100 to 300 in x and from 50 to 250 in z; the tests below use these
        // ends.
        scene.m_vecSceneMin = {-100.0f, 0.0f, 50.0f};
        scene.m_vecSceneSize = {400.0f, 10.0f, 200.0f};
    }
    void TearDown() override { Forget(); }
    static void Forget() {
        // Assigned, not replaced, so the reference held in scene stays bound to the same object.
        // The tables are dropped as well, since the city test starts by relying on no station
        // table being there.
        CAdjustSceneInfo::Current() = CAdjustSceneInfo{};
        CsvManager::ResetInstance();
        AllTableDefines::ResetStatics();
    }
    static void LoadStation() {
        CStationTableFixture f;
        f.Row({{"m_nID", "7"}, {"m_vecInitPos", "10|0|20"}});
        // The table type has to be registered before it can be asked for by number.
        CsvManager::GetInstance().AddCSVCreate(CStationTable::kNumber, CStationTable::CreateTable, "");
        const std::string text = f.Text();
        const auto table = CsvManager::GetInstance().GetOrCreateGetCsv(CStationTable::kNumber);
        ASSERT_TRUE(table->Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                                              text.size()),
                                stage::TextEncoding::Utf8, CStationTable::kCsvName));
    }

    CAdjustSceneInfo& scene = CAdjustSceneInfo::Current();
    CMapPointElement point{5, 6, "npc", false, 0, 0};
};

}  // namespace

TEST_F(CMapPointElementTest, ScenePositionsSpanTheLargeMinimap) {
    point.UpdatePos(-100.0f, 50.0f);
    EXPECT_EQ(point.m_fX, -1024.0f);
    EXPECT_EQ(point.m_fY, -1024.0f);
    point.UpdatePos(300.0f, 250.0f);
    EXPECT_EQ(point.m_fX, 1024.0f);
    EXPECT_EQ(point.m_fY, 1024.0f);
    point.UpdatePos(900.0f, 100.0f);
    EXPECT_EQ(point.m_fX, 1024.0f);
    // z = 100 is a quarter of the way from 50 to 250: 0.25 * 2048 - 1024 = -512. x = 900 lies
    // beyond the ground and is held at the edge.
    EXPECT_EQ(point.m_fY, -512.0f);

    // One axis without size is enough to leave both coordinates as they were; x alone would have
    // come out as -512.
    scene.m_vecSceneSize.z = 0.0f;
    point.UpdatePos(0.0f, 0.0f);
    EXPECT_EQ(point.m_fX, 1024.0f);
    scene = CAdjustSceneInfo{};
    point.UpdatePos(0.0f, 0.0f);
    EXPECT_EQ(point.m_fY, -512.0f) << "no scene, no bounds";
}

TEST_F(CMapPointElementTest, CityPositionsAreAroundTheStation) {
    point.UpdateCityPos(10.0f, 20.0f, 7);
    EXPECT_EQ(point.m_fX, 0.0f);  // no station table yet: nothing moves
    LoadStation();
    point.UpdateCityPos(10.0f, 20.0f, 8);
    EXPECT_EQ(point.m_fX, 0.0f) << "no such station";
    point.UpdateCityPos(10.0f, 20.0f, 7);
    EXPECT_EQ(point.m_fX, -512.0f);
    EXPECT_EQ(point.m_fY, -512.0f);
    // 256 units from the station span the whole map from -512 to 512, that is 4 per unit. Below, z
    // = 84 is 64 units away: 64 * 4 - 512 = -256.
    point.UpdateCityPos(266.0f, 20.0f, 7);
    EXPECT_EQ(point.m_fX, 512.0f);
    point.UpdateCityPos(9999.0f, 84.0f, 7);
    EXPECT_EQ(point.m_fX, 512.0f);
    EXPECT_EQ(point.m_fY, -256.0f);
}
