// The escort map on its shipped document: the lanes, depths and names of
// the cells, arrival, the background's scale and tween, the refresh button,
// the speed-up and its animation, the time texts, the detail panel and the
// robbery checks in their order.

#include <gtest/gtest.h>

#include <cmath>

#include "Stage/core/LogSink.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PositionTween.h"
#include "Stage/ui/ProgressBar.h"
#include "Stage/ui/Widget.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CheckCartFight.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/World/CartDetailInfoCtrl.h"
#include "Tervalo/World/CartInfoCtrl.h"
#include "Tervalo/World/CartNet.h"
#include "TervaloUtil/Tables/CCartRewardScaleInfo.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Tervalo/UI/TypedNamesSupport.h"
#include "tests/Tervalo/World/CartScreensSupport.h"

namespace {

using carttest::Cart;

// Cells are addressed by index: cell 0 is the own cart and cell i holds the record with id i + 1,
// so others[0] becomes id 2 in cell 1. The helpers follow child names and components without null
// checks, so a misspelt name fails at the dereference and not at an expectation.
class CartLogicTest : public cartscreentest::CartScreensFixture {
protected:
    // The own cart (id 1) first, then the others, each at a progress on
    // quality 2 (1800 seconds).
    void Map(const std::vector<float>& others, float fOwn = 0.1f) {
        std::vector<SCartDataServer> list;
        for (std::size_t i = 0; i < others.size(); ++i) list.push_back(Going(static_cast<std::int64_t>(i) + 2, others[i]));
        Data().SetCartList(list);
        // After both calls the own record is at index 0 of GetCartDataList and the others follow,
        // so others[0] is read back there as element 1.
        Data().SetMyCartData(Going(1, fOwn));
        cart.Refresh();
    }
    static SCartDataServer Going(std::int64_t lDBID, float fProgress, std::int32_t nQuality = 2) {
        // Progress becomes a start time before T0: 0.3 gives 540 of the 1800 seconds, and 1.2
        // gives 2160, a cart that arrived 360 seconds ago. The 1800 is fixed here, so with another
        // nQuality the fraction no longer matches the real progress. Rounding keeps a float
        // product just under a whole second from losing that second.
        return Cart(lDBID, nQuality, T0 - static_cast<std::int64_t>(std::lround(fProgress * 1800.0f)));
    }
    stage::SceneNode* Cell(std::size_t i) const { return cart.Cells().at(i).Get(); }
    stage::Vector3 Pos(std::size_t i) const { return Cell(i)->GetPlacement().LocalPosition(); }
    CartDetailInfoCtrl* Detail(std::size_t i) const {
        return Cell(i)->FindChild("CartDetailInfo")->GetComponent<CartDetailInfoCtrl>();
    }
    template <class T>
    T* DetailWidget(std::size_t i, const char* name) const {
        return Cell(i)->FindChild("CartDetailInfo")->FindChild(name)->GetComponent<T>();
    }
    const CartUI& V() const { return *cart.View(); }
};

TEST_F(CartLogicTest, CellsLieOnFiveLanesAndShareALaneByProgress) {
    // Ten others plus the own cart fill cells 0 to 10. Cells 1 and 6 both fall on lane 1 (6 % 5),
    // at progress 0.50 and 0.45, which is the pair the shift in x is checked on.
    Map({0.50f, 0.2f, 0.2f, 0.2f, 0.2f, 0.45f, 0.2f, 0.2f, 0.2f, 0.2f});
    ASSERT_EQ(cart.Cells().size(), 11u);
    // The five lanes lie at y 130, 40, -50, -140 and -230.
    for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(Pos(i).y, 130.0f - static_cast<float>(i % 5) * 90.0f) << i;
    EXPECT_EQ(Pos(10).y, 130.0f) << "index 10 shares lane 0";
    EXPECT_EQ(Pos(6).x, -185.0f) << "just behind cart 1";

    // A mark set by hand: the later refreshes must leave it alone, which shows that only cells
    // from index 5 on get an x from the lane rule.
    Cell(2)->GetPlacement().SetLocalPosition({42.0f, 0.0f, 0.0f});
    struct Case {
        float fFirst, fSixth, fX;
    };
    // Cell 6 is shifted only when it is close to cell 1 on the same lane: 0.05 ahead gives 185,
    // 0.05 behind gives -185, and a gap of 0.20 gives 0. The last two cases give 0 as well,
    // because cell 1 has not left yet (0.0) or has already arrived (1.5). The order matters, since
    // the checks after the loop read the state left by the last case.
    for (const Case& c : {Case{0.50f, 0.55f, 185.0f}, Case{0.50f, 0.70f, 0.0f}, Case{0.50f, 0.45f, -185.0f},
                          Case{0.0f, 0.05f, 0.0f}, Case{1.5f, 0.45f, 0.0f}}) {
        Map({c.fFirst, 0.2f, 0.2f, 0.2f, 0.2f, c.fSixth});
        EXPECT_EQ(Pos(6).x, c.fX) << c.fFirst << " " << c.fSixth;
    }
    EXPECT_FALSE(Shown(Cell(1))) << "an arrived cart is hidden";
    EXPECT_EQ(Pos(2).x, 42.0f) << "cells 0 to 4 keep their x";
    // Cell 7 was made by the first Map with its ten others; the last one fills only cells 0 to 6,
    // so the spare cell is kept and hidden.
    EXPECT_FALSE(Shown(Cell(7))) << "cells beyond the list are hidden";
    EXPECT_EQ(cart.GetCartSliverValue(1), 0.0f) << "a hidden cell counts as 0";
    // The own cart is 180 of 1800 seconds on its way.
    EXPECT_FLOAT_EQ(cart.GetCartSliverValue(0), 0.1f);
}

TEST_F(CartLogicTest, DepthsNamesQualityAndRobberyCountFollowTheRecord) {
    SCartDataServer robbed = Going(3, 0.3f);
    // Five is above the limit of three robberies, so the label has to cap the number and show
    // (3/3).
    robbed.sDataBase->m_nBeFightCnt = 5;
    // Quality 7 has no row in the cart table, which takes the fallback paths for name, icon and
    // quality sprite.
    SCartDataServer noRow = Going(4, 0.3f, 7);
    Data().SetCartList({Going(2, 0.3f), robbed, noRow});
    Data().SetMyCartData(Going(1, 0.1f));
    cart.Refresh();

    // In cell 2 the depths run without a gap from 23 to 27: quality sprite, cart sprite, robbery
    // count, name, look button.
    EXPECT_EQ(DetailWidget<stage::TextLabel>(2, "Label_Name")->Depth(), 26);
    EXPECT_EQ(DetailWidget<stage::TextLabel>(2, "Label_BeFightCount")->Depth(), 25);
    EXPECT_EQ(DetailWidget<stage::ImageSprite>(2, "Sprite_Cart")->Depth(), 24);
    EXPECT_EQ(DetailWidget<stage::ImageSprite>(2, "Sprite_Quality")->Depth(), 23);
    EXPECT_EQ(DetailWidget<stage::ImageSprite>(2, "Button_Look")->Depth(), 27);

    // Only the own cart's owner is coloured. The tag closes after the dot, so the cart's name
    // keeps the label's own colour.
    EXPECT_EQ(Text(DetailWidget<stage::TextLabel>(0, "Label_Name")), "[ff0000]owner1·[-]Silver cart");
    EXPECT_EQ(Text(DetailWidget<stage::TextLabel>(1, "Label_Name")), "owner2·Silver cart");
    EXPECT_EQ(DetailWidget<stage::ImageSprite>(1, "Sprite_Quality")->SpriteName(), "skillPro2");
    EXPECT_EQ(Text(DetailWidget<stage::TextLabel>(1, "Label_BeFightCount")), "(0/3)");
    EXPECT_EQ(Text(DetailWidget<stage::TextLabel>(2, "Label_BeFightCount")), "(3/3)");
    // A quality without a row: the owner alone, no icon, quality sprite 1.
    EXPECT_TRUE(Shown(Cell(3)));
    EXPECT_EQ(Text(DetailWidget<stage::TextLabel>(3, "Label_Name")), "owner4");
    EXPECT_FALSE(Shown(DetailWidget<stage::ImageSprite>(3, "Sprite_Cart")));
    EXPECT_EQ(DetailWidget<stage::ImageSprite>(3, "Sprite_Quality")->SpriteName(), "skillPro1");
    // With false as the second argument the same record gives an empty text, although cell 3 shows
    // its owner.
    EXPECT_EQ(CartDetailInfoCtrl::NameText(&noRow, false), "");
}

// Owners' names are typed by players: the map's cells and the detail panel
// show them as typed, tags and all, in every viewer's list.
TEST_F(CartLogicTest, OwnersNamesShowAsTypedOnTheCellsAndTheDetailPanel) {
    cart.SetVisible(true);
    for (const std::string& name : typednames::Names()) {
        SCartDataServer own = Going(1, 0.1f);
        own.sDataBase->m_szCharName = name;
        SCartDataServer other = Going(2, 0.2f);
        other.sDataBase->m_szCharName = name;
        Data().SetCartList({other});
        Data().SetMyCartData(own);
        cart.Refresh();
        // Cell 0 wraps the name in the colour tags of the own cart and cell 1 does not, so the
        // typed name must come through both forms. The same visible text is expected from both.
        for (std::size_t cell : {0u, 1u}) {
            const std::string text = Text(DetailWidget<stage::TextLabel>(cell, "Label_Name"));
            EXPECT_EQ(typednames::Visible(text), name + "·Silver cart") << cell << " " << text;
            EXPECT_TRUE(typednames::Plain(text)) << text;
        }
        Click(Detail(1)->GetButton_LookObject()->GetComponent<stage::PushButton>());
        ASSERT_TRUE(Shown(V().GetPanel_CartShowObject())) << name;
        EXPECT_EQ(typednames::Visible(Text(V().GetLabel_NameObject())), name);
        EXPECT_TRUE(typednames::Plain(Text(V().GetLabel_NameObject())));
        // Closing the panel makes the next round start from a hidden one, so the assertion on it
        // proves that the new click opened it.
        Click(V().GetButton_CloseDetailObject());
    }
}

TEST_F(CartLogicTest, ACartArrivingWhileShownIsHiddenAndMarkedAndTheTweenRunsOnlyWithACell) {
    auto* tween = stage::NodeOf(V().GetSprite_CartMapBgObject())->GetComponent<stage::PositionTween>();
    ASSERT_NE(tween, nullptr);
    cart.Refresh();
    EXPECT_FALSE(tween->Enabled()) << "no cell shown";
    // The other cart is past its 1800 seconds at once, while the own cart has 1620 behind it and
    // 180 to go. One visible cell is enough to keep the tween running.
    Map({1.2f}, 0.9f);
    EXPECT_TRUE(tween->Enabled());
    EXPECT_FALSE(Shown(Cell(1)));
    EXPECT_EQ(Data().GetCartDataList()[1].sDataBase->m_nCartState, CartData::kStateArrived);
    // 200 seconds later the own cart stands at 1820 of 1800, so the periodic RefreshTimeDesc is
    // what finds the arrival here, not a new list.
    At(T0 + 200);
    cart.RefreshTimeDesc();
    EXPECT_FALSE(Shown(Cell(0)));
    EXPECT_EQ(Data().GetMyCartData().sDataBase->m_nCartState, CartData::kStateArrived);
    // The tips were not read before, so this also shows that the other cart's arrival gave none.
    EXPECT_EQ(Tips(), std::vector<std::string>{"cart home"});
    cart.RefreshCartList();
    EXPECT_FALSE(tween->Enabled()) << "no cell shown any more";
}

// Sets up a camera and a wide screen before the screens are built, so that the scale applied to
// the background while they open can be checked against known sizes.
class CartBackgroundTest : public CartLogicTest {
protected:
    void BeforeScreens() override {
        // The node is made before InitData runs; the test later reaches this same camera through
        // GameData.
        stage::World::GetInstance().CreateNode("GameMainUICamera")->AddComponent<stage::CameraView>()->SetOrthographicSize(1.0f);
        GameData::GetInstance().InitData();
        stage::ScreenInfo::GetInstance().SetSize(2400, 1080);
    }
    void TearDown() override {
        // The screen size lives in a singleton and would otherwise carry over into the tests that
        // follow.
        stage::ScreenInfo::ResetInstance();
        CartLogicTest::TearDown();
    }
};

TEST_F(CartBackgroundTest, TheScaleFollowsTheCameraOrTheScreenAndMovesTheTweensEnd) {
    // 2400 by 1080 is 1.25 times as wide as 1920 by 1080. The expected value is one float step
    // above 1.25 and is compared exactly, so reordering the divisions in BackgroundScale can break
    // this check.
    EXPECT_EQ(CartLogic::BackgroundScale(), 1.2500001f);
    stage::SceneNode* bg = stage::NodeOf(V().GetSprite_CartMapBgObject());
    EXPECT_EQ(bg->GetPlacement().LocalScale().x, 1.2500001f);
    // The tween's end is scaled along with the sprite, from -200 to about -250.
    EXPECT_EQ(bg->GetComponent<stage::PositionTween>()->to.x, -200.0f * 1.2500001f);
    stage::ScreenInfo::GetInstance().SetSize(1920, 1080);
    EXPECT_EQ(CartLogic::BackgroundScale(), 1.0f);
    // With the screen back at a scale of 1, the camera's size alone decides the result.
    GameData::GetInstance().GetGameMainUICamera()->SetOrthographicSize(1.5f);
    EXPECT_EQ(CartLogic::BackgroundScale(), 1.5f);
}

TEST_F(CartLogicTest, TheRefreshButtonCountsDownFiveSecondsAlsoWhileHidden) {
    cart.SetVisible(true);
    EXPECT_EQ(Sent(), (std::vector<int>{317})) << "no carts listed yet";
    EXPECT_FALSE(V().GetButton_RefCartObject()->IsEnabledState());
    EXPECT_EQ(Text(V().GetLabel_RefTimeObject()), "5");
    // UpdateUI counts the time down by its second argument, and UpdateTime then writes what is
    // left to the button and the label. Both calls are needed before the widgets can be checked.
    cart.UpdateUI(0.0f, 5.0f);
    cart.UpdateTime();
    EXPECT_TRUE(V().GetButton_RefCartObject()->IsEnabledState());

    Map({0.2f});
    cart.SetVisible(true);
    EXPECT_EQ(Sent(), (std::vector<int>{314})) << "listed carts: their data only";
    Click(V().GetButton_RefCartObject());
    EXPECT_EQ(Sent(), (std::vector<int>{317}));
    EXPECT_FALSE(V().GetButton_RefCartObject()->IsEnabledState());
    // 4.5 seconds left still read 5, and after four more the remaining 0.5 reads 1: a part of a
    // second is shown as a whole one.
    cart.UpdateUI(0.0f, 0.5f);
    cart.UpdateTime();
    EXPECT_EQ(Text(V().GetLabel_RefTimeObject()), "5");
    cart.SetVisible(false);
    cart.UpdateUI(0.0f, 4.0f);
    // The qualified call runs the base class's SetVisible alone and skips the cart screen's
    // override, so no opening request or new countdown can disturb the time that is left.
    cart.Logic::SetVisible(true);
    cart.UpdateTime();
    EXPECT_EQ(Text(V().GetLabel_RefTimeObject()), "1") << "the time counted while hidden";
    EXPECT_TRUE(Shown(V().GetLabel_RefTimeObject()));
    cart.UpdateUI(0.0f, 0.5f);
    cart.UpdateTime();
    EXPECT_TRUE(V().GetButton_RefCartObject()->IsEnabledState());
    EXPECT_FALSE(Shown(V().GetLabel_RefTimeObject()));
}

TEST_F(CartLogicTest, TheSpeedUpIsCheckedThenAnimatesTheOwnBarForOneSecond) {
    // 594 seconds are 0.33 of an 1800 second trip, so a speed-up takes the own cart from 0.30 to
    // 0.63.
    CommonXML::Instance().m_nCartSpeedTime = 594;
    Map({0.2f}, 0.30f);
    SCartDataServer mine = Data().GetMyCartData();
    // A speed-up already taken is refused with a tip before anything is sent.
    mine.sDataBase->m_nAddSpeedCnt = 1;
    Data().SetMyCartData(mine);
    cart.StartReqSpeed();
    EXPECT_EQ(Tips(), std::vector<std::string>{"sped up"});
    Data().SetMyCartData(Going(1, 1.2f));
    cart.StartReqSpeed();
    EXPECT_TRUE(Tips().empty()) << "no time left: nothing";
    Map({0.2f}, 0.30f);
    // 40 silver does not cover the price of 60 that the tip names; 150 does, and the request goes
    // out.
    Silver(40);
    cart.StartReqSpeed();
    EXPECT_EQ(Tips(), std::vector<std::string>{"no silverx60"});
    Silver(150);
    Click(V().GetButton_SpeedObject());
    EXPECT_EQ(Sent(), (std::vector<int>{316}));

    // Reply 2334: the data takes the count and starts the animation.
    Data().SetCartSpeed(1);
    auto* bar = Cell(0)->FindChild("Slider_Progress")->GetComponent<stage::ProgressBar>();
    EXPECT_FLOAT_EQ(bar->Value(), 0.30f);
    // The bar moves in a straight line over one second: halfway it has covered half of 0.33,
    // giving 0.465.
    cart.UpdateUI(0.0f, 0.5f);
    EXPECT_NEAR(bar->Value(), 0.465f, 1e-6f);
    // The periodic refresh runs in the middle of the animation. If it wrote the bar, the value
    // would jump to the new progress and the movement would be lost.
    cart.RefreshTimeDesc();
    EXPECT_NEAR(bar->Value(), 0.465f, 1e-6f) << "the bars wait for the animation";
    cart.UpdateUI(0.0f, 0.5f);
    EXPECT_FALSE(Cell(0)->GetComponent<CartInfoCtrl>()->IsPlayAnim());
    EXPECT_NEAR(bar->Value(), 0.63f, 1e-6f);
    cart.RefreshBaseDetail();
    EXPECT_FALSE(V().GetButton_SpeedObject()->IsEnabledState()) << "one speed-up per cart";
}

// The screen asks for the time left and the progress every second: a server
// time far in the future is logged once an opening, not every second.
TEST_F(CartLogicTest, AFarFutureServerTimeIsLoggedOnceAnOpening) {
    const SCartDataServer far = Cart(1, 2, INT64_MAX - 1000);
    Data().SetCartList({far});
    Data().SetMyCartData(far);
    stage::LogCapture log;
    for (int opening = 1; opening <= 2; ++opening) {
        // Hiding first makes each pass a real opening, which is what allows the warning to be
        // logged again.
        cart.SetVisible(false);
        cart.SetVisible(true);
        for (int second = 1; second <= 3; ++second) {
            At(T0 + second);
            cart.RefreshTimeDesc();
            cart.Refresh();
        }
        // The capture spans both passes, so the expected total equals the number of openings: 1,
        // then 2, despite three seconds with two refreshes each.
        EXPECT_EQ(log.Count(stage::LogLevel::Warning), static_cast<std::size_t>(opening));
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u);
    }
}

