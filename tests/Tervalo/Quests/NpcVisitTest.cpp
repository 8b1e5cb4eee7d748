// The visiting NPC's picks and the visitors' requests and replies: the
// first empty slot of a quality, the pick counts, request 309's text array
// as python3's json reads it, and replies 2321 to 2324 through the real
// router with their result tables, the index checks and the request lock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/Msg_C_S_ReqOpeNpcVisit.h"
#include "Tervalo/Messages/Msg_C_S_ReqVisitItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqVisitItemReward.h"
#include "Tervalo/Messages/Msg_S_C_Ack_NpcVisitItemData.h"
#include "Tervalo/Messages/Msg_S_C_Ack_NpcVisitQuality.h"
#include "Tervalo/Messages/Msg_S_C_Ack_VisitItemByIndex.h"
#include "Tervalo/Messages/Msg_S_C_Ack_VisitItemReward.h"
#include "Tervalo/PlayerData/CNpcVisitData.h"
#include "Tervalo/PlayerData/CNpcVisitItem.h"
#include "Tervalo/Quests/NpcVisitData.h"
#include "Tervalo/Quests/NpcVisitItemData.h"
#include "Tervalo/Quests/NpcVisitItemNet.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Quests/NpcVisitItemLogic.h"
#include "Tervalo/Quests/NpcVisitLogic.h"
#include "Tervalo/Quests/NpcVisitItemInfoCtrl.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CVisitQualityTable.h"
#include "TervaloUtil/Tables/CVisitQualityTableFixture.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "tests/Tervalo/Quests/QuestScreenSupport.h"

namespace {

using tablefixture::Install;

using stage::LogCapture;
using stage::LogLevel;

// A wine visit asking qualities 3, 3 and 5. The bag: wine 1001 (quality
// 3, a stack of five), wine 1002 (quality 3, one), wine 1003 (quality 5),
// pill 2001 (quality 3) and wine 1004 (quality 4).
class NpcVisitTest : public questtest::QuestScreenFixture {
protected:
    // The base fixture goes first because the lines below use the role it provides.
    // NpcVisitItemNet's Install here is paired with Uninstall in TearDown.
    void SetUp() override {
        QuestScreenFixture::SetUp();
        NpcVisitItemNet::Install();
        // These short texts stand in for the tips, so a test can tell which string id was shown: a
        // refusal using string 675 appears in host->tips as "closed".
        Strings({{"49", "bag cells"},  {"297", "no level"}, {"675", "closed"}, {"1020", "given"},
                 {"1021", "no food"}, {"1022", "blocked"}, {"1023", "food"},
                 {"1025", "cook"}});
        // The enum types are loaded before the rows, since each row gives its type as text in
        // m_strType.
        CItemTable::LoadEnumType();
        Install<CItemTable, CItemTableFixture>({{{"m_nID", "1001"}, {"m_strType", "HeJiu"}},
                                                {{"m_nID", "1002"}, {"m_strType", "HeJiu"}},
                                                {{"m_nID", "1003"}, {"m_strType", "HeJiu"}},
                                                {{"m_nID", "1004"}, {"m_strType", "HeJiu"}},
                                                {{"m_nID", "2001"}, {"m_strType", "DanYao"}}});
        // The arguments are stack id, item id, quality and count. Cells, picks and requests
        // identify a stack by the first number (501), not by the item id (1001).
        Bag(501, 1001, 3, 5);
        Bag(502, 1002, 3, 1);
        Bag(503, 1003, 5, 1);
        Bag(504, 2001, 3, 1);
        Bag(505, 1004, 4, 1);
        CNpcVisitData* visit = role->GetNpcVisitData();
        // A fatal failure here leaves SetUp before the pointer is used, and gtest then skips the
        // test body.
        ASSERT_NE(visit, nullptr);
        // Type 1 goes with the HeJiu rows. Pill 2001 has the asked quality 3 and still stays out
        // of the listing, which shows that the kind is tested as well as the quality.
        visit->m_nVisitType = 1;
        visit->m_lstVisitQuality = {3, 3, 5};
    }
    // Singletons and tables outlive a fixture object, so picks or rows left here would leak into
    // the next test. The visit's own state goes first and the base fixture last, the reverse of
    // SetUp.
    void TearDown() override {
        NpcVisitItemNet::Uninstall();
        NpcVisitData::ResetInstance();
        NpcVisitItemData::ResetInstance();
        CItemTable::m_instance = nullptr;
        CVisitQualityTable::ResetStatics();
        QuestScreenFixture::TearDown();
    }
    // The stack id is both the dictionary key and the item's nOnlyInt; the two must agree, because
    // a pick made by cell name is later sent as that id.
    void Bag(std::int64_t id, std::int32_t nItemID, std::int32_t quality, std::int32_t count) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = nItemID;
        item->nOnlyInt = id;
        item->m_nQuality = quality;
        item->m_nItemCount = count;
        role->GetBag()->m_dicPackItem.Set(id, item);
    }
    // The shown bag cells as "id:count".
    std::vector<std::string> Listed() {
        std::vector<std::string> out;
        for (const stage::NodeRef& ref : visitScreen.BagCells()) {
            stage::SceneNode* cell = ref.Get();
            // A hidden cell stays in BagCells, so the active flag decides whether it counts as
            // listed. The result keeps the order of the cells.
            if (cell == nullptr || !cell->ActiveSelf()) continue;
            auto* count = cell->FindChild("Label_Count")->GetComponent<stage::TextLabel>();
            out.push_back(cell->Name() + ":" + count->Text());
        }
        return out;
    }
    // Unlike Listed, this finds hidden cells too, which lets a test check that a cell exists but
    // is inactive. It returns null when no cell has that name.
    stage::SceneNode* BagCell(const std::string& id) {
        for (const stage::NodeRef& ref : visitScreen.BagCells())
            if (ref.Get() != nullptr && ref.Get()->Name() == id) return ref.Get();
        return nullptr;
    }
    // Calls the click handler directly with the cell, whose name carries the stack id.
    void Pick(const std::string& id) { visitScreen.ButtonVisitItemCtrlOnButtonClick(BagCell(id)); }
    // The nodes must be loaded before the screen is shown; after SetVisible the bag cells can be
    // read and picked at once.
    void OpenVisit() {
        Load(visitScreen, "NpcVisit");
        visitScreen.SetVisible(true);
    }

