// The skill-star screen on its shipped document: the top star of a skill,
// the placeholder cells of the needed qualities and the picks, the raise
// request's checks, the success panel after a raise and the texts of the
// damage and attribute values.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Messages/Msg_C_S_ReqSkillLvUpStar.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/Skills/Icon_LvUpSkillCtrl.h"
#include "Tervalo/Skills/LevelUpSkillStarLogic.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "TervaloUtil/Tables/CSkillLvUpPair.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace herodatatest {
namespace {

using Row = std::vector<std::pair<std::string_view, std::string_view>>;
using Ids = std::vector<std::int64_t>;

// The type and child type are the same in all rows, so the quality is what decides whether a book
// fits.
Row StarArt(const char* id, const char* quality) {
    return {{"m_nID", id},           {"m_strName", id},    {"m_strType", "WaiGong"}, {"m_nQuality", quality},
            {"m_strChildType", "DaoFa"}, {"m_nNeedSex", "-1"}, {"m_strSkillShow", id},   {"m_strChildShow", "sabre"}};
}

// The need is a list of quality*count parts joined by a bar: "3*2|4*1" asks for two books of
// quality 3 and one of quality 4.
Row Star(const char* id, const char* quality, const char* star, const char* need) {
    return {{"m_nID", id}, {"m_nQuality", quality}, {"m_nStarLevel", star}, {"m_strName", id}, {"m_strNeedMat", need}};
}

// Drives the real screen on its document. The picks and the selected skill live in the hero state,
// while the fixture owns the texts the tables look at.
class LevelUpSkillStarScreenTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        tablefixture::Install<CSkillTable, CSkillTableFixture>(
            {StarArt("401", "3"), StarArt("402", "4"), StarArt("403", "6"), StarArt("410", "3"), StarArt("412", "5"),
             StarArt("413", "4")});
        // Read from the skill rows installed just above, so this has to follow them. The string id
        // is built from the type's number instead of fixing that number in the test.
        child = hero_rows::SkillChildType(401).value_or(0);
        childID = std::to_string(704 + child);
        childText = "/child";
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "360"}, {"m_strInfo", "Q3"}},  {{"m_nID", "361"}, {"m_strInfo", "Q4"}},
            {{"m_nID", childID}, {"m_strInfo", childText}}, {{"m_nID", "914"}, {"m_strInfo", "pick books"}},
            {{"m_nID", "915"}, {"m_strInfo", "books missing"}}, {{"m_nID", "916"}, {"m_strInfo", "top star"}},
            {{"m_nID", "917"}, {"m_strInfo", "star {0}"}},    {{"m_nID", "957"}, {"m_strInfo", "(top)"}},
        });
        std::vector<Row> items;
        // 401 to 403 are the hero's skills and have no item row. These three are the books used as
        // material.
        for (const char* id : {"410", "412", "413"}) items.push_back({{"m_nID", id}, {"m_strType", "Skill"}});
        tablefixture::Install<CItemTable, CItemTableFixture>(items);
        // Quality 3: stars 0 to 12, the rows below 12 needing 3, 3, 4;
        // quality 4 stops at star 5.
        std::vector<Row> stars;
        // Both vectors are filled before the next loop takes c_str() from them. A push_back may
        // move the strings, and pointers taken earlier would then dangle.
        for (int s = 0; s <= 12; ++s) {
            ids.push_back(std::to_string(100 + s));
            levels.push_back(std::to_string(s));
        }
        // The row of star 12 has no need, since nothing follows it. Its id is 112, which doubles
        // as its name.
        for (int s = 0; s <= 12; ++s) stars.push_back(Star(ids[s].c_str(), "3", levels[s].c_str(), s < 12 ? "3*2|4*1" : ""));
        // Quality 4 has rows for stars 0 and 5 alone, so its top star has to be the highest star
        // found and not the number of rows.
        stars.push_back(Star("200", "4", "0", "4*1"));
        stars.push_back(Star("205", "4", "5", "4*1"));
        tablefixture::Install<CSkillLvUpTable, CSkillLvUpTableFixture>(stars);
        // Fatal, as InitLogic works on the loaded document.
        ASSERT_NE(screendoc::LoadScreen("LevelUpSkillStar"), nullptr);
        screen.InitLogic("LevelUpSkillStar");
        tipsHost->registry[eUI_LevelUpSkillStar] = &screen;
        screen.SetVisible(false);
    }
    void TearDown() override {
        // The registry points at the member screen, which dies with the fixture.
        tipsHost->registry.erase(eUI_LevelUpSkillStar);
        UiFixture::TearDown();
    }
    // The hero is built on the first call and kept, so a second call changes just the star and the
    // selected skill. Both are set before the screen is shown, because the opening reads them.
    std::shared_ptr<CHero> Open(std::int64_t nSkill, std::int32_t nStar) {
        if (!hero) {
            hero = Hero({{401, 20}, {402, 20}, {403, 20}}, 7);
            Data().SelOnlyID(7);
        }
        hero->GetSkillByID(nSkill)->SetSkillStar(nStar);
        Data().m_nCurSelSkillID = nSkill;
        screen.SetVisible(true);
        return hero;
    }
    // The cells are named after the item id. Null means the book is not listed, which tests use as
    // an expectation of its own.
    stage::SceneNode* Cell(std::int32_t nItemID) {
        for (const stage::NodeRef& ref : screen.Cells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf() && ref.Get()->Name() == std::to_string(nItemID))
                return ref.Get();
        return nullptr;
    }
    void Pick(std::int32_t nItemID) {
        stage::SceneNode* cell = Cell(nItemID);
        // Inside a helper a fatal assertion returns from the helper alone, so the test goes on
        // after a missing cell.
        ASSERT_NE(cell, nullptr) << nItemID;
        screen.LvUpSkillOnButtonClick(cell);
    }
    // Reads the four material cells from left to right, with a marker for a hidden one, so one
    // comparison covers both the texts and the number of cells in use.
    std::vector<std::string> MatNames() {
        LevelUpSkillStarUI* ui = screen.GetUI();
        std::vector<std::string> out;
        for (stage::PushButton* b : {ui->GetIcon_SelSkill1Object(), ui->GetIcon_SelSkill2Object(),
                                     ui->GetIcon_SelSkill3Object(), ui->GetIcon_SelSkill4Object()}) {
            if (!b->Node()->ActiveSelf()) {
                out.push_back("<hidden>");
                continue;
            }
            const auto* cell = b->Node()->GetComponent<Icon_LvUpSkillCtrl>();
            out.push_back(cell != nullptr ? cell->GetName() : "<cell>");
        }
        return out;
    }
    std::string Text(stage::TextLabel* label) const { return label != nullptr ? label->Text() : "<none>"; }

    LevelUpSkillStarLogic screen;
    std::shared_ptr<CHero> hero;
    std::int32_t child = 0;
    // These strings are members because the tables keep views of them. Locals of SetUp would be
    // gone before the first lookup.
    std::string childID;
    std::string childText;
    std::vector<std::string> ids;
    std::vector<std::string> levels;
};

