// An owned item: the empty and cleared item, the copies, the gem holes, the
// property operators and stream form (against python3 struct), the random
// roll under scripted draws (against the python3 float32 model) and the
// property texts byte for byte.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Stage/core/ChanceSource.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Items/CItemModel.h"
#include "Tervalo/Items/CShowRewardItemCompare.h"
#include "TervaloUtil/Tables/CEquipQualityTableFixture.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"
#include "TervaloUtil/Tables/CIntensifyTableFixture.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/StoredFormSupport.h"

namespace {

using logiccommontest::Install;

// Checks an owned item and its properties at the level of values: lists, lookups, prices, the
// stored bytes, the random roll and the tip texts. The tables the item consults are static
// instances, so each test installs the rows it needs and TearDown clears those the base fixture is
// not asked to clear here. Rolls take their chances from a shared queue of scripted draws, which
// makes the outcome exact. Expected stream bytes and scaled values come from a Python script run
// as a separate process, so they are computed independently of the C++ code.
constexpr std::int32_t kGem = 5001;
constexpr std::int32_t kCheapGem = 5002;   // negative gold
constexpr std::int32_t kWeapon = 700;

CItemProperty Pro(std::int32_t type, std::int32_t value, std::int32_t max = 0) {
    CItemProperty p;
    p.SetPro(type, value, max);
    return p;
}

// Reduces the rolled list to type and value pairs, in list order. The maximum is dropped here, so
// a test that cares about it has to check it separately.
std::vector<std::pair<std::int32_t, std::int32_t>> Rolled(const CCharItem& item) {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const CItemProperty& p : item.lstRandPro) out.emplace_back(p.GetProType(), p.GetProValue());
    return out;
}

class CharItemTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        // The queue is shared by the whole process. Draws left by an earlier test would be taken
        // first and shift every roll that follows.
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "5001"}, {"m_strType", "Material"}, {"m_nUseGold", "300"}},
            {{"m_nID", "5002"}, {"m_strType", "Material"}, {"m_nUseGold", "-40"}},
        });
        // The first three texts are the names of property types 1, 3 and 4 in the tips below; the
        // last three are the block titles.
        Strings({{"15", "HP"}, {"17", "Att"}, {"18", "Def"}, {"153", "Base"}, {"154", "Rand"}, {"390", "Gems"}});
    }
    void TearDown() override {
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
        CEquipTable::m_instance = nullptr;
        CEquipQualityTable::m_instance = nullptr;
        CIntensifyTable::m_instance = nullptr;
        LogicCommonFixture::TearDown();
    }
    // A weapon whose every rolled type t has the fixed range 10 t, and a
    // quality 3 that rolls `count` properties with the scale.
    static void RollTables(const char* count, const char* scale) {
        // Equal ends make a range fixed, and a fixed range takes no draw: one scripted draw per
        // property, the candidate's index, is enough. There is no type 2 among the ranges, so the
        // nine candidates are type 1 and types 3 to 10, and index 1 means type 3.
        Install<CEquipTable, CEquipTableFixture>({{{"m_nID", "700"},
                                                   {"m_strAddHPRange", "10|10"},
                                                   {"m_strAddAttackRange", "30|30"},
                                                   {"m_strAddDefRange", "40|40"},
                                                   {"m_strAddDodgeRange", "50|50"},
                                                   {"m_strAddHitRange", "60|60"},
                                                   {"m_strAddCritRange", "70|70"},
                                                   {"m_strAddCritDefRange", "80|80"},
                                                   {"m_strAddDamDeepenRange", "90|90"},
                                                   {"m_strAddDamCutRange", "100|100"}}});
        Install<CEquipQualityTable, CEquipQualityTableFixture>(
            {{{"m_nQuality", "3"}, {"m_nRandProCount", count}, {"m_fAddProScale", scale}}});
    }
};