    // Twelve wanted items 1001, 1002, …; the first `given` of them given.
    void Wanted(int given) {
        std::string list;
        // The ids repeat every four entries, so indices 0, 4 and 8 want 1001. With given = 1 only
        // index 0 is marked given, although 4 and 8 want the same item.
        for (int i = 0; i < 12; ++i) list += (i ? "," : "") + Record(1001 + (i % 4), i < given);
        // The list arrives as a successful reply 2322, so tests store it the way the game does. A
        // failed ASSERT here returns from Wanted only; the calling test goes on.
        ASSERT_TRUE(Receive<Msg_S_C_Ack_NpcVisitItemData>(2322, "{\"1RT\":\"0\",\"2VI\":[" + list + "]}"));
    }
    void OpenItems() {
        Load(itemScreen, "NpcVisitItem");
        itemScreen.SetVisible(true);
    }
    // at() throws on a missing cell, so a short list fails the test instead of reading past the
    // end.
    stage::SceneNode* VisitCell(std::size_t i) { return itemScreen.VisitCells().at(i).Get(); }
    bool PanelShown() { return itemScreen.GetNpcVisitItemUI()->GetPanel_SelVisitItemObject()->ActiveSelf(); }

    NpcVisitLogic visitScreen;
    NpcVisitItemLogic itemScreen;
    template <class T>
    bool Receive(std::int16_t number, const std::string& body) {
        std::unique_ptr<T> msg = bodies::Reply<T>(number, body);
        EXPECT_NE(msg, nullptr) << body;
        // The result tells whether the router handled the message, not whether the server agreed:
        // a refusal with a nonzero 1RT also returns true. A body that could not be read gives
        // false without reaching the router.
        return msg && JasonMsgRouter::Instance().ProcessJasonMsg(*msg);
    }
    static std::string Record(int id, bool given) {
        return std::string("{\"1VD\":\"") + std::to_string(id) + "\",\"2IE\":\"" + (given ? "1" : "0") + "\"}";
    }
    // The -1 for a missing record makes a comparison with an expected id fail cleanly instead of
    // dereferencing null.
    std::int32_t WantedAt(std::int32_t i) {
        const CNpcVisitItem* item = role->GetVisitItemByIndex(i);
        return item != nullptr ? item->m_nVisitItemID : -1;
    }
};

