// The hero search screen on its generated document: the bait slots and the
// preview, the start with its checks and the TP warning, the replies of the
// search and of the NPC events, the request bodies as python's json reads
// them, the explore mode and the formation cells.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Messages/Msg_C_S_ReqDelMapElement.h"
#include "Tervalo/Messages/Msg_C_S_ReqDuBoSpeEvent.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMap.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroSearch.h"
#include "Tervalo/Messages/Msg_C_S_ReqNpcGiveItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqNpcGiveMoney.h"
#include "Tervalo/Messages/Msg_C_S_ReqRandEventHero.h"
#include "Tervalo/Messages/Msg_C_S_ReqStartDuBo.h"
#include "Tervalo/Messages/Msg_S_C_Ack_DuBoSpeEvent.h"
#include "Tervalo/Messages/Msg_S_C_Ack_HeroSearch.h"
#include "Tervalo/Messages/Msg_S_C_Ack_NpcGiveItem.h"
#include "Tervalo/Messages/Msg_S_C_Ack_RandEventHero.h"
#include "Tervalo/Messages/Msg_S_C_Ack_StartDuBo.h"
#include "TervaloUtil/Tables/CEventItemSpeTable.h"
#include "TervaloUtil/Tables/CEventItemSpeTableFixture.h"
#include "TervaloUtil/Tables/CEventSpeTable.h"
#include "TervaloUtil/Tables/CEventSpeTableFixture.h"
#include "tests/Tervalo/Heroes/HeroSearchTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"

