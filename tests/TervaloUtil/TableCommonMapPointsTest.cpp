// The map-point rules of the shared table rules that read only tables and
// the player: a map's point list for the minimap and the map colliders' gate.

#include "TableCommonSupport.h"

#include "TervaloUtil/Tables/CMapColliderTableFixture.h"
#include "TervaloUtil/Tables/CMapPointTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace tablecommontest;

// Checks which points a map lists and when a map collider lets the player through. The point list
// goes from map id to scene id to the points of that scene, and may then be filtered by the
// player's progress. The collider gate weighs a quest or point condition against a window of game
// time and hands back the row's text on a refusal. A second form of the gate takes a memo that
// keeps a verdict between calls; it is compared with the plain form after each change of clock,
// table or quest.
struct MapPoints : CleanCommon {
    std::shared_ptr<CWorldMapCfgTable> maps = Install<CWorldMapCfgTableFixture, CWorldMapCfgTable>({
        {{"m_nMapId", "1"}, {"m_nSceneID", "10"}},
        {{"m_nMapId", "2"}, {"m_nSceneID", "0"}},
    });
    // Row 201 belongs to another scene and stands before 104, so the expected lists prove both the
    // scene filter and that the rows keep their table order.
    std::shared_ptr<CMapPointTable> points = Install<CMapPointTableFixture, CMapPointTable>({
        {{"m_nID", "101"}, {"m_nSceneID", "10"}, {"m_strMatchType", "Monster"}},
        {{"m_nID", "102"}, {"m_nSceneID", "10"}, {"m_strMatchType", "NPC"}, {"m_nPrePointID", "101"}},
        {{"m_nID", "103"}, {"m_nSceneID", "10"}, {"m_strMatchType", "NavPoint"}},
        {{"m_nID", "201"}, {"m_nSceneID", "20"}, {"m_strMatchType", "Monster"}},
        {{"m_nID", "104"}, {"m_nSceneID", "10"}, {"m_strMatchType", "Transport"}},
    });

    // Members are initialised before this body, so the points table is already installed when the
    // entry is added.
    MapPoints() {
        // The table's texts do not name navigation points; a scene's do.
        CMapPointTable::m_dicMatchType.Set("NavPoint", eMapPoint_MatchType::eMatchType_NavPoint);
    }
    // The match-type map is static and outlives the fixture, so the statics are reset for the
    // tests that follow in the same process.
    ~MapPoints() { CMapPointTable::ResetStatics(); }

    std::vector<std::int32_t> Ids(std::int32_t nMapID, bool bCanDone) {
        std::vector<std::int32_t> ids;
        const auto list = Common().GetListMapPoint(nMapID, bCanDone);
        // A null list is reported here rather than dereferenced. ADD_FAILURE is used because the
        // fatal assertions of GoogleTest need a function that returns void.
        if (!list) {
            ADD_FAILURE() << "no list for map " << nMapID;
            return ids;
        }
        for (const auto& p : *list) ids.push_back(p->m_nID);
        return ids;
    }
};

TEST_F(MapPoints, AMapsPointListLeavesOutDoneLockedAndNavigationPointsOnlyWhenAsked) {
    EXPECT_EQ(Common().GetListMapPoint(0, false), nullptr);
    EXPECT_EQ(Common().GetListMapPoint(9, false), nullptr) << "no world-map row";
    EXPECT_EQ(Common().GetListMapPoint(2, false), nullptr) << "scene id 0";

    EXPECT_EQ(Ids(1, false), (std::vector<std::int32_t>{101, 102, 103, 104})) << "table order, the map's scene only";
    // Without a fog record nothing counts as done: the pre-point of 102 is
    // not done either, so 102 goes; the navigation point always goes.
    EXPECT_EQ(Ids(1, true), (std::vector<std::int32_t>{101, 104}));
    // Point 101 done drops out itself and unlocks 102, which names it as its pre-point. Once 102
    // and 104 are done too, the list is empty but not null; null is kept for a map that has no
    // scene.
    player->done[1] = {101};
    EXPECT_EQ(Ids(1, true), (std::vector<std::int32_t>{102, 104}));
    player->done[1] = {101, 102, 104};
    EXPECT_TRUE(Ids(1, true).empty());
    player->roleData = false;
    EXPECT_EQ(Ids(1, true), (std::vector<std::int32_t>{101, 102, 103, 104})) << "no role data: no filter";
}

