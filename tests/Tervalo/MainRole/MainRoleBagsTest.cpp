// The main role's bag operations: money kinds routed to the attributes and
// capped, market items and the market refill with its weights and its
// bounded fallback, the free-cell checks and the missing tip, the codex on
// first gain (the player manager's main role's), the fight result's booty
// and the first skill guide, the move that a refusing target cannot lose,
// the loot with the return-to-town box, the restore slots and intensify.
// The market draws from the item table's random lists, each of one row.

#include <deque>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Records/S_CharItem.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Common/TableCommonPlayer.h"
#include "TervaloUtil/Tables/CGuidePair.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"
#include "TervaloUtil/Tables/CRefreshConsumeTableFixture.h"
#include "TervaloUtil/Tables/CShopTableFixture.h"
#include "TervaloUtil/Tables/CTuJianTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;

// These ids match the item rows installed in SetUp. Gold and silver are written as plain 1 and 2,
// and 99 stands for an id without a row.
constexpr std::int32_t kStone = 10, kBook = 11, kPill = 12, kFood = 13, kWine = 14, kSword = 20, kLetter = 30,
                       kScroll = 40;

// The market's table rules ask only whether there is a main hero.
struct PlayerWithHero : TableCommonPlayer {
    bool HasMainHero() const override { return true; }
};

// The guide checks the log saw: each check starts with its warning.
std::size_t GuideChecks(const LogCapture& log) {
    std::size_t n = 0;
    // A message adds one however often the text occurs in it, so the result counts messages, not
    // matches.
    for (const std::string& line : log.Messages()) n += line.find("CheckGuide---") != std::string::npos ? 1 : 0;
    return n;
}

