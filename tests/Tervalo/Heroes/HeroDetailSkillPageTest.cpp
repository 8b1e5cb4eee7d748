// The skills page of the hero detail screen on its shipped document, with
// the real hero-screen state and requests: the header and type tabs, the
// use slots and their chain links, the list with its chain hint and order,
// the detail's labels and buttons by level and cap, the property lines, the
// star and learn buttons' tips, the press tips; and the skill cell in its
// list, slot, empty and genius forms.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "TervaloUtil/Tables/CGuideStepCfgTable.h"
#include "TervaloUtil/Tables/CGuideStepCfgTableFixture.h"
#include "TervaloUtil/Tables/CGuideTable.h"
#include "TervaloUtil/Tables/CGuideTableFixture.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroDetailSkillInfoCtrl.h"
#include "Tervalo/Heroes/HeroDetailSkillPage.h"
#include "Tervalo/Skills/LevelUpSkillStarLogic.h"
#include "Tervalo/Skills/SkillSecretLogic.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CGeniusProTable.h"
#include "TervaloUtil/Tables/CGeniusProTableFixture.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTable.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTableFixture.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace herodatatest {
namespace {

// These ids must match the decimal strings in the rows that Skills() installs. The list cells are
// named by skill id too, so kA shows up as the cell name "101" in the order checks.
constexpr std::int64_t kA = 101, kB = 102, kC = 103, kNoNext = 104, kOther = 105, kInner = 301, kUltimate = 401;

// The children a skill cell finds by name.
void Dress(stage::SceneNode& cell) {
    // Marked() and the text checks dereference these children without a null test, so a cell has
    // to be dressed before a test reads it. Dressing one cell twice would give it two children of
    // each name, and ChildOf() would find the first.
    stage::World& world = stage::World::GetInstance();
    for (const char* name : {"Item_Bg", "Item_Icon", "Item_Quality", "Item_CanChange", "Item_UseBg", "Item_SelectBg",
                             "tishi", "Item_Lock", "Item_Init", "Sprite_NextBg"})
        world.CreateNode(name, &cell)->AddComponent<stage::ImageSprite>();
    for (const char* name : {"Label_Name", "Label_Level", "Label_Desc"})
        world.CreateNode(name, &cell)->AddComponent<stage::TextLabel>();
    world.CreateNode("Button_Lock", &cell)->AddComponent<stage::PushButton>();
    // The stars count from 1 to 12; the star test builds the same names to count how many are
    // shown.
    for (int k = 1; k <= 12; ++k)
        world.CreateNode("Sprite_Star" + std::to_string(k), &cell)->AddComponent<stage::ImageSprite>();
}

// Looks at direct children only and returns the first match, or null for a null node or an unknown
// name.
stage::SceneNode* ChildOf(stage::SceneNode* node, const std::string& name) {
    if (node == nullptr) return nullptr;
    for (const auto& c : node->Children())
        if (c->Name() == name) return c.get();
    return nullptr;
}

class HeroDetailSkillPageTest : public UiFixture {
protected:
    // The order matters: the base fixture first, then the tables, then each document before the
    // InitLogic call that looks it up by name, and last the registry entries through which other
    // code reaches the screens.
    void SetUp() override {
        UiFixture::SetUp();
        // The tips and labels checked below are built from these rows. For example, row 956 "stars
        // at {0}" with an opening level of 10 reads "stars at 10", and row 752 takes the origin of
        // the inner art to read "cap of the sect".
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "9"}, {"m_strInfo", " steps"}},          {{"m_nID", "17"}, {"m_strInfo", "attack"}},
            {{"m_nID", "18"}, {"m_strInfo", "defence"}},        {{"m_nID", "19"}, {"m_strInfo", "hit"}},
            {{"m_nID", "20"}, {"m_strInfo", "dodge"}},          {{"m_nID", "191"}, {"m_strInfo", "nothing to learn"}},
            {{"m_nID", "274"}, {"m_strInfo", " (active)"}},     {{"m_nID", "275"}, {"m_strInfo", " (inactive)"}},
            {{"m_nID", "440"}, {"m_strInfo", "at the top"}},    {{"m_nID", "552"}, {"m_strInfo", "two at most"}},
            {{"m_nID", "673"}, {"m_strInfo", "first action"}},  {{"m_nID", "752"}, {"m_strInfo", "cap of {0}"}},
            {{"m_nID", "807"}, {"m_strInfo", "bond {0} at {1}"}}, {{"m_nID", "808"}, {"m_strInfo", "{0}: {1}"}},
            {{"m_nID", "913"}, {"m_strInfo", "quality too low"}}, {{"m_nID", "914"}, {"m_strInfo", "pick a skill"}},
            {{"m_nID", "951"}, {"m_strInfo", "{0} at {1} stars"}}, {{"m_nID", "956"}, {"m_strInfo", "stars at {0}"}},
            {{"m_nID", "985"}, {"m_strInfo", "outer"}},         {{"m_nID", "988"}, {"m_strInfo", "ultimate"}},
        });
        // Installs the seven base arts. A test that needs one more calls Skills() again with the
        // extra row.
        Skills({});
        ASSERT_NE(screendoc::LoadScreen("HeroDetail"), nullptr);
        detail.InitLogic("HeroDetail");
        tipsHost->registry[eUI_HeroDetail] = &detail;
        ASSERT_NE(screendoc::LoadScreen("LevelUpSkillStar"), nullptr);
        stars.InitLogic("LevelUpSkillStar");
        // Hidden from the start, so that a later IsShow() proves that the page opened it.
        stars.SetVisible(false);
        tipsHost->registry[eUI_LevelUpSkillStar] = &stars;
        // This screen gets no document and no InitLogic; the one test that uses it reads only
        // which kind of view was asked for.
        tipsHost->registry[eUI_SkillSecret] = &secrets;
        // The list's cell, the three type tabs and the six use slots. The genius cell is not among
        // them, so the genius effect test dresses it itself.
        for (const char* cell : {"StudySkillInfo", "CurStudySkill", "CurStudySkill1", "CurStudySkill2", "UseSkill_Wai1",
                                 "UseSkill_Wai2", "UseSkill_Wai3", "UseSkill_Jue", "UseSkill_Nei", "UseSkill_Qing"})
            Dress(*detail.Widget(cell));
    }
    void TearDown() override {
        // The registry holds plain pointers to members of this fixture, so they have to leave it
        // before the fixture is destroyed.
        for (auto ui : {eUI_HeroDetail, eUI_LevelUpSkillStar, eUI_SkillSecret}) tipsHost->registry.erase(ui);
        CGeniusProTable::ResetStatics();
        CColor_Configure::ResetInstance();
        UiFixture::TearDown();
    }
    // The outer arts A -> B -> C chain by their actions; kNoNext has no next
    // action, kOther another child type.
    void Skills(std::vector<std::vector<std::pair<std::string_view, std::string_view>>> more) {
        // The five outer arts have five different qualities, which leaves one possible order when
        // the list sorts by quality. E starts with action 7 just as C does and differs in child
        // type, so it shows whether the child type is compared at all.
        std::vector<std::vector<std::pair<std::string_view, std::string_view>>> rows{
            {{"m_nID", "101"}, {"m_strName", "A"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"},
             {"m_strAction", "3"}, {"m_nNextActID", "5"}, {"m_nQuality", "4"}, {"m_strTrick", "7001|7002"}},
            {{"m_nID", "102"}, {"m_strName", "B"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"},
             {"m_strAction", "5"}, {"m_nNextActID", "7"}, {"m_nQuality", "3"}},
            {{"m_nID", "103"}, {"m_strName", "C"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"},
             {"m_strAction", "7"}, {"m_nQuality", "2"}},
            {{"m_nID", "104"}, {"m_strName", "D"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"},
             {"m_strAction", "3"}, {"m_nQuality", "1"}},
            {{"m_nID", "105"}, {"m_strName", "E"}, {"m_strType", "WaiGong"}, {"m_strChildType", "JianFa"},
             {"m_strAction", "7"}, {"m_nQuality", "5"}},
            {{"m_nID", "301"}, {"m_strName", "Inner"}, {"m_strType", "XinFa"}, {"m_strChildType", "XinFa"},
             {"m_nQuality", "3"}, {"m_strFrom", "the sect"}},
            {{"m_nID", "401"}, {"m_strName", "Ultimate"}, {"m_strType", "JueJi"}, {"m_strChildType", "DaoFa"},
             {"m_nQuality", "5"}},
        };
        // The extra rows follow the base ones, so a test can use its own art together with A to E,
        // as the level-up effect test does with 101 and 106.
        for (auto& r : more) rows.push_back(std::move(r));
        tablefixture::Install<CSkillTable, CSkillTableFixture>(rows);
    }
    std::shared_ptr<CHero> Shown(std::vector<std::pair<std::int64_t, std::int32_t>> skills, std::int32_t eType,
                                 std::int64_t selected) {
        // Writes the selection straight into HeroData without a click and draws nothing; a test
        // calls Draw() or a page method afterwards. A selected id of 0 stands for no skill.
        hero = Hero(std::move(skills));
        Data().SelOnlyID(hero->OnlyID());
        Data().m_eCurSelSkillType = eType;
        Data().m_nCurSelSkillID = selected;
        return hero;
    }
    // Each call builds a new page over the same screen, so whatever has to last from one call to
    // the next lives in the screen or in HeroData.
    HeroDetailSkillPage Page() { return HeroDetailSkillPage(detail); }
    // Needs Shown() first, since it dereferences the hero that Shown() stores.
    void Draw() { Page().RefreshSkill(*hero, true); }
    stage::SceneNode* W(const std::string& name) { return detail.Widget(name); }
    // False means hidden or absent alike, and only the widget's own flag counts, not that of its
    // parents.
    bool Active(const std::string& name) {
        stage::SceneNode* n = W(name);
        return n != nullptr && n->ActiveSelf();
    }
    // Unlike Active(), this and Text() expect the widget and its component to exist.
    bool Enabled(const std::string& name) { return W(name)->GetComponent<stage::PushButton>()->IsEnabledState(); }
    std::string Text(const std::string& name) { return W(name)->GetComponent<stage::TextLabel>()->Text(); }
    // The list cells shown, by name, in order.
    std::vector<std::string> ShownCells() {
        // Empty references and inactive cells are skipped, so the result holds what the player
        // would see, in list order.
        std::vector<std::string> out;
        for (const stage::NodeRef& ref : detail.SkillCells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf()) out.push_back(ref.Get()->Name());
        return out;
    }
    // Finds a cell by its skill id whether or not it is shown; null when no cell carries that
    // name.
    stage::SceneNode* Cell(std::int64_t id) {
        for (const stage::NodeRef& ref : detail.SkillCells())
            if (ref.Get() != nullptr && ref.Get()->Name() == std::to_string(id)) return ref.Get();
        return nullptr;
    }
    // The cell and the mark must both exist, because the child is dereferenced unchecked.
    static bool Marked(stage::SceneNode* cell, const char* mark) { return ChildOf(cell, mark)->ActiveSelf(); }

    HeroDetailLogic detail;
    LevelUpSkillStarLogic stars;
    SkillSecretLogic secrets;

    // Shared ownership keeps this hero alive when a loop resets GameHeroMgr between two cases.
    std::shared_ptr<CHero> hero;
};

// The hero knows three arts, two of them outer, so a count of 2 shows that the ultimate is left
// out. The maximum is asked from the hero and not written as a number, so it follows the hero's
// own rule.
TEST_F(HeroDetailSkillPageTest, TheHeaderCountsTheShownTypeAndTheUltimateReadsOneOfOne) {
    Shown({{kA, 10}, {kB, 10}, {kUltimate, 10}}, 1, kA);
    Draw();
    EXPECT_EQ(Text("Label_SkillCount"), "2/" + std::to_string(hero->GetCurMaxSkillCount(1)));
    EXPECT_EQ(Text("Label_SkillCntTitle"), "outer");
    Data().m_eCurSelSkillType = 4;
    Data().m_nCurSelSkillID = kUltimate;
    Draw();
    EXPECT_EQ(Text("Label_SkillCount"), "1/1");
    EXPECT_EQ(Text("Label_SkillCntTitle"), "ultimate");
    // No use, cancel, forget, experience, level-up, secret cell or add-secret on the ultimate art.
    for (const char* hidden : {"Button_UseSkill", "Button_CanCleUseSkill", "Button_DeleteSkill", "Label_SkillSilver",
                               "Button_LevelUp", "UseSkill_Secret", "Button_AddSecret"})
        EXPECT_FALSE(Active(hidden)) << hidden;
}

TEST_F(HeroDetailSkillPageTest, ChainLinksFollowTheOuterArtsInTheirSlots) {
    // The arts in the three outer slots, 0 for an empty one, and whether the link between
    // neighbours should show.
    struct Case {
        std::int64_t s0, s1, s2;
        bool link12, link23;
    };
    // A's next action 5 is B's action and B's next action 7 is C's, so A, B, C shows both links. D
    // has no next action: with D in front even the link from B to C stays off, while an empty
    // first slot leaves that link on. E breaks the link because A leads to action 5 and E starts
    // with 7.
    for (const Case& c : {Case{kA, kB, 0, true, false}, Case{kA, kB, kC, true, true}, Case{kNoNext, kB, kC, false, false},
                          Case{0, kB, kC, false, true}, Case{kA, kOther, 0, false, false}}) {
        // The hero knows all five arts in every case, so any of them can go into a slot.
        Shown({{kA, 10}, {kB, 10}, {kC, 10}, {kNoNext, 10}, {kOther, 10}}, 1, kA);
        hero->SetSelSkill(0, c.s0);
        hero->SetSelSkill(1, c.s1);
        hero->SetSelSkill(2, c.s2);
        Page().RefreshSkillInfo(*hero);
        EXPECT_EQ(Active("Sprite_ConSkill12"), c.link12) << c.s0 << " " << c.s1 << " " << c.s2;
        EXPECT_EQ(Active("Sprite_ConSkill23"), c.link23) << c.s0 << " " << c.s1 << " " << c.s2;
        EXPECT_FALSE(Active("Sprite_ConSkill34"));
        // Empties the roster so that the next case's hero does not join this one.
        GameHeroMgr::ResetInstance();
    }
}

// The arts are learnt in the order C, E, D, A, B, which differs from the expected one. A and B
// lead as slots 0 and 1, then come E, C and D with qualities 5, 2 and 1.
TEST_F(HeroDetailSkillPageTest, TheListPutsTheArtsInUseFirstAndMarksTheOnesThatCouldFollow) {
    Shown({{kC, 10}, {kOther, 10}, {kNoNext, 10}, {kA, 10}, {kB, 10}}, 1, kB);
    hero->SetSelSkill(0, kA);
    hero->SetSelSkill(1, kB);
    Draw();
    // In use in slot order, then by quality.
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"101", "102", "105", "103", "104"}));
    EXPECT_TRUE(Marked(Cell(kC), "Sprite_NextBg"));       // B's next action starts C, same child type
    EXPECT_FALSE(Marked(Cell(kOther), "Sprite_NextBg"));  // another child type
    EXPECT_TRUE(Marked(Cell(kA), "Item_UseBg"));
    EXPECT_TRUE(Marked(Cell(kB), "Item_SelectBg"));
    EXPECT_FALSE(Marked(Cell(kC), "Item_UseBg"));
    // A use slot holding the selected skill shows the in-use background.
    EXPECT_TRUE(Marked(W("UseSkill_Wai2"), "Item_UseBg"));
    // In the list this background marks any art in use, but on a slot it marks the one holding the
    // selected skill. Slot 1 holds A, which is in use yet not selected, so it stays plain.
    EXPECT_FALSE(Marked(W("UseSkill_Wai1"), "Item_UseBg"));
    // The frame name ends in the art's quality, 4 for A; the empty third slot below falls back to
    // 1.
    EXPECT_EQ(ChildOf(W("UseSkill_Wai1"), "Item_Quality")->GetComponent<stage::ImageSprite>()->SpriteName(), "skillPro4");
    EXPECT_EQ(ChildOf(W("UseSkill_Wai3"), "Item_Quality")->GetComponent<stage::ImageSprite>()->SpriteName(), "skillPro1");

    // C now ends the chain and all three slots are taken, so no art is left to suggest.
    hero->SetSelSkill(2, kC);
    Draw();
    for (std::int64_t id : {kA, kB, kC, kOther, kNoNext}) EXPECT_FALSE(Marked(Cell(id), "Sprite_NextBg")) << id;
}

