// The cart creation screen and the formation viewer on their shipped
// documents: the need-time and raise texts, the raise and start checks, the
// start button's lock of shown time, the reward button, a title text that
// does not format; the viewer's two sides and its close.

#include <gtest/gtest.h>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Tervalo/Heroes/HeroPosCtrl.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartDataEx.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartQuality.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartReward.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CreateCart.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/World/CartNet.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "TervaloUtil/Tables/CRefreshConsumePair.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/UI/TypedNamesSupport.h"
#include "tests/Tervalo/World/CartScreensSupport.h"

namespace {

using carttest::Cart;

class CartCreateLogicTest : public cartscreentest::CartScreensFixture {
protected:
    // Refresh-consume rows 0 to 3: three free raises, then 500 silver.
    static void Raises() {
        // Each row goes into both the ordered list and the id lookup as the same shared object, so
        // the two views of the table cannot disagree on a price.
        auto table = std::make_shared<CRefreshConsumeTable>();
        for (std::int32_t id = 0; id < 4; ++id) {
            auto row = std::make_shared<CRefreshConsumePair>();
            row->m_nid = id;
            // The row id is the number of raises already made: ids 0, 1 and 2 cost nothing and id
            // 3 costs 500.
            row->m_nCartSliver = id < 3 ? 0 : 500;
            table->m_lst.push_back(row);
            table->m_dic.Set(std::int32_t(id), std::shared_ptr<CRefreshConsumePair>(row));
        }
        // This replaces the table's static instance, so a test has to call Raises before it shows
        // the panel that reads the price.
        CRefreshConsumeTable::m_instance = table;
    }
    // The view pointer is dereferenced without a check, so the fixture must have loaded the
    // creation screen before a test calls this.
    const CartCreateUI& V() const { return *create.View(); }
};

TEST_F(CartCreateLogicTest, TheNeedTimeIsWrittenInMinutesAndSeconds) {
    // Minutes do not roll over into hours, and a zero seconds part is dropped: 3630 is 60 * 60 +
    // 30 and shows both parts, 3600 shows the minutes alone. Zero gives an empty text, not "0
    // min".
    EXPECT_EQ(CartCreateLogic::NeedTimeText(3600), "60 min");
    EXPECT_EQ(CartCreateLogic::NeedTimeText(3630), "60 min 30 s");
    EXPECT_EQ(CartCreateLogic::NeedTimeText(0), "");
}

TEST_F(CartCreateLogicTest, TheCreationPanelListsQualitiesAndThePriceOfTheNextRaise) {
    Raises();
    // With two raises used, the next one is row 2, which is still free. One free raise is left out
    // of three, hence "1 free" below.
    Counter(eResetTaskID_CartQualityRefCnt, 2);
    create.ShowCreate(true);
    EXPECT_TRUE(create.IsShow());
    EXPECT_TRUE(Shown(V().GetPanel_CartCreateObject()));
    EXPECT_FALSE(Shown(V().GetPanel_CartDetailObject()));
    ASSERT_EQ(create.Cells().size(), 2u);
    EXPECT_TRUE(Shown(create.Cells()[0].Get()->FindChild("Sprite_Select"))) << "quality 1 comes next";
    EXPECT_FALSE(Shown(create.Cells()[1].Get()->FindChild("Sprite_Select")));
    // The need time of quality 1 is 1000 seconds: 16 * 60 + 40.
    EXPECT_EQ(Text(V().GetLabel_NeedTimeObject()), "16 min 40 s");
    EXPECT_EQ(Text(V().GetLabel_CreateNameObject()), "Wood cart");
    // The title is the colour code followed by the name. A colour without an entry falls back to
    // [ffffff], so the title still formats.
    EXPECT_EQ(Text(V().GetLabel_CreateTitleObject()), "[ffffff]Wood cart") << "colour 19 has no entry";
    EXPECT_TRUE(Shown(V().GetLabel_QualityFreeObject()));
    EXPECT_FALSE(Shown(V().GetLabel_QualitySliverObject()));
    EXPECT_EQ(Text(V().GetLabel_QualityFreeObject()), "1 free");

    // The third raise uses up the free ones, so row 3 with its 500 silver is next. The labels
    // follow a changed counter on a refresh, which is why the detail is refreshed by hand here.
    Counter(eResetTaskID_CartQualityRefCnt, 3);
    create.RefreshCreateDetail();
    EXPECT_FALSE(Shown(V().GetLabel_QualityFreeObject()));
    EXPECT_EQ(Text(V().GetLabel_QualitySliverObject()), "500");

    // The tip names the missing amount, not the price: 500 - 100 = 400. The refused click sends
    // nothing, as the list of sent messages read after the next click holds a single entry.
    Silver(100);
    Click(V().GetButton_AddQualityObject());
    EXPECT_EQ(Tips(), std::vector<std::string>{"no silverx400"});
    Silver(600);
    Click(V().GetButton_AddQualityObject());
    EXPECT_EQ(Sent(), (std::vector<int>{312}));
    // Quality 2 is the last of the two listed cells. The silver still covers the price, so the
    // refusal comes from the quality alone.
    Counter(eResetTaskID_CartQuality, 2);
    Click(V().GetButton_AddQualityObject());
    EXPECT_EQ(Tips(), std::vector<std::string>{"max quality"});
    EXPECT_TRUE(Sent().empty());
}

// The lock counts down on the second argument of UpdateUI while the screen is shown. Here 3.0 +
// 1.5 = 4.5 seconds leave it locked and the last 0.5 completes the five; the 10 seconds passed
// while hidden add nothing.
TEST_F(CartCreateLogicTest, TheStartButtonStaysLockedForFiveSecondsOfShownTime) {
    create.ShowCreate(true);
    Click(V().GetButton_StartCreateObject());
    EXPECT_EQ(Sent(), (std::vector<int>{313}));
    // The lock starts with the click itself, with no reply routed, so a second click cannot follow
    // at once.
    EXPECT_FALSE(create.IsCreateBtnEnable());
    create.UpdateUI(0.0f, 3.0f);
    create.ShowCreate(false);
    create.UpdateUI(0.0f, 10.0f);
    create.ShowCreate(true);
    create.UpdateUI(0.0f, 1.5f);
    EXPECT_FALSE(create.IsCreateBtnEnable()) << "hidden time does not count";
    create.UpdateUI(0.0f, 0.5f);
    EXPECT_TRUE(create.IsCreateBtnEnable());
}

TEST_F(CartCreateLogicTest, TheRewardWaitsForTheArrivalAndHidesTheScreen) {
    CommonXML::Instance().m_nCartSpeedTime = 600;
    // A quality 2 cart takes 1800 seconds and the speed-up removes 600, so it arrives 1200 seconds
    // after its creation: T0 - 1199 + 1200 = T0 + 1.
    SCartDataServer mine = Cart(1, 2, T0 - 1199);  // arrives at T0 + 1 after one speed-up
    mine.sDataBase->m_nAddSpeedCnt = 1;
    Data().SetMyCartData(mine);
    create.ShowLook(true);
    EXPECT_TRUE(Shown(V().GetPanel_CartDetailObject()));
    EXPECT_FALSE(Shown(V().GetPanel_CartCreateObject()));
    EXPECT_FALSE(V().GetButton_RewardObject()->IsEnabledState());
    // One second is left. The text counts whole minutes plus one, so 0 + 1 gives "1 min".
    EXPECT_EQ(Text(V().GetLabel_LeftTimeObject()), "1 min");
    // The request is called directly because the button is disabled at this point. The logic
    // checks the arrival itself and does not rely on the button's state.
    create.StartReqGetReward();
    EXPECT_EQ(Tips(), std::vector<std::string>{"not yet"});
    EXPECT_TRUE(Sent().empty());
    At(T0 + 1);
    // Moving the clock does not touch the button by itself; showing the detail again evaluates the
    // arrival anew and enables it.
    create.ShowLook(true);
    EXPECT_TRUE(V().GetButton_RewardObject()->IsEnabledState());
    Click(V().GetButton_RewardObject());
    EXPECT_EQ(Sent(), (std::vector<int>{315}));
    // The screen hides as soon as the request is sent, as no reply has been routed here.
    EXPECT_FALSE(create.IsShow());
}

TEST_F(CartCreateLogicTest, TheDetailTitleIsTheCreationTitleAndOneThatDoesNotFormatLeavesItsLabelEmpty) {
    Data().SetMyCartData(Cart(1, 2, T0 - 60));
    create.ShowLook(true);
    EXPECT_EQ(Text(V().GetLabel_CartTitleObject()),
              CColor_Configure::Instance().getColorString(CartCreateLogic::kQualityColour0 + 2) + "Silver cart")
        << "string 1068 with the quality's colour and the name, as on the creation panel";
    // The title passes two values, the colour and the name, so {2} has nothing to take and the
    // formatting fails. The label must then be emptied, or it would keep the title of the previous
    // refresh.
    Strings({{"1068", "{0}{1}{2}"}});
    create.ShowLook(true);
    EXPECT_EQ(Text(V().GetLabel_CartTitleObject()), "");
    // The labels checked here and below are filled in the same refresh, so a failed title must not
    // end it early.
    EXPECT_EQ(Text(V().GetLabel_CreateNameObject()), "Silver cart") << "the refresh goes on";
    EXPECT_EQ(Text(V().GetLabel_RewardInfoExObject()), "0");
}

TEST_F(CartCreateLogicTest, TheRepliesOpenAndCloseThePanels) {
    // The router is a shared instance. It is reset before the handlers are installed and again at
    // the end, so that handlers bound here do not carry over into other tests.
    JasonMsgRouter::ResetInstance();
    CartNet::InstallReplies();
    // Takes ownership of a message of any type, writes that type's number into the head and
    // expects the router to accept it. The decay is needed because *msg is a reference, through
    // which the static kMsgType cannot be named.
    const auto Route = [](auto msg) {
        msg->m_sMsgHead.m_stMsgType = static_cast<std::int16_t>(std::decay_t<decltype(*msg)>::kMsgType);
        EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*msg));
    };
    Route(bodies::Reply<Msg_S_C_Ack_CartQuality>(Msg_S_C_Ack_CartQuality::kMsgType, R"({"1RT":"0"})"));
    EXPECT_TRUE(create.IsShow());
    EXPECT_TRUE(Shown(V().GetPanel_CartCreateObject()));
    // The own cart has to be stored before the reply is routed, since the reply opens the detail
    // panel and that panel shows the stored cart.
    Data().SetMyCartData(Cart(1, 2, T0));
    Route(bodies::Reply<Msg_S_C_Ack_CreateCart>(Msg_S_C_Ack_CreateCart::kMsgType, R"({"1RT":"0"})"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"开始押镖"});
    EXPECT_TRUE(create.IsShow());
    EXPECT_TRUE(Shown(V().GetPanel_CartDetailObject()));
    EXPECT_FALSE(Shown(V().GetPanel_CartCreateObject()));
    // The cart was created at the current time, so all 1800 seconds are left: 30 whole minutes +
    // 1.
    EXPECT_EQ(Text(V().GetLabel_LeftTimeObject()), "31 min");

    // The own cart's record refreshes the detail panel of the open screen
    // and leaves a hidden screen hidden.
    V().GetPanel_CartDetailObject()->SetActive(false);
    auto own = bodies::DecodeAs<Msg_S_C_Ack_CartDataEx>(bodies::Frame("cart_data"));
    // The steps below depend on the recorded frame being the player's own cart, so the test stops
    // here if it does not decode or is someone else's.
    ASSERT_TRUE(own && own->bIsMine != 0);
    // Route consumes its message, so the decoded record is copied for each of the two deliveries.
    Route(std::make_unique<Msg_S_C_Ack_CartDataEx>(*own));
    EXPECT_TRUE(Shown(V().GetPanel_CartDetailObject()));
    create.SetVisible(false);
    Route(std::make_unique<Msg_S_C_Ack_CartDataEx>(*own));
    EXPECT_FALSE(create.IsShow());

    // The reward closes the screen.
    create.ShowLook(true);
    // The screen was shown again just above, so the hidden state checked next comes from this
    // reply and not from the earlier SetVisible(false).
    Route(bodies::Reply<Msg_S_C_Ack_CartReward>(Msg_S_C_Ack_CartReward::kMsgType, R"({"1RT":"0","3AY":"420"})"));
    EXPECT_FALSE(create.IsShow());
    JasonMsgRouter::ResetInstance();
}