// The role under test is made here with uid 1001 and is a different object from host->role, the
// player manager's main role. The codex tests depend on that difference, so the two must not be
// merged.
class MainRoleBagsTest : public logiccommontest::LogicCommonFixture {
protected:
    // The role is made last, once the data blocks are registered and the tables, strings and rules
    // are in place, so nothing it reads while being built is missing.
    void SetUp() override {
        LogicCommonFixture::SetUp();
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        TableCommon::ResetInstance();
        // Stone has a gold price of 5 and no diamond price, while Sword has both, 100 and 7. The
        // refill test needs this pair to reach both ways of pricing, and the shop show counts 3
        // and 1 become the item counts there.
        logiccommontest::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "1"}, {"m_strName", "Gold"}, {"m_strType", "Gold"}},
            {{"m_nID", "2"}, {"m_strName", "Silver"}, {"m_strType", "Gold"}},
            {{"m_nID", "10"}, {"m_strName", "Stone"}, {"m_strType", "Material"}, {"m_nUseGold", "5"},
             {"m_nShopShowCount", "3"}},
            {{"m_nID", "11"}, {"m_strName", "Book"}, {"m_strType", "Skill"}},
            {{"m_nID", "12"}, {"m_strName", "Pill"}, {"m_strType", "DanYao"}},
            {{"m_nID", "13"}, {"m_strName", "Bun"}, {"m_strType", "Food"}},
            {{"m_nID", "14"}, {"m_strName", "Wine"}, {"m_strType", "HeJiu"}},
            {{"m_nID", "20"}, {"m_strName", "Sword"}, {"m_strType", "Equip"}, {"m_nUseGold", "100"},
             {"m_nUseDiamond", "7"}, {"m_nShopShowCount", "1"}},
            {{"m_nID", "30"}, {"m_strName", "Letter"}, {"m_strType", "RenWuDaoJu"}},
            {{"m_nID", "40"}, {"m_strName", "Scroll"}, {"m_strType", "Prop"}},
        });
        logiccommontest::Install<CEquipTable, CEquipTableFixture>({{{"m_nID", "20"}}});
        // 11 is the silver shortfall with its number put in at {0}, 12 is the start of the missing
        // tip, to which name and number are added, and 123 is the full bag.
        Strings({{"11", "short {0}"}, {"12", "missing:"}, {"123", "bag full"}});
        CommonXML& rules = CommonXML::Instance();
        // Two limits are set so that the intensify test can tell them apart: quality 3 stops at 10
        // and quality 6 at 15.
        rules.m_sEquipIntensify.nMaxLevel = 10;
        rules.m_sEquipIntensify.nMaxLevelEx = 15;
        // The hub's returns to town: counted.
        GameTransitions::Get().enterMainCity = [this](bool, bool) { ++townVisits; };
        role = std::make_unique<CMainRole>(1001);
    }
    // The role goes first, while the tables and singletons it may use still exist. The transitions
    // must be reset because the enterMainCity lambda holds a pointer to this fixture, which is
    // gone after the test.
    void TearDown() override {
        role.reset();
        GameTransitions::Get() = {};
        GuideData::ResetInstance();
        GameMain::ResetInstance();
        TableCommon::ResetInstance();
        CEquipTable::m_instance = nullptr;
        // The shop, codex and refresh tables are installed by some tests and not by others.
        // Clearing them here keeps one test's rows from showing up in the next.
        CShopTable::m_instance = nullptr;
        CTuJianTable::m_instance = nullptr;
        CRefreshConsumeTable::m_instance = nullptr;
        DataBlockFactoryManager::ResetInstance();
        LogicCommonFixture::TearDown();
    }
    CPack& Bag() { return *role->GetBag(); }
    CPack& Market() { return *role->GetMarketBag(); }
    // The item is built by hand and goes straight into a pack, past the role's own add path, so
    // the test chooses the only id and can look the item up by it later.
    static std::shared_ptr<CCharItem> Item(std::int32_t id, std::int32_t count, std::int64_t onlyId) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = id;
        item->m_nItemCount = count;
        item->nOnlyInt = onlyId;
        return item;
    }
    // The item table's random lists: the whole list, and one list per market type.
    static void RandLists(const std::vector<std::int32_t>& all, const std::map<eMarketType, std::int32_t>& byType) {
        // Both lists are emptied before they are filled, so a second call in the same test
        // replaces the first one's rows. Calling it with two empty arguments leaves the market
        // nothing to draw from.
        CItemTable& items = *CItemTable::Instance();
        items.m_lstCanRand.clear();
        // The rows as the table's load hooks list them.
        const auto row = [&items](std::int32_t id) { return std::const_pointer_cast<CItemPair>(items.GetItemPair(id)); };
        for (std::int32_t id : all) items.m_lstCanRand.push_back(row(id));
        items.m_dicMarketRand.Clear();
        for (const auto& [type, id] : byType) items.InsertMarketItem(type, row(id));
    }
    // The money and the silver column get the same text, so the outcome does not hang on which of
    // the two a refill reads.
    void Weights(const char* money) {
        logiccommontest::Install<CRefreshConsumeTable, CRefreshConsumeTableFixture>(
            {{{"m_nid", "0"}, {"m_strShopMoneyRate", money}, {"m_strShopSliverRate", money}}});
    }

    int townVisits = 0;
    std::unique_ptr<CMainRole> role;
};

TEST_F(MainRoleBagsTest, MoneyKindsGoToTheAttributesAndStopAtTheCap) {
    // Silver becomes no pack item, so there is no only id to return and the answer is -1. The
    // amount shows up in the attribute, and GetItemCount reads it from there while the pack stays
    // empty.
    EXPECT_EQ(role->AddItemByID(2, 100, eType_Pack, true), -1);
    EXPECT_EQ(role->GetSliver(), 100);
    EXPECT_EQ(role->GetItemCount(2), 100);
    EXPECT_EQ(Bag().m_dicPackItem.Count(), 0);
    EXPECT_EQ(host->tips.size(), 1u);

    const std::int64_t onlyId = role->AddItemByID(2, 100, eType_Market, true);  // the market takes it as an item
    ASSERT_NE(Market().GetItemByOnlyeID(onlyId), nullptr);
    EXPECT_EQ(role->GetSliver(), 100);
    // An id without a row gives -1 as well, so -1 means that no item was stored, not that money
    // was added.
    EXPECT_EQ(role->AddItemByID(99, 1, eType_Pack, true), -1);

    role->SetCharAttr(eCharAttr_Money, 1999999998);
    host->tips.clear();
    // 1999999998 + 5 would be 2000000003; the sum stops at 2000000000. The tip is still shown
    // although part of the gain is lost.
    role->AddMaterial(1, 5, true);
    EXPECT_EQ(role->GetMoney(), 2000000000);
    EXPECT_EQ(host->tips.size(), 1u);
    // An amount of zero shows no tip, so the count stays at the one from the capped gain.
    role->AddMaterial(1, 0, true);
    EXPECT_EQ(host->tips.size(), 1u);
    role->RemoveItem(1, 2100000000, eType_Pack, false);  // at most what is held
    EXPECT_EQ(role->GetMoney(), 0);
    EXPECT_FALSE(CMainRole::CanAddToBag(2, 1));
    EXPECT_TRUE(CMainRole::CanAddToBag(kStone, 1));
}

