// The hero's equipment: putting on and taking off with the bag, the lookups
// of worn pieces, model resources, weapon classes and their animation
// suffixes, suits and the equipment red dot.

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "tests/Tervalo/Heroes/HeroSkillTestSupport.h"

namespace {

using heroskilltest::World;

// Hero, bag and main role come from World; the tables here add two weapons of different kinds and
// one armour. Several tests write straight into the item object of a part instead of calling
// AddEquip, which skips the bag and needs no table row for the item.
class HeroEquipTest : public World {
protected:
    void SetUp() override {
        World::SetUp();
        tablefixture::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "5001"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}, {"m_nWeaponKind", "3"}},
            {{"m_nID", "5002"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}, {"m_nWeaponKind", "5"}},
            {{"m_nID", "5003"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}},
        });
        // Each item has a resource id of its own, so the model test can tell from the number which
        // row was read.
        tablefixture::Install<CEquipTable, CEquipTableFixture>({
            {{"m_nID", "5001"}, {"m_nlevel", "3"}, {"m_nResID", "71"}},
            {{"m_nID", "5002"}, {"m_nlevel", "3"}, {"m_nResID", "72"}},
            {{"m_nID", "5003"}, {"m_nlevel", "1"}, {"m_nResID", "73"}},
        });
    }
    // The piece lies in the bag when this returns; the level is set afterwards because Put takes
    // only count and quality. A caller passing .get() straight into AddEquip keeps the temporary
    // pointer alive for that call.
    std::shared_ptr<CCharItem> Piece(std::int32_t nItemID, std::int64_t lOnlyID, std::int32_t nQuality = 1,
                                     std::int32_t nLevel = 1) {
        const auto item = Put(nItemID, lOnlyID, 1, nQuality);
        item->m_nLevel = nLevel;
        return item;
    }
};

TEST_F(HeroEquipTest, PuttingOnSwapsThroughTheBagAndRecomputesOnce) {
    const auto hero = Hero();
    const auto spear = Piece(5001, 801);
    // The part is empty, so this is the plain case: the spear leaves the bag and nothing comes
    // back. The staff below meets a filled part and has to send the spear back.
    ASSERT_TRUE(hero->AddEquip(eWeaponItemPart, spear.get()));
    EXPECT_EQ(Bag().GetItemByOnlyeID(801), nullptr) << "taken from the bag";
    EXPECT_EQ(hero->GetEquipByOnlyID(801)->m_nItemID, 5001);
    EXPECT_EQ(hero->GetEquipPart(801), eWeaponItemPart);
    const auto staff = Piece(5002, 802);
    ASSERT_TRUE(hero->AddEquip(eWeaponItemPart, staff.get()));
    EXPECT_NE(Bag().GetItemByOnlyeID(801), nullptr) << "the old piece is back";
    // The type is the m_nWeaponKind of the worn item's row, 5 for item 5002.
    EXPECT_EQ(hero->GetWeaponType(), 5);
    ASSERT_TRUE(hero->UnEquip(eWeaponItemPart, true));
    // An emptied part keeps an item object and marks it with id 65535.
    EXPECT_EQ(hero->GetEquip(eWeaponItemPart)->m_nItemID, 65535);
    EXPECT_EQ(hero->GetEquipPartCount(), 0);
    // After the take-off the two lookups by only-id report a miss differently, one with a null
    // pointer and the other with eMaxPart.
    EXPECT_EQ(hero->GetEquipByOnlyID(802), nullptr);
    EXPECT_EQ(hero->GetEquipPart(802), eMaxPart);
    // 7 is the answer for no weapon, the same value the skill classes use for none.
    EXPECT_EQ(hero->GetWeaponType(), 7);
    EXPECT_FALSE(hero->UnEquip(eWeaponItemPart, true)) << "already empty";
    // 6 is one past the usable parts. Both calls refuse it, and a null item is refused as well, by
    // returning false.
    EXPECT_FALSE(hero->UnEquip(6, true));
    EXPECT_FALSE(hero->AddEquip(6, staff.get()));
    EXPECT_FALSE(hero->AddEquip(0, nullptr));
}