TEST_F(HeroDetailSkillPageTest, LevelAndCapDecideTheDetailsButtons) {
    struct Case {
        std::int32_t level, cap;
        bool breakthrough, maxLabel, levelRow;
        const char* maxText;
    };
    // Level 30 under a cap of 60 asks for a breakthrough, and so does 60 at its cap, where the
    // label shows as well. Level 35 at its cap shows the label alone. Level 100 takes the text of
    // row 440 and not the cap text. Only 35 under 60 leaves room for the experience label and the
    // level-up button.
    for (const Case& c : {Case{30, 60, true, false, false, ""}, Case{35, 35, false, true, false, "cap of the sect"},
                          Case{60, 60, true, true, false, "cap of the sect"}, Case{100, 100, false, true, false, "at the top"},
                          Case{35, 60, false, false, true, ""}}) {
        Shown({{kInner, c.level}}, 3, kInner);
        // The cap belongs to the hero's own copy of the skill, so it is set after Shown() has made
        // the hero and before the draw reads it.
        hero->GetSkillByID(kInner)->SetSkillMaxLv(c.cap);
        Draw();
        EXPECT_EQ(Active("Button_TuPo"), c.breakthrough) << c.level << "/" << c.cap;
        EXPECT_EQ(Active("Label_MaxLevel"), c.maxLabel) << c.level << "/" << c.cap;
        EXPECT_EQ(Active("Label_SkillSilver"), c.levelRow) << c.level << "/" << c.cap;
        EXPECT_EQ(Active("Button_LevelUp"), c.levelRow) << c.level << "/" << c.cap;
        if (c.maxLabel) {
            EXPECT_EQ(Text("Label_MaxLevel"), c.maxText);
        }
        GameHeroMgr::ResetInstance();
    }
}