TEST_F(MainRoleBagsTest, AMarketEquipmentCostsFourTimesItsMadePrice) {
    // Quality 1, gold 100: made at 1 * 100 * 0.6 = 60.
    const std::int64_t onlyId = role->AddItemByID(kSword, 1, eType_Market, false);
    ASSERT_NE(Market().GetItemByOnlyeID(onlyId), nullptr);
    // The made price of 60 times 4 gives 240. The same sword added to the bag below keeps 60, so
    // the factor belongs to the market and not to the item.
    EXPECT_EQ(Market().GetItemByOnlyeID(onlyId)->m_nPrice, 240);
    const std::int64_t bagId = role->AddItemByID(kSword, 1, eType_Pack, false);
    EXPECT_EQ(Bag().GetItemByOnlyeID(bagId)->m_nPrice, 60);
}

TEST_F(MainRoleBagsTest, MarketWeightsPickTheTypeWhoseRunningSumPassesTheDeal) {
    // The running sums are 0, 10, 10, 10, 15, and a type is picked when its sum is greater than
    // the deal. Deals 0 to 9 give type 1 and 10 to 14 give type 4. Type 0 has weight 0 and is not
    // picked even at deal 0, because 0 does not pass 0.
    const std::vector<std::int32_t> weights{0, 10, 0, 0, 5};
    auto row = CItemTable::Instance()->GetItemPair(kStone);
    for (std::int32_t d = 0; d < 15; ++d) {
        // The list records which types the lookup was called with, so the test also proves that no
        // other type was tried before the right one.
        std::vector<std::int32_t> asked;
        const auto pick = CMainRole::PickMarketItem(weights, d, [&](std::int32_t type) {
            asked.push_back(type);
            return row;
        });
        EXPECT_EQ(pick, row);
        EXPECT_EQ(asked, (std::vector<std::int32_t>{d < 10 ? 1 : 4})) << "d=" << d;
    }
    // Type 1 yields nothing: the pick passes to type 4; past the last type nothing is left.
    std::vector<std::int32_t> asked;
    const auto onlyFour = [&](std::int32_t type) {
        asked.push_back(type);
        return type == 4 ? row : nullptr;
    };
    EXPECT_EQ(CMainRole::PickMarketItem(weights, 3, onlyFour), row);
    // At deal 3 the sums of types 2 and 3, both 10, pass the deal too, yet they are skipped
    // because their own weight is 0. After type 1 gave nothing, type 4 is the next one asked.
    EXPECT_EQ(asked, (std::vector<std::int32_t>{1, 4}));
    // With its weight at 0, type 4 is not chosen although the lookup would have given a row for
    // it, so the pick ends empty.
    EXPECT_EQ(CMainRole::PickMarketItem({0, 10, 0, 0, 0}, 3, onlyFour), nullptr);
}

