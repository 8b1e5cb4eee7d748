// Redeem codes: which request a code goes out as, the three replies, and
// the result queue that shows accepted codes and purchases one box at a
// time and only in play, including a queue box another box replaced.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tervalo/Messages/MsgAckCardItem.h"
#include "Tervalo/Messages/Msg_C_S_ActiveRewardInfo.h"
#include "Tervalo/Messages/Msg_C_S_ReqUsePropsCard1.h"
#include "Tervalo/Messages/Msg_S_C_AckUsePropsCard.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ActiveRewardInfo.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "tests/Tervalo/Shops/ShopsTestSupport.h"
#include "tests/Tervalo/Network/RouterOwners.h"

namespace {

// Each is three bytes in UTF-8, so ten of them take 30 bytes but count 10. A length taken in bytes
// would pass the limit of 20 and choose the wrong request.
const std::string kHan = "\xE4\xB8\xAD";       // one UTF-16 unit
// Four bytes and a single code point, but a surrogate pair in UTF-16. Counting code points would
// make 18 letters and one emoji 19 instead of 20.
const std::string kEmoji = "\xF0\x9F\x98\x80";  // two UTF-16 units

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Replies are handed to ExchNet directly, or through the router in the last test, and the outcome
// is read from the message box and the send queue. Refusals and short-code results open their box
// at once, while accepted cards and purchases wait in ExchData's queue until the game is in play.
// Frames have to be run for that queue to move. Tests that expect a box for an accepted card
// therefore create a role, set the game state and then step frames.
class ExchNetTest : public shopstest::ShopsFixture {
protected:
    void SetUp() override {
        ShopsFixture::SetUp();
        ExchNet::Install();
    }
    static void CardError(std::int32_t type) {
        Msg_S_C_AckUsePropsCard msg;
        msg.ePCardType = type;
        EXPECT_TRUE(ExchNet::Instance().ProcessMsg(msg));
    }
    // Hands the result back unchecked, because the same reply is refused without a main role and
    // handled with one.
    static bool ShortResult(std::int32_t result, const std::string& text = "") {
        Msg_S_C_Ack_ActiveRewardInfo msg;
        msg.nResult = result;
        msg.szText = text;
        return ExchNet::Instance().ProcessMsg(msg);
    }
    static bool Accepted() {
        MsgAckCardItem msg;
        return ExchNet::Instance().ProcessMsg(msg);
    }
    // The queue's boxes as the player sees them: confirm each in turn.
    std::vector<std::string> ConfirmAll(int frames = 20) {
        std::vector<std::string> seen;
        // One frame and at most one box per round, since the next box needs further frames after a
        // confirm. The fixed number of rounds also ends the loop when the queue is empty.
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (BoxShown()) {
                seen.push_back(BoxTitle() + "|" + BoxText());
                Confirm();
            }
        }
        return seen;
    }
};

