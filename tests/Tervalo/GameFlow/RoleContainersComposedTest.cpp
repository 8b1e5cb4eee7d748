// The containers with a main role: the game's suit count of the shared
// helpers, the look-up in the role's container of a type, the special
// weapon's own level while the role's switch is on and the custom-skill
// books by their records.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/enumPartId.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

// Two kinds of look-up in ItemLogicCommon are tested here. GetItemByItemID takes only a container
// type and finds the main role through GamePlayerMgr, so it depends on the role made in SetUp; the
// part and skill-book look-ups search the pack they are handed, here a local one. Even those lean
// on shared state: the level check follows a switch on the role, and the book list follows the
// records known to GameCustomSkillMgr. Items are told apart by nOnlyInt, since several share one
// item id.
constexpr std::int32_t kStone = 10;
constexpr std::int32_t kSpeWeapon = 22;
constexpr std::int32_t kSuitRing = 24;
constexpr std::int32_t kCustomBook = 40;

class RoleContainersComposedTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GamePlayerMgr::ResetInstance();
        GameCustomSkillMgr::ResetInstance();
        GameHeroMgr::ResetInstance();
        // These ids repeat the constants above. Id 99 is left out on purpose, because the look-up
        // test needs an item without a row.
        tablefixture::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "10"}, {"m_strType", "Material"}},
            {{"m_nID", "22"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}},
            {{"m_nID", "24"}, {"m_strType", "Equip"}, {"m_strEquipType", "Ring"}, {"m_nSuitID", "3"}},
            {{"m_nID", "40"}, {"m_strType", "ZCWuXue"}},
        });
        // Level 30 lies well above the limits of 5 and 2 asked for below, so a match can come only
        // from the item's own level.
        tablefixture::Install<CEquipTable, CEquipTableFixture>(
            {{{"m_nID", "22"}, {"m_nlevel", "30"}, {"m_bIsSpeWeapon", "True"}}});
        role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        ASSERT_NE(role, nullptr);
    }
    void TearDown() override {
        // The fixture shares ownership of the role, so it lets go first; otherwise the role would
        // outlive the reset of its manager.
        role.reset();
        GamePlayerMgr::ResetInstance();
        GameCustomSkillMgr::ResetInstance();
        GameHeroMgr::ResetInstance();
        CItemTable::ResetStatics();
        CEquipTable::ResetStatics();
        DataBlockFactoryManager::ResetInstance();
    }
    // The suit number is written on the item itself and not taken from the table row, so a test
    // must pass it even for the ring.
    static std::shared_ptr<CCharItem> Item(std::int32_t id, std::int64_t onlyId, std::int32_t suit = 0) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = id;
        item->nOnlyInt = onlyId;
        item->m_nItemCount = 1;
        item->m_nSuitID = suit;
        return item;
    }
    std::shared_ptr<CMainRole> role;
};

// Rings 1 and 2 count; the stone has suit 0 and ring 4 lies in the other container, which leaves
// 2.
TEST_F(RoleContainersComposedTest, TheSuitCountIsTheMainRolesBags) {
    role->GetBag()->InitBag(Item(kSuitRing, 1, 3));
    role->GetBag()->InitBag(Item(kSuitRing, 2, 3));
    role->GetBag()->InitBag(Item(kStone, 3));
    role->GetCangkuBag()->InitBag(Item(kSuitRing, 4, 3));
    EXPECT_EQ(role->GetBag()->GetSuitItemCount(), 2) << "the bag's own, not the store's";
}

