// The month card, the first charge and the creation gift on their shipped
// documents: the card's buttons and status, the first charge's reward button
// and its claim, the gift cells made once per run, the creation gift's two
// steps with their bag check and replies through the router, and the game's
// answers that open a card and tell the hero replies the first charge shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Messages/Msg_C_S_ComCore_StepsEx1.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CreateGiftResult.h"
#include "Tervalo/Messages/Msg_S_C_Ack_RewardCreateGift.h"
#include "Tervalo/Shops/CardLogic.h"
#include "Tervalo/Shops/CreateGiftLogic.h"
#include "Tervalo/Shops/CreateGiftNet.h"
#include "Tervalo/Shops/FirstChLogic.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "tests/Tervalo/Shops/VPRcTestSupport.h"
#include "tests/Tervalo/Network/RouterOwners.h"

namespace {

using rctest::Log;

// The server clock is pinned to this value in SetUp, so a card's end time is written as this
// number plus an offset and its remaining days do not depend on when the tests run.
constexpr std::int64_t kRewardNow = 1893456000;

class RewardScreensTest : public rctest::RcFixture {
protected:
    // The base fixture runs first because its stringRows and extraRows are read right after. The
    // string table is then installed from one list holding those rows and the texts these screens
    // need, so the tips checked here, such as row675 or row1127, name the id they came from.
    void SetUp() override {
        RcFixture::SetUp();
        std::vector<tablefixture::Cells> rows;
        for (const auto& [id, text] : stringRows) rows.push_back({{"m_nID", id}, {"m_strInfo", text}});
        for (const auto& [id, text] : extraRows) rows.push_back({{"m_nID", id}, {"m_strInfo", text}});
        const std::pair<const char*, const char*> texts[] = {
            {"49", "row49"}, {"675", "row675"}, {"735", "forever"}, {"902", "not bought"},
            {"903", "{0} days"}, {"1127", "row1127"}, {"1128", "row1128"}, {"1129", "row1129"},
        };
        for (const auto& [id, text] : texts) rows.push_back({{"m_nID", id}, {"m_strInfo", text}});
        tablefixture::Install<CStringTable, CStringTableFixture>(rows);
        CServerTime& clock = CServerTime::Instance();
        clock.SetServerTime_Local(clock.secondToDataTime(kRewardNow));
        tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "12"}, {"m_strName", "Hero12"}}});
        CreateGiftNet::Install();
    }
    // SetUp's work is undone with the base class last: the reply handler and the hero table are
    // dropped before RcFixture takes down what it built itself. Clearing m_instance keeps the
    // one-row hero table from reaching later tests.
    void TearDown() override {
        CreateGiftNet::ResetInstance();
        CHeroTable::m_instance = nullptr;
        RcFixture::TearDown();
    }
    // The single product is card number 1, found by m_nCradTimeID and not by its m_nID of 30.
    // Counter 930 is moved as its purchase count and counter 931 as its running state, and s30 is
    // the text looked for in the order that goes out.
    static void Cards() {
        Products({{{"m_nID", "30"}, {"m_strName", "Moon"}, {"m_strDesc", "desc"}, {"m_strSendString", "s30"},
                   {"m_nTimesCard", "30"}, {"m_nCradTimeID", "1"}, {"m_nCardQuestID", "931"},
                   {"m_nQuestID", "930"}}});
    }
    // The game's message owners are installed on every call, before the message is handed over.
    // The return value is the router's own, so a true means that the message was accepted and not
    // just built.
    static bool Route(MsgBase& msg) {
        JasonMsgRouter& router = JasonMsgRouter::Instance();
        routertest::InstallGameOwners();
        return router.ProcessJasonMsg(msg);
    }
    // Builds the reply through the message factory from the type's own kMsgType, fills in only the
    // result code and sends it through Route. A wrong message number or a missing owner would
    // therefore fail the test as well, which a direct call to the handler would not show.
    template <class M>
    static bool Result(int result) {
        auto msg = NetworkUtility::CreateMsg<M>(M::kMsgType);
        msg->m_nResult = result;
        return Route(*msg);
    }
    // A node without a PushButton counts as disabled too. The tests therefore pair a false answer
    // with a later true one or with a check that the button is shown.
    bool Enabled(const std::string& path) const {
        const auto* button = Node(path)->GetComponent<stage::PushButton>();
        return button != nullptr && button->IsEnabledState();
    }
    // Writes into the shared CommonXML instance, so it must run before the screen that reads it is
    // shown. The item list is cleared first, so a second call replaces the items instead of adding
    // to them. Hero 12 is the one row SetUp puts in the hero table.
    static void FirstChConfig(const std::vector<std::pair<std::int32_t, std::int32_t>>& items) {
        SFirstChReward& first = CommonXML::Instance().m_sFirstCh;
        first.nQuestID = 940;
        first.nHeroID = 12;
        first.dicItem.Clear();
        for (const auto& [id, count] : items) first.dicItem.Set(id, count);
    }
};

