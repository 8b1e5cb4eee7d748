/*
 * Checks the player's item block: its two small slot lists, its custom skills, the bag stream and
 * the hand-over to and from server records. The block itself writes no body, so the tests move
 * bags either through WritePackData and ReadPackData or through the S_Pack and SItemDataInfo
 * records. Item and Pack build the server-side samples, whose values are later compared as JSON
 * text.
 */
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/Records/SItemDataInfo.h"

#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Data/eDBType.h"
#include "tests/Tervalo/PlayerData/PlayerDataTestSupport.h"

namespace {

class ItemDataInfoTest : public PlayerDataTest {};

S_CharItem Item(std::int64_t onlyId, int itemId) {
    S_CharItem item;
    item.nOnlyInt = onlyId;
    item.ustItemID = static_cast<std::uint16_t>(itemId);
    item.ustItemCount = 3;
    item.nQuality = 2;
    item.lstBasePro.emplace_back().SetData(1, 10, 20);
    item.lstRandPro.emplace_back().SetData(3, 5, 0);
    item.lstHole = {0, 5001};
    item.bLock = true;
    return item;
}

S_Pack Pack(int type) {
    S_Pack pack;
    pack.eCurPackType = type;
    pack.dicPackItem.Set(11, Item(11, 501));
    pack.dicPackItem.Set(12, Item(12, 502));
    return pack;
}

TEST_F(ItemDataInfoTest, HeaderOnlyAndAFileRoundTripLeavesTheBags) {
    ItemDataInfo block(nullptr);
    S_Pack pack = Pack(eType_Pack);
    block.m_cItemBag.SetServerData(&pack);
    EXPECT_TRUE(Body(block).empty());
    std::int32_t consumed = -1;
    EXPECT_TRUE(ReadBody(block, Sample("base_fresh"), 1, &consumed));
    // The block accepts the file body at version 1 without taking a byte, and the two items
    // already in the bag stay.
    EXPECT_EQ(consumed, 0);
    EXPECT_EQ(block.m_cItemBag.m_dicPackItem.Count(), 2);
}

TEST_F(ItemDataInfoTest, RestorativeAndSearchSlots) {
    ItemDataInfo block(nullptr);
    block.m_lstTakeRestoreItem = {501, 0};
    // Item 501 sat in slot 0, so adding it at slot 1 moves it instead of listing it twice.
    block.AddRestoreItem(501, 1);
    EXPECT_EQ(block.m_lstTakeRestoreItem, (std::array<std::int32_t, 2>{0, 501}));
    block.AddRestoreItem(501, 5);  // outside: only the old slot empties
    EXPECT_EQ(block.m_lstTakeRestoreItem, (std::array<std::int32_t, 2>{0, 0}));
    // Slot 0 holds -1 and is reported as free; with 3 and 7 both slots are taken and the answer is
    // -1.
    block.m_lstTakeRestoreItem = {-1, 7};
    EXPECT_EQ(block.GetCanAddRestoreItemIndex(), 0);
    block.m_lstTakeRestoreItem = {3, 7};
    EXPECT_EQ(block.GetCanAddRestoreItemIndex(), -1);
    EXPECT_EQ(block.GetRestoreItem(2), 0);
    block.RemoveRestoreItemByID(7);
    EXPECT_FALSE(block.IsRestoreItem(7));

    block.AddSearchItem(900, 4);
    block.AddSearchItem(900, 0);
    EXPECT_EQ(block.GetSearchIndex(900), 0);
    EXPECT_EQ(block.GetSearchOnlyID(4), 0);
    EXPECT_EQ(block.GetSearchOnlyID(-1), 0);
    block.RemoveSearchItemByIndex(0);
    EXPECT_FALSE(block.IsSearchItem(900));
}

TEST_F(ItemDataInfoTest, ServerDataFillsTheSlotsItHasAndKeepsTheFirstOfARepeatedSkill) {
    ItemDataInfo block(nullptr);
    block.m_lstTakeRestoreItem = {1, 2};
    block.m_lstSearchItem = {1, 2, 3, 4, 5};
    SItemDataInfo info;
    info.lstTakeRestoreItem = {501};
    info.lstSearchItem = {9, 8, 7, 6, 5, 4, 3};
    info.strJ6 = std::vector<std::optional<S_CustomSkill>>(2);
    (*info.strJ6)[0].emplace().strJ1 = "77";
    (*info.strJ6)[0]->strJ3 = "first";
    (*info.strJ6)[1].emplace().strJ1 = "77";
    (*info.strJ6)[1]->strJ3 = "second";
    info.InitJson();
    // Both lists are filled again after InitJson, so what SetServerData sees does not depend on
    // what InitJson made of them.
    info.lstTakeRestoreItem = {501};
    info.lstSearchItem = {9, 8, 7, 6, 5, 4, 3};
    block.SetServerData(info);
    // One restorative is sent for two slots, so slot 1 keeps its old 2; seven search entries are
    // sent for five slots, so the trailing 4 and 3 are dropped. A short server list thus does not
    // clear the remaining slots.
    EXPECT_EQ(block.m_lstTakeRestoreItem, (std::array<std::int32_t, 2>{501, 2}));
    EXPECT_EQ(block.m_lstSearchItem, (std::array<std::int64_t, 5>{9, 8, 7, 6, 5}));
    ASSERT_EQ(block.m_mapCustomSkill.Count(), 1);
    EXPECT_EQ(block.m_mapCustomSkill.Get(77).strSkillName.Value(), "first");

    S_CustomSkill again;
    again.lOnlyID = 77;
    again.strSkillName = "changed";
    // A known id returns true although the new name is not stored. The result tells that the skill
    // is there, not that it was changed.
    EXPECT_TRUE(block.AddCustomSkill(&again));
    EXPECT_EQ(block.m_mapCustomSkill.Get(77).strSkillName.Value(), "first");
    EXPECT_FALSE(block.AddCustomSkill(nullptr));
}

TEST_F(ItemDataInfoTest, BagStreamFramesEachItemWithItsHeader) {
    DataBlockFactoryManager registry;
    // The factory lambda captures the registry by reference and the block gets its address, so the
    // registry is declared first and destroyed last.
    registry.RegEntityFactory("charitem", eDB_CharItem, [&](int, int) { return std::make_unique<CCharItem>(&registry); });
    ItemDataInfo block(&registry);
    CPack bag;
    auto item = std::make_shared<CCharItem>(&registry);
    item->nOnlyInt = 5;
    bag.AddItem(item);
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    block.WritePackData(w, bag);
    // count 1; "charitem", version 1; no body.
    EXPECT_EQ(stage::ToHex(memory->ToArray()), "01000000" "08000000" "636861726974656d" "01000000");

    // An item stored under version 7 reads at 7 and ends at its own 1.
    const std::vector<std::uint8_t> older = externaltool::FromHex("01000000" "08000000" "636861726974656d" "07000000");
    StreamWrapper r(older);
    CPack back;
    ASSERT_TRUE(block.ReadPackData(r, back));
    ASSERT_EQ(back.m_dicPackItem.Count(), 1);
    EXPECT_EQ(back.m_dicPackItem.begin()->second->m_uVersion, 1u);
    EXPECT_EQ(back.m_dicPackItem.begin()->second->m_strBlockType, "charitem");

    const std::vector<std::uint8_t> huge = externaltool::FromHex("ffffff7f");
    StreamWrapper bad(huge);
    EXPECT_FALSE(block.ReadPackData(bad, back));
}

TEST_F(ItemDataInfoTest, ItemsAndBagsRoundTripThroughTheirServerRecords) {
    S_Pack pack = Pack(eType_Shop);
    pack.WriteJson();
    CPack bag;
    bag.SetServerData(&pack);
    EXPECT_EQ(bag.m_ePackType, eType_Shop);
    S_Pack back;
    back.InitLocalData(&bag);
    back.WriteJson();
    std::string a, b;
    pack.WriteJsonBody(a);
    back.WriteJsonBody(b);
    EXPECT_EQ(a, b);
    // Guards against two texts that are equal just because both lack the item details.
    EXPECT_NE(a.find("5001"), std::string::npos);

    ItemDataInfo block(nullptr);
    SItemDataInfo info;
    info.cShopBag = pack;
    block.SetServerData(info);
    SItemDataInfo local;
    local.InitLocalData(&block);
    ASSERT_TRUE(local.cShopBag);
    EXPECT_EQ(local.cShopBag->dicPackItem.Count(), 2);
    // Neither list was filled in the incoming record, yet the outgoing one gets both at full
    // length, 2 and 5, because the block holds fixed arrays.
    EXPECT_EQ(local.lstTakeRestoreItem.size(), 2u);
    EXPECT_EQ(local.lstSearchItem.size(), 5u);
}

}  // namespace
