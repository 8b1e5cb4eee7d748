// The hero's skills: learning and its ten conditions, the caps, forgetting
// with its refusals and cultivation loss, levelling, the red dot, tricks,
// the passive bonuses and the bonus dictionaries.

#include <gtest/gtest.h>

#include "Fight/CFormula.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "tests/Tervalo/Heroes/HeroSkillTestSupport.h"

namespace {

using DW = DataWeight;
using heroskilltest::World;

// Each test installs the few table rows it needs, builds a hero with World's helpers and asks the
// hero's methods, so a result follows from rows and state a reader can see in the test. The state
// shared with the hero is the role's experience, the bag, the tip queue and the custom skill
// manager, and the tests change these between two calls to flip a single answer. Refusals are told
// apart by the text of the last tip, not just by the returned false. Many steps build on the ones
// before them: a row, a selection or a star set early still holds further down the same test.
class HeroSkillsTest : public World {
protected:
    void SetUp() override {
        World::SetUp();
        // These short texts let a test tell which refusal was hit. The marks {0} and {1} are
        // filled by the caller, so 54 with a pill's name and the number 2 reads "need Forget Pill
        // x2". Changing a text here means changing the LastTip comparisons as well.
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "49"}, {"m_strInfo", "bag full"}},
            {{"m_nID", "54"}, {"m_strInfo", "need {0} x{1}"}},
            {{"m_nID", "231"}, {"m_strInfo", "in use"}},
            {{"m_nID", "232"}, {"m_strInfo", "last of its kind"}},
            {{"m_nID", "233"}, {"m_strInfo", "{0} keeps {1}"}},
            {{"m_nID", "371"}, {"m_strInfo", "{0} opened {1}"}},
            {{"m_nID", "816"}, {"m_strInfo", "hero level cap"}},
        });
    }
    // May be called several times in one test: the learning test reinstalls row 11 for each case
    // and counts on the new cells being the ones the hero then reads.
    static void Skills(std::vector<tablefixture::Cells> rows) {
        tablefixture::Install<CSkillTable, CSkillTableFixture>(rows);
    }
};

TEST_F(HeroSkillsTest, AddingAKnownSkillChangesNothing) {
    Skills({{{"m_nID", "300"}, {"m_strType", "XinFa"}}});
    const auto hero = Hero();
    hero->AddSkill(300, 4, 50);
    // The second call brings a higher level and a higher maximum, so an update in place would show
    // as 9 or 90 and a second entry as a count of 2.
    hero->AddSkill(300, 9, 90);
    ASSERT_EQ(hero->GetSkillCount(), 1);
    EXPECT_EQ(hero->GetSkillLevel(300), 4);
    EXPECT_EQ(hero->GetSkillMaxLevel(300), 50);
    // The list kept per type is looked at on its own, because a duplicate there would not have to
    // show in the skill count.
    const HeroInfo::SkillList* inner = hero->GetHeroInfo().GetSkillLstByType(eType_XinFa);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->size(), 1u);
}

// The XinFa cap is the smaller of a third of the total, rounded up, and what the two other types
// leave over. With a total of 10, 3 external and 2 movement skills leave 5, cut to 4; 5 and 4
// leave 1; 7 and 6 leave -3, which is returned as it is and not raised to 0. The JueJi cap stays
// at 4 in all three cases.
TEST_F(HeroSkillsTest, TheCapOfEachTypeLeavesRoomForTheOthers) {
    tablefixture::Install<CHero_WuXingTable, CHero_WuXingTableFixture>(
        {{{"m_nWuXingValue", "100"}, {"m_nSkillCntMax", "10"}}});
    // The table cells only view these strings, so the vector has to outlive the install. It is
    // filled completely before the first row is built, since growing it later would move the
    // strings and leave the views dangling.
    std::vector<std::string> ids;
    for (int i = 0; i < 10; ++i) {
        ids.push_back(std::to_string(300 + i));
        ids.push_back(std::to_string(400 + i));
    }
    std::vector<tablefixture::Cells> rows;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The IDs were pushed in turn, so even places hold the 300s and odd places the 400s.
        rows.push_back({{"m_nID", ids[i]}, {"m_strType", i % 2 == 0 ? "WaiGong" : "ShenFa"}});
    }
    Skills(rows);
    struct Case {
        int external, movement, inner;
    };
    for (const Case c : {Case{3, 2, 4}, Case{5, 4, 1}, Case{7, 6, -3}}) {
        std::vector<std::pair<std::int64_t, std::int32_t>> learnt;
        for (int i = 0; i < c.external; ++i) learnt.emplace_back(300 + i, 1);
        for (int i = 0; i < c.movement; ++i) learnt.emplace_back(400 + i, 1);
        const auto hero = Hero(learnt);
        EXPECT_EQ(hero->GetCurMaxSkillCount(eType_XinFa), c.inner) << c.external << " external, " << c.movement;
        EXPECT_EQ(hero->GetCurMaxSkillCount(eType_All), 10);
        EXPECT_EQ(hero->GetCurMaxSkillCount(eType_JueJi), 4) << "ceil(10 / 3)";
    }
}