using CardTest = RewardScreensTest;

TEST_F(CardTest, TheButtonsAndStatusFollowThePurchaseAndRunningCounters) {
    Cards();
    CardLogic card;
    Load(card, "Card");
    // Load may leave the screen visible, so it is hidden first; otherwise the IsShow checks below
    // would say nothing about ShowCard.
    card.SetVisible(false);
    card.ShowCard(2);
    EXPECT_FALSE(card.IsShow()) << "a card number without a row opens nothing";
    card.ShowCard(1);
    ASSERT_TRUE(card.IsShow());
    EXPECT_EQ(Text("Card/Label_Title"), "Moon");
    EXPECT_EQ(Text("Card/Label_MessageInfo"), "not bought\ndesc");
    EXPECT_TRUE(Shown("Card/Button_Buy"));
    EXPECT_FALSE(Shown("Card/Button_Renew"));

    struct Case {
        int bought, running;
        std::int64_t endsIn;
        bool buy, renew;
        const char* status;
    };
    // Days are rounded up: 2 days and 3 hours are 183,600 seconds, or 2.125 days, and read as 3,
    // while 5 hours read as 1. A running counter of 9999 or -1 puts the word from row 735 into the
    // pattern of row 903, but 9998 still counts days. A purchase counter of -1 hides both buttons
    // and keeps the status.
    const Case cases[] = {
        {1, 9999, 0, false, true, "forever days"},
        {1, 9998, 2 * 86400 + 3 * 3600, false, true, "3 days"},
        {1, -1, 0, false, true, "forever days"},
        {1, 5, 5 * 3600, false, true, "1 days"},
        {-1, 5, 5 * 3600, false, false, "1 days"},
    };
    for (const Case& c : cases) {
        Counter(930, c.bought);
        Counter(931, c.running);
        // The slot holds an absolute end time, so the offset is added to the pinned clock. An
        // offset of 0 stores a plain 0 and not the current time, which makes the forever cases
        // independent of any end time.
        role->SetTime(1 + CMainRole::kCardTimeSlotOffset, c.endsIn ? kRewardNow + c.endsIn : 0, false);
        card.Refresh();
        EXPECT_EQ(Shown("Card/Button_Buy"), c.buy) << c.bought << " " << c.running;
        EXPECT_EQ(Shown("Card/Button_Renew"), c.renew) << c.bought << " " << c.running;
        EXPECT_EQ(Text("Card/Label_MessageInfo"), std::string(c.status) + "\ndesc") << c.bought << " " << c.running;
    }
}

TEST_F(CardTest, BothButtonsBuyTheCardsProductAndTheHudOpensACard) {
    Cards();
    CardLogic card;
    Load(card, "Card");
    card.SetVisible(false);
    GameMainLogic::ShowCard(7);
    EXPECT_FALSE(card.IsShow());
    GameMainLogic::ShowCard(1);
    EXPECT_TRUE(card.IsShow());
    Click("Card/Button_Buy");
    EXPECT_NE(OrderSent().find("s30"), std::string::npos);
    // Nothing has been bought in this test, so Renew is not the button on display. Click reaches
    // its handler all the same, which lets both buttons be checked without moving the counters.
    Click("Card/Button_Renew");
    EXPECT_NE(OrderSent().find("s30"), std::string::npos);
    Click("Card/Button_Close");
    EXPECT_FALSE(card.IsShow());
}

using FirstChTest = RewardScreensTest;