TEST_F(MainRoleBagsTest, TheRefillDealsSixPicksAndPricesThem) {
    Weights("0|0|10|5|0");
    // The player has to be set before the refill, since the market's rules ask it for a main hero
    // while the items are drawn.
    TableCommon::Instance().SetPlayer(std::make_unique<PlayerWithHero>());
    // One row per type fixes what a pick of that type gives, but not how the six picks divide
    // between the types. The loop below therefore judges an item by its id and expects no fixed
    // number of stones or swords.
    RandLists({}, {{eMT_Suit, kStone}, {eMT_Other, kSword}});
    role->ResetMarketPack(true);
    ASSERT_EQ(Market().m_dicPackItem.Count(), 6);
    for (const auto& item : Market().GetPackItems()) {
        if (item->m_nItemID == kStone) {  // no diamond price: priced in money at its gold
            EXPECT_TRUE(item->m_bIsMoney);
            EXPECT_EQ(item->m_nPrice, 5);
            // The count of 3 is the row's shop show count, not the number of times the stone was
            // drawn.
            EXPECT_EQ(item->m_nItemCount, 3);
        } else {  // equipment keeps the made item's flag: diamonds times quality
            EXPECT_FALSE(item->m_bIsMoney);
            // The diamond price 7 times quality 1 gives 7; the gold price of 100 plays no part
            // here.
            EXPECT_EQ(item->m_nPrice, 7);
        }
    }
}

