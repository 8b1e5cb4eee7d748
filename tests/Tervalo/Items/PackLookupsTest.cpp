// The container's lookups and lists: the null and empty answers the callers
// tell apart, the part and skill tables, the making skills' materials, the
// sell list with its wide money sum, the counted pop, the duplicate refill
// and the sort.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillMatTableFixture.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/enumPartId.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"

namespace {

using logiccommontest::Install;
using Ids = std::vector<std::int32_t>;

// The ids here are written again as text in the table rows SetUp installs, so a changed constant
// needs its rows changed too. The tests use 99 as the id of an item that has no row; keep it out
// of the table.
constexpr std::int32_t kStone = 10;  // material, cooking by its child type
constexpr std::int32_t kHerb = 11;   // material, alchemy by its material row
constexpr std::int32_t kPill = 12;   // restoring pill
constexpr std::int32_t kOre = 13;    // material of no making skill
constexpr std::int32_t kShoe = 20, kArmour = 21, kWeapon = 22, kNecklace = 23, kRing = 24, kBangle = 25;
constexpr std::int32_t kSuitBlade = 26;
constexpr std::int32_t kFistBook = 30;  // outer skill of child type 2
constexpr std::int32_t kStepBook = 31;  // movement skill
constexpr std::int32_t kCustomBook = 40;

// Each test runs on four small tables that SetUp installs and fills its own containers through
// InitBag. Item builds one entry, Stocked a bag with one of each kind, and IdsOf turns a result
// into item ids for comparison. The rows, the entry order in Stocked and the expected lists depend
// on each other, so a new row or item can change several tests.
class PackLookupsTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        // The custom skill manager starts empty, which is why the custom book counts as a book
        // without a record in the skill type test.
        GameCustomSkillMgr::ResetInstance();
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "10"}, {"m_strType", "Material"}, {"m_strChildType", "PengRen"}},
            {{"m_nID", "11"}, {"m_strType", "Material"}},
            {{"m_nID", "12"}, {"m_strType", "DanYao"}, {"m_strChildType", "Restore"}},
            {{"m_nID", "13"}, {"m_strType", "Material"}},
            {{"m_nID", "20"}, {"m_strType", "Equip"}, {"m_strEquipType", "Shoe"}},
            {{"m_nID", "21"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}},
            {{"m_nID", "22"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}},
            {{"m_nID", "23"}, {"m_strType", "Equip"}, {"m_strEquipType", "Necklace"}},
            {{"m_nID", "24"}, {"m_strType", "Equip"}, {"m_strEquipType", "Ring"}},
            {{"m_nID", "25"}, {"m_strType", "Equip"}, {"m_strEquipType", "Accessory"}},
            {{"m_nID", "26"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}, {"m_nSuitID", "8"}},
            {{"m_nID", "30"}, {"m_strType", "Skill"}},
            {{"m_nID", "31"}, {"m_strType", "Skill"}},
            {{"m_nID", "40"}, {"m_strType", "ZCWuXue"}},
        });
        // The suit blade, 26, has no row here on purpose: its level can then come only from the
        // item itself, which the part test uses to tell the two sources of a level apart.
        Install<CEquipTable, CEquipTableFixture>({
            {{"m_nID", "20"}, {"m_nlevel", "10"}}, {{"m_nID", "21"}, {"m_nlevel", "10"}},
            {{"m_nID", "22"}, {"m_nlevel", "30"}}, {{"m_nID", "23"}, {"m_nlevel", "10"}},
            {{"m_nID", "24"}, {"m_nlevel", "10"}}, {{"m_nID", "25"}, {"m_nlevel", "10"}},
        });
        // The ore, 13, has a row without any flag and the stone, 10, has no row at all. So a row
        // alone does not make a material usable, and the stone can be found only by its child
        // type.
        Install<CLiveSkillMatTable, CLiveSkillMatTableFixture>({
            {{"m_nItemID", "11"}, {"m_bIsLianDan", "True"}},
            {{"m_nItemID", "13"}},
        });
        Install<CSkillTable, CSkillTableFixture>({
            {{"m_nID", "30"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"}},
            {{"m_nID", "31"}, {"m_strType", "ShenFa"}, {"m_strChildType", "BoJi"}},
        });
    }
    // The static table pointers are cleared before the parent's tear-down, so a later test does
    // not find these rows.
    void TearDown() override {
        GameCustomSkillMgr::ResetInstance();
        CEquipTable::m_instance = nullptr;
        CLiveSkillMatTable::m_instance = nullptr;
        CSkillTable::m_instance = nullptr;
        LogicCommonFixture::TearDown();
    }
    // Quality defaults to 0, which the sell list does not take, so the sell tests pass a quality
    // for the items they expect to see listed.
    static std::shared_ptr<CCharItem> Item(std::int32_t id, std::int64_t onlyId, std::int32_t count = 1,
                                           std::int32_t quality = 0) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = id;
        item->nOnlyInt = onlyId;
        item->m_nItemCount = count;
        item->m_nQuality = quality;
        return item;
    }
    // Null and an empty list both come out as an empty vector here. Where a test has to tell them
    // apart it compares with std::nullopt or asks has_value() instead. The order of the list is
    // kept.
    static Ids IdsOf(const std::optional<CPack::ItemList>& list) {
        Ids ids;
        if (list) {
            for (const auto& item : *list) ids.push_back(item->m_nItemID);
        }
        return ids;
    }
    // Every equipment item, a suit blade, the materials, a pill and the books.
    static CPack Stocked() {
        // Only ids run from 101 for the shoe to 114 for the custom book, in the order of the loop.
        // The expected lists follow this order, for example the herb (109) before the pill (110).
        CPack bag(eType_Spoil);
        std::int64_t onlyId = 100;
        for (const std::int32_t id : {kShoe, kArmour, kWeapon, kNecklace, kRing, kBangle, kSuitBlade, kStone, kHerb,
                                      kPill, kOre, kFistBook, kStepBook, kCustomBook})
            bag.InitBag(Item(id, ++onlyId));
        // Item does not read the item table, so the suit id of the row has to be set on the item
        // by hand.
        bag.GetItemByItemID(kSuitBlade)->m_nSuitID = 8;
        return bag;
    }
};

