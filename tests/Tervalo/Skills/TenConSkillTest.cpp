// The draw screen loaded from its document: the costs and free draws with
// their tips, the requests as python3's json reads them, the replies and
// their lock, the box cycle and panel, the result reveal and the countdown.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Tervalo/Messages/Msg_C_S_ReqSecretTenConSkill.h"
#include "Tervalo/Messages/Msg_C_S_ReqTenConSkill.h"
#include "Tervalo/Messages/Msg_C_S_ReqTenConSkillBox.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SecretTenConSkill.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TenConSkill.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TenConSkillBox.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/Skills/TenConSkillNet.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "TervaloUtil/Tables/CSkillTenConBoxTableFixture.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace herodatatest {
namespace {

// These ids match the item rows Scroll and Jade in Items, and SetUp configures them as the
// materials of the skill page and the secret page.
constexpr std::int32_t kMaterial = 300;
constexpr std::int32_t kSecretMaterial = 301;

// Runs one real draw screen against tables and counters that the tests set by hand. Requests are
// read back from what was sent, replies go in through Route as JSON bodies, and the effect is
// checked on the widgets, the tips and the request lock. The server's side, such as counting a
// draw, happens only where a test writes the counter itself.
class TenConSkillTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        TenConSkillNet::ResetInstance();
        TenConSkillNet::Install();
        // Each colour text carries its own id, so a coloured name shows which entry was asked for,
        // as in [c21]Iron Will[-].
        for (int id = 0; id < 30; ++id)
            CColor_Configure::Instance().m_colorstring_configure.Set(id, "[c" + std::to_string(id) + "]");
        // Row 1134 is the day unit of the countdown, giving texts such as 1d 00:00:02, and row 912
        // takes the remaining time at {0}.
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "11"}, {"m_strInfo", "no silver"}},  {{"m_nID", "12"}, {"m_strInfo", "missing "}},
            {{"m_nID", "49"}, {"m_strInfo", "bag full"}},   {{"m_nID", "297"}, {"m_strInfo", "level low"}},
            {{"m_nID", "911"}, {"m_strInfo", "no free"}},   {{"m_nID", "912"}, {"m_strInfo", "free in {0}"}},
            {{"m_nID", "1134"}, {"m_strInfo", "d "}},      {{"m_nID", "1184"}, {"m_strInfo", "secret help"}},
            {{"m_nID", "1185"}, {"m_strInfo", "how secrets"}}, {{"m_nID", "1186"}, {"m_strInfo", "skill help"}},
            {{"m_nID", "1187"}, {"m_strInfo", "how skills"}},
        });
        Items(true);
        // The skill page reads the plain columns and the secret page the Ex ones, so box 1 needs
        // 10 draws on the first and 20 on the second. Row 1 fills all five reward cells; row 2 has
        // an entry of id 0 in the middle to test a gap.
        tablefixture::Install<CSkillTenConBoxTable, CSkillTenConBoxTableFixture>({
            {{"m_nID", "1"}, {"m_nNeedCount", "10"}, {"m_strReward", "401*1|402*2|403*3|404*4|405*5"},
             {"m_nNeedCountEx", "20"}, {"m_strRewardEx", "401*1"}},
            {{"m_nID", "2"}, {"m_nNeedCount", "30"}, {"m_strReward", "401*1|0*2|403*3"}, {"m_nNeedCountEx", "40"},
             {"m_strRewardEx", "402*1"}},
            {{"m_nID", "3"}, {"m_nNeedCount", "50"}, {"m_strReward", "401*1"}, {"m_nNeedCountEx", "60"},
             {"m_strRewardEx", "403*1"}},
        });
        tablefixture::Install<CSkillSecretTable, CSkillSecretTableFixture>(
            {{{"m_nID", "7"}, {"m_strName", "Iron Will"}, {"m_nQuality", "3"}, {"m_strSkillIcon", "secret7"}}});
        CommonXML& xml = CommonXML::Instance();
        xml.m_nTenNeedItemID = kMaterial;
        xml.m_nSecretTenNeedItemID = kSecretMaterial;
        // 481 and 483 count the draws towards the current box of the skill and secret page, 482
        // and 484 the boxes already claimed. The tests move these quest counters in place of the
        // server.
        xml.m_nGetSkillVar = 481;
        xml.m_nSkillBoxVar = 482;
        xml.m_nSecretGetSkillVar = 483;
        xml.m_nSecretSkillBoxVar = 484;
        Role()->SetSliver(5000, 0, false);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a screen
        // without its document.
        ASSERT_NE(screendoc::LoadScreen("TenConSkill"), nullptr);
        screen.InitLogic("TenConSkill");
        tipsHost->registry[eUI_TenConSkill] = &screen;
        // Runs once the registry entry is in place, because the screen is a new object for each
        // test and a lookup remembered from an earlier one would point to a destroyed fixture.
        LogicInstanceCaches::ResetCaches();
    }
    void TearDown() override {
        // The registry entry points into this fixture, so it goes before the base tears down. The
        // colours and the box table are dropped here because this fixture, not the base, put them
        // in.
        tipsHost->registry.erase(eUI_TenConSkill);
        TenConSkillNet::ResetInstance();
        CColor_Configure::ResetInstance();
        CSkillTenConBoxTable::m_instance = nullptr;
        UiFixture::TearDown();
    }
    void Items(bool bSilverRow) {
        std::vector<tablefixture::Cells> items = {
            {{"m_nID", "300"}, {"m_strName", "Scroll"}, {"m_strIconFile", "scroll"}},
            {{"m_nID", "301"}, {"m_strName", "Jade"}},
            {{"m_nID", "401"}, {"m_strName", "Book A"}},
            {{"m_nID", "402"}, {"m_strName", "Book B"}},
            {{"m_nID", "403"}, {"m_strName", "Book C"}},
            {{"m_nID", "404"}, {"m_strName", "Book D"}},
            {{"m_nID", "405"}, {"m_strName", "Book E"}},
        };
        // Row 2 gives the silver prices their name. Without it the label of the ten draw for
        // silver stays empty, which the label test uses by installing the items again.
        if (bSilverRow) items.push_back({{"m_nID", "2"}, {"m_strName", "Silver"}});
        tablefixture::Install<CItemTable, CItemTableFixture>(items);
    }
    // Fills the bag up to nFree empty slots.
    void FreeSlots(std::int32_t nFree) {
        // The loop ends on the measured number of free slots, not on a number of puts. It only
        // fills: with nFree or fewer slots already empty nothing is put. The high ids keep these
        // items apart from the materials, which the tests put under ids 1 and 2.
        std::int64_t only = 9000;
        while (ItemLogicCommon::GetNullBagCount(Bag()) > nFree) Put(405, ++only);
    }
    void Show(std::int32_t page) {
        // The page is set before the screen is shown, so that the refresh on showing already draws
        // the wanted one: 1 is the skill page, 2 the secret page.
        screen.CurShowType(page);
        screen.SetVisible(true);
    }
    TenConSkillUI& Ui() { return *screen.GetUI(); }
    // A missing node counts as not active, so EXPECT_FALSE(Active(...)) also passes when the
    // widget is absent from the document. Only the node's own flag is read, not that of its
    // parents.
    static bool Active(stage::SceneNode* n) { return n != nullptr && n->ActiveSelf(); }
    template <class W>
    static bool Active(W* w) {
        return w != nullptr && w->Node()->ActiveSelf();
    }
    std::vector<bool> ShownIcons() {
        std::vector<bool> out;
        for (std::int32_t i = 0; i < 10; ++i) out.push_back(Active(screen.GetIconItemObject(i)));
        return out;
    }
    // Copies the queue before clearing it, so each check sees just the tips raised since the last
    // one.
    std::vector<std::string> TakeTips() {
        std::vector<std::string> out(tips.Queue().begin(), tips.Queue().end());
        tips.ClearlstTipsInfo();
        return out;
    }
    template <class T>
    bool Route(std::int16_t number, const std::string& body) {
        // The type T has to fit the message number. EXPECT is used because ASSERT cannot stand in
        // a function that returns a value; the null check in the return then keeps a failed parse
        // from being dereferenced.
        auto reply = bodies::Reply<T>(number, body);
        EXPECT_NE(reply, nullptr);
        return reply && JasonMsgRouter::Instance().ProcessJasonMsg(*reply);
    }

    TenConSkillLogic screen;
};

