// The escort carts' messages: the seven requests read back with python3's
// json, and the eight replies (three of them binary bodies that python3's
// struct builds) through the routing table into the cart data, the tips,
// the arena playback and the fight start; every reply releases the request
// lock. What the replies do to the cart screens is the screens' own tests'.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartDataEx.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartFightData.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartListEx.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartQuality.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartReward.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartSpeed.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CheckCartFight.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CreateCart.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/CartNet.h"
#include "Tervalo/World/CartLogic.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/UI/TypedNamesSupport.h"
#include "tests/Tervalo/World/CartSupport.h"

namespace {

using carttest::Cart;

// A screen without a scene: only whether it is shown.
class Screen : public Logic {
public:
    explicit Screen(eAllUIs e) : Logic(e) {}
    // Only the flag changes and Logic's own SetVisible is not called, so the tests can read what a
    // reply did to a screen without building one.
    void SetVisible(bool b) override { shown = b; }
    bool IsShow() override { return shown; }
    bool shown = false;
};

// Each test feeds replies through the real routing table and then reads the cart data, the tips,
// the queued requests and the refresh flag. Route holds the request lock before every reply, so
// the release is checked along with whatever the test looks at.
class CartNetTest : public carttest::CartFixture {
protected:
    void SetUp() override {
        CartFixture::SetUp();
        // The reset comes before the callback and the handlers are set, because it puts
        // NetworkUtility back to its defaults and drops the router that InstallReplies fills.
        ResetNet();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        CartNet::InstallReplies();
        // The registry holds plain pointers to members of this fixture. They stay valid through
        // TearDown, since the members are destroyed only after it.
        tipsHost->registry[eUI_GameMain] = &hud;
        tipsHost->registry[eUI_Cart] = &cartScreen;
        hud.SetVisible(true);
        GameMain::GetInstance().SetGameState(GameMain::eGame);
    }
    void TearDown() override {
        ResetNet();
        CartFixture::TearDown();
    }
    // Runs before and after each test, because handlers, queued messages, the lock and the fight
    // record live in singletons. The item table is included since one test installs its own.
    static void ResetNet() {
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        CacheMsg::ResetInstance();
        NetworkUtility::ResetToDefaults();
        LogicCommonNet::ResetInstance();
        JasonMsgRouter::ResetInstance();
        ArenaFightMgr::ResetInstance();
        CItemTable::ResetStatics();
    }
    // The reply through the routing table, with the lock held before; the
    // lock is released after.
    template <class M>
    void Route(M& msg) {
        // The router picks the handler by the type in the header, so it is written here for
        // messages that were built or changed by hand.
        msg.m_sMsgHead.m_stMsgType = static_cast<std::int16_t>(M::kMsgType);
        // Taking the lock first gives the check after routing its meaning: without it an untouched
        // lock would pass too.
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(msg));
        EXPECT_FALSE(LogicCommonNet::IsLock()) << M::kMsgType;
    }
    template <class M>
    void RouteFrame(const std::string& name, void (*change)(M&) = nullptr) {
        auto msg = bodies::DecodeAs<M>(bodies::Frame(name));
        // The assertion leaves only this helper. The calling test goes on, so its later
        // expectations may fail as well.
        ASSERT_TRUE(msg) << name;
        // The change is made on the decoded message, so one recorded frame can serve many cases
        // without being rebuilt.
        if (change != nullptr) change(*msg);
        Route(*msg);
    }
    template <class M>
    static std::unique_ptr<M> Json(const std::string& text) {
        return bodies::Reply<M>(static_cast<std::int16_t>(M::kMsgType), text);
    }
    static std::vector<std::string> SentSlots(const std::string& keys) {
        std::vector<std::string> out;
        // Taking the queue empties it, so each call reports only the requests made since the last
        // one.
        for (const auto& m : msgtest::TakeQueued()) out.push_back(msgtest::Slots(*m, keys));
        return out;
    }
    static bool Refreshed() {
        const bool b = UIUpdate::Instance().NeedUpdateUI();
        // Reading clears the flag. A call whose result is ignored is therefore a way to discard
        // refreshes asked for by earlier steps.
        UIUpdate::Instance().NeedUpdateUI(false);
        return b;
    }