class HeroViewShowTest : public cartscreentest::CartScreensFixture {
protected:
    // Builds a selected cart whose defenders stand on the given positions. Positions are stored
    // unchecked, so tests can pass values outside 1 to 9 on purpose.
    static SCartDataServer Defended(std::initializer_list<std::int32_t> positions) {
        SCartDataServer cart = Cart(2, 2, T0);
        // The hero block and its list are both optional, and each has to be created before heroes
        // can be added.
        auto& heroes = cart.sHeros.emplace().sHeroData.emplace();
        for (std::int32_t pos : positions) {
            auto& h = heroes.emplace_back().emplace();
            h.nHeroID = 3;
            h.nPosition = pos;
            h.nLevel = 9;
        }
        // An entry with hero id -1 closes the list, so each test also covers an entry that must
        // not fill a cell.
        heroes.emplace_back().emplace().nHeroID = -1;
        return cart;
    }
    // The getter is passed as a member pointer so that both sides are read by the same code. It is
    // called with 0 to 8, while the result holds the index each cell reports. A cell counts as
    // filled when it can be dragged.
    std::vector<std::int32_t> Filled(stage::SceneNode* (HeroViewShowLogic::*get)(std::int32_t) const) const {
        std::vector<std::int32_t> out;
        for (std::int32_t i = 0; i < 9; ++i) {
            const HeroPosCtrl* cell = (viewer.*get)(i)->GetComponent<HeroPosCtrl>();
            if (cell != nullptr && cell->IsDragEnabled()) out.push_back(cell->GetIndex());
        }
        return out;
    }
    const HeroViewShowUI& V() const { return *viewer.View(); }
};