TEST_F(TenConSkillTest, TheFreeDrawFollowsItsCounterAndOneOfTheTwoButtonsShows) {
    Show(1);
    EXPECT_TRUE(Active(Ui().GetButton_FreeObject()));
    EXPECT_FALSE(Active(Ui().GetButton_OneObject()));
    EXPECT_EQ(screen.GetOneOpeBtn(), Ui().GetButton_FreeObject()->Node());
    // The counter 480 still stands at 0, so the draw is sent. The request only marks itself as
    // pending: the screen does not count the draw on its own, and the button would stay free until
    // the counter moves.
    screen.ReqTenConSkill(TenConSkillLogic::eTenConType_Free);
    EXPECT_EQ(TakeNumbers(), std::vector<int>{232});
    EXPECT_TRUE(screen.IsReqTenConSkill());

    GameQuestMgr::GetInstance().SetQuestCount(480, 1, false);  // the server has counted the free draw
    screen.Refresh(false);
    EXPECT_FALSE(Active(Ui().GetButton_FreeObject()));
    EXPECT_TRUE(Active(Ui().GetButton_OneObject()));
    EXPECT_EQ(screen.GetOneOpeBtn(), Ui().GetButton_OneObject()->Node());
    // A spent free draw is refused at the screen with a tip, before anything is sent.
    screen.ReqTenConSkill(TenConSkillLogic::eTenConType_Free);
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"no free"});
    EXPECT_TRUE(TakeNumbers().empty());
    // A counter of -1 also means finished; it is not taken as an extra free draw.
    GameQuestMgr::GetInstance().SetQuestCount(480, -1, false);
    EXPECT_TRUE(TenConSkillLogic::IsFinishFree());
}

