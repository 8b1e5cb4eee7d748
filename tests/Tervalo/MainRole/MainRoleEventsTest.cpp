// The hero-search event: its map tip, the special-event slots and the bonus
// that holds only on the event map and where one fights; the treasure boxes
// and friendship; the town's visit items and the visitors that the main
// city shows by switch, visit type, hero level and life-skill level.

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CNpcVisitData.h"
#include "Tervalo/PlayerData/CNpcVisitItem.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Records/S_NpcVisitData.h"
#include "Tervalo/Records/S_NpcVisitItem.h"
#include "TervaloUtil/Tables/CEventSpeTable.h"
#include "TervaloUtil/Tables/CEventSpeTableFixture.h"
#include "tests/Tervalo/MainRole/EventsPetsFixture.h"

namespace {

using eventspets::EventsPetsFixture;
using Spe = eEventSpe_SpeEventType;

// Runs the role's event and town-visit calls against a small fixed world: the maps of the base
// fixture and three special-event rows. A test puts ids, maps or visit records in through the
// role's setters, then reads them back through its lookups or through the tips that the base
// collected. Results depend on both the role's own data block and the static tables, so the two
// are set up together for a test and dropped after it.
class MainRoleEventsTest : public EventsPetsFixture {
protected:
    void SetUp() override {
        EventsPetsFixture::SetUp();
        InstallMaps();
        // The rows cover three kinds: 42 has a negative bonus, 43 a positive one, and 44 names no
        // NPC. The tests refer to them by these ids.
        logiccommontest::Install<CEventSpeTable, CEventSpeTableFixture>({
            {{"m_nID", "42"}, {"m_strSpeEventType", "Money"}, {"m_nAddBuff", "-5"}, {"m_nNpcID", "300"}},
            {{"m_nID", "43"}, {"m_strSpeEventType", "AddExp"}, {"m_nAddBuff", "30"}, {"m_nNpcID", "301"}},
            {{"m_nID", "44"}, {"m_strSpeEventType", "Drop"}, {"m_nAddBuff", "10"}},
        });
    }
    void TearDown() override {
        // The table is a static instance, so rows left here would still be found by a later test
        // in the same process.
        CEventSpeTable::m_instance = nullptr;
        EventsPetsFixture::TearDown();
    }
    // Dereferences the block unchecked, so it suits a role built with data, not the one from
    // RoleWithoutData().
    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }
};

TEST_F(MainRoleEventsTest, TheSearchTipNamesTheRoleOrTheBornName) {
    Strings({{"852", "{0} sets out"}, {"885", "Wanderer"}});
    EXPECT_FALSE(role->IsHeroSearchMap(true));
    EXPECT_TRUE(Tips().empty()) << "no event map, no tip";

    // A set event map is what makes the answer true; the argument only decides whether a tip is
    // shown as well.
    role->SetEventMapID(5);
    EXPECT_TRUE(role->IsHeroSearchMap(false));
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(role->IsHeroSearchMap(true));
    // The name is set after the first tip, so the two tips show the fallback text 885 first and
    // the real name second.
    role->Name("Ling");
    EXPECT_TRUE(role->IsHeroSearchMap(true));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Wanderer sets out", "Ling sets out"}));

    Strings({{"852", "{0} and {1}"}});  // a text asking for more than the name
    EXPECT_TRUE(role->IsHeroSearchMap(true));
    // The tips add up over the calls, so a count still at 2 means that the third call showed
    // nothing, although it returned true.
    EXPECT_EQ(Tips().size(), 2u);
}