// The two values lie just past and well past the last type with room. Both must give no room
// instead of some default capacity.
TEST_F(PackLookupsTest, ATypeAboveFourHasNoRoom) {
    for (const int type : {5, 9}) {
        CPack none(static_cast<ePackType>(type));
        EXPECT_EQ(ItemLogicCommon::GetNullBagCount(none), 0) << type;
        EXPECT_FALSE(ItemLogicCommon::CanAddItem(none)) << type;
    }
}

// A result of 0 means the pop was done, 4 that the only id is not held and 9 that the held item
// has no table row. The stack goes from 10 to 6 with the first pop, and the second pop takes
// exactly the rest, which removes the entry.
TEST_F(PackLookupsTest, TheCountedPopReducesOrRemovesTheItem) {
    CPack bag(eType_Spoil);
    bag.InitBag(Item(kStone, 1, 10));
    bag.InitBag(Item(kWeapon, 2));
    bag.InitBag(Item(99, 3, 5));  // the item table lacks it
    EXPECT_EQ(bag.PopItemCountByOnlyID(42, 1), 4);
    EXPECT_EQ(bag.PopItemCountByOnlyID(3, 1), 9);
    EXPECT_EQ(bag.PopItemCountByOnlyID(1, 4), 0);
    EXPECT_EQ(bag.GetItemByOnlyeID(1)->m_nItemCount, 6);
    EXPECT_EQ(bag.PopItemCountByOnlyID(1, 6), 0);
    EXPECT_EQ(bag.GetItemByOnlyeID(1), nullptr) << "all of it: removed";
    bag.InitBag(Item(kStone, 4, 3));
    // The entry goes even though the pop falls short, 3 held against 5 asked, so the non-zero
    // result is the caller's only sign of it.
    EXPECT_EQ(bag.PopItemCountByOnlyID(4, 5), 2) << "fewer than asked: removed with 2";
    EXPECT_FALSE(bag.IsHaveItemByOnlyID(4));
    // Equipment is not counted: asking for 7 of a single weapon removes it and still gives 0.
    EXPECT_EQ(bag.PopItemCountByOnlyID(2, 7), 0) << "exclusive: whole";
    // What is left is the item without a row, which the refused pop did not touch.
    EXPECT_EQ(bag.m_dicPackItem.Count(), 1);
}