TEST_F(TenConSkillTest, CostChecksShowTheirTipsAndSendNothing) {
    Show(1);
    // Ten scrolls are exactly the price of a ten draw, so the 9 free slots are the only thing left
    // that can refuse it.
    Put(kMaterial, 1, 10);
    FreeSlots(9);
    screen.ReqTenConSkill(TenConSkillLogic::eTenConType_Ten);
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"bag full"});
    EXPECT_TRUE(TakeNumbers().empty());
    screen.ReqTenConSkill(TenConSkillLogic::eTenConType_One);  // one slot is enough
    EXPECT_EQ(TakeNumbers(), std::vector<int>{232});

    // The tip gives the missing part, not the price: a draw of 200 with 150 at hand lacks 50, and
    // the ten draw for 2000 lacks 1850.
    Role()->SetSliver(150, 0, false);
    screen.ReqTenConSkill(TenConSkillLogic::eTenConType_One);
    screen.ReqTenConSkill(TenConSkillLogic::eTenConType_Sliver);
    screen.ReqSecretTenConSkill(TenConSkillLogic::eTenConType_OneSecret);
    EXPECT_EQ(TakeTips(), (std::vector<std::string>{"no silver*50", "no silver*1850", "no silver*50"}));
    // 14 needed and 10 held leave 4 missing. The bag still has just 9 free slots, yet the tip is
    // about the scrolls: the cost is checked before the bag space.
    CommonXML::Instance().m_nTenNeedCount = 14;
    screen.ReqTenConSkill(TenConSkillLogic::eTenConType_Ten);
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"missing Scroll*4"});
    CommonXML::Instance().m_nTenNeedItemID = 999;  // no item row: no tip
    screen.ReqTenConSkill(TenConSkillLogic::eTenConType_Ten);
    CommonXML::Instance().m_nTenNeedItemID = 0;  // no material configured: nothing at all
    screen.ReqTenConSkill(TenConSkillLogic::eTenConType_Ten);
    screen.ReqTenConSkill(7);  // not a skill kind
    EXPECT_TRUE(TakeTips().empty());
    EXPECT_TRUE(TakeNumbers().empty());

    // Secret draws need no bag space.
    Role()->SetSliver(5000, 0, false);
    // The same full bag would stop a skill draw. The skill page is still the one shown, so the
    // secret request does not depend on the page either.
    FreeSlots(0);
    screen.ReqSecretTenConSkill(TenConSkillLogic::eTenConType_SliverSecret);
    EXPECT_EQ(TakeNumbers(), std::vector<int>{321});
}

TEST_F(TenConSkillTest, TheFreeSecretDrawWithoutACounterSendsNothing) {
    Show(2);
    EXPECT_TRUE(Active(Ui().GetButton_FreeSecretObject()));
    // No counter is configured yet, so the button shows but pressing it ends without a message, a
    // tip or a pending flag.
    screen.ReqSecretTenConSkill(TenConSkillLogic::eTenConType_FreeSecret);
    EXPECT_TRUE(TakeNumbers().empty());
    EXPECT_TRUE(TakeTips().empty());
    EXPECT_FALSE(screen.IsReqTenConSkill());
    // With a counter named, its count decides as on the skill page: 0 lets the draw go out as 321,
    // and 1 brings the tip.
    CommonXML::Instance().m_nSecretFreeVar = 490;
    screen.ReqSecretTenConSkill(TenConSkillLogic::eTenConType_FreeSecret);
    EXPECT_EQ(TakeNumbers(), std::vector<int>{321});
    GameQuestMgr::GetInstance().SetQuestCount(490, 1, false);
    screen.ReqSecretTenConSkill(TenConSkillLogic::eTenConType_FreeSecret);
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"no free"});
}