TEST_F(ExchNetTest, ACodeGoesByItsUtf16LengthAndNeverWaitsForTheLock) {
    MakeRole();
    role->OnlyID(77001);
    // Stays taken for the whole table, so each message found below was sent in spite of it.
    LogicCommonNet::IsLock(true);
    struct Case {
        std::string code;
        int type;  // 0: nothing sent
    };
    // The limit is 20 units: 19 go out as type 9 and 20 as type 8. With an emoji, 18 + 2 = 20
    // gives type 8 and 17 + 2 = 19 gives type 9. An empty code or one with a percent sign is not
    // sent.
    const Case cases[] = {
        {"", 0},
        {"ABC%DEF", 0},
        {Repeat("A", 19), 9},
        {Repeat("A", 20), 8},
        {Repeat(kHan, 10), 9},          // ten CJK characters count 10
        {Repeat(kHan, 20), 8},
        {Repeat("A", 18) + kEmoji, 8},  // an emoji counts 2
        {Repeat("A", 17) + kEmoji, 9},
    };
    for (const Case& c : cases) {
        ExchNet::Instance().ReqCardMsg(c.code);
        const auto sent = TakeQueued();
        if (c.type == 0) {
            EXPECT_TRUE(sent.empty()) << c.code;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.code;
        EXPECT_EQ(sent[0]->m_sMsgHead.m_stMsgType, c.type) << c.code;
        if (c.type == 9) {
            // The short form carries the code alone. The long form adds the role's id, 77001 here,
            // and a zero.
            EXPECT_EQ(msgtest::Slots(*sent[0], "1RO"), "9|1RO=" + c.code);
        } else {
            EXPECT_EQ(msgtest::Slots(*sent[0], "1ID 2OD 3OD"), "8|1ID=" + c.code + "|2OD=77001|3OD=0");
        }
    }
}

TEST_F(ExchNetTest, RefusedCodesShowTheirRowAtOnceUnderTheWarningTitle) {
    for (int type = 1; type <= 7; ++type) {
        CardError(type);
        EXPECT_TRUE(BoxShown()) << type;
        EXPECT_EQ(BoxTitle(), "row57");
        // Types 1 to 7 map to rows 92 to 98, so type 2 shows row93. Type 99 stands outside this
        // sum and has row99.
        EXPECT_EQ(BoxText(), "row" + std::to_string(91 + type)) << type;
        Confirm();
    }
    CardError(99);
    EXPECT_EQ(BoxText(), "row99");
    Confirm();
    // Values without a row are still reported as handled, as CardError checks, but open no box.
    for (int type : {0, 8, -1, 100}) {
        CardError(type);
        EXPECT_FALSE(BoxShown()) << type;
    }
}

TEST_F(ExchNetTest, ShortCodeResultsShowTheirBoxOnlyWithAMainRole) {
    EXPECT_FALSE(ShortResult(0, "T"));
    EXPECT_FALSE(Accepted());
    EXPECT_FALSE(BoxShown());
    // Without a role the accepted card is dropped and not kept, so it cannot turn up once a role
    // exists.
    EXPECT_TRUE(ExchData::Instance().m_lstWaitShow.empty());

    MakeRole();
    EXPECT_TRUE(ShortResult(0, "T"));
    EXPECT_EQ(BoxTitle(), "row91");
    EXPECT_EQ(BoxText(), "got T!");
    Confirm();
    // Results 1 and 2 share a row and 5 has its own. The remaining ones, tried with 3 and -7, fall
    // back to row282.
    const std::pair<int, std::string> errors[] = {
        {1, "row93"}, {2, "row93"}, {5, "row95"}, {3, "row282"}, {-7, "row282"}};
    for (const auto& [result, text] : errors) {
        EXPECT_TRUE(ShortResult(result));
        EXPECT_EQ(BoxTitle(), "row57") << result;
        EXPECT_EQ(BoxText(), text) << result;
        Confirm();
    }
}

TEST_F(ExchNetTest, AcceptedCodesWaitForPlayAndOpenOneAfterAnother) {
    MakeRole();
    State(GameMain::eLoading);
    EXPECT_TRUE(Accepted());
    EXPECT_TRUE(Accepted());
    // Running frames while loading shows that the queue is held back by the game state and not by
    // a lack of frames.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(BoxShown());

    State(GameMain::eGame);
    Frame();  // the queue starts
    Frame();  // its first box opens
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxTitle(), "row91");
    EXPECT_EQ(BoxText(), "Card [ff0000]1[-]:row91");
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(BoxText(), "Card [ff0000]1[-]:row91");  // the second waits for the first

    // A purchase credited while the card box is open comes after it.
    ExchData::Instance().AddWaitInfo("bought", "a pack", "", false);
    // Asking the queue to show while a box is open does not replace that box. The purchase takes
    // its place behind the second card.
    ExchData::Instance().ShowWaitInfo(false);
    EXPECT_EQ(ConfirmAll(), (std::vector<std::string>{"row91|Card [ff0000]1[-]:row91",
                                                      "row91|Card [ff0000]2[-]:row91", "bought|a pack"}));

    // The card number goes on rising; a price is shown in its own form.
    ExchData::Instance().AddWaitInfo("t", "info", "6.00", true);
    ExchData::Instance().ShowWaitInfo(false);
    // The purchase added without the card flag used up no number, so the card after 1 and 2 is 3.
    EXPECT_EQ(ConfirmAll(), (std::vector<std::string>{"t|Card [ff0000]3[-]:价值 [00ff00]6.00[-],info"}));
}

