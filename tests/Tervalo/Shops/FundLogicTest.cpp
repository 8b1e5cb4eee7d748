// The growth fund on its shipped document: the fund on offer and its own
// product number, the button's and the red dot's answers, the step cells
// and their order, the buy button, the list's scroll on reopening and on a
// refresh, and the claim request and its reply through the router.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ClipPanel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ReqDoneFund.h"
#include "Tervalo/Records/S_Hero.h"
#include "Tervalo/Shops/FundItemCtrl.h"
#include "Tervalo/Shops/FundLogic.h"
#include "Tervalo/Shops/FundNet.h"
#include "TervaloUtil/Tables/CFundTable.h"
#include "TervaloUtil/Tables/CFundTableFixture.h"
#include "tests/Tervalo/Shops/VPRcTestSupport.h"
#include "tests/Tervalo/Network/RouterOwners.h"

namespace {

using rctest::Log;

// Quest counters: products 20, 21 and 22 (22 has no product row) are bought
// through 920 and 921; step n is claimed through 950 + n.
class FundLogicTest : public rctest::RcFixture {
protected:
    // The fund tables, the string rows and the reply handler are all in place before the screen
    // loads. Every test therefore starts from the same four steps with no quest counter set by
    // this fixture.
    void SetUp() override {
        RcFixture::SetUp();
        std::vector<tablefixture::Cells> rows;
        for (const auto& [id, text] : stringRows) rows.push_back({{"m_nID", id}, {"m_strInfo", text}});
        const std::pair<const char*, const char*> texts[] = {
            {"288", "row288"}, {"303", "row303"}, {"888", "+buy"},
            {"889", "silver {0}"}, {"890", "lv{0} silver {1}"}, {"1038", "bought"},
        };
        // The fund's own texts go into the same list as the shared rows, because the string table
        // is installed once with both.
        for (const auto& [id, text] : texts) rows.push_back({{"m_nID", id}, {"m_strInfo", text}});
        tablefixture::Install<CStringTable, CStringTableFixture>(rows);
        // Product 22 is left out on purpose although step 4 names it. Fund C is thus a fund with
        // steps but without a product row.
        Products({{{"m_nID", "20"}, {"m_strName", "FundA"}, {"m_strDesc", "descA"}, {"m_strRMB", "￥98"},
                   {"m_strSendString", "s20"}, {"m_nQuestID", "920"}},
                  {{"m_nID", "21"}, {"m_strName", "FundB"}, {"m_strDesc", "descB"}, {"m_strRMB", "￥198"},
                   {"m_strSendString", "s21"}, {"m_nQuestID", "921"}}});
        // Fund A: steps 1 (level 1) and 2 (level 5); B: step 3; C: step 4.
        tablefixture::Install<CFundTable, CFundTableFixture>({
            Step("1", "20", "100", "1", "951"), Step("2", "20", "200", "5", "952"), Step("3", "21", "300", "10", "953"),
            Step("4", "22", "400", "1", "954")});
        FundNet::Install();
        Load(fund, "Fund");
        // The screen starts hidden, so the first SetVisible(true) in a test counts as an opening
        // and fills the cells.
        fund.SetVisible(false);
    }
    // The reply handler and the fund table go before the base fixture takes down what they were
    // built on.
    void TearDown() override {
        FundNet::ResetInstance();
        CFundTable::ResetStatics();
        RcFixture::TearDown();
    }
    // The cells are views: literals only. Step n is claimed through 950 + n.
    static tablefixture::Cells Step(const char* id, const char* diamond, const char* silver, const char* level,
                                    const char* finish) {
        return {{"m_nID", id}, {"m_nDiamondID", diamond}, {"m_nSliver", silver}, {"m_nLevel", level},
                {"m_nFinishQuestID", finish}};
    }
    // A step counts as claimed once its counter stands at -1: Claimed({1, 2}) sets counters 951
    // and 952, the finish quests those two rows name.
    static void Claimed(std::initializer_list<int> steps) {
        for (int s : steps) Counter(950 + s, -1);
    }
    // Adds the main hero, whose level the red dot and the claim buttons compare with a step's
    // m_nLevel. Without this call a test has no hero from this fixture.
    static void MainHero(int level) {
        S_Hero r;
        r.dwOnlyID = 5;
        r.nID = 1;
        r.nQuality = 1;
        r.ustLevel = static_cast<std::uint16_t>(level);
        r.bMainRole = true;
        GameHeroMgr::Instance().AddHero(&r, r.bState);
    }
    // The offered fund as "product:step,step".
    static std::string Offered() {
        // Starting from -1 shows that GetFund writes the id itself: a fund without a product must
        // come back as 0, not as the untouched -1.
        std::int32_t id = -1;
        std::string out;
        for (const auto& step : FundLogic::GetFund(id)) out += (out.empty() ? "" : ",") + std::to_string(step->m_nID);
        return std::to_string(id) + ":" + out;
    }
    // The shown cells as "name|desc|marks" with F finished, N not reachable, R claim button.
    Log Cells() const {
        Log out;
        for (const auto& ref : fund.Cells()) {
            stage::SceneNode* cell = ref.Get();
            // Cells are hidden and kept when a fund has fewer steps, so inactive ones are passed
            // over. The log lists just what the player sees.
            if (!cell->ActiveSelf()) continue;
            auto shown = [cell](const char* name) { return cell->FindChild(name)->ActiveSelf(); };
            std::string marks;
            if (shown("Sprite_FinishBg")) marks += "F";
            if (shown("Sprite_NoComplete")) marks += "N";
            if (shown("Button_Reward")) marks += "R";
            // The first part is the cell's own name, which follows its position in the list and
            // not the step's id.
            out.push_back(cell->Name() + "|" + cell->FindChild("Label_Desc")->GetComponent<stage::TextLabel>()->Text() +
                          "|" + marks);
        }
        return out;
    }
    // Sends a result the way the game receives it, through the router, and returns whether the
    // router handled it. The owners are installed before the message is processed, so that its
    // handler can be found.
    static bool Reply(int result) {
        auto msg = NetworkUtility::CreateMsg<Msg_S_C_Ack_ReqDoneFund>(Msg_S_C_Ack_ReqDoneFund::kMsgType);
        msg->nResult = result;
        JasonMsgRouter& router = JasonMsgRouter::Instance();
        routertest::InstallGameOwners();
        return router.ProcessJasonMsg(*msg);
    }