TEST_F(MainRoleBagsTest, AWeightListOfAnotherLengthFillsFromTheWholeListAndStops) {
    // Two weights do not match the five market types, so the refill logs an error and draws from
    // the whole list. The lists per type are left empty below to show that they are not used.
    Weights("1|2");
    RandLists({kStone}, {});
    LogCapture log;
    role->ResetMarketPack(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refreshconsume.csv shoprate error"));
    EXPECT_EQ(Market().m_dicPackItem.Count(), 6);
    // A second error would be the one about used-up draws, so a count of one shows that the loop
    // ended on six items and not on its limit.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "the fill stopped when the market was full";

    // A list that yields nothing no longer keeps the fill going for ever.
    RandLists({}, {});
    // A fresh capture starts its count at zero, apart from the error of the first refill.
    LogCapture shortLog;
    role->ResetMarketPack(false);
    EXPECT_TRUE(shortLog.Contains(LogLevel::Error, "the market's random item list gave 0 items in " +
                                                       std::to_string(CMainRole::kMarketFallbackDraws) + " draws"));
    // The six stones of the first refill are gone too: a refill clears the market before it draws,
    // even when it then finds nothing. The two errors are the bad weights and the used-up draws.
    EXPECT_EQ(Market().m_dicPackItem.Count(), 0);
    EXPECT_EQ(shortLog.Count(LogLevel::Error), 2u);
}

TEST_F(MainRoleBagsTest, FreeCellsCountOnlyTheRewardsThatNeedOne) {
    // Three cells with two stacks pushed below leave one free cell, which the numbers in this test
    // are measured against.
    CommonXML::Instance().m_nBagMaxCount = 3;
    ItemLogicCommon::PushItem(Bag(), Item(kStone, 5, 1));
    ItemLogicCommon::PushItem(Bag(), Item(kSword, 1, 2));
    stage::OrderedMap<std::int32_t, std::int32_t> rewards;
    rewards.Add(kStone, 3);  // stackable and held: no cell
    rewards.Add(kPill, 1);   // not held: one cell
    EXPECT_TRUE(role->HaveNullBagCount(&rewards));
    rewards.Add(kSword, 1);  // exclusive: a cell
    rewards.Add(kLetter, 1);  // a task item not held: the task room
    // Pill and sword now ask for two cells and one is free. The stone joins its stack and the
    // letter is counted against the task room, so neither adds to the two.
    EXPECT_FALSE(role->HaveNullBagCount(&rewards));
    EXPECT_EQ(host->tips, (std::vector<std::string>{"bag full"}));
    // No reward list means nothing to place, which fits. The overload with a number compares it
    // directly with the one free cell: 0 and 1 fit, 2 does not.
    EXPECT_TRUE(role->HaveNullBagCount(nullptr));
    EXPECT_TRUE(role->HaveNullBagCount(1));
    EXPECT_FALSE(role->HaveNullBagCount(2));
    EXPECT_TRUE(role->HaveNullBagCount(0));
}

TEST_F(MainRoleBagsTest, AShortBagShowsTheMissingNumberWhenAsked) {
    ItemLogicCommon::PushItem(Bag(), Item(kStone, 2, 1));
    EXPECT_TRUE(role->CheckItem(kStone, 2, eType_Pack, true));
    EXPECT_FALSE(role->CheckItem(kStone, 5, eType_Pack, false));
    EXPECT_TRUE(host->tips.empty());
    EXPECT_FALSE(role->CheckItem(kStone, 5, eType_Pack, true));
    // The tip is string 12, the item's name and the shortfall, 5 wanted - 2 held = 3. The earlier
    // check with its last argument false failed in the same way but left no tip.
    EXPECT_EQ(host->tips, (std::vector<std::string>{"missing:Stone3"}));
    EXPECT_FALSE(role->CheckItem(kStone, 5, eType_Spoil, true));  // the tip is the bag's only
    EXPECT_FALSE(role->CheckItem(99, 1, eType_Pack, true));
    EXPECT_FALSE(role->CheckItem(2, 10, eType_Pack, true));  // silver: the material check
    // No silver is held, so the whole 10 is missing. The tip has the same form although the check
    // goes through the attribute and not the pack.
    EXPECT_EQ(host->tips.back(), "missing:Silver10");
}

TEST_F(MainRoleBagsTest, AServerStackAddsTheDifferenceAndAFirstGainOpensItsCodex) {
    S_CharItem record;
    record.ustItemID = kStone;
    record.ustItemCount = 7;
    record.nOnlyInt = 5;
    ItemLogicCommon::PushItem(Bag(), Item(kStone, 4, 5));
    // The record has the same only id as the stack in the bag, and its count is the new total, not
    // a gain: 4 becomes 7, not 11.
    role->AddServerItem(&record, eType_Pack, false);
    EXPECT_EQ(Bag().GetItemCount(kStone), 7);
    // The new mark is kept by only id, here 5, not by the item id 10. It stays until it is taken
    // away.
    EXPECT_TRUE(role->IsNewAddItem(5));
    role->RemoveNewAddItem(5);
    EXPECT_FALSE(role->IsNewAddItem(5));

    std::vector<logiccommontest::Cells> codex;
    // The codex has its own type names: the wine's item type is HeJiu but its codex type is Jiu.
    // The scroll gets no entry.
    const std::vector<std::pair<const char*, const char*>> entries{
        {"Skill", "11"}, {"DanYao", "12"}, {"Material", "10"}, {"Food", "13"}, {"Jiu", "14"}, {"Equip", "20"}};
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < entries.size(); ++i) ids.push_back(std::to_string(i + 1));
    for (std::size_t i = 0; i < entries.size(); ++i)
        codex.push_back({{"m_nID", ids[i]}, {"m_strType", entries[i].first}, {"m_nItemID", entries[i].second}});
    logiccommontest::Install<CTuJianTable, CTuJianTableFixture>(codex);
    // The codex is the player manager's main role's, not the bag's owner's.
    CMainRole& master = *host->role;
    EXPECT_TRUE(role->AddTuJianItem(kPill));
    EXPECT_FALSE(role->AddTuJianItem(kPill)) << "active already";
    EXPECT_FALSE(role->AddTuJianItem(kScroll)) << "no codex type";
    EXPECT_TRUE(master.IsActiveTuJian(6, kPill));
    // The gain went through role, yet its own codex has no list for type 6; the entry landed in
    // the manager's main role.
    EXPECT_EQ(role->GetActiveTuJian(6), nullptr);
    for (std::int32_t id : {kBook, kStone, kFood, kWine, kSword}) role->AddTuJianItem(id);
    const std::vector<std::pair<std::int32_t, std::int32_t>> types{
        {2, kBook}, {6, kPill}, {7, kStone}, {5, kFood}, {4, kWine}, {3, kSword}};
    for (const auto& [type, id] : types) {
        EXPECT_TRUE(master.IsActiveTuJian(type, id)) << id;
        // A count of one also shows that the refused second pill added no second entry.
        EXPECT_EQ(master.GetActiveTuJianCount(type), 1) << id;
    }
    host->DropRole();
    EXPECT_FALSE(role->AddTuJianItem(kBook)) << "no main role";
    // The new main role starts with an empty codex, so the pill found active below can come only
    // from the add that follows, not from the calls above.
    host->role = GamePlayerMgr::GetInstance().CreateMaster(logiccommontest::GameParts::kRoleUid);
    role->AddItemByID(kPill, 1, eType_Pack, false);
    role->AddItemByID(kBook, 1, eType_Spoil, false);  // only the bag offers the codex
    EXPECT_TRUE(host->role->IsActiveTuJian(6, kPill));
    EXPECT_EQ(host->role->GetActiveTuJianCount(2), 0);
}

