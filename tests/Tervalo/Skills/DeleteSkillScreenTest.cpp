// The forget-skill screen on its shipped document: the forget order and the
// first choice, the detail's cultivation loss in single precision and the
// forget item's colour, the confirmation through the hero's rules and the
// shared lock, and the forget reply's results.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/MSG_S_C_AckDeleteHeroSkill.h"
#include "Tervalo/Messages/Msg_C_S_ReqDeleteHeroSkill.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/Skills/DeleteSkillLogic.h"
#include "Tervalo/Skills/DeleteSkillNet.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/LearnSkillItemCtrl.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "tests/Tervalo/UI/TypedNamesSupport.h"

namespace herodatatest {
namespace {

using Row = std::vector<std::pair<std::string_view, std::string_view>>;

// One skill row whose name and show text are its own id, so a test can recognise the skill in any
// label that prints it. Quality is the field the forget order and the cultivation loss depend on.
// Row keeps string views, not copies, so the arguments must outlive the row; the string literals
// passed here do.
Row ForgetArt(const char* id, const char* quality, const char* type = "WaiGong") {
    return {{"m_nID", id},           {"m_strName", id},        {"m_strType", type},    {"m_nQuality", quality},
            {"m_strChildType", "DaoFa"}, {"m_nNeedSex", "-1"},     {"m_strSkillShow", id}, {"m_strChildShow", "sabre"},
            {"m_fSpeed", "1.5"},      {"m_strFrom", "source"}};
}

constexpr std::int32_t kForgetItem = 7001;

// Fixture that puts the forget screen and the message box on one host with small tables whose
// texts are easy to tell apart. A test normally fills the bag, calls Open to give hero 7 its
// skills and show the screen, then drives it through Choose, DeleteSkill or Reply and reads the
// labels, tips and sent messages.
class DeleteSkillScreenTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The handler starts from a new instance before it is installed, so nothing carries over
        // from an earlier test.
        DeleteSkillNet::ResetInstance();
        DeleteSkillNet::Install();
        CColor_Configure::Instance().LoadXML(
            R"(<c><configure id="16" color="255,200,0,0"/><configure id="20" color="255,0,200,0"/></c>)");
        // Most reply texts are just "t" and the row's number, so a tip such as "t282" tells which
        // row was used. The {0} and {1} places are filled in by the screen or the hero's rules:
        // row 234 with skill 406 becomes "forget 406?".
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "49"}, {"m_strInfo", "bag full"}},       {{"m_nID", "54"}, {"m_strInfo", "need {0} x{1}"}},
            {{"m_nID", "57"}, {"m_strInfo", "warning"}},        {{"m_nID", "65"}, {"m_strInfo", "active {0} {1}"}},
            {{"m_nID", "66"}, {"m_strInfo", "passive {0}"}},    {{"m_nID", "67"}, {"m_strInfo", "defend {0}"}},
            {{"m_nID", "202"}, {"m_strInfo", "{0} cultivation"}}, {{"m_nID", "231"}, {"m_strInfo", "in use"}},
            {{"m_nID", "232"}, {"m_strInfo", "last one"}},      {{"m_nID", "234"}, {"m_strInfo", "forget {0}?"}},
            {{"m_nID", "265"}, {"m_strInfo", "t265"}},          {{"m_nID", "282"}, {"m_strInfo", "t282"}},
            {{"m_nID", "288"}, {"m_strInfo", "t288"}},          {{"m_nID", "289"}, {"m_strInfo", "t289"}},
            {{"m_nID", "290"}, {"m_strInfo", "t290"}},          {{"m_nID", "291"}, {"m_strInfo", "t291"}},
            {{"m_nID", "358"}, {"m_strInfo", "Q1 "}},           {{"m_nID", "359"}, {"m_strInfo", "Q2 "}},
        });
        // Qualities repeat on purpose: 402 and 403 are of quality 1, 404 and 406 of quality 2.
        // Within such a pair the order has to come from the level and then from the id. Changing a
        // quality here alters both the expected orders and the expected losses.
        tablefixture::Install<CSkillTable, CSkillTableFixture>({
            ForgetArt("401", "3"), ForgetArt("402", "1"), ForgetArt("403", "1"), ForgetArt("404", "2"), ForgetArt("405", "4"), ForgetArt("406", "2"),
            ForgetArt("501", "2", "XinFa"),
        });
        tablefixture::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "7001"}, {"m_strName", "Oblivion"}, {"m_strType", "Material"}},
            {{"m_nID", "5000"}, {"m_strName", "Own"}, {"m_strShow", "an own art"}, {"m_strType", "ZCWuXue"}},
        });
        // Forgetting costs two of item 7001. Tests that expect a request to go out must put two in
        // the bag, and those that expect a refusal put in fewer.
        CommonXML::Instance().m_nForgetItemID = kForgetItem;
        CommonXML::Instance().m_nForgetItemCnt = 2;
        CommonXML::Instance().m_nCustomItemID = 5000;
        // The documents have to be loaded before InitLogic asks for them by name. A failed
        // assertion here ends SetUp, and gtest then skips the test body but still runs TearDown.
        for (const char* name : {"DeleteSkill", "MessageBox"}) ASSERT_NE(screendoc::LoadScreen(name), nullptr);
        box.InitLogic("MessageBox");
        // The registry receives the address of a fixture member, so TearDown has to erase the
        // entry before the fixture is destroyed.
        tipsHost->registry[eUI_MessageBox] = &box;
        screen.InitLogic("DeleteSkill");
        tipsHost->registry[eUI_DeleteSkill] = &screen;
        // Both screens start hidden, so a later IsShow() proves that the tested call opened them.
        box.SetVisible(false);
        screen.SetVisible(false);
    }
    void TearDown() override {
        // The entries are erased while the host is still there; the base TearDown comes last.
        tipsHost->registry.erase(eUI_DeleteSkill);
        tipsHost->registry.erase(eUI_MessageBox);
        DeleteSkillNet::ResetInstance();
        CColor_Configure::ResetInstance();
        UiFixture::TearDown();
    }
    // The shown hero (only id 7) with its outer arts open on the screen.
    std::shared_ptr<CHero> Open(std::vector<std::pair<std::int64_t, std::int32_t>> skills, std::int32_t nType = 1) {
        // The hero, the selection and the skill type are all in place before ShowDelSkill, which
        // takes no arguments and must find them in the shared data. The hero is returned so that a
        // test can check what a reply did to it.
        auto hero = Hero(std::move(skills), 7);
        Data().SelOnlyID(7);
        Data().m_eCurSelSkillType = nType;
        screen.ShowDelSkill();
        return hero;
    }
    // Ids in the screen's own list order, which the tests compare without sorting.
    std::vector<std::int64_t> Listed() const {
        std::vector<std::int64_t> out;
        for (const auto& s : screen.List()) out.push_back(s->GetSkillID());
        return out;
    }
    // Clicks the active cell named after the id, then refreshes so that the detail labels belong
    // to the new choice. If no cell matches, the earlier choice stays and the assertion fails; it
    // ends only this helper, not the calling test.
    void Choose(std::int64_t id) {
        for (const stage::NodeRef& ref : screen.Cells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf() && ref.Get()->Name() == std::to_string(id))
                screen.LearnSkillItemOnButtonClick(ref.Get());
        ASSERT_EQ(screen.SelDeleteSkillID(), id);
        screen.Refresh(false);
    }
    // A missing label yields a text no test expects, so the comparison fails instead of
    // dereferencing null.
    std::string Text(stage::TextLabel* label) const { return label != nullptr ? label->Text() : "<none>"; }
    bool Reply(std::int32_t result, std::int64_t skill) {
        // The lock is taken first, as it would be after a sent request; otherwise the check below
        // would pass even if ProcessMsg never released it.
        LogicCommonNet::IsLock(true);
        MSG_S_C_AckDeleteHeroSkill msg;
        msg.m_lOnlyID = 7;
        msg.m_nSkillID = skill;
        msg.m_nResult = result;
        const bool handled = DeleteSkillNet::Instance().ProcessMsg(msg);
        EXPECT_FALSE(LogicCommonNet::IsLock()) << "released after result " << result;
        return handled;
    }

    MessageBoxLogic box;
    DeleteSkillLogic screen;
};