    Screen hud{eUI_GameMain};
    Screen cartScreen{eUI_Cart};
};

TEST_F(CartNetTest, TheRequestsCarryTheirSlotsAsDecimalTexts) {
    CartNet& net = CartNet::Instance();
    net.ReqCartQuality(0);
    net.ReqCartQuality(1);
    // GetCurCartID takes its value from this counter, which is why the create request below
    // carries 1QY=3.
    GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_CartQuality, 3);
    net.ReqCreateCart(Data().GetCurCartID());
    net.ReqCartData(false);
    net.ReqCartData(true);
    net.ReqCartReward(2);
    net.ReqCartSpeed(2);
    net.ReqCartList();
    EXPECT_EQ(SentSlots("1TE 1QY 1RH 1CD"),
              (std::vector<std::string>{"312|1TE=0|1QY=<none>|1RH=<none>|1CD=<none>",
                                        "312|1TE=1|1QY=<none>|1RH=<none>|1CD=<none>",
                                        "313|1TE=<none>|1QY=3|1RH=<none>|1CD=<none>",
                                        "314|1TE=<none>|1QY=<none>|1RH=0|1CD=<none>",
                                        "314|1TE=<none>|1QY=<none>|1RH=1|1CD=<none>",
                                        "315|1TE=<none>|1QY=<none>|1RH=<none>|1CD=2",
                                        "316|1TE=<none>|1QY=<none>|1RH=<none>|1CD=2",
                                        "317|1TE=<none>|1QY=<none>|1RH=<none>|1CD=<none>"}));
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "no cart request takes the lock";

    // The robbery request (the formation screen's battle button) goes out
    // for the cart opened on the map.
    SCartDataServer target = Cart(9007199254740993LL, 2);
    // Both ids lie just beyond 2 to the power of 53, where a double can no longer hold every whole
    // number: 9007199254740993 would turn into ...992. Their exact return shows that the ids stay
    // integers all the way into the text.
    target.sDataBase->m_nAccountID = -9007199254740995LL;
    Data().SelCartData(target);
    CartLogic::ReqStartCartFight();
    EXPECT_EQ(SentSlots("1DD 2AD"), std::vector<std::string>{"318|1DD=9007199254740993|2AD=-9007199254740995"});
    // Without a selected cart there is no target, and the request is dropped without a message.
    Data().SelCartData(std::nullopt);
    CartLogic::ReqStartCartFight();
    EXPECT_TRUE(msgtest::TakeQueued().empty());
}

TEST_F(CartNetTest, TheQualityCreateRewardAndSpeedRepliesSteerTheCreationScreen) {
    Route(*Json<Msg_S_C_Ack_CartQuality>(R"({"1RT":"3","2TE":"15"})"));
    Route(*Json<Msg_S_C_Ack_CartQuality>(R"({"1RT":"3","2TE":"8"})"));
    Route(*Json<Msg_S_C_Ack_CartQuality>(R"({"1RT":"3","2TE":"2"})"));
    // All three replies carry result 3, so the second code picks the tip: 15 and 8 have one, 2 has
    // none. Three replies thus give two tips.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"no silver", "max quality"}));
    Route(*Json<Msg_S_C_Ack_CartQuality>(R"({"1RT":"0"})"));
    Route(*Json<Msg_S_C_Ack_CreateCart>(R"({"1RT":"1"})"));
    EXPECT_TRUE(Tips().empty());
    Route(*Json<Msg_S_C_Ack_CreateCart>(R"({"1RT":"0"})"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"开始押镖"});

    // The speed reply writes its count into the own record, so one has to exist first.
    Data().SetMyCartData(Cart(1, 2, 1000));
    Route(*Json<Msg_S_C_Ack_CartSpeed>(R"({"1RT":"0","2ST":"1"})"));
    EXPECT_EQ(Data().GetMyCartData().sDataBase->m_nAddSpeedCnt, 1);
    EXPECT_TRUE(Refreshed());
    // A failed result must not touch the count, even though the reply brings a 4.
    Route(*Json<Msg_S_C_Ack_CartSpeed>(R"({"1RT":"5","2ST":"4"})"));
    EXPECT_EQ(Data().GetMyCartData().sDataBase->m_nAddSpeedCnt, 1);

    // The reply carries the new history under 2CY and the amount gained under 3AY. The amount
    // appears in the tip, and the history replaces what the own record shows.
    auto reward = Json<Msg_S_C_Ack_CartReward>(
        R"({"1RT":"0","2CY":{"1SH":[{"1ST":"1700000000","2HT":"5","5CD":"2","4DY":"350"}]},"3AY":"420"})");
    Route(*reward);
    const SCartDataBase& mine = *Data().GetMyCartData().sDataBase;
    // Taking the reward sets the cart id to 0 and the state to rewarded, so the record no longer
    // stands for a cart on its way.
    EXPECT_EQ(mine.m_nCartID, 0);
    EXPECT_EQ(mine.m_nCartState, CartData::kStateRewarded);
    ASSERT_TRUE(Data().GetMyCartData().sCartHistory->sCartHistory);
    EXPECT_EQ((*Data().GetMyCartData().sCartHistory->sCartHistory)[0]->nDecCartMoney, 350);
    EXPECT_EQ(Tips(), std::vector<std::string>{"gained 420"});
    EXPECT_TRUE(Refreshed());
}