TEST_F(HeroViewShowTest, BothSidesShowTheirHeroesOnPositionsOneToNine) {
    // Positions 0 and 10 lie just outside the range on either side, so hero 3 on position 4 is the
    // one that appears.
    for (auto [id, pos] : {std::pair{1, 0}, std::pair{2, 10}, std::pair{3, 4}}) {
        S_Hero r = rostertest::Record(id, 2, eHS_Fight);
        r.nPosIndex = pos;
        GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
    }
    // Position 11 is dropped in the same way, which leaves 2, 5 and 8.
    Data().SelCartData(Defended({2, 5, 8, 11}));
    viewer.ShowCartHero(HeroViewShowLogic::eShowType_Cart);
    EXPECT_TRUE(viewer.IsShow());
    EXPECT_EQ(Filled(&HeroViewShowLogic::GetDstHeroPosObj), (std::vector<std::int32_t>{2, 5, 8}));
    EXPECT_EQ(Filled(&HeroViewShowLogic::GetMyHeroPosObj), (std::vector<std::int32_t>{4}));
    EXPECT_EQ(Text(V().GetLable_TargetNameObject()), "owner2");

    // The second cart has a single hero on position 1. The refresh must also clear 2, 5 and 8, or
    // heroes of the previous cart would remain beside it.
    Data().SelCartData(Defended({1}));
    viewer.Refresh_View_DstHero();
    EXPECT_EQ(Filled(&HeroViewShowLogic::GetDstHeroPosObj), (std::vector<std::int32_t>{1}));
}