TEST_F(HeroEquipTest, WithoutAMainRoleTheWornPieceIsKept) {
    const auto hero = Hero();
    const auto spear = Piece(5001, 801);
    ASSERT_TRUE(hero->AddEquip(eWeaponItemPart, spear.get()));
    const auto staff = Piece(5002, 802);
    // Done after the spear is on and the staff exists, so only the exchange itself runs without a
    // main role. The spear would have no bag to go to, and the swap must stop before it touches
    // the part.
    GamePlayerMgr::ResetInstance();
    ASSERT_EQ(GameMain::MainPlayer(), nullptr);
    stage::LogCapture capture;
    EXPECT_FALSE(hero->AddEquip(eWeaponItemPart, staff.get()));
    EXPECT_EQ(hero->GetEquip(eWeaponItemPart)->nOnlyInt, 801);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "no main role to take the piece"));
    // An empty part still takes a piece.
    EXPECT_TRUE(hero->AddEquip(eArmourPart, Piece(5003, 803).get()));
    EXPECT_EQ(hero->GetEquip(eArmourPart)->nOnlyInt, 803);
}

TEST_F(HeroEquipTest, AnUnknownItemIdIsLoggedAndChangesNothing) {
    const auto hero = Hero();
    stage::LogCapture capture;
    // This overload creates the item from its id. 4999 has no row, so creation fails and the part
    // stays as it was.
    hero->AddEquip(eWeaponItemPart, 4999);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "createitem error,itemid= 4999"));
    EXPECT_TRUE(hero->GetEquip(eWeaponItemPart)->IsNull());
}

TEST_F(HeroEquipTest, AFullBagTakesTheHeldItemOnceACellIsFree) {
    const auto hero = Hero();
    const auto spear = Piece(5001, 801);
    while (ItemLogicCommon::GetNullBagCount(Bag()) > 0) Put(9000, 10'000 + ItemLogicCommon::GetNullBagCount(Bag()));
    // Built by hand and not with Put, since the held item must be outside the bag, which the loop
    // has just filled.
    const auto held = std::make_shared<CCharItem>();
    held->m_nItemID = 5003;
    held->m_nItemCount = 1;
    held->nOnlyInt = 803;
    // With an argument the call sets the held item; without one, as below, it reads it.
    Role()->CurItemNoPush(held);
    // The spear is one of the items filling the bag. Putting it on an empty part frees exactly its
    // cell, and the held 803 moves in.
    ASSERT_TRUE(hero->AddEquip(eWeaponItemPart, spear.get()));
    EXPECT_EQ(Role()->CurItemNoPush(), nullptr);
    EXPECT_NE(Bag().GetItemByOnlyeID(803), nullptr);
}

TEST_F(HeroEquipTest, DeletingAHeroTakesEveryPieceOff) {
    Role();
    GameHeroMgr::Instance().InitHeroMgr();
    const auto hero = Hero();
    hero->AddEquip(eWeaponItemPart, Piece(5001, 801).get());
    hero->AddEquip(eArmourPart, Piece(5003, 803).get());
    // Shows that the manager knows the hero, so the null after DeleteHero is a result of the
    // deletion.
    ASSERT_NE(GameHeroMgr::Instance().FindHero(1, false), nullptr);
    GameHeroMgr::Instance().DeleteHero(1);
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(1, false), nullptr);
    // The local shared pointer keeps the hero alive after the manager has dropped it, so its parts
    // can still be counted.
    EXPECT_EQ(hero->GetEquipPartCount(), 0);
    EXPECT_NE(Bag().GetItemByOnlyeID(801), nullptr);
    EXPECT_NE(Bag().GetItemByOnlyeID(803), nullptr);
}