TEST_F(MainRoleBagsTest, ServerItemsFeedTheFightResultAndTheFirstSkillGuide) {
    S_CharItem record;
    record.ustItemID = kBook;
    record.ustItemCount = 2;
    record.nOnlyInt = 6;
    GameMain::GetInstance().SetGameState(GameMain::eFight);
    role->AddServerItem(&record, eType_Pack, false);  // no result screen made: no booty
    DoneBattleLogic result;
    host->screens->registry[eUI_DoneBattle] = &result;
    // An add has already run while no result screen was registered. Resetting the caches lets the
    // next add look the screen up again instead of keeping the earlier empty answer.
    LogicInstanceCaches::ResetCaches();
    LogCapture log;
    // The record gets a new only id before a further add, so it arrives as a new stack; with the
    // old id an unchanged count would be a gain of 0.
    record.nOnlyInt = 9;
    role->AddServerItem(&record, eType_Pack, false);
    // The count is 2 and not 4, so the two books added before the screen existed were not made up
    // for later.
    EXPECT_EQ(result.GetDropItemTipsCount(kBook), 2);
    EXPECT_EQ(GuideChecks(log), 0u);

    // No guide over nor running and a main hero without a skill (none here).
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    record.nOnlyInt = 7;
    role->AddServerItem(&record, eType_Pack, false);
    EXPECT_EQ(GuideChecks(log), 1u);
    EXPECT_EQ(GuideData::GetInstance().CurGuideType(), eGuide_GuideType::eGuideType_GameMain);
    auto running = std::make_shared<CGuidePair>();
    // One step is enough for IsGuiding to be true. While that guide runs, the next book must not
    // start another check, so the count stays at 1.
    running->m_lstSteps = {1};
    GuideData::GetInstance().CurGuildPair(running);
    ASSERT_TRUE(GuideData::GetInstance().IsGuiding());
    record.nOnlyInt = 8;
    role->AddServerItem(&record, eType_Pack, false);
    EXPECT_EQ(GuideChecks(log), 1u);
    EXPECT_EQ(result.GetDropItemTipsCount(kBook), 2) << "the booty only in a fight";
    // A missing record must be ignored; the line passes by returning.
    role->AddServerItem(nullptr, eType_Pack, false);
}

TEST_F(MainRoleBagsTest, TheFishingItemRefillsASpentFishingCount) {
    CommonXML::Instance().m_nFishID = kStone;
    CommonXML::Instance().m_nFishCount = 5;
    // A count of 0 is a spent one. Adding the fishing item to the bag then sets it to the
    // configured 5, while the later add to the spoil pack leaves a count of 2 as it is.
    role->GetCharInfo().m_masterinfo->SetFishCount(0);
    role->AddItemByID(kStone, 1, eType_Pack, false);
    EXPECT_EQ(role->GetFishCount(), 5);
    role->GetCharInfo().m_masterinfo->SetFishCount(2);
    role->AddItemByID(kStone, 1, eType_Spoil, false);
    EXPECT_EQ(role->GetFishCount(), 2);
}

