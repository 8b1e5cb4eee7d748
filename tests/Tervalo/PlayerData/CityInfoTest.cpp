/*
 * Checks the stored form of a city block by comparing its written body with prepared samples, one
 * empty and one filled. The filled sample is also read back, read a second time over existing
 * data, cleared, and damaged. Body and ReadBody, from the shared fixture, carry the bytes in and
 * out, so a change of layout has to be made in the samples as well.
 */
#include "Tervalo/PlayerData/CityInfo.h"

#include "tests/Tervalo/PlayerData/WorldBlocksTestSupport.h"

namespace {

using CityInfoTest = WorldBlocksTest;

CArmsInfo Soldier(std::int32_t kind, std::int32_t count, std::int32_t fight, bool locked) {
    CArmsInfo soldier;
    soldier.nArmsID = kind;
    soldier.nCount = count;
    soldier.nFightCount = fight;
    soldier.bLock = locked;
    return soldier;
}

TEST_F(CityInfoTest, EmptyAndFilledBlocksMatchTheirLayout) {
    CityInfo city;
    EXPECT_EQ(Body(city), WorldSample("city_empty"));
    EXPECT_EQ(Body(city).size(), 46u);

    city.m_nCurStudySkillID = 3;
    city.m_lstTechSkill = {1, 2};
    city.m_dicSoldiers.Set(4, Soldier(4, 10, 2, false));
    city.m_dicSoldiers.Set(5, Soldier(5, 1, 0, true));
    CBuild build;
    build.m_nBuildID = 7;
    build.m_nLevel = 2;
    build.m_nWorkerCnt = 5;
    city.m_dicBuild.Set(7, build);
    city.m_cMine[0].nMineralID = 11;
    city.m_cMine[0].bOccupy = true;
    city.m_cMine[5].nMineralID = 12;
    // A team is set on purpose although it is not written: the bytes must match the sample as if
    // it were absent.
    city.m_dicTeamInfo.Set(1, Soldier(1, 1, 1, true));
    EXPECT_EQ(Body(city), WorldSample("city_filled")) << "the teams are not stored";

    CityInfo back;
    ASSERT_TRUE(ReadBody(back, WorldSample("city_filled"), 1));
    EXPECT_TRUE(back.m_dicTeamInfo.Empty());
    EXPECT_FALSE(back.m_dicSoldiers.Find(4)->bLock);
    EXPECT_EQ(back.m_dicBuild.Find(7)->m_nWorkerCnt, 5);
    EXPECT_EQ(Body(back), WorldSample("city_filled"));

    // Read again without a clear: each soldier kind and building keeps the first.
    back.m_dicSoldiers.Find(4)->nCount = 99;
    ASSERT_TRUE(ReadBody(back, WorldSample("city_filled"), 1));
    // The sample holds 10 for kind 4. The 99 set above survives, so a repeated key is skipped, not
    // overwritten.
    EXPECT_EQ(back.m_dicSoldiers.Find(4)->nCount, 99);
    EXPECT_EQ(back.m_dicSoldiers.Count(), 2);
}

TEST_F(CityInfoTest, ClearAndDamage) {
    CArmsInfo soldier = Soldier(1, 2, 3, false);
    soldier.Clear();
    // The soldier was made unlocked, so the lock can only come from Clear.
    EXPECT_TRUE(soldier.bLock);
    EXPECT_EQ(soldier.nCount, 0);

    CityInfo city;
    ASSERT_TRUE(ReadBody(city, WorldSample("city_filled"), 1));
    city.Clear();
    EXPECT_EQ(Body(city), WorldSample("city_empty"));

    std::vector<std::uint8_t> huge = WorldSample("city_empty");
    // Bytes 4 to 7 become FF FF FF 7F, in little-endian order 2147483647, as the length of the
    // skill list. The read must fail and leave the list empty.
    huge[4] = huge[5] = huge[6] = 0xFF;
    huge[7] = 0x7F;
    EXPECT_FALSE(ReadBody(city, huge, 1));
    EXPECT_TRUE(city.m_lstTechSkill.empty());
    std::vector<std::uint8_t> cut = WorldSample("city_filled");
    // Losing only the last byte must also fail the read.
    cut.resize(cut.size() - 1);
    EXPECT_FALSE(ReadBody(city, cut, 1));
}

}  // namespace