TEST_F(FirstChTest, TheRewardButtonFollowsTheFirstChargeCounter) {
    FirstChConfig({});
    FirstChLogic first;
    Load(first, "FirstCh");
    first.SetVisible(true);
    // The sprite is looked up again on each call, so the colour is the one left by the latest
    // Refresh.
    auto colour = [this] { return Node("FirstCh/Sprite_RewardBg")->GetComponent<stage::ImageSprite>()->GetColour(); };
    EXPECT_TRUE(Shown("FirstCh/Button_Reward"));
    EXPECT_FALSE(Enabled("FirstCh/Button_Reward"));
    EXPECT_EQ(colour(), stage::Colour::Black());
    Click("FirstCh/Button_Reward");
    EXPECT_TRUE(TakeQueued().empty()) << "before a first charge nothing is sent";

    // Counter 940 drives three states: unset leaves the button visible but disabled over a black
    // background, 1 enables it over a white one, and -1 hides it and shows the hero's name
    // instead. The screen is refreshed by hand after each change.
    Counter(940, 1);
    first.Refresh();
    EXPECT_TRUE(Enabled("FirstCh/Button_Reward"));
    EXPECT_EQ(colour(), stage::Colour::White());
    // The same press is made twice with only the role's switch changed between them. With the
    // switch off it ends in a tip and an empty queue; with it on, message 60 goes out.
    Click("FirstCh/Button_Reward");
    EXPECT_EQ(TakeTips(), Log{"row675"}) << "the role's switch is off";
    EXPECT_TRUE(TakeQueued().empty());
    role->IsOpenFirstCh(true);
    Click("FirstCh/Button_Reward");
    EXPECT_EQ(Numbers(), std::vector<int>{60});

    Counter(940, -1);
    first.Refresh();
    EXPECT_FALSE(Shown("FirstCh/Button_Reward"));
    EXPECT_TRUE(Shown("FirstCh/Label_FirstHeroName"));
    EXPECT_EQ(Text("FirstCh/Label_RewardHeroName"), "Hero12");
    EXPECT_NE(Text("FirstCh/Label_FirstHeroName").find("Hero12"), std::string::npos);
    EXPECT_TRUE(first.Items().Cells().empty()) << "an empty item list makes no cells";
}

TEST_F(FirstChTest, TheItemCellsAreMadeOnceWithTheirQualitiesAndOpenTheTips) {
    // Three ids are configured but 4444 has no item row, so two cells are expected.
    FirstChConfig({{1001, 2}, {5, 1}, {4444, 1}});
    FirstChLogic first;
    Load(first, "FirstCh");
    first.SetVisible(true);
    ASSERT_EQ(first.Items().Cells().size(), 2u) << "an item id without a row is skipped";
    // Keeps each cell's node address and quality, because equal names or counts after reopening
    // would not prove that the cells were reused.
    std::vector<std::pair<stage::SceneNode*, std::int32_t>> seen;
    for (const auto& [key, ref] : first.Items().Cells()) {
        ASSERT_NE(ref.Get(), nullptr);
        EXPECT_EQ(ref.Get()->Name(), std::to_string(key));
        EXPECT_TRUE(ref.Get()->ActiveSelf());
        const auto& item = first.Items().Items().at(key);
        EXPECT_GE(item->m_nQuality, 1);
        EXPECT_LE(item->m_nQuality, 7);
        seen.emplace_back(ref.Get(), item->m_nQuality);
    }
    first.SetVisible(false);
    // The new list has one other item. Had reopening rebuilt the cells, their number, addresses or
    // qualities would differ from those noted in seen.
    FirstChConfig({{7, 1}});
    first.SetVisible(true);
    std::size_t i = 0;
    for (const auto& [key, ref] : first.Items().Cells()) {
        EXPECT_EQ(ref.Get(), seen[i].first) << "the same cells";
        EXPECT_EQ(first.Items().Items().at(key)->m_nQuality, seen[i].second) << "the same drawn quality";
        ++i;
    }
    EXPECT_FALSE(Shown("FirstCh/Table_Show/ShowItem")) << "the template stays hidden";
}