// A condition reads kind*id*state and a window start*end, in units of 600 clock ticks. Each row
// has its own text, so a refusal also shows which row answered.
struct Colliders : CleanCommon {
    // 1: quest 300 kind 1 from state 2; 2: the same with a day window 6..18;
    // 3: kind 3 refusing quest 300 at state 5, with and without a window;
    // 5: kind 4 on point 77; 6 and 7: windows only; 8: an unknown kind.
    std::shared_ptr<CMapColliderTable> table = Install<CMapColliderTableFixture, CMapColliderTable>({
        {{"m_nID", "1"}, {"m_strCondition", "1*300*2"}, {"m_strDesc", "locked1"}},
        {{"m_nID", "2"}, {"m_strCondition", "1*300*2"}, {"m_strConTime", "6*18"}, {"m_strDesc", "locked2"}},
        {{"m_nID", "3"}, {"m_strCondition", "3*300*5"}, {"m_strDesc", "locked3"}},
        {{"m_nID", "4"}, {"m_strCondition", "3*300*5"}, {"m_strConTime", "6*18"}, {"m_strDesc", "locked4"}},
        {{"m_nID", "5"}, {"m_strCondition", "4*77*0"}, {"m_strDesc", "locked5"}},
        {{"m_nID", "6"}, {"m_strConTime", "6*18"}, {"m_strDesc", "day"}},
        {{"m_nID", "7"}, {"m_strConTime", "18*6"}, {"m_strDesc", "night"}},
        {{"m_nID", "8"}, {"m_strCondition", "9*300*5"}, {"m_strDesc", "locked8"}},
    });
};