TEST_F(HeroSkillsTest, LearningATableSkillChecksEachCondition) {
    Skills({
        {{"m_nID", "11"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"}, {"m_nNeedSex", "-1"}},
        {{"m_nID", "12"}, {"m_strType", "WaiGong"}},
    });
    // Manual 11 stays in the bag for the whole test, as IsCanLearnSkill only asks and takes
    // nothing. The same goes for the 1000 experience that the cost cases are measured against.
    Put(11, 1);
    Role()->AddLiLianExp(1000);
    const auto hero = Hero();
    // 65547 is 65536 + 11, so its low 16 bits give 11, and both the row and the manual are found
    // under that number.
    EXPECT_TRUE(hero->IsCanLearnSkill(65547, false)) << "skill 65547 is learnt from manual 11";
    EXPECT_FALSE(hero->IsCanLearnSkill(12, false)) << "no manual";
    struct Case {
        const char* what;
        tablefixture::Cells extra;
        bool ok;
    };
    // Row 11 without extra cells was accepted above, so a false here comes from the one cell the
    // case adds. The pairs mark the borders: a cost of 900 fits into 1000 and 2000 does not, base
    // attribute 1 is exactly 100 and passes a demand for 100 but not for 101. A demanded skill
    // counts only if the table has a row for it, which is why 99 blocks nothing while 12 does. The
    // cultivation case has to stay last, because the check after the loop uses the row it leaves
    // installed.
    const std::vector<Case> cases = {
        {"sex of row 0 for a hero of sex 0", {{"m_nNeedSex", "0"}}, true},
        {"sex 1", {{"m_nNeedSex", "1"}}, false},
        {"prestige", {{"m_nNeedPrestige", "5"}}, false},
        {"good", {{"m_nNeedGoodEvil", "5"}}, false},
        {"evil", {{"m_nNeedGoodEvil", "-5"}}, false},
        {"cost above the experience", {{"m_nNeedExp", "2000"}}, false},
        {"cost within", {{"m_nNeedExp", "900"}}, true},
        {"fight attribute", {{"m_strLearnNeedPro2", "3*1"}}, false},
        {"base attribute", {{"m_strLearnNeedPro1", "1*100"}}, true},
        {"base attribute above", {{"m_strLearnNeedPro1", "1*101"}}, false},
        {"a needed skill with a row", {{"m_strLearnNeedSkillID", "12"}}, false},
        {"a needed skill without a row", {{"m_strLearnNeedSkillID", "99"}}, true},
        {"cultivation", {{"m_nNeedXiuWei", "1"}}, false},
    };
    for (const Case& c : cases) {
        // The -1 accepts the hero whatever its sex, which keeps that condition out of the cases
        // that test something else.
        tablefixture::Cells row = {{"m_nID", "11"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"},
                                   {"m_nNeedSex", "-1"}};
        for (const auto& cell : c.extra) {
            // A cell the base row already has, such as m_nNeedSex, is overwritten in place, so
            // that no field appears twice in one row.
            const auto at = std::find_if(row.begin(), row.end(), [&](const auto& r) { return r.first == cell.first; });
            if (at != row.end()) {
                at->second = cell.second;
            } else {
                row.push_back(cell);
            }
        }
        // Row 12 is installed again each time, as the needed-skill case only refuses while that
        // row exists.
        Skills({row, {{"m_nID", "12"}, {"m_strType", "WaiGong"}}});
        EXPECT_EQ(hero->IsCanLearnSkill(11, false), c.ok) << c.what;
    }
    // Row 11 still asks for cultivation 1 from the last case. Type 2 is the one that DaoFa, the
    // row's child type, is counted under, so a single point there turns the answer.
    hero->GetHeroInfo().SetXiuWei(2, 1);
    EXPECT_TRUE(hero->IsCanLearnSkill(11, false)) << "cultivation of the row's child type";
}

// The manual goes first: a learning that cannot take it costs nothing.
TEST_F(HeroSkillsTest, LearningTakesTheManualBeforeTheExperience) {
    Skills({{{"m_nID", "11"}, {"m_strType", "XinFa"}, {"m_nNeedExp", "50"}, {"m_nNeedSex", "-1"}}});
    tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "11"}, {"m_strType", "Skill"}}});
    Role()->AddLiLianExp(500);
    const auto hero = Hero();
    // The 500 experience would cover the cost of 50, so the missing manual alone refuses, and the
    // unchanged 500 shows that nothing was paid before that was noticed.
    EXPECT_FALSE(hero->LearnSkill(11)) << "no manual";
    EXPECT_EQ(Role()->GetLiLianExp(), 500);
    Put(11, 1);
    ASSERT_TRUE(hero->LearnSkill(11));
    EXPECT_EQ(Role()->GetLiLianExp(), 450);
    EXPECT_EQ(Bag().GetItemCount(11), 0);
    EXPECT_EQ(hero->GetSkillLevel(11), 1);
    // The row names no maximum, so the 100 is what learning itself gives a new skill.
    EXPECT_EQ(hero->GetSkillMaxLevel(11), 100);
}

