// The arena hero's accessors: bounded reads of its arrays and its weapon's
// model from the equipment table.

#include "HaldenEngine/Config/CsvManager.h"
#include "Tervalo/Records/SArenaHeroInfo.h"
#include "TervaloUtil/Tables/AllTableDefines.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Parts = std::vector<std::pair<int32_t, int32_t>>;

// Resets on entry, so rows left by an earlier test are not seen, and again on exit, so this test's
// rows do not stay behind. The destructor also runs when a failed ASSERT returns early.
struct CleanEquipTable {
    CleanEquipTable() { Reset(); }
    ~CleanEquipTable() { Reset(); }
    static void Reset() {
        CsvManager::ResetInstance();
        AllTableDefines::ResetStatics();
        CEquipTable::ResetStatics();
    }
};

// Each array starts at its own hundred, so a value names both its array and its index: 305 can
// only be lstSecretID[5].
SArenaHeroInfo Numbered() {
    SArenaHeroInfo hero;
    std::iota(hero.vAttr.begin(), hero.vAttr.end(), 100);
    std::iota(hero.vSkillID.begin(), hero.vSkillID.end(), 200);
    std::iota(hero.lstSecretID.begin(), hero.lstSecretID.end(), 300);
    std::iota(hero.lstSecretLevel.begin(), hero.lstSecretLevel.end(), 400);
    return hero;
}

TEST(ArenaRecords, AccessorsReadOnlyTheirIndexRange) {
    const SArenaHeroInfo hero = Numbered();
    // Attributes count from 1: index 0 gives 0 although the array holds 100 there, and 34 is the
    // last index read. The skill accessor starts at 0 and ends at 5. Outside the range the result
    // is 0, not a failure.
    EXPECT_EQ(hero.GetvAttr(0), 0);
    EXPECT_EQ(hero.GetvAttr(1), 101);
    EXPECT_EQ(hero.GetvAttr(34), 134);
    EXPECT_EQ(hero.GetvAttr(35), 0);
    EXPECT_EQ(hero.GetSkillID(-1), 0);
    EXPECT_EQ(hero.GetSkillID(0), 200);
    EXPECT_EQ(hero.GetSkillID(5), 205);
    EXPECT_EQ(hero.GetSkillID(6), 0);
    EXPECT_EQ(hero.GetSecretID(5), 305);
    EXPECT_EQ(hero.GetSecretID(6), 0);
    EXPECT_EQ(hero.GetSecretLevel(0), 400);
    EXPECT_EQ(hero.GetSecretLevel(-1), 0);
}

TEST(ArenaRecords, AHeroWithoutHitPointsIsDead) {
    SArenaHeroInfo hero;
    hero.nHP = 0;
    EXPECT_TRUE(hero.IsDie());
    hero.nHP = 1;
    EXPECT_FALSE(hero.IsDie());
}

TEST(ArenaRecords, TheWeaponsModelComesFromTheEquipmentTable) {
    CleanEquipTable clean;
    AllTableDefines::RegisteAllTables();
    CEquipTableFixture f;
    f.Row({{"m_nID", "7"}, {"m_nResID", "9001"}}).Row({{"m_nID", "8"}, {"m_nResID", "0"}});
    const std::string text = f.Text();
    // The span only points into the text, so the string is kept in a named variable that outlives
    // the load.
    const auto bytes = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    ASSERT_TRUE(CsvManager::GetInstance().GetOrCreateGetCsv(CEquipTable::kNumber)->Load(
        bytes, stage::TextEncoding::Utf8, CEquipTable::kCsvName));

    SArenaHeroInfo hero;
    EXPECT_EQ(hero.GetHeroEquipResInfo(), Parts{});  // weapon 0
    hero.nWeaponID = 8;
    EXPECT_EQ(hero.GetHeroEquipResInfo(), Parts{});  // model number 0
    hero.nWeaponID = 6;
    EXPECT_EQ(hero.GetHeroEquipResInfo(), Parts{});  // no row
    hero.nWeaponID = 7;
    // A weapon with a row and a non-zero model gives exactly one pair, whose second number is the
    // row's m_nResID.
    EXPECT_EQ(hero.GetHeroEquipResInfo(), (Parts{{2, 9001}}));
}

}  // namespace