TEST_F(NpcVisitTest, APickGoesIntoTheFirstEmptySlotAskingExactlyItsQuality) {
    NpcVisitData& data = NpcVisitData::GetInstance();
    // InitData makes one slot per asked quality, here three for {3, 3, 5}, and 0 in a slot means
    // empty.
    data.InitData();
    EXPECT_EQ(data.GetVisitQualityItem(), (std::vector<std::int64_t>{0, 0, 0}));
    // Quality 4 is not asked, so no slot fits, even though an asked 3 lies below it and a 5 above.
    EXPECT_EQ(data.GetEmptyVisitIndex(4), -1);
    EXPECT_EQ(data.GetEmptyVisitIndex(5), 2);
    EXPECT_EQ(data.GetEmptyVisitIndex(3), 0);
    data.SetSelVisitItem(0, 77);
    EXPECT_EQ(data.GetEmptyVisitIndex(3), 1);
    data.SetSelVisitItem(1, 77);  // one stack fills both quality-3 slots
    EXPECT_EQ(data.GetEmptyVisitIndex(3), -1);
    EXPECT_EQ(data.GetSelVisitItemCount(), 2);
    EXPECT_EQ(data.GetVisitItemCountByOnlyID(77), 2);
    // Id 0 marks an empty slot and is not counted as a stack: slot 2 is still empty here, yet the
    // count is 0.
    EXPECT_EQ(data.GetVisitItemCountByOnlyID(0), 0);
    // The picks grouped by stack: id 77 sits in slots 0 and 1, giving a single entry with the
    // value 2.
    const auto picks = data.GetSelVisitItem();
    ASSERT_EQ(picks.Count(), 1);
    EXPECT_EQ(*picks.Find(77), 2);
    data.SetSelVisitItem(7, 1);  // outside the list: ignored
    // Reading outside the list gives 0, the same value as an empty slot.
    EXPECT_EQ(data.GetVisitItemByIndex(7), 0);
    data.RemoveVisitItemByIndex(0);
    EXPECT_EQ(data.GetEmptyVisitIndex(3), 0);
    // Without a visit record nothing is empty.
    role->GetNpcVisitData()->Clear();
    // Slots 0 and 2 are still empty in the picks, so the -1 comes from the cleared record: the
    // asked qualities are read from the role at each call. The slot list itself shrinks only at
    // the next InitData.
    EXPECT_EQ(data.GetEmptyVisitIndex(3), -1);
    data.InitData();
    EXPECT_TRUE(data.GetVisitQualityItem().empty());
}

TEST_F(NpcVisitTest, TheRequestsCarryTheirSlotsAndTheHandOverOneTextPerSlot) {
    // An id above the 32-bit range would come out changed if any step narrowed it.
    NpcVisitItemNet::ReqVisitItem(4, 9000000001);
    NpcVisitItemNet::ReqVisitItemReward(12);
    NpcVisitItemNet::ReqOpeNpcVisit({501, 501, 9000000002});
    NpcVisitItemNet::ReqOpeNpcVisit({});
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0]->m_sMsgHead.m_stMsgType, 307);
    EXPECT_EQ(bodies::BodyPairs(*sent[0]), "1IX=\"4\" 2OD=\"9000000001\"\n");
    EXPECT_EQ(sent[1]->m_sMsgHead.m_stMsgType, 308);
    EXPECT_EQ(bodies::BodyPairs(*sent[1]), "1AT=\"12\"\n");
    EXPECT_EQ(sent[2]->m_sMsgHead.m_stMsgType, 309);
    // A stack used for two slots is sent twice, in slot order, and each id travels as text.
    EXPECT_EQ(bodies::BodyPairs(*sent[2]), "1QM=[\"501\", \"501\", \"9000000002\"]\n");
    EXPECT_EQ(bodies::BodyPairs(*sent[3]), "1QM=null\n");  // an empty list sends no array
}