    FundLogic fund;
};

TEST_F(FundLogicTest, TheFirstFundWithAStepLeftIsOfferedWithItsOwnProduct) {
    EXPECT_EQ(Offered(), "20:1,2") << "not bought, nothing claimed";
    Claimed({1, 2});
    EXPECT_EQ(Offered(), "20:1,2") << "not bought but all claimed: the search ends there";
    // A product's counter at 1 means bought. Fund A is now bought with both steps claimed, so the
    // search moves on to fund B and its step 3.
    Counter(920, 1);
    EXPECT_EQ(Offered(), "21:3") << "bought and all claimed: skipped";
    Counter(921, 1);
    Claimed({3});
    EXPECT_EQ(Offered(), "0:4") << "its own product row is missing: 0, not the earlier fund's 21";
    EXPECT_TRUE(FundLogic::IsShowFund()) << "step 4 is unclaimed";
    // With nothing left anywhere the two answers part: GetFund still returns the last fund for the
    // screen, while IsShowFund turns false for the button.
    Claimed({4});
    EXPECT_EQ(Offered(), "0:4") << "the last fund stays on show";
    EXPECT_FALSE(FundLogic::IsShowFund()) << "every row bought and claimed";

    // The statics are dropped before the empty table goes in. With no rows the offer is id 0 with
    // no steps, and both yes-or-no answers are false.
    CFundTable::ResetStatics();
    tablefixture::Install<CFundTable, CFundTableFixture>({});
    EXPECT_EQ(Offered(), "0:");
    EXPECT_FALSE(FundLogic::IsShowFund());
    EXPECT_FALSE(FundLogic::CheckAlert());
}

// The red dot follows the offered fund, so each claim or purchase below can move the question to
// another fund. The hero stays at level 1 throughout.
TEST_F(FundLogicTest, TheRedDotWantsABoughtFundWithAClaimableStepAtTheHerosLevel) {
    MainHero(1);
    EXPECT_FALSE(FundLogic::CheckAlert()) << "the first fund is not bought";
    Counter(920, 1);
    EXPECT_TRUE(FundLogic::CheckAlert()) << "step 1 at level 1";
    Claimed({1});
    EXPECT_FALSE(FundLogic::CheckAlert()) << "step 2 needs level 5";
    Claimed({2});
    EXPECT_FALSE(FundLogic::CheckAlert()) << "fund B is not bought";
    Counter(921, 1);
    Claimed({3});
    // Step 4 asks for level 1, which the hero has, so the missing product row alone does not hold
    // the red dot back.
    EXPECT_TRUE(FundLogic::CheckAlert()) << "fund C has no product row: counted as bought";
}

TEST_F(FundLogicTest, TheScreenShowsTheFundAndItsStepsUnclaimedFirst) {
    MainHero(5);
    fund.SetVisible(true);
    EXPECT_EQ(Text("Fund/Label_Name"), "FundA");
    EXPECT_EQ(Text("Fund/Label_Reward"), "descA");
    EXPECT_EQ(Text("Fund/Label_Sliver"), "￥98+buy");
    EXPECT_TRUE(Shown("Fund/Button_Reward"));
    EXPECT_FALSE(Shown("Fund/Sprite_Buy"));
    // A step at level 1 uses text row 889, which names just the silver; step 2 at level 5 uses row
    // 890 with both numbers. The hero's level would reach both steps, yet neither shows the claim
    // button before the purchase.
    EXPECT_EQ(Cells(), (Log{"1|silver 100|N", "2|lv5 silver 200|N"})) << "not bought: nothing to claim";

    Counter(920, 1);
    Claimed({1});
    fund.Refresh(false);
    EXPECT_EQ(Text("Fund/Label_Sliver"), "bought");
    EXPECT_FALSE(Shown("Fund/Button_Reward"));
    EXPECT_TRUE(Shown("Fund/Sprite_Buy"));
    // Step 2 moves to the first cell and claimed step 1 to the second, while the cell names stay 1
    // and 2. Hero level 5 against a needed 5 is enough.
    EXPECT_EQ(Cells(), (Log{"1|lv5 silver 200|R", "2|silver 100|F"}))
        << "claimed after unclaimed; at exactly the level the claim button shows; cells reused by position";

    // Fund C has no product row: empty texts, its step never claimable.
    Counter(921, 1);
    Claimed({2, 3});
    fund.Refresh(false);
    EXPECT_EQ(fund.DiamondID(), 0);
    EXPECT_EQ(Text("Fund/Label_Name"), "");
    // The price is empty without a product row, so what remains is the text of row 888 that
    // follows it.
    EXPECT_EQ(Text("Fund/Label_Sliver"), "+buy");
    EXPECT_EQ(Cells(), (Log{"1|silver 400|N"})) << "the surplus cell is hidden";
    // Taking the queue empties it, so the count after the click holds just what the click itself
    // added.
    const std::size_t before = TakeQueued().size();
    Click("Fund/Button_Reward");
    EXPECT_EQ(TakeQueued().size(), 0u) << before << ": buying an unknown product does nothing";
}

TEST_F(FundLogicTest, TheBuyButtonBuysTheOfferedFundsProduct) {
    fund.SetVisible(true);
    Click("Fund/Button_Reward");
    // s20 is the send string of product 20. It is searched for within the order, since the order's
    // full text is not what this test is about.
    EXPECT_NE(OrderSent().find("s20"), std::string::npos);
}

TEST_F(FundLogicTest, ReopeningScrollsBackToTheStartAndARefreshKeepsThePosition) {
    fund.SetVisible(true);
    stage::SceneNode* view = Node("Fund/ScrollView_Fund");
    auto* panel = view->GetComponent<stage::ClipPanel>();
    ASSERT_NE(panel, nullptr);
    // Position and clip offset are set as a pair with opposite signs, 40 and -40, as a scrolled
    // list has them. Reopening must bring back both, or the cells and their clip window would no
    // longer match.
    auto scrolled = [&] {
        view->GetPlacement().SetLocalPosition({0.0f, 40.0f, 0.0f});
        panel->SetClipOffset(stage::Vector2(0.0f, -40.0f));
    };
    scrolled();
    fund.Refresh(false);
    EXPECT_EQ(view->GetPlacement().LocalPosition().y, 40.0f) << "a refresh keeps it";
    fund.SetVisible(false);
    fund.SetVisible(true);
    EXPECT_EQ(view->GetPlacement().LocalPosition().y, 0.0f);
    EXPECT_EQ(panel->ClipOffset(), stage::Vector2(0.0f));
}

TEST_F(FundLogicTest, AClaimSendsTheStepUnderTheLockAndEveryReplyReleasesIt) {
    MainHero(1);
    // Fund A is bought and the hero meets level 1, so step 1 has its claim button and the click
    // below can reach it.
    Counter(920, 1);
    fund.SetVisible(true);
    stage::SceneNode* cell = fund.Cells()[0].Get();
    Click("Fund/ScrollView_Fund/Grid_Fund/1/Button_Reward");
    // The value sent is the step's m_nID, here 1. It equals the cell's name in this case because
    // step 1 is also the first in the list.
    EXPECT_EQ(Sent("1AD"), (Log{"229|1AD=1"})) << cell->Name();
    EXPECT_TRUE(LogicCommonNet::IsLock());
    Click("Fund/ScrollView_Fund/Grid_Fund/1/Button_Reward");
    EXPECT_TRUE(Sent("1AD").empty()) << "not while the lock is taken";

    const std::pair<int, const char*> results[] = {
        {1, "row288"}, {2, "row288"}, {3, "row288"}, {8, "row303"}, {5, "row282"}};
    for (const auto& [result, tip] : results) {
        // The lock is taken by hand before each reply, because the one before released it.
        // Otherwise the check after the reply would pass without showing anything.
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(Reply(result));
        EXPECT_EQ(TakeTips(), Log{tip}) << result;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << result;
    }
    LogicCommonNet::IsLock(true);
    // The redraw flag is lowered first, so finding it raised afterwards can be put down to the
    // successful reply.
    UIUpdate::Instance().NeedUpdateUI(false);
    EXPECT_TRUE(Reply(0));
    EXPECT_TRUE(TakeTips().empty());
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI()) << "a success redraws the open screens";
    LogicCommonNet::IsLock(true);
    // The handler is called directly here, since the router needs a message to dispatch. A null
    // one must still release the lock, or later claims would stay blocked.
    FundNet::Instance().AckReqDoneFund(nullptr);
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "also without a message";
}

}  // namespace