namespace {

using searchtest::Log;
using namespace searchtest;

class HeroSearchTest : public SearchFixture {
protected:
    HeroSearchUI& Ui() { return *screen.GetUI(); }
    // Opens search mode with the five slots the player's data holds.
    void OpenSearch(const std::array<std::int64_t, 5>& slots, std::int32_t nFood = 0) {
        // Saved first, because ShowSearch loads its selection from the player's slots. The order
        // is food, wine, first item, second item, then a fifth slot these tests leave at 0.
        SavedSlots(slots);
        Data().ShowSearch(nFood);
    }
    std::vector<Msg_C_S_ReqHeroSearch*> Searches() { return Sent<Msg_C_S_ReqHeroSearch>(); }
    // The event fields are filled whatever the result, so a failure test can show that they are
    // ignored. The 0 among the boxes is an empty entry, which must not reach the role's list.
    Msg_S_C_Ack_HeroSearch SearchReply(std::int32_t nResult) {
        Msg_S_C_Ack_HeroSearch m;
        m.nResult = nResult;
        m.nEventID = 77;
        m.nEventMapID = kEventMap;
        m.lstSpeEventID = {5, 6};
        m.lstEventEquipBox = {11, 0, 13};
        return m;
    }
    // Colour and effect must both match, so a label that changed only one of them is neither
    // content nor hint.
    bool IsContent(const stage::TextLabel* label) const {
        return label->GetColour() == stage::Colour{0.0f, 1.0f, 0.0f, 1.0f} &&
               label->GetEffect() == stage::TextLabel::Effect::Outline;
    }
    void TearDown() override {
        // The preview test installs these two tables; without the reset its rows would still be
        // there for the next test.
        CEventItemSpeTable::m_instance = nullptr;
        CEventSpeTable::m_instance = nullptr;
        SearchFixture::TearDown();
    }
    bool IsHint(const stage::TextLabel* label) const {
        return label->GetColour() == stage::Colour{0.5f, 0.5f, 0.5f, 1.0f} &&
               label->GetEffect() == stage::TextLabel::Effect::None;
    }
};

TEST_F(HeroSearchTest, ThePreviewDrawsContentInColourAndHintsInGrey) {
    AddBagItem(kFood, 501);
    AddBagItem(kWine, 502);
    // Food and wine are in the bag but in no slot, so the hints show that the preview follows the
    // slots.
    OpenSearch({0, 0, 0, 0, 0});
    EXPECT_TRUE(screen.IsShow());
    EXPECT_EQ(TextOf(Ui().GetLabel_NameObject()), "add food");
    EXPECT_TRUE(IsHint(Ui().GetLabel_NameObject()));
    EXPECT_EQ(TextOf(Ui().GetLabel_RandEventObject()), "add wine");
    EXPECT_EQ(TextOf(Ui().GetLabel_EventProObject()), "wine hint");
    EXPECT_EQ(TextOf(Ui().GetLabel_SpeEventObject()), "item hint");
    EXPECT_TRUE(IsHint(Ui().GetLabel_SpeEventObject()));
    // Without a food there is no cost to show.
    EXPECT_FALSE(Shown(Ui().GetLabel_NeedTPObject()));
    EXPECT_TRUE(Shown(Ui().GetLabel_FoodObject()));
    EXPECT_EQ(TextOf(Ui().GetLabel_FoodObject()), "food");

    // Fills the food and the wine slot; both item slots stay empty, so the first item's caption is
    // still expected.
    OpenSearch({501, 502, 0, 0, 0});
    EXPECT_EQ(TextOf(Ui().GetLabel_NameObject()), "Vale");
    EXPECT_TRUE(IsContent(Ui().GetLabel_NameObject()));
    EXPECT_EQ(TextOf(Ui().GetLabel_RandEventObject()), "quality rare") << "food and wine quality 1 each";
    EXPECT_TRUE(IsContent(Ui().GetLabel_RandEventObject()));
    EXPECT_EQ(TextOf(Ui().GetLabel_EventProObject()), "likes items");
    EXPECT_TRUE(Shown(Ui().GetLabel_NeedTPObject()));
    EXPECT_EQ(TextOf(Ui().GetLabel_NeedTPObject()), "30");
    EXPECT_FALSE(Shown(Ui().GetLabel_FoodObject())) << "a filled slot hides its caption";
    EXPECT_TRUE(Shown(Ui().GetLabel_Item1Object()));

    // "31|32" is split into two event ids. The jade in the first item slot stands for 31, "a
    // gamble", the one in the second for 32, "a hidden map", and a line break joins the texts.
    tablefixture::Install<CEventItemSpeTable, CEventItemSpeTableFixture>({{{"m_nID", "803"}, {"m_strEventInfo", "31|32"}}});
    tablefixture::Install<CEventSpeTable, CEventSpeTableFixture>(
        {{{"m_nID", "31"}, {"m_strSpeEventType", "DuBo"}, {"m_strDesc", "a gamble"}},
         {{"m_nID", "32"}, {"m_strSpeEventType", "HideMap"}, {"m_strDesc", "a hidden map"}}});
    tablefixture::Install<CEventQualityTable, CEventQualityTableFixture>(
        {{{"m_nID", "1"}, {"m_strEventRateDesc", "common"}}, {{"m_nID", "2"}, {"m_strEventRateDesc", "rare"}}});
    // A stack of two, because both item slots below name the same only id.
    AddBagItem(kJade, 503, 2);
    OpenSearch({501, 502, 503, 503, 0});
    EXPECT_EQ(TextOf(Ui().GetLabel_SpeEventObject()), "a gamble\na hidden map")
        << "one jade in each item slot binds its first and its second special event";
    EXPECT_TRUE(IsContent(Ui().GetLabel_SpeEventObject()));
    EXPECT_FALSE(Shown(Ui().GetLabel_Item2Object()));
}

TEST_F(HeroSearchTest, ShowSearchPreselectsTheFirstStackOfTheFood) {
    AddBagItem(kFood, 501);
    // The saved slots are all empty, so the 501 found below can come only from the food passed in.
    OpenSearch({0, 0, 0, 0, 0}, kFood);
    EXPECT_EQ(Data().GetOnlyIDByType(eSearchSel_Food), 501);
    EXPECT_EQ(TextOf(Ui().GetLabel_NameObject()), "Vale");
    // Called directly, without saving slots again, so the food selected a moment ago is not
    // carried over into the new search.
    Data().ShowSearch(kWine);
    EXPECT_EQ(Data().GetOnlyIDByType(eSearchSel_Food), 0) << "reloaded from the player's slots, no wine stack";
}

TEST_F(HeroSearchTest, TheStartChecksTheBaitSilentlyExceptForAMissingFood) {
    struct Case {
        const char* what;
        std::array<std::int64_t, 5> slots;
        // Size of the stack with only id 504. Two slots naming it need two pieces: a size of 1
        // sends nothing, a size of 2 sends the search.
        std::int32_t item2Count;
        // Number of search requests expected in the queue, 0 or 1.
        std::size_t sent;
        // Stays empty for a refusal that gives the player no reason.
        Log tips;
    } cases[] = {
        {"no food", {0, 0, 0, 0, 0}, 1, 0, {"no food"}},
        {"food gone from the bag", {599, 0, 0, 0, 0}, 1, 0, {}},
        {"one item of a stack in both item slots", {501, 0, 504, 504, 0}, 1, 0, {}},
        {"two items of a stack in both item slots", {501, 0, 504, 504, 0}, 2, 1, {}},
        {"a wine slot holding an event item", {501, 504, 0, 0, 0}, 1, 0, {}},
        {"a food slot holding the wine", {502, 0, 0, 0, 0}, 1, 0, {}},
        {"a food without its event row", {507, 0, 0, 0, 0}, 1, 0, {}},
        {"food, wine and two items", {501, 502, 503, 504, 0}, 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bag is refilled for each case, since the size of the 504 stack changes. Only id 599
        // is left out on purpose: it names a food that is gone.
        role->GetBag()->Clear();
        AddBagItem(kFood, 501);
        AddBagItem(kWine, 502);
        AddBagItem(kJade, 503);
        AddBagItem(kBell, 504, c.item2Count);
        AddBagItem(kBareFood, 507);
        // Requests of the case before would otherwise be counted again.
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
        host->tips.clear();
        // A search that was sent takes the lock, and a start is dropped while it is held. Without
        // this the last case would send nothing after the fourth one did.
        LogicCommonNet::IsLock(false);
        OpenSearch(c.slots);
        screen.StartSearch();
        EXPECT_EQ(Searches().size(), c.sent);
        EXPECT_EQ(Tips(), c.tips);
        // The TP warning stays away in each case, including the two that send.
        EXPECT_FALSE(box.IsShow());
    }
}

TEST_F(HeroSearchTest, TooLittleTpAsksFirstAndYesSendsTheSlotsAsDecimalTexts) {
    AddBagItem(kFood, 501);
    // This only id does not fit in 32 bits, so the body check below also shows that it is not cut.
    AddBagItem(kJade, 7000000001);
    // Below the cost of the search, so the start has to ask before it sends.
    role->SetTP(10, 0);
    OpenSearch({501, 0, 7000000001, 0, 0});
    screen.StartSearch();
    ASSERT_TRUE(box.IsShow());
    EXPECT_EQ(BoxText("Label_Title"), "warm");
    EXPECT_EQ(BoxText("Label_MessageInfo"), "tired");
    // Nothing goes out until the question is answered.
    EXPECT_TRUE(Searches().empty());
    box.Button_YesOnButtonClick(nullptr);
    ASSERT_EQ(Searches().size(), 1u);
    // Sending takes the lock and disables the start button together; both wait for the server's
    // reply.
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_FALSE(Ui().GetButton_BattleObject()->IsEnabledState());
    // All five slots are sent in order, an empty one as "0", and the ids travel as text and not as
    // numbers.
    EXPECT_EQ(bodies::BodyPairs(*Searches()[0]), "1SD=[\"501\", \"0\", \"7000000001\", \"0\", \"0\"]\n");
    // The slots kept for the answer are used up once Yes has sent them.
    EXPECT_TRUE(screen.PendingSearch().empty());

    // The update looks at the lock, so a frame passing before the reply must not enable the
    // button.
    screen.UpdateUI(0.0f, 0.02f);
    EXPECT_FALSE(Ui().GetButton_BattleObject()->IsEnabledState()) << "disabled while the lock is held";
    screen.StartSearch();
    box.Button_YesOnButtonClick(nullptr);
    EXPECT_EQ(Searches().size(), 1u) << "dropped while the lock is held";
    LogicCommonNet::IsLock(false);
    // With the lock free, the next update enables both start buttons, that of the search and that
    // of the exploration.
    screen.UpdateUI(0.0f, 0.02f);
    EXPECT_TRUE(Ui().GetButton_BattleObject()->IsEnabledState());
    EXPECT_TRUE(Ui().GetButton_ExpBattleObject()->IsEnabledState());
}

TEST_F(HeroSearchTest, ASuccessfulSearchStoresTheEventDropsOldBoxesAndFliesThere) {
    AddBagItem(kFood, 501);
    OpenSearch({501, 0, 0, 0, 0});
    // Boxes of the event before. The reply names 11, 0 and 13: 11 stays, 12 goes, 13 is new and
    // the 0 is skipped.
    role->SetEventEquipBoxList({11, 12});
    GameItemMgr& ground = GameItemMgr::GetInstance();
    // Two items on the ground whose only ids match the old boxes, so that keeping one and removing
    // the other can be observed.
    const auto kept = ground.Create(11, 803, 1, 0, false, 0.0f, 1, 0);
    const auto dropped = ground.Create(12, 803, 1, 0, false, 0.0f, 1, 0);
    // Taken by hand in place of the request that would have taken it.
    LogicCommonNet::IsLock(true);
    Msg_S_C_Ack_HeroSearch reply = SearchReply(0);
    HeroSearchNet::Instance().ProcessMsg(reply);
    EXPECT_EQ(role->GetEventID(), 77);
    EXPECT_EQ(role->GetEventMapID(), kEventMap);
    EXPECT_EQ(role->GetSpeEventList(), (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(role->GetEventEquipBoxList(), (std::vector<std::int32_t>{11, 13}));
    EXPECT_FALSE(kept->Killed());
    EXPECT_TRUE(dropped->Killed()) << "a box of the previous event that is not kept leaves the ground";
    // The reply itself sets off the flight; no button is pressed in between.
    const auto flights = Sent<Msg_C_S_ReqFlyToMap>();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->nMapID, kEventMap);
    EXPECT_TRUE(flights[0]->bNewExploreMap);
    EXPECT_FALSE(screen.IsShow());
    // The selection is emptied along with closing, so the used bait does not appear in the next
    // search.
    EXPECT_EQ(Data().GetSearchItem(), (std::vector<std::int64_t>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // Removes the ground items made here, which would otherwise stay in the singleton.
    GameItemMgr::ResetInstance();
}

TEST_F(HeroSearchTest, AFailedSearchTipsOnlyForTooLittleTpAndAlwaysFreesTheLock) {
    AddBagItem(kFood, 501);
    OpenSearch({501, 0, 0, 0, 0});
    // Result 17 has a tip and 5 has none; the checks in the loop hold for both.
    for (const auto& [nResult, expected] : std::vector<std::pair<std::int32_t, Log>>{{17, {"tired"}}, {5, {}}}) {
        host->tips.clear();
        LogicCommonNet::IsLock(true);
        Msg_S_C_Ack_HeroSearch reply = SearchReply(nResult);
        HeroSearchNet::Instance().ProcessMsg(reply);
        EXPECT_EQ(Tips(), expected);
        EXPECT_TRUE(screen.IsShow());
        EXPECT_FALSE(LogicCommonNet::IsLock());
        // The failed reply carried event 77, and none of it was stored.
        EXPECT_EQ(role->GetEventID(), 0);
        // The chosen bait stays in its slot, so the player can start again from the same
        // selection.
        EXPECT_EQ(Data().GetOnlyIDByType(eSearchSel_Food), 501);
    }
}

TEST_F(HeroSearchTest, AGiftAcceptedClearsTheEventAndTakesTheNpcOffTheMap) {
    PlaceNpc(4242);
    role->SetEventID(900);
    // Names the NPC the reply is about. The reply carries no NPC id, so the leave talk and the
    // removal depend on this value.
    Data().CurNpcOnlyID(4242);
    // Opened beforehand, so that closing it can be seen at the end.
    picker.SetVisible(true);
    Msg_S_C_Ack_NpcGiveItem reply;
    reply.nHeroID = 2;
    // The new total, which is stored on the role as it is; nAddFriend is the gain and serves the
    // tip.
    reply.nHeroFriend = 60;
    reply.nAddFriend = 5;
    reply.nDropID = 9;
    HeroSearchNet::Instance().ProcessMsg(reply);
    EXPECT_EQ(role->GetEventID(), 0);
    EXPECT_EQ(role->GetFriend(2), 60);
    EXPECT_EQ(dialog.CurTaskID(), 5001) << "the NPC's leave talk";
    const auto removals = Sent<Msg_C_S_ReqDelMapElement>();
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0]->lOnlyID, 4242);
    // The point's number is not the NPC's only id here. The next test clears the point index and
    // gets the id itself.
    EXPECT_EQ(removals[0]->nMapPointID, 4);
    EXPECT_EQ(Data().CurNpcOnlyID(), 0u);
    // The tip about the friendship comes before the one about the reward, which belongs to drop 9.
    EXPECT_EQ(Tips(), (Log{"Old Li likes you +5", "reward"}));
    EXPECT_FALSE(picker.IsShow());

    host->tips.clear();
    reply.bRandDrop = true;
    // The same reply again: the gain of 5 is still set, but the current NPC was cleared by the
    // first one.
    HeroSearchNet::Instance().ProcessMsg(reply);
    EXPECT_TRUE(host->tips.empty()) << "no NPC any more, and a random drop has no tip";
}

// A map's own point gives its NPC the point's number as world id and no
// point index; that NPC stands on its point as much as a server's does.
TEST_F(HeroSearchTest, AGiftAcceptedTakesAHandPlacedNpcOffItsOwnPoint) {
    const std::shared_ptr<CNpc> npc = PlaceNpc(9650);
    // Turns the NPC into a hand-placed one: no point index, and marked as an old map point.
    npc->PointIndex(0);
    npc->IsOldMapPoint(true);
    role->SetEventID(900);
    Data().CurNpcOnlyID(9650);
    // Without a drop id, so the friendship tip is the only one expected.
    Msg_S_C_Ack_NpcGiveItem reply;
    reply.nAddFriend = 10;
    HeroSearchNet::Instance().ProcessMsg(reply);
    EXPECT_EQ(dialog.CurTaskID(), 5001) << "the NPC's leave talk";
    const auto removals = Sent<Msg_C_S_ReqDelMapElement>();
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0]->lOnlyID, 9650);
    EXPECT_EQ(removals[0]->nMapPointID, 9650) << "the point its world id names";
    EXPECT_EQ(Data().CurNpcOnlyID(), 0u);
    EXPECT_EQ(Tips(), (Log{"Old Li likes you +10"}));
}

TEST_F(HeroSearchTest, EventRepliesTipByResultAndChangeNothingOnFailure) {
    struct Case {
        // The reply's number picks the message type in the loop: 1334 is the answer to a gift,
        // 1335 the answer to a recruitment.
        std::int32_t nReply, nResult;
        // The same result means different things by reply: 4 is "no material" for a gift and "not
        // friends" for a recruitment. Results 3 and 2 in the last row of each kind have no tip.
        Log tips;
    } cases[] = {
        {1334, 1, {"no item"}},     {1334, 4, {"no material"}}, {1334, 8, {"by friend"}},
        {1334, 14, {"no money"}},   {1334, 15, {"no silver"}},  {1334, 22, {"not needed"}},
        {1334, 3, {}},              {1335, 4, {"not friends"}}, {1335, 8, {"hero gone"}},
        {1335, 2, {}},
    };
    // Set once outside the loop, since none of the failures may change it; a case that cleared it
    // would fail the check in its own pass.
    role->SetEventID(900);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nReply) + " " + std::to_string(c.nResult));
        host->tips.clear();
        if (c.nReply == 1334) {
            Msg_S_C_Ack_NpcGiveItem m;
            m.nResult = c.nResult;
            HeroSearchNet::Instance().ProcessMsg(m);
        } else {
            Msg_S_C_Ack_RandEventHero m;
            m.nResult = c.nResult;
            HeroSearchNet::Instance().ProcessMsg(m);
        }
        EXPECT_EQ(Tips(), c.tips);
        EXPECT_EQ(role->GetEventID(), 900);
    }
}