TEST_F(HeroSkillsTest, ForgettingIsRefusedWithItsTips) {
    Skills({
        {{"m_nID", "300"}, {"m_strType", "WaiGong"}, {"m_strName", "Iron Palm"}, {"m_nQuality", "2"}},
        {{"m_nID", "301"}, {"m_strType", "WaiGong"}, {"m_strName", "Swift Blade"}, {"m_nQuality", "2"}},
        {{"m_nID", "400"}, {"m_strType", "ShenFa"}, {"m_strName", "Light Step"}},
    });
    // Hero row 2 names skill 300 as its own WaiGong. That binds only while the hero is the main
    // hero, which the test switches on and off around the same question.
    tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_strName", "Wen"}, {"m_nDefineWaiGong", "300"}}});
    tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "6100"}, {"m_strName", "Forget Pill"}}});
    tablefixture::Install<CSkillLvUpTable, CSkillLvUpTableFixture>(
        {{{"m_nID", "1"}, {"m_nQuality", "2"}, {"m_nStarLevel", "3"}, {"m_strReturnItem", "8001*2|8002*1"}}});
    CommonXML::Instance().m_nForgetItemID = 6100;
    CommonXML::Instance().m_nForgetItemCnt = 3;
    // Two WaiGong skills and a single ShenFa: 400 is the last of its type and cannot go, while 300
    // and 301 leave each other free to be forgotten.
    const auto hero = Hero({{300, 1}, {301, 1}, {400, 1}});
    EXPECT_FALSE(hero->IsCanDeleteSkill(400, true));
    EXPECT_EQ(LastTip(), "last of its kind");
    EXPECT_TRUE(hero->IsCanDeleteSkill(300, true)) << "another hero may forget its row's art";
    hero->IsMainHero(true);
    EXPECT_FALSE(hero->IsCanDeleteSkill(300, true));
    EXPECT_EQ(LastTip(), "Wen keeps Iron Palm");
    hero->IsMainHero(false);
    hero->SetSelSkill(eSel_WaiGong, 301);
    EXPECT_FALSE(hero->TryDelSkill(301, 0, true));
    EXPECT_EQ(LastTip(), "in use");
    // Skill 300 is tried again further down after this yes, so TryDelSkill answers whether it may
    // go and leaves the skill with the hero. With the last argument false the empty bag does not
    // matter.
    EXPECT_TRUE(hero->TryDelSkill(300, 0, false)) << "without the items";
    // One pill of the three demanded is in the bag, and the tip names the 2 that are missing, not
    // the full price.
    Put(6100, 50, 1);
    EXPECT_FALSE(hero->TryDelSkill(300, 0, true));
    EXPECT_EQ(LastTip(), "need Forget Pill x2");
    Bag().Clear();
    Put(6100, 50, 3);
    EXPECT_TRUE(hero->TryDelSkill(300, 0, true));
    // Quality 2 and star 3 select the CSkillLvUp row above, which gives back 8001 and 8002. From
    // here on forgetting needs room for two different items, which it did not need a moment ago.
    hero->SetSkillStar(300, 3);
    const std::int32_t free = ItemLogicCommon::GetNullBagCount(Bag());
    ASSERT_GE(free, 2);
    // Each filler has its own item ID, so each takes a cell of its own and exactly one cell stays
    // free. The check before the loop makes sure that at least one filler is put in.
    for (std::int32_t i = 0; i < free - 1; ++i) Put(9000 + i, 1000 + i);
    // The queue is emptied so that the tip read below can only come from this refusal.
    tips.ClearlstTipsInfo();
    EXPECT_FALSE(hero->TryDelSkill(300, 0, true)) << "two items come back, one cell is free";
    EXPECT_EQ(LastTip(), "bag full");
}