// The robbed owner's name is another player's: the tip shows it as typed.
TEST_F(CartNetTest, TheRobberyTipShowsTheOwnersNameAsTyped) {
    // The robbery tip takes its name from the listed target, so the list has to be there before
    // the record arrives.
    RouteFrame<Msg_S_C_Ack_CartListEx>("cart_list");
    for (const std::string& name : typednames::Names()) {
        // Tips pile up in the data, and without this the expected size of 1 would hold for the
        // first name only.
        Data().ClearShowTips();
        // The record replaces the listed one the robbery tip names.
        auto msg = bodies::DecodeAs<Msg_S_C_Ack_CartDataEx>(bodies::Frame("cart_data"));
        ASSERT_TRUE(msg && msg->sCartData.sDataBase);
        // Treated as another player's cart, the record first replaces the listed one, and the tip
        // then finds the new name there.
        msg->bIsMine = 0;
        msg->sCartData.sDataBase->m_szCharName = name;
        Route(*msg);
        ASSERT_EQ(Data().GetCartShowTips().size(), 1u) << name;
        const std::string& tip = Data().GetCartShowTips()[0];
        EXPECT_EQ(typednames::Visible(tip), name + " lost 500") << tip;
        EXPECT_TRUE(typednames::Plain(tip)) << tip;
    }
}

TEST_F(CartNetTest, ACartRecordIsTheOwnOrReplacesTheListedOneAndQueuesTheRobberyTip) {
    // Reply 2335: ten records, those of quality 0 dropped, then 314 with refresh.
    RouteFrame<Msg_S_C_Ack_CartListEx>("cart_list");
    // Four of the ten records have quality 0, which leaves six.
    ASSERT_EQ(Data().GetCartDataList().size(), 6u);
    EXPECT_EQ(Data().GetCartDataList()[0].sDataBase->m_nDBID, 2001);
    EXPECT_EQ(SentSlots("1RH"), std::vector<std::string>{"314|1RH=1"});
    EXPECT_TRUE(Refreshed());

    // Not the own cart: it replaces the listed cart 2001; the robbery tip
    // names the listed target's owner.
    RouteFrame<Msg_S_C_Ack_CartDataEx>("cart_data", [](Msg_S_C_Ack_CartDataEx& m) { m.bIsMine = 0; });
    EXPECT_FALSE(Data().GetMyCartData().sDataBase) << "no own record yet";
    const SCartDataServer* listed = Data().GetCartData(2001);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->sDataBase->m_nCartID, 4) << "replaced by the reply's record";
    EXPECT_EQ(Data().GetCartShowTips(), std::vector<std::string>{"车主1 lost 500"});
    EXPECT_TRUE(Refreshed());

    // The own cart.
    Data().ClearShowTips();
    // The frame marks the cart as the player's own, so it fills the own record and leaves the list
    // as it was. Target 99 is not in the list, so there is no owner to name.
    RouteFrame<Msg_S_C_Ack_CartDataEx>("cart_data", [](Msg_S_C_Ack_CartDataEx& m) { m.lTargetDBID = 99; });
    ASSERT_TRUE(Data().GetMyCartData().sDataBase);
    EXPECT_EQ(Data().GetMyCartData().sDataBase->m_szCharName.Value(), "车主1");
    EXPECT_TRUE(Data().IsMyCart(2001));
    EXPECT_TRUE(Data().GetCartShowTips().empty()) << "a target no longer listed queues nothing";
    // Another history type, or no money: no tip.
    RouteFrame<Msg_S_C_Ack_CartDataEx>("cart_data", [](Msg_S_C_Ack_CartDataEx& m) { m.sHisType = 1; });
    RouteFrame<Msg_S_C_Ack_CartDataEx>("cart_data", [](Msg_S_C_Ack_CartDataEx& m) { m.nAddMoney = 0; });
    EXPECT_TRUE(Data().GetCartShowTips().empty());
    // A failed result only releases the lock.
    Refreshed();
    // The flag was cleared just before, so a refresh seen now could only come from this failed
    // reply.
    RouteFrame<Msg_S_C_Ack_CartDataEx>("cart_data", [](Msg_S_C_Ack_CartDataEx& m) { m.nResult = 1; });
    EXPECT_FALSE(Refreshed());
}