TEST_F(MainRoleEventsTest, SpecialEventsAreFoundBySlotNpcAndType) {
    role->SetSpeEventID(1, 42);
    EXPECT_EQ(role->GetSpeEventList(), std::vector<std::int32_t>{42}) << "the empty slot 0 is left out";
    // The lookup goes from the held id to its row: 42 has NPC 300. NPC 301 belongs to row 43,
    // which no slot holds yet, hence 0.
    EXPECT_EQ(role->GetSpeEventIDByNpcID(300), 42);
    EXPECT_EQ(role->GetSpeEventIDByNpcID(301), 0);
    EXPECT_EQ(role->GetSpeEventIDByType(Spe::eSpeEventType_Money), 42);
    EXPECT_EQ(role->GetSpeEventIDByType(Spe::eSpeEventType_AddExp), 0);

    role->SetSpeEventID(0, 43);
    role->SetSpeEventID(2, 44);  // no such slot
    EXPECT_EQ(role->GetSpeEventList(), (std::vector<std::int32_t>{43, 42}));
    // Replaces the id in whichever slot holds 42; with 0 as the new id this empties slot 1.
    role->SetSpeEventIDByID(42, 0);
    EXPECT_EQ(Master().GetSpeEventID(0), 43) << "the other slot stays";
    EXPECT_EQ(Master().GetSpeEventID(1), 0);

    // The setter takes an id without checking the table, so the list can hold ids that have no
    // row.
    role->SetSpeEventID(1, 77);  // no row
    EXPECT_EQ(role->GetSpeEventList(), (std::vector<std::int32_t>{43, 77}));
    role->SetSpeEventID(1, 44);  // names no NPC
    // Asking for NPC 0 must not match a held row that has no NPC; the same row is still found by
    // its type.
    EXPECT_EQ(role->GetSpeEventIDByNpcID(0), 0);
    EXPECT_EQ(role->GetSpeEventIDByType(Spe::eSpeEventType_Drop), 44);
}

TEST_F(MainRoleEventsTest, TheBonusHoldsOnTheEventMapAndWhereOneFights) {
    role->SetSpeEventID(0, 43);
    role->SetSpeEventID(1, 42);
    struct Case {
        std::int32_t eventMap, currentMap;
        Spe type;
        std::int32_t bonus;
    };
    // The two held events stay the same, so only the maps and the type decide. With event map 5
    // and the role on 50, row 43 gives its 30; on town map 1 the same event gives 0.
    const std::vector<Case> cases = {
        {0, 50, Spe::eSpeEventType_AddExp, 0},  // no event map
        {5, 5, Spe::eSpeEventType_Money, 0},    // a negative bonus counts 0
        {5, 5, Spe::eSpeEventType_AddExp, 30},  // the event map is no fight map
        {5, 50, Spe::eSpeEventType_AddExp, 30},
        {5, 60, Spe::eSpeEventType_AddExp, 30},  // hidden
        {5, 1, Spe::eSpeEventType_AddExp, 0},    // the town
        {5, 99, Spe::eSpeEventType_AddExp, 0},   // no row
        {5, 50, Spe::eSpeEventType_AddPro, 0},   // no such event
    };
    for (const Case& c : cases) {
        // One role serves all the cases, so both maps are set again in every pass and none is
        // inherited from the case before.
        role->SetEventMapID(c.eventMap);
        OnMap(c.currentMap);
        EXPECT_EQ(role->GetSpeEventEffect(c.type), c.bonus)
            << "event map " << c.eventMap << ", on " << c.currentMap << ", type " << static_cast<int>(c.type);
    }
}

TEST_F(MainRoleEventsTest, EventAndHiddenMaps) {
    // 0 stands for no event map, so the query must fail even though the unset id is 0 too.
    EXPECT_FALSE(role->IsEventMap(0)) << "no event map matches map 0";
    role->SetEventMapID(5);
    role->SetEventID(8);
    EXPECT_EQ(role->GetEventID(), 8);
    EXPECT_TRUE(role->IsEventMap(5));
    EXPECT_TRUE(role->IsSpeEventHideMapID(5));
    EXPECT_FALSE(role->IsEventMap(6));
    // This answer follows the map the role stands on, not the event map, which is still 5 here.
    for (const auto& [map, hidden] : std::vector<std::pair<std::int32_t, bool>>{{60, true}, {1, false}, {99, false}}) {
        OnMap(map);
        EXPECT_EQ(role->IsInHideMap(), hidden) << map;
    }
}