TEST_F(ExchNetTest, AQueueBoxReplacedByAnotherBoxOpensAgainAfterIt) {
    MakeRole();
    State(GameMain::eGame);
    EXPECT_TRUE(Accepted());
    EXPECT_TRUE(Accepted());
    Frame();
    ASSERT_EQ(BoxText(), "Card [ff0000]1[-]:row91");

    // Type 4 gives row 91 + 4 = 95, and a refusal opens at once even over a box of the queue.
    CardError(4);  // a refusal arrives and takes the box's place
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(BoxText(), "row95");  // the queue does not hide it
    Confirm();

    // The replaced card comes back first, then the rest and later results.
    ExchData::Instance().AddWaitInfo("bought", "a pack", "", false);
    ExchData::Instance().ShowWaitInfo(false);
    // The replaced card comes back with its old number 1, so opening it again does not count as a
    // new card.
    EXPECT_EQ(ConfirmAll(), (std::vector<std::string>{"row91|Card [ff0000]1[-]:row91",
                                                      "row91|Card [ff0000]2[-]:row91", "bought|a pack"}));
    // The queue has run dry and is ready for a new start. Without this the next accepted card
    // would wait for a box that is no longer there.
    EXPECT_TRUE(ExchData::Instance().m_bCanShow);
    EXPECT_TRUE(Accepted());
    EXPECT_EQ(ConfirmAll(), (std::vector<std::string>{"row91|Card [ff0000]3[-]:row91"}));
}

TEST_F(ExchNetTest, TheRouterHoldsAcceptedCodesWhileAWorldLoadsAndTheQueueShowsThemInPlay) {
    MakeRole();
    JasonMsgRouter& router = JasonMsgRouter::Instance();
    routertest::InstallGameOwners();
    State(GameMain::eLoading);
    for (int i = 0; i < 2; ++i) {
        auto accepted = NetworkUtility::CreateMsg<MsgAckCardItem>(MsgAckCardItem::kMsgType);
        ASSERT_NE(accepted, nullptr);
        router.ProcessJasonMsg(*accepted);
    }
    auto refused = NetworkUtility::CreateMsg<Msg_S_C_AckUsePropsCard>(Msg_S_C_AckUsePropsCard::kMsgType);
    refused->ePCardType = 2;
    router.ProcessJasonMsg(*refused);  // not held: shown at once
    EXPECT_EQ(BoxText(), "row93");
    Confirm();
    for (int i = 0; i < 3; ++i) {
        router.Update(0.0f, 0.02f);
        Frame();
    }
    // The list is still empty although the router was updated, so during loading the cards are
    // held in the router and have not reached the queue.
    EXPECT_TRUE(ExchData::Instance().m_lstWaitShow.empty());
    EXPECT_FALSE(BoxShown());

    State(GameMain::eGame);
    std::vector<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        // The router is updated before the frame, so cards it releases are in the queue when the
        // frame runs. They come out in the order they arrived.
        router.Update(0.0f, 0.02f);
        Frame();
        if (BoxShown()) {
            seen.push_back(BoxText());
            Confirm();
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Card [ff0000]1[-]:row91", "Card [ff0000]2[-]:row91"}));
}

}  // namespace
