// The roster's skill progression numbers: tiers, costs and breakthrough
// times against the independent float32 model
// (tests/fixtures/hero_skill_float32.py), the special-weapon bonus, the
// strengthening lists and the learnable manuals of the bag.

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "Tervalo/PlayerData/CCharSkill.h"
#include "tests/Tervalo/Heroes/HeroSkillTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using heroskilltest::World;

// Checks the numbers GameHeroMgr and CHero work out for skills, mostly by installing small tables,
// building a hero and comparing one result. The largest test runs a Python model and reads its
// output row by row, where the first word selects the calculation and the rest give its inputs and
// expected value. The other tests cover level tiers, refusals, the special-weapon bonus,
// strengthening lists and the manuals a hero may learn. Table rows have to be installed before the
// call that reads them, and custom skills are registered under large 64-bit IDs instead of table
// rows.
class SkillNumbersTest : public World {};

// Tiers are ten levels wide and both numbers count from 1, so level 20 is still tier 2, step 10,
// and level 21 starts tier 3 at step 1.
TEST_F(SkillNumbersTest, TiersAndLevelsWithinTheTier) {
    struct Case {
        std::int32_t level, big, little;
    };
    for (const Case c : {Case{1, 1, 1}, Case{10, 1, 10}, Case{11, 2, 1}, Case{20, 2, 10}, Case{21, 3, 1}}) {
        EXPECT_EQ(GameHeroMgr::GetBigLv(c.level), c.big) << c.level;
        EXPECT_EQ(GameHeroMgr::GetLittleLv(c.level), c.little) << c.level;
    }
}

TEST_F(SkillNumbersTest, ForgetLossOfAWildLevelStopsAtTheTopTier) {
    // 65535 is the highest level a skill keeps; anything above costs the same.
    const std::int64_t top = CHero::ForgetXiuWeiLoss(CCharSkill::BigLvOfLevel(65535), 3);
    // The loss still grows past tier 100, so the equality below comes from a limit near the top
    // and not from a curve that flattened early.
    EXPECT_GT(top, CHero::ForgetXiuWeiLoss(100, 3));
    EXPECT_EQ(CHero::ForgetXiuWeiLoss(CCharSkill::BigLvOfLevel(INT32_MAX), 3), top);
}