TEST_F(MainRoleBagsTest, AMoveThatTheTargetRefusesLeavesTheItemInTheSource) {
    // The sword goes in first and the stone second. That order matters below: had the refused move
    // taken the sword out and put it back at the end, the stone would be at the front.
    ItemLogicCommon::PushItem(*role->GetCangkuBag(), Item(kSword, 1, 8));
    ItemLogicCommon::PushItem(*role->GetCangkuBag(), Item(kStone, 1, 9));
    ItemLogicCommon::PushItem(Bag(), Item(kSword, 1, 8));  // the target already holds that only id
    EXPECT_FALSE(role->MoveItemToBag(8, eType_Spoil, eType_Pack));
    ASSERT_NE(role->GetCangkuBag()->GetItemByOnlyeID(8), nullptr);
    EXPECT_EQ(role->GetCangkuBag()->GetPackItems().front()->nOnlyInt, 8);  // in its old place
    EXPECT_TRUE(role->MoveItemToBag(9, eType_Spoil, eType_Pack));
    EXPECT_EQ(role->GetCangkuBag()->GetItemByOnlyeID(9), nullptr);
    EXPECT_EQ(Bag().GetItemCount(kStone), 1);
    // An only id that the source does not hold gives false as well, so false alone does not say
    // which side refused.
    EXPECT_FALSE(role->MoveItemToBag(42, eType_Spoil, eType_Pack));
}

// The trip costs one scroll or, by the shop row, 50 silver, and the role starts with 20 silver and
// no scroll. The loot is two stones under only id 3 with the temporary mark.
class ReturnToTownTest : public MainRoleBagsTest {
protected:
    void SetUp() override {
        MainRoleBagsTest::SetUp();
        CommonXML::Instance().m_nReturnCityItemID = kScroll;
        logiccommontest::Install<CShopTable, CShopTableFixture>(
            {{{"m_nID", "1"}, {"m_strType", "WuPin"}, {"m_nSubjectMatterID", "40"}, {"m_nPrice", "50"}}});
        auto loot = Item(kStone, 2, 3);
        loot->m_bIsTempItem = true;
        ItemLogicCommon::PushItem(Bag(), loot);
        role->SetCharAttr(eCharAttr_Sliver, 20);
    }
    // False means either that the loot is gone or that it was kept and lost its mark. A test that
    // needs to know which must also look at the count.
    bool LootMarked() { return Bag().GetItemByOnlyeID(3) != nullptr && Bag().GetItemByOnlyeID(3)->m_bIsTempItem; }
};

TEST_F(ReturnToTownTest, TooLittleSilverShowsTheShortfallAndStays) {
    role->ReturnMainCityCallBack(true);
    // 50 for the trip - 20 held = 30 short. The refusal comes before anything is changed: the loot
    // keeps its mark and no visit is counted.
    EXPECT_EQ(host->tips, (std::vector<std::string>{"short 30"}));
    EXPECT_TRUE(LootMarked());
    EXPECT_EQ(townVisits, 0);
    role->ReturnMainCityCallBack(false);
    EXPECT_TRUE(role->m_bForceMove);
}

TEST_F(ReturnToTownTest, AReturnItemPaysAndTheLootIsKept) {
    ItemLogicCommon::PushItem(Bag(), Item(kScroll, 2, 4));
    role->ReturnMainCityCallBack(true);
    EXPECT_EQ(Bag().GetItemCount(kScroll), 1);
    // With a scroll in the bag the silver is not touched, even though 20 would not have been
    // enough.
    EXPECT_EQ(role->GetSliver(), 20);
    EXPECT_FALSE(LootMarked());
    EXPECT_EQ(Bag().GetItemCount(kStone), 2);
    EXPECT_EQ(townVisits, 1);

    role->SetCharAttr(eCharAttr_Sliver, 70);  // no scroll left after a second trip: silver pays
    Bag().PopItemByID(kScroll, 1);
    role->ReturnMainCityCallBack(true);
    // 70 - 50 = 20. It equals the amount at the start by chance of the numbers; the silver was set
    // to 70 before this trip.
    EXPECT_EQ(role->GetSliver(), 20);
    EXPECT_EQ(townVisits, 2);
}