// The use and cancel buttons exclude each other. An empty slot and a slot with another art both
// offer use; once the selected art is the one in slot 0, cancel takes its place.
TEST_F(HeroDetailSkillPageTest, TheUseButtonWantsTheShownSlotToHoldAnythingButThisSkill) {
    Shown({{kA, 10}, {kB, 10}}, 1, kB);
    Draw();  // slot 0 empty
    EXPECT_TRUE(Active("Button_UseSkill"));
    EXPECT_TRUE(Enabled("Button_UseSkill"));
    EXPECT_FALSE(Active("Button_CanCleUseSkill"));
    hero->SetSelSkill(0, kA);
    Draw();
    EXPECT_TRUE(Enabled("Button_UseSkill"));
    Data().m_nCurSelSkillID = kA;
    Draw();
    EXPECT_FALSE(Active("Button_UseSkill"));
    EXPECT_TRUE(Active("Button_CanCleUseSkill"));
}

TEST_F(HeroDetailSkillPageTest, AtMostFourPropertyLinesShow) {
    // Of the six entries the first is worth 0 and is skipped. That leaves five positive ones for
    // four lines, so the last 3*10 finds no line.
    Skills({{{"m_nID", "501"}, {"m_strName", "Many"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"},
             {"m_nQuality", "2"}, {"m_fChengZhangMod", "1"}, {"m_strAddPro", "3*0|3*10|4*10|5*10|6*10|3*10"}}});
    Shown({{501, 10}}, 1, 501);
    Draw();
    for (const char* line : {"Label_CurProperty1", "Label_CurProperty2", "Label_CurProperty3", "Label_CurProperty4"})
        EXPECT_TRUE(Active(line)) << line;
    // The first positive entry (index 3) fills the first line, without the special part.
    EXPECT_EQ(Text("Label_CurProperty1").rfind("[330E0E]attack +", 0), 0u) << Text("Label_CurProperty1");
    // The special part is written as "(+n)", so a missing "(+" means that no bonus was appended.
    EXPECT_EQ(Text("Label_CurProperty1").find("(+"), std::string::npos);

    Data().m_nCurSelSkillID = 0;
    Draw();  // no row: the detail is cleared
    EXPECT_FALSE(Active("Label_CurProperty1"));
    EXPECT_FALSE(Active("Button_DeleteSkill"));
    EXPECT_EQ(Text("Label_SkillName"), "");
}

TEST_F(HeroDetailSkillPageTest, TheExperienceLabelIsDrawnInTheMetOrTheUnmetColour) {
    CColor_Configure::Instance().LoadXML(
        R"(<c><configure id="15" color="255,0,200,0"/><configure id="16" color="255,200,0,0"/></c>)");
    const stage::Colour met = CColor_Configure::Instance().getColorex(CC_Meet_Color);
    const stage::Colour unmet = CColor_Configure::Instance().getColorex(CC_NotMeet_Color);
    // If both colours had the same green, the check in the loop would pass whichever one the page
    // picked.
    ASSERT_NE(met.g, unmet.g);
    Shown({{kInner, 35}}, 3, kInner);
    // The need is asked from the game's own formula, so the test keeps working when the formula
    // changes. It has to exceed 1 to leave a positive amount that is one short.
    const std::int32_t need = GameHeroMgr::GetLevelUpNeedExpEx(hero.get(), 35, kInner, false, 0, 0);
    ASSERT_GT(need, 1);
    // Short by one, then exactly enough: the need first, then what the role has.
    for (const auto& [exp, colour] : {std::pair{need - 1, unmet}, std::pair{need, met}}) {
        Role()->SetLiLian(exp, SKW_SET);
        Draw();
        ASSERT_TRUE(Active("Label_SkillSilver"));
        EXPECT_EQ(Text("Label_SkillSilver"), std::to_string(need) + "/" + std::to_string(exp));
        const stage::Colour got = W("Label_SkillSilver")->GetComponent<stage::TextLabel>()->GetColour();
        EXPECT_EQ(got.r, colour.r) << exp;
        EXPECT_EQ(got.g, colour.g) << exp;
    }
}

TEST_F(HeroDetailSkillPageTest, TheSpecialBonusAppearsInGreenOnlyWhenAboveZero) {
    // Stage 1 of special attribute 9 gives half of base attribute 4 to property 3.
    Skills({{{"m_nID", "502"}, {"m_strName", "Special"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"},
             {"m_nQuality", "2"}, {"m_fChengZhangMod", "1"}, {"m_strAddPro", "3*10|4*10"}, {"m_nSpeAttrID", "9"}}});
    // "4*500" takes 500 thousandths of base attribute 4, so a value of 40 gives 40 * 500 / 1000 =
    // 20, shown as "(+20)".
    tablefixture::Install<CSkillSpeAttrTable, CSkillSpeAttrTableFixture>(
        {{{"m_nID", "9"}, {"m_strType", "AttrLv1"}, {"m_strSpeAttr", "4*500"}, {"m_nAttrIndex", "3"}}});
    Shown({{502, 10}}, 1, 502);
    hero->SetBaseAttribute(4, 40);
    Draw();
    const std::string first = Text("Label_CurProperty1");
    // rfind with position 0 can match only at the start, which makes this a test for a prefix.
    EXPECT_EQ(first.rfind("[330E0E]attack +", 0), 0u) << first;
    const std::string green = "[-][009900](+20)[-]";
    // Without this guard a short text would make the unsigned subtraction below wrap round, and
    // substr would throw.
    ASSERT_GE(first.size(), green.size());
    EXPECT_EQ(first.substr(first.size() - green.size()), green) << first;
    // "(+20)" is five characters long, so once the markup is gone it must start five before the
    // end.
    EXPECT_EQ(stage::Markup::Strip(first).find("(+20)"), stage::Markup::Strip(first).size() - 5);
    // The other property has no special value.
    EXPECT_EQ(Text("Label_CurProperty2").rfind("[330E0E]defence +", 0), 0u);
    EXPECT_EQ(Text("Label_CurProperty2").find("(+"), std::string::npos);

    hero->SetBaseAttribute(4, 0);
    Draw();  // a special value of 0 leaves the green part out
    EXPECT_EQ(Text("Label_CurProperty1").rfind("[330E0E]attack +", 0), 0u);
    EXPECT_EQ(Text("Label_CurProperty1").find("(+"), std::string::npos) << Text("Label_CurProperty1");
}

// The gates are passed one at a time in the order the button checks them: a selected skill, the
// hero's level, then the skill's quality. Each step clears just the gate before it, so the tip
// names the next one.
TEST_F(HeroDetailSkillPageTest, StarRaisingAndLearningTellWhyTheyCannotStart) {
    Shown({{kA, 10}}, 1, 0);
    HeroDetailSkillPage page = Page();
    page.Button_SkillStarLvUpOnButtonClick();
    EXPECT_EQ(LastTip(), "pick a skill");
    Data().m_nCurSelSkillID = kA;
    hero->GetHeroInfo().SetLevel(5);
    CommonXML::Instance().m_nSkillStarLvUpLevel = 10;
    page.Button_SkillStarLvUpOnButtonClick();
    EXPECT_EQ(LastTip(), "stars at 10");
    hero->GetHeroInfo().SetLevel(20);
    // The only row is for quality 5, so A with its quality 4 finds none.
    tablefixture::Install<CSkillLvUpTable, CSkillLvUpTableFixture>({{{"m_nID", "1"}, {"m_nQuality", "5"}}});
    page.Button_SkillStarLvUpOnButtonClick();  // A is of quality 4
    EXPECT_EQ(LastTip(), "quality too low");
    // At star 12 with a star row, the top-star view opens whatever the highest star says.
    tablefixture::Install<CSkillLvUpTable, CSkillLvUpTableFixture>(
        {{{"m_nID", "1"}, {"m_nQuality", "4"}, {"m_nStarLevel", "12"}}, {{"m_nID", "2"}, {"m_nQuality", "4"}, {"m_nStarLevel", "3"}}});
    hero->SetSkillStar(kA, 12);
    page.Button_SkillStarLvUpOnButtonClick();
    EXPECT_TRUE(stars.IsShow());
    EXPECT_TRUE(stars.GetUI()->GetPanel_SkillLvUpSuccObject()->ActiveSelf()) << "the top star's result view";
    EXPECT_FALSE(stars.IsShowBase());
    // Hidden again so that the next IsShow() speaks for the click at star 3 and not for the one at
    // star 12.
    stars.SetVisible(false);
    hero->SetSkillStar(kA, 3);
    page.Button_SkillStarLvUpOnButtonClick();
    EXPECT_TRUE(stars.IsShow()) << "the star screen opens";

    page.Button_AllSkillOnButtonClick();
    EXPECT_EQ(LastTip(), "nothing to learn");
}

TEST_F(HeroDetailSkillPageTest, TheStartActionTipShowsOnlyWhilePressed) {
    Shown({{kA, 10}}, 1, kA);
    Draw();
    // The press goes through the message manager, as real input does, so the binding of the widget
    // is tested along with its handler.
    UIMessageManager::GetInstance().OnPress(W("Label_SkillActStar"), true);
    EXPECT_TRUE(Active("Panel_Tips"));
    EXPECT_EQ(detail.GetUI()->GetLabel_TipsObject()->Text(), "first action");
    UIMessageManager::GetInstance().OnPress(W("Label_SkillActStar"), false);
    EXPECT_FALSE(Active("Panel_Tips"));
}

// There is no Draw() after the click: the handler itself has to redraw the list and the detail.
// The trick is 7001 because A's row lists "7001|7002" and the first one is taken.
TEST_F(HeroDetailSkillPageTest, ClickingACellSelectsTheSkillAndItsFirstTrick) {
    Shown({{kA, 10}, {kB, 10}}, 1, kB);
    Draw();
    UIMessageManager::GetInstance().OnClick(Cell(kA));
    EXPECT_EQ(Data().m_nCurSelSkillID, kA);
    EXPECT_EQ(Data().m_nCurSelTrickID, 7001);
    EXPECT_TRUE(Marked(Cell(kA), "Item_SelectBg"));
    EXPECT_EQ(Text("Label_SkillName"), "A");
    // The guide finds the cell by its skill; an unknown one gives the first cell.
    EXPECT_EQ(Page().GetStudySkill(static_cast<std::int32_t>(kB)), Cell(kB));
    EXPECT_EQ(Page().GetStudySkill(999), detail.SkillCells().front().Get());
    // The guide asks the page of the shown screen.
    EXPECT_EQ(HeroDetailSkillPage::OfScreen()->GetStudySkill(static_cast<std::int32_t>(kB)), Cell(kB));
}

TEST_F(HeroDetailSkillPageTest, TheGuidesStudyStepTakesTheFirstListedArtOfTheMainHeroElseItsOwnIndex) {
    Shown({{kA, 10}, {kB, 10}}, 1, kB);
    Draw();
    hero->IsMainHero(true);
    // The rows below name their types as words such as "Level" and "GameMain", so the enum names
    // are loaded before them.
    CGuideTable::LoadEnumType();
    CGuideStepCfgTable::LoadEnumType();
    ASSERT_NE(screendoc::LoadScreen("Guide"), nullptr);
    GuideLogic overlay;
    overlay.InitLogic("Guide");
    tipsHost->registry[eUI_Guide] = &overlay;
    struct Case {
        const char* listed;
        const char* own;
        std::int64_t expected;
    };
    // In the first case 999 is no known art, so 102 is the first usable one and beats the step's
    // own 101. In the second nothing listed is usable and the own index 102 decides. In the third
    // the listed 101 wins over the own 102.
    const Case cases[] = {{"999|102|101", "101", kB}, {"999", "102", kB}, {"101", "102", kA}};
    for (const Case& c : cases) {
        tablefixture::Install<CGuideTable, CGuideTableFixture>(
            {{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"},
              {"m_strQuestID", c.listed}}});
        tablefixture::Install<CGuideStepCfgTable, CGuideStepCfgTableFixture>(
            {{{"m_nIndex", "1"}, {"m_strCtrlName", "getstudyskill"}, {"m_nSelIndex", c.own}}});
        // Hiding the overlay and dropping the guide's state makes each case start its step anew;
        // otherwise the target of the previous case could pass the check.
        overlay.SetVisible(false);
        GuideData::ResetInstance();
        GuideData::GetInstance().CurGuildPair(CGuideTable::Instance()->GetGuidePair(1));
        GuideData::GetInstance().CurStepIndex(0);
        GuideData::GetInstance().ShowGuideStep(false, true);
        EXPECT_TRUE(overlay.IsShow()) << c.listed;
        EXPECT_EQ(overlay.Target(), Cell(c.expected)) << c.listed;
    }
    // The overlay is a local object, so the registry has to let go of it before the test returns.
    // The caches are reset below for the same reason.
    tipsHost->registry.erase(eUI_Guide);
    GuideData::ResetInstance();
    CGuideTable::ResetStatics();
    CGuideStepCfgTable::ResetStatics();
    LogicInstanceCaches::ResetCaches();
}

TEST_F(HeroDetailSkillPageTest, TheLevelUpEffectSitsOnTheSelectedSkillsCellInFront) {
    // Art 106 levels up with the role's training experience: 384 from level 12.
    constexpr std::int64_t kLevels = 106;
    Skills({{{"m_nID", "106"}, {"m_strName", "F"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"},
             {"m_nQuality", "3"}, {"m_nNeedExp", "100"}, {"m_fNanDuMod", "1"}}});
    tablefixture::Install<CExp_HeroTable, CExp_HeroTableFixture>({{{"m_nLevel", "1"}, {"m_nMaxSkillLv", "50"}}});
    // Exactly the amount this level needs, so the level-up goes through with nothing to spare.
    Role()->AddLiLianExp(384);
    Shown({{kA, 10}, {kLevels, 12}}, 1, kLevels);
    Draw();
    Page().PlaySkillLvUpEffect(kA);  // not the selected skill
    stage::SceneNode* eff = W("Sprite_SkillLvEff");
    const stage::Vector3 before = eff->GetPlacement().WorldPosition();
    // Nothing here calls the page. The hero's own level-up reaches it through the registered
    // screen, which is why the fixture registers it.
    hero->SkillLevelUp(kLevels);  // the hero's level-up plays it on the shown screen
    ASSERT_EQ(hero->GetSkillLevel(kLevels), 13);
    const stage::Vector3 bg = ChildOf(Cell(kLevels), "Item_Bg")->GetPlacement().WorldPosition();
    // The effect takes its place from the cell's background in world space, while its depth is set
    // in local space to keep it in front.
    EXPECT_FLOAT_EQ(eff->GetPlacement().WorldPosition().x, bg.x);
    EXPECT_FLOAT_EQ(eff->GetPlacement().LocalPosition().z, HeroDetailSkillPage::kEffectDepth);
    (void)before;
}

TEST_F(HeroDetailSkillPageTest, TheScreensRefreshAndWidgetsReachThePage) {
    Shown({{kA, 10}, {kB, 10}, {kInner, 10}}, 1, kA);
    // Refresh draws the page that this state names, so it has to be set first.
    Data().m_eCurShowHeroDetalState = HeroDetailLogic::eShowType_Skill;
    detail.Refresh(true);
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"101", "102"}));
    UIMessageManager::GetInstance().OnClick(W("Button_UseSkill"));  // slot 0 is free
    EXPECT_EQ(TakeNumbers(), std::vector<int>{27});
    // Lets go of the request lock, so the use request just sent does not stand in the way of the
    // clicks that follow.
    LogicCommonNet::IsLock(false);
    UIMessageManager::GetInstance().OnClick(W("CurStudySkill2"));  // the inner-art tab
    EXPECT_EQ(Data().m_eCurSelSkillType, 3);
    EXPECT_EQ(Data().m_nCurSelSkillID, kInner);
    EXPECT_EQ(ShownCells(), std::vector<std::string>{"301"});
    UIMessageManager::GetInstance().OnClick(W("UseSkill_Wai1"));  // an empty slot does nothing
    EXPECT_EQ(Data().m_eCurSelSkillType, 3);
    // An opening level of 0 keeps the level gate from stopping the click below.
    CommonXML::Instance().m_nOpenSecretTenConLv = 0;
    UIMessageManager::GetInstance().OnClick(W("Button_AddSecret"));
    EXPECT_EQ(secrets.CurShowType(), SkillSecretLogic::eSecretShow_Gem) << "the secret screen opens to fit one";
}