TEST_F(CartLogicTest, TheBonusTextsChangeSidesInsideTheWindow) {
    // A reference into the table the screen reads, so the edits below take effect at the next
    // refresh.
    CCartPair& row = *carts->m_dic.Find(1)->get();
    // Start and end are seconds of the day, 43500 and 52200, followed by the bonus. T0 is 08:00,
    // before the window, so the time label shows the hours and the reward label the bonus. Minutes
    // are not padded, hence 12:5.
    row.m_lstRewardScale = {{12 * 3600 + 5 * 60, 14 * 3600 + 30 * 60, 20}};
    cart.RefreshTimeDesc();
    EXPECT_EQ(Text(V().GetLabel_TimeObject()), "12:5-14:30");
    EXPECT_EQ(Text(V().GetLabel_RewardObject()), "bonus 20");
    // 13:00:30 is second 46830, which leaves 5370 seconds until 14:30; the 89.5 minutes are shown
    // as 90.
    At(T0 + 5 * 3600 + 30);  // 13:00:30: 89.5 minutes left
    cart.RefreshTimeDesc();
    EXPECT_EQ(Text(V().GetLabel_TimeObject()), "bonus 20");
    EXPECT_EQ(Text(V().GetLabel_RewardObject()), "90 left");
    row.m_lstRewardScale.clear();
    cart.RefreshTimeDesc();
    EXPECT_EQ(Text(V().GetLabel_TimeObject()), "");
}

