// The ranking cache: its kind table, the merges of the six replies as the
// router hands them over, the cultivation replies filed by what they
// answer, and the equipment tips of a first card.

#include <gtest/gtest.h>

#include "Tervalo/Messages/Msg_S_C_AckTopRankReward.h"
#include "Tervalo/Messages/Msg_S_C_AckTop_Level.h"
#include "Tervalo/Messages/Msg_S_C_AckTop_PaTa.h"
#include "Tervalo/Messages/Msg_S_C_AckTop_Sect.h"
#include "Tervalo/Messages/Msg_S_C_AckTop_XiuWei.h"
#include "tests/Tervalo/Rank/RankTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using ranktest::RankFixture;

// Builds the four kinds of reply by hand and hands them to the cache through Route, so each test
// controls the rankings, the head card and the own position it then reads back through Data().
class RankDataTest : public RankFixture {
protected:
    static Msg_S_C_AckTop_Level Level(std::vector<STop_Level> list, std::optional<STopCharData> first, int my) {
        Msg_S_C_AckTop_Level m;
        m.Init(0);
        m.lstTopLevel = std::move(list);
        m.sFirstData = std::move(first);
        m.nMyRanking = my;
        return m;
    }
    // nTopIndex is the request kind, one above the cultivation type it answers: index 3 fills type
    // 2. The head card's account is 50 + nTopIndex, so a card of account 53 can be traced to the
    // reply with index 3.
    static Msg_S_C_AckTop_XiuWei XiuWei(int nTopIndex, std::vector<STop_XiuWei> list) {
        Msg_S_C_AckTop_XiuWei m;
        m.Init(0);
        m.nTopIndex = nTopIndex;
        m.nMyRanking = 7;
        m.sFirstData = Card(50 + nTopIndex);
        m.lstTopXiuWei = std::move(list);
        return m;
    }
    // A cardId of 0 leaves the head card unset, which stands for a reply that carries none.
    static Msg_S_C_AckTop_Sect Sect(int sect, std::vector<STop_XiuWei> list, int my, int cardId) {
        Msg_S_C_AckTop_Sect m;
        m.Init(0);
        m.nSectIndex = sect;
        m.lstTopSect = std::move(list);
        m.nMyRanking = my;
        if (cardId != 0) m.sFirstData = Card(cardId);
        return m;
    }
    // Keeps the list's own iteration order, so a comparison also checks the order in which entries
    // were added.
    static std::vector<std::int32_t> Rankings(const RankData::LevelList& list) {
        std::vector<std::int32_t> out;
        for (const auto& [r, e] : list) out.push_back(r);
        return out;
    }
    // The body goes through a temporary file whose path becomes sys.argv[1], which spares it any
    // shell quoting. The script itself sits inside double quotes on the command line, so it may
    // use single quotes only. The returned text keeps the newline that print adds.
    static std::string Python(const std::string& body, const std::string& script) {
        const auto file = externaltool::TempPath("rankbody");
        externaltool::WriteFile(file, body);
        const std::string out =
            externaltool::RunCommand(externaltool::Python() + " -c \"" + script + "\" \"" + file.string() + "\"").out;
        std::filesystem::remove(file);
        return out;
    }
};

TEST_F(RankDataTest, TheKindTableGivesEachListsRequestKindAndReadsItsRewardQuest) {
    struct Case {
        int screen, skill, top;
    };
    // For screen 2 the kind is skill + 1 for skills 1 to 7, so skill 5 gives 6; skills 0 and 9
    // fall back to 2. Screens outside 1 to 5 give 11, which CheckTop treats as nothing to ask for.
    for (const Case& c : {Case{1, 0, 0}, Case{1, 9, 0}, Case{2, 1, 2}, Case{2, 2, 3}, Case{2, 3, 4}, Case{2, 4, 5},
                          Case{2, 5, 6}, Case{2, 6, 7}, Case{2, 7, 8}, Case{2, 9, 2}, Case{2, 0, 2}, Case{3, 0, 1},
                          Case{4, 0, 9}, Case{5, 0, 10}, Case{0, 0, 11}, Case{6, 1, 11}}) {
        EXPECT_EQ(Data().GetTopRankType(c.screen, c.skill, 4), c.top) << c.screen << " " << c.skill;
    }
    // Each quest id differs from the others, so a wrong lookup shows up as another list's number.
    CommonXML& xml = CommonXML::Instance();
    xml.m_nTopRankQuestID_Sect = 11;
    xml.m_nTopRankQuestID_Quan = 21;
    xml.m_nTopRankQuestID_WaiGong = 25;
    xml.m_nTopRankQuestID_QiMen = 27;
    xml.m_nTopRankQuestID_Lvel = 31;
    xml.m_nTopRankQuestID_Map = 41;
    xml.m_nTopRankQuestID_PaTa = 51;
    EXPECT_EQ(Data().GetMyRankQuest(1, 0, 3), 11);
    EXPECT_EQ(Data().GetMyRankQuest(2, 1, 0), 21);
    EXPECT_EQ(Data().GetMyRankQuest(2, 5, 0), 25);
    EXPECT_EQ(Data().GetXiuWeiMyRankQuest(7), 27);
    EXPECT_EQ(Data().GetMyRankQuest(3, 0, 0), 31);
    EXPECT_EQ(Data().GetMyRankQuest(4, 0, 0), 41);
    EXPECT_EQ(Data().GetMyRankQuest(5, 0, 0), 51);
    // The quest lookup has no fallback: skill 9 gives 0 here, although the request kind for the
    // same skill falls back to 2.
    EXPECT_EQ(Data().GetMyRankQuest(2, 9, 0), 0);
    EXPECT_EQ(Data().GetMyRankQuest(0, 0, 0), 0);
}