TEST_F(FirstChTest, TheRechargeButtonRecordsItsStep) {
    FirstChConfig({});
    FirstChLogic first;
    Load(first, "FirstCh");
    first.SetVisible(true);
    rc.SetVisible(false);
    CommonDefine::m_bComCore = true;
    CommonDefine::m_bComCore1 = true;
    // The message list is shared by the whole process. It is emptied before the presses so that
    // the count below covers this test only, and emptied again at the end, after the last use of
    // step, which points into it.
    auto& steps = MsgMgrInstance::GetInstance().m_lstCheckMsg;
    steps.Clear();
    const bool openRc = LogicCommon::IsOpenRc();
    LogicCommon::IsOpenRc(false);
    Click("FirstCh/Button_FirstCh");
    EXPECT_FALSE(rc.IsShow()) << "recharge closed";
    LogicCommon::IsOpenRc(true);
    Click("FirstCh/Button_FirstCh");
    EXPECT_TRUE(rc.IsShow());
    // Two presses leave one entry, so the press made while recharge was closed recorded nothing.
    ASSERT_EQ(steps.Count(), 1);
    const auto* step = dynamic_cast<Msg_C_S_ComCore_StepsEx1*>(steps[0].get());
    ASSERT_NE(step, nullptr);
    EXPECT_NE(step->szSteps.find("mai"), std::string::npos) << step->szSteps;
    steps.Clear();
    LogicCommon::IsOpenRc(openRc);
}

class CreateGiftTest : public RewardScreensTest {
protected:
    void SetUp() override {
        RewardScreensTest::SetUp();
        CommonXML& xml = CommonXML::Instance();
        // 960 is the counter of the create step and 961 that of the reward step; the tests move
        // them to play the server's part. Both ids and the three items are in place before the
        // screen is loaded, and the screen starts hidden so that each test decides when it opens.
        xml.m_nCreateGiftVar = 960;
        xml.m_nCreateGiftRewardVar = 961;
        xml.m_dicCreateGiftItem.Clear();
        for (int id : {1001, 5, 7}) xml.m_dicCreateGiftItem.Set(id, 1);
        Load(gift, "CreateGift");
        gift.SetVisible(false);
    }
    // Being a member, the screen is destroyed only after TearDown has run, unlike the screens that
    // other tests keep as locals.
    CreateGiftLogic gift;
};

TEST_F(CreateGiftTest, ACounterOfMinusOneCountsAsSet) {
    // Any positive value and exactly -1 count as set. The -2 row shows that this is not a test for
    // non-zero.
    for (const auto& [value, set] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {7, true}, {-1, true},
                                                                          {-2, false}}) {
        Counter(960, value);
        EXPECT_EQ(CreateGiftLogic::IsSet(960), set) << value;
    }
}

TEST_F(CreateGiftTest, CreatingSendsOneRequestAndThenTheButtonIsHiddenForGood) {
    gift.SetVisible(true);
    EXPECT_TRUE(Enabled("CreateGift/Button_CreateGift"));
    EXPECT_FALSE(Enabled("CreateGift/Button_GiftReward"));
    Click("CreateGift/Button_GiftReward");
    EXPECT_EQ(TakeTips(), Log{"row1127"}) << "reward before create";
    // The lock is taken before the presses, so the one request sent proves that it does not hold
    // this button back. The second press is stopped by the button's disabled state.
    LogicCommonNet::IsLock(true);
    Click("CreateGift/Button_CreateGift");
    Click("CreateGift/Button_CreateGift");
    EXPECT_EQ(Sent("1IX"), (Log{"326|1IX=0"})) << "the first press disables the button; the lock is not looked at";
    EXPECT_FALSE(Enabled("CreateGift/Button_CreateGift"));

    Counter(960, -1);
    // The button is still disabled from the first press, yet the handler answers with a tip, so
    // the set counter is looked at before the button's state.
    Click("CreateGift/Button_CreateGift");
    EXPECT_EQ(TakeTips(), Log{"row1129"});
    gift.SetVisible(false);
    gift.SetVisible(true);
    EXPECT_FALSE(Shown("CreateGift/Button_CreateGift"));
    EXPECT_TRUE(Enabled("CreateGift/Button_GiftReward"));
    // Putting the counter back to 0 and reopening shows that opening can hide the button but does
    // not bring it back.
    Counter(960, 0);
    gift.SetVisible(false);
    gift.SetVisible(true);
    EXPECT_FALSE(Shown("CreateGift/Button_CreateGift")) << "a hidden button is not shown again";
}

