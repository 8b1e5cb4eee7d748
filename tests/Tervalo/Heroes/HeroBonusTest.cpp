// A hero's remaining bonuses: the elixir counts and their cap, the worn
// suits' bonuses, the carried pet moving between the pet bag and the hero,
// and the copy of an arena fighter.

#include <gtest/gtest.h>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CPetPack.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CLiveSkillTable.h"
#include "TervaloUtil/Tables/CLiveSkillTableFixture.h"
#include "TervaloUtil/Tables/CSkillLvUpTable.h"
#include "TervaloUtil/Tables/CSkillLvUpTableFixture.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CSuitTable.h"
#include "TervaloUtil/Tables/CSuitTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Heroes/HeroGrowthSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

// Each test starts from a fresh role and one hero, and checks the values the hero reports after
// its maps, worn items, skills or pet have been changed. The bonus tables are process-wide
// statics, so a test installs just the rows it needs and the fixture drops them again.
class HeroBonusTest : public ::testing::Test {
protected:
    void SetUp() override {
        role = herogrowthtest::FreshRole();
        sounds = std::make_shared<herogrowthtest::SoundLog>();
        // The hero gets the unique id 1 and table id 2. It starts in the formation state, which
        // the life skill test depends on: the same hero in eHS_Normal gets no life skill
        // attributes.
        const S_Hero r = rostertest::Record(1, 2, eHS_Fight);
        hero = GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
    }
    void TearDown() override {
        sounds.reset();
        GameLogicManager::ResetInstance();
        herogrowthtest::ForgetRole();
        // Rows left behind would change later results. The elixir test, for one, first checks the
        // behaviour with no quality row at all, which a leftover row would spoil.
        CQualityTable::ResetStatics();
        CSuitTable::ResetStatics();
        CSkillTable::ResetStatics();
        CLiveSkillTable::ResetStatics();
        CSkillLvUpTable::ResetStatics();
    }
    // The second argument picks the map that keeps the count: 1 and 2 have a map each, while 3
    // belongs to neither and is ignored.
    static CItemPair Elixir(std::int32_t nID, std::int32_t nAttrPro) {
        CItemPair item;
        item.m_nID = nID;
        item.m_nAttrPro = nAttrPro;
        return item;
    }
    // Puts a piece of suit 8 on the given part, reusing an item already there. The part must be a
    // valid index, since at() throws otherwise. The returned reference is to the hero's own item,
    // so a test can change a piece after putting it on.
    CCharItem& Worn(std::int32_t nPart, std::int32_t nQuality, std::int32_t nLevel) {
        // The slot is taken by reference so that a newly made item lands in the hero's equipment
        // and not in a local copy.
        std::shared_ptr<CCharItem>& slot = hero->GetHeroInfo().m_vecEquip.at(static_cast<std::size_t>(nPart));
        if (!slot) slot = std::make_shared<CCharItem>();
        slot->m_nItemID = 600 + nPart;
        slot->m_nSuitID = 8;
        slot->m_nQuality = nQuality;
        slot->m_nLevel = nLevel;
        return *slot;
    }
    // Pets made here share pet id 4 and differ just in their unique id, so the moves below can be
    // told apart by the unique id alone.
    std::shared_ptr<CPetInfo> Pet(std::int64_t lOnlyID) {
        auto pet = std::make_shared<CPetInfo>();
        pet->SetPetID(4);
        pet->SetOnlyID(lOnlyID);
        return pet;
    }
    std::shared_ptr<CMainRole> role;
    std::shared_ptr<herogrowthtest::SoundLog> sounds;
    GameHeroMgr::HeroPtr hero;
};