TEST_F(MainRoleEventsTest, BoxListAndFriendship) {
    // Ids of 0 or below and repeats are dropped and the first-seen order is kept, so five entries
    // become {3, 4}.
    role->SetEventEquipBoxList({3, 0, 3, -1, 4});
    EXPECT_EQ(role->GetEventEquipBoxList(), (std::vector<std::int32_t>{3, 4}));
    // A second list replaces the first and is not added to it.
    role->SetEventEquipBoxList({7});
    EXPECT_EQ(role->GetEventEquipBoxList(), std::vector<std::int32_t>{7});

    EXPECT_EQ(role->GetFriend(12), 0);
    role->SetFriend(12, 40);
    // The value is overwritten, not summed: 55 and not 95.
    role->SetFriend(12, 55);
    EXPECT_EQ(role->GetFriend(12), 55);
}

TEST_F(MainRoleEventsTest, VisitItemsAndTheClearedVisit) {
    // Valid indexes run from 0 to 11; the first index past the end and a negative one both give
    // null.
    EXPECT_EQ(role->GetVisitItemByIndex(12), nullptr);
    EXPECT_EQ(role->GetVisitItemByIndex(-1), nullptr);
    S_NpcVisitItem active;
    active.nVisitItemID = 901;
    active.bItemActive = true;
    S_NpcVisitItem idle;
    idle.nVisitItemID = 902;
    role->SetVisitItemByIndex(0, &active);
    role->SetVisitItemByIndex(3, &idle);
    role->SetVisitItemByIndex(11, &active);
    // Index 12 is out of range and this write is dropped. Had it been kept, the active count below
    // would be 3.
    role->SetVisitItemByIndex(12, &active);
    role->SetVisitItemByIndex(4, nullptr);
    // Slots 0 and 11 count; slot 3 holds an item too, but an inactive one.
    EXPECT_EQ(role->GetVisitItemActCount(), 2);
    const std::vector<CNpcVisitItem*> items = role->GetVisitItem();
    // The list has one entry for each of the 12 slots, null where a slot is empty, so a position
    // in it is the slot index. The assertion stops the test before the indexing below could run
    // past the end.
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[3]->m_nVisitItemID, 902);
    EXPECT_EQ(items[4], nullptr);
    // Both ways hand out the same object, not two copies.
    EXPECT_EQ(items[3], role->GetVisitItemByIndex(3));

    S_NpcVisitData visit;
    visit.nVisitType = 2;
    visit.nVisitTime = 1000;
    visit.lstVisitQuality = {3, 4};
    role->SetNpcVisitData(&visit);
    EXPECT_EQ(role->GetNpcVisitData()->m_lstVisitQuality, (std::vector<std::int32_t>{3, 4}));

    // The visit is cleared (the town screen's visitor goes with it: the
    // town buttons' tests).
    role->ClearNpcVisitData(2000);
    // Clearing resets the fields and keeps the block, so the pointer stays valid. The time becomes
    // the argument, 2000, and not 0.
    const CNpcVisitData& cleared = *role->GetNpcVisitData();
    EXPECT_EQ(cleared.m_nVisitType, 0);
    EXPECT_TRUE(cleared.m_lstVisitQuality.empty());
    EXPECT_EQ(cleared.m_nVisitTime, 2000);
    EXPECT_EQ(role->GetVisitItemActCount(), 2) << "the items are not the visit";
}

