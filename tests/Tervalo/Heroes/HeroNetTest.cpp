// The hero-development requests (their lock rules, fixed material slots and
// bodies as python3's json reads them) and the 28 replies (release on every
// path, result texts, effects), with the hero-added reply's compressed body
// made by python3's zlib.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Tervalo/Messages/MSG_S_C_AckAddHero.h"
#include "Tervalo/Messages/Msg_C_S_ReqAddHeroPoint.h"
#include "Tervalo/Messages/Msg_C_S_ReqCoverEnd.h"
#include "Tervalo/Messages/Msg_C_S_ReqEventSpeItemMake.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroUpgrade.h"
#include "Tervalo/Messages/Msg_C_S_ReqResetGenius.h"
#include "Tervalo/Messages/Msg_C_S_ReqSkillLvUpStar.h"
#include "Tervalo/Messages/Msg_C_S_ReqSkillQualityLvUp.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryAddXueWei.h"
#include "Tervalo/Messages/Msg_C_S_ReqTuPoSkillStart.h"
#include "Tervalo/Messages/Msg_C_S_Req_CustomSkill.h"
#include "Tervalo/Messages/Routes/HeroNetRoutes.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Shops/FirstChLogic.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"
#include "tests/Tervalo/UI/TypedNamesSupport.h"