TEST_F(HeroSearchTest, RecruitmentGambleAndCloseRepliesReachTheRoleAndTheDialogue) {
    PlaceNpc(4243);
    role->SetEventID(900);
    Data().CurNpcOnlyID(4243);
    Msg_S_C_Ack_RandEventHero hired;
    hired.nHeroID = 2;
    hired.nHeroFriend = 100;
    HeroSearchNet::Instance().ProcessMsg(hired);
    EXPECT_EQ(role->GetEventID(), 0);
    EXPECT_EQ(role->GetFriend(2), 100);
    // The recruited NPC is handed to the ask screen as a table row, which is still available after
    // the NPC has left the map.
    ASSERT_NE(ask.CurNpc(), nullptr);
    EXPECT_EQ(ask.CurNpc()->m_nID, kNpcRow);
    EXPECT_EQ(dialog.CurTaskID(), 5002) << "the recruited NPC's leave talk";
    EXPECT_EQ(Sent<Msg_C_S_ReqDelMapElement>().size(), 1u);
    EXPECT_EQ(Data().CurNpcOnlyID(), 0u);

    // Two special events, so that closing one shows whether the other stays.
    role->SetSpeEventID(0, 31);
    role->SetSpeEventID(1, 32);
    Msg_S_C_Ack_DuBoSpeEvent closed;
    // A result other than 0 leaves both events in the list, although the reply names 32.
    closed.nResult = 1;
    closed.nSpeEventID = 32;
    HeroSearchNet::Instance().ProcessMsg(closed);
    EXPECT_EQ(role->GetSpeEventList(), (std::vector<std::int32_t>{31, 32}));
    // The same reply with result 0 removes 32 and leaves 31 in place.
    closed.nResult = 0;
    HeroSearchNet::Instance().ProcessMsg(closed);
    EXPECT_EQ(role->GetSpeEventList(), (std::vector<std::int32_t>{31}));

    Msg_S_C_Ack_StartDuBo dice;
    // Set from the start, so the first check shows that nResult decides whether there is an
    // outcome, and not bSucc.
    dice.bSucc = true;
    dice.bBig = false;
    dice.nResult = 3;
    HeroSearchNet::Instance().ProcessMsg(dice);
    EXPECT_FALSE(NpcAskNet::Instance().IsFinishDuBo()) << "a failed gamble has no outcome";
    dice.nResult = 0;
    HeroSearchNet::Instance().ProcessMsg(dice);
    EXPECT_TRUE(NpcAskNet::Instance().IsFinishDuBo()) << "the ask screen keeps the outcome";
}

