// The reading rules that are not failures, and every lookup over the sections.

#include <cmath>
#include <limits>
#include <memory>

#include "HaldenEngine/CommonXML/CommonXMLReader.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Stage/runtime/NumberText.h"
#include "tests/HaldenEngine/CommonXML/CommonXMLTestSupport.h"

namespace {

using commonxmltest::CommonXMLTest;
using commonxmltest::Load;

// Load takes the sections as text, so an empty string is a document that parses but has nothing to
// read. That is not an error: the defaults stay, and the receipts are read once, just as after a
// full file.
TEST_F(CommonXMLTest, ARootWithoutChildrenChangesNothingAndTheReceiptsAreStillRead) {
    const auto loaded = Load(x, "");
    EXPECT_TRUE(loaded.errors.empty());
    EXPECT_EQ(loaded.purchaseReads, 1);
    EXPECT_EQ(x.m_nReliveDiamond, 100);
}

// The skipped tags are chosen so that a wrong match would show. RELIVE carries a non-numeric
// itemID and no Diamond, so reading it as Relive would log an error. The market inside item would
// change the opening level if the search went below the root's direct children.
TEST_F(CommonXMLTest, OtherTagsAndOtherLetterCaseAreSkippedWithoutAMessage) {
    const auto loaded = Load(x, R"(<market openLv="1"/><RELIVE itemID="x"/><item><market openLv="2"/></item>)"
                                R"(<!-- a comment --><Relive itemID="1" Diamond="2" QuestID="3"/><Other a="b"/>)");
    EXPECT_TRUE(loaded.errors.empty());
    EXPECT_TRUE(loaded.warnings.empty());
    // 15 is the default: neither the lower-case tag nor the nested one reached the field.
    EXPECT_EQ(x.m_nMarketOpenLv, 15);
    EXPECT_EQ(x.m_nReliveDiamond, 2);
}

// What a repeated section does depends on the container it fills. Scalars are overwritten, the
// fight-hero and wish-band lists grow, and the gift dictionary is emptied before the new pairs go
// in. A change to one section's loading must keep that section's own rule.
TEST_F(CommonXMLTest, ASectionGivenTwiceKeepsTheSecondScalarsAndItsListRules) {
    const auto loaded = Load(x, R"(<Bag MaxCount="1" MaxBag="2"/><Bag MaxCount="3" MaxBag="4"/>)"
                                R"(<MaxFightHero><Element level="1" value="2"/></MaxFightHero>)"
                                R"(<MaxFightHero><Element level="9" value="5"/></MaxFightHero>)"
                                R"(<CreateGift Var="1" RewardVar="1" Reward="5*1"/><CreateGift Var="1" RewardVar="1" Reward="6*1"/>)"
                                R"(<WineTreeInfo rate="1*10"/><WineTreeInfo rate="2*10"/>)");
    EXPECT_TRUE(loaded.errors.empty());
    EXPECT_EQ(x.m_nMaxItemBagCount, 3);
    EXPECT_EQ(x.m_nBagMaxCount, 4);
    EXPECT_EQ(x.m_dicMaxFightHero.size(), 2u);            // appended lists accumulate
    EXPECT_FALSE(x.m_dicCreateGiftItem.ContainsKey(5));  // a positive pair list is emptied first
    EXPECT_TRUE(x.m_dicCreateGiftItem.ContainsKey(6));
    // Each occurrence of the wish rates starts its bands at 0 again.
    ASSERT_EQ(x.m_lstWishDiamondRate.size(), 2u);
    // The second band is 0 to 10, not 10 to 20: the running lower bound belongs to one occurrence
    // of the section, while the list itself keeps the band of the first.
    EXPECT_EQ(x.m_lstWishDiamondRate[1].nMinPer, 0);
}

// Text attributes differ from numeric ones here. A missing number ends the reading with an error,
// but the missing app only gives an empty string, so mini and the Bag section after it are still
// read.
TEST_F(CommonXMLTest, AMissingTextAttributeIsEmptyAndTheReadingGoesOn) {
    const auto loaded = Load(x, R"(<RecordNumber mini="m"/><Bag MaxCount="1" MaxBag="2"/>)");
    EXPECT_TRUE(loaded.errors.empty());
    EXPECT_EQ(x.m_strRecordNum_App, "");
    EXPECT_EQ(x.m_strRecordNum_Mini, "m");
    EXPECT_EQ(x.m_nMaxItemBagCount, 1);
}

// Each entry is count*width, and the widths are laid end to end from 0. 1*30 covers 0 to 30, 2*50
// covers 30 to 80 and 5*20 covers 80 to 100; "bad" has no second part, so it adds no band and
// moves no bound.
TEST_F(CommonXMLTest, WishBandsSplitTheRollRangeInFileOrder) {
    ASSERT_TRUE(Load(x, R"(<WineTreeInfo rate="1*30|2*50|bad|5*20"/>)").errors.empty());
    ASSERT_EQ(x.m_lstWishDiamondRate.size(), 3u);
    // The lower bound is included and the upper is not, so roll 30 already belongs to the second
    // band. Rolls outside the bands, such as 100 and -1, fall back to the first band's count.
    const std::pair<int32_t, int32_t> rolls[] = {{0, 1}, {29, 1}, {30, 2}, {79, 2}, {80, 5}, {99, 5},
                                                 {100, 1}, {-1, 1}};
    for (const auto& [roll, count] : rolls) EXPECT_EQ(x.GetWishDiamondCount(roll), count) << roll;

    CommonXML zero;
    // Roll 15 lies in the second band, 10 to 20, whose count is 0. The lookup then answers with
    // the 7 of the first band. Without bands there is nothing to fall back on, and the answer is
    // 0.
    ASSERT_TRUE(Load(zero, R"(<WineTreeInfo rate="7*10|0*10"/>)").errors.empty());
    EXPECT_EQ(zero.GetWishDiamondCount(15), 7);  // a matched count below 1 gives the first band's
    EXPECT_EQ(CommonXML().GetWishDiamondCount(5), 0);
}

TEST_F(CommonXMLTest, MaxFightHeroWalksInListOrderAndStopsAtTheFirstHigherLevel) {
    ASSERT_TRUE(Load(x, R"(<MaxFightHero><Element level="1" value="2"/><Element level="20" value="3"/>)"
                        R"(<Element level="40" value="4"/></MaxFightHero>)")
                    .errors.empty());
    // A level equal to an entry's level already earns its count: 19 gives 2 and 20 gives 3. Below
    // the first entry the answer is 1.
    const std::pair<int32_t, int32_t> levels[] = {{0, 1}, {1, 2}, {19, 2}, {20, 3}, {99, 4}};
    for (const auto& [level, count] : levels) EXPECT_EQ(x.GetMaxFightHero(level), count) << level;

    // The lookup relies on the file listing levels in ascending order and does not sort them. For
    // level 10 the walk ends at the first entry, 20, before it sees level 1, so the answer is the
    // base 1. For level 25 both entries pass and the later one overwrites 3 with 2.
    CommonXML unordered;
    ASSERT_TRUE(Load(unordered, R"(<MaxFightHero><Element level="20" value="3"/><Element level="1" value="2"/></MaxFightHero>)")
                    .errors.empty());
    EXPECT_EQ(unordered.GetMaxFightHero(10), 1);
    EXPECT_EQ(unordered.GetMaxFightHero(25), 2);
}

// Index counts from 1 in the file and from 0 in the arrays: 8 fills the last of eight genius slots
// and 5 the last of five skill slots. Index 0, and the one just past each end, must be dropped
// without an error and without writing outside the array.
TEST_F(CommonXMLTest, LockSlotsOutsideTheirArraysChangeNothing) {
    ASSERT_TRUE(Load(x, R"(<LockGenius><Element Index="9" Count="1"/><Element Index="0" Count="1"/>)"
                        R"(<Element Index="8" Count="3"/></LockGenius>)"
                        R"(<LockSkillIndex count="0"><Element Index="0" Sliver="1"/><Element Index="6" Sliver="1"/>)"
                        R"(<Element Index="5" Sliver="2"/></LockSkillIndex>)")
                    .errors.empty());
    EXPECT_EQ(x.m_nLockGenius, (std::array<int32_t, 8>{0, 0, 0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(x.m_nLockSliver, (std::array<int32_t, 5>{0, 0, 0, 0, 2}));
}

// The two roundings must stay in this order. As a double, 1.005f lies slightly below 1.005 and
// would round to 1; cutting it to seven significant digits first restores 1.005, which then rounds
// up to 1.01. The comparison is on the written text, so it also fixes the form of large results.
TEST(CommonXMLRounding, ComprehensionIsTakenToSevenDigitsThenToTwoPlacesHalvesAwayFromZero) {
    const struct {
        float in;
        const char* out;  // as the runtime writes the float
    } cases[] = {
        {1.005f, "1.01"},        // 1.00499999523 as a double, but "1.005" to seven digits
        {2.344f, "2.34"},
        {2.345f, "2.35"},
        {-1.005f, "-1.01"},
        {0.005f, "0.01"},
        {0.004999f, "0"},
        {1e-5f, "0"},
        {3.0f, "3"},
        {12345678.0f, "1.234568E+07"},  // seven digits first: 12345680
        {7.9e28f, "7.9E+28"},
    };
    for (const auto& c : cases) {
        float out = 0.0f;
        ASSERT_TRUE(CommonXMLReader::RoundTwoPlaces(c.in, out)) << c.in;
        EXPECT_EQ(stage::FloatToString(out), c.out) << c.in;
    }
    // The limit lies between 7.9e28, accepted above, and 8e28. Beyond it, and for infinity and
    // NaN, the function returns false and leaves the output untouched, which the 5.0 kept through
    // all four calls shows.
    float out = 5.0f;
    for (float tooLarge : {8e28f, 1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        EXPECT_FALSE(CommonXMLReader::RoundTwoPlaces(tooLarge, out));
    }
    EXPECT_EQ(out, 5.0f);
}

TEST_F(CommonXMLTest, ComprehensionOfTheCustomSkillPageIsHeldToTwoPlaces) {
    ASSERT_TRUE(Load(x, R"(<CustomSkill openLv="1" WuXing="1.005" needitem="1*1" xiuwei="1" id="1" learnlilian="1")"
                        R"( learnxiuwei="1" quality="1"/>)")
                    .errors.empty());
    EXPECT_EQ(x.m_fOpenCustomWuXing, 1.01f);
    // This section ends after needitem, so the reading stops at the next attribute with one error.
    // Attributes are stored as they are read, and the WuXing before the gap therefore keeps its
    // new value; nothing is rolled back.
    ASSERT_TRUE(Load(x, R"(<CustomSkill openLv="1" WuXing="2.344" needitem="1*1"/>)").errors.size() == 1u);
    EXPECT_EQ(x.m_fOpenCustomWuXing, 2.34f);
}

// Type 8 in the file is the number of eCharAttr_View. The lookups return 0 for an attribute that
// was not configured, so the log is the only way to tell it from a configured 0.
TEST_F(CommonXMLTest, BaseAttributesAreLookedUpByNumberAndAMissingOneIsLoggedByName) {
    ASSERT_TRUE(Load(x, R"(<BaseAttr firstmap="1"><Element Type="8" Value1="3" Value2="10"/></BaseAttr>)").errors.empty());
    EXPECT_FLOAT_EQ(x.GetCharAttrValue1(eCharAttr_View), 3.0f);
    EXPECT_FLOAT_EQ(x.GetCharAttrValue2(eCharAttr_View), 10.0f);
    // The capture starts after loading, so the list holds just the lookups' messages. They are
    // compared character by character, including the space after the equals sign that only the
    // Value2 message has. Type 99 has no enum name and is written as its number.
    stage::LogCapture capture;
    EXPECT_EQ(x.GetCharAttrValue1(eCharAttr_Luck), 0.0f);
    EXPECT_EQ(x.GetCharAttrValue2(eCharAttr_Luck), 0.0f);
    EXPECT_EQ(x.GetCharAttrValue1(99), 0.0f);
    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{
                                      "CharAttr 基础配置数据1，读取失败! Type =eCharAttr_Luck",
                                      "CharAttr 基础配置数据2，读取失败! Type = eCharAttr_Luck",
                                      "CharAttr 基础配置数据1，读取失败! Type =99",
                                  }));
}

// A null result has two cases. With no options loaded the lookup is silent, since there is nothing
// to choose from; once options exist, an unknown index is logged as an error. Callers must check
// for null in both.
TEST_F(CommonXMLTest, TransferOptionsKeepTheFirstRecordOfAnIndex) {
    stage::LogCapture capture;
    EXPECT_EQ(x.GetTransferInfo(1), nullptr);  // no options: silent
    EXPECT_EQ(capture.Count(), 0u);
    ASSERT_TRUE(Load(x, R"(<HeroTransfer count="2"><Element index="1" NeedItem="5" NeedItemCount="2"/>)"
                        R"(<Element index="1" NeedItem="6" NeedItemCount="3"/></HeroTransfer>)")
                    .errors.empty());
    ASSERT_NE(x.GetTransferInfo(1), nullptr);
    EXPECT_EQ(x.GetTransferInfo(1)->m_nNeedItemID, 5);
    EXPECT_EQ(x.GetTransferInfo(7), nullptr);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "No Find The TransferInfo nIndex=7"));
}

// The two multiplier sections fill separate tables, each with lookups by item id, by hold time and
// by rate. Item 10 appears twice in the first, and its second record is dropped whole.
TEST_F(CommonXMLTest, ExperienceMultiplierItemsKeepTheFirstRecordAndAreSearchedInFileOrder) {
    ASSERT_TRUE(Load(x, R"(<MutExpItem MutExpId="1" HoldTimeQuestID="2" type="0">)"
                        R"(<Item id="10" MutRate="2" HoldTime="60"/><Item id="11" MutRate="2" HoldTime="90"/>)"
                        R"(<Item id="10" MutRate="5" HoldTime="5"/></MutExpItem>)"
                        R"(<MutLiLianExpItem LiLianQuestID="1" LiLianHoldTimeQuestID="2" type="0">)"
                        R"(<Item id="20" MutRate="3" HoldTime="30"/></MutLiLianExpItem>)")
                    .errors.empty());
    ASSERT_NE(x.GetMutExpItem(10), nullptr);
    EXPECT_EQ(x.GetMutExpItem(10)->m_nMutExp, 2);
    EXPECT_EQ(x.GetMutExpItem(12), nullptr);
    // 90 is a hold time, not an item id. The search for 5 finds nothing, because the one record
    // with that time was the dropped repeat of item 10.
    EXPECT_EQ(x.GetMutExpItemID(90), 11);
    EXPECT_EQ(x.GetMutExpItemID(5), 0);
    // Items 10 and 11 both have rate 2, and the one listed first is returned.
    EXPECT_EQ(x.GetMutExpItemIDByMut(2), 10);
    EXPECT_EQ(x.GetMutLiLianExpItem(20)->m_nHoldTime, 30);
    EXPECT_EQ(x.GetMutLiLianExpItem(10), nullptr);
    EXPECT_EQ(x.GetMutLiLianExpItemID(30), 20);
    EXPECT_EQ(x.GetMutLiLianExpItemIDByMut(3), 20);
    // Rate 2 exists only in the other table, and 0 means that no item was found.
    EXPECT_EQ(x.GetMutLiLianExpItemIDByMut(2), 0);
}

// Both halves of a pair must be positive: 0*5 fails on the id and 3*-1 on the count. A bad pair is
// passed over by itself, so 4*2 and 6*1 after it still arrive.
TEST_F(CommonXMLTest, PositivePairListsSkipPairsWithAZeroOrNegativePart) {
    ASSERT_TRUE(Load(x, R"(<CreateGift Var="1" RewardVar="2" Reward="0*5|3*-1|4*2*9|6*1"/>)").errors.empty());
    EXPECT_EQ(x.m_dicCreateGiftItem.Count(), 2);
    EXPECT_EQ(x.m_dicCreateGiftItem.Get(4), 2);  // parts after the second are not read
}

// An id of 0 stands for "no item", so it must not match even where nothing has been configured.
TEST_F(CommonXMLTest, ItemIdsOfZeroAreNeverTheConfiguredItem) {
    EXPECT_FALSE(x.IsTreasureBoxItem(0));
    EXPECT_FALSE(x.IsSecretMoneyID(0));
    ASSERT_TRUE(Load(x, R"(<TreasureBox itemid="7" Count="1"/>)").errors.empty());
    EXPECT_TRUE(x.IsTreasureBoxItem(7));
    EXPECT_FALSE(x.IsTreasureBoxItem(8));
    x.m_nSecretMoneyID = 9;
    EXPECT_TRUE(x.IsSecretMoneyID(9));
}

TEST_F(CommonXMLTest, CustomSkillMaterialsAndBreakthroughItemsInFileOrder) {
    ASSERT_TRUE(Load(x, R"(<CustomSkill openLv="1" WuXing="0" needitem="9*2|4*3" xiuwei="1" id="1")"
                        R"( learnlilian="1" learnxiuwei="1" quality="1"/><TuPo IDs="30*5|10*6"/>)")
                    .errors.empty());
    // The index counts from 0 and follows the file, not the ids: entry 1 of 9*2|4*3 is item 4,
    // whereas sorting by id would give 9. The -1 values are marks that show whether the call wrote
    // anything.
    int32_t id = -1;
    int32_t count = -1;
    x.GetCustomItemID(1, id, count);
    EXPECT_EQ(id, 4);
    EXPECT_EQ(count, 3);
    // There are two materials, so 2 is just past the end. Out of range the call leaves both
    // outputs as they were, so a caller has to set them beforehand.
    for (int32_t n : {2, -1}) {
        id = -1;
        count = -1;
        x.GetCustomItemID(n, id, count);
        EXPECT_EQ(id, -1);
        EXPECT_EQ(count, -1);
    }
    EXPECT_EQ(x.GetTuPoItemIDs(), (std::vector<int32_t>{30, 10}));
    EXPECT_EQ(x.GetTuPoTime(10), 6);
    EXPECT_EQ(x.GetTuPoTime(11), 0);
    // Without a TuPo section the result is an empty optional rather than an empty list, and
    // callers have to test for it before using the ids.
    EXPECT_FALSE(CommonXML().GetTuPoItemIDs().has_value());
}

// Answers the three questions about the player from plain fields, which a test may change after
// handing the object over. The starting values let adventures open; an empty heroLevel stands for
// a role without a main hero.
class FakeMainRole : public IMainRoleQuery {
public:
    bool hasRole = true;
    std::optional<int32_t> heroLevel = 50;
    bool open = true;
    bool HasMainRole() const override { return hasRole; }
    std::optional<int32_t> GetMainHeroLevel() const override { return heroLevel; }
    bool IsOpenAdventure() const override { return open; }
};

// Each step breaks one condition, so a refusal has a single cause. The fixture is not loaded,
// which makes 50 the default level: 50 is enough and 49 is not. The query is asked again at each
// call, so changes to the shared role take effect at once.
TEST_F(CommonXMLTest, AdventuresOpenForAMainHeroOfTheLevelWhenTheServerAllowsThem) {
    EXPECT_FALSE(x.IsCanOpenAdventure());  // nothing installed: no main role
    auto role = std::make_shared<FakeMainRole>();
    x.SetMainRoleQuery(role);
    EXPECT_TRUE(x.IsCanOpenAdventure());
    role->open = false;
    EXPECT_FALSE(x.IsCanOpenAdventure());
    role->open = true;
    role->heroLevel = 49;
    EXPECT_FALSE(x.IsCanOpenAdventure());
    role->heroLevel.reset();
    EXPECT_FALSE(x.IsCanOpenAdventure());
    // The level is raised well above the limit, so that only the missing role can cause the
    // refusal.
    role->heroLevel = 80;
    role->hasRole = false;
    EXPECT_FALSE(x.IsCanOpenAdventure());
}

// Type 3 has no items and is logged instead of stored. In type 1 the repeated item 5 is logged and
// keeps 0.5, and the Other element is ignored. The second type 1 is dropped whole without a
// message, so item 6 never appears. The Bag section at the end shows that these errors do not stop
// the reading.
TEST_F(CommonXMLTest, CollectTypesKeepTheirFirstMapAndLogTheirOwnProblemsWithoutStopping) {
    const auto loaded = Load(x, R"(<Collect Radius="1" FishAreaNpcID="2">)"
                                R"(<Element type="3"/>)"
                                R"(<Element type="1"><Item id="5" Scale="0.5"/><Item id="5" Scale="0.9"/><Other/></Element>)"
                                R"(<Element type="1"><Item id="6" Scale="0.1"/></Element>)"
                                R"(</Collect><Bag MaxCount="1" MaxBag="2"/>)");
    EXPECT_EQ(loaded.errors, (std::vector<std::string>{
                                 "Common.xml Collect Have Same Key: type = 3",
                                 "Common.xml Collect type = 1 Have Same Key, ItemID = 5",
                             }));
    EXPECT_EQ(x.m_nMaxItemBagCount, 1);
    EXPECT_EQ(x.m_dicCollectDecTime.Count(), 1);
    const auto items = x.GetCollectDecItemInfo(1);
    EXPECT_EQ(items.Count(), 1);
    EXPECT_FLOAT_EQ(items.Get(5), 0.5f);
    // Asking for an unknown type returns an empty map and must not add that type to the stored
    // ones.
    EXPECT_EQ(x.GetCollectDecItemInfo(4).Count(), 0);
    EXPECT_FALSE(x.m_dicCollectDecTime.ContainsKey(4));
}

// The second Pet has an empty expitem: that is no error, but the list of the first is still
// cleared. DropItem keeps only positive ids, VipCount keeps the first value of an index, and a
// modeldir entry without three parts is skipped.
TEST_F(CommonXMLTest, ListsThatAreEmptiedFirstOrFilteredAsTheirSectionsSay) {
    ASSERT_TRUE(Load(x, R"(<Pet level="1" expitem="4|5" petmaplevel="2" petmapid="3" searchmax="4" searchquestid="5" pointquestid="6"/>)"
                        R"(<Pet level="1" expitem="" petmaplevel="2" petmapid="3" searchmax="4" searchquestid="5" pointquestid="7"/>)"
                        R"(<MapLevel openlevel="1" OpeID="2" DropItem="0|5|-1" Desc="d"/><VipCount>)"
                        R"(<Element Index="1" Value="1.5"/><Element Index="1" Value="9"/></VipCount>)"
                        R"(<WineHouse scale="1" openlevel="2" item="3" money="4" modeldir="1*2|3*4*5" modelNamePos="1*2" modelCartPos="7*8*9"/>)")
                    .errors.empty());
    EXPECT_TRUE(x.m_sPetCfg.lstPetAddExpItem.empty());
    EXPECT_EQ(x.m_sPetCfg.nPointQuestID, 7);
    EXPECT_EQ(x.m_lstMapDropItem, (std::vector<int32_t>{5}));
    EXPECT_FLOAT_EQ(x.m_dicVipCount.Get(1), 1.5f);
    ASSERT_EQ(x.m_lstModelDir.size(), 1u);
    // Skipped entries leave no gap: 3*4*5 was written second but has index 0. An index outside the
    // list gives the zero vector.
    EXPECT_EQ(x.GetModelDir(0), stage::Vector3(3, 4, 5));
    EXPECT_EQ(x.GetModelDir(-1), stage::Vector3(0, 0, 0));
    EXPECT_EQ(x.GetModelDir(1), stage::Vector3(0, 0, 0));
    EXPECT_EQ(x.m_vecModelNamePos, stage::Vector3(0, 0, 0));  // two parts: kept
    EXPECT_EQ(x.m_vecModelCartPos, stage::Vector3(7, 8, 9));
}

// The start map belongs to the range and the end map does not, so 10 to 13 covers 10, 11 and 12,
// and equal ends cover nothing. A start of 0 counts as not configured, so map 0 is refused
// although it lies in 0 to 13.
TEST_F(CommonXMLTest, ManWangMapsAreTheHalfOpenRangeOfAValidConfiguration) {
    x.m_nStartMapID = 10;
    x.m_nEndMapID = 10;
    for (int32_t map : {9, 10, 11}) EXPECT_FALSE(x.IsManWang(map));
    x.m_nEndMapID = 13;
    for (int32_t map : {10, 11, 12}) EXPECT_TRUE(x.IsManWang(map));
    for (int32_t map : {9, 13}) EXPECT_FALSE(x.IsManWang(map));
    x.m_nStartMapID = 0;
    EXPECT_FALSE(x.IsManWang(0));
}

// The first three ranks have amounts of their own. From the minimum rank up to but not including
// the maximum the common amount applies, so 9 gives 10; from the maximum through 100 the smaller
// one applies, so 10 gives 5. Ranks past 100 or below 1 get nothing.
TEST_F(CommonXMLTest, RankRewardsByPosition) {
    x.m_nFirstRankSilver = 100;
    x.m_nSecondRankSilver = 50;
    x.m_nThirdRankSilver = 30;
    x.m_nRankSilver = 10;
    x.m_nRankSilverEx = 5;
    x.m_nMinRankLevel = 4;
    x.m_nMaxRankLevel = 10;
    const std::pair<int32_t, int32_t> ranks[] = {{1, 100}, {2, 50}, {3, 30}, {4, 10}, {9, 10}, {10, 5},
                                                 {100, 5}, {101, 0}, {0, 0}, {-3, 0}};
    for (const auto& [rank, silver] : ranks) EXPECT_EQ(x.GetRankReward(rank), silver) << rank;
    // With the minimum at 6, ranks 4 and 5 fall between the third place and the common range, and
    // rank 5 earns nothing.
    x.m_nMinRankLevel = 6;
    EXPECT_EQ(x.GetRankReward(5), 0);
}

// Each tool gets the number of its own event type, so the loop can check both directions of the
// mapping with one value.
TEST_F(CommonXMLTest, GrowingPlotToolsAndVisitingNpcs) {
    x.m_nChuCaoItem = 1;
    x.m_nShiFeiItem = 2;
    x.m_nChuChongItem = 3;
    x.m_nJiaoShuiItem = 4;
    x.m_nQuGanDongWuItem = 5;
    x.m_nRemoveItem = 6;
    for (int32_t type = 1; type <= 5; ++type) {
        EXPECT_EQ(x.GetGrowNeedItem(type), type);
        EXPECT_EQ(x.GetGrowEventType(type), type);
        EXPECT_TRUE(x.IsGrowOpeItem(type));
    }
    EXPECT_EQ(x.GetGrowNeedItem(0), 0);
    EXPECT_EQ(x.GetGrowNeedItem(6), 0);
    EXPECT_EQ(x.GetGrowEventType(6), 0);  // the clearing tool is no event's
    EXPECT_TRUE(x.IsGrowOpeItem(6));
    EXPECT_FALSE(x.IsGrowOpeItem(7));
    // The order is fixed by the code: clearing, then the tools of types 3, 4 and 2. The tools of
    // types 1 and 5 are not in the list.
    EXPECT_EQ(x.GetGrowNeedList(), (std::vector<int32_t>{6, 3, 4, 2}));
    // The defaults share one item: the first event type wins.
    EXPECT_EQ(CommonXML().GetGrowEventType(10), 1);

    x.m_nVistNpcJiuID = 11;
    x.m_nVistNpcDanID = 12;
    x.m_nVistItemID = 13;
    for (int32_t npc : {11, 12, 13}) EXPECT_TRUE(x.IsNpcVisit(npc));
    EXPECT_FALSE(x.IsNpcVisit(14));
}

// Unlike the tables that keep the first record, a repeated type here takes the last value: 5 is
// replaced by 6. Type 47 is given the value 1 in the file but still answers 24, as an unset type
// does.
TEST_F(CommonXMLTest, ResetTimesDefaultTo24AndKindsAbove46AreNeverConfigured) {
    ASSERT_TRUE(Load(x, R"(<ResetTime count="3"><Element type="2" value="5"/><Element type="2" value="6"/>)"
                        R"(<Element type="47" value="1"/></ResetTime>)")
                    .errors.empty());
    EXPECT_EQ(x.GetResetTime(2), 6);
    EXPECT_EQ(x.GetResetTime(3), 24);
    EXPECT_EQ(x.GetResetTime(47), 24);
    EXPECT_EQ(CommonXML().GetResetTime(0), 24);
}

TEST_F(CommonXMLTest, TreasureHouseBoxesAndTheirLookups) {
    // The opening tag is left unclosed so that both loads below can share its attributes and add
    // their own boxes.
    const std::string house = R"(<TreasureHouse mapid="31" itemsilver="2" itemscore="3" digneeditem="4" boxscore="5")"
                              R"( epicytime="6" matchtime="7" resettime="8" informlocktime="9" scorerate2="10")"
                              R"( scorerate3="11" openrankchar="12" opendonearena="13" TreasureResID="14" playcnt="15")"
                              R"( bullcnt="16" ShowModelTime="2.5">)";
    ASSERT_TRUE(Load(x, house + R"(<box id="1" exscore="0" rate="1" quality="2" ModelID="71" good="-1"/>)"
                                R"(<box id="2" exscore="40" ModelID="72" rate="1" quality="2" good="2"/>)"
                                R"(<box id="1" exscore="5" ModelID="79" rate="1" quality="2" good="0"/></TreasureHouse>)")
                    .errors.empty());
    EXPECT_EQ(x.GetTHouseMapID(), 31);
    EXPECT_EQ(x.GetTreasureResID(), 14);
    EXPECT_FLOAT_EQ(x.GetTreasureBoxShowTime(), 2.5f);
    EXPECT_EQ(&x.GetTHouseCfg(), &x.m_sTHouseCfg);
    // Box id 1 is listed twice. Both records stay in the list, but the lookup by id returns the
    // model of the first, 71 and not 79.
    EXPECT_EQ(x.GetTreasureDigBoxModelID(1), 71);
    EXPECT_EQ(x.GetTreasureDigBoxModelID(3), 0);
    // A box can be exchanged when its exscore is above 0. The first box, with 0, is left out; box
    // 2 and the second record of id 1 remain.
    const auto exchange = x.GetThouseExchangeList();
    ASSERT_EQ(exchange.size(), 2u);
    EXPECT_EQ(exchange[0].nBoxID, 2);
    EXPECT_TRUE(exchange[0].bGood);
    EXPECT_EQ(x.m_sTHouseCfg.sBox[0].strIcon, "");  // missing texts are empty
    // A second occurrence starts a new box list.
    ASSERT_TRUE(Load(x, house + "</TreasureHouse>").errors.empty());
    EXPECT_TRUE(x.m_sTHouseCfg.sBox.empty());
}

// A clock is applied only when it splits at the colon into exactly two parts. "2030" has one part
// and "7:5:1" three, so both are passed over like a null, and the call still returns true. Spaces
// around the numbers are accepted.
TEST_F(CommonXMLTest, TournamentClocksAreHourAndMinuteOrLeftAlone) {
    EXPECT_TRUE(x.InitTournTime("20:30", "2030", stage::NullableString::Null(), "7:5:1"));
    EXPECT_EQ(x.m_sTournCfg.nStartHour, 20);
    EXPECT_EQ(x.m_sTournCfg.nStartMinute, 30);
    EXPECT_EQ(x.m_sTournCfg.nEndHour, 0);
    EXPECT_EQ(x.m_sTournCfg.nJoinEndHour, 0);
    EXPECT_TRUE(x.InitTournTime("", " 8 : 9 ", "", ""));
    EXPECT_EQ(x.m_sTournCfg.nStartHour, 20);
    EXPECT_EQ(x.m_sTournCfg.nEndHour, 8);
    EXPECT_EQ(x.m_sTournCfg.nEndMinute, 9);
    // Two parts that are not numbers are a failure, unlike a wrong number of parts: the call
    // returns false and does not go on to the next clock.
    EXPECT_FALSE(x.InitTournTime("a:b", "1:2", "", ""));
    EXPECT_EQ(x.m_sTournCfg.nEndHour, 8);  // later clocks are left
}

TEST(CommonXMLRecords, ConstructorsAndClearGiveTheRecordsTheirOwnDefaults) {
    STreasureHouseCfg house;
    house.nMapID = 5;
    house.m_nTreasureResID = 6;
    house.m_nPlayerCnt = 7;
    house.m_fShowModelTime = 9.0f;
    house.sBox.emplace_back();
    house.Clear();
    EXPECT_EQ(house.nMapID, 0);
    EXPECT_EQ(house.m_nTreasureResID, 0);
    EXPECT_EQ(house.m_nPlayerCnt, 7);  // the counts stay
    EXPECT_EQ(house.m_fShowModelTime, 1.5f);
    EXPECT_TRUE(house.sBox.empty());

    // Clearing restores the record's own defaults, which need not be zero: the pet map returns to
    // 12.
    SPetCfg pet;
    pet.nPetMapID = 1;
    pet.lstPetAddExpItem = {1};
    pet.Clear();
    EXPECT_EQ(pet.nPetMapID, 12);
    EXPECT_TRUE(pet.lstPetAddExpItem.empty());

    SWishDiamondRate band;
    // The arguments are the start, the width and the count, so the upper bound is 10 + 5 = 15.
    band.AddData(10, 5, 3);
    EXPECT_EQ(band.nMinPer, 10);
    EXPECT_EQ(band.nMaxPer, 15);
    EXPECT_EQ(band.nRewardCount, 3);
    band.AddData(INT32_MAX, 1, 1);  // the unchecked sum wraps
    EXPECT_EQ(band.nMaxPer, INT32_MIN);

    SQualityRate rate;
    // The first argument is the highest index and sizes the array on the first call: 2 gives three
    // slots, and slot 1 receives 9. A later call with 7 does not enlarge it, so slot 3 is out of
    // range.
    rate.AddData(2, 1, 9);
    EXPECT_EQ(*rate.nQualityRate, (std::vector<int32_t>{0, 9, 0}));
    EXPECT_THROW(rate.AddData(7, 3, 1), stage::IndexOutOfRangeError);  // the array keeps its first size
    SQualityRate negative;
    // A highest index of -2 asks for -1 slots, which is refused when the array would be made.
    EXPECT_THROW(negative.AddData(-2, 0, 1), stage::OverflowError);
}

// Numbers with a name, including the closing eCharAttr_Max at 38, are written as that name. Those
// outside, such as 39 and -1, come out as plain decimals, which the log of a failed attribute
// lookup relies on.
TEST(CommonXMLRecords, CharacterAttributeNamesAsTheRuntimeWritesThem) {
    EXPECT_EQ(enumCharAttrToString(eCharAttr_None), "eCharAttr_None");
    EXPECT_EQ(enumCharAttrToString(8), "eCharAttr_View");
    EXPECT_EQ(enumCharAttrToString(37), "eCharAttr_SecretMoney");
    EXPECT_EQ(enumCharAttrToString(38), "eCharAttr_Max");
    EXPECT_EQ(enumCharAttrToString(39), "39");
    EXPECT_EQ(enumCharAttrToString(-1), "-1");
}

}  // namespace