// The visitors that the main city shows, from one good set-up changed by
// one thing at a time.
TEST_F(MainRoleEventsTest, TownVisitorsNeedTheTownTheirSwitchAndTheLevels) {
    // The defaults meet the conditions for all the visitors, so {} is the passing case. A field
    // added here needs a passing default too, or the other cases would fail for the wrong reason.
    struct Setup {
        std::int32_t map = 1;
        bool on = true;
        std::int32_t visitType = 1;
        bool hero = true;
        std::int32_t heroLevel = 10;
        std::optional<std::int32_t> brewing = 2, cooking = 2;  // none: as the block starts
    };
    struct Case {
        const char* what;
        Setup setup;
        // Two results, because the rules differ: the visitor needs visit type 1 or 2 and brewing
        // level 2, the item needs the cooking record, and both need the hero's level.
        bool npc, item;
    };
    // The limits are tested from both sides where a number decides: hero level 10 passes and 9
    // fails, brewing level 2 passes and 1 fails.
    const std::vector<Case> cases = {
        {"all met", {}, true, true},
        {"visit type 2", {.visitType = 2}, true, true},
        {"no visit", {.visitType = 0}, false, true},
        {"visit type 3", {.visitType = 3}, false, true},
        {"brewing level 1", {.brewing = 1}, false, true},
        {"no brewing record", {.brewing = std::nullopt}, false, true},
        {"no cooking record", {.cooking = std::nullopt}, true, false},
        {"hero level 9", {.heroLevel = 9}, false, false},
        {"no main hero", {.hero = false}, false, false},
        {"switches off", {.on = false}, false, false},
        {"a main city that is not map 1", {.map = 2}, false, false},
        {"a fight map", {.map = 50}, false, false},
        {"no map", {.map = -1}, false, false},
    };
    for (const Case& c : cases) {
        // A fresh role for every case. With a shared one, the cases without a brewing or cooking
        // record would still have the level 2 of an earlier pass.
        role = std::make_unique<CMainRole>(1001);
        const Setup& s = c.setup;
        OnMap(s.map);
        role->m_bOpenNpcVisit = role->m_bOpenVisitItem = role->m_bIsOpenCart = role->m_bOpenPet = s.on;
        Master().m_pNpcVisitData.m_nVisitType = s.visitType;
        if (s.brewing) Master().m_pNiangJiuData.SetLevel(*s.brewing);
        if (s.cooking) Master().m_pCookData.SetLevel(*s.cooking);
        if (s.hero) {
            MainHero(s.heroLevel);
        } else {
            NoMainHero();
        }
        EXPECT_EQ(role->IsCanShowNpcVisit(), c.npc) << c.what;
        EXPECT_EQ(role->IsCanShowVisitItem(), c.item) << c.what;
        // The cart and the pet depend on the map and the switch alone, so they still show in the
        // cases with a low hero level or no main hero.
        const bool town = s.map == 1 && s.on;
        EXPECT_EQ(role->IsCanShowCartNpc(), town) << c.what;
        EXPECT_EQ(role->IsCanShowPetNpc(), town) << c.what;
    }
}

TEST_F(MainRoleEventsTest, WithoutTheBlocksNothingIsKept) {
    Strings({{"852", "{0} sets out"}});
    // This role has no data blocks. Its setters must do nothing without failing, and its getters
    // must answer with 0, an empty list, null or false.
    const std::unique_ptr<CMainRole> bare = RoleWithoutData();
    bare->SetEventMapID(5);
    bare->SetSpeEventID(0, 42);
    bare->SetSpeEventIDByID(42, 0);
    bare->SetEventEquipBoxList({3});
    bare->SetFriend(12, 40);
    S_NpcVisitItem item;
    bare->SetVisitItemByIndex(0, &item);
    bare->SetNpcVisitData(nullptr);
    bare->ClearNpcVisitData(5);
    // The switches are members of the role itself and can be set without blocks. With them on and
    // the role on map 1, the two refusals at the end come from the missing data.
    bare->m_bOpenNpcVisit = bare->m_bOpenVisitItem = true;
    OnMap(1);
    EXPECT_FALSE(bare->IsHeroSearchMap(true));
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(bare->GetEventMapID(), 0);
    EXPECT_TRUE(bare->GetSpeEventList().empty());
    EXPECT_TRUE(bare->GetEventEquipBoxList().empty());
    EXPECT_EQ(bare->GetSpeEventEffect(Spe::eSpeEventType_Money), 0);
    EXPECT_EQ(bare->GetFriend(12), 0);
    EXPECT_EQ(bare->GetNpcVisitData(), nullptr);
    // Without the block the list is empty, not 12 null entries.
    EXPECT_TRUE(bare->GetVisitItem().empty());
    EXPECT_EQ(bare->GetVisitItemByIndex(0), nullptr);
    EXPECT_EQ(bare->GetVisitItemActCount(), 0);
    EXPECT_FALSE(bare->IsCanShowNpcVisit());
    EXPECT_FALSE(bare->IsCanShowVisitItem());
}

}  // namespace