TEST_F(HeroBonusTest, ElixirCountsAreCappedByTheQuality) {
    const CItemPair other = Elixir(500, 3);
    // The add is dropped silently: the count reads 0 and neither map gains an entry.
    hero->AddDanYaoCount(other, 2, false);
    EXPECT_EQ(hero->GetDanYaoUseCount(other), 0);
    EXPECT_TRUE(hero->GetDanYaoAddProLv1().Empty());
    EXPECT_TRUE(hero->GetDanYaoAddProLv2().Empty());

    // Without a quality row every count is stored as 0.
    const CItemPair lv1 = Elixir(501, 1);
    hero->AddDanYaoCount(lv1, 4, false);
    EXPECT_EQ(hero->GetDanYaoUseCount(lv1), 0);

    // From here on the hero has a cap of 5, because this row matches its quality of 1.
    tablefixture::Install<CQualityTable, CQualityTableFixture>({{{"m_nQuality", "1"}, {"m_nMaxCount", "5"}}});
    struct Case {
        std::int64_t old, n;
        bool set;
        std::int64_t stored;
    };
    // Adding sums first and caps afterwards: 4 + 3 = 7 is stored as 5. With the set flag the old
    // count is replaced, so 4 becomes 3, but the cap still holds and 9 becomes 5. Below the cap
    // nothing is cut: 0 + 2 = 2.
    const Case cases[] = {{4, 3, false, 5}, {4, 3, true, 3}, {1, 9, true, 5}, {0, 2, false, 2}};
    for (const Case& c : cases) {
        // Writing straight into the map gives each case its starting count without going through
        // the code under test.
        hero->GetHeroInfo().m_dicDanYaoProLv2.Set(502, c.old);
        hero->AddDanYaoCount(Elixir(502, 2), c.n, c.set);
        EXPECT_EQ(hero->GetDanYaoUseCount(Elixir(502, 2)), c.stored) << c.old << "+" << c.n << (c.set ? " set" : "");
    }
    hero->AddDanYaoCount(Elixir(503, 1), 7, false);
    EXPECT_EQ(hero->GetDanYaoUseCount(Elixir(503, 1)), 5) << "a new entry is capped too";
    EXPECT_EQ(hero->GetDanYaoUseCount(Elixir(503, 2)), 0) << "the other map";
}