TEST_F(TenConSkillTest, RequestsCarryDecimalTextsTakeNoLockAndTheGuideFlagOnce) {
    Show(1);
    // The guide flag is good for one request: the first body carries 2GE as 1 and clears the flag,
    // so the second carries 0.
    screen.IsGuideOneOpe(true);
    screen.ReqTenConSkill(TenConSkillLogic::eTenConType_One);
    screen.ReqTenConSkill(TenConSkillLogic::eTenConType_One);  // no lock: a second request
    EXPECT_FALSE(LogicCommonNet::IsLock());
    const auto draws = Sent<Msg_C_S_ReqTenConSkill>();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(bodies::BodyPairs(*draws[0]), "1TE=\"1\" 2GE=\"1\"\n");
    EXPECT_EQ(bodies::BodyPairs(*draws[1]), "1TE=\"1\" 2GE=\"0\"\n");
    EXPECT_FALSE(screen.IsGuideOneOpe());

    TenConSkillNet::Instance().ReqTenConSkillBox(2, 1);
    // The screen refuses this draw because the bag holds no Jade. The call on the net below does
    // not pass through the screen's checks, so the one message found must be the one with kind 5.
    screen.ReqSecretTenConSkill(TenConSkillLogic::eTenConType_TenSecret);  // no secret material
    TenConSkillNet::Instance().ReqSecretTenConSkill(5);
    const auto boxes = Sent<Msg_C_S_ReqTenConSkillBox>();
    const auto secrets = Sent<Msg_C_S_ReqSecretTenConSkill>();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(secrets.size(), 1u);
    // The body keeps the order of the arguments: 1BD is the box id 2 and 2SE the page 1, both
    // written as text.
    EXPECT_EQ(bodies::BodyPairs(*boxes[0]), "1BD=\"2\" 2SE=\"1\"\n");
    EXPECT_EQ(bodies::BodyPairs(*secrets[0]), "1TE=\"5\"\n");
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(TenConSkillTest, DrawRepliesShowTheirTipsClearThePendingFlagAndReleaseTheLock) {
    Show(1);
    struct Case {
        std::int16_t number;
        const char* result;
        std::vector<std::string> tips;
    };
    // 1344 answers a skill draw and 2340 a secret draw. Result 4 names the material of the page
    // that the reply belongs to, Scroll or Jade. 99 stands for a result without a tip of its own,
    // which must still end the wait.
    const std::vector<Case> cases = {
        {1344, "3", {"no free"}},      {1344, "4", {"missing Scroll"}}, {2340, "4", {"missing Jade"}},
        {1344, "13", {"level low"}},   {2340, "15", {"no silver"}},     {1344, "16", {"bag full"}},
        {2340, "99", {}},
    };
    for (const Case& c : cases) {
        // Flag and lock are set by hand, because the requests take no lock themselves. Every reply
        // must clear both, whatever its result, or the screen would go on waiting after a refused
        // draw.
        screen.IsReqTenConSkill(true);
        LogicCommonNet::IsLock(true);
        const std::string body = std::string(R"({"1RT":")") + c.result + R"(","2OT":"1","3SL":[]})";
        // The branches name different message types, so the choice is made around the whole call.
        const bool routed = c.number == 1344 ? Route<Msg_S_C_Ack_TenConSkill>(c.number, body)
                                             : Route<Msg_S_C_Ack_SecretTenConSkill>(c.number, body);
        EXPECT_TRUE(routed) << c.number << " " << c.result;
        EXPECT_EQ(TakeTips(), c.tips) << c.number << " " << c.result;
        EXPECT_FALSE(screen.IsReqTenConSkill());
        EXPECT_FALSE(LogicCommonNet::IsLock());
        EXPECT_FALSE(Active(Ui().GetPanel_TenShowEffObject()));
    }
    // Without a configured material there is no item to name, so result 4 raises no tip.
    CommonXML::Instance().m_nTenNeedItemID = 0;
    Route<Msg_S_C_Ack_TenConSkill>(1344, R"({"1RT":"4","2OT":"1","3SL":[]})");
    EXPECT_TRUE(TakeTips().empty());

    // The box reply: 0 refreshes with reset (the result panel goes), others show nothing.
    screen.ShowEff(true);
    LogicCommonNet::IsLock(true);
    // A refused claim still frees the lock, but leaves the result panel as it was.
    Route<Msg_S_C_Ack_TenConSkillBox>(2329, R"({"1RT":"2"})");
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(Active(Ui().GetPanel_TenShowEffObject()));
    LogicCommonNet::IsLock(true);
    Route<Msg_S_C_Ack_TenConSkillBox>(2329, R"({"1RT":"0"})");
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(Active(Ui().GetPanel_TenShowEffObject()));
    EXPECT_TRUE(TakeTips().empty());
}

TEST_F(TenConSkillTest, TheBoxesRepeatInACycleAndAFullBoxIsClaimed) {
    Show(1);
    GameQuestMgr::GetInstance().SetQuestCount(482, 3, false);  // three boxes claimed: row 1 again
    // 4 of 10 draws are done, so the box is not full: the panel opens and no claim goes out.
    GameQuestMgr::GetInstance().SetQuestCount(481, 4, false);
    screen.StartGetSkillBox();
    EXPECT_TRUE(Active(Ui().GetPanel_SkillBoxObject()));
    EXPECT_TRUE(TakeNumbers().empty());
    screen.Refresh(false);  // the labels follow on the screen's own refreshes
    EXPECT_EQ(Ui().GetLabel_BoxExpObject()->Text(), "4/10");
    EXPECT_FLOAT_EQ(Ui().GetSlider_BoxExpObject()->Value(), 0.4f);
    // A cell without an object counts as hidden, so the list always has one entry per reward cell.
    auto shown = [&] {
        std::vector<bool> out;
        for (const auto& c : screen.RewardCells()) out.push_back(c.Get() != nullptr && c.Get()->ActiveSelf());
        return out;
    };
    EXPECT_EQ(shown(), std::vector<bool>(5, true));
    const auto at = Ui().GetPanel_SkillBoxObject()->GetPlacement().LocalPosition();
    EXPECT_EQ(at.x, 0.0f);
    EXPECT_EQ(at.y, 0.0f);

    // With three rows the row is the claimed count modulo 3, plus 1: 3 gives row 1 and 4 gives row
    // 2. The entry of id 0 hides its own cell, and the third entry stays in the third cell instead
    // of moving up.
    GameQuestMgr::GetInstance().SetQuestCount(482, 4, false);  // row 2: three entries, one of id 0
    screen.StartGetSkillBox();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, false, false}));
    // Reaching the need count is enough, 30 of 30. The claim hides the panel but moves no counter,
    // so the label below still reads 30/30 until the server's counters change.
    GameQuestMgr::GetInstance().SetQuestCount(481, 30, false);  // full: claimed without waiting
    screen.StartGetSkillBox();
    EXPECT_FALSE(Active(Ui().GetPanel_SkillBoxObject()));
    const auto claims = Sent<Msg_C_S_ReqTenConSkillBox>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->nBoxID, 2);
    EXPECT_EQ(claims[0]->nShowType, 1);
    screen.Refresh(false);
    EXPECT_EQ(Ui().GetLabel_BoxExpObject()->Text(), "30/30");
    EXPECT_FLOAT_EQ(Ui().GetSlider_BoxExpObject()->Value(), 1.0f);

    // The secret page: its own counters, the panel at (40, -30) keeping z.
    Show(2);
    // The starting position differs from the target on every axis, so the check can tell x and y
    // being set from z being kept.
    Ui().GetPanel_SkillBoxObject()->GetPlacement().SetLocalPosition({1.0f, 2.0f, 3.0f});
    GameQuestMgr::GetInstance().SetQuestCount(484, 0, false);
    // Row 1 needs 20 in its Ex column, so 20 draws fill the box here, where the skill page would
    // ask for 10.
    GameQuestMgr::GetInstance().SetQuestCount(483, 20, false);
    screen.Button_SkillBoxOnButtonClick();
    const auto secretClaims = Sent<Msg_C_S_ReqTenConSkillBox>();
    // Sent lists the claims from the start of the test, so the skill page's claim is still at
    // index 0 and the new one at index 1.
    ASSERT_EQ(secretClaims.size(), 2u);
    EXPECT_EQ(secretClaims[1]->nBoxID, 1);
    EXPECT_EQ(secretClaims[1]->nShowType, 2);
    GameQuestMgr::GetInstance().SetQuestCount(483, 5, false);
    screen.Button_SkillBoxOnButtonClick();
    const auto pos = Ui().GetPanel_SkillBoxObject()->GetPlacement().LocalPosition();
    EXPECT_EQ(pos.x, 40.0f);
    EXPECT_EQ(pos.y, -30.0f);
    EXPECT_EQ(pos.z, 3.0f);
    screen.Refresh(false);
    EXPECT_EQ(Ui().GetLabel_SecretBoxExpObject()->Text(), "5/20");

    // A key below 1 does nothing; no row hides the panel.
    CommonXML::Instance().m_nSecretSkillBoxVar = 0;
    // The panel is open from the press before and has to stay so: an unset counter ends the press
    // before the panel is touched.
    screen.Button_SkillBoxOnButtonClick();
    EXPECT_TRUE(Active(Ui().GetPanel_SkillBoxObject()));
    // The filled instance is dropped first, so that the empty table takes its place.
    CSkillTenConBoxTable::m_instance = nullptr;
    tablefixture::Install<CSkillTenConBoxTable, CSkillTenConBoxTableFixture>(std::vector<tablefixture::Cells>{});
    CommonXML::Instance().m_nSecretSkillBoxVar = 484;
    screen.Button_SkillBoxOnButtonClick();
    EXPECT_FALSE(Active(Ui().GetPanel_SkillBoxObject()));
    screen.Refresh(false);
    // With no row the need count is 0, and the slider must show 0 instead of dividing 5 by it.
    EXPECT_EQ(Ui().GetLabel_SecretBoxExpObject()->Text(), "5/0");
    EXPECT_FLOAT_EQ(Ui().GetSlider_SecretBoxExpObject()->Value(), 0.0f);
}