TEST_F(HeroDetailSkillPageTest, GeniusEffectsPlayOnTheUnlockedSlotsAndStopOnTheOthers) {
    Shown({}, 1, 0);
    stage::SceneNode* tmpl = detail.Widget("GeniusSkillInfo");
    // Dressed before RefreshGeniusLv makes the three cells, because the lock button clicked at the
    // end is looked up among their children.
    Dress(*tmpl);
    detail.RefreshGeniusLv(*hero);
    ASSERT_EQ(detail.GeniusCells().size(), 3u);
    Data().m_lstLock = {62};
    stage::OrderedMap<std::int32_t, std::int32_t> slots;
    slots.Add(0, 61);
    slots.Add(1, 62);  // locked: no effect
    slots.Add(2, 0);
    Page().PlayGeniusSkillEffect(*hero, slots);
    const auto& effects = detail.GeniusEffCells();
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0].Get()->Name(), "Sprite_GeniusEff_0");
    EXPECT_TRUE(effects[0].Get()->ActiveSelf());
    EXPECT_FALSE(effects[1].Get()->ActiveSelf());
    EXPECT_FALSE(effects[2].Get()->ActiveSelf());
    EXPECT_FLOAT_EQ(effects[0].Get()->GetPlacement().WorldPosition().x,
                    detail.GeniusCells()[0].Get()->GetPlacement().WorldPosition().x);
    EXPECT_FLOAT_EQ(effects[0].Get()->GetPlacement().LocalPosition().z, HeroDetailSkillPage::kEffectDepth);
    // The re-roll reply plays them on the slots it wrote.
    Data().AckResetGenius(hero->OnlyID(), {0, 0, 63});
    // Only the third slot got a genius from the reply, so the effect left over on the first one
    // must stop.
    EXPECT_FALSE(effects[0].Get()->ActiveSelf());
    EXPECT_TRUE(effects[2].Get()->ActiveSelf());
    // The genius cells' lock buttons reach their cells.
    UIMessageManager::GetInstance().OnClick(ChildOf(detail.GeniusCells()[0].Get(), "Button_Lock"));
    EXPECT_EQ(Data().m_lstLock.size(), 2u);
}