// Every row of the model, with a skill row and a hero made from its inputs.
TEST_F(SkillNumbersTest, CostsTimesLossesAndBonusesEqualTheModel) {
    const externaltool::CommandResult run = externaltool::RunCommand(
        externaltool::Python() + " " + externaltool::Fixture("hero_skill_float32.py"));
    // A model that could not run prints no rows to compare, so the test stops here and shows the
    // command's output.
    ASSERT_EQ(run.status, 0) << run.out;
    std::istringstream lines(run.out);
    std::string kind;
    int rows = 0;
    bool lossDiffers = false;
    // Rows are read word by word, so each branch must take exactly the columns of its kind; one
    // too few or too many and the next kind would be read from the middle of a row.
    while (lines >> kind) {
        ++rows;
        if (kind == "COST") {
            std::int32_t level = 0, need = 0, quality = 0, attr1 = 0, dec = 0, want = 0;
            // The difficulty stays text from the model to the table, so the table's own parsing
            // makes the float and no second rounding comes in between.
            std::string nandu;
            lines >> level >> nandu >> need >> quality >> attr1 >> dec >> want;
            tablefixture::Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "300"},
                                                                     {"m_strType", "WaiGong"},
                                                                     {"m_strChildType", "BoJi"},
                                                                     {"m_nQuality", std::to_string(quality)},
                                                                     {"m_nNeedExp", std::to_string(need)},
                                                                     {"m_fNanDuMod", nandu}}});
            tablefixture::Install<CSkillSecretTable, CSkillSecretTableFixture>(
                {{{"m_nID", "5"}, {"m_strDecSkillExp", std::to_string(dec)}}});
            CHero hero;
            hero.GetHeroInfo().SetvBaseAttr(1, attr1);
            // The reduction goes through secret row 5 with a count of 1. A row without reduction
            // passes 0 for both, so it also covers the call with no secret at all.
            EXPECT_EQ(GameHeroMgr::GetLevelUpNeedExpEx(&hero, level, 300, false, dec > 0 ? 5 : 0, dec > 0 ? 1 : 0), want)
                << "level " << level << " difficulty " << nandu << " reduction " << dec;
        } else if (kind == "TUPO") {
            std::int32_t level = 0, quality = 0, wuxing = 0, want = 0;
            std::string mod;
            lines >> level >> quality >> mod >> wuxing >> want;
            tablefixture::Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "300"},
                                                                     {"m_strChildType", "DaoFa"},
                                                                     {"m_nQuality", std::to_string(quality)}}});
            tablefixture::Install<CQualityTable, CQualityTableFixture>(
                {{{"m_nQuality", std::to_string(quality)}, {"m_fSkillMod", mod}}});
            CHero hero;
            hero.SetSkillWuXing(2, wuxing);
            EXPECT_EQ(GameHeroMgr::GetTuPoTime(&hero, level, 300), want) << "level " << level << " quality " << quality;
        } else if (kind == "LOSS") {
            // The row carries two results: want from the float32 steps, which the code must equal,
            // and wide from the same sum in double precision.
            std::int32_t big = 0, quality = 0, want = 0, wide = 0;
            lines >> big >> quality >> want >> wide;
            EXPECT_EQ(CHero::ForgetXiuWeiLoss(big, quality), want) << "tier " << big << " quality " << quality;
            // If the two agreed in every row, a double-precision implementation would pass
            // unnoticed, so one difference has to turn up somewhere.
            lossDiffers = lossDiffers || want != wide;
        } else if (kind == "HALF") {
            std::int32_t pro = 0, base = 0, want = 0;
            lines >> pro >> base >> want;
            tablefixture::Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "300"}, {"m_nSpeAttrID", "9"}}});
            tablefixture::Install<CSkillSpeAttrTable, CSkillSpeAttrTableFixture>(
                {{{"m_nID", "9"}, {"m_strType", "AttrLv1"}, {"m_strSpeAttr", "4*" + std::to_string(pro)},
                  {"m_nAttrIndex", "3"}}});
            Role();
            S_Hero r = rostertest::Record(1);
            // The special attribute text reads its base from attribute 4, while the row's index 3
            // is the key the bonus is filed under. Setting one and looking up the other keeps the
            // two apart.
            r.vBaseAttr[4] = base;
            S_CharSkill s;
            s.nSkillID = 300;
            s.nSkillLv = 1;
            r.lstSkillID.push_back(s);
            CHero hero;
            hero.SetServerData(r, true);
            const std::optional<CHero::AttrMap> bonus = hero.GetSpeAttrProInfo(300, false, false);
            ASSERT_TRUE(bonus.has_value());
            const std::int32_t* got = bonus->Find(3);
            // Find gives null for an absent key, which counts as a bonus of 0 here.
            EXPECT_EQ(got ? *got : 0, want) << pro << " on " << base;
            if (want < 1) {
                // A bonus below 1 is left out of the map instead of being stored as 0, though the
                // map itself is still returned.
                EXPECT_TRUE(bonus->Empty());
            }
        } else {
            ADD_FAILURE() << "unknown row " << kind;
            // Swallows the rest of the unknown row so that reading resumes at the start of the
            // next one.
            std::getline(lines, kind);
        }
    }
    // Output that broke off early would otherwise pass, since the loop simply ends when no word is
    // left.
    EXPECT_EQ(rows, 28);
    EXPECT_TRUE(lossDiffers) << "the all-double loss differs in at least one row (quality 4, level 40: 76 against 75)";
}

