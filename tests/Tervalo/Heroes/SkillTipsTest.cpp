// The skill tooltip texts, compared as whole texts: the bonus lines with
// their numbering, colours, separators and indent, the relation lines and
// the ids that name nothing.

#include <gtest/gtest.h>

#include "Fight/CFormula.h"
#include "tests/Tervalo/Heroes/HeroSkillTestSupport.h"

namespace {

using heroskilltest::World;

// Fixture on the shared World, whose Custom and Put helpers build the custom skills and bag items.
// The tips are assembled from table rows, so each case installs the rows it needs and compares
// whole strings.
class SkillTipsTest : public World {
protected:
    void SetUp() override {
        World::SetUp();
        // Bonus kinds 1, 3 and 4 in ThreeBonuses come out as the words of rows 15, 17 and 18. In
        // rows 219 and 220 the joined relation list replaces {0}.
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "15"}, {"m_strInfo", "HP"}},
            {{"m_nID", "17"}, {"m_strInfo", "Attack"}},
            {{"m_nID", "18"}, {"m_strInfo", "Defence"}},
            {{"m_nID", "184"}, {"m_strInfo", "Extra attack"}},
            {{"m_nID", "186"}, {"m_strInfo", "Extra hit"}},
            {{"m_nID", "219"}, {"m_strInfo", "Strengthens: {0}"}},
            {{"m_nID", "220"}, {"m_strInfo", "Restrains: {0}"}},
            {{"m_nID", "221"}, {"m_strInfo", "Adds:"}},
        });
    }
    // Takes the expected figure from the formula itself, so the cases pin the text around a number
    // and not the number. The index must be the bonus kind that stands beside the value in
    // ThreeBonuses.
    static std::int32_t At1(std::int32_t value, std::int32_t index) {
        return stage::FloatToInt32(CFormula::Formular_SkillProAdd(value, 1, 1.0f, index, 0, 0.0f));
    }
    static std::vector<CSkillProInfo> ThreeBonuses() { return {{1, 40}, {3, 12}, {4, 9}}; }
};

TEST_F(SkillTipsTest, BonusLinesByNumberAndCount) {
    const std::string hp = "HP +" + std::to_string(At1(40, 1));
    const std::string attack = "Attack +" + std::to_string(At1(12, 3));
    const std::string def = "Defence +" + std::to_string(At1(9, 4));
    // The third argument limits the lines and the fourth is the zero-based first line: 2 and 1
    // skip HP and leave Attack and Defence. The extra attack of 30 falls beyond the limit, and no
    // break follows the last line.
    EXPECT_EQ(GameHeroMgr::GetSkillAddProInfoText(false, false, 2, 1, 30, 0, 0, 1.0f, 0, 0, ThreeBonuses(), false),
              attack + "\n" + def)
        << "from the second line, two lines";
    // A limit of 0 means no limit, so the extra attack joins in. Its line carries its break behind
    // it, not in front.
    EXPECT_EQ(GameHeroMgr::GetSkillAddProInfoText(false, false, 0, 1, 30, 0, 0, 1.0f, 0, 0, ThreeBonuses(), false),
              attack + "\n" + def + "Extra attack +30\n")
        << "every line after the first";
    // In the coloured form two blanks close an entry, and the later entries start with an indent
    // that lines them up behind the heading.
    EXPECT_EQ(GameHeroMgr::GetSkillAddProInfoText(true, true, 0, 0, 0, 0, 5, 1.0f, 0, 0, ThreeBonuses(), true),
              "[6B4C30]Adds:[-][323325]HP +" + std::to_string(At1(40, 1)) + "[-]  " + "         [323325]Attack +" +
                  std::to_string(At1(12, 3)) + "[-]  " + "         [323325]Defence +" + std::to_string(At1(9, 4)) +
                  "[-]  " + "         [323325]Extra hit +5[-]  ");
    (void)hp;
}

TEST_F(SkillTipsTest, RelationLinesAndTheIconOfACustomSkill) {
    // The fractions become percentages: 301#1~0.15 reads Blade +15%, and 302*0.2 reads Staff -20%.
    tablefixture::Install<CSkillTable, CSkillTableFixture>({
        {{"m_nID", "300"}, {"m_strName", "Palm"}, {"m_strStrengthenSkill", "301#1~0.15|302#1~0.125"},
         {"m_strKeZhiSkill", "302*0.2"}},
        {{"m_nID", "301"}, {"m_strName", "Blade"}},
        {{"m_nID", "302"}, {"m_strName", "Staff"}, {"m_strKeZhiSkill", "301*0.5"}},
    });
    EXPECT_EQ(GameHeroMgr::GetSkillKeZhiInfo(false, 300, true, true, true, true, true),
              "Strengthens: Blade +15%\nStaff +12.5%\nRestrains: Staff -20%");
    // The first flag alone separates this call from the next: on, the entries share a line, two
    // blanks apart; off, they get a break and an indent.
    EXPECT_EQ(GameHeroMgr::GetSkillKeZhiInfo(true, 300, false, false, false, true, false), "Blade +15%  Staff +12.5%");
    EXPECT_EQ(GameHeroMgr::GetSkillKeZhiInfo(false, 300, false, false, false, true, false),
              "Blade +15%\n             Staff +12.5%");
    CCustomSkill& made = Custom(900'000'000'001);
    // The custom skill has no row under its own id, so its relations come from the row its icon
    // names: 302 holds 301*0.5, hence Blade -50%.
    made.nSkillIcon = 302;
    EXPECT_EQ(GameHeroMgr::GetSkillKeZhiInfo(false, 900'000'000'001, true, true, false, false, true), "Blade -50%");
}

TEST_F(SkillTipsTest, ManualsByBagItemOrItemId) {
    // Item 300 shares its id with a skill row, which supplies the bonus of 8.
    tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "300"}, {"m_strType", "Skill"}},
                                                         {{"m_nID", "7000"}, {"m_strType", "ZCWuXue"}}});
    tablefixture::Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "300"}, {"m_nExtraAtt", "8"}}});
    EXPECT_EQ(GameHeroMgr::Instance().GetSkillAddProInfo(300, false, 0, 0, false, false), "Extra attack +8\n");
    EXPECT_EQ(GameHeroMgr::Instance().GetSkillAddProInfo(4242, false, 0, 0, false, false), "")
        << "neither a bag item nor an item id";
    CCustomSkill& made = Custom(900'000'000'001);
    made.nExtraHit = 3;
    // The bag item carries the custom skill's own id, which leads the lookup from the item to
    // made.
    Put(7000, 900'000'000'001);
    EXPECT_EQ(GameHeroMgr::Instance().GetSkillAddProInfo(900'000'000'001, false, 0, 0, true, false), "Extra hit +3  ");
}

}  // namespace