TEST_F(NpcVisitTest, AListReplyStoresAtMostTwelveRecords) {
    std::string list;
    // Ids 100 to 112, with only index 2 given. The thirteenth record, 112, has no slot and must be
    // dropped with a warning, while the first twelve are kept.
    for (int i = 0; i < 13; ++i) list += (i ? "," : "") + Record(100 + i, i == 2);
    // IsLock with an argument sets the request lock, and without one reads it. It is set by hand
    // because no request was sent here, so the check below proves that the reply released it.
    LogicCommonNet::IsLock(true);
    LogCapture logs;
    EXPECT_TRUE(Receive<Msg_S_C_Ack_NpcVisitItemData>(2322, "{\"1RT\":\"0\",\"2VI\":[" + list + "]}"));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(WantedAt(i), 100 + i) << i;
    EXPECT_TRUE(role->GetVisitItemByIndex(2)->m_bItemActive);
    EXPECT_EQ(role->GetVisitItemActCount(), 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "visit item list of 13 records"));
}

TEST_F(NpcVisitTest, AGiveReplyStoresItsRecordAndRefusesAnIndexOutOfRange) {
    EXPECT_TRUE(Receive<Msg_S_C_Ack_VisitItemByIndex>(2321, "{\"1RT\":\"0\",\"2IX\":\"5\",\"3VI\":" + Record(42, true) + "}"));
    EXPECT_EQ(WantedAt(5), 42);
    EXPECT_TRUE(role->GetVisitItemByIndex(5)->m_bItemActive);
    // The two values just outside the valid range 0 to 11.
    for (const char* index : {"12", "-1"}) {
        LogicCommonNet::IsLock(true);
        LogCapture logs;
        // The reply still counts as handled: the bad index is logged and its record dropped, but
        // the lock has to be released all the same.
        EXPECT_TRUE(Receive<Msg_S_C_Ack_VisitItemByIndex>(
            2321, std::string("{\"1RT\":\"0\",\"2IX\":\"") + index + "\",\"3VI\":" + Record(43, true) + "}"));
        EXPECT_FALSE(LogicCommonNet::IsLock());
        EXPECT_TRUE(logs.Contains(LogLevel::Error, std::string("visit item index out of range: ") + index));
    }
    // Looks through every slot, so a bad index clamped to a neighbouring one, such as 12 to 11,
    // would be noticed.
    for (int i = 0; i < 12; ++i) EXPECT_NE(WantedAt(i), 43);
}

TEST_F(NpcVisitTest, RefusalsShowTheirTipsAndEveryReplyReleasesTheLock) {
    // The expected tips per result code for replies 2321, 2323 and 2324; an empty list means that
    // no tip may appear.
    struct Case {
        int result;
        std::vector<std::string> give, reward, handOver;
    };
    // The same code can read differently per reply: 3 gives "given" for an item but "blocked" for
    // the reward. For the hand-over only 33 shows a tip, and 7 is silent everywhere.
    const std::vector<Case> cases = {
        {3, {"given"}, {"blocked"}, {}},      {12, {"cook"}, {"cook"}, {}},
        {13, {"no level"}, {"no level"}, {}}, {33, {"closed"}, {"closed"}, {"closed"}},
        {7, {}, {}, {}},
    };
    for (const Case& c : cases) {
        // The object is left open so that each reply below can add its own fields and the closing
        // brace.
        const std::string rt = "{\"1RT\":\"" + std::to_string(c.result) + "\"";
        // Tips accumulate in the host, so they are cleared before each reply; the lock is set
        // again too, or a release by the previous reply would hide a missing one.
        host->tips.clear();
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(Receive<Msg_S_C_Ack_VisitItemByIndex>(2321, rt + ",\"2IX\":\"1\"}"));
        EXPECT_EQ(host->tips, c.give) << c.result;
        EXPECT_FALSE(LogicCommonNet::IsLock());
        host->tips.clear();
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(Receive<Msg_S_C_Ack_VisitItemReward>(2323, rt + "}"));
        EXPECT_EQ(host->tips, c.reward) << c.result;
        EXPECT_FALSE(LogicCommonNet::IsLock());
        host->tips.clear();
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(Receive<Msg_S_C_Ack_NpcVisitQuality>(2324, rt + ",\"2VT\":\"5\"}"));
        EXPECT_EQ(host->tips, c.handOver) << c.result;
        EXPECT_FALSE(LogicCommonNet::IsLock());
        host->tips.clear();
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(Receive<Msg_S_C_Ack_NpcVisitItemData>(2322, rt + "}"));
        // The list reply shows no tip for any of these codes, not even 33.
        EXPECT_TRUE(host->tips.empty()) << c.result;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    // Five refused hand-overs later the three asked qualities are still there: only an accepted
    // one clears the visit.
    EXPECT_EQ(role->GetNpcVisitData()->m_lstVisitQuality.size(), 3u);
}

TEST_F(NpcVisitTest, AnAcceptedHandOverClearsThePicksAndTheVisit) {
    NpcVisitData::GetInstance().InitData();
    // Fills a slot first, so that the empty list below is the reply's doing.
    NpcVisitData::GetInstance().SetSelVisitItem(0, 5);
    EXPECT_TRUE(Receive<Msg_S_C_Ack_NpcVisitQuality>(2324, "{\"1RT\":\"0\",\"2VT\":\"1700000000\"}"));
    EXPECT_TRUE(NpcVisitData::GetInstance().GetVisitQualityItem().empty());
    const CNpcVisitData* visit = role->GetNpcVisitData();
    EXPECT_EQ(visit->m_nVisitType, 0);
    EXPECT_TRUE(visit->m_lstVisitQuality.empty());
    // The time from 2VT survives although the type and the qualities are cleared, so clearing must
    // not wipe it afterwards.
    EXPECT_EQ(visit->m_nVisitTime, 1700000000);
}

}  // namespace