TEST_F(CartNetTest, RawNamesDoNotDisturbTheFieldsAfterThem) {
    RouteFrame<Msg_S_C_Ack_CartListEx>("cart_list");
    auto msg = bodies::DecodeAs<Msg_S_C_Ack_CartDataEx>(bodies::Frame("cart_data_raw_names"));
    ASSERT_TRUE(msg);
    const SCartDataBase& base = *msg->sCartData.sDataBase;
    // Eleven characters of three bytes each fill the name field completely. The reader has to stop
    // at the field's width, not at a terminator; otherwise the level and the cart id after it
    // would be read from the wrong place.
    EXPECT_EQ(base.m_szCharName.Value(), "押押押押押押押押押押押") << "33 bytes without a NUL";
    EXPECT_EQ(base.m_nLevel, 31);
    EXPECT_EQ(base.m_nCartID, 4);
    const SCartHistoryInfo& last = *msg->sCartData.sCartHistory->sCartHistory->back();
    // The literal is split because a hex escape takes in every hex digit that follows, and "ab"
    // would become part of it.
    EXPECT_EQ(last.szCharName.Value(), "\xEF\xBF\xBD\xEF\xBF\xBD" "ab\xEF\xBF\xBD") << "invalid bytes read as U+FFFD";
    EXPECT_EQ(last.nDecCartMoney, 79);
    EXPECT_EQ(msg->lTargetDBID, 2001);
    msg->bIsMine = 0;
    Route(*msg);
    EXPECT_EQ(Data().GetCartShowTips(), std::vector<std::string>{"押押押押押押押押押押押 lost 500"});

    // One byte short: refused before any handler.
    std::vector<uint8_t> frame = bodies::Frame("cart_data");
    // The frame is now shorter than the length stored at its start, and decoding refuses it for
    // that mismatch.
    frame.pop_back();
    stage::LogCapture quiet;
    EXPECT_EQ(MsgCodec::Decode(frame), nullptr);
    // With the length corrected to the real size the header agrees again, but the body still ends
    // one byte early, so the refusal has to come from reading the fields.
    LittleEndian::Store(frame.data(), static_cast<int32_t>(frame.size()));
    EXPECT_EQ(MsgCodec::Decode(frame), nullptr);
}

TEST_F(CartNetTest, TheFightRecordStartsTheRobberyForResultsZeroAndOne) {
    RouteFrame<Msg_S_C_Ack_CartFightData>("cart_fight");  // result 1
    EXPECT_EQ(Data().CartTargetDBID(), 2001) << "the robbery's target";
    EXPECT_TRUE(Refreshed());
    EXPECT_FALSE(ArenaFightMgr::Instance().IsMonster()) << "the record is loaded";
    EXPECT_EQ(ArenaFightMgr::Instance().DropMaterial().Count(), 5);
    // Back to 0, so that the next reply has to set the target itself and the value left by the
    // first cannot pass for it.
    Data().SetCartTargetDBID(0);
    RouteFrame<Msg_S_C_Ack_CartFightData>("cart_fight", [](Msg_S_C_Ack_CartFightData& m) { m.nResult = 0; });
    EXPECT_EQ(Data().CartTargetDBID(), 2001);
    Refreshed();
    Data().SetCartTargetDBID(0);
    for (int result : {2, -1}) {
        // Written out in place of RouteFrame, whose change is a plain function pointer: a lambda
        // that captures result would not convert to one.
        auto msg = bodies::DecodeAs<Msg_S_C_Ack_CartFightData>(bodies::Frame("cart_fight"));
        msg->nResult = result;
        Route(*msg);
    }
    EXPECT_EQ(Data().CartTargetDBID(), 0) << "other results only release the lock";
    EXPECT_FALSE(Refreshed());
}