TEST_F(DeleteSkillScreenTest, ListsWeakestFirstAndChoosesTheFirst) {
    Open({{401, 40}, {402, 80}, {403, 20}});
    EXPECT_TRUE(screen.IsShow());
    // Quality ranks before level: 402 at level 80 still precedes 401 at level 40, because 1 is
    // below 3. Between the two of quality 1, level 20 precedes level 80.
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{403, 402, 401}));
    EXPECT_EQ(screen.SelDeleteSkillID(), 403);
    std::vector<std::string> cells;
    for (const auto& ref : screen.Cells())
        if (ref.Get()->ActiveSelf()) cells.push_back(ref.Get()->Name());
    EXPECT_EQ(cells, (std::vector<std::string>{"403", "402", "401"}));
    // The cell's component must carry the same id as the node's name, since Choose finds cells by
    // name alone.
    EXPECT_EQ(screen.Cells()[0].Get()->GetComponent<LearnSkillItemCtrl>()->GetSkillID(), 403);
}

// In these cases the loss has one term fewer than level / 10: none at level 10, two at level 30,
// three at level 40. Rounding differs between float and double, so changing the type of the sum
// changes the number the player sees.
TEST_F(DeleteSkillScreenTest, CultivationLostIsSummedInSinglePrecision) {
    // (skill, level, shown loss): level 10 is big level 1; level 30 at
    // quality 2 is 7 + 5; level 40 at quality 4 is 31 + 25 + 19 (a
    // double-precision sum gives 76).
    Open({{402, 10}, {404, 30}, {405, 40}});
    const struct {
        std::int64_t skill;
        const char* loss;
    } cases[] = {{402, "0"}, {404, "-12"}, {405, "-75"}};
    for (const auto& c : cases) {
        Choose(c.skill);
        EXPECT_EQ(Text(screen.GetUI()->GetLabel_SubXiuWeiObject()), c.loss) << c.skill;
    }
    // The labels still show 405, the last case chosen. Its child text "sabre" fills row 202, and
    // the form label stays hidden for a skill of the table.
    EXPECT_EQ(Text(screen.GetUI()->GetLabel_XiuWeiObject()), "sabre cultivation");
    EXPECT_FALSE(screen.GetUI()->GetLabel_FormObject()->Node()->ActiveSelf());
}