TEST_F(HeroSearchTest, EventRequestsCarryTheirFieldsInSlotOrderWithoutTheLock) {
    // The second value needs more than 32 bits and must arrive in the body in full.
    HeroSearchNet::ReqNpcGiveItem(900, 7000000005);
    HeroSearchNet::ReqRandEventHero(900);
    HeroSearchNet::ReqDuBoSpeEvent(31, 70, true);
    // Set by hand to an old outcome, so that the request below has something to clear.
    NpcAskNet::Instance().IsFinishDuBo(true);
    HeroSearchNet::ReqStartDuBo(31, 42, true);
    EXPECT_FALSE(NpcAskNet::Instance().IsFinishDuBo()) << "the gamble starts unfinished";
    HeroSearchNet::ReqNpcGiveMoney(900, 70, 45);
    // Unlike the search, these five requests leave the start buttons usable while their replies
    // are on the way.
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // The digit at the start of a key gives the field's place in the body. Ids and amounts are
    // quoted as text, and a true flag is written as "1".
    EXPECT_EQ(bodies::BodyPairs(*Sent<Msg_C_S_ReqNpcGiveItem>().at(0)), "1ED=\"900\" 2OD=\"7000000005\"\n");
    EXPECT_EQ(bodies::BodyPairs(*Sent<Msg_C_S_ReqRandEventHero>().at(0)), "1ED=\"900\"\n");
    EXPECT_EQ(bodies::BodyPairs(*Sent<Msg_C_S_ReqDuBoSpeEvent>().at(0)), "1SD=\"31\" 2ND=\"70\" 3CE=\"1\"\n");
    EXPECT_EQ(bodies::BodyPairs(*Sent<Msg_C_S_ReqStartDuBo>().at(0)), "1SD=\"31\" 2ND=\"42\" 3BG=\"1\"\n");
    EXPECT_EQ(bodies::BodyPairs(*Sent<Msg_C_S_ReqNpcGiveMoney>().at(0)), "1ED=\"900\" 2ND=\"70\" 3ND=\"45\"\n");
}