namespace {

TEST_F(NpcVisitTest, TheBagListsTheVisitsKindOfTheQualitiesStillAsked) {
    OpenVisit();
    // Stack 504 has an asked quality but is a pill, and 505 is wine of quality 4, which no slot
    // asks; both stay out.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"501:5", "502:1", "503:1"}));
    Pick("501");
    EXPECT_EQ(NpcVisitData::GetInstance().GetVisitQualityItem(), (std::vector<std::int64_t>{501, 0, 0}));
    // The shown count is the stack less its picks, 5 - 1 = 4. Quality 3 stays listed because slot
    // 1 is still empty.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"501:4", "502:1", "503:1"}));
    Pick("501");  // one stack fills both quality-3 slots
    EXPECT_EQ(NpcVisitData::GetInstance().GetVisitQualityItem(), (std::vector<std::int64_t>{501, 501, 0}));
    // Stack 501 has three left and 502 is untouched, yet both vanish: with slots 0 and 1 filled,
    // no empty slot asks quality 3.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"503:1"}));
    Pick("503");
    EXPECT_EQ(NpcVisitData::GetInstance().GetVisitQualityItem(), (std::vector<std::int64_t>{501, 501, 503}));
    EXPECT_TRUE(Listed().empty());
    // Emptying the first slot lists the quality-3 items again.
    visitScreen.NpcVisitMatInfoOnButtonClick(0);
    // Slot 1 still holds one of 501, hence 4 and not 5. Stack 503 stays away because the quality-5
    // slot is filled.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"501:4", "502:1"}));
}

TEST_F(NpcVisitTest, AStackOfOneThatFillsOneSlotLeavesItsCellHidden) {
    OpenVisit();
    Pick("502");
    // Slot 1 still asks quality 3, so 501 remains with its full five; 502 is gone because 1 - 1
    // leaves nothing to pick.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"501:5", "503:1"}));
    EXPECT_FALSE(BagCell("502")->ActiveSelf());
}

TEST_F(NpcVisitTest, AHandOverWithAnEmptySlotOrTooFewBagCellsSendsNothing) {
    // Without this the hand-over would stop at the "closed" tip before reaching the checks tested
    // here.
    role->IsOpenNpcVisit(true);
    // Total quality 11: three drops, and two more once an asked quality
    // reaches the reward quality.
    Install<CVisitQualityTable, CVisitQualityTableFixture>(
        {{{"m_nQuality", "11"}, {"m_strJiuDrops", "1|2|3"}, {"m_strJiuDropsEx", "4|5"}}});
    CommonXML::Instance().m_nBagMaxCount = 9;  // five items held, four cells free
    // The asked 5 reaches this reward quality, so the extra drops count: 3 + 2 = 5 cells needed
    // against 9 - 5 = 4 free.
    CommonXML::Instance().m_nVisitRwdQuality = 5;
    OpenVisit();
    Pick("501");
    Pick("501");
    visitScreen.StartOpeNpcVisit();  // the quality-5 slot is empty
    // An empty slot stops the hand-over silently, without a tip. TakeQueued also empties the
    // queue, so the later count covers the last attempt only.
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    EXPECT_TRUE(host->tips.empty());
    Pick("503");
    visitScreen.StartOpeNpcVisit();  // five cells needed
    EXPECT_EQ(host->tips, std::vector<std::string>{"bag cells"});
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    // No asked quality reaches 6, so the three plain drops fit into the four free cells. The
    // refused attempt kept the picks, and the same hand-over now goes through.
    CommonXML::Instance().m_nVisitRwdQuality = 6;  // three cells needed
    visitScreen.StartOpeNpcVisit();
    const auto sent = Sent<Msg_C_S_ReqOpeNpcVisit>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(bodies::BodyPairs(*sent[0]), "1QM=[\"501\", \"501\", \"503\"]\n");
    EXPECT_FALSE(visitScreen.IsShow());
}

TEST_F(NpcVisitTest, AClosedFeatureShowsItsTip) {
    OpenVisit();
    // All slots are empty here, which alone would end without a tip; the "closed" tip shows that
    // the feature is checked before the slots.
    visitScreen.StartOpeNpcVisit();
    EXPECT_EQ(host->tips, std::vector<std::string>{"closed"});
    EXPECT_TRUE(msgtest::TakeQueued().empty());
}

}  // namespace