TEST_F(TenConSkillTest, ResultsRevealOneOrTenIconsAndSkippingFinishesTheEffect) {
    Show(1);
    // The kind in 2OT picks the effect: 0 opens the single icon. The ten icon effect can also come
    // with a single id, as the reply of kind 2 further down shows.
    Route<Msg_S_C_Ack_TenConSkill>(1344, R"({"1RT":"0","2OT":"0","3SL":["401"]})");
    EXPECT_TRUE(Active(Ui().GetPanel_TenShowEffObject()));
    EXPECT_TRUE(Active(Ui().GetOneEffectObject()));
    EXPECT_FALSE(Active(Ui().GetTenEffectObject()));

    // A ten draw of seven ids with a zero in the middle: the detail follows the icon.
    stage::SceneNode* ten = Ui().GetTenEffectObject();
    Route<Msg_S_C_Ack_TenConSkill>(
        1344, R"({"1RT":"0","2OT":"3","3SL":["401","402","0","403","404","405","401"]})");
    EXPECT_FALSE(Active(Ui().GetOneEffectObject()));
    EXPECT_TRUE(Active(ten));
    // The zero is dropped on arrival, so seven ids become six and every later icon moves up by
    // one. The detail of an icon is looked up by its place in this list.
    EXPECT_EQ(screen.AckSkillIDs(), (std::vector<std::int32_t>{401, 402, 403, 404, 405, 401}));
    EXPECT_TRUE(Active(Ui().GetPanel_TenShowEffObject()));
    // No effect is playing in this document: the skip closes the panel.
    screen.Button_CloseEffOnButtonClick();
    EXPECT_FALSE(Active(Ui().GetPanel_TenShowEffObject()));

    // With the ten-draw effect still playing the skip finishes it and
    // reveals the icons at full alpha; the panel stays until pressed again.
    auto* anim = ten->AddComponent<stage::WidgetAnimation>();
    stage::WidgetAnimation::Clip reveal;
    reveal.name = "Reveal";
    // Five seconds keep the clip running through the rest of the test, so the skip meets an effect
    // that has not ended.
    reveal.length = 5.0f;
    anim->AddClip(reveal);
    // The animation starts disabled and its trigger is manual, so finding it enabled after the
    // reply proves that the reply started it.
    anim->SetEnabled(false);
    auto* trigger = ten->AddComponent<stage::PlayAnimationTrigger>();
    trigger->SetTarget(anim);
    trigger->clipName = "Reveal";
    trigger->trigger = stage::PlayAnimationTrigger::Trigger::Manual;
    // The icons are hidden first, so that finding all ten shown afterwards can only be the work of
    // the skip. It shows all ten although the reply held one id.
    for (std::int32_t i = 0; i < 10; ++i) screen.GetIconItemObject(i)->SetActive(false);
    Route<Msg_S_C_Ack_TenConSkill>(1344, R"({"1RT":"0","2OT":"2","3SL":["401"]})");
    EXPECT_TRUE(anim->Enabled());
    ASSERT_TRUE(screen.IsPlayingEff());
    screen.Button_CloseEffOnButtonClick();
    EXPECT_FALSE(screen.IsPlayingEff());
    EXPECT_TRUE(Active(Ui().GetPanel_TenShowEffObject()));
    EXPECT_EQ(ShownIcons(), std::vector<bool>(10, true));
    auto* sprite = screen.GetIconItemObject(9)->GetComponent<stage::ImageSprite>();
    // The cell need not carry a sprite on its own node, so the alpha is checked only where there
    // is one.
    if (sprite != nullptr) {
        EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);
    }
    // The effect is over now, so the same button closes the panel: the first press finishes, the
    // second one closes.
    screen.Button_CloseEffOnButtonClick();
    EXPECT_FALSE(Active(Ui().GetPanel_TenShowEffObject()));

    // Secret results: the icon and name from the secret row.
    Show(2);
    Route<Msg_S_C_Ack_SecretTenConSkill>(2340, R"({"1RT":"0","2OT":"7","3SL":["7"]})");
    EXPECT_TRUE(Active(Ui().GetOneEffectObject()));
    EXPECT_EQ(screen.AckSkillIDs(), std::vector<std::int32_t>{7});
    screen.ShowItemDetailInfo(3);  // no result there: nothing
}