TEST_F(DeleteSkillScreenTest, ForgetItemLabelShowsWhetherTheBagHoldsEnough) {
    const stage::Colour unmet = CColor_Configure::Instance().getColorex(CC_NotMeet_Color);
    const stage::Colour met = CColor_Configure::Instance().getColorex(CC_CHATCHN_HYPER_QUALITY_2);
    // If both colours came out equal, the two colour checks below would prove nothing.
    ASSERT_NE(unmet, met);
    Put(kForgetItem, 9001, 1);
    Open({{402, 10}, {403, 20}});
    stage::TextLabel* label = screen.GetUI()->GetLabel_NeedItemObject();
    EXPECT_EQ(label->Text(), "Oblivionx2");
    EXPECT_EQ(label->GetColour(), unmet);
    // A second stack of one brings the total to 2, so the count has to run over all stacks of the
    // item. The label changes only with the refresh that follows.
    Put(kForgetItem, 9002, 1);
    screen.Refresh(false);
    EXPECT_EQ(label->GetColour(), met);
}

TEST_F(DeleteSkillScreenTest, CustomSkillDetailShowsTheCustomItemText) {
    CCustomSkill& custom = Custom(880001);
    custom.nQuality = 2;
    custom.nChildType = 1;
    Open({{880001, 30}, {406, 30}});
    // Both of quality 2 (the custom one by its own record) and level 30:
    // the smaller identity first.
    ASSERT_EQ(Listed(), (std::vector<std::int64_t>{406, 880001}));
    Choose(880001);
    // The text is the show text of item 5000, the one set as m_nCustomItemID, not something from
    // the skill's record.
    EXPECT_EQ(Text(screen.GetUI()->GetLabel_FormObject()), "an own art");
    EXPECT_TRUE(screen.GetUI()->GetLabel_FormObject()->Node()->ActiveSelf());
    // Level 30 at the record's quality 2 loses 7 + 5, the same as table skill 404 at that level.
    EXPECT_EQ(Text(screen.GetUI()->GetLabel_SubXiuWeiObject()), "-12");
}