// The server accepting the robbery closes the open detail panel and the map
// before the fight starts.
TEST_F(CartLogicTest, TheAcceptedRobberyCheckClosesTheDetailPanelAndTheMap) {
    // The router is a singleton, so it is emptied before the cart replies are installed and again
    // at the end, to keep these handlers out of other tests.
    JasonMsgRouter::ResetInstance();
    CartNet::InstallReplies();
    Map({0.2f});
    cart.SetVisible(true);
    Click(Detail(1)->GetButton_LookObject()->GetComponent<stage::PushButton>());
    ASSERT_TRUE(Shown(V().GetPanel_CartShowObject()));
    auto msg = bodies::Reply<Msg_S_C_Ack_CheckCartFight>(Msg_S_C_Ack_CheckCartFight::kMsgType, R"({"1RT":"0"})");
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*msg));
    EXPECT_FALSE(Shown(V().GetPanel_CartShowObject()));
    EXPECT_FALSE(cart.IsShow());
    JasonMsgRouter::ResetInstance();
}

TEST_F(CartLogicTest, TheDetailPanelOpensOnOtherCartsOnly) {
    Map({0.2f});
    cart.SetVisible(true);
    Click(Detail(0)->GetButton_LookObject()->GetComponent<stage::PushButton>());
    EXPECT_EQ(Tips(), std::vector<std::string>{"my cart"});
    EXPECT_FALSE(Shown(V().GetPanel_CartShowObject()));
    Click(Detail(1)->GetButton_LookObject()->GetComponent<stage::PushButton>());
    EXPECT_TRUE(Shown(V().GetPanel_CartShowObject()));
    EXPECT_EQ(Text(V().GetLabel_NameObject()), "owner2");
    EXPECT_EQ(Text(V().GetLabel_LeftCountObject()), "3");
    // At progress 0.2, 360 of the 1800 seconds are gone, and the remaining 1440 are shown as 25
    // min.
    EXPECT_EQ(Text(V().GetLabel_LeftTimeObject()), "25 min");
    Click(V().GetButton_CloseDetailObject());
    EXPECT_FALSE(Shown(V().GetPanel_CartShowObject()));
}