// ---- explore mode

TEST_F(HeroSearchTest, ExploreModeShowsTheMapProgressAndRewards) {
    struct Case {
        const char* what;
        bool bRecord, bUnLock;
        // Done and total of the map's record. 2 of 3 is 66.67 percent and is cut to "66%"; a
        // locked map with 5 of 10 still reads "0%" and not "50%".
        std::int32_t nDone, nMax;
        const char* progress;
        bool bPass;
    } cases[] = {
        {"no record", false, false, 0, 0, "0%", false},
        {"locked", true, false, 5, 10, "0%", false},
        {"cut to a whole number", true, true, 2, 3, "66%", false},
        {"fully explored", true, true, 3, 3, "100%", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the record of the case before would remain, and the first case could not
        // stand for a map without one.
        role->GetCharInfo().m_waroffoginfo->m_MapData.Clear();
        if (c.bRecord) Record(kExploreMap, c.bUnLock, false, c.nDone, c.nMax);
        // Hidden first, because ShowExporeMapID does not redraw a screen that is already shown, as
        // the end of this test checks.
        screen.SetVisible(false);
        Data().ShowExporeMapID(kExploreMap);
        EXPECT_EQ(TextOf(Ui().GetLabel_ProgressObject()), c.progress);
        EXPECT_EQ(Shown(Ui().GetSprite_ExpMapPassObject()), c.bPass);
    }
    // From here on the screen is still that of the last case; the texts come from the map and not
    // from its progress.
    EXPECT_EQ(TextOf(Ui().GetLabel_ExpTitleObject()), "Peak");
    EXPECT_EQ(TextOf(Ui().GetLabel_ExpDescObject()), "high up");
    EXPECT_FALSE(Shown(Ui().GetSearchDetailObject()));
    EXPECT_TRUE(Shown(Ui().GetSearchExportMapObject()));
    EXPECT_FALSE(Shown(Ui().GetButton_ChangPosObject()));
    ASSERT_EQ(screen.RewardCells().size(), 2u);
    // A reward cell is named after its item id.
    EXPECT_EQ(screen.RewardCells()[1]->Name(), "805");
    Click(screen.RewardCells()[1].Get());
    EXPECT_TRUE(itemTips.IsShow()) << "the reward's tips";

    // The data takes the new map at once while the title keeps the old one, so the two differ
    // until the screen is opened again.
    Data().ShowExporeMapID(kPreMap);
    EXPECT_EQ(Data().ExporeMapID(), kPreMap);
    EXPECT_EQ(TextOf(Ui().GetLabel_ExpTitleObject()), "Peak") << "not redrawn while shown";
}

TEST_F(HeroSearchTest, TheExplorationStartRefusesWithTheMapsNameOrFlies) {
    struct Case {
        const char* what;
        bool bOpen;
        bool bRecord, bUnLock, bPassed, bPrePassed;
        // nUsed is set against the one free flight allowed below: 0 leaves a free flight, 1 makes
        // a ticket necessary.
        std::int32_t nUsed, nTickets;
        // The refusals name the map that matters: "Peak" for the target itself, "Foot" for the one
        // that has to be done before it.
        Log tips;
        std::size_t flights;
        bool bBox;
    } cases[] = {
        {"feature off", false, true, true, false, true, 0, 0, {"closed"}, 0, false},
        {"no record", true, false, false, false, true, 0, 0, {}, 0, false},
        {"locked", true, true, false, false, true, 0, 0, {"locked Peak"}, 0, false},
        {"previous map not done", true, true, true, false, false, 0, 0, {"first Foot"}, 0, false},
        {"done already", true, true, true, true, true, 0, 0, {"done Peak"}, 0, false},
        {"a free flight left", true, true, true, false, true, 0, 0, {}, 1, false},
        {"a ticket held", true, true, true, false, true, 1, 1, {}, 0, true},
        {"no ticket", true, true, true, false, true, 1, 0, {"need Pass*1"}, 0, false},
    };
    // One free flight, after which each start costs a ticket of the item set on the next line.
    CommonXML::Instance().m_nExportMapCount = 1;
    CommonXML::Instance().m_nExpMapNeedItemID = kTicket;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        role->GetBag()->Clear();
        // With no tickets the bag stays empty, so the case has no stack at all and not one of size
        // 0.
        if (c.nTickets > 0) AddBagItem(kTicket, 600, c.nTickets);
        role->GetCharInfo().m_waroffoginfo->m_MapData.Clear();
        if (c.bRecord) Record(kExploreMap, c.bUnLock, c.bPassed);
        // The map before the target has a record in each case; only its passed flag changes.
        Record(kPreMap, true, c.bPrePassed);
        role->IsOpenExportMap(c.bOpen);
        // Puts the number of flights already used in place of the count left by the case before.
        GameTaskCountMgr::GetInstance().SetTaskCount(CommonXML::Instance().m_nExportMapTaskID, c.nUsed, false);
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
        host->tips.clear();
        // The ticket case opens the box, and the case after it expects none.
        box.SetVisible(false);
        // The free flight takes the lock, which must not reach into the next case.
        LogicCommonNet::IsLock(false);
        screen.SetVisible(false);
        Data().ShowExporeMapID(kExploreMap);
        screen.StartSearchExporeMap();
        EXPECT_EQ(Tips(), c.tips);
        // Counted before the box is answered, so the ticket case expects 0 here and 1 after Yes.
        EXPECT_EQ(Sent<Msg_C_S_ReqFlyToMap>().size(), c.flights);
        EXPECT_EQ(box.IsShow(), c.bBox);
        if (c.flights > 0) {
            EXPECT_TRUE(LogicCommonNet::IsLock());
            EXPECT_FALSE(Ui().GetButton_ExpBattleObject()->IsEnabledState());
            // Shows that a flight from explore mode is marked in the same way as the one after a
            // successful search.
            EXPECT_TRUE(Sent<Msg_C_S_ReqFlyToMap>()[0]->bNewExploreMap);
        }
        if (c.bBox) {
            // Only the ticket case gets here: holding the item is not enough, the player has to
            // agree to its use before the flight is asked for.
            EXPECT_EQ(BoxText("Label_MessageInfo"), "use a Pass?");
            box.Button_YesOnButtonClick(nullptr);
            EXPECT_EQ(Sent<Msg_C_S_ReqFlyToMap>().size(), 1u);
        }
    }
}