TEST_F(RankDataTest, ACheckAsksForAnEmptyListOnlyWithTheSectUnchanged) {
    // Starts at a value that is no kind, so the checks below prove that the call wrote req. It is
    // written even when the answer is false: type 9 yields 2.
    std::int32_t req = -1;
    EXPECT_TRUE(Data().GetMsgTypeXiuwei(2, req));
    EXPECT_EQ(req, 3);
    EXPECT_FALSE(Data().GetMsgTypeXiuwei(9, req));
    EXPECT_EQ(req, 2);

    // Screen 2 with skill 2 asks for kind 3. The queued body is parsed rather than compared as
    // text, so the order and spacing of its fields don't matter.
    EXPECT_TRUE(Data().CheckTop(2, 2, 0));
    ASSERT_EQ(QueuedMsgs().size(), 1u);
    EXPECT_EQ(Python(bodies::Body(*QueuedMsgs()[0]),
                     "import json,sys; d=json.load(open(sys.argv[1])); print(int(d['1TX']), int(d['2SX']))"),
              "3 0\n");
    // Index 3 fills type 2, the list asked for above. ClearSent then drops that request, so the
    // empty Sent() below speaks for the refused checks alone.
    auto reply = XiuWei(3, {At<STop_XiuWei>(1, "a", 9)});
    Route(reply);
    ClearSent();
    EXPECT_FALSE(Data().CheckTop(2, 2, 0));
    EXPECT_FALSE(Data().GetMsgTypeXiuwei(2, req));
    for (int kind : {0, 6, -1}) EXPECT_FALSE(Data().CheckTop(kind, 1, 0));
    EXPECT_FALSE(Data().CheckTop(2, 8, 0));
    // The two-argument form takes the request kind itself instead of a screen and a skill; 11 is
    // the kind that names no list.
    EXPECT_FALSE(Data().CheckTop(11, 0));
    EXPECT_TRUE(Sent().empty());

    // The sect argument goes out as given, whatever the kind.
    for (int kind : {1, 2, 3, 4, 5}) EXPECT_TRUE(Data().CheckTop(kind, 4, 5)) << kind;
    // Kinds 9, 10 and 1 were already asked for in the loop, yet they go out again: a check looks
    // at whether the list is held, not at whether a request is under way.
    EXPECT_TRUE(Data().CheckTop(9, 6));
    EXPECT_TRUE(Data().CheckTopPaTa());
    EXPECT_TRUE(Data().CheckTopLevel());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"143 0 5", "143 5 5", "143 1 5", "143 9 5", "143 10 5", "143 9 6",
                                                "143 10 0", "143 1 0"}));
}