TEST_F(PackLookupsTest, TheRefillKeepsTheFirstItemOfAnOnlyIdAndLogsTheSecond) {
    CPack bag(eType_Pack);
    // The capture has to exist before the refill, or the logged error would be missed.
    stage::LogCapture log;
    bag.InitBag(Item(kStone, 5, 1));
    bag.InitBag(Item(kHerb, 5, 2));
    // A null item is skipped without a message: the error count of 1 below belongs to the repeated
    // only id alone.
    bag.InitBag(nullptr);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "has this item,onlyid = 5"));
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
    EXPECT_EQ(bag.m_dicPackItem.Count(), 1);
    EXPECT_EQ(bag.GetItemByOnlyeID(5)->m_nItemID, kStone);
}

// Two items overlap only when both exist, share an item id, have a table row and are of a
// stackable type. The sword fails even against itself because it is equipment, and the two items
// of id 99 fail for want of a row.
TEST_F(PackLookupsTest, OverlapAndTheStackLookups) {
    const auto a = Item(kStone, 1), b = Item(kStone, 2), sword = Item(kWeapon, 3), other = Item(kHerb, 4);
    const auto empty = Item(0, 5), unknown = Item(99, 6), unknown2 = Item(99, 7);
    EXPECT_TRUE(CPack::CanOverlap(a.get(), b.get()));
    EXPECT_FALSE(CPack::CanOverlap(a.get(), other.get()));
    EXPECT_FALSE(CPack::CanOverlap(sword.get(), sword.get()));
    EXPECT_FALSE(CPack::CanOverlap(empty.get(), empty.get()));
    EXPECT_FALSE(CPack::CanOverlap(unknown.get(), unknown2.get()));
    EXPECT_FALSE(CPack::CanOverlap(nullptr, a.get()));

    CPack bag(eType_SpoilExp);
    bag.InitBag(Item(kStone, 1, 1200, 2));
    bag.InitBag(Item(kStone, 2, 500, 3));
    bag.InitBag(Item(kStone, 3, 100, 2));
    // Quality 0 stands for any quality, so the first stone in the bag is returned although its
    // quality is 2.
    EXPECT_EQ(bag.GetItemByItemID_Quality(kStone, 0)->nOnlyInt, 1);
    EXPECT_EQ(bag.GetItemByItemID_Quality(kStone, 3)->nOnlyInt, 2);
    EXPECT_EQ(bag.GetItemByItemID_Quality(kStone, 4), nullptr);
    // Only the stacks of quality 2 are looked at, 1200 and 100. Adding nothing to 1200 still
    // leaves it above the limit, so the second one is chosen.
    EXPECT_EQ(bag.GetCanAddItemByItemID(kStone, 0, 2)->nOnlyInt, 3) << "1200 is past 999 already";
    // The limit itself is allowed: 500 + 499 = 999 fits.
    EXPECT_EQ(bag.GetCanAddItemByItemID(kStone, 499, 0)->nOnlyInt, 2);
    // No stack has room: 1200 is over already, 500 + 900 = 1400 and 100 + 900 = 1000.
    EXPECT_EQ(bag.GetCanAddItemByItemID(kStone, 900, 0), nullptr);
    EXPECT_TRUE(bag.IsHaveItemById(kStone));
    EXPECT_FALSE(bag.IsHaveItemById(kHerb));
    EXPECT_EQ(bag.GetItemByItemID_Quality(-1, 0), nullptr);
}