// A made skill's name is the player's: the confirmation asks about it as
// typed; a skill of the table keeps its row's text.
TEST_F(DeleteSkillScreenTest, TheConfirmationShowsAMadeSkillsNameAsTyped) {
    CCustomSkill& made = Custom(880001);
    made.nQuality = 2;
    Open({{880001, 30}, {406, 30}});
    Choose(880001);
    for (const std::string& name : typednames::Names()) {
        // The reference points at the manager's record, so each confirmation must read the name
        // anew to show the current one.
        made.strSkillName = name;
        screen.WarmDelete();
        ASSERT_TRUE(box.IsShow());
        const std::string info = Text(box.GetRootObj()->FindChild("Label_MessageInfo")->GetComponent<stage::TextLabel>());
        EXPECT_EQ(typednames::Visible(info), "forget " + name + "?") << info;
        EXPECT_TRUE(typednames::Plain(info)) << info;
        // Hidden again so that the next round's IsShow() cannot pass on the box left open by this
        // one.
        box.SetVisible(false);
    }
    Choose(406);
    screen.WarmDelete();
    EXPECT_EQ(Text(box.GetRootObj()->FindChild("Label_MessageInfo")->GetComponent<stage::TextLabel>()), "forget 406?");
}

TEST_F(DeleteSkillScreenTest, UnknownWideSkillShowsNoTableSkill) {
    // An own art the manager no longer knows, at 2^32 + 401: its low half
    // must not pick row 401.
    constexpr std::int64_t kWide = (std::int64_t{1} << 32) + 401;
    Custom(kWide);
    Open({{kWide, 10}, {401, 40}});
    // The reset comes after Open, so the skill is already listed while its record is gone. Choose
    // then also checks that the choice keeps all 64 bits, as a cut id would be 401, which is in
    // the list too.
    GameCustomSkillMgr::ResetInstance();
    screen.GetUI()->GetLabel_SkillNameObject()->SetText("before");
    Choose(kWide);
    EXPECT_EQ(Text(screen.GetUI()->GetLabel_SkillNameObject()), "before");
}

TEST_F(DeleteSkillScreenTest, YesAnswerGoesThroughTheHerosRulesAndTheLock) {
    Put(kForgetItem, 9001, 2);
    Open({{402, 10}, {403, 20}});
    screen.Button_LearnOnButtonClick(nullptr);
    EXPECT_TRUE(box.IsShow());
    // A held lock stands for a request still awaiting its reply: even a yes must send nothing.
    LogicCommonNet::IsLock(true);
    screen.DeleteSkill(true);
    EXPECT_TRUE(TakeNumbers().empty());
    LogicCommonNet::IsLock(false);
    screen.DeleteSkill(false);
    EXPECT_TRUE(TakeNumbers().empty());
    screen.DeleteSkill(true);
    const auto sent = Sent<Msg_C_S_ReqDeleteHeroSkill>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->m_lHeroOnlyID, 7);
    // Nothing was clicked, so the request names the first choice: both skills are of quality 1,
    // and 402 has the lower level, 10 against 20.
    EXPECT_EQ(sent[0]->m_nSkillID, 402);
    EXPECT_TRUE(LogicCommonNet::IsLock());
}

TEST_F(DeleteSkillScreenTest, RefusalsOfTheHerosRulesSendNothing) {
    // The last skill of its type.
    Put(kForgetItem, 9001, 1);
    Open({{501, 10}}, 3);
    // The bag holds one item of the two needed, so both rules would refuse. The tip shows that the
    // last-skill rule is asked first.
    screen.DeleteSkill(true);
    EXPECT_EQ(LastTip(), "last one");
    // Too few forget items.
    Open({{402, 10}, {403, 20}});
    screen.DeleteSkill(true);
    // The tip gives the shortfall, 2 - 1 = 1, while the screen's label gives the full price, x2.
    EXPECT_EQ(LastTip(), "need Oblivion x1");
    EXPECT_TRUE(TakeNumbers().empty());
}