// ---- the cell

TEST_F(HeroDetailSkillPageTest, StarsShowUpToTwelveAndAMissingRowEmptiesTheIcon) {
    Shown({{kA, 10}}, 1, kA);
    stage::SceneNode* node = detail.Widget("StudySkillInfo");
    auto* cell = node->AddComponent<HeroDetailSkillInfoCtrl>();
    // Counts the visible star sprites. Inside this test the name hides the fixture's star screen.
    auto stars = [&] {
        int n = 0;
        for (int k = 1; k <= 12; ++k) n += ChildOf(node, "Sprite_Star" + std::to_string(k))->ActiveSelf() ? 1 : 0;
        return n;
    };
    // A value above 12 is clamped: 15 still lights the twelve sprites there are.
    for (const auto& [star, shown] : std::vector<std::pair<int, int>>{{0, 0}, {5, 5}, {12, 12}, {15, 12}}) {
        cell->SetSkillStar(star);
        EXPECT_EQ(stars(), shown) << star;
    }
    // A copy, so the changes below do not touch the skill the hero owns.
    CCharSkill skill = *hero->GetSkillByID(kA);
    cell->InitSkillData(&skill, nullptr, false, false, false, 0, 0);
    EXPECT_EQ(ChildOf(node, "Label_Name")->GetComponent<stage::TextLabel>()->Text(), "A");
    // With no table row the cell clears its icon, goes back to the lowest quality frame and shows
    // no star although the skill has 4. The name label is left alone and still reads "A" from the
    // call before.
    skill.sSkillID = 999;  // no row
    skill.sSkillStar = 4;
    cell->InitSkillData(&skill, nullptr, false, false, false, 0, 0);
    EXPECT_EQ(ChildOf(node, "Label_Name")->GetComponent<stage::TextLabel>()->Text(), "A");
    EXPECT_EQ(ChildOf(node, "Item_Quality")->GetComponent<stage::ImageSprite>()->SpriteName(), "QualityBg1");
    EXPECT_EQ(ChildOf(node, "Item_Icon")->GetComponent<stage::ImageSprite>()->Atlas(), nullptr);
    EXPECT_EQ(stars(), 0);
}