TEST_F(HeroBonusTest, SuitBonusesCountOnlyThePiecesThatQualify) {
    // One suit bonus below applies to a single weapon kind, so the hero needs a selected external
    // art whose row names that kind.
    tablefixture::Install<CSkillTable, CSkillTableFixture>(
        {{{"m_nID", "300"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"}, {"m_nQuality", "1"}}});
    hero->AddSkill(300, 1, 10);
    hero->SetSelSkill(eSel_WaiGong, 300);
    // The kind's number comes from the game's own lookup, so the bonus text below follows it. The
    // lookup needs the skill row installed above, as its result is dereferenced unchecked.
    const std::int32_t weapon = *hero_rows::SkillChildType(300);
    // Entries are split by "|". The last three fields of an entry are its condition: how many
    // pieces, of which least quality and least level. "3*4*10" asks for three pieces of quality 4
    // and level 10, while "2*1*1" is met by any two of the pieces worn below.
    const std::string bonuses =
        "2*3*30*3*4*10|2*3*5*2*1*1|3*" + std::to_string(weapon) + "*250*2*1*1|4*1*50*1*1*1";
    tablefixture::Install<CSuitTable, CSuitTableFixture>({{{"m_nID", "8"}, {"m_strAddFightLV2", bonuses}}});
    EXPECT_TRUE(hero->GetSuitActiveList(8).empty()) << "no piece worn";
    Worn(0, 4, 10);
    Worn(1, 4, 12);
    // Quality 3 keeps this piece out of the first entry, which then counts two pieces where it
    // needs three. The other entries accept it.
    CCharItem& third = Worn(2, 3, 10);
    // Grouping by suit looks at the suit id alone, so the weaker piece is counted here even though
    // a bonus may refuse it.
    EXPECT_EQ(hero->GetSuitItemInfo().Find(8)->size(), 3u);
    EXPECT_EQ(hero->GetSuitActiveList(8), (std::vector<bool>{false, true, true, true}));
    // No refresh call follows: the active list is worked out from the worn items each time it is
    // asked for.
    third.m_nQuality = 4;
    EXPECT_EQ(hero->GetSuitActiveList(8), (std::vector<bool>{true, true, true, true}));
    // Values are hundredths: 250 for the selected art's weapon kind gives 2.5, and 50 in the last
    // entry gives 0.5.
    EXPECT_FLOAT_EQ(hero->GetSuitSkillJiaCheng(), 2.5f);
    EXPECT_FLOAT_EQ(hero->GetSuitJiaCheng(), 0.5f);
    EXPECT_TRUE(hero->GetSuitActiveList(9).empty()) << "another suit";
}

TEST_F(HeroBonusTest, LifeSkillsAndStarRaisedArtsAddTheirBonuses) {
    // The main role stands at level 5 in the four life skills of the rows.
    MasterDataInfo& master = *role->GetCharInfo().m_masterinfo;
    master.m_pCollectData.SetLevel(5);
    master.m_pCollectKuangData.SetLevel(5);
    master.m_pFishData.SetLevel(5);
    master.m_pGrowData.SetLevel(5);
    // An active entry reads level*attribute*value, and a row gives the entry of the highest level
    // reached, not the sum of its entries. At level 5 the first row gives 30 (not 10 + 30, and 90
    // needs level 9), the second adds 7, and attribute 5 ends at 37.
    tablefixture::Install<CLiveSkillTable, CLiveSkillTableFixture>({
        {{"m_nID", "1"}, {"m_strType", "CaiYao"}, {"m_strActivePro", "1*5*10|3*5*30|9*5*90"}, {"m_nActLevel", "3"},
         {"m_nAddDamPer", "15"}},
        {{"m_nID", "2"}, {"m_strType", "WaKuang"}, {"m_strActivePro", "1*5*7"}, {"m_nActLevel", "9"},
         {"m_nAddDamPer", "40"}, {"m_nDecDamPer", "20"}},
        {{"m_nID", "3"}, {"m_strType", "DiaoYu"}, {"m_strActivePro", "1*6*9"}, {"m_bActShow", "true"}},
        {{"m_nID", "4"}, {"m_strType", "ZhongZhi"}, {"m_strActivePro", "1*40*9"}},
    });
    const CHero::AttrMap pro = hero->GetLiveSkillAddPro();
    EXPECT_EQ(pro.Count(), 1) << "the shown row and attribute 40 count nothing";
    EXPECT_EQ(*pro.Find(5), 37) << "level 5 takes the entry of level 3, summed across rows";
    // Percentages become fractions: 15 gives 0.15. The second row's 40 and its reduction of 20
    // both wait for level 9.
    EXPECT_FLOAT_EQ(hero->GetLiveSkillAddDamPer(), 0.15f) << "the second row acts from level 9";
    EXPECT_FLOAT_EQ(hero->GetLiveSkillDecDamPer(), 0.0f);
    hero->State(eHS_Normal);
    EXPECT_TRUE(hero->GetLiveSkillAddPro().Empty()) << "outside the formation";

    tablefixture::Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "300"}, {"m_strType", "WaiGong"}, {"m_nQuality", "2"}},
                                                            {{"m_nID", "301"}, {"m_strType", "XinFa"}, {"m_nQuality", "2"}}});
    // The row is matched by quality and star level, so both skills are given quality 2 and later
    // star 2.
    tablefixture::Install<CSkillLvUpTable, CSkillLvUpTableFixture>(
        {{{"m_nID", "1"}, {"m_nQuality", "2"}, {"m_nStarLevel", "2"}, {"m_fDamMod", "0.25"}}});
    hero->AddSkill(300, 1, 10);
    hero->AddSkill(301, 1, 10);
    EXPECT_FLOAT_EQ(hero->GetSkillLvUpStarAddDamPer(), 0.0f) << "no star yet";
    hero->SetSkillStar(300, 2);
    // The inner art reaches the same row as the external one. Counting it as well would give 0.5
    // instead of 0.25.
    hero->SetSkillStar(301, 2);
    EXPECT_FLOAT_EQ(hero->GetSkillLvUpStarAddDamPer(), 0.25f) << "external arts only";
}