TEST_F(HeroSearchTest, TheScreensButtonsCloseSwitchAndHelp) {
    battletest::RecordingScreen list(eUI_WorldExportMap), world(eUI_WorldMap), formation(eUI_HeroBattle);
    logic->registry[eUI_WorldExportMap] = &list;
    logic->registry[eUI_WorldMap] = &world;
    // The fixture's own formation screen is kept aside, because the recorder that takes its place
    // is a local of this test.
    Logic* battleScreen = logic->registry[eUI_HeroBattle];
    logic->registry[eUI_HeroBattle] = &formation;
    AddBagItem(kFood, 501);
    OpenSearch({501, 0, 0, 0, 0});
    Click(Ui().GetButton_ChangPosObject());
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(formation.log, Log{"show"});
    // The formation screen is told where it was opened from.
    EXPECT_EQ(HeroBattleData::GetInstance().CurOpenType(), eType_FromSearch);

    // Opened again before each button, since the one before has closed the screen.
    OpenSearch({501, 0, 0, 0, 0});
    Click(Ui().GetButton_MapObject());
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(world.log, Log{"show"});

    OpenSearch({501, 0, 0, 0, 0});
    Click(Ui().GetButton_CloseObject());
    EXPECT_FALSE(screen.IsShow());
    EXPECT_TRUE(list.log.empty()) << "search mode closes to where it was";
    EXPECT_EQ(Data().GetSearchItem(), (std::vector<std::int64_t>{0, 0, 0, 0, 0}));

    Data().ShowExporeMapID(kExploreMap);
    Click(Ui().GetButton_CloseObject());
    EXPECT_EQ(list.log, Log{"show"}) << "explore mode goes back to the exploration list";
    // The recorders end with this test, so no pointer to them may stay in the registry; the
    // fixture's formation screen goes back to its place.
    for (eAllUIs n : {eUI_WorldExportMap, eUI_WorldMap}) logic->registry.erase(n);
    logic->registry[eUI_HeroBattle] = battleScreen;
}