TEST_F(CartLogicTest, TheRobberyChecksRunInOrderBeforeTheFormationFights) {
    Map({0.2f});
    cart.SetVisible(true);
    // Takes the request sent by the opening off the queue, so that the fight request at the end
    // can be expected to stand alone.
    Sent();
    // Selects the target, opens the panel and runs the checks. The panel is opened anew each time,
    // so a later check that it is hidden says something about that attempt.
    const auto Rob = [&](const SCartDataServer& target) {
        Data().SelCartData(target);
        cart.SetCartShowVisable(true);
        cart.StartCartFight();
        return Tips();
    };
    role->IsOpenCart(false);
    EXPECT_EQ(Rob(Going(2, 0.2f)), std::vector<std::string>{"closed"});
    role->IsOpenCart(true);
    EXPECT_EQ(Rob(Going(1, 0.2f)), std::vector<std::string>{"my cart"});
    SCartDataServer robbed = Going(2, 0.2f);
    // This target fails two checks at once, robbed by id 1 and already at three robberies. The tip
    // shows that the earlier robbery is looked at first; with 0 in place of 1 only the full count
    // remains.
    robbed.sDataBase->m_lstFightDBID = {7, 1};
    robbed.sDataBase->m_nBeFightCnt = 3;
    EXPECT_EQ(Rob(robbed), std::vector<std::string>{"robbed it"});
    robbed.sDataBase->m_lstFightDBID = {7, 0};
    EXPECT_EQ(Rob(robbed), std::vector<std::string>{"no count"});
    EXPECT_EQ(Rob(Going(2, 1.0f)), std::vector<std::string>{"no time"});
    EXPECT_FALSE(Shown(V().GetPanel_CartShowObject())) << "an arrived target closes the panel";
    // Two robberies used leave no chance, while a counter of 1 further down still lets the attempt
    // through.
    Counter(eResetTaskID_CartBeFightCnt, 2);
    EXPECT_EQ(Rob(Going(2, 0.2f)), std::vector<std::string>{"no rob"}) << "no chances and no robbery item";
    CommonXML::Instance().m_nCartItemID = 55;
    EXPECT_TRUE(Rob(Going(2, 0.2f)).empty()) << "an item without a row: no tip";
    // No tip does not mean accepted: the target id stays 0 until all checks pass.
    EXPECT_EQ(Data().CartTargetDBID(), 0);
    Counter(eResetTaskID_CartBeFightCnt, 1);
    EXPECT_TRUE(Rob(Going(2, 0.2f)).empty());
    EXPECT_EQ(Data().CartTargetDBID(), 2);
    EXPECT_FALSE(cart.IsShow());
    EXPECT_FALSE(Shown(V().GetPanel_CartShowObject()));

    // The formation's battle button asks for the fight of the selected cart.
    CartLogic::ReqStartCartFight();
    // The attempts above queued nothing themselves; the one message carries the target's id and
    // its account id.
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1DD 2AD"), "318|1DD=2|2AD=1002");
}

TEST_F(CartLogicTest, CreatingIsRequestedWhileCartsAreLeftToday) {
    Click(V().GetButton_CreateCartObject());
    EXPECT_EQ(Sent(), (std::vector<int>{312}));
    // Two carts used today exhaust the allowance, so the same action now ends in a tip. The create
    // button stays visible even with 0 left.
    Counter(eResetTaskID_CartCnt, 2);
    cart.StartShowCreateCart();
    EXPECT_EQ(Tips(), std::vector<std::string>{"no carts left"});
    cart.RefreshBaseDetail();
    EXPECT_EQ(Text(V().GetLabel_CartCountObject()), "0");
    EXPECT_TRUE(Shown(V().GetButton_CreateCartObject()));
    EXPECT_FALSE(Shown(V().GetButton_LookCartObject()));
    EXPECT_FALSE(Shown(V().GetButton_AddCountObject()));
}

}  // namespace