namespace herodatatest {

// Adds to DetailFixture the text, hero and skill rows that the expected tips are built from. The
// tests compare whole tip strings, so changing a text, "Lin" or "Palm" here changes what several
// of them must expect.
class HeroNetTest : public DetailFixture {
protected:
    void SetUp() override {
        DetailFixture::SetUp();
        // Short texts stand in for the table's own, keyed by the id a reply looks up. Those with
        // {0}, {1}, {2} are filled in by the handler: 621 with Lin, Palm and 2 gives "Lin Palm
        // tier 2".
        tablefixture::Install<CStringTable, CStringTableFixture>(
            {{{"m_nID", "265"}, {"m_strInfo", "on a trip"}},   {{"m_nID", "282"}, {"m_strInfo", "data error"}},
             {{"m_nID", "291"}, {"m_strInfo", "no skill"}},    {{"m_nID", "293"}, {"m_strInfo", "no point"}},
             {{"m_nID", "288"}, {"m_strInfo", "not met"}},     {{"m_nID", "585"}, {"m_strInfo", "main ages"}},
             {{"m_nID", "586"}, {"m_strInfo", "heroes age"}},  {{"m_nID", "621"}, {"m_strInfo", "{0} {1} tier {2}"}},
             {{"m_nID", "683"}, {"m_strInfo", "{0} opens {1}"}}, {{"m_nID", "956"}, {"m_strInfo", "from level {0}"}},
             {{"m_nID", "915"}, {"m_strInfo", "quality"}},     {{"m_nID", "1231"}, {"m_strInfo", "has a pet"}}});
        tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_strName", "Lin"}}});
        tablefixture::Install<CSkillTable, CSkillTableFixture>(
            {{{"m_nID", "300"}, {"m_strName", "Palm"}, {"m_strType", "WaiGong"}, {"m_strChildType", "JianFa"}}});
    }
    // Taken before and after a reply to tell a new tip from one an earlier reply left in the
    // queue, which LastTip() alone can't do.
    std::size_t TipCount() const { return tips.Queue().size(); }
};

// Follows the stored kind, the lock and the kind's button through two requests. The three are
// separate: the lock can drop while the button stays disabled, and the kind outlives both.
TEST_F(HeroNetTest, ThePendingOperationSendsOneRequestUntilTheLockDrops) {
    // eOpe_Max is the kind before any request has been made.
    EXPECT_EQ(Net().CurOpeType(), eOpe_Max);
    EXPECT_TRUE(Net().ReqLevelUpSkill(1, 300));
    EXPECT_FALSE(Net().ReqLevelUpSkill(1, 300)) << "the second tap finds the lock";
    // One number for two calls: the refused call returned before it queued anything.
    EXPECT_EQ(TakeNumbers(), std::vector<int>{26});
    EXPECT_EQ(Net().CurOpeType(), eOpe_LevelUpSkill);
    EXPECT_FALSE(Enabled("Button_LevelUp")) << "the detail screen's button of the operation";
    // No reply arrives here; 2.1 in the second argument is enough for the lock to run out.
    LogicCommonNet::Update(0.0f, 2.1f);
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "dropped by itself";
    // The third argument picks the stored kind: true stores eOpe_CancelHeroCurSkill, and with it
    // which button is disabled.
    EXPECT_TRUE(Net().ReqSetHeroCurSkill(1, 300, true));
    EXPECT_EQ(Net().CurOpeType(), eOpe_CancelHeroCurSkill);
    EXPECT_FALSE(Enabled("Button_CanCleUseSkill"));
    // Releases by the stored kind, which is now the cancel one. So Button_CanCleUseSkill comes
    // back, while Button_LevelUp, disabled by the earlier request, is not touched.
    Net().SetOpeTypeLock(false);
    EXPECT_TRUE(Enabled("Button_CanCleUseSkill"));
    EXPECT_FALSE(Enabled("Button_LevelUp")) << "a lock that dropped by itself leaves the button to the screen's frame";
}

// With true as the last argument these two requests leave the lock free, so a request made by a
// timer doesn't hold up the player's own. The kind is stored all the same.
TEST_F(HeroNetTest, TimeOutRequestsStoreTheirKindWithoutTheLock) {
    EXPECT_TRUE(Net().ReqTryAddCurXueWei(1, true));
    EXPECT_EQ(Net().CurOpeType(), eOpe_TryAddXueWei);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // Puts the kind back to its start value, so that the next check shows ReqCoverEnd storing
    // eOpe_TryAddXueWei itself and not the value left by the call above.
    Net().CurOpeType(eOpe_Max);
    EXPECT_TRUE(Net().ReqCoverEnd(1, 7, true));
    EXPECT_EQ(Net().CurOpeType(), eOpe_TryAddXueWei);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(Enabled("Button_Finish")) << "Button_Finish left as it is";
    // The same request with false does take the lock, which is what refuses the repeat that
    // follows.
    EXPECT_TRUE(Net().ReqCoverEnd(1, 7, false));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_FALSE(Net().ReqCoverEnd(1, 7, false)) << "nothing queued: the hero is not marked waiting";
    // One 25 and two 103s for the three accepted calls; the refused fourth adds none.
    EXPECT_EQ(TakeNumbers(), (std::vector<int>{25, 103, 103}));
}

// The server gets lists of a fixed length: ten materials for a quality level-up, four for a star
// level-up. Shorter lists are filled up with 0 and longer ones are cut at the end.
TEST_F(HeroNetTest, MaterialSlotsHaveTheirFixedCounts) {
    const std::vector<std::int64_t> twelve{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    Net().ReqSkillQualityLvUp({1, 2, 3});
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "the lock is taken after queueing";
    // No reply comes in this test, so the lock is dropped by hand and the next request starts with
    // it free.
    LogicCommonNet::IsLock(false);
    Net().ReqSkillQualityLvUp(twelve);
    LogicCommonNet::IsLock(false);
    Net().ReqSkillLvUpStar(1, 300, {});
    const auto quality = Sent<Msg_C_S_ReqSkillQualityLvUp>();
    ASSERT_EQ(quality.size(), 2u);
    // Three ids and seven zeros make the ten slots.
    EXPECT_EQ(quality[0]->lstSkillMat, (std::vector<std::int64_t>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0}));
    // Of the twelve ids the first ten go out in their order; 11 and 12 are dropped.
    EXPECT_EQ(quality[1]->lstSkillMat, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_EQ(Sent<Msg_C_S_ReqSkillLvUpStar>().size(), 1u);
    // An empty list still fills the four slots here, unlike ReqTuPoSkill and ReqResetGenius, whose
    // empty lists go out as null.
    EXPECT_EQ(Sent<Msg_C_S_ReqSkillLvUpStar>()[0]->lstSkillMat, (std::vector<std::int64_t>{0, 0, 0, 0}));
    EXPECT_EQ(twelve.size(), 12u) << "the caller's list unchanged";
    // Empties the queue, so that the emptiness check at the end speaks only of the refused
    // requests below.
    TakeNumbers();

    // A custom skill is refused with two materials and also with three when one of them is 0. The
    // next test sends {5, 6, 7}, which passes.
    Data().m_lstCustomSkillMat = {5, 7};
    EXPECT_FALSE(Net().ReqStartCustomSkill());
    Data().m_lstCustomSkillMat = {5, 0, 7};
    EXPECT_FALSE(Net().ReqStartCustomSkill());
    // Refused for item id 0, then for an empty material list, and below for a held lock with
    // arguments that are otherwise filled in.
    EXPECT_FALSE(Net().ReqEventSpeItemMake(0, {1}));
    EXPECT_FALSE(Net().ReqEventSpeItemMake(9, {}));
    LogicCommonNet::IsLock(true);
    EXPECT_FALSE(Net().ReqEventSpeItemMake(9, {1}));
    LogicCommonNet::IsLock(false);
    EXPECT_TRUE(TakeNumbers().empty());
    // A refused request must not leave the lock held, since no reply would come to release it.
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

// Queues fourteen requests and compares the bodies in the order of the calls. A request added here
// needs its expected line at the same position in the list.
TEST_F(HeroNetTest, TheBodiesAsPythonsJsonReadsThem) {
    Data().SelOnlyID(0);
    Hero({}, 77);
    // ReqStartCustomSkill takes no hero argument: the "77" in its body comes from this selection,
    // and its materials from m_lstCustomSkillMat.
    Data().SelOnlyID(77);
    Data().m_lstCustomSkillMat = {5, 6, 7};
    EXPECT_TRUE(Net().ReqStartCustomSkill());
    LogicCommonNet::IsLock(false);
    Net().ReqHeroUpgrade(77, {3, 4});
    LogicCommonNet::IsLock(false);
    // Nine counts, one for each position: 3 at index 2 and 1 at index 8 become [0, 0, 3, 0, 0, 0,
    // 0, 0, 1] in the body.
    std::array<std::int32_t, 9> points{};
    points[2] = 3;
    points[8] = 1;
    Net().ReqAddHeroPoint(77, points);
    LogicCommonNet::IsLock(false);
    // One material out of three slots: the two unused ones are written as null, not as "0" like
    // the unused slots of the star and quality requests.
    Net().ReqTuPoSkill(77, 300, {21});
    LogicCommonNet::IsLock(false);
    Net().ReqTuPoSkill(77, 300, {});
    LogicCommonNet::IsLock(false);
    // Two ids are filled up with 0 to eight entries, written as plain numbers, while the material
    // ids are written as quoted strings.
    Net().ReqResetGenius(77, {11, 12});
    LogicCommonNet::IsLock(false);
    Net().ReqResetGenius(77, {});
    LogicCommonNet::IsLock(false);
    Net().ReqSkillLvUpStar(77, 300, {8});
    Net().ReqSkillQualityLvUp({8, 9});
    LogicCommonNet::IsLock(false);
    Net().ReqEventSpeItemMake(4, {8});
    LogicCommonNet::IsLock(false);
    // The requests no screen sends yet.
    Net().ReqChangeHeroState(77, eHS_Fight);
    LogicCommonNet::IsLock(false);
    // These three follow each other with no release of the lock between them, and all three still
    // go out.
    Net().ReqTuPoSkillOver(77, 300);
    Net().ReqRestoreInjury(77, 5);
    Net().ReqHeroTuPoSpeed(77, 300, 6);
    std::vector<std::string> decoded;
    for (const auto& m : msgtest::TakeQueued()) decoded.push_back(bodies::BodyPairs(*m));
    const std::vector<std::string> expected{
        "1MD=[\"5\", \"6\", \"7\"] 2HD=\"77\"",
        "1HD=\"77\" 2DD=[\"3\", \"4\"]",
        "1HD=\"77\" 2BR=[0, 0, 3, 0, 0, 0, 0, 0, 1]",
        "1HD=\"77\" 2SD=\"300\" 3MD=[\"21\", null, null]",
        "1HD=\"77\" 2SD=\"300\" 3MD=null",  // an empty list is not written
        "1HD=\"77\" 2LD=[11, 12, 0, 0, 0, 0, 0, 0]",
        "1HD=\"77\" 2LD=null",
        "1HD=\"77\" 2SD=\"300\" 3ST=[\"8\", \"0\", \"0\", \"0\"]",
        "1ST=[\"8\", \"9\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\"]",
        "1MD=\"4\" 2ID=[\"8\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\"]",
        "1OD=\"77\" 2HE=\"1\"",
        "1HD=\"77\" 2SD=\"300\"",
        "1HD=\"77\" 2ID=\"5\"",
        "1HD=\"77\" 2SD=\"300\" 3ID=\"6\"",
    };
    // Stops the test on a differing count, because the loop below indexes both lists by the same
    // i.
    ASSERT_EQ(decoded.size(), expected.size());
    // BodyPairs ends its text with a line break, which the expected strings leave out.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(decoded[i], expected[i] + "\n") << i;
}

// ---- replies

enum class Rel { Op, Lock, None };

// One reply of the release test. Op means that the lock drops and the button of the stored kind is
// enabled again; Lock means that only the lock drops and the button stays disabled; None means
// that the lock stays held.
struct ReplyCase {
    int number;
    Rel release;
    std::function<void(HeroNet&, std::int32_t result)> deliver;  // with that result code
};

// Builds a reply, lets the caller fill it and hands it straight to HeroNet, without the decoding
// and routing the hero-added tests go through. M has to be named at the call, because it can't be
// deduced from a lambda passed as a std::function.
template <class M>
void DeliverWith(HeroNet& net, std::function<void(M&)> fill) {
    M msg;
    fill(msg);
    net.ProcessMsg(msg);
}

// Makes the deliver function of a ReplyCase. The arguments are pasted as statements inside the
// inner lambda, so they can use its m (the message) and r (the result code). A reply with no
// result code passes (void)r in that place, and (void)m keeps the compiler quiet when no member is
// set.
#define REPLY(M, RESULT_FIELD, ...)                                                         \
    [](HeroNet& net, std::int32_t r) {                                                      \
        DeliverWith<M>(net, [r](M& m) {                                                     \
            (void)m;                                                                        \
            RESULT_FIELD;                                                                   \
            __VA_ARGS__;                                                                    \
        });                                                                                 \
    }

// Delivers each of the 28 replies with the hero there or not, the role there or not, and three
// result codes: 2 x 2 x 3 x 28 = 336 deliveries. An early return in a handler that skips its
// release would leave the game locked, and shows up here with the number and the case in the
// message.
TEST_F(HeroNetTest, EveryReplyReleasesOnEveryPath) {
    const std::vector<ReplyCase> cases{
        {1017, Rel::Op, REPLY(MSG_S_C_AckDeleteHero, m.m_nResult = r, m.m_lOnlyID = 1)},
        {1021, Rel::Op, REPLY(MSG_S_C_AckHeroUpgrade, m.m_nResult = r, m.m_lHeroOnlyID = 1)},
        {1022, Rel::Op, REPLY(MSG_S_C_AckAddHeroPoint, m.m_nResult = r, m.m_lHeroOnlyID = 1)},
        {1023, Rel::Op, REPLY(MSG_S_C_AckResetHeroPoint, m.m_nResult = r, m.m_lHeroOnlyID = 1)},
        {1024, Rel::Op, REPLY(MSG_S_C_AckTrySetCurXueWei, m.m_nResult = r, m.m_lHeroOnlyID = 1)},
        {1025, Rel::Op, REPLY(MSG_S_C_AckTryAddXueWei, m.m_nResult = r, m.m_lHeroOnlyID = 1)},
        {1026, Rel::Op, REPLY(MSG_S_C_AckLevelUpSkill, m.m_nResult = r, m.m_lHeroOnlyID = 1)},
        {1027, Rel::Op, REPLY(MSG_S_C_AckSetHeroCurSkill, m.m_nResult = r, m.m_lHeroOnlyID = 1)},
        {1039, Rel::Op, REPLY(MSG_S_C_AckChangeHeroState, m.m_nResult = r, m.m_lOnlyID = 1)},
        {1046, Rel::None, REPLY(MSG_S_C_AckAddHero, (void)r)},
        {1187, Rel::None, REPLY(Msg_S_C_SendHeroAge, (void)r)},
        {1188, Rel::None, REPLY(Msg_S_C_SendHeroHungry, (void)r)},
        {1189, Rel::None, REPLY(Msg_S_C_SendHeroInjury, (void)r, m.lOnlyID = 1)},
        {1191, Rel::None, REPLY(Msg_S_C_Ack_ActiveJingMai, (void)r, m.lHeroOnlyID = 1)},
        {1192, Rel::Op, REPLY(Msg_S_C_Ack_TuPoSkillStart, m.nResult = r, m.lHeroOnlyID = 1)},
        {1193, Rel::Op, REPLY(Msg_S_C_Ack_TuPoSkillOver, m.nResult = r, m.lHeroOnlyID = 1)},
        {1199, Rel::Op, REPLY(Msg_S_C_AckAddGrowPoint, m.nResult = r, m.lHeroOnlyID = 1)},
        {1200, Rel::None, REPLY(Msg_S_C_AckActiveGenius, (void)r, m.lHeroOnlyID = 1)},
        {1201, Rel::Op, REPLY(Msg_S_C_AckResetGenius, m.nResult = r, m.lHeroOnlyID = 1)},
        {1202, Rel::None, REPLY(Msg_S_C_SendPoint, (void)r, m.lHeroOnlyID = 1)},
        {1203, Rel::Op, REPLY(Msg_S_C_AckCover, m.nResult = r, m.lHeroOnlyID = 1)},
        {1204, Rel::Op, REPLY(Msg_S_C_AckCoverEnd, m.nResult = r, m.lHeroOnlyID = 1)},
        {1242, Rel::None, REPLY(Msg_S_C_AckLearnJingMai, m.nResult = r, m.lHeroOnlyID = 1)},
        {1250, Rel::None, REPLY(MSG_S_C_AckHeroTuPoSpeed, m.m_nResult = r, m.m_lHeroOnlyID = 1)},
        {1345, Rel::Lock, REPLY(Msg_S_C_Ack_SkillLvUpStar, m.nResult = r, m.lHeroOnlyID = 1)},
        {1517, Rel::Op, REPLY(Msg_S_C_Ack_HeroLock, (void)r, m.lHeroOnlyID = 1)},
        {2315, Rel::Lock, REPLY(Msg_S_C_Ack_SkillQualityLvUp, m.nResult = r)},
        {2319, Rel::Lock, REPLY(Msg_S_C_Ack_EventSpeItemMake, m.nResult = r)},
    };
    ASSERT_EQ(cases.size(), 28u);
    for (const bool heroThere : {false, true}) {
        for (const bool roleThere : {true, false}) {
            for (const std::int32_t result : {0, 1, 99}) {
                for (const ReplyCase& c : cases) {
                    // Each delivery starts with a fresh roster, because a reply may change or
                    // remove the hero the next one needs.
                    GameHeroMgr::ResetInstance();
                    if (heroThere) Hero({{300, 11}}, 1);
                    if (!roleThere) GameMain::ResetInstance();
                    else if (!GameMain::MainPlayer()) {
                        // Rebuilds the role only when there is no main player, as after the passes
                        // that reset GameMain. The old one is let go first.
                        role.reset();
                        Role();
                    }
                    // The state a reply finds after a request: lock held, a kind stored and that
                    // kind's button disabled. The kind is eOpe_ResetGenius for every reply, so the
                    // release is seen to go by the stored kind and not by the reply's number.
                    LogicCommonNet::IsLock(true);
                    Net().CurOpeType(eOpe_ResetGenius);
                    detail.RefeshBtn(eOpe_ResetGenius, true);
                    c.deliver(Net(), result);
                    const std::string at = std::to_string(c.number) + " result " + std::to_string(result) +
                                           (heroThere ? " hero" : " no hero") + (roleThere ? " role" : " no role");
                    EXPECT_EQ(LogicCommonNet::IsLock(), c.release == Rel::None) << at;
                    // Tells Op from Lock: after 1345 the lock is free but Button_ResetGenius is
                    // still disabled, after 1201 both are released.
                    EXPECT_EQ(Enabled("Button_ResetGenius"), c.release == Rel::Op) << at;
                    EXPECT_EQ(Net().CurOpeType(), eOpe_ResetGenius) << "no reply resets the kind: " << at;
                }
            }
        }
    }
}

// The same code can mean different things in different replies: 77 shows nothing for
// AckHeroUpgrade but "data error" for AckDeleteHero, and 4 shows nothing for AckChangeHeroState
// but "no point" for AckAddHeroPoint.
TEST_F(HeroNetTest, ResultTextsComeFromEachRepliesTable) {
    Hero({{300, 11}}, 1);
    struct Case {
        std::function<void(HeroNet&)> deliver;
        std::string tip;  // "" for none
    };
    // An empty tip means that the reply must add nothing to the queue, not that it adds an empty
    // text.
    const std::vector<Case> cases{
        {[](HeroNet& n) { DeliverWith<MSG_S_C_AckLevelUpSkill>(n, [](auto& m) { m.m_nResult = 2; }); }, ""},
        {[](HeroNet& n) { DeliverWith<MSG_S_C_AckLevelUpSkill>(n, [](auto& m) { m.m_nResult = 1; }); }, "no skill"},
        {[](HeroNet& n) { DeliverWith<MSG_S_C_AckChangeHeroState>(n, [](auto& m) { m.m_nResult = 4; }); }, ""},
        {[](HeroNet& n) { DeliverWith<MSG_S_C_AckChangeHeroState>(n, [](auto& m) { m.m_nResult = 5; }); }, ""},
        {[](HeroNet& n) { DeliverWith<MSG_S_C_AckHeroUpgrade>(n, [](auto& m) { m.m_nResult = 77; }); }, ""},
        {[](HeroNet& n) { DeliverWith<MSG_S_C_AckHeroUpgrade>(n, [](auto& m) { m.m_nResult = 31; }); }, "has a pet"},
        {[](HeroNet& n) { DeliverWith<MSG_S_C_AckDeleteHero>(n, [](auto& m) { m.m_nResult = 77; }); }, "data error"},
        {[](HeroNet& n) { DeliverWith<MSG_S_C_AckAddHeroPoint>(n, [](auto& m) { m.m_nResult = 4; }); }, "no point"},
        {[](HeroNet& n) { DeliverWith<Msg_S_C_Ack_SkillLvUpStar>(n, [](auto& m) { m.nResult = 13; }); }, "from level 10"},
        {[](HeroNet& n) { DeliverWith<Msg_S_C_Ack_SkillLvUpStar>(n, [](auto& m) { m.nResult = 77; }); }, ""},
        {[](HeroNet& n) { DeliverWith<Msg_S_C_Ack_TuPoSkillOver>(n, [](auto& m) { m.nResult = 3; }); }, ""},
        {[](HeroNet& n) { DeliverWith<Msg_S_C_Ack_TuPoSkillStart>(n, [](auto& m) { m.nResult = 11; }); }, "not met"},
        {[](HeroNet& n) { DeliverWith<Msg_S_C_SendHeroAge>(n, [](auto&) {}); }, "heroes age"},
    };
    // Fills the {0} of text 956, "from level {0}", for result 13 of the star level-up. The cases
    // only run in the loop below, so setting it here is early enough.
    CommonXML::Instance().m_nSkillStarLvUpLevel = 10;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::size_t before = TipCount();
        cases[i].deliver(Net());
        // The queue keeps the tips of earlier cases, so LastTip() counts only if the queue has
        // grown; otherwise the third case would read the second one's "no skill".
        EXPECT_EQ(TipCount() > before ? LastTip() : "", cases[i].tip) << "case " << i;
        EXPECT_LE(TipCount(), before + 1) << "case " << i;
    }
}

// The breakthrough-done tip names the main hero by its player's name and a
// made skill by its player's: both show as typed.
TEST_F(HeroNetTest, TheBreakthroughDoneTipShowsThePlayersAndTheMadeSkillsNamesAsTyped) {
    // Held by reference: the name written in the loop is the one the reply's tip reads.
    CCustomSkill& made = Custom(880001);
    const auto hero = Hero({{880001, 9}}, 1, 2);
    // The main hero's tip takes the role's name, which the loop sets, instead of the hero table's
    // "Lin".
    hero->IsMainHero(true);
    for (const std::string& name : typednames::Names()) {
        Role()->Name(name);
        made.strSkillName = name;
        // Set again on each round, because the reply clears the hero's breakthrough skill when it
        // is done.
        hero->GetHeroInfo().m_nTuPoSkillID = 880001;
        DeliverWith<Msg_S_C_Ack_TuPoSkillOver>(Net(), [](auto& m) {
            m.lHeroOnlyID = 1;
            m.nSkillID = 880001;
            m.nSkillLv = 11;
        });
        // Text 621 is "{0} {1} tier {2}", and both names are the same here, so a name that is
        // altered in either place breaks the match.
        EXPECT_EQ(typednames::Visible(LastTip()), name + " " + name + " tier 2") << LastTip();
        EXPECT_TRUE(typednames::Plain(LastTip())) << LastTip();
    }
}

// One hero goes through all the replies, so the steps depend on their order: the skill goes from 9
// to 10 and then to 11, and the cultivation set here must still be 50 after the breakthrough.
TEST_F(HeroNetTest, SuccessfulRepliesChangeTheHero) {
    const auto hero = Hero({{300, 9}}, 1, 2);
    hero->IsMainHero(true);
    hero->GetHeroInfo().SetXiuWei(4, 50);
    // 1026 and 1027 through HeroData.
    DeliverWith<MSG_S_C_AckLevelUpSkill>(Net(), [](auto& m) {
        m.m_lHeroOnlyID = 1;
        m.m_nSkillID = 300;
        m.m_nSkillLv = 10;
    });
    EXPECT_EQ(hero->GetSkillLevel(300), 10);
    EXPECT_TRUE(UIUpdate::Instance().NowUpdateAlert());
    DeliverWith<MSG_S_C_AckSetHeroCurSkill>(Net(), [](auto& m) {
        m.m_lHeroOnlyID = 1;
        m.m_nSkillID = 300;
        // The hero's use slots are 0 to 5, so 6 is the first value past the end.
        m.m_eSelType = 6;
    });
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(hero->GetSelSkill(slot), 0) << "slot 6 writes nothing";
    DeliverWith<MSG_S_C_AckSetHeroCurSkill>(Net(), [](auto& m) {
        m.m_lHeroOnlyID = 1;
        m.m_nSkillID = 300;
        m.m_eSelType = 2;
    });
    EXPECT_EQ(hero->GetSelSkill(2), 300);
    // 1199 with a type past the comprehension slots.
    DeliverWith<Msg_S_C_AckAddGrowPoint>(Net(), [](auto& m) {
        m.lHeroOnlyID = 1;
        m.nType = 12;
        m.nTotalPoint = 9;
        m.bGrow = false;
        m.nGeniusLv = 2;
    });
    // The genius level is taken over even though type 12 has no slot for its points.
    EXPECT_EQ(hero->GetGeniusLv(), 2);
    // 1193 with no added cultivation: the level and the tip, the cultivation kept.
    hero->GetHeroInfo().m_nTuPoSkillID = 300;
    // Shown first, so that the check after the reply proves that the reply hid it.
    Widget("Button_TuPoSpeed")->SetActive(true);
    DeliverWith<Msg_S_C_Ack_TuPoSkillOver>(Net(), [](auto& m) {
        m.lHeroOnlyID = 1;
        m.nSkillID = 300;
        m.nSkillLv = 11;
        m.nTotalXiuWei = 80;
    });
    EXPECT_EQ(hero->GetSkillLevel(300), 11);
    EXPECT_EQ(hero->GetTuPoSkillID(), 0);
    EXPECT_EQ(LastTip(), "Lin Palm tier 2") << "the row's name: the role has none";
    // The reply's total of 80 is not stored: without an added amount the old 50 stays.
    EXPECT_EQ(hero->GetHeroInfo().GetXiuWei(4), 50);
    EXPECT_FALSE(Widget("Button_TuPoSpeed")->ActiveSelf()) << "the speed-up hides";
    // 1024 and 1203 store the start time plus 1.
    DeliverWith<MSG_S_C_AckTrySetCurXueWei>(Net(), [](auto& m) {
        m.m_lHeroOnlyID = 1;
        m.m_nXueWeiID = 70;
        m.m_lStartTime = 1000;
    });
    EXPECT_EQ(hero->GetLevelUpXueWeiID(), 70);
    // 1000 in the reply becomes 1001 on the hero.
    EXPECT_EQ(hero->GetHeroInfo().m_lLevelUpXueWeiTime, 1001);
    DeliverWith<Msg_S_C_AckCover>(Net(), [](auto& m) {
        m.lHeroOnlyID = 1;
        m.nJingMaiID = 8;
        m.lStartTime = 2000;
    });
    // The cover reply writes its meridian id into the same field that held acupoint 70 above, so
    // the field may hold either kind of id.
    EXPECT_EQ(hero->GetLevelUpXueWeiID(), 8);
    EXPECT_EQ(hero->GetHeroInfo().m_lLevelUpXueWeiTime, 2001);
    // 1025 for an acupoint the table lacks: only the waiting mark clears.
    hero->m_bWaitServerMsg = true;
    DeliverWith<MSG_S_C_AckTryAddXueWei>(Net(), [](auto& m) {
        m.m_lHeroOnlyID = 1;
        m.m_nXueWeiID = 71;
        m.m_nJingMaiID = 8;
    });
    EXPECT_FALSE(hero->m_bWaitServerMsg);
    // The reply for the unknown acupoint must not create an entry for meridian 8 on the hero
    // either.
    EXPECT_EQ(hero->GetHeroInfo().GetJingMaiByID(8), nullptr);
    // 1187: the main hero among the aged.
    DeliverWith<Msg_S_C_SendHeroAge>(Net(), [](auto& m) {
        CUpdateHeroHP e;
        // The age reply reuses the HP entry: m_nHP carries the age, so 40 is read back from
        // GetAge().
        e.m_lOnlyID = 1;
        e.m_nHP = 40;
        m.lstAge.push_back(e);
    });
    EXPECT_EQ(hero->GetAge(), 40);
    // A list with the main hero in it gives the main hero's text, while the empty list in the
    // result-text test gives "heroes age".
    EXPECT_EQ(LastTip(), "main ages");
    // 1517 and 1202.
    DeliverWith<Msg_S_C_Ack_HeroLock>(Net(), [](auto& m) {
        m.lHeroOnlyID = 1;
        m.bLock = true;
    });
    EXPECT_TRUE(hero->IsLock());
    // Cleared first, so that the check below can only pass if the reply sets it.
    GuideData::GetInstance().HeroLvUp(false);
    DeliverWith<Msg_S_C_SendPoint>(Net(), [](auto& m) {
        m.lHeroOnlyID = 1;
        m.nCurPoint = 4;
        m.nPointSum = 9;
    });
    EXPECT_EQ(hero->GetAddPoint(), 4);
    EXPECT_EQ(hero->GetAddPointSum(), 9);
    EXPECT_TRUE(GuideData::GetInstance().HeroLvUp()) << "the guide hears of the points";
    // The guide is a singleton, so its mark would otherwise carry over into later tests.
    GuideData::ResetInstance();
}

// Here the table does know meridian 8, unlike in the test above, so the learn and cover-end
// replies can find its name and open it on the hero.
TEST_F(HeroNetTest, TheMeridianRepliesAskTheTable) {
    tablefixture::Install<CHero_JingMaiTable, CHero_JingMaiTableFixture>(
        {{{"m_nID", "8"}, {"m_strName", "Ren Mai"}, {"m_strXueWeiPos", "81|82"}}});
    const auto hero = Hero({}, 1, 2);
    // The learn screen's choice cleared by the reply: the meridian page's learn test.
    DeliverWith<Msg_S_C_AckLearnJingMai>(Net(), [](auto& m) {
        m.lHeroOnlyID = 1;
        m.nJingMaiID = 8;
    });
    // The hero is not marked as the main hero, so {0} is the table's "Lin" and {1} the meridian
    // row's name.
    EXPECT_EQ(LastTip(), "Lin opens Ren Mai");
    const std::size_t before = TipCount();
    // The same reply again: the hero already has the meridian, so the second one must stay silent.
    DeliverWith<Msg_S_C_AckLearnJingMai>(Net(), [](auto& m) {
        m.lHeroOnlyID = 1;
        m.nJingMaiID = 8;
    });
    EXPECT_EQ(TipCount(), before) << "already learnt: no tip";
    hero->m_bWaitServerMsg = true;
    DeliverWith<Msg_S_C_AckCoverEnd>(Net(), [](auto& m) {
        m.lHeroOnlyID = 1;
        m.nJingMaiID = 8;
    });
    EXPECT_TRUE(hero->IsCoverJingMai(8));
    EXPECT_FALSE(hero->m_bWaitServerMsg);
}

// ---- the hero-added reply

// A body as the server makes it: the record's JSON (UTF-8), zlib, then the
// stated compressed and expanded lengths ahead of the block.
std::vector<uint8_t> AddHeroBody(const std::string& json, const std::string& lengths = "len(z), len(raw)") {
    // The JSON goes through a file, which keeps its quotes out of the shell command.
    const auto file = externaltool::TempPath("addhero");
    externaltool::WriteFile(file, json);
    // The lengths argument is Python source pasted into the script, where z is the compressed
    // block and raw the JSON bytes. This lets a test state wrong lengths over a good block. Both
    // are packed as little-endian 32-bit signed integers, 8 bytes ahead of z, and the whole is
    // printed as hex so that binary data needn't pass through the command's text output.
    const std::string hex =
        externaltool::RunCommand(externaltool::Python() +
                                 " -c \"import json,sys,zlib,struct; raw=json.dumps(json.load(open(sys.argv[1], "
                                 "encoding='utf-8')), ensure_ascii=False).encode('utf-8'); z=zlib.compress(raw); "
                                 "print((struct.pack('<ii', " + lengths + ") + z).hex())\" \"" + file.string() + "\"")
            .out;
    std::filesystem::remove(file);
    return msgtest::FromHex(hex);
}

// A hero record's JSON with the members the tests read.
std::string HeroJson(std::int64_t id, std::int32_t level) {
    // Numbers are written as quoted strings, the form in which the request bodies above carry
    // their ids too.
    return "{\"10OD\":\"" + std::to_string(id) + "\",\"11ID\":\"2\",\"12QY\":\"1\",\"15LL\":\"" +
           std::to_string(level) + "\",\"26SE\":\"0\"}";
}

// Puts the body into a frame numbered 1046 and decodes it as an arriving message would be. The
// result can be null when the decoding fails, so callers test it before use.
std::unique_ptr<MSG_S_C_AckAddHero> AddHeroReply(const std::vector<uint8_t>& body) {
    return msgtest::DecodeAs<MSG_S_C_AckAddHero>(msgtest::JsonFrame(1046, std::string(body.begin(), body.end())));
}

// Sends two records with the same id through the router: the first adds hero 55 at level 7, the
// second must change that same object to level 9.
TEST_F(HeroNetTest, TheHeroAddedReplyAddsThenUpdatesInPlace) {
    auto reply = AddHeroReply(AddHeroBody(HeroJson(55, 7)));
    ASSERT_NE(reply, nullptr);
    FirstChLogic firstCh;
    ASSERT_NE(screendoc::LoadScreen("FirstCh"), nullptr);
    firstCh.InitLogic("FirstCh");
    firstCh.GetRootObj()->SetActive(true);
    // The registry is how the reply finds the first-charge screen. It must be initialised and
    // active by now, since the detail opens on the new hero because this screen shows.
    tipsHost->registry[eUI_FirstCh] = &firstCh;
    JasonMsgRouter::Instance().ProcessJasonMsg(*reply);
    const auto added = GameHeroMgr::Instance().FindHero(55, false);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetLevel(), 7);
    EXPECT_EQ(Data().SelOnlyID(), 55) << "the first-charge screen shows: the detail opens on the new hero";
    EXPECT_TRUE(detail.IsShow());
    // The registry points at a local object, so the entry is taken out, and the cached lookups
    // dropped, before the second reply is processed.
    tipsHost->registry.erase(eUI_FirstCh);
    LogicInstanceCaches::ResetCaches();
    EXPECT_TRUE(Redrawn());
    reply = AddHeroReply(AddHeroBody(HeroJson(55, 9)));
    ASSERT_NE(reply, nullptr);
    JasonMsgRouter::Instance().ProcessJasonMsg(*reply);
    // Compares the pointers, not the contents: whoever holds the hero from before sees the new
    // level.
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(55, false), added) << "updated in place";
    EXPECT_EQ(added->GetLevel(), 9);
    EXPECT_EQ(GameHeroMgr::Instance().GetHeroCount(), 1);
}