namespace {

TEST_F(NpcVisitTest, TheRewardNeedsAllTwelveAndNoVisitQuestUnderWay) {
    Wanted(11);
    OpenItems();
    // This attempt goes through the real button, which also proves its wiring; the later ones call
    // the method directly.
    Click(WidgetNodes::NodeOf(itemScreen.GetNpcVisitItemUI()->GetButton_OKObject()));
    EXPECT_EQ(host->tips, std::vector<std::string>{"food"});
    // A second list reply replaces the first while the screen is open, so the item count no longer
    // stands in the way and the quest check is reached.
    Wanted(12);
    CommonXML::Instance().m_nVisitItemQuest = 900;
    // State 1 means that the quest is under way and blocks the reward; the state 0 set further
    // down lifts the block.
    State(900) = 1;
    host->tips.clear();
    itemScreen.StartGetVisitItemReward();
    EXPECT_EQ(host->tips, std::vector<std::string>{"blocked"});
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    State(900) = 0;
    itemScreen.StartGetVisitItemReward();
    const auto sent = Sent<Msg_C_S_ReqVisitItemReward>();
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the number of given items, which is twelve once the reward is allowed.
    EXPECT_EQ(sent[0]->nActCount, 12);
}

TEST_F(NpcVisitTest, AGivenVisitItemKeepsTheSelectionAndAWantedOneOpensItsMaterials) {
    Wanted(1);  // item 0 (1001) given
    OpenItems();
    ASSERT_EQ(itemScreen.VisitCells().size(), 12u);
    // Index 1 wants 1002, and the bag holds it only as stack 502, so the first material cell
    // stands for that stack.
    itemScreen.Button_VisitItemOnButtonClick(VisitCell(1));  // wants 1002
    EXPECT_EQ(NpcVisitItemData::GetInstance().CurSelIndex(), 1);
    EXPECT_TRUE(PanelShown());
    ASSERT_FALSE(itemScreen.MatCells().empty());
    EXPECT_TRUE(itemScreen.MatCells()[0].Get()->ActiveSelf());
    itemScreen.Button_VisitItemOnButtonClick(VisitCell(0));  // given: tip, selection kept
    EXPECT_EQ(host->tips, std::vector<std::string>{"given"});
    EXPECT_EQ(NpcVisitItemData::GetInstance().CurSelIndex(), 1);
    // No material picked: tip 1021; picked: 307 with the index and the id.
    host->tips.clear();
    itemScreen.StartSelVisitItem();
    EXPECT_EQ(host->tips, std::vector<std::string>{"no food"});
    itemScreen.Button_SelMatItemOnButtonClick(itemScreen.MatCells()[0].Get());
    // The selection keeps the stack id 502, not the item id 1002, and that is what request 307
    // sends.
    EXPECT_EQ(NpcVisitItemData::GetInstance().CurSelOnlyID(), 502);
    itemScreen.StartSelVisitItem();
    const auto sent = Sent<Msg_C_S_ReqVisitItem>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nIndex, 1);
    EXPECT_EQ(sent[0]->lOnlyID, 502);
    // Sending the request closes the material panel without waiting for the reply.
    EXPECT_FALSE(PanelShown());
}

}  // namespace