TEST_F(PackLookupsTest, TheSellListSumsItsMoneyWideAndTellsNullFromEmpty) {
    CPack bag(eType_Pack);
    // Money starts at -1 to show that the call sets it to 0 even when it returns null.
    std::int32_t money = -1;
    const Ids two{2};
    EXPECT_EQ(bag.GetItemListByTypeQuality(eItem_Type::eType_Material, &two, money, false, false), std::nullopt)
        << "no material held";
    EXPECT_EQ(money, 0);
    // Each of the two stacks is worth 1500 x 1,000,000 = 1,500,000,000. One fits an int32 but the
    // two together do not, so the sum has to be made in a wider type before it is limited.
    auto big = Item(kStone, 1, 1500, 2);
    big->m_nPrice = 1000000;
    auto big2 = Item(kHerb, 2, 1500, 2);
    big2->m_nPrice = 1000000;
    auto locked = Item(kOre, 3, 4, 2);
    locked->m_nPrice = 5;
    locked->m_bIsLock = true;
    auto free = Item(kOre, 4, 0, 2);  // no count: no money
    free->m_nPrice = 5;
    for (auto item : {big, big2, locked, free, Item(kStone, 5, 1, 0), Item(kStone, 6, 1, 3), Item(kWeapon, 7, 1, 2)})
        bag.InitBag(item);

    money = -1;
    // A null quality list gives null although materials are held, while the empty list below gives
    // an empty result. Callers may rely on that difference.
    EXPECT_EQ(bag.GetItemListByTypeQuality(eItem_Type::eType_Material, nullptr, money, false, false), std::nullopt);
    EXPECT_EQ(money, 0);
    const Ids none;
    const auto empty = bag.GetItemListByTypeQuality(eItem_Type::eType_Material, &none, money, false, false);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(money, 0);
    // The last flag leaves out locked items. Of the two ores only the one without a count is
    // listed, and it adds no money.
    const auto taken = bag.GetItemListByTypeQuality(eItem_Type::eType_Material, &two, money, false, true);
    EXPECT_EQ(IdsOf(taken), (Ids{kStone, kHerb, kOre}));
    EXPECT_EQ(money, std::numeric_limits<std::int32_t>::max()) << "3,000,000,000 is held to the int32 maximum";
    // Two more stones are held, one of quality 0 and one of quality 3. Only the second is listed,
    // although 0 is among the qualities asked for.
    const Ids zero{0, 3};
    EXPECT_EQ(IdsOf(bag.GetItemListByTypeQuality(eItem_Type::eType_Material, &zero, money, false, false)), (Ids{kStone}))
        << "quality 0 is never taken";
}

// The first flag leaves out suit items, the second locked ones. With both off all three blades are
// listed and the money is 70 + 30, since the locked one has no price set. With both on only the
// plain sword and its 70 remain.
TEST_F(PackLookupsTest, TheSellListLeavesOutLockedAndSuitItemsOnRequest) {
    CPack bag(eType_Pack);
    auto sword = Item(kWeapon, 1, 1, 4);
    sword->m_nPrice = 70;
    auto suit = Item(kSuitBlade, 2, 1, 4);
    suit->m_nPrice = 30;
    auto locked = Item(kWeapon, 3, 1, 4);
    locked->m_bIsLock = true;
    for (auto item : {sword, suit, locked}) bag.InitBag(item);
    const Ids four{4};
    std::int32_t money = 0;
    EXPECT_EQ(IdsOf(bag.GetItemListByTypeQuality(eItem_Type::eType_ZhuangBei, &four, money, false, false)),
              (Ids{kWeapon, kSuitBlade, kWeapon}));
    EXPECT_EQ(money, 100);
    EXPECT_EQ(IdsOf(bag.GetItemListByTypeQuality(eItem_Type::eType_ZhuangBei, &four, money, true, true)), (Ids{kWeapon}));
    EXPECT_EQ(money, 70);
}

TEST_F(PackLookupsTest, PartsGiveTheirEquipmentTypeAndLevelsLimitThem) {
    CPack bag = Stocked();
    const std::pair<std::int32_t, std::int32_t> parts[] = {{eShoePart, kShoe},      {eArmourPart, kArmour},
                                                           {eAccouterment, kNecklace}, {eRing, kRing},
                                                           {erBangle, kBangle}};
    // A level of -1 means no limit. Each of these parts has exactly one fitting item in the
    // stocked bag, while the weapon part has two.
    for (const auto& [part, id] : parts)
        EXPECT_EQ(IdsOf(ItemLogicCommon::getItemListByPart(bag, part, -1)), (Ids{id})) << part;
    EXPECT_EQ(IdsOf(ItemLogicCommon::getItemListByPart(bag, eWeaponItemPart, -1)), (Ids{kWeapon, kSuitBlade}));
    // A part outside the known range gives null, not an empty list.
    EXPECT_EQ(ItemLogicCommon::getItemListByPart(bag, eMaxPart, -1), std::nullopt);
    EXPECT_EQ(ItemLogicCommon::getItemListByPart(bag, -1, -1), std::nullopt);
    // The weapon's row is level 30; the suit blade counts its own level.
    bag.GetItemByItemID(kSuitBlade)->m_nLevel = 5;
    EXPECT_EQ(IdsOf(ItemLogicCommon::getItemListByPart(bag, eWeaponItemPart, 5)), (Ids{kSuitBlade}));
    // The limit includes the level itself: 5 takes the blade of level 5, and 4 leaves nothing,
    // which is reported as null.
    EXPECT_EQ(ItemLogicCommon::getItemListByPart(bag, eWeaponItemPart, 4), std::nullopt);
    EXPECT_EQ(IdsOf(ItemLogicCommon::getItemListByPart(bag, eWeaponItemPart, 30)), (Ids{kWeapon, kSuitBlade}));

    // The blade's own level of 5 does not count here, although the list above takes it: with 29
    // the answer is false, and only the weapon's row of level 30 makes it true. The two methods
    // read the level differently.
    EXPECT_FALSE(ItemLogicCommon::IsHaveEquipItem(bag, eWeaponItemPart, 29));
    EXPECT_TRUE(ItemLogicCommon::IsHaveEquipItem(bag, eWeaponItemPart, 30));
    EXPECT_TRUE(ItemLogicCommon::IsHaveEquipItem(bag, eShoePart, 10));
    EXPECT_FALSE(ItemLogicCommon::IsHaveEquipItem(bag, eMaxPart, 100));
}