TEST_F(DeleteSkillScreenTest, ReplyResultsShowTheirTextsAndAlwaysReleaseTheLock) {
    Open({{402, 10}, {403, 20}});
    const struct {
        std::int32_t result;
        const char* tip;
    } cases[] = {{1, "t291"}, {2, "t282"}, {3, "t288"}, {4, "t289"}, {5, "t265"},
                 {16, "bag full"}, {17, "t290"}, {99, "t282"}};
    // An unknown result, 99 here, gets the same text as result 2. Every failure leaves the hero's
    // skills alone, hence two still listed at the end.
    for (const auto& c : cases) {
        EXPECT_TRUE(Reply(c.result, 403));
        EXPECT_EQ(LastTip(), c.tip) << c.result;
    }
    EXPECT_EQ(Listed().size(), 2u);
}

TEST_F(DeleteSkillScreenTest, SuccessForgetsTheSkillAndMovesTheChoice) {
    const auto hero = Open({{402, 30}, {403, 20}, {404, 10}});
    // The cultivation pool is keyed by child type, so the key is read from the skill's row, the
    // same pool the loss of 3 is taken from.
    const std::int32_t child = hero_rows::SkillChildType(402).value_or(-1);
    hero->GetHeroInfo().SetXiuWei(child, 100);
    ASSERT_EQ(Listed(), (std::vector<std::int64_t>{403, 402, 404}));
    Reply(0, 402);
    EXPECT_EQ(hero->GetSkillByID(402), nullptr);
    // Level 30 of quality 1: 2 + 1.
    EXPECT_EQ(hero->GetHeroInfo().GetXiuWei(child), 97);
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{403, 404}));
    EXPECT_EQ(screen.SelDeleteSkillID(), 403);
    EXPECT_TRUE(Redrawn());
    // The refresh between the two replies draws 404 while it is still listed; the last check needs
    // its name left in the label.
    Reply(0, 403);
    screen.Refresh(false);
    Reply(0, 404);
    screen.Refresh(false);
    // With the list empty the choice is 0 and the detail labels stay.
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(screen.SelDeleteSkillID(), 0);
    EXPECT_NE(Text(screen.GetUI()->GetLabel_SkillNameObject()).find("404"), std::string::npos);
}

TEST_F(DeleteSkillScreenTest, SortDeleteSkillOrdersAscendingAndStaysInBounds) {
    const auto skill = [](std::int64_t id, std::int32_t level) {
        auto s = std::make_shared<CCharSkill>();
        s->SetSkillID(id);
        s->SetSkillLv(level);
        return s;
    };
    const auto ids = [](const SkillLogicCommon::CharSkillList& list) {
        std::vector<std::int64_t> out;
        for (const auto& s : list) out.push_back(s->GetSkillID());
        return out;
    };
    // Quality decides first, then level, then id: 403 and 402 (quality 1, levels 20 and 80), 404
    // and 406 (quality 2, both level 5, smaller id first), then 401 (quality 3).
    SkillLogicCommon::CharSkillList list{skill(401, 40), skill(406, 5), skill(404, 5), skill(402, 80), skill(403, 20)};
    SkillLogicCommon::SortDeleteSkill(list);
    EXPECT_EQ(ids(list), (std::vector<std::int64_t>{403, 402, 404, 406, 401}));
    SkillLogicCommon::CharSkillList one{skill(405, 1)};
    SkillLogicCommon::SortDeleteSkill(one);
    EXPECT_EQ(ids(one), std::vector<std::int64_t>{405});
    SkillLogicCommon::CharSkillList none;
    SkillLogicCommon::SortDeleteSkill(none);
    EXPECT_TRUE(none.empty());
    // A skill without a row compares equal to every other: the sort keeps
    // every entry and ends.
    SkillLogicCommon::CharSkillList rowless{skill(401, 1), skill(999, 1), skill(402, 1), skill(998, 3), skill(403, 2)};
    SkillLogicCommon::SortDeleteSkill(rowless);
    auto sorted = ids(rowless);
    // The resulting order is not fixed for such a list, so the ids are sorted by number and only
    // their presence is compared.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::int64_t>{401, 402, 403, 998, 999}));
}

}  // namespace
}  // namespace herodatatest