// A new item has id 0 and level 0, a cleared one id 65535 and level 1, yet both are null. Code
// that wants to know whether an item is empty has to ask IsNull, since comparing the id with 0
// misses the cleared one.
TEST_F(CharItemTest, ANewItemIsEmptyAndAClearedOneTooWithItsOwnValues) {
    CCharItem item;
    EXPECT_TRUE(item.IsNull());
    EXPECT_EQ(item.m_nItemID, 0);
    EXPECT_EQ(item.m_nLevel, 0);
    item.m_nItemID = 12;
    item.m_nItemCount = 3;
    item.m_nLevel = 4;
    item.nOnlyInt = 99;
    item.m_bIsLock = true;
    item.lstHole = {0};
    item.lstBasePro = {Pro(1, 5)};
    EXPECT_FALSE(item.IsNull());
    item.Clear();
    EXPECT_EQ(item.m_nItemID, 65535);
    EXPECT_EQ(item.m_nLevel, 1);
    EXPECT_EQ(item.m_nItemCount, 0);
    EXPECT_EQ(item.nOnlyInt, 0);
    EXPECT_FALSE(item.m_bIsLock);
    EXPECT_TRUE(item.lstHole.empty());
    EXPECT_TRUE(item.lstBasePro.empty());
    EXPECT_TRUE(item.IsNull());
}

// InitData overwrites the plain fields but replaces a list only when the source's has entries. The
// random list {4,1} becomes {3,9}, with nothing appended, while the base list and both holes
// survive because the source has none. A reused target can therefore end up with the source's id
// and its own old holes.
TEST_F(CharItemTest, ACopyReplacesAListOnlyByOneWithEntries) {
    CCharItem source;
    source.m_nItemID = 40;
    source.nOnlyInt = 7;
    source.m_bIsTempItem = true;
    source.lstRandPro = {Pro(3, 9)};
    CCharItem copy;
    copy.lstBasePro = {Pro(1, 5, 8)};
    copy.lstRandPro = {Pro(4, 1)};
    copy.lstHole = {0, 0};
    copy.InitData(source);
    EXPECT_EQ(copy.m_nItemID, 40);
    EXPECT_EQ(copy.nOnlyInt, 7);
    EXPECT_TRUE(copy.m_bIsTempItem);
    ASSERT_EQ(copy.lstBasePro.size(), 1u) << "an empty source list leaves the item's";
    EXPECT_EQ(copy.lstBasePro[0].GetProValueMax(), 8);
    EXPECT_EQ(Rolled(copy), (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 9}}));
    EXPECT_EQ(copy.lstHole.size(), 2u);
}