// Each material can be reached by one route only, so a failure shows which one broke. The ore's
// row has no flag and therefore appears in none of the lists.
TEST_F(PackLookupsTest, MakingSkillsTakeMaterialsByTheirRowOrChildType) {
    const CPack bag = Stocked();
    EXPECT_EQ(IdsOf(bag.getLiveSkillItemListByChildType(3)), (Ids{kStone})) << "cooking by the child type";
    EXPECT_EQ(IdsOf(bag.getLiveSkillItemListByChildType(2)), (Ids{kHerb})) << "alchemy by the material row";
    EXPECT_EQ(bag.getLiveSkillItemListByChildType(1), std::nullopt);
    EXPECT_EQ(bag.getLiveSkillItemListByChildType(4), std::nullopt) << "growing takes nothing";
    EXPECT_EQ(bag.getLiveSkillItemListByChildType(0), std::nullopt);
}

TEST_F(PackLookupsTest, SkillBooksBySkillTypeChildTypeAndQuality) {
    CPack bag = Stocked();
    bag.GetItemByItemID(kFistBook)->m_nQuality = 2;
    bag.GetItemByItemID(kStepBook)->m_nQuality = 4;
    EXPECT_EQ(IdsOf(ItemLogicCommon::getSkillListByType(bag, 1, 2)), (Ids{kFistBook}));
    EXPECT_EQ(ItemLogicCommon::getSkillListByType(bag, 1, 1), std::nullopt) << "type 1 asks for the child type";
    EXPECT_EQ(IdsOf(ItemLogicCommon::getSkillListByType(bag, 2, 9)), (Ids{kStepBook})) << "other types do not";
    EXPECT_EQ(ItemLogicCommon::getSkillListByType(bag, 4, 0), std::nullopt) << "a custom book without its record";
    const Ids qualities{2, 3};
    // The item's quality must be one of those listed: the first book has 2, the second has 4 and
    // drops out. Without a list the result is null.
    EXPECT_EQ(IdsOf(ItemLogicCommon::GetSkillByQuality(bag, 1, 2, &qualities)), (Ids{kFistBook}));
    EXPECT_EQ(ItemLogicCommon::GetSkillByQuality(bag, 2, 0, &qualities), std::nullopt);
    EXPECT_EQ(ItemLogicCommon::GetSkillByQuality(bag, 1, 2, nullptr), std::nullopt);
    // The bound is exclusive, so 4 gives the book of quality 2 but not the one of quality 4, and 5
    // gives both. GetSkillListByOnlyQuality compares for equality instead.
    EXPECT_EQ(IdsOf(bag.GetSkillListByQuality(4)), (Ids{kFistBook}));
    EXPECT_EQ(IdsOf(bag.GetSkillListByQuality(5)), (Ids{kFistBook, kStepBook}));
    EXPECT_EQ(IdsOf(bag.GetSkillListByOnlyQuality(4)), (Ids{kStepBook}));
    EXPECT_EQ(bag.GetSkillListByOnlyQuality(3), std::nullopt);
}