TEST_F(RankDataTest, ListsOnlyGainNewPositiveRankingsAndTheLevelHeadIsAlwaysOverwritten) {
    // Rankings 0 and -1 are dropped while merging, so 3 is the one entry kept.
    auto first = Level({At<STop_Level>(0, "zero"), At<STop_Level>(-1, "minus"), At<STop_Level>(3, "three")},
                       Card(5), 12);
    Route(first);
    EXPECT_EQ(Rankings(Data().LevelTop()), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(Data().GetMyRank(3, 0, 0), 12);
    ASSERT_NE(Data().GetTopFirst(3, 0, 0), nullptr);
    // A reply marks the screen as dirty and leaves the drawing to the next update pass.
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());

    // Ranking 3 is already held, so "other" is ignored and "three" stays; 1 is appended behind it,
    // since the list isn't sorted. The head card and the own position are replaced even by
    // nothing: 12 becomes 0 and the card goes.
    auto second = Level({At<STop_Level>(3, "other"), At<STop_Level>(1, "one")}, std::nullopt, 0);
    Route(second);
    EXPECT_EQ(Rankings(Data().LevelTop()), (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(Data().GetTop_LevelRank(3)->szPlayerName.Value(), "three");
    EXPECT_EQ(Data().GetMyRank(3, 0, 0), 0);
    EXPECT_EQ(Data().GetTopFirst(3, 0, 0), nullptr);

    // Floor and tower merge the same way.
    Msg_S_C_AckTop_PaTa pata;
    pata.Init(0);
    // The duplicate is inside one reply here: the first entry for ranking 2 wins, and ranking 0 is
    // dropped, which leaves one entry.
    pata.lstTopPaTa = {At<STop_PaTa>(2, "p", 4), At<STop_PaTa>(2, "q", 5), At<STop_PaTa>(0, "r", 6)};
    pata.nMyRanking = 9;
    Route(pata);
    EXPECT_EQ(Data().PaTaTop().Count(), 1);
    EXPECT_EQ(Data().GetTop_PaTaRank(2)->szPlayerName.Value(), "p");
    EXPECT_EQ(Data().GetMyRank(5, 0, 0), 9);

    Data().ResetData();
    EXPECT_TRUE(Data().LevelTop().Empty());
    EXPECT_EQ(Data().GetMyRank(5, 0, 0), 0);
}

TEST_F(RankDataTest, TheFirstReplyThatCarriesASectsListCardOrPositionSetsIt) {
    // Sect 0 is no sect, so the reply's list, position and card are all ignored.
    auto none = Sect(0, {At<STop_XiuWei>(1, "x")}, 4, 9);
    Route(none);
    EXPECT_EQ(Data().GetTop_SectRank(0), nullptr);
    EXPECT_EQ(Data().GetMyRank(1, 0, 0), 0);
    EXPECT_EQ(Data().GetTopFirst(1, 0, 0), nullptr);

    // List, position and card are each settled on their own. This reply sets the list to ranking 2
    // and leaves the other two open, the second supplies position 6 and card 77, and the third
    // changes nothing. Unlike the level list, a held sect list gains no entries: ranking 1 is not
    // added.
    auto first = Sect(2, {At<STop_XiuWei>(2, "b"), At<STop_XiuWei>(0, "z")}, 0, 0);
    Route(first);
    auto second = Sect(2, {At<STop_XiuWei>(1, "a")}, 6, 77);
    Route(second);
    auto third = Sect(2, {}, 8, 88);
    Route(third);
    ASSERT_NE(Data().GetTop_SectRank(2), nullptr);
    EXPECT_EQ(Data().GetTop_SectRank(2)->Count(), 1);
    EXPECT_NE(Data().GetTop_SectRank(2)->Find(2), nullptr);
    EXPECT_EQ(Data().GetMyRank(1, 0, 2), 6);
    ASSERT_NE(Data().GetTopFirst(1, 0, 2), nullptr);
    EXPECT_EQ(Data().GetTopFirst(1, 0, 2)->nAccountID, 77);
    // Lists are held per sect: sect 3 is still empty and is asked for, while sect 2 is not.
    EXPECT_TRUE(Data().CheckTop(1, 0, 3));
    EXPECT_FALSE(Data().CheckTop(0, 2));
}

// A reply files under the list it answers: filed under the type selected on
// arrival, a reply that crossed a tab change would fill another type's list
// for the rest of the run.
TEST_F(RankDataTest, ACultivationReplyFillsTheListItAnswersNotTheSelectedOne) {
    // The selected type differs from the one the reply answers, so filing by selection would put
    // the entry in list 5.
    screen.SetSkillType(5);
    auto dao = XiuWei(3, {At<STop_XiuWei>(1, "blade", 40)});
    Route(dao);
    EXPECT_EQ(Data().GetXiuWeiTop(2).Count(), 1);
    EXPECT_TRUE(Data().GetXiuWeiTop(5).Empty());
    EXPECT_EQ(Data().GetXiuWeiMyRank(2), 7);
    EXPECT_EQ(Data().GetXiuWeiFirst(2)->nAccountID, 53);
    EXPECT_EQ(Data().GetXiuWeiFirst(5), nullptr);

    // Index 12 answers no cultivation type, so the entry goes to the selected type, 5.
    auto stray = XiuWei(12, {At<STop_XiuWei>(1, "step", 41)});
    Route(stray);
    EXPECT_EQ(Data().GetXiuWeiTop(5).Count(), 1);
    // With neither a usable index nor a usable selection the reply is dropped. The fallback to
    // type 1 that the lookups use doesn't apply to filing.
    screen.SetSkillType(9);
    auto dropped = XiuWei(0, {At<STop_XiuWei>(1, "lost", 41)});
    Route(dropped);
    EXPECT_TRUE(Data().GetXiuWeiTop(1).Empty());
    // Outside 1..7 the lookups answer the first cultivation kind's.
    EXPECT_EQ(&Data().GetXiuWeiTop(9), &Data().GetXiuWeiTop(1));
}

TEST_F(RankDataTest, AnEquipmentPieceOfTheFirstCardOpensTheItemTips) {
    STopCharData card = Card(3);
    // The equipment list is optional and has to be created before pieces can be added.
    card.vecEquip.emplace();
    for (std::uint16_t i = 0; i < 3; ++i) {
        STopEquip e;
        e.ustItemID = static_cast<std::uint16_t>(2001 + i);
        e.nQuality = 4;
        e.nQiangHuaLevel = 6;
        S_ItemProperty p;
        p.nProType = 3;
        p.nProValue = 120;
        p.nProValueMax = 99;
        e.lstBasePro = {p};
        // p is reused, so the random properties also carry the maximum of 99. That 99 appears
        // nowhere in the expected tip text.
        p.nProType = 8;
        p.nProValue = 15;
        e.lstRandPro = {p, p};
        e.lstHole = {0, 55};
        card.vecEquip->push_back(e);
    }
    // An empty slot at index 3 keeps its place in the list, so part numbers still match positions.
    card.vecEquip->push_back(std::nullopt);
    // Parts 5 and 99 lie past the four slots, 3 is the empty slot and -1 is negative; none of them
    // may open the tips.
    for (int part : {5, 3, -1, 99}) Data().ShowEquipInfo(&card, part);
    Data().ShowEquipInfo(nullptr, 1);
    EXPECT_EQ(ItemTips(), "");
    Data().ShowEquipInfo(&card, 1);
    EXPECT_EQ(ItemTips(), "type 2 item 2002 q 4 lv 6 base 3:120:0 rand 8:15:0 rand 8:15:0 hole 0 hole 55 store");
    (*card.vecEquip)[0]->ustItemID = 0;
    // The tips still show item 2002 from the call before. Hiding them first makes the empty result
    // prove that piece 0 didn't open them again.
    itemTips.SetVisible(false);
    Data().ShowEquipInfo(&card, 0);
    EXPECT_EQ(ItemTips(), "") << "an empty piece opens nothing";
    // Two kinds of nothing come back: an empty slot gives an object whose IsNull() is true, a null
    // card gives a null pointer. Callers have to tell them apart before they read the item.
    EXPECT_EQ(Data().SetEquipInfo(&card, 2)->m_nItemID, 2003);
    EXPECT_TRUE(Data().SetEquipInfo(&card, 3)->IsNull());
    EXPECT_EQ(Data().SetEquipInfo(nullptr, 0), nullptr);
}

TEST_F(RankDataTest, AWireReplyIsCappedAtAHundredAndARefusedClaimChangesNothing) {
    // Python writes the body, with 150 entries ranked 1 to 150 and numbers sent as strings, so
    // this reply passes through the message's own parsing instead of being filled field by field.
    const std::string body = externaltool::RunCommand(
        externaltool::Python() +
        " -c \"import json; print(json.dumps({'1MG':'150','2DA':[{'1RG':str(i),'2AD':str(i),'3PE':'p%d'%i,'4LV':'9',"
        "'5SX':'1'} for i in range(1,151)]}))\"").out;
    auto reply = bodies::Reply<Msg_S_C_AckTop_Level>(Msg_S_C_AckTop_Level::kMsgType, body);
    ASSERT_NE(reply, nullptr);
    Route(*reply);
    EXPECT_EQ(Data().LevelTop().Count(), 100);
    // The cap applies to the entries, not to the own position, which may lie beyond the hundredth
    // place.
    EXPECT_EQ(Data().GetMyRank(3, 0, 0), 150);

    // The list reply above has already marked the screen dirty; a new updater is needed to see
    // that the refused claim doesn't.
    UIUpdate::ResetInstance();
    Msg_S_C_AckTopRankReward refused;
    refused.Init(0);
    refused.nResult = 3;
    Route(refused);
    EXPECT_FALSE(UIUpdate::Instance().NeedUpdateUI());
}

}  // namespace