TEST_F(TenConSkillTest, PageLabelsCountdownAndAlert) {
    Put(kMaterial, 1, 4);
    Show(1);
    EXPECT_EQ(Ui().GetLabel_GoldObject()->Text(), "5000");
    EXPECT_EQ(Ui().GetLabel_NeedMatObject()->Text(), "4");
    // The single draw is priced in silver and the ten draw in scrolls, which is why the two labels
    // take their names from different item rows.
    EXPECT_EQ(Ui().GetLabel_OneNeedObject()->Text(), "Silver*200");
    EXPECT_EQ(Ui().GetLabel_TenNeedObject()->Text(), "Scroll*10");
    EXPECT_EQ(Ui().GetLabel_SliverTenObject()->Text(), "Silver*2000");
    EXPECT_EQ(Ui().GetSprite_MatItemObject()->SpriteName(), "scroll");
    EXPECT_TRUE(Active(Ui().GetSkillBtnObject()));
    EXPECT_FALSE(Active(Ui().GetSkillSecretBtnObject()));

    // With neither a silver row nor a row for material 999 there is no name to show, so the price
    // labels go empty instead of showing a bare number, and the icon falls back to item96.
    Items(false);  // no item row 2
    CommonXML::Instance().m_nTenNeedItemID = 999;
    screen.Refresh(false);
    EXPECT_EQ(Ui().GetLabel_SliverTenObject()->Text(), "");
    EXPECT_EQ(Ui().GetLabel_OneNeedObject()->Text(), "");
    EXPECT_EQ(Ui().GetSprite_MatItemObject()->SpriteName(), "item96");
    CommonXML::Instance().m_nTenNeedItemID = kMaterial;
    screen.Refresh(false);
    EXPECT_EQ(Ui().GetLabel_OneNeedObject()->Text(), "Scroll*200");

    Show(2);
    // Jade's row has no icon file, and the secret page shows this sprite. Its price labels carry
    // the number without an item name.
    EXPECT_EQ(Ui().GetSprite_SecretMatItemObject()->SpriteName(), "tianjiIcon");
    EXPECT_EQ(Ui().GetLabel_SliverTenSecretObject()->Text(), "");
    EXPECT_EQ(Ui().GetLabel_OneNeedSecretObject()->Text(), "200");
    EXPECT_EQ(Ui().GetLabel_TenNeedSecretObject()->Text(), "10");
    EXPECT_FALSE(Active(Ui().GetSkillBtnObject()));
    EXPECT_TRUE(Active(Ui().GetSecretDetailInfoObject()));

    // The countdown to the stored reset time of kind 40 plus a day.
    const stage::DateTime now{2026, 12, 28, 15, 30, 0};
    CServerTime& clock = CServerTime::Instance();
    // Both times of the clock are fixed and it is marked as set, so the countdown does not depend
    // on when the test runs.
    clock.m_NowRealServerTime = now;
    clock.m_NowServerTime = now;
    clock.m_bInit = true;
    auto stampLeft = [&](std::int64_t left) {
        // The next free draw falls one day after the stored time. Storing now minus 86400 plus
        // left therefore puts it exactly left seconds ahead.
        Role()->SetTime(40, stage::DateTime::FromServerTime(now).ToUnixTimeSeconds() - 86400 + left, false);
        screen.UpDateTime();
        return Ui().GetLabel_OneTimeObject()->Text();
    };
    // 3700 seconds are 1 hour, 1 minute and 40 seconds. 86402 are one day and 2 seconds, which
    // adds the day part in front. A time already past gives an empty text, never a negative one.
    EXPECT_EQ(stampLeft(3700), "free in 01:01:40");
    EXPECT_EQ(stampLeft(86402), "free in 1d 00:00:02");
    EXPECT_EQ(stampLeft(-1), "free in ");
    // The clock is shared by the whole process, so the fixed time must not stay behind.
    CServerTime::ResetInstance();

    // The alert: free draws left, else the material at hand.
    EXPECT_TRUE(TenConSkillLogic::IsHaveAlert());
    // The free draw is gone and the 4 scrolls fall short of the 10 needed, so neither reason for
    // an alert holds.
    GameQuestMgr::GetInstance().SetQuestCount(480, 1, false);
    EXPECT_FALSE(TenConSkillLogic::IsHaveAlert());
    // Six more scrolls under another id make 10 in two stacks: the alert goes by the sum over the
    // bag, and the exact price is enough.
    Put(kMaterial, 2, 6);
    EXPECT_TRUE(TenConSkillLogic::IsHaveAlert());
    // A main hero below the opening level raises nothing.
    Hero({}, 1, 2)->IsMainHero(true);
    // Guards the last check: free slots of cost are met here, so the false below has to come from
    // the hero's level.
    ASSERT_LT(GameHeroMgr::Instance().GetMainHero()->GetLevel(), CommonXML::Instance().m_nOpenTenConLv);
    EXPECT_FALSE(TenConSkillLogic::IsHaveAlert());
}

}  // namespace
}  // namespace herodatatest