TEST_F(CharItemTest, HolesGemsAndTheirPrice) {
    CCharItem item;
    // An entry of -1 is no hole, 0 is an open hole without a gem, and a positive entry is the id
    // of the gem in it. So this list has two holes and one gem.
    item.lstHole = {0, kGem, -1};
    EXPECT_EQ(item.GetHoleList(), (std::vector<std::int32_t>{0, kGem}));
    EXPECT_EQ(item.GetHoleGemList(), (std::vector<std::int32_t>{kGem}));
    EXPECT_TRUE(item.HaveHoleGem());
    EXPECT_EQ(item.GetHoleCount(), 2);
    EXPECT_EQ(item.GetHoleIDByIndex(1), kGem);
    // Index 2 returns the stored -1, while 3 and -1 return -1 for being out of range. A caller
    // can't tell a missing hole from a bad index.
    EXPECT_EQ(item.GetHoleIDByIndex(2), -1);
    EXPECT_EQ(item.GetHoleIDByIndex(3), -1);
    EXPECT_EQ(item.GetHoleIDByIndex(-1), -1);
    // Index 3 is one past the end. A bad index is ignored and does not grow the list.
    for (const std::int32_t bad : {-1, 3, 100}) {
        item.SetHoleGem(bad, kGem);
        EXPECT_EQ(item.lstHole, (std::vector<std::int32_t>{0, kGem, -1})) << bad;
    }
    // Fills the open hole, so two gems of 300 each make 600.
    item.SetHoleGem(0, kGem);
    EXPECT_EQ(item.GetHoleGemPrice(), 600);
    // Holes of 0 or less, a gem without a row and a negative gold add nothing.
    item.lstHole = {0, -3, kGem, 9999, kCheapGem};
    EXPECT_EQ(item.GetHoleGemPrice(), 300);
    // Each entry becomes 0, the -3 included, and the list keeps its five places.
    item.RemoveAllGem();
    EXPECT_EQ(item.lstHole, (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(item.HaveHoleGem());
    EXPECT_EQ(item.GetHoleGemPrice(), 0);
}

TEST_F(CharItemTest, PropertyListsAndLookupsByType) {
    CCharItem item;
    item.AddBasePro(nullptr);
    EXPECT_EQ(item.GetBaseProCount(), 0);
    const CItemProperty base = Pro(1, 5, 9);
    item.AddBasePro(&base);
    EXPECT_EQ(item.GetBaseProByIndex(0)->GetProValueMax(), 9);
    EXPECT_EQ(item.GetBaseProByIndex(1), nullptr);
    EXPECT_EQ(item.GetBaseProByIndex(-1), nullptr);
    // The pointers lead to elements of a list that is gone after the loop, so the lookups below
    // work because the item keeps its own copies.
    for (const CItemProperty& p : {Pro(3, 1), Pro(4, 2), Pro(3, 3)}) item.AddRandPro(&p);
    EXPECT_EQ(item.GetRandLength(), 3);
    EXPECT_EQ(item.GetRandProCnt(3), 2);
    // The second argument counts occurrences within the type and is not a list index. With types
    // 3, 4, 3, occurrence 1 of type 3 is the third entry, value 3, and occurrence 2 does not
    // exist.
    EXPECT_EQ(item.GetRandProByType(3, 1)->GetProValue(), 3);
    EXPECT_EQ(item.GetRandProByType(3, 2), nullptr);
    EXPECT_EQ(item.GetRandProByType(5, 0), nullptr);
    EXPECT_EQ(item.GetRandPro(3), nullptr);
    item.ClearPro();
    EXPECT_EQ(item.GetRandLength(), 0);
    EXPECT_EQ(item.GetBaseProCount(), 1) << "ClearPro leaves the base properties";
}

TEST_F(CharItemTest, TheBaseValueScalesTheMaximumAndRoundsUp) {
    Install<CIntensifyTable, CIntensifyTableFixture>({{{"m_nLevel", "5"}, {"m_fHp", "1.5"}}, {{"m_nLevel", "6"}, {"m_fHp", "0.8"}}});
    const CItemProperty hp = Pro(1, 2, 7);
    // The maximum is scaled, not the current value: 7 x 1.5 = 10.5, rounded up to 11. The value 2
    // plays no part.
    EXPECT_EQ(CCharItem::GetItemBaseProValue(&hp, 5), 11);
    EXPECT_EQ(CCharItem::GetItemBaseProValue(&hp, 6), 7) << "a scale of 1 or less counts as 1";
    EXPECT_EQ(CCharItem::GetItemBaseProValue(&hp, 40), 7) << "no row";
    EXPECT_EQ(CCharItem::GetItemBaseProValue(nullptr, 5), 0);
}

TEST_F(CharItemTest, ScriptOperatorsChangeTheValue) {
    struct Case {
        std::int32_t start, value, op, expected;
    };
    // Results below 0 stop at 0: 4 - 10 and setting -3 both give 0, while adding -3 to 4 gives 1.
    // The operators 3 and -1 match none of the known ones and leave the 4 as it was.
    const Case cases[] = {{4, 10, SKW_SETSUB, 0}, {9, 3, SKW_SETSUB, 6}, {4, -3, SKW_SET, 0}, {4, 8, SKW_SET, 8},
                          {4, -3, SKW_SETADD, 1}, {4, 6, SKW_SETADD, 10}, {4, 6, 3, 4}, {4, 6, -1, 4}};
    for (const Case& c : cases) {
        CItemProperty p = Pro(2, c.start, 50);
        p.OpeProValue(c.value, c.op);
        EXPECT_EQ(p.GetProValue(), c.expected) << c.start << " op " << c.op << " " << c.value;
        EXPECT_EQ(p.GetProValueMax(), 50);
    }
    CItemProperty p = Pro(2, 7, 50);
    p.Clear();
    EXPECT_EQ(p.GetProType(), 0);
    EXPECT_EQ(p.GetProValue(), 0);
    EXPECT_EQ(p.GetProValueMax(), 50) << "Clear keeps the maximum";
    CItemProperty copy;
    copy.SetPro(&p);
    // A null source is ignored, so the values copied on the line before are still there.
    copy.SetPro(nullptr);
    EXPECT_EQ(copy.GetProValueMax(), 50);
}

TEST_F(CharItemTest, TheStreamFormIsTypeAndValueAsTwoInt64) {
    // Each output line holds a type, a value and the expected bytes in hex.
    std::istringstream lines(externaltool::RunCommand(externaltool::Python() + " " +
                                                      externaltool::Fixture("item_float32.py") + " stream")
                                 .out);
    std::int32_t type = 0, value = 0;
    std::string hex;
    int cases = 0;
    while (lines >> type >> value >> hex) {
        ++cases;
        const CItemProperty p = Pro(type, value, 77);
        EXPECT_EQ(storedform::Hex(storedform::Stored([&](StreamWrapper& lf) { p.Write(lf); })), hex) << type;
        const std::vector<std::uint8_t> bytes = externaltool::FromHex(hex);
        // Starts with a maximum of 5, while the written property had 77. Reading back 5 shows that
        // the maximum is neither written nor reset by reading.
        CItemProperty back = Pro(0, 0, 5);
        StreamWrapper in(bytes);
        ASSERT_TRUE(back.Read2(in));
        EXPECT_EQ(back.GetProType(), type);
        EXPECT_EQ(back.GetProValue(), value);
        EXPECT_EQ(back.GetProValueMax(), 5) << "the maximum is not stored";
    }
    // If the script failed or printed nothing, the loop would not run and the test would pass
    // without checking anything. The count rules that out.
    EXPECT_EQ(cases, 3);
    // Twelve bytes hold the whole type but half of the value. The read has to report failure
    // without storing the part it could get.
    const std::vector<std::uint8_t> shortBytes(12, 1);
    StreamWrapper in(shortBytes);
    CItemProperty back = Pro(4, 4);
    EXPECT_FALSE(back.Read(in));
    EXPECT_EQ(back.GetProValue(), 4) << "a short stream leaves the property";
}

TEST_F(CharItemTest, TheRollTakesTheCandidatesInOrderAndATypeAtMostTwice) {
    // Twenty properties are asked for, but nine candidates at two each allow 18, so the roll ends
    // early when the candidates run out.
    RollTables("20", "1");
    CCharItem item;
    item.m_nQuality = 3;
    // An old roll with a type the roll can't produce. It is missing from the result, so rolling
    // replaces the list and does not add to it.
    item.lstRandPro = {Pro(2, 1)};
    // Always the first candidate: each is rolled, then rolled again and dropped.
    for (int i = 0; i < 18; ++i) stage::ChanceSource::GetInstance().QueueDraws({0});
    EXPECT_EQ(item.ResetRandPro(kWeapon), 0);
    EXPECT_EQ(Rolled(item), (std::vector<std::pair<std::int32_t, std::int32_t>>{
                                {1, 10}, {1, 10}, {3, 30}, {3, 30}, {4, 40}, {4, 40}, {5, 50}, {5, 50}, {6, 60},
                                {6, 60}, {7, 70}, {7, 70}, {8, 80}, {8, 80}, {9, 90}, {9, 90}, {10, 100}, {10, 100}}));
    // Eighteen draws for eighteen properties: the fixed ranges used none.
    EXPECT_EQ(stage::ChanceSource::GetInstance().QueuedDraws(), 0u);

    // The last candidate, then a ranged draw.
    RollTables("1", "1");
    // Installed after RollTables, because that call installs its own equipment row, which this one
    // replaces.
    Install<CEquipTable, CEquipTableFixture>({{{"m_nID", "700"}, {"m_strAddDamCutRange", "3|9"}}});
    // Draw 8 picks the ninth candidate, type 10. Its range 3 to 9 is not fixed, so a second draw
    // is taken, and 6 is the value itself and not an offset from 3.
    stage::ChanceSource::GetInstance().QueueDraws({8, 6});
    item.ResetRandPro(kWeapon);
    EXPECT_EQ(Rolled(item), (std::vector<std::pair<std::int32_t, std::int32_t>>{{10, 6}}));
    // A rolled property has no maximum, unlike a base property, whose maximum feeds the intensify
    // value.
    for (const CItemProperty& p : item.lstRandPro) EXPECT_EQ(p.GetProValueMax(), 0);
}

// The scale is passed on as text, so the table parses the same digits the script printed.
// Computing the product in double precision could round some values differently from the script's
// float32 result.
TEST_F(CharItemTest, AScaleAboveOneMultipliesInSinglePrecisionAsThePythonModel) {
    std::istringstream lines(externaltool::RunCommand(externaltool::Python() + " " +
                                                      externaltool::Fixture("item_float32.py") + " scale")
                                 .out);
    std::string scale;
    std::int64_t value = 0, expected = 0;
    int cases = 0;
    while (lines >> scale >> value >> expected) {
        ++cases;
        RollTables("1", scale.c_str());
        // With both ends equal the roll itself can't vary, and what differs from the input value
        // is the work of the scale alone.
        const std::string range = std::to_string(value) + "|" + std::to_string(value);
        Install<CEquipTable, CEquipTableFixture>({{{"m_nID", "700"}, {"m_strAddHPRange", range}}});
        CCharItem item;
        item.m_nQuality = 3;
        stage::ChanceSource::GetInstance().QueueDraws({0});
        item.ResetRandPro(kWeapon);
        ASSERT_EQ(item.lstRandPro.size(), 1u) << scale;
        EXPECT_EQ(item.lstRandPro[0].GetProValue(), expected) << scale << " x " << value;
    }
    // Guards against a script that printed nothing, as in the stream test.
    EXPECT_EQ(cases, 9);
}

// A missing equipment or quality row stops the roll before the old list is touched. A quality row
// with a count of 0 is a valid roll of nothing, so there the old list is emptied.
TEST_F(CharItemTest, AMissingRowOrNoCountLeavesOrClearsTheRoll) {
    RollTables("2", "1");
    CCharItem item;
    item.m_nQuality = 3;
    item.lstRandPro = {Pro(4, 4)};
    item.ResetRandPro(999);  // no equipment row
    EXPECT_EQ(Rolled(item), (std::vector<std::pair<std::int32_t, std::int32_t>>{{4, 4}}));
    item.m_nQuality = 5;  // no quality row
    item.ResetRandPro(kWeapon);
    EXPECT_EQ(item.lstRandPro.size(), 1u);
    RollTables("0", "1");
    item.m_nQuality = 3;
    item.ResetRandPro(kWeapon);
    EXPECT_TRUE(item.lstRandPro.empty());
    EXPECT_EQ(stage::ChanceSource::GetInstance().QueuedDraws(), 0u);
}

TEST_F(CharItemTest, TheTipTextsOfTheBaseAndRandomProperties) {
    CCharItem item;
    item.lstBasePro = {Pro(1, 5, 9), Pro(3, 7, 12)};
    // The flags stand for the title, everything on one line, and the colour tags. With the title
    // on, later lines are indented to sit under the first property.
    EXPECT_EQ(item.GetItemBaseProInfo(true, false, true), "Base  [DBD8D2]HP +5[-]\n          [DBD8D2]Att +7[-]");
    EXPECT_EQ(item.GetItemBaseProInfo(false, false, false), "HP +5\nAtt +7");
    EXPECT_EQ(item.GetItemBaseProInfo(false, true, false), "HP +5  Att +7");
    // This text shows the value together with its maximum, where the one above shows the value
    // alone.
    EXPECT_EQ(item.GetEquipmentProInfo(true, false, true), "Base  [c20]HP +5～9[-]\n          [c20]Att +7～12[-]");
    EXPECT_EQ(item.GetEquipmentProInfo(false, true, false), "HP +5～9  Att +7～12");

    EXPECT_EQ(item.GetItemRandProInfo(true, false, true), "") << "no random properties";
    // Properties with value 0 are skipped, but the title depends on the list having entries and so
    // still appears.
    item.lstRandPro = {Pro(3, 0), Pro(1, 0)};
    EXPECT_EQ(item.GetItemRandProInfo(true, false, true), "Rand  ") << "all 0: the title alone, no [-]";
    EXPECT_EQ(item.GetItemRandProInfo(false, false, true), "");
    // Shown by type, then in list order; only the first line opens the colour.
    item.lstRandPro = {Pro(4, 2), Pro(3, 0), Pro(1, 6), Pro(4, 1)};
    // The separator counts every random property, shown or not.
    EXPECT_EQ(item.GetItemRandProInfo(false, false, true), "[DBD8D2]HP+6\n          Def+2\n          Def+1\n          [-]");
    EXPECT_EQ(item.GetItemRandProInfo(true, true, false), "Rand  HP+6  Def+2  Def+1  ");
    EXPECT_EQ(item.GetGemProInfo(true, true, true), "");
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitProInfo(item, true, true, true, nullptr, true, false), "") << "no suit";
}

TEST_F(CharItemTest, TheFullPropertyTextHasItsBlocksAndSeparators) {
    CCharItem item;
    item.lstBasePro = {Pro(1, 5), Pro(3, 7)};
    // Listed as Def, then HP. The texts below put HP first, because the random block goes by type
    // and not by list position.
    item.lstRandPro = {Pro(4, 2), Pro(1, 6)};
    // One open hole without a gem is enough for the gem block, which then consists of its title.
    item.lstHole = {0, -1};
    EXPECT_EQ(ItemInfoTipsLogic::GetItemProInfo(item, true, true, true, false, false, true, true, false, false, nullptr,
                                                false, false),
              "[6B4C30]Base[-] [323325]HP+5[-]\n         [323325]Att+7[-]\n"
              "[6B4C30]Rand[-] [323325]HP+6[-]\n         [323325]Def+2[-][-]\n"
              "[6B4C30]Gems[-] ");
    EXPECT_EQ(ItemInfoTipsLogic::GetItemProInfo(item, true, true, false, true, false, false, true, false, false,
                                                nullptr, false, false),
              "HP+5  Att+7\nHP+6  Def+2 \n");
    item.lstHole = {-1};
    EXPECT_EQ(ItemInfoTipsLogic::GetItemProInfo(item, false, false, true, false, false, false, true, false, false,
                                                nullptr, false, false),
              "")
        << "no hole: no gem block";
    item.lstHole = {0};
    EXPECT_EQ(ItemInfoTipsLogic::GetItemProInfo(item, false, false, true, false, false, false, true, false, false,
                                                nullptr, false, false),
              "Gems ");
}

TEST_F(CharItemTest, TheNextIntensifyValueOfMadeEquipment) {
    // The item is at level 2 and the one row is for level 3, so the text must look up the level
    // after the item's own. The maximum 7 x 1.5 = 10.5 gives 11; without a matching row the result
    // would be 7.
    Install<CIntensifyTable, CIntensifyTableFixture>({{{"m_nLevel", "3"}, {"m_fHp", "1.5"}}});
    CCharItem item;
    item.m_nQiangHuaLevel = 2;
    item.lstBasePro = {Pro(1, 5, 7)};
    EXPECT_EQ(ItemInfoTipsLogic::GetItemProInfo(item, true, false, false, false, true, false, false, false, false,
                                                nullptr, false, false),
              "HP+11");
}

TEST_F(CharItemTest, RewardKeysCompareByBothValues) {
    const CShowRewardItemCompare hero(CShowRewardItemCompare::eEnumType_Hero, 7);
    EXPECT_EQ(hero, CShowRewardItemCompare(1000, 7));
    EXPECT_NE(hero, CShowRewardItemCompare(0, 7));
    EXPECT_NE(hero, CShowRewardItemCompare(1000, 8));
    // The hash is the exclusive or of the two values, 1007 here. Swapping them gives the same
    // hash, so equality has to compare both.
    EXPECT_EQ(hero.GetHashCode(), 1000 ^ 7);
    EXPECT_EQ(std::hash<CShowRewardItemCompare>{}(hero), std::hash<std::int32_t>{}(1000 ^ 7));
    const CItemModel model;
    EXPECT_EQ(model.m_nBoxID, 0);
    EXPECT_EQ(model.m_lItemModel, 0u);
}

}  // namespace