// ---- the formation

TEST_F(HeroSearchTest, OpeningResetsStrayPositionsAndShowsTheFormationInTheModelCells) {
    AddHero(1, eHS_Fight, 5, true);
    // Position 12 lies outside the nine cells and is set back to 0, which means no place.
    const auto stray = AddHero(2, eHS_Fight, 12);
    // A dead hero keeps its position and is still shown in its cell.
    const auto dead = AddHero(3, eHS_Dead, 2);
    // Idle with position 3: the third cell stays empty, so a position alone does not bring a hero
    // into the formation.
    AddHero(4, eHS_Normal, 3);
    OpenSearch({0, 0, 0, 0, 0});
    EXPECT_EQ(stray->PosIndex(), 0);
    EXPECT_EQ(dead->PosIndex(), 2);
    std::vector<std::int64_t> cells;
    // Positions count from 1, so the first entry of the list belongs to position 1.
    for (std::int32_t n = 1; n <= 9; ++n) {
        const auto& hero = screen.HeroPosObj(n)->GetComponent<HeroPosExCtrl>()->GetHero();
        // An empty cell is written as 0, which keeps the list at nine entries with each hero at
        // its place.
        cells.push_back(hero ? hero->OnlyID() : 0);
    }
    // Hero 3 stands at position 2 and hero 1 at position 5; hero 2 lost its place and hero 4 has
    // none.
    EXPECT_EQ(cells, (std::vector<std::int64_t>{0, 3, 0, 0, 1, 0, 0, 0, 0}));
}

}  // namespace