TEST_F(CartNetTest, TheRobberyCheckShowsItsTipAndReturnsToTheCartScreen) {
    auto item = std::make_shared<CItemPair>();
    item->m_nID = 600;
    item->m_strName = "Cart token";
    CItemTable::m_instance = std::make_shared<CItemTable>();
    CItemTable::m_instance->m_dic.Set(600, item);
    MainHeroLevel(1);
    // Results 4 and 99 give no tip here: for 4 no robbery item with a name is configured yet, and
    // 99 is an unknown code. Both still switch back to the cart screen like the others.
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {1, {"my cart"}},       {2, {"robbed it"}},    {4, {}},
        {6, {"no rob"}},        {13, {"rob at 25"}},   {21, {"no count"}},
        {25, {"no time"}},      {27, {"too much"}},    {28, {"being robbed"}},
        {99, {}}};
    for (const auto& [result, tips] : cases) {
        // The reply switches both screens, so each round starts again with the HUD shown and the
        // cart screen hidden.
        hud.SetVisible(true);
        cartScreen.SetVisible(false);
        Route(*Json<Msg_S_C_Ack_CheckCartFight>("{\"1RT\":\"" + std::to_string(result) + "\"}"));
        EXPECT_EQ(Tips(), tips) << result;
        EXPECT_TRUE(cartScreen.IsShow()) << result;
        EXPECT_FALSE(hud.IsShow()) << result;
    }
    // Now the configured item has a row, and the same result 4 can name it.
    CommonXML::Instance().m_nCartItemID = 600;
    Route(*Json<Msg_S_C_Ack_CheckCartFight>(R"({"1RT":"4"})"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"missing Cart token"});

    // Outside the game state the screens stay.
    GameMain::GetInstance().SetGameState(GameMain::eFight);
    hud.SetVisible(true);
    cartScreen.SetVisible(false);
    Route(*Json<Msg_S_C_Ack_CheckCartFight>(R"({"1RT":"1"})"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"my cart"});
    EXPECT_FALSE(cartScreen.IsShow());
    EXPECT_TRUE(hud.IsShow());

    // Accepted: the detail panel and the cart screen close.
    cartScreen.SetVisible(true);
    // The state is still eFight here, so an accepted check closes the cart screen outside the game
    // state as well.
    Route(*Json<Msg_S_C_Ack_CheckCartFight>(R"({"1RT":"0"})"));
    EXPECT_FALSE(cartScreen.IsShow());
    EXPECT_TRUE(Tips().empty());
}

TEST_F(CartNetTest, AMissingReplyOnlyReleasesTheLock) {
    for (bool (*ack)() : std::initializer_list<bool (*)()>{
             [] { return CartNet::AckCartQuality(nullptr); }, [] { return CartNet::AckCreateCart(nullptr); },
             [] { return CartNet::AckCartData(nullptr); }, [] { return CartNet::AckCartReward(nullptr); },
             [] { return CartNet::AckCartSpeed(nullptr); }, [] { return CartNet::AckCartList(nullptr); },
             [] { return CartNet::AckCartFightData(nullptr); }, [] { return CartNet::AckCheckCartFight(nullptr); }}) {
        // Taken anew for each handler, so one that failed to release the lock could not hide
        // behind the handler before it.
        LogicCommonNet::IsLock(true);
        // A null message still counts as handled, and it leaves no tip and no request behind.
        EXPECT_TRUE(ack());
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(msgtest::TakeQueued().empty());
}

}  // namespace