TEST_F(LevelUpSkillStarScreenTest, TopStarComesFromTheRowsOfTheQuality) {
    const auto& table = CSkillLvUpTable::Instance();
    const auto row3 = table->GetSkillLvUpByStar(401, 3, 0);
    ASSERT_TRUE(row3);
    // With a row at hand the top star is taken from the rows of quality 3.
    EXPECT_EQ(LevelUpSkillStarLogic::TopStar(row3.get(), 401), 12);
    // Without a row it is found through the skill itself: 402 has quality 4, whose highest row is
    // star 5.
    EXPECT_EQ(LevelUpSkillStarLogic::TopStar(nullptr, 402), 5);
    // A quality without rows tops at 0: every skill of it is maxed.
    EXPECT_EQ(LevelUpSkillStarLogic::TopStar(nullptr, 403), 0);
    EXPECT_TRUE(LevelUpSkillStarLogic::IsMaxed(0, 0));
    // The star comes first and the top second, so 11 of 12 can still be raised.
    EXPECT_FALSE(LevelUpSkillStarLogic::IsMaxed(11, 12));
    // Star 12 is the last whatever the table says.
    EXPECT_TRUE(LevelUpSkillStarLogic::IsMaxed(12, 20));
    EXPECT_TRUE(LevelUpSkillStarLogic::IsMaxed(5, 5));
}