TEST_F(HeroBonusTest, APetMovesBetweenTheBagAndTheHero) {
    CPetPack& bag = *role->GetPetBag();
    bag.AddPet(Pet(71));
    bag.AddPet(Pet(72));
    EXPECT_FALSE(hero->AddEquipPet(99)) << "not in the bag";
    EXPECT_TRUE(hero->AddEquipPet(71));
    EXPECT_EQ(hero->GetPetItem()->GetOnlyID(), 71);
    EXPECT_EQ(bag.GetPetByOnlyID(71), nullptr);
    // A single sound so far, so the refused call for pet 99 played none.
    EXPECT_EQ(sounds->Played(), (std::vector<std::int32_t>{17}));

    // Exchanging: the carried one goes back first.
    EXPECT_TRUE(hero->AddEquipPet(72));
    EXPECT_EQ(hero->GetPetItem()->GetOnlyID(), 72);
    EXPECT_NE(bag.GetPetByOnlyID(71), nullptr);

    // A full bag refuses the exchange even though it would not grow.
    for (std::int64_t id = 100; bag.GetPetCount() < 100; ++id) bag.AddPet(Pet(id));
    EXPECT_FALSE(hero->AddEquipPet(71));
    EXPECT_EQ(hero->GetPetItem()->GetOnlyID(), 72);
    EXPECT_NE(bag.GetPetByOnlyID(71), nullptr);

    // Taking the pet off returns its unique id and puts it back even though the bag already holds
    // 100; the limit that refused the exchange does not stop this.
    EXPECT_EQ(hero->UnEquipPet(), 72);
    EXPECT_FALSE(hero->HasPet());
    EXPECT_NE(bag.GetPetByOnlyID(72), nullptr);
    // With no pet carried the call returns 0 and changes nothing else.
    EXPECT_EQ(hero->UnEquipPet(), 0);
}

TEST_F(HeroBonusTest, AnArenaCopyTakesTheRecordsValuesAndItsSkills) {
    hero->AddSkill(999, 1, 10);
    hero->SetSelSkill(3, 999);
    // The test needs just the value slot 3 holds before the copy, so it is read back rather than
    // assumed to be 999.
    const std::int64_t slot3 = hero->GetSelSkill(3);
    ArenaHeroFields record;
    record.nHeroID = 7;
    record.nQuality = 4;
    record.nLevel = 33;
    record.nPosition = 5;
    // Slots 0 and 4 are filled and the others stay at the record's default, which the copy skips
    // instead of clearing the hero's own choice.
    record.vSkillID[0] = 11;
    record.vSkillID[4] = 12;
    hero->InitArena(&record, 77);
    EXPECT_EQ(hero->OnlyID(), 77);
    EXPECT_EQ(hero->ID(), 7);
    EXPECT_EQ(hero->GetQuality(), 4);
    EXPECT_EQ(hero->GetLevel(), 33);
    EXPECT_EQ(hero->PosIndex(), 5);
    EXPECT_EQ(hero->GetSelSkill(0), 11);
    EXPECT_EQ(hero->GetSelSkill(4), 12);
    EXPECT_EQ(hero->GetSelSkill(3), slot3) << "slot 3 of the record is empty";
    // The copy also teaches the hero the record's skills; it does not merely select them.
    EXPECT_TRUE(hero->HaveThisSkill(11));
    // Without a record the unique id still changes, and the hero keeps the values of the earlier
    // copy.
    hero->InitArena(nullptr, 78);
    EXPECT_EQ(hero->OnlyID(), 78);
    EXPECT_EQ(hero->ID(), 7);
}

}  // namespace