// A null hero, a missing skill row and a null custom skill each answer -1, which callers must tell
// apart from a real cost.
TEST_F(SkillNumbersTest, CostsOfNoHeroOrRowAndOfACustomSkill) {
    CHero hero;
    EXPECT_EQ(GameHeroMgr::GetLevelUpNeedExpEx(nullptr, 3, 300, false, 0, 0), -1);
    EXPECT_EQ(GameHeroMgr::GetLevelUpNeedExpEx(&hero, 3, 300, false, 0, 0), -1) << "no row";
    EXPECT_EQ(GameHeroMgr::GetTuPoTime(&hero, 3, 300), -1);
    EXPECT_EQ(GameHeroMgr::GetLevelUpNeedExpEx_Custom(&hero, 3, nullptr, 0, 0), -1);
    // A custom skill has no table row to take a base cost from, so this setting supplies it;
    // quality and difficulty come from the skill itself.
    CommonXML::Instance().m_nCustomLearnLiLian = 100;
    CCustomSkill& made = Custom(900'000'000'001);
    made.nQuality = 3;
    made.fNanDuMod = 1.0f;
    hero.GetHeroInfo().SetvBaseAttr(1, 100);
    EXPECT_EQ(GameHeroMgr::GetLevelUpNeedExpEx_Custom(&hero, 12, &made, 0, 0), 384) << "the base cost is the setting's";
    EXPECT_EQ(GameHeroMgr::GetLevelUpNeedExpEx_Custom(nullptr, 12, &made, 0, 0), -1);
}

// In "5001*1*30" the first number is the weapon, the 1 sets the flag and 30 is the bonus. The
// method writes its two outputs only when the role's feature is open and that weapon is worn.
TEST_F(SkillNumbersTest, TheSpecialWeaponBonusNeedsTheRowsWeaponWorn) {
    tablefixture::Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "300"}, {"m_strSpeWeaponAddDam", "5001*1*30"}},
                                                           {{"m_nID", "301"}}});
    const auto hero = Hero({{300, 1}});
    bool per = false;
    // -7 is a value the table does not contain, so finding it afterwards proves the output was
    // left untouched. The lambda sets it again before every call, or an earlier 30 would linger.
    std::int32_t dam = -7;
    const auto ask = [&](std::int64_t skill) {
        per = false;
        dam = -7;
        GameHeroMgr::Instance().UpdateSpeWeaponAddDam(hero->OnlyID(), skill, per, dam);
    };
    ask(300);
    EXPECT_EQ(dam, -7) << "no main role";
    Role()->IsOpenSpeWeapon(true);
    ask(300);
    EXPECT_EQ(dam, -7) << "no weapon: the caller's values stay";
    hero->GetEquip(eWeaponItemPart)->m_nItemID = 5002;
    ask(300);
    EXPECT_EQ(dam, -7) << "another weapon";
    hero->GetEquip(eWeaponItemPart)->m_nItemID = 5001;
    ask(301);
    EXPECT_EQ(dam, -7) << "a row without a weapon";
    ask(300);
    EXPECT_TRUE(per);
    EXPECT_EQ(dam, 30);
    CCustomSkill& made = Custom(900'000'000'001);
    (void)made;
    ask(900'000'000'001);
    EXPECT_EQ(dam, -7) << "custom skills have no special weapon";
    // Weapon 5001 is still worn and row 300 gave 30 a moment ago, so the closed feature alone
    // explains the untouched value.
    Role()->IsOpenSpeWeapon(false);
    ask(300);
    EXPECT_EQ(dam, -7) << "the feature closed";
}

// Bars separate the target skills, # splits a target from its inner map, * separates the entries
// and ~ joins key and value. Skill 202 has 1.5 and 2 and keeps the first, 203 has nothing after
// its # and drops out, and 204 keeps 0.25.
TEST_F(SkillNumbersTest, StrengtheningListsTakeTheFirstValueOfEachInnerMap) {
    tablefixture::Install<CSkillTable, CSkillTableFixture>({
        {{"m_nID", "300"}, {"m_strStrengthenSkill", "202#3~1.5*4~2|203#|204#1~0.25"}},
        {{"m_nID", "301"}},
    });
    const std::optional<GameHeroMgr::StrengthenList> list = GameHeroMgr::GetStrengthenSkillList(300);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->Count(), 2) << "the empty inner map is skipped";
    EXPECT_FLOAT_EQ(*list->Find(202), 1.5f);
    EXPECT_FLOAT_EQ(*list->Find(204), 0.25f);
    // A row that strengthens nothing and a missing row both give no list, so a caller gets either
    // no value or a list to read.
    EXPECT_FALSE(GameHeroMgr::GetStrengthenSkillList(301).has_value()) << "nothing strengthened";
    EXPECT_FALSE(GameHeroMgr::GetStrengthenSkillList(399).has_value()) << "no row";
    CCustomSkill& made = Custom(900'000'000'001);
    made.mapStrengthenSkill.Add(7, 0.5f);
    const auto custom = GameHeroMgr::GetStrengthenSkillList(900'000'000'001);
    ASSERT_TRUE(custom.has_value());
    EXPECT_FLOAT_EQ(*custom->Find(7), 0.5f);
}

// Four table manuals and two custom ones go into the bag, and each is kept or dropped by a
// different rule: the page's skill type, whether it can be learnt, who may learn it and, for
// custom ones, whether it can still be renamed.
TEST_F(SkillNumbersTest, LearnableManualsOfTheBagForThePage) {
    tablefixture::Install<CItemTable, CItemTableFixture>({
        {{"m_nID", "300"}, {"m_strType", "Skill"}},
        {{"m_nID", "301"}, {"m_strType", "Skill"}},
        {{"m_nID", "302"}, {"m_strType", "Skill"}},
        {{"m_nID", "303"}, {"m_strType", "Skill"}},
        {{"m_nID", "7000"}, {"m_strType", "ZCWuXue"}},
    });
    tablefixture::Install<CSkillTable, CSkillTableFixture>({
        {{"m_nID", "300"}, {"m_strType", "WaiGong"}, {"m_bCanLearn", "True"}, {"m_bOnlyMainLearn", "True"}},
        {{"m_nID", "301"}, {"m_strType", "WaiGong"}, {"m_bCanLearn", "True"}, {"m_bOnlyMainLearn", "True"},
         {"m_strCanLearnHeros", "2"}, {"m_nQuality", "4"}, {"m_strChildType", "JianFa"}},
        {{"m_nID", "302"}, {"m_strType", "XinFa"}, {"m_bCanLearn", "True"}},
        {{"m_nID", "303"}, {"m_strType", "WaiGong"}, {"m_bCanLearn", "False"}},
    });
    for (std::int32_t id : {300, 301, 302, 303}) Put(id, 10 + id);
    CCustomSkill& renamable = Custom(800'000'000'001);
    renamable.bCanReName = true;
    CCustomSkill& made = Custom(800'000'000'002);
    made.nQuality = 5;
    made.nChildType = 2;
    // A custom manual is item 7000 whatever skill it teaches; the item's only ID equals the custom
    // skill's ID and links the two.
    Put(7000, 800'000'000'001);
    Put(7000, 800'000'000'002);
    const auto hero = Hero();
    std::vector<CCanLearnSkill> got = GameHeroMgr::Instance().GetCanLearnSkill(hero);
    // 301 is marked for the main hero like 300, but its list of heroes admits this one. 302
    // belongs to another page and 303 cannot be learnt.
    ASSERT_EQ(got.size(), 2u) << "the external-arts page; 300 only for the main hero";
    EXPECT_EQ(got[0].nSkillID, 301);
    EXPECT_EQ(got[0].m_nQuality, 4);
    // The child type arrives as a number: JianFa in the table becomes 4, in the same field a
    // custom skill fills from its own nChildType.
    EXPECT_EQ(got[0].m_nSkillChildType, 4);
    EXPECT_EQ(got[1].nSkillID, 800'000'000'002) << "the renamable custom manual is never offered";
    EXPECT_EQ(got[1].m_nQuality, 5);
    hero->IsMainHero(true);
    // As main hero he is offered 300 as well, which makes three with 301 and the custom manual.
    EXPECT_EQ(GameHeroMgr::Instance().GetCanLearnSkill(hero).size(), 3u);
    // Page 3 lists the XinFa type, so 302 is now the only match and the three from before
    // disappear.
    SkillPage(3);
    got = GameHeroMgr::Instance().GetCanLearnSkill(hero);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].nSkillID, 302);
}

}  // namespace