TEST_F(HeroDetailSkillPageTest, APlayerNamedCustomSkillShowsItsMarkupLiterally) {
    CCustomSkill& custom = Custom(9001);
    custom.strSkillName = std::string("[ff0000]x[-]");
    custom.nSkillIcon = static_cast<std::int32_t>(kA);
    custom.nQuality = 3;
    Shown({{9001, 10}}, 1, 9001);
    Draw();
    stage::TextLabel* name = ChildOf(Cell(9001), "Label_Name")->GetComponent<stage::TextLabel>();
    // The label holds the escaped name, and the tag's characters survive processing. Unescaped,
    // "[ff0000]" would be taken as a colour and vanish from the text.
    EXPECT_EQ(name->Text(), stage::Markup::Escape("[ff0000]x[-]"));
    EXPECT_NE(name->ProcessedText().find("ff0000"), std::string::npos);
}

TEST_F(HeroDetailSkillPageTest, GeniusSlotsShowTheirLockAndTheThirdLockIsRefused) {
    tablefixture::Install<CGeniusProTable, CGeniusProTableFixture>(
        {{{"m_nID", "61"}, {"m_strName", "Bond"}, {"m_strDescription", "more"}, {"m_strHeroID", "2"}}});
    tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_strName", "Lin"}}});
    CColor_Configure::Instance().LoadXML(stage::NullableString(
        "<Color><configure id=\"15\" color=\"255,0,153,0\"/><configure id=\"16\" color=\"255,255,0,0\"/></Color>"));
    Shown({}, 1, 0);
    hero->GetHeroInfo().SetStarLevel(2);
    // This level fills the second place of rows 951 and 807: with 3, genius 61 reads "Bond at 3
    // stars", and 62, which has no row, reads "bond 1 at 3" with the slot number passed in.
    CommonXML::Instance().m_nFetterlv1 = 3;
    stage::SceneNode* node = detail.Widget("StudySkillInfo");
    auto* cell = node->AddComponent<HeroDetailSkillInfoCtrl>();
    auto text = [&](const char* child) { return ChildOf(node, child)->GetComponent<stage::TextLabel>()->Text(); };
    cell->UpdateGeniusData(61, 1);
    EXPECT_TRUE(ChildOf(node, "Button_Lock")->ActiveSelf());
    EXPECT_FALSE(ChildOf(node, "Item_Lock")->ActiveSelf());
    EXPECT_EQ(text("Label_Name"), "Bond at 3 stars");
    // The bond's hero is owned and fights: the met colour.
    const std::string met = CColor_Configure::Instance().getColorString(CC_Meet_Color);
    // Makes sure that the description check below can tell the two colours apart.
    ASSERT_NE(met, CColor_Configure::Instance().getColorString(CC_NotMeet_Color));
    EXPECT_EQ(text("Label_Desc"), met + "Lin[-]: more");
    cell->UpdateGeniusData(62, 1);  // no property row
    EXPECT_EQ(text("Label_Name"), "bond 1 at 3");

    // Two locks are the most allowed, and the cell still shows 62, so the click is refused and the
    // list stays as it was.
    Data().m_lstLock = {61, 63};
    cell->LockGeniusOnClick(nullptr);  // 62, a third
    EXPECT_EQ(LastTip(), "two at most");
    EXPECT_EQ(Data().m_lstLock, (std::vector<std::int32_t>{61, 63}));
    // The limit applies to adding only. 61 is already locked, so the same click releases it even
    // with the list full.
    cell->UpdateGeniusData(61, 1);
    cell->LockGeniusOnClick(nullptr);
    EXPECT_EQ(Data().m_lstLock, (std::vector<std::int32_t>{63}));
}

}  // namespace
}  // namespace herodatatest