TEST_F(HeroEquipTest, ModelResourcesAndTheMainHerosModel) {
    const auto hero = Hero();
    hero->IsMainHero(true);
    hero->AddEquip(eWeaponItemPart, Piece(5001, 801).get());
    hero->AddEquip(eArmourPart, Piece(5003, 803).get());
    // The result maps each worn part to the m_nResID of its item: 73 for the armour, 71 for the
    // weapon.
    EXPECT_EQ(hero->GetHeroEquipResInfo(),
              (CHero::ResInfo{{eArmourPart, 73}, {eWeaponItemPart, 71}}));
    tablefixture::Install<CSuitEquipTable, CSuitEquipTableFixture>(
        {{{"m_nIndex", "1"}, {"m_nID", "5001"}, {"m_nlevel", "1"}, {"m_nResID", "91"}}});
    // A suit id on the weapon alone moves only that entry, from 71 to 91; the armour still reads
    // 73 from the equipment table.
    hero->GetEquip(eWeaponItemPart)->m_nSuitID = 4;
    EXPECT_EQ(hero->GetHeroEquipResInfo(), (CHero::ResInfo{{eArmourPart, 73}, {eWeaponItemPart, 91}}))
        << "a suit piece dresses from its suit-equipment row";
    // No expectation follows: the call only has to return for a main hero.
    hero->UpdateEquipModel();
}

TEST_F(HeroEquipTest, AnimationSuffixesByWeaponAndSkillClass) {
    const auto hero = Hero();
    struct Case {
        std::int32_t weaponKind;
        const char* action;
        bool inBattle;
        bool comb;
        const char* want;
    };
    // Replaces the fixture's item table with one row for each weapon class in the cases.
    tablefixture::Install<CItemTable, CItemTableFixture>({
        {{"m_nID", "5001"}, {"m_nWeaponKind", "3"}}, {{"m_nID", "5002"}, {"m_nWeaponKind", "5"}},
        {{"m_nID", "5004"}, {"m_nWeaponKind", "4"}}, {{"m_nID", "5005"}, {"m_nWeaponKind", "1"}},
    });
    const std::pair<std::int32_t, std::int32_t> items[] = {{3, 5001}, {5, 5002}, {4, 5004}, {1, 5005}};
    // The suffix depends on class, action and fight together. Class 5 has "_stick" for an attack
    // but "_weaponl" for a warn, and class 4 adds "_comb" to its attack in a fight yet has no
    // suffix for the same attack outside one.
    const std::vector<Case> cases = {
        {3, "attack", true, false, ""},       {3, "warn", false, false, "_weapons"},
        {5, "attack", true, false, "_stick"}, {5, "warn", true, false, "_weaponl"},
        {4, "attack", true, true, "_sword_comb"}, {4, "attack", false, true, ""},
        {4, "block", true, false, "_sword"},  {4, "run", true, false, ""},
        {1, "stand", true, false, "_glove"},  {1, "attack", true, false, ""},
    };
    for (const Case& c : cases) {
        for (const auto& [kind, id] : items) {
            // Only the id in the worn item changes, which is enough as the class is read through
            // the item table.
            if (kind == c.weaponKind) hero->GetEquip(eWeaponItemPart)->m_nItemID = id;
        }
        EXPECT_EQ(hero->GetWeaponTypeAction(c.action, c.inBattle, c.comb), c.want)
            << "class " << c.weaponKind << " " << c.action;
    }
    EXPECT_EQ(hero->GetSkillType(), 7) << "outside a fight";
    // The last case has left item 5005 of kind 1 in the part, which is why gloves are worn here.
    EXPECT_EQ(hero->GetSkillTypeAction("warn", true, false), "") << "gloves worn, no skill class";
    for (std::int32_t child = 0; child <= 12; ++child) {
        // Indexed by child type: 3 gives class 5 and 9 gives class 3, while 0 and 10 to 12 fall
        // back to 7.
        const std::int32_t want[] = {7, 1, 2, 5, 4, 7, 7, 6, 7, 3, 7, 7, 7};
        EXPECT_EQ(CHero::WeaponTypeOfChildType(child), want[child]) << child;
    }
    // Types 1 to 6 each have a part of their own; 0 and 7 lie outside and give 6, the part
    // AddEquip refuses.
    const std::int32_t parts[] = {6, 5, 4, 2, 3, 1, 0, 6};
    for (std::int32_t type = 0; type <= 7; ++type) EXPECT_EQ(CHero::PartOfEquipType(type), parts[type]) << type;
}