TEST_F(HeroNetTest, ADamagedHeroAddedBodyChangesNothing) {
    const std::string json = HeroJson(56, 1);
    // In turn: an expanded length one too high, a negative compressed length, and a compressed
    // length 4096 bytes beyond the block that is there.
    for (const std::string lengths : {"len(z), len(raw) + 1", "-5, len(raw)", "len(z) + 4096, len(raw)"}) {
        auto reply = AddHeroReply(AddHeroBody(json, lengths));
        // The body may be turned down while decoding (a null reply) or while processing; the test
        // accepts both and checks only that no hero and no redraw result.
        if (reply) JasonMsgRouter::Instance().ProcessJasonMsg(*reply);
        EXPECT_EQ(GameHeroMgr::Instance().FindHero(56, false), nullptr) << lengths;
        EXPECT_FALSE(Redrawn()) << lengths;
    }
    // An expansion past 4 MiB: a long text member.
    const std::string big = "{\"1OD\":\"56\",\"pad\":\"" + std::string(4 * 1024 * 1024, 'a') + "\"}";
    // Uses the default lengths, which are the true ones. The text alone is 4 x 1024 x 1024 =
    // 4194304 characters, so the JSON around it takes the whole just past 4 MiB.
    auto reply = AddHeroReply(AddHeroBody(big));
    if (reply) JasonMsgRouter::Instance().ProcessJasonMsg(*reply);
    // Counts the whole roster, so it also covers the three damaged bodies above.
    EXPECT_EQ(GameHeroMgr::Instance().GetHeroCount(), 0);
}

}  // namespace herodatatest