namespace herodatatest {
namespace {

TEST_F(TenConSkillTest, TheGamesHostsAnswerWithTheScreen) {
    // The draw's wait, as the pushed item gains ask the screen of the moment.
    const auto quiet = [] {
        // The screen is looked up on each call instead of being held, because the answer changes
        // with what is shown. Without a screen nothing is waiting.
        const TenConSkillLogic* shown = TenConSkillLogic::GetInstance();
        return shown != nullptr && shown->IsReqTenConSkill();
    };
    Show(1);
    EXPECT_FALSE(quiet());
    // The guide's one-draw step: its button, and the flag on the request.
    TenConSkillLogic::GetInstance()->IsGuideOneOpe(true);
    // The guide points at whichever button is offered for one draw. The free draw is still left
    // here, so that is the free button.
    EXPECT_EQ(TenConSkillLogic::GetInstance()->GetOneOpeBtn(), screen.GetUI()->GetButton_FreeObject()->Node());
    screen.ReqTenConSkill(TenConSkillLogic::eTenConType_Free);
    EXPECT_TRUE(quiet());  // item gains stay quiet until the reply
    const auto draws = Sent<Msg_C_S_ReqTenConSkill>();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_TRUE(draws[0]->bGuideOneOpe);
    Route<Msg_S_C_Ack_TenConSkill>(1344, R"({"1RT":"0","2OT":"0","3SL":["401"]})");
    EXPECT_FALSE(quiet());
    // This second free request passes because no server has raised counter 480. Hiding the screen
    // then ends the quiet time without a reply, so item gains are not held back for good.
    screen.ReqTenConSkill(TenConSkillLogic::eTenConType_Free);
    screen.SetVisible(false);
    EXPECT_FALSE(quiet());
}

}  // namespace
}  // namespace herodatatest