// The loss is taken from the cultivation of the skill's child type and grows with the tiers above
// the first. Level 23 loses 7 + 5 = 12, so 20 falls to 8, while level 10 is still in tier 1 and
// leaves the 8 alone.
TEST_F(HeroSkillsTest, ForgettingCostsCultivationByTier) {
    Skills({
        {{"m_nID", "300"}, {"m_strType", "WaiGong"}, {"m_strChildType", "BoJi"}, {"m_nQuality", "2"}},
        {{"m_nID", "301"}, {"m_strType", "WaiGong"}, {"m_strChildType", "BoJi"}, {"m_nQuality", "2"}},
    });
    const auto hero = Hero({{300, 23}, {301, 10}});
    hero->GetHeroInfo().SetXiuWei(1, 20);
    // The learnt trick is stored beside the skill, so DelSkill has to clear it too; a 0 below
    // means no trick is held.
    hero->AddTrickSkill(300, 4);
    hero->DelSkill(300);
    EXPECT_EQ(hero->GetHeroInfo().GetXiuWei(1), 8) << "7 + 5 lost";
    EXPECT_EQ(hero->GetTrickBySkillID(300), 0);
    EXPECT_FALSE(hero->HaveThisSkill(300));
    EXPECT_EQ(hero->GetHeroInfo().GetSkillLstByType(eType_WaiGong)->size(), 1u);
    hero->DelSkill(301);
    EXPECT_EQ(hero->GetHeroInfo().GetXiuWei(1), 8) << "tier 1 loses none";
    const auto other = Hero({{300, 23}}, 2);
    // The loss would again be 12 but only 5 are there, so the result stops at 0.
    other->GetHeroInfo().SetXiuWei(1, 5);
    other->DelSkill(300);
    EXPECT_EQ(other->GetHeroInfo().GetXiuWei(1), 0) << "never below 0";
    // The made skill lives in the shared manager, not only in a hero's list. DelSkill removes it
    // there even when this hero does not hold it.
    Custom(900'000'000'001);
    other->DelSkill(900'000'000'001);
    EXPECT_FALSE(GameCustomSkillMgr::GetInstance().IsCustomSkill(900'000'000'001))
        << "removed from the manager though never learnt";
}

TEST_F(HeroSkillsTest, LevellingUpAgainstTheCapsAndTheExperience) {
    Skills({{{"m_nID", "300"}, {"m_strType", "XinFa"}, {"m_nNeedExp", "100"}, {"m_fNanDuMod", "1"}, {"m_nQuality", "3"}}});
    // The hero-level cap of 12 equals the skill's level, so the first question is refused by the
    // cap and its tip comes up although the experience is one short as well.
    tablefixture::Install<CExp_HeroTable, CExp_HeroTableFixture>({{{"m_nLevel", "1"}, {"m_nMaxSkillLv", "12"}}});
    // Meridian 7 opens through skill 300 at level 13, the very level this test rises to.
    tablefixture::Install<CHero_JingMaiTable, CHero_JingMaiTableFixture>(
        {{{"m_nID", "7"}, {"m_strName", "Ren Mai"}, {"m_strActiveOfSkill", "300*13"}}});
    Role()->AddLiLianExp(383);
    const auto hero = Hero({{300, 12}});
    EXPECT_FALSE(hero->IsCanLevelUpSkill(300, true, true));
    EXPECT_EQ(LastTip(), "hero level cap");
    EXPECT_FALSE(hero->IsCanLevelUpSkill(300, false, false)) << "383 of the 384 needed";
    Role()->AddLiLianExp(1);
    EXPECT_TRUE(hero->IsCanLevelUpSkill(300, false, false)) << "the hero-level cap ignored";
    // The skill's own maximum refuses even with both flags false, unlike the hero-level cap that
    // was passed over just before.
    hero->GetSkillByID(300)->SetSkillMaxLv(12);
    EXPECT_FALSE(hero->IsCanLevelUpSkill(300, false, false)) << "at its own max level";
    hero->GetSkillByID(300)->SetSkillMaxLv(100);
    // With the skill's maximum back at 100 and the hero-level cap at 50, nothing stands in the way
    // of level 13. The level up then pays the full 384 and leaves 0.
    tablefixture::Install<CExp_HeroTable, CExp_HeroTableFixture>({{{"m_nLevel", "1"}, {"m_nMaxSkillLv", "50"}}});
    hero->SkillLevelUp(300);
    EXPECT_EQ(hero->GetSkillLevel(300), 13);
    EXPECT_EQ(Role()->GetLiLianExp(), 0);
    EXPECT_NE(hero->GetHeroInfo().GetJingMaiByID(7), nullptr) << "the meridian of level 13 opens";
}

TEST_F(HeroSkillsTest, TheSkillInBreakthroughNeverLightsTheRedDot) {
    // Neither row has a cost, so both skills can rise without any experience and only the
    // breakthrough decides the dots.
    Skills({{{"m_nID", "300"}, {"m_strType", "XinFa"}}, {{"m_nID", "301"}, {"m_strType", "ShenFa"}}});
    const auto hero = Hero({{300, 3}, {301, 3}});
    hero->SetSelSkill(eSel_XinFa, 300);
    hero->SetSelSkill(eSel_ShenFa, 301);
    // The call also refreshes the flags for each slot, so they are read after it and are stale
    // until it runs again.
    EXPECT_TRUE(hero->IsHaveLevelUpSkill()) << "no cost: both can rise";
    EXPECT_TRUE(hero->m_bXinFaLvlUpSkill);
    EXPECT_TRUE(hero->m_bShenFaLvlUpSkill);
    // Skill 300 now sits out, but the selected ShenFa can still rise: the overall answer stays
    // true while the XinFa flag goes dark.
    hero->GetHeroInfo().m_nTuPoSkillID = 300;
    EXPECT_TRUE(hero->IsHaveLevelUpSkill());
    EXPECT_FALSE(hero->m_bXinFaLvlUpSkill);
    hero->GetHeroInfo().m_nTuPoSkillID = 301;
    // With 301 in breakthrough and the XinFa slot emptied, no selected skill is left to light the
    // dot.
    hero->SetSelSkill(eSel_XinFa, 0);
    EXPECT_FALSE(hero->IsHaveLevelUpSkill());
    hero->State(eHS_Normal);
    EXPECT_FALSE(hero->IsHaveLevelUpSkill());
}

TEST_F(HeroSkillsTest, TricksUpToTheLearntOneAndStaleEntriesDropped) {
    Skills({{{"m_nID", "300"}, {"m_strType", "WaiGong"}, {"m_strTrick", "5|6|7"}}});
    const auto hero = Hero({{300, 1}});
    // No value means that no trick has been learnt, which differs from the empty list returned
    // below for a trick the row does not know.
    EXPECT_FALSE(hero->GetLearnTrickList(300).has_value());
    hero->AddTrickSkill(300, 6);
    EXPECT_EQ(hero->GetLearnTrickList(300), (std::vector<std::int32_t>{5, 6}));
    // A second AddTrickSkill replaces the stored 6. Trick 9 is not in "5|6|7", so the next read of
    // the list returns it empty and drops the entry as a side effect; the trick must therefore be
    // read after the list to be seen as 0.
    hero->AddTrickSkill(300, 9);
    EXPECT_EQ(hero->GetLearnTrickList(300), std::vector<std::int32_t>{});
    EXPECT_EQ(hero->GetTrickBySkillID(300), 0) << "the stale trick is gone";
    EXPECT_FALSE(hero->LearnTrick(300));
}

TEST_F(HeroSkillsTest, CustomTrickBonusesByKind) {
    Role();
    CCustomSkill& made = Custom(900'000'000'001);
    made.fChengZhangMod = 1.5f;
    // The reference from emplace_back is good only until the next trick is added, as the vector
    // may move its elements; each call finishes its entry before that.
    const auto trick = [&](std::int32_t id, std::int32_t attr, std::int32_t value, std::int32_t kind) {
        CCustomTrick& t = made.vecTrick.emplace_back();
        t.nTrickID = id;
        t.nAttrID = attr;
        t.nAttrValue = value;
        t.nTrickAttrType = kind;
    };
    // Tricks 1 and 4 both aim at attribute 3, but trick 4 is of kind 1, so the sum stays 40 and
    // does not become 47. Keys -13 and 29 are left out of the plain result and appear only when
    // the last argument is true.
    trick(1, 3, 40, 2);
    trick(2, -13, 15, 3);
    trick(3, 29, 8, 2);
    trick(4, 3, 7, 1);    // kind 1: not a bonus
    trick(5, 22, 500, 3);  // a percentage key
    trick(6, 4, 0, 2);    // below 1
    const auto hero = Hero({{900'000'000'001, 6}});
    // Trick 6 is the last of the six, so learning it brings all of them into the count.
    hero->AddTrickSkill(900'000'000'001, 6);
    const auto plain = hero->GetAddTrickProInfo(900'000'000'001, false, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Find(-13), nullptr);
    EXPECT_EQ(plain->Find(29), nullptr);
    const std::int32_t k = LogicCommon::GetProIndexByPerIndex(22);
    // Key 22 is a share in thousandths of the skill's own growth: 500 takes half of what the
    // formula gives for level 6 and growth 1.5. The product is formed before the division, as
    // whole numbers would otherwise give 500 / 1000 = 0.
    const std::int32_t add = stage::FloatToInt32(CFormula::Formular_SkillProAdd(0, 6, 1.5f, k, 0, 0)) * 500 / 1000;
    // The key that 22 maps to is looked up and not assumed. If it were 3, the share would land on
    // top of the 40.
    EXPECT_EQ(*plain->Find(3), 40 + (k == 3 ? add : 0)) << "the percentage key " << k;
    if (k != 3) {
        ASSERT_NE(plain->Find(k), nullptr);
        EXPECT_EQ(*plain->Find(k), add);
    }
    const auto other = hero->GetAddTrickProInfo(900'000'000'001, false, true);
    EXPECT_EQ(*other->Find(-13), 15);
    EXPECT_EQ(*other->Find(29), 8);
    Skills({{{"m_nID", "300"}, {"m_strType", "WaiGong"}}});
    hero->AddSkill(300, 1, 100);
    // A table skill without tricks yields an empty dictionary and not null, so a caller can read
    // it without a check of its own.
    const auto table = hero->GetAddTrickProInfo(300, false, true);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->Empty());
}

TEST_F(HeroSkillsTest, PassiveBonusesFillTheSkillLayerWithTheStarRow) {
    Skills({{{"m_nID", "300"}, {"m_strType", "XinFa"}, {"m_nQuality", "3"}, {"m_fChengZhangMod", "1.25"},
             {"m_strAddPro", "1*40|3*12"}}});
    // The row is chosen by quality 3 and star 2, matching the skill and the star set below. It
    // adds a fraction of 0.1 to each base value and a flat 9 to attack only.
    tablefixture::Install<CSkillLvUpTable, CSkillLvUpTableFixture>(
        {{{"m_nID", "1"}, {"m_nQuality", "3"}, {"m_nStarLevel", "2"}, {"m_fBaseValuePer", "0.1"}, {"m_nAttack", "9"}}});
    const auto hero = Hero({{300, 14}});
    hero->SetSkillStar(300, 2);
    hero->ClearPassiveSkill();
    hero->ApplyPassiveSkill();
    CFightingLV2& lv2 = *hero->GetHeroInfo().m_cFightLV2;
    // The expected values go through the same formula as the hero's, so the test proves which
    // inputs are handed over and where the results land, not the formula. Bonus 1 has base 40 and
    // no flat part from the star row; bonus 3 has base 12 and the flat 9.
    const std::int32_t hp = stage::FloatToInt32(CFormula::Formular_SkillProAdd(40, 14, 1.25f, 1, 0, 0.1f));
    const std::int32_t attack = stage::FloatToInt32(CFormula::Formular_SkillProAdd(12, 14, 1.25f, 3, 9, 0.1f));
    EXPECT_EQ(lv2.GetData(eFightingLV2_HPMax, DW::DataFlag_skill), hp);
    EXPECT_EQ(lv2.GetData(eFightingLV2_HP, DW::DataFlag_skill), hp) << "the HP maximum's companion";
    EXPECT_EQ(lv2.GetData(eFightingLV2_Attack, DW::DataFlag_skill), attack);
    hero->ClearPassiveSkill();
    EXPECT_EQ(lv2.GetData(eFightingLV2_Attack, DW::DataFlag_skill), 0);
    // This form counts only selected skills, so the layer stays at 0 until skill 300 is put in its
    // slot. The final value equals one application and not two, because the layer was cleared in
    // between.
    hero->ApplyPassiveSkill_Using();
    EXPECT_EQ(lv2.GetData(eFightingLV2_Attack, DW::DataFlag_skill), 0) << "not selected";
    hero->SetSelSkill(eSel_XinFa, 300);
    hero->ApplyPassiveSkill_Using();
    EXPECT_EQ(lv2.GetData(eFightingLV2_Attack, DW::DataFlag_skill), attack);
}

TEST_F(HeroSkillsTest, StrengtheningSuppressionAndTheWeaponMatch) {
    Skills({
        {{"m_nID", "300"}, {"m_strType", "WaiGong"}, {"m_strKeZhiSkill", "2*1.5"}, {"m_nNeedWeapon", "4"}},
        {{"m_nID", "301"}, {"m_strType", "XinFa"}, {"m_strStrengthenSkill", "300#1~0.25"}, {"m_strKeZhiSkill", "3*1.2|4*1.1"}},
        {{"m_nID", "302"}, {"m_strType", "ShenFa"}, {"m_strStrengthenSkill", "300#1~0.5"}, {"m_strKeZhiSkill", "4*2"}},
    });
    tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "5001"}, {"m_nWeaponKind", "4"}}});
    const auto hero = Hero({{300, 1}, {301, 1}, {302, 1}});
    hero->SetSelSkill(eSel_WaiGong, 300);
    EXPECT_FALSE(hero->GetSkillYaZhi().has_value()) << "a table skill in slot 0 gives nothing";
    hero->SetSelSkill(eSel_XinFa, 301);
    hero->SetSelSkill(eSel_ShenFa, 302);
    const auto yaZhi = hero->GetSkillYaZhi();
    ASSERT_TRUE(yaZhi.has_value());
    // Only weapon classes 3 and 4 are in the result. Class 2 belongs to skill 300 in the WaiGong
    // slot, which adds nothing even beside the other two skills.
    ASSERT_EQ(yaZhi->Count(), 2);
    EXPECT_FLOAT_EQ(*yaZhi->Find(4), 1.1f) << "the first factor of a weapon class stays";
    // Skills 301 and 302 both strengthen the selected 300, and their shares are added: 0.25 + 0.5.
    EXPECT_FLOAT_EQ(hero->GetSkillJiaCheng(), 0.75f);
    EXPECT_FALSE(hero->HaveSkillWeapon(300));
    // Item 5001 is of weapon kind 4, the kind skill 300 asks for.
    hero->GetEquip(eWeaponItemPart)->m_nItemID = 5001;
    EXPECT_TRUE(hero->HaveSkillWeapon(300));
}

}  // namespace
