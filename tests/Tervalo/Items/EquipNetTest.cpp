// The forging requests (their locks, conditions and bodies, read back with
// python3's json) and the five forging replies with bodies built by
// tests/fixtures/item_bodies.py, through the real router.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Stage/core/LogSink.h"
#include "tests/Tervalo/Items/EquipTestSupport.h"
#include "tests/Tervalo/Items/ItemBodiesSupport.h"

namespace {

// Requests are checked by draining the message queue and printing chosen slots as text, while
// replies are short text bodies handed to Route. The lock and the suit flags live outside the
// fixture object, so a test sets the state it depends on before it sends or routes.
class EquipNetTest : public equiptest::EquipFixture {
protected:
    void SetUp() override {
        EquipFixture::SetUp();
        EquipNet::Install();
    }
    static void Route(std::int16_t number, const std::string& slots) { itembodies::Route(number, slots); }
    logiccommontest::ShownTips& Tips() { return tips->tips; }
    static std::vector<std::int32_t> Holes(const CCharItem& item) { return item.GetHoleList(); }
};

TEST_F(EquipNetTest, MakeAndGemRequestsTakeTheLockAndSuitRequestsSetTheirFlags) {
    // The number before the first bar is the message number. Short lists are filled up: one
    // material 11 goes out as the two strings '11' and '0', and the gems 7 and 8 as five numbers
    // ending in three zeros.
    const std::vector<std::tuple<const char*, std::function<void()>, std::string, std::string>> locked = {
        {"make", [] { EquipNet::ReqMakeEquip(0, 900, {11}); }, "1ND 2ND 3SL", "104|1ND=0|2ND=900|3SL=['11', '0']"},
        {"compound", [] { EquipNet::ReqCompoundGem(7001, 3); }, "1DD 2CT", "106|1DD=7001|2CT=3"},
        {"inlay", [] { EquipNet::ReqInlayGem(31, 50, {7, 8}); }, "1ID 2HD 3GM", "107|1ID=31|2HD=50|3GM=[7, 8, 0, 0, 0]"},
        {"remove", [] { EquipNet::ReqRemoveGem(31, 0, 2, true); }, "3IX 4RL", "108|3IX=2|4RL=1"},
        {"remove one", [] { EquipNet::ReqRemoveGem(31, 0, 2, false); }, "4RL", "108|4RL=0"},
    };
    for (const auto& [what, send, keys, body] : locked) {
        // The same call is made twice, first with the lock held and then with it free, so the lock
        // alone explains the difference. A successful send leaves the lock taken, which is why
        // each row sets it again.
        LogicCommonNet::IsLock(true);
        send();
        EXPECT_TRUE(msgtest::TakeQueued().empty()) << what << " waits for the lock";
        LogicCommonNet::IsLock(false);
        send();
        auto sent = msgtest::TakeQueued();
        // This must stop the test, because the next line indexes the first message.
        ASSERT_EQ(sent.size(), 1u) << what;
        EXPECT_EQ(msgtest::Slots(*sent[0], keys), body) << what;
        EXPECT_TRUE(LogicCommonNet::IsLock()) << what << " takes the lock";
    }

    EquipNet& net = EquipNet::Instance();
    // The lock is held on purpose here: the suit requests below must go out in spite of it.
    LogicCommonNet::IsLock(true);
    auto piece = Bag(2002, 14);
    // Part 6 is the first one refused and part 5, sent further down, the last one accepted. A
    // refused call must leave the flag unset as well, or the screen would wait for a reply that
    // never comes.
    net.ReqSuitEquipLevelUp(0, 6, piece.get());
    net.ReqSuitEquipLevelUp(0, 2, nullptr);
    EXPECT_TRUE(msgtest::TakeQueued().empty()) << "a part above 5 or no piece";
    EXPECT_FALSE(net.IsEuipLevelUp());
    net.ReqSuitEquipLevelUp(0, 5, piece.get());
    auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u) << "no lock";
    EXPECT_EQ(msgtest::Slots(*sent[0], "1HD 2PD 3ID"), "208|1HD=0|2PD=5|3ID=14");
    EXPECT_TRUE(net.IsEuipLevelUp());

    auto hero = Wearer(50, 2);
    Wear(*hero, 0, 2002, 32);
    // Three ways to miss: 99 is neither in the bag nor worn, 14 is in the bag but wearer 50 is
    // named, and 32 is worn by 50 but wearer 77 is named. Wearer 0 stands for the bag.
    net.ReqSuitEquipUpgrade(0, 99, {1});
    net.ReqSuitEquipUpgrade(50, 14, {1});
    net.ReqSuitEquipUpgrade(77, 32, {1});
    EXPECT_TRUE(msgtest::TakeQueued().empty()) << "the piece is not where the request says";
    // The materials are not looked up: this test creates no pieces 31 and 30, yet both are sent,
    // in the given order. The next call shows that an empty material list is sent too.
    net.ReqSuitEquipUpgrade(50, 32, {31, 30});
    net.ReqSuitEquipUpgrade(0, 14, {});
    sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1HD 2ID 3DD"), "209|1HD=50|2ID=32|3DD=['31', '30']");
    EXPECT_TRUE(net.IsEuipUpgrade());
    // Both replies carry a refusal code, so the flags must be cleared on failure and not just on
    // success.
    Route(1277, "RT=9");
    Route(1276, "RT=9");
    EXPECT_FALSE(net.IsEuipUpgrade()) << "every reply clears its flag";
    EXPECT_FALSE(net.IsEuipLevelUp());
}