namespace herodatatest {
namespace {

// The name label and the icon sprite of an item cell of the result panel.
std::string CellName(stage::SceneNode* cell) {
    // A missing cell, a missing label and a hidden label all give an empty text, so an empty name
    // means that the cell shows none.
    stage::SceneNode* name = cell != nullptr ? cell->FindChild("Item_name") : nullptr;
    auto* label = name != nullptr ? name->GetComponent<stage::TextLabel>() : nullptr;
    return label != nullptr && name->ActiveSelf() ? label->Text() : std::string();
}
bool CellIconShown(stage::SceneNode* cell) {
    stage::SceneNode* icon = cell != nullptr ? cell->FindChild("Item_Icon") : nullptr;
    return icon != nullptr && icon->ActiveSelf();
}

TEST_F(TenConSkillTest, ResultCellsClearPastTheIdsAndSecretsShowTheirColouredName) {
    Show(1);
    // Cells are filled from the front: seven ids show seven icons and leave the last three without
    // one.
    Route<Msg_S_C_Ack_TenConSkill>(1344, R"({"1RT":"0","2OT":"2","3SL":["401","402","403","404","405","401","402"]})");
    std::vector<bool> icons;
    for (std::int32_t i = 0; i < 10; ++i) icons.push_back(CellIconShown(screen.GetIconItemObject(i)));
    EXPECT_EQ(icons, (std::vector<bool>{true, true, true, true, true, true, true, false, false, false}));
    // A ten draw after one of ten: the last three cells lose the earlier books.
    Route<Msg_S_C_Ack_TenConSkill>(
        1344, R"({"1RT":"0","2OT":"3","3SL":["401","401","401","401","401","401","401","401","401","401"]})");
    // The cells are reused from draw to draw. The ten books before filled cells 7 to 9, so seven
    // new ids must clear these, both icon and name.
    Route<Msg_S_C_Ack_TenConSkill>(1344, R"({"1RT":"0","2OT":"3","3SL":["402","402","402","402","402","402","402"]})");
    for (std::int32_t i = 7; i < 10; ++i) {
        EXPECT_FALSE(CellIconShown(screen.GetIconItemObject(i))) << i;
        EXPECT_EQ(CellName(screen.GetIconItemObject(i)), "") << i;
    }

    Show(2);
    Route<Msg_S_C_Ack_SecretTenConSkill>(2340, R"({"1RT":"0","2OT":"4","3SL":["7"]})");
    EXPECT_EQ(CellName(Ui().GetIcon_OneItemObject()->Node()), "[c21]Iron Will[-]");  // quality 3 past colour 18
    // An id without a row must not disturb the others: cell 0 still gets its name and the ten icon
    // effect still opens.
    Route<Msg_S_C_Ack_SecretTenConSkill>(2340, R"({"1RT":"0","2OT":"5","3SL":["7","8"]})");  // 8 has no row
    EXPECT_EQ(CellName(screen.GetIconItemObject(0)), "[c21]Iron Will[-]");
    EXPECT_TRUE(Active(Ui().GetTenEffectObject()));
}

TEST_F(TenConSkillTest, TheOneSecondPassMovesTheCountdownAndPageTwoRestartsItsEffect) {
    Show(1);
    const stage::DateTime now{2026, 12, 28, 15, 30, 0};
    CServerTime& clock = CServerTime::Instance();
    clock.m_NowRealServerTime = now;
    clock.m_NowServerTime = now;
    clock.m_bInit = true;
    Role()->SetTime(40, stage::DateTime::FromServerTime(now).ToUnixTimeSeconds() - 86400 + 61, false);
    // Emptied first, so the text below can only come from the pass. 61 seconds read as 00:01:01.
    Ui().GetLabel_OneTimeObject()->SetText("");
    UIUpdate::Instance().RefeashUI(true);
    EXPECT_EQ(Ui().GetLabel_OneTimeObject()->Text(), "free in 00:01:01");
    screen.SetVisible(false);
    // Ten more seconds would read 00:01:11 if the hidden screen were still updated; the old text
    // shows that it is left out.
    Role()->SetTime(40, Role()->GetTime(40) + 10, false);
    UIUpdate::Instance().RefeashUI(true);  // a hidden screen is not counted down
    EXPECT_EQ(Ui().GetLabel_OneTimeObject()->Text(), "free in 00:01:01");
    CServerTime::ResetInstance();

    // The secret page's effect starts again on every refresh with reset; an
    // effect that cannot start yet (no tables) marks itself unloaded.
    const bool csv = GlobleConfig::m_bInitCsvOk;
    GlobleConfig::m_bInitCsvOk = false;
    Show(2);
    auto* eff = Ui().GetSprite_SecretEffObject()->Node()->AddComponent<UIEffectCtrl>();
    eff->strResName = "fx_secret";
    // Turning the effect off and on makes it try to start while the tables count as not loaded,
    // which leaves it unloaded. From here on, a change of Loaded shows that it was started again.
    eff->SetEnabled(false);
    eff->SetEnabled(true);
    ASSERT_FALSE(eff->Loaded());
    GlobleConfig::m_bInitCsvOk = true;
    screen.Refresh(false);
    EXPECT_FALSE(eff->Loaded()) << "only a reset restarts it";
    screen.Refresh(true);
    EXPECT_TRUE(eff->Loaded()) << "restarted";
    // Turned the other way, a restart now has to fail. Loaded falling back to false shows that a
    // reset restarts an effect that is already running, not just one that never started.
    GlobleConfig::m_bInitCsvOk = false;
    screen.Refresh(true);
    EXPECT_FALSE(eff->Loaded()) << "restarted again";
    GlobleConfig::m_bInitCsvOk = csv;
}

TEST_F(TenConSkillTest, TheHelpButtonsOpenTheirPagesHelpAndTheSecretShopItsShelf) {
    Show(1);
    HelpLogic help;
    ASSERT_NE(screendoc::LoadScreen("Help"), nullptr);
    help.InitLogic("Help");
    tipsHost->registry[eUI_Help] = &help;
    ShopLogic shop;
    // The shop gets no document, since the test reads only its shop type.
    shop.InitLogic("none");
    tipsHost->registry[eUI_Shop] = &shop;
    LogicInstanceCaches::ResetCaches();
    // A missing label gives a question mark, which matches no expected text, so the check fails
    // instead of reading a null pointer.
    auto text = [](stage::TextLabel* label) { return label != nullptr ? label->Text() : std::string("?"); };

    // This press goes through the message manager and so covers the button's wiring too; the other
    // two call their handlers directly.
    UIMessageManager::GetInstance().OnClick(Ui().GetButton_TenConSkillHelpObject()->Node());
    ASSERT_TRUE(help.IsShow());
    EXPECT_EQ(text(help.GetHelpUI()->GetLabel_HelpTitleObject()), "skill help");
    EXPECT_EQ(text(help.GetHelpUI()->GetLabel_HelpInfoObject()), "how skills");
    screen.Button_TenConSecretHelpOnButtonClick();
    EXPECT_EQ(text(help.GetHelpUI()->GetLabel_HelpTitleObject()), "secret help");
    EXPECT_EQ(text(help.GetHelpUI()->GetLabel_HelpInfoObject()), "how secrets");

    screen.Button_SecretShopOnButtonClick();
    EXPECT_EQ(shop.CurShopType(), TenConSkillLogic::eShelfType_Secret);
    // Help and shop are locals of this test and are gone before TearDown runs, so their registry
    // entries and remembered lookups must go here.
    tipsHost->registry.erase(eUI_Help);
    tipsHost->registry.erase(eUI_Shop);
    LogicInstanceCaches::ResetCaches();
}

}  // namespace
}  // namespace herodatatest