TEST_F(PackLookupsTest, ListsByTypeIdChildTypeAndSuit) {
    CPack bag = Stocked();
    bag.InitBag(Item(99, 900));  // no row
    EXPECT_EQ(IdsOf(bag.getItemListByType(eItem_Type::eType_DanYao)), (Ids{kPill}));
    EXPECT_EQ(bag.getItemListByType(eItem_Type::eType_Food), std::nullopt);
    // The Max type works as no filter on the type, but an item still needs a row: 15 are held and
    // 14 are listed.
    EXPECT_EQ(bag.getItemListByType(eItem_Type::eType_Max)->size(), 14u) << "every item with a row";
    // For child types Max means any child type at all, and only the stone and the pill have one in
    // their rows.
    EXPECT_EQ(IdsOf(bag.getItemListByChildType(eItem_ChildType::eChildType_Max)), (Ids{kStone, kPill}));
    EXPECT_EQ(IdsOf(bag.getItemListByChildType(eItem_ChildType::eChildType_Restore)), (Ids{kPill}));
    EXPECT_EQ(IdsOf(bag.GetItemListOfUseBattle()), (Ids{kPill}));
    // This list is not optional, so an empty bag gives an empty list and callers need no null
    // test.
    EXPECT_TRUE(CPack(eType_Pack).GetItemListOfUseBattle().empty());

    bag.InitBag(Item(kStone, 901));
    // The skip list holds only ids, not item ids: of the two stones just the one added last is
    // left out.
    const std::vector<std::int64_t> skip{901};
    EXPECT_EQ(bag.getItemListByID(kStone, &skip)->size(), 1u);
    EXPECT_EQ(bag.getItemListByID(kStone, nullptr)->size(), 2u);
    EXPECT_EQ(bag.getItemListByID(0, nullptr), std::nullopt);
    // The result follows the order of the bag, not of the request, and the ids 0 and -1 are passed
    // over. A request with nothing else in it gives null, as below.
    const Ids picked{kPill, 0, -1, kHerb};
    EXPECT_EQ(IdsOf(bag.getItemListByList(&picked)), (Ids{kHerb, kPill}));
    const Ids bad{0, -1};
    EXPECT_EQ(bag.getItemListByList(&bad), std::nullopt);
    EXPECT_EQ(bag.getItemListByList(nullptr), std::nullopt);

    CPack plain(eType_Pack);
    plain.InitBag(Item(kWeapon, 1));
    EXPECT_EQ(plain.getItemListBySuit(0), std::nullopt) << "no suit equipment";
    EXPECT_EQ(plain.GetBagSuitList(), std::nullopt);
    auto blade = Item(kSuitBlade, 2);
    blade->m_nSuitID = 8;
    blade->m_nQiangHuaLevel = 5;
    plain.InitBag(blade);
    // The argument is the only id of the item to leave out. Null means that the bag has no suit
    // equipment, an empty list that it has some but none other than this item.
    ASSERT_TRUE(plain.getItemListBySuit(2).has_value());
    EXPECT_TRUE(plain.getItemListBySuit(2)->empty()) << "without the item itself: empty, not null";
    // The bag holds the same object, so the change shows at once. Only getItemListBySuit passes
    // over temporary items; the suit list and the suit count below still include the blade.
    blade->m_bIsTempItem = true;
    EXPECT_TRUE(plain.getItemListBySuit(0)->empty()) << "temporary items are left out";
    EXPECT_EQ(IdsOf(plain.GetBagSuitList()), (Ids{kSuitBlade}));
    EXPECT_EQ(plain.GetSuitItemCount(), 1);
    // Items at or above the level are counted: 5 finds the blade alone, 0 also the plain weapon.
    EXPECT_EQ(plain.GetEquipIntensifyCntByLv(5), 1);
    EXPECT_EQ(plain.GetEquipIntensifyCntByLv(0), 2);
}

TEST_F(PackLookupsTest, SortingKeepsEveryItemWithinTheContainer) {
    CPack one(eType_Pack);
    one.InitBag(Item(kStone, 7, 3));
    one.SortBag();
    ASSERT_EQ(one.m_dicPackItem.Count(), 1);
    EXPECT_EQ(one.GetItemByOnlyeID(7)->m_nItemCount, 3);

    CPack unknown(eType_Pack);
    // The ids run from 900 to 906, so several entries share an id and none has a row. Sorting must
    // neither drop nor merge them, and each only id is looked up afterwards.
    for (std::int64_t id = 1; id <= 40; ++id) unknown.InitBag(Item(static_cast<std::int32_t>(900 + id % 7), id));
    unknown.SortBag();
    EXPECT_EQ(unknown.m_dicPackItem.Count(), 40);
    for (std::int64_t id = 1; id <= 40; ++id) EXPECT_TRUE(unknown.IsHaveItemByOnlyID(id)) << id;
}

}  // namespace