// 282 is the answer for a code without a text of its own, such as 3 or -5, and 0 means no tip.
// Make differs from compound and inlay at code 16, and level-up differs from upgrade at codes 4
// and 22.
TEST_F(EquipNetTest, EachReplyMapsItsCodesToTips) {
    using E = EquipNet;
    // code: make, compound, inlay, level-up, upgrade
    const std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> table = {
        {0, {0, 0, 0, 0, 0}},
        {1, {292, 292, 292, 745, 745}},
        {4, {289, 289, 289, 289, 282}},
        {9, {282, 282, 282, 279, 279}},
        {14, {300, 300, 300, 282, 282}},
        {16, {282, 123, 123, 282, 282}},
        {17, {282, 282, 282, 290, 290}},
        {22, {282, 282, 282, 746, 282}},
        {3, {282, 282, 282, 282, 282}},
        {-5, {282, 282, 282, 282, 282}},
    };
    for (const auto& [code, texts] : table) {
        const std::vector<std::int32_t> got = {E::ResultText(E::eMake, code), E::ResultText(E::eCompound, code),
                                               E::ResultText(E::eInlay, code), E::ResultText(E::eLevelUp, code),
                                               E::ResultText(E::eUpgrade, code)};
        EXPECT_EQ(got, texts) << "code " << code;
    }
    // Through the router: the tip, the lock released, the screens marked.
    LogicCommonNet::IsLock(true);
    // Traced through the table, the five replies give 300, 123, 292, 746 and 282, which are the
    // five tips expected below in the same order.
    Route(1205, "RT=14");
    Route(1207, "RT=16");
    Route(1208, "RT=1");
    // Reset after the first three replies, so that the mark read below comes from the level-up
    // reply.
    UIUpdate::Instance().NeedUpdateUI(false);
    Route(1276, "RT=22");
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    Route(1277, "RT=4");
    EXPECT_EQ(Tips(), (std::vector<std::string>{"no silver", "bag full", "no item", "no type", "data error"}));
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

// The reply names the new item by its unique id, and the item itself has to reach the bag
// separately. Clearing the page and releasing the lock must not depend on that.
TEST_F(EquipNetTest, AMadeItemOpensTheTipsOnlyWhenTheBagHoldsIt) {
    equip.SetVisible(true);
    Bag(6001, 11);
    equip.ShowEquip(eType_Make);
    equip.ChooseMakeMaterial(equip.MakeCandidates().at(0));
    // The later check for 0 proves a clearing only if an item was set before.
    ASSERT_EQ(equip.MakeItemID(), 900);
    screen.SetVisible(false);
    LogicCommonNet::IsLock(true);
    Route(1205, "RT=0 ID=77");
    EXPECT_FALSE(screen.IsShow()) << "the new item is not in the bag yet";
    EXPECT_EQ(equip.MakeItemID(), 0) << "the page is cleared all the same";
    EXPECT_EQ(equip.SpeMaterials()[0], 0);
    EXPECT_FALSE(LogicCommonNet::IsLock());

    // The same reply with the item present: 78 is found in the bag and the tips show that very
    // object, not a copy.
    auto made = Bag(2001, 78);
    Route(1205, "RT=0 ID=78");
    EXPECT_TRUE(screen.IsShow());
    EXPECT_EQ(screen.CurICharItem(), made);
}

TEST_F(EquipNetTest, AnInlayReplySetsTheHolesItNames) {
    auto hero = Wearer(50, 2);
    auto worn = Wear(*hero, 0, 2001, 31);
    // Two empty holes and one that already holds gem 5.
    for (int h : {0, 0, 5}) worn->AddHole(h);
    LogicCommonNet::IsLock(true);
    // GM lists the content of the holes by index, including those that do not change. Here 0,0,5
    // becomes 7,8,5.
    Route(1208, "RT=0 ID=31 HD=50 GM=7,8,5");
    EXPECT_EQ(Holes(*worn), (std::vector<std::int32_t>{7, 8, 5}));
    EXPECT_EQ(Tips(), std::vector<std::string>{"inlaid"});
    EXPECT_FALSE(LogicCommonNet::IsLock());

    Tips().clear();
    // The second hole goes from 8 to 0, which empties it. That is a removal, so the inlay tip must
    // stay away.
    Route(1208, "RT=0 ID=31 HD=50 GM=7,0,5");
    EXPECT_EQ(Holes(*worn), (std::vector<std::int32_t>{7, 0, 5}));
    EXPECT_TRUE(Tips().empty()) << "a gem was taken out";

    {
        stage::LogCapture log;
        // Four values for three holes: the first three are stored, and the fourth is logged as an
        // error instead of adding a hole.
        Route(1208, "RT=0 ID=31 HD=50 GM=1,2,3,4");
        EXPECT_EQ(Holes(*worn), (std::vector<std::int32_t>{1, 2, 3})) << "the index past the holes changes nothing";
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "past its 3 holes"));
    }
    Route(1208, "RT=0 ID=31 HD=50");
    EXPECT_EQ(Holes(*worn), (std::vector<std::int32_t>{1, 2, 3})) << "no hole list changes no hole";
    {
        stage::LogCapture log;
        // The lock is taken again to show that a reply that cannot be applied still releases it.
        // The three zeros would empty the holes if the reply reached the piece by its id alone.
        LogicCommonNet::IsLock(true);
        Route(1208, "RT=0 ID=31 HD=99 GM=0,0,0");
        EXPECT_EQ(Holes(*worn), (std::vector<std::int32_t>{1, 2, 3})) << "an unknown wearer changes nothing";
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "wearer 99"));
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    auto loose = Bag(2001, 13);
    loose->AddHole(0);
    Route(1208, "RT=0 ID=13 HD=0 GM=9");
    EXPECT_EQ(Holes(*loose), std::vector<std::int32_t>{9}) << "a bag piece";
}