// The owner's name shows as typed above the owner's formation.
TEST_F(HeroViewShowTest, TheOwnersNameShowsAsTyped) {
    // The viewer is shown again for each name, so the label is written anew from the cart selected
    // in that round.
    for (const std::string& name : typednames::Names()) {
        SCartDataServer cart = Defended({2});
        cart.sDataBase->m_szCharName = name;
        Data().SelCartData(cart);
        viewer.ShowCartHero(HeroViewShowLogic::eShowType_Cart);
        ASSERT_TRUE(viewer.IsShow());
        const std::string target = Text(V().GetLable_TargetNameObject());
        EXPECT_EQ(typednames::Visible(target), name) << target;
        EXPECT_TRUE(typednames::Plain(target)) << target;
    }
}

TEST_F(HeroViewShowTest, WithoutASelectedCartTheViewerClosesAgainAndItsCloseReopensTheDetail) {
    // No cart has been selected yet, so the call to show the viewer ends with it hidden.
    viewer.ShowCartHero(HeroViewShowLogic::eShowType_Cart);
    EXPECT_FALSE(viewer.IsShow());
    Data().SelCartData(Defended({2}));
    // The qualified call runs the base class's SetVisible directly, so the cart screen is made
    // visible without going through an override of its own.
    cart.Logic::SetVisible(true);
    viewer.ShowCartHero(HeroViewShowLogic::eShowType_Cart);
    ASSERT_TRUE(viewer.IsShow());
    Click(V().GetButton_CloseObject());
    EXPECT_FALSE(viewer.IsShow());
    EXPECT_TRUE(Shown(cart.View()->GetPanel_CartShowObject()));
}

}  // namespace