TEST_F(LevelUpSkillStarScreenTest, NeededQualitiesShowPlaceholdersAndTakeFittingBooks) {
    // Two units of quality 3, one of quality 5 and one of quality 4, enough for exactly one raise
    // of 401 from star 0.
    Put(410, 1001, 2, 3);
    Put(412, 1201, 1, 5);
    Put(413, 1301, 1, 4);
    Open(401, 0);
    // "3*2|4*1" unfolds into Q3, Q3 and Q4. The fourth cell has no need and is hidden.
    EXPECT_EQ(MatNames(), (std::vector<std::string>{"Q3" + childText, "Q3" + childText, "Q4" + childText, "<hidden>"}));
    // The quality-5 book is not listed.
    EXPECT_EQ(Cell(412), nullptr);
    Pick(410);
    // A pick is stored as the only id of the bag entry, once per unit.
    EXPECT_EQ(Data().GetLvUpSkillList(), Ids{1001});
    ASSERT_NE(Cell(410), nullptr);
    Pick(410);
    EXPECT_EQ(Data().GetLvUpSkillList(), (Ids{1001, 1001}));
    // Both units of the stack are picked: the book is no longer listed.
    EXPECT_EQ(Cell(410), nullptr);
    // Added past the screen, a quality-5 book still finds no fitting place and leaves the picks
    // unchanged.
    Data().AddLvUpSkill(1201);
    EXPECT_EQ(Data().GetLvUpSkillList(), (Ids{1001, 1001}));
    // Two of three: the raise is refused.
    screen.StartLevelUpSkillStar();
    EXPECT_EQ(LastTip(), "books missing");
    // The quality-4 book fills the third place and completes the need.
    Pick(413);
    screen.StartLevelUpSkillStar();
    const auto sent = Sent<Msg_C_S_ReqSkillLvUpStar>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->lHeroOnlyID, 7);
    EXPECT_EQ(sent[0]->lSkillID, 401);
    // The picks stand in the order of the cells, with a zero for the unused fourth.
    EXPECT_EQ(sent[0]->lstSkillMat, (Ids{1001, 1001, 1301, 0}));
    // Taking a pick out puts its placeholder back.
    screen.RemoveSkillLvUpSelMat(2);
    EXPECT_EQ(MatNames()[2], "Q4" + childText);
}

TEST_F(LevelUpSkillStarScreenTest, NothingPickedAndMaxedSkillsSendNothing) {
    Open(401, 3);
    screen.StartLevelUpSkillStar();
    // No pick at all has a text of its own, apart from the "books missing" of a partly filled
    // need.
    EXPECT_EQ(LastTip(), "pick books");
    // At the top star the success panel shows the star alone.
    screen.SetVisible(false);
    // Closed and opened again so that the screen takes in the new star.
    Open(401, 12);
    screen.StartLevelUpSkillStar();
    // Covers both attempts, the one without picks and the one at the top star.
    EXPECT_TRUE(Sent<Msg_C_S_ReqSkillLvUpStar>().empty());
    EXPECT_TRUE(screen.GetUI()->GetPanel_SkillLvUpSuccObject()->ActiveSelf());
    // The suffix of string 957 is added to the star text at the top.
    EXPECT_EQ(Text(screen.GetUI()->GetLabel_OldStarObject()), "star 12(top)");
    EXPECT_EQ(Text(screen.GetUI()->GetLabel_SkillLvUpMaxExObject()), "top star");
    EXPECT_TRUE(screen.IsMaxLevel());
}