TEST_F(ReturnToTownTest, TheSecondBoxDropsTheLoot) {
    role->ReturnMainCityCallBack2(false);
    EXPECT_EQ(Bag().GetItemByOnlyeID(3), nullptr);
    EXPECT_EQ(townVisits, 1);

    auto loot = Item(kSword, 1, 6);
    loot->m_bIsTempItem = true;
    ItemLogicCommon::PushItem(Bag(), loot);
    ItemLogicCommon::PushItem(Bag(), Item(kSword, 1, 7));
    // The list decides what is removed, not the mark: 7 was unmarked and goes, while 6 was marked,
    // is not listed and stays with its mark cleared. The 0 in the list matches nothing.
    role->ClearSpoilPack_Server({7, 0});
    EXPECT_EQ(Bag().GetItemByOnlyeID(7), nullptr);
    EXPECT_FALSE(Bag().GetItemByOnlyeID(6)->m_bIsTempItem);
}

TEST_F(MainRoleBagsTest, RestoreSlotsMoveAnItemAndAnswerTheFirstEmptyOne) {
    ItemLogicCommon::PushItem(Bag(), Item(kPill, 3, 1));
    role->AddRestoreItem(kPill, 0);
    EXPECT_EQ(role->GetCanAddRestoreItemIndex(), 1);
    // Putting an item into a second slot empties its first one, so an item id stands in one slot
    // at a time. An empty slot reads as item id 0.
    role->AddRestoreItem(kPill, 1);
    EXPECT_EQ(role->GetRestoreItemID(0), 0);
    EXPECT_EQ(role->GetRestoreItemID(1), kPill);
    EXPECT_EQ(role->GetRestoreIndex(kPill), 1);
    ASSERT_NE(role->GetRestoreItem(1), nullptr);
    // The slot keeps the item id, and GetRestoreItem finds the bag's stack for it, here the one
    // with only id 1.
    EXPECT_EQ(role->GetRestoreItem(1)->nOnlyInt, 1);
    // The bun is not in the bag, yet the slot accepts it. With both slots taken there is no free
    // index, hence -1, and an index outside the slots reads as 0 like an empty one.
    role->AddRestoreItem(kFood, 0);
    EXPECT_EQ(role->GetCanAddRestoreItemIndex(), -1);
    EXPECT_EQ(role->GetRestoreItemID(5), 0);
    role->RemoveRestoreItemByID(kPill);
    EXPECT_FALSE(role->IsRestoreItem(kPill));
    EXPECT_EQ(role->GetCanAddRestoreItemIndex(), 1);
}

TEST_F(MainRoleBagsTest, IntensifyStopsAtTheMaximumAndStoresNoNegativeValue) {
    CCharItem sword;
    sword.m_nItemID = kSword;
    sword.m_nQuality = 6;
    sword.m_nPrice = 77;
    sword.lstBasePro.resize(2);
    // The second number is the current value and the third the maximum: 5 can rise to 8. The other
    // property has a maximum of -4 to test the lower limit.
    sword.lstBasePro[0].SetPro(1, 5, 8);
    sword.lstBasePro[1].SetPro(2, 3, -4);
    role->SetEquipItemIntensify(&sword, 99);
    EXPECT_EQ(sword.m_nQiangHuaLevel, 15);  // the maximum of quality 6
    // Asking for more than the maximum sets the level to 15 and leaves the property values and the
    // price as they were.
    EXPECT_EQ(sword.lstBasePro[0].GetProValue(), 5);
    EXPECT_EQ(sword.m_nPrice, 77);

    role->SetEquipItemIntensify(&sword, 2);  // made equipment: its maxima at scale 1
    EXPECT_EQ(sword.m_nQiangHuaLevel, 2);
    EXPECT_EQ(sword.lstBasePro[0].GetProValue(), 8);
    // The maximum of -4 is stored as 0, while the first property takes its full 8.
    EXPECT_EQ(sword.lstBasePro[1].GetProValue(), 0);
    EXPECT_NE(sword.m_nPrice, 77);
    sword.m_nQuality = 3;
    role->SetEquipItemIntensify(&sword, 11);
    // Quality 3 has the lower limit, so 11 becomes 10 where quality 6 would have allowed it.
    EXPECT_EQ(sword.m_nQiangHuaLevel, 10);
    role->SetEquipItemIntensify(nullptr, 1);
}

}  // namespace
