// The game's answers that read the roster's skills and equipment: the
// fighters' and attack state's questions, the player-data reply's
// worn piece, the shared table rule's battle hero and the land change's
// main-hero model.

#include <gtest/gtest.h>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Creatures/CMonster.h"
#include "tests/Tervalo/Creatures/FightModeSupport.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Stage/runtime/NullableString.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "TervaloUtil/Tables/CGeniusProTable.h"
#include "TervaloUtil/Tables/CGeniusProTableFixture.h"
#include "Tervalo/GameFlow/GameTableCommonServices.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Records/SArenaHeroInfo.h"
#include "tests/Tervalo/Heroes/HeroSkillTestSupport.h"

namespace {

using heroskilltest::World;

// The tests ask the same questions as the fighters, the battle services, the bag and the day
// clock, and check that the answers follow the roster's current heroes. World supplies the roster,
// role and item helpers; this fixture adds one skill, 300, and one weapon, 5001, whose rows refer
// to each other. Heroes are mostly reached by only id or by the main-hero flag, so a change made
// to a hero after the link is set must show in the next answer.
class HeroRosterAnswersComposedTest : public World {
protected:
    void SetUp() override {
        World::SetUp();
        tablefixture::Install<CSkillTable, CSkillTableFixture>(
            {{{"m_nID", "300"}, {"m_strType", "WaiGong"}, {"m_nExtraAtt", "20"}, {"m_fWeiLiMod", "1"},
              {"m_strSpeWeaponAddDam", "5001*0*30"}, {"m_nNeedWeapon", "3"}}});
        tablefixture::Install<CItemTable, CItemTableFixture>(
            {{{"m_nID", "5001"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}, {"m_nWeaponKind", "3"}}});
        tablefixture::Install<CEquipTable, CEquipTableFixture>({{{"m_nID", "5001"}, {"m_nResID", "71"}}});
    }
    void TearDown() override {
        // The registry holds a plain pointer to battle, a member of this fixture, so the entry
        // must go before the fixture is destroyed. It goes before World::TearDown because tipsHost
        // comes from World.
        tipsHost->registry.erase(eUI_MainBattle);
        World::TearDown();
    }
    MainBattleLogic battle;
};

TEST_F(HeroRosterAnswersComposedTest, TheFightersAskTheRoster) {
    const auto hero = Hero({{300, 5}});
    hero->SetSelSkill(eSel_WaiGong, 300);
    // The hero's fighter.
    auto fighter = std::make_shared<CMonster>(tEntity_Class_Monster, tEntity_Class_Monster, 60, true);
    // The fighter is tied to the hero by only id. The answer changes from 7 to 3 once the hero
    // wears the spear, with no further call on the fighter.
    fighter->HeroMonsterID(hero->OnlyID());
    EXPECT_EQ(fighter->GetWeaponType(), 7) << "an empty weapon slot";
    EXPECT_EQ(CMonster::WeaponItemID(*hero), 0);
    const auto spear = Put(5001, 801);
    hero->AddEquip(eWeaponItemPart, spear.get());
    EXPECT_EQ(fighter->GetWeaponType(), 3);
    EXPECT_EQ(CMonster::WeaponItemID(*hero), 5001);
    EXPECT_EQ(fighter->GetWeaponTypeAction("warn", true, false), "_weapons");

    Role()->IsOpenSpeWeapon(true);
    // Both outputs start at values the call must change: per becomes false and dam 30, as the
    // row's 5001*0*30 gives for the worn 5001.
    bool per = true;
    std::int32_t dam = 0;
    GameHeroMgr::Instance().UpdateSpeWeaponAddDam(hero->OnlyID(), 300, per, dam);
    EXPECT_FALSE(per);
    EXPECT_EQ(dam, 30);
    EXPECT_GT(GameHeroMgr::GetHeroSkillValue(300, 5, nullptr, 1), 0);
    EXPECT_EQ(hero->GetSkillType(), 7) << "outside a fight";

    EXPECT_EQ(GameHeroMgr::Instance().BattleHero(), nullptr) << "the battle screen shows nobody";
    GameTableCommonServices services;
    EXPECT_FALSE(services.BattleHeroSkillValue(300).has_value());
    // The battle hero is found through the registered battle screen, so the screen has to be
    // registered and given an acting hero before the services can answer. Until then BattleHero is
    // null and the skill value is empty.
    tipsHost->registry[eUI_MainBattle] = &battle;
    battle.HeroUseSkill(static_cast<std::uint64_t>(hero->OnlyID()), 0, "");  // the battle screen's acting hero
    EXPECT_EQ(GameHeroMgr::Instance().BattleHero(), hero);
    EXPECT_EQ(GameHeroMgr::LearntSkillValue(*hero, 300), GameHeroMgr::GetHeroSkillValue(300, 5, nullptr, 1))
        << "no learnt tricks";
    // The skill's needed weapon and the spear's weapon kind are both 3 in the rows above.
    EXPECT_TRUE(hero->HaveSkillWeapon(300)) << "the spear is the skill's weapon";
    EXPECT_EQ(hero->GetHeroEquipResInfo(), (CHero::ResInfo{{eWeaponItemPart, 71}}));
    // An empty optional does not equal a value, so this also checks that an answer came back at
    // all.
    EXPECT_EQ(services.BattleHeroSkillValue(300), GameHeroMgr::LearntSkillValue(*hero, 300));
    EXPECT_FALSE(services.BattleHeroSkillValue(301).has_value()) << "not learnt";
}

TEST_F(HeroRosterAnswersComposedTest, AWornPieceByTheTwoOnlyIds) {
    const auto hero = Hero();
    // 5001 is the item's table id and 801 its only id. The lookups below use the only id, which
    // tells apart two pieces of the same kind.
    hero->AddEquip(eWeaponItemPart, Put(5001, 801).get());
    // The roster hero by its only id, then its worn piece by the item's.
    const auto find = [](std::int64_t lHeroOnlyID, std::int64_t lItemOnlyID) -> CCharItem* {
        const GameHeroMgr::HeroPtr found = GameHeroMgr::Instance().FindHero(lHeroOnlyID, false);
        // FindHero gives null for an unknown hero, so the result is tested before its equipment is
        // asked for. A null answer can thus mean either no such hero or a piece not worn.
        return found ? found->GetEquipByOnlyID(lItemOnlyID) : nullptr;
    };
    ASSERT_NE(find(1, 801), nullptr);
    EXPECT_EQ(find(1, 801)->m_nItemID, 5001);
    EXPECT_EQ(find(1, 802), nullptr) << "not worn";
    EXPECT_EQ(find(2, 801), nullptr) << "no such hero";
}

TEST_F(HeroRosterAnswersComposedTest, TheLandChangeDressesTheMainRoleWithTheMainHero) {
    const auto hero = Hero();
    hero->IsMainHero(true);
    hero->AddEquip(eWeaponItemPart, Put(5001, 801).get());
    ASSERT_EQ(GameHeroMgr::Instance().GetMainHero(), hero) << "the hero the land change dresses";
    hero->UpdateEquipModel();
    // The check is that UpdateEquipModel returns when the hero has no model entity; there is no
    // result to compare.
    SUCCEED() << "dressed without a model entity";
}

TEST_F(HeroRosterAnswersComposedTest, TheBagAndTheHeroLightReadTheMainHerosGeniuses) {
    tablefixture::Install<CGeniusProTable, CGeniusProTableFixture>(
        {{{"m_nID", "1"}, {"m_nBagCount", "6"}, {"m_nViewRange", "3"}}, {{"m_nID", "2"}, {"m_nViewRange", "2"}}});
    // This hero has genius 2 but never becomes the main hero. Its view range of 2 must not be
    // counted, which the plain view of 3 further down confirms.
    const auto other = Hero({}, 2);
    const auto main = Hero({}, 3);
    const auto give = [](CHero& hero, std::int32_t id) {
        // Each genius gets its own slot object, as the hero's list holds shared pointers.
        auto slot = std::make_shared<CGeniusInfo>();
        slot->nGeniusID = id;
        hero.GetHeroInfo().m_lstGeniusID.push_back(slot);
    };
    give(*other, 2);
    give(*main, 1);
    give(*main, 2);
    GamePlayerMgr::FillMainRoleRow();
    Role();
    // The day clock's view: the base view 3 and the main hero's genius
    // range, under the cap 20.
    CommonXML::Instance().LoadXML(stage::NullableString(
        R"(<Common><BaseAttr firstmap="1"><Element Type="8" Value1="3" Value2="20"/></BaseAttr></Common>)"));
    const auto view = [this] {
        // The view is stored on the role, so it has to be recalculated before it is read. Without
        // this call the second reading would still be the old 3.
        GameTime::Instance().UpdateView();
        return mainrole_slot::Float(Role()->GetCharAttr(eCharAttr_View));
    };
    EXPECT_EQ(GameHeroMgr::Instance().GetGeniusBagCount(), 0) << "no main hero";
    EXPECT_EQ(view(), 3.0f);
    main->IsMainHero(true);
    // Row 1 gives 6 bag places and row 2 gives none, so the sum is 6.
    EXPECT_EQ(GameHeroMgr::Instance().GetGeniusBagCount(), 6);
    // The base 3 plus the ranges 3 and 2 of the two geniuses makes 8, below the cap of 20.
    EXPECT_EQ(view(), 8.0f);
    // The clock and the genius table were set up by this test, and this class's TearDown does not
    // reset them.
    GameTime::ResetInstance();
    CGeniusProTable::ResetStatics();
    EXPECT_TRUE(main->GetLiveSkillAddPro().Empty()) << "no life skills";
}

// A tournament fighter's hero is its arena copy, filled from the fighter's
// record.
TEST_F(HeroRosterAnswersComposedTest, ATournamentFightersHeroIsACopyOfItsRecord) {
    // The tournament mode is switched on before the fighter is asked for its hero.
    fightmodes::Tourn(true);
    auto record = std::make_shared<SArenaHeroInfo>();
    record->nHeroID = 4;
    record->nQuality = 3;
    record->nLevel = 12;
    record->nPosition = 7;
    // The position in this list is the skill slot, and 0 marks an empty one. 301 therefore lands
    // in slot 2, not 1, and the copy learns two skills, not six.
    record->vSkillID = {300, 0, 301, 0, 0, 0};
    auto fighter = std::make_shared<CMonster>(tEntity_Class_Monster, tEntity_Class_Monster, 60, true);
    fighter->SetArenaHero(false, record);
    const std::shared_ptr<CHero> copy = fighter->GetHero();
    // Stops the test on a null copy, since the checks below dereference it.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->OnlyID(), 60) << "the fighter's creature id";
    EXPECT_EQ(copy->ID(), 4);
    EXPECT_EQ(copy->GetLevel(), 12);
    EXPECT_EQ(copy->PosIndex(), 7);
    EXPECT_EQ(copy->GetSkillCount(), 2);
    EXPECT_EQ(copy->GetSelSkill(0), 300);
    EXPECT_EQ(copy->GetSelSkill(2), 301);
}

}  // namespace