TEST_F(RoleContainersComposedTest, TheLookUpOfATypeAsksTheMainRolesContainer) {
    role->GetBag()->InitBag(Item(kStone, 1));
    role->GetCangkuBag()->InitBag(Item(kStone, 2));
    // The same item is found through eType_Pack but not through eType_Max, so the table check
    // belongs to the second path only.
    role->GetBag()->InitBag(Item(99, 3));  // no row
    EXPECT_EQ(ItemLogicCommon::GetItemByItemID(kStone, eType_Pack)->nOnlyInt, 1);
    EXPECT_EQ(ItemLogicCommon::GetItemByItemID(kStone, eType_Spoil)->nOnlyInt, 2);
    EXPECT_EQ(ItemLogicCommon::GetItemByItemID(kStone, eType_Shop), nullptr);
    EXPECT_EQ(ItemLogicCommon::GetItemByItemID(kStone, eType_Max)->nOnlyInt, 1) << "type 5 is the bag";
    EXPECT_EQ(ItemLogicCommon::GetItemByItemID(99, eType_Pack)->nOnlyInt, 3);
    EXPECT_EQ(ItemLogicCommon::GetItemByItemID(99, eType_Max), nullptr) << "only for an id the item table knows";
    EXPECT_EQ(ItemLogicCommon::GetItemByItemID(kStone, eType_SpoilExp), nullptr) << "the role has no such container";
    // Both owners have to drop the role before the last look-up, which must then answer null
    // instead of reaching into a role.
    role.reset();
    GamePlayerMgr::ResetInstance();
    EXPECT_EQ(ItemLogicCommon::GetItemByItemID(kStone, eType_Pack), nullptr);
}

// With a limit of 5, the switch off compares 30 and fails, while the switch on compares the
// weapon's 3 and passes. A limit of 2 still fails with the switch on, so the switch replaces the
// level and does not lift the check.
TEST_F(RoleContainersComposedTest, ASpecialWeaponCountsItsOwnLevelWhileTheSwitchIsOn) {
    CPack bag(eType_Spoil);
    auto weapon = Item(kSpeWeapon, 1);
    weapon->m_nLevel = 3;
    bag.InitBag(weapon);
    EXPECT_FALSE(ItemLogicCommon::IsHaveEquipItem(bag, eWeaponItemPart, 5)) << "the row's level 30";
    // Finding nothing is reported as no list at all, not as an empty one.
    EXPECT_EQ(ItemLogicCommon::getItemListByPart(bag, eWeaponItemPart, 5), std::nullopt);
    role->IsOpenSpeWeapon(true);
    EXPECT_TRUE(ItemLogicCommon::IsHaveEquipItem(bag, eWeaponItemPart, 5));
    EXPECT_EQ(ItemLogicCommon::getItemListByPart(bag, eWeaponItemPart, 5)->size(), 1u);
    EXPECT_FALSE(ItemLogicCommon::IsHaveEquipItem(bag, eWeaponItemPart, 2));
}

TEST_F(RoleContainersComposedTest, ACustomSkillBookIsListedByItsRecord) {
    S_CustomSkill made;
    made.lOnlyID = 77;
    made.strSkillName = "Crane Wing";
    made.nSkillType = 1;
    made.nChildType = 4;
    role->GetCharInfo().m_iteminfo->AddCustomSkill(&made);
    // The record is added to the role's data before this call, so it is already there when the
    // manager initialises.
    GameCustomSkillMgr::GetInstance().InitCustomSkill();
    CPack bag(eType_Pack);
    bag.InitBag(Item(kCustomBook, 77));
    bag.InitBag(Item(kCustomBook, 78));  // no record
    const auto books = ItemLogicCommon::getSkillListByType(bag, 1, 4);
    ASSERT_TRUE(books.has_value());
    ASSERT_EQ(books->size(), 1u);
    EXPECT_EQ(books->front()->nOnlyInt, 77);
    // Skill type and child type must both match the record: here only the type does, on the next
    // line only the child type.
    EXPECT_EQ(ItemLogicCommon::getSkillListByType(bag, 1, 3), std::nullopt);
    EXPECT_EQ(ItemLogicCommon::getSkillListByType(bag, 2, 4), std::nullopt);
}

}  // namespace