TEST_F(LevelUpSkillStarScreenTest, RaiseToTheTopStarShowsOldAndNewAndClosesWithThePanel) {
    // One below the top, so that a single raise reaches it.
    Open(401, 11);
    LevelUpSkillStarUI* ui = screen.GetUI();
    Data().AckSkillLvUpStar(7, 401, -1);
    // Without this check the panel could already be open before the real reply arrives.
    EXPECT_FALSE(ui->GetPanel_SkillLvUpSuccObject()->ActiveSelf()) << "star -1 is ignored";
    // The hero state's star reply reaches the screen.
    Data().AckSkillLvUpStar(7, 401, 12);
    EXPECT_TRUE(ui->GetPanel_SkillLvUpSuccObject()->ActiveSelf());
    EXPECT_EQ(Text(ui->GetLabel_OldStarObject()), "star 11");
    EXPECT_EQ(Text(ui->GetLabel_NewStarObject()), "star 12");
    // The name comes from the row of the new star, 100 + 12.
    EXPECT_EQ(Text(ui->GetLabel_NewStarNameObject()), "112");
    EXPECT_TRUE(screen.IsMaxLevel());
    screen.Button_CloseSuccOnButtonClick(nullptr);
    EXPECT_FALSE(ui->GetPanel_SkillLvUpSuccObject()->ActiveSelf());
    // Closing the panel at the top star closes the screen too, as there is nothing left to raise.
    // IsShowBase still holds, so the two states are checked apart.
    EXPECT_FALSE(screen.IsShow());
    EXPECT_TRUE(screen.IsShowBase());
}

TEST_F(LevelUpSkillStarScreenTest, DamageAndValueTexts) {
    CSkillLvUpPair row;
    row.m_fDamMod = 0.155f;
    // 0.155 makes 15.5 percent, and the damage text cuts the fraction off.
    EXPECT_EQ(LevelUpSkillStarLogic::DamageText(&row), "15%");
    row.m_nADDDam = 30;
    EXPECT_EQ(LevelUpSkillStarLogic::DamageText(&row), "15% +30");
    EXPECT_EQ(LevelUpSkillStarLogic::DamageText(nullptr), "");
    // A broken table cell holds at the integer limits, never an undefined cast.
    CSkillLvUpPair broken;
    // The flat part stays at 1, so a change in the text can come from the percentage alone.
    broken.m_nADDDam = 1;
    broken.m_fDamMod = 1e30f;
    // 1e30 times a hundred does not fit an int, and converting such a float is undefined in C++,
    // so the value is held at the largest int.
    EXPECT_EQ(LevelUpSkillStarLogic::DamageText(&broken), "2147483647% +1");
    broken.m_fDamMod = -1e30f;
    EXPECT_EQ(LevelUpSkillStarLogic::DamageText(&broken), "-2147483648% +1");
    broken.m_fDamMod = std::numeric_limits<float>::quiet_NaN();
    // NaN fails every ordered comparison, so limits alone would not catch it. It is shown as 0
    // percent.
    EXPECT_EQ(LevelUpSkillStarLogic::DamageText(&broken), "0% +1");
    CSkillLvUpPair plain;
    // With both parts zero the text is "+0" and not empty, unlike the null row above.
    EXPECT_EQ(LevelUpSkillStarLogic::DamageText(&plain), "+0");
    EXPECT_EQ(LevelUpSkillStarLogic::ValueText(plain, 3), "+0");
    plain.m_fBaseValuePer = 0.155f;
    // Attribute values keep one decimal where the damage text cuts it.
    EXPECT_EQ(LevelUpSkillStarLogic::ValueText(plain, 3), "15.5%");
    // The argument 3 selects the value read from m_nAttack.
    plain.m_nAttack = 40;
    EXPECT_EQ(LevelUpSkillStarLogic::ValueText(plain, 3), "15.5% +40");
    plain.m_fBaseValuePer = 0.1f;
    // A whole percentage is written without ".0".
    EXPECT_EQ(LevelUpSkillStarLogic::ValueText(plain, 3), "10% +40");
}

}  // namespace
}  // namespace herodatatest