// The piece is found by wearer and part; the unique id in the body does not decide. The body has
// no level either, so the new one comes from the suit table.
TEST_F(EquipNetTest, ALevelUpReplyMatchesTheWornPieceByItsPart) {
    auto hero = Wearer(50, 2);
    auto piece = Wear(*hero, 2, 2002, 32);
    piece->m_nSuitID = 5;
    piece->m_nLevel = 1;
    equip.SetVisible(true);
    equip.ShowEquip(eType_LevelUp);
    // Blanked so that the name found after the reply proves a redraw.
    ui->GetLabel_HeroNameObject()->SetText("");
    // ID 999 belongs to no piece here, yet part 2 of wearer 50 is updated. In 3*7*9 the type is 3
    // and the value 7; the last number is not taken as the maximum, which stays 0.
    Route(1276, "RT=0 HD=50 ID=999 PD=2 BP=1*30*9,3*7*9 RP=4*2*9");
    EXPECT_EQ(piece->m_nLevel, 2) << "the next suit row's level";
    ASSERT_EQ(piece->GetBaseProCount(), 2);
    EXPECT_EQ(piece->GetBaseProByIndex(1)->GetProValue(), 7);
    EXPECT_EQ(piece->GetBaseProByIndex(0)->GetProValueMax(), 0) << "maximum 0";
    ASSERT_EQ(piece->GetRandLength(), 1);
    EXPECT_EQ(piece->GetRandPro(0)->GetProType(), 4);
    EXPECT_EQ(Text(ui->GetLabel_HeroNameObject()), "Lin") << "the level-up detail is redrawn";

    // Level 3 has no next row, so the whole reply is dropped: the body lists one base property,
    // but the two from before remain.
    piece->m_nLevel = 3;
    Route(1276, "RT=0 HD=50 ID=32 PD=2 BP=1*1*0 RP=");
    EXPECT_EQ(piece->m_nLevel, 3) << "at the last row nothing changes";
    EXPECT_EQ(piece->GetBaseProCount(), 2);
    {
        stage::LogCapture log;
        // Back at level 1, a wrongly matched reply would show as a rise to 2. Part 4 is a valid
        // slot with nothing in it, and -1 lies below the range.
        piece->m_nLevel = 1;
        Route(1276, "RT=0 HD=50 ID=32 PD=4 BP=1*1*0 RP=");
        Route(1276, "RT=0 HD=50 ID=32 PD=-1 BP=1*1*0 RP=");
        Route(1276, "RT=0 HD=98 ID=32 PD=2 BP=1*1*0 RP=");
        EXPECT_EQ(piece->m_nLevel, 1) << "an empty part and an unknown wearer change nothing";
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "part 4"));
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "wearer 98"));
    }
    EXPECT_TRUE(Tips().empty());
}

// The reply's values are stored as they come, neither added to the old ones nor compared with
// them: quality 5 becomes 3 and degree 80 becomes 10.
TEST_F(EquipNetTest, AnUpgradeReplyReplacesQualityAndDegreeEvenWhenLower) {
    auto piece = Bag(2002, 14);
    piece->m_nQuality = 5;
    piece->m_nDegree = 80;
    // Set directly, without pieces 21 and 22 in the bag, since the test is just about the list
    // being emptied.
    equip.SelSuitEquip() = {21, 22};
    Route(1277, "RT=0 HD=0 ID=14 EP=10 QY=3 BP=1*5*0 RP=");
    EXPECT_EQ(piece->m_nQuality, 3);
    EXPECT_EQ(piece->m_nDegree, 10);
    EXPECT_EQ(piece->GetBaseProCount(), 1);
    EXPECT_EQ(piece->GetRandLength(), 0);
    EXPECT_TRUE(equip.SelSuitEquip().empty()) << "the chosen materials are cleared";
}

}  // namespace