TEST_F(CreateGiftTest, TheRewardChecksTheBagAndIsTakenOnce) {
    Counter(960, 1);
    gift.SetVisible(true);
    EXPECT_EQ(gift.Items().Cells().size(), 3u);
    // Three gift items against a bag limit of 2 fail the check; the limit of 10 further down lets
    // the same press through. The bag check adds a tip of its own first, which is why only the
    // last one is compared.
    CommonXML::Instance().m_nBagMaxCount = 2;
    Click("CreateGift/Button_GiftReward");
    const Log tips = TakeTips();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "row49") << "after the bag's own tip";
    EXPECT_TRUE(TakeQueued().empty());
    CommonXML::Instance().m_nBagMaxCount = 10;
    LogicCommonNet::IsLock(true);
    Click("CreateGift/Button_GiftReward");
    EXPECT_EQ(Sent("1IX"), (Log{"327|1IX=0"}));
    EXPECT_TRUE(Enabled("CreateGift/Button_GiftReward")) << "stays enabled while the request runs";

    // A set reward counter turns the next press into a tip at once, but the button disappears only
    // when the screen is opened again.
    Counter(961, 2);
    Click("CreateGift/Button_GiftReward");
    EXPECT_EQ(TakeTips(), Log{"row1128"});
    gift.SetVisible(false);
    gift.SetVisible(true);
    EXPECT_FALSE(Shown("CreateGift/Button_GiftReward"));

    // Without configured counters the buttons do nothing.
    CommonXML::Instance().m_nCreateGiftVar = 0;
    // Only the create counter's id was zeroed; 961 is still configured. Even so both requests
    // return without a tip or a message. They are called directly because the reward button is
    // hidden by now.
    gift.ReqStartCreateGift();
    gift.ReqStartGiftReward();
    EXPECT_TRUE(TakeTips().empty());
    EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(CreateGiftTest, TheRepliesShowTheirTipsAndReleaseTheLock) {
    const std::pair<int, Log> creates[] = {{0, {}}, {2, {"row1129"}}, {1, {}}};
    for (const auto& [result, tips] : creates) {
        // The lock is taken again in every round, so each result code has to release it itself,
        // including codes without a tip such as 3.
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(Result<Msg_S_C_Ack_CreateGiftResult>(result));
        EXPECT_EQ(TakeTips(), tips) << result;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << result;
    }
    const std::pair<int, Log> rewards[] = {{0, {}}, {1, {"row1128"}}, {2, {"row1127"}}, {4, {"row49"}}, {3, {}}};
    for (const auto& [result, tips] : rewards) {
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(Result<Msg_S_C_Ack_RewardCreateGift>(result));
        EXPECT_EQ(TakeTips(), tips) << result;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << result;
    }
    for (int i = 0; i < 2; ++i) {
        LogicCommonNet::IsLock(true);
        // The handlers are called directly here because the router takes a message by reference
        // and could not pass on a null.
        if (i == 0) CreateGiftNet::Instance().AckCreateGiftResult(nullptr);
        if (i == 1) CreateGiftNet::Instance().AckRewardCreateGift(nullptr);
        EXPECT_FALSE(LogicCommonNet::IsLock()) << "also without a message";
    }
}

TEST_F(CreateGiftTest, ACellOpensTheItemTipsOnlyForANameThatNamesItsItem) {
    gift.SetVisible(true);
    ItemInfoTipsLogic itemTips;
    Load(itemTips, "ItemInfoTips");
    itemTips.SetVisible(false);
    const auto& [key, ref] = *gift.Items().Cells().begin();
    stage::SceneNode* cell = ref.Get();
    // A click finds its item by parsing the cell's node name. The name is spoiled first and then
    // set back to the item's key, and the same cell opens the tips. The last check compares
    // pointers, so the tips show the very item the gift list holds.
    cell->SetName("x12");
    UIMessageManager::GetInstance().OnClick(cell);
    EXPECT_FALSE(itemTips.IsShow()) << "a name that does not parse opens nothing";
    cell->SetName(std::to_string(key));
    UIMessageManager::GetInstance().OnClick(cell);
    EXPECT_TRUE(itemTips.IsShow());
    EXPECT_EQ(itemTips.CurICharItem(), gift.Items().Items().at(key));
}

}  // namespace