TEST_F(HeroEquipTest, ASuitEntryCountsPiecesOfItsQualityAndLevel) {
    // The entry asks for three pieces of quality 4 at level 1 and then grants 50 of attribute 3.
    tablefixture::Install<CSuitTable, CSuitTableFixture>({{{"m_nID", "4"}, {"m_strAddFightLV2", "2*3*50*3*4*1"}}});
    const auto hero = Hero();
    // Writes into the part's own item object, so calling it again for part 3 simply raises that
    // piece from quality 3 to 4.
    const auto wear = [&](std::int32_t part, std::int32_t quality) {
        CCharItem& item = *hero->GetEquip(part);
        item.m_nItemID = 5100 + part;
        item.m_nSuitID = 4;
        item.m_nQuality = quality;
        item.m_nLevel = 1;
    };
    wear(0, 4);
    wear(1, 4);
    // A third suit piece, but one quality short, so the count stays at two.
    wear(3, 3);
    EXPECT_TRUE(hero->GetSuitActiveProInfo(2).Empty()) << "two pieces of quality 4";
    wear(3, 4);
    const CHero::AttrMap active = hero->GetSuitActiveProInfo(2);
    ASSERT_NE(active.Find(3), nullptr);
    EXPECT_EQ(*active.Find(3), 50);
    EXPECT_TRUE(hero->GetSuitActiveProInfo(3).Empty()) << "another kind";
}

TEST_F(HeroEquipTest, TheEquipmentRedDot) {
    tablefixture::Install<CHero_WuXingTable, CHero_WuXingTableFixture>(
        {{{"m_nWuXingValue", "100"}, {"m_nQualityMax", "5"}, {"m_strNeedMaterial", "65537*2"}}});
    tablefixture::Install<CQualityTable, CQualityTableFixture>({{{"m_nQuality", "1"}}, {{"m_nQuality", "7"}}});
    const auto hero = Hero();
    // Quality 1 and level 1, the lowest of the pieces compared below.
    const std::vector<std::shared_ptr<CCharItem>> offer = {Piece(5001, 801)};
    EXPECT_TRUE(hero->IsHaveEquipItem(&offer)) << "the weapon slot is empty";
    EXPECT_TRUE(hero->IsCanShowBaseTips(&offer));
    hero->State(eHS_Normal);
    EXPECT_FALSE(hero->IsCanShowBaseTips(&offer)) << "outside the formation";
    hero->State(eHS_Fight);
    // The worn spear has quality 2 and level 3 against 1 and 1 on offer, so there is nothing to
    // point out.
    hero->AddEquip(eWeaponItemPart, Piece(5001, 802, 2, 3).get());
    EXPECT_FALSE(hero->IsHaveEquipItem(&offer)) << "the worn piece is as good";
    // Quality 5 beats the worn 2, but the staff is of kind 5 and the spear of kind 3.
    const std::vector<std::shared_ptr<CCharItem>> staff = {Piece(5002, 804, 5)};
    EXPECT_FALSE(hero->IsHaveEquipItem(&staff)) << "another weapon class is not compared";
    EXPECT_FALSE(hero->IsCanOpePeiYang());
    // Two of item 1 meet the need written as 65537*2, because 65537 is 65536 + 1 and its low 16
    // bits are 1.
    Put(1, 900, 2);
    EXPECT_TRUE(hero->IsCanOpePeiYang()) << "the material id read as 16 bits: 65537 is item 1";
}

}  // namespace