// A window includes its start and excludes its end: 6..18 admits 6 and 17 but not 18. When the
// start is larger it wraps past midnight, so 18..6 admits 20 and 3 but not 6. Kind 1 refuses below
// its state, passes at once when the quest is done (-1), and otherwise leaves the answer to the
// window if there is one. Kind 3 passes for any other state and asks the window at the refused
// one; without a window it refuses.
TEST_F(Colliders, TheGatePassesByQuestStateMapPointAndTimeWindowAsATableOfCases) {
    struct Case {
        const char* name;
        std::int32_t id;
        std::int32_t quest;  // state of quest 300
        std::int32_t t;      // game clock / 600
        bool exDone;         // point 77 done on an extended exploration map
        bool pass;
    };
    const Case cases[] = {
        {"no row", 99, 0, 0, false, true},
        {"kind 1: not taken", 1, 0, 0, false, false},
        {"kind 1: below the state", 1, 1, 0, false, false},
        {"kind 1: at the state", 1, 2, 0, false, true},
        {"kind 1: done, in spite of the window", 2, -1, 20, false, true},
        {"kind 1: at the state, outside the window", 2, 3, 20, false, false},
        {"kind 1: at the state, inside the window", 2, 3, 7, false, true},
        {"kind 3: another state", 3, 4, 0, false, true},
        {"kind 3: the refused state", 3, 5, 0, false, false},
        {"kind 3: the refused state, the window decides", 4, 5, 7, false, true},
        {"kind 3: the refused state, outside the window", 4, 5, 2, false, false},
        {"kind 4: point not done", 5, 0, 0, false, false},
        {"kind 4: point done", 5, 0, 0, true, true},
        {"unknown kind", 8, 5, 0, false, true},
        {"6..18 at 6", 6, 0, 6, false, true},
        {"6..18 at 17", 6, 0, 17, false, true},
        {"6..18 at 18", 6, 0, 18, false, false},
        {"6..18 at 5", 6, 0, 5, false, false},
        {"18..6 at 20", 7, 0, 20, false, true},
        {"18..6 at 3", 7, 0, 3, false, true},
        {"18..6 at 12", 7, 0, 12, false, false},
        {"18..6 at 6", 7, 0, 6, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->quests[300] = c.quest;
        player->clock = c.t * 600 + 599;  // truncated to t
        player->exploreExDone = c.exDone ? std::set<std::int32_t>{77} : std::set<std::int32_t>{};
        // The marker shows that a pass leaves the caller's string untouched, so callers cannot
        // rely on it being cleared.
        std::string text = "unset";
        EXPECT_EQ(Common().IsCanPassCollider(c.id, text), c.pass);
        if (c.pass) {
            EXPECT_EQ(text, "unset") << "a pass gives no text";
        } else {
            const auto row = table->GetMapColliderPair(c.id);
            EXPECT_EQ(text, row->m_strDesc);
        }
    }
    // Drops the static pointer while the fixture's member still holds the table: without an
    // installed table the gate is open.
    CMapColliderTable::m_instance.reset();
    std::string text;
    EXPECT_TRUE(Common().IsCanPassCollider(1, text)) << "no table";
}

// A kept verdict answers as the plain check would after every change of what
// it read: the clock across a window's edge, a row replaced in the table, a
// new table, and the quest state of a row with a task condition.
TEST_F(Colliders, AKeptVerdictFollowsTheClockTheTableAndTheQuestsAsThePlainCheckDoes) {
    player->clock = 6 * 600;
    // One memo serves the whole test, so each call meets what the previous one left behind,
    // including verdicts for another row or table.
    ColliderVerdictMemo memo;
    std::string kept;
    const auto expectSame = [&](std::int32_t id, bool pass, const char* what) {
        SCOPED_TRACE(what);
        std::string plain;
        EXPECT_EQ(Common().IsCanPassCollider(id, kept, memo), pass);
        EXPECT_EQ(Common().IsCanPassCollider(id, plain), pass);
        // On a pass the text is not written, and kept may still hold the text of an earlier
        // refusal, so the two are compared for refusals alone.
        if (!pass) {
            EXPECT_EQ(kept, plain);
        }
    };
    expectSame(6, true, "6..18 at 6");
    EXPECT_TRUE(memo.kept && memo.timed) << "a time-only row is kept";
    // 10799 / 600 truncates to 17, still inside; one tick later the unit is 18 and the kept pass
    // must turn into a refusal.
    player->clock = 18 * 600 - 1;
    expectSame(6, true, "the last unit inside the window");
    player->clock = 18 * 600;
    expectSame(6, false, "the window's end");
    player->clock = 5 * 600 + 599;
    expectSame(6, false, "before the window");
    // The clock is unchanged at unit 5, where row 6 was just refused. Row 7 passes, so a verdict
    // must not be reused for another id.
    expectSame(7, true, "another row, the night window");

    // A copy of row 6 with a new window and text replaces it under the same key. The table object
    // stays the same, so its identity alone cannot vouch for a kept verdict: unit 5 now passes and
    // unit 6 is refused.
    auto night = std::make_shared<CMapColliderPair>(*table->GetMapColliderPair(6));
    night->m_pConTime = CMapColliderCondition{0, 0, 6};
    night->m_strDesc = "early";
    table->m_dic.Set(6, night);
    expectSame(6, true, "the row replaced in the same table");
    player->clock = 6 * 600;
    expectSame(6, false, "the replaced row's window");

    // Emptying the table must also undo the refusal just kept. The night pointer keeps the row
    // alive, so the very same object can be put back afterwards.
    table->m_dic.Clear();
    expectSame(6, true, "the same table emptied: no row");
    table->m_dic.Set(6, night);
    expectSame(6, false, "the row back");

    // The fixture's table member still holds the first table, so the new one cannot take over its
    // address.
    Install<CMapColliderTableFixture, CMapColliderTable>({{{"m_nID", "6"}, {"m_strDesc", "open"}}});
    expectSame(6, true, "a new table, no condition");
    EXPECT_FALSE(memo.timed);

    Install<CMapColliderTableFixture, CMapColliderTable>({{{"m_nID", "1"}, {"m_strCondition", "1*300*2"},
                                                           {"m_strDesc", "locked1"}}});
    // From here the clock and the table stand still and just the quest state moves from 1 to 2. A
    // kept refusal would miss that change, which is why such a row is not kept.
    player->quests[300] = 1;
    expectSame(1, false, "a task row below its state");
    EXPECT_FALSE(memo.kept) << "a task row is worked out every call";
    player->quests[300] = 2;
    expectSame(1, true, "the quest reached its state");
}

}  // namespace
