// The roster: filling it from the role's saved heroes, the per-state lists,
// adding, changing and removing heroes, the lookups and counts, the frame
// step, the revival on the way into the world and the roster's state steps.

#include <gtest/gtest.h>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

using rostertest::Record;
using stage::LogCapture;
using stage::LogLevel;

// The roster, the player manager, the block factory, the clock and the tables are all
// process-wide, so the fixture resets them around each test. A test usually calls Saved to fill
// the role's block, then InitHeroMgr to take it into the roster, then checks the roster and the
// block side by side.
class GameHeroMgrTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Load(tips, "MessageTips");
        // The text of the tip for a new idle hero: {0} receives a colour string and {1} the hero's
        // table name.
        tablefixture::Install<CStringTable, CStringTableFixture>({{{"m_nID", "85"}, {"m_strInfo", "{0} hero {1}"}}});
        tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_strName", "Lin"}}});
        GameHeroMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        // Has to come after the factory's reset, since registrations made earlier would go with
        // the old instance.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    }
    void TearDown() override {
        GameHeroMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        // The equipment and item tables are filled by the special weapon test alone, but resetting
        // them here covers a test that stops early on a failed assertion.
        CStringTable::ResetStatics();
        CHeroTable::ResetStatics();
        CEquipTable::ResetStatics();
        CItemTable::ResetStatics();
        CServerTime::ResetInstance();
        PopupFixture::TearDown();
    }
    static GameHeroMgr& Roster() { return GameHeroMgr::Instance(); }
    // A main role whose saved block holds heroes of these records.
    HeroDataInfo& Saved(const std::vector<S_Hero>& heroes, const std::vector<S_Hero>& shop = {}) {
        // Fills only the saved block; the roster knows nothing of these heroes until InitHeroMgr
        // runs. The returned reference points into the role, which the fixture's member keeps
        // alive.
        role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        HeroDataInfo& block = *role->GetCharInfo().m_heroinfo;
        for (const S_Hero& r : heroes) {
            std::shared_ptr<CHero> hero = CHero::Make();
            hero->SetServerData(r, false);
            block.m_lstHero.push_back(hero);
        }
        for (const S_Hero& r : shop) {
            std::shared_ptr<CHero> hero = CHero::Make();
            hero->SetServerData(r, false);
            block.m_lstShopHero.push_back(hero);
        }
        return block;
    }
    // A null list gives an empty vector, just as an empty list does. Where the difference matters,
    // the tests compare the pointer with nullptr themselves.
    static std::vector<std::int64_t> Ids(const GameHeroMgr::HeroList* list) {
        std::vector<std::int64_t> out;
        if (list != nullptr) {
            for (const auto& hero : *list) out.push_back(hero->OnlyID());
        }
        return out;
    }
    std::vector<std::string> Tips() const { return {tips.Queue().begin(), tips.Queue().end()}; }
    MessageTipsLogic tips;
    std::shared_ptr<CMainRole> role;
};

TEST_F(GameHeroMgrTest, TheRosterIsFullFrom128Heroes) {
    // Adds to the formation, because an idle hero would raise a tip each time. No role or
    // InitHeroMgr is needed for AddHero to count.
    for (std::int64_t id = 1; id <= 127; ++id) {
        const S_Hero r = Record(id, 2, eHS_Fight);
        Roster().AddHero(&r, eHS_Fight);
    }
    EXPECT_FALSE(Roster().IsMax());
    const S_Hero last = Record(128, 2, eHS_Fight);
    Roster().AddHero(&last, eHS_Fight);
    EXPECT_TRUE(Roster().IsMax());
    EXPECT_EQ(Roster().GetHeroCount(), 128);
}

TEST_F(GameHeroMgrTest, TheInitialisationTakesTheSavedHeroesAndAtMostFourTavernSlots) {
    std::vector<S_Hero> shop;
    // Six tavern heroes, 50 to 55, against four slots: the first four are taken in saved order and
    // 54 and 55 stay out.
    for (std::int64_t id = 50; id < 56; ++id) shop.push_back(Record(id, 2, eHS_WineHouse));
    Saved({Record(1, 2, eHS_Fight), Record(2, 2, eHS_Normal), Record(3, 2, eHS_Fight)}, shop);
    Roster().InitHeroMgr();
    EXPECT_TRUE(Roster().IsInited());
    EXPECT_EQ(Roster().ShopHeroes().size(), 4u);
    EXPECT_EQ(Ids(Roster().GetHeroListByState(eHS_Fight)), (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(Ids(Roster().GetHeroListByState(eHS_WineHouse)), (std::vector<std::int64_t>{50, 51, 52, 53}));
    // Compares the pointers, so a change made through the roster's tavern slot is seen in the
    // saved block as well.
    EXPECT_EQ(Roster().ShopHeroes()[0], role->GetCharInfo().m_heroinfo->m_lstShopHero[0]) << "shared, not copied";

    // Both singletons start afresh, so the second role is not mixed with the first one's heroes or
    // tavern slots.
    GameHeroMgr::ResetInstance();
    GamePlayerMgr::ResetInstance();
    Saved({}, {Record(60, 2, eHS_WineHouse), Record(61, 2, eHS_WineHouse)});
    Roster().InitHeroMgr();
    EXPECT_EQ(Roster().ShopHeroes().size(), 2u);
    // Two tavern slots are filled at this point, yet the full list is null: tavern slots do not
    // count as roster heroes.
    EXPECT_EQ(Roster().GetAllHeroList(), nullptr) << "an empty roster has no list";
}

TEST_F(GameHeroMgrTest, ARepeatedOnlyIdKeepsTheFirstHero) {
    S_Hero first = Record(7, 2, eHS_Normal);
    // The levels 3 and 9 are the only difference between the two records, and so tell which of
    // them was kept.
    first.ustLevel = 3;
    S_Hero second = Record(7, 2, eHS_Normal);
    second.ustLevel = 9;
    HeroDataInfo& block = Saved({first, second, Record(8)});
    // Opened before the initialisation so that it catches the one error the duplicate causes.
    LogCapture log;
    Roster().InitHeroMgr();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // The duplicate is erased from the saved list too: 7, 7, 8 becomes 7, 8, which keeps the block
    // and the roster on the same objects.
    ASSERT_EQ(block.m_lstHero.size(), 2u);
    EXPECT_EQ(Roster().FindHero(7, false)->GetLevel(), 3);
    EXPECT_EQ(block.m_lstHero[0], Roster().FindHero(7, false));
    EXPECT_EQ(block.m_lstHero[1]->OnlyID(), 8);
}

TEST_F(GameHeroMgrTest, AddingAHeroTellsOnlyForAnIdleOne) {
    const S_Hero fighter = Record(1, 2, eHS_Fight);
    const auto hero = Roster().AddHero(&fighter, eHS_Fight);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Ids(Roster().GetHeroListByState(eHS_Fight)), (std::vector<std::int64_t>{1}));
    S_Hero idle = Record(2, 2, eHS_Normal);
    idle.nQuality = 3;
    Roster().AddHero(&idle, eHS_Normal);
    // Quality 3 gives colour string 21 in place of {0}, and table row 2 gives the name Lin. The
    // formation hero added before left the queue empty, so this is its first entry.
    EXPECT_EQ(Tips(), (std::vector<std::string>{CColor_Configure::Instance().getColorString(21) + " hero Lin"}));
    // Table id 40 has no row and hence no name to show. The hero is idle, so its state is not what
    // keeps the tip away.
    const S_Hero rowless = Record(3, 40, eHS_Normal);
    Roster().AddHero(&rowless, eHS_Normal);
    EXPECT_EQ(Tips().size(), 1u) << "a hero without a row comes silently";
    LogCapture log;
    EXPECT_EQ(Roster().AddHero(nullptr, eHS_Normal), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "hero: is null "));
}

TEST_F(GameHeroMgrTest, AddingRefusesAnIdBelowOneAndReplacesAHeldOneInPlace) {
    HeroDataInfo& block = Saved({Record(1, 2, eHS_Fight), Record(2, 2, eHS_Fight)});
    Roster().InitHeroMgr();
    LogCapture log;
    // Zero and a negative id both fall under the limit; the null result and the unchanged saved
    // list show that nothing was stored on refusal.
    for (const std::int64_t id : {0, -3}) {
        const S_Hero bad = Record(id, 2, eHS_Fight);
        EXPECT_EQ(Roster().AddHero(&bad, eHS_Fight), nullptr) << id;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "hero: only id " + std::to_string(id) + " refused"));
    }
    EXPECT_EQ(block.m_lstHero.size(), 2u);
    // The only id is already held, so the level 12 tells the new data from the old. Hero 1 keeps
    // slot 0 and hero 2 stays behind it, with the returned pointer being the one in the slot.
    S_Hero again = Record(1, 2, eHS_Fight);
    again.ustLevel = 12;
    const auto hero = Roster().AddHero(&again, eHS_Fight);
    ASSERT_EQ(block.m_lstHero.size(), 2u) << "no second copy of hero 1";
    EXPECT_EQ(block.m_lstHero[0], hero);
    EXPECT_EQ(block.m_lstHero[1]->OnlyID(), 2);
    EXPECT_EQ(Roster().FindHero(1, false)->GetLevel(), 12);
    // The formation list has to swap its entry as well; a plain append would leave three heroes
    // here.
    EXPECT_EQ(Ids(Roster().GetHeroListByState(eHS_Fight)).size(), 2u);
}

TEST_F(GameHeroMgrTest, StateChangesKeepTheListsInStep) {
    // Hero 1 has the tavern state but is saved among the role's own heroes, so the initialisation
    // puts it in the roster and in the tavern state's list.
    Saved({Record(1, 2, eHS_WineHouse), Record(2, 2, eHS_Normal), Record(3, 2, eHS_Normal)});
    Roster().InitHeroMgr();
    const auto one = Roster().FindHero(1, false);
    // Setting the state on the hero itself is enough: the setter passes the change on to the
    // roster's lists. The hero joins the end of its new list, giving 2, 3, 1.
    one->State(eHS_Normal);
    EXPECT_EQ(Ids(Roster().GetHeroListByState(eHS_WineHouse)), (std::vector<std::int64_t>{1}))
        << "the tavern list keeps its slots until the next rebuild";
    EXPECT_EQ(Ids(Roster().GetHeroListByState(eHS_Normal)), (std::vector<std::int64_t>{2, 3, 1}));
    // Setting the state it already has still removes and appends the hero, so 2, 3, 1 becomes 3,
    // 1, 2. Code that relies on list order must allow for this.
    Roster().FindHero(2, false)->State(eHS_Normal);
    EXPECT_EQ(Ids(Roster().GetHeroListByState(eHS_Normal)), (std::vector<std::int64_t>{3, 1, 2}))
        << "the same state moves the hero to the end";
    // Rebuilds the lists from the heroes' present states. Hero 1 is idle by now, so nothing
    // creates a tavern list again.
    Roster().ResetHeroList();
    EXPECT_EQ(Roster().GetHeroListByState(eHS_WineHouse), nullptr) << "a state no hero has has no list";
    // The rebuild left no formation list, so the first change creates it and the second empties
    // it. Callers therefore have to handle both a null list and an empty one.
    Roster().FindHero(3, false)->State(eHS_Fight);
    Roster().FindHero(3, false)->State(eHS_Dead);
    ASSERT_NE(Roster().GetHeroListByState(eHS_Fight), nullptr);
    EXPECT_TRUE(Roster().GetHeroListByState(eHS_Fight)->empty()) << "an emptied list stays";
    EXPECT_FALSE(Roster().ChangeHeroState(nullptr, eHS_Normal, eHS_Fight));
}

TEST_F(GameHeroMgrTest, CountsAndLookups) {
    // The second argument is the table id. Six of the eight heroes share table id 2 across several
    // states, which lets the checks below tell a filter by state from a filter by table id.
    std::vector<S_Hero> saved = {Record(1, 2, eHS_Normal), Record(2, 2, eHS_Normal), Record(3, 5, eHS_Normal),
                                 Record(4, 2, eHS_Fight),  Record(5, 6, eHS_Fight),  Record(6, 2, eHS_Experience),
                                 Record(7, 2, eHS_ExperienceDead), Record(8, 2, eHS_WaitPickUp)};
    saved[4].bMainRole = true;
    Saved(saved);
    Roster().InitHeroMgr();
    // With -1 the count covers idle and formation heroes together: 1, 2, 3 plus 4, 5 makes 5, and
    // the three trip heroes are left out.
    EXPECT_EQ(Roster().GetHeroListCount(-1), 5);
    EXPECT_EQ(Roster().GetHeroListCount(eHS_Dead), 0);
    // All three trip states count: 6 is on the trip, 7 died on it and 8 waits to be picked up.
    EXPECT_EQ(Roster().GetCurHeroExperienceCount(), 3);
    EXPECT_EQ(Roster().GetMainHero()->OnlyID(), 5);
    // Several heroes have this table id, and the first one is returned.
    EXPECT_EQ(Roster().GetHeroByHeroID(2)->OnlyID(), 1);
    // Counts 1, 2, 4, 6, 7 and 8 whatever their state, unlike GetHeroByID below, which drops the
    // last three.
    EXPECT_EQ(Roster().GetHeroCountByID(2), 6);
    const auto fit = Roster().GetHeroByID(2);
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(Ids(fit.get()), (std::vector<std::int64_t>{1, 2, 4})) << "the heroes on trips are not fit";
    EXPECT_EQ(Roster().GetHeroByID(40), nullptr) << "null, not empty";
    EXPECT_EQ(Ids(Roster().GetAllHeroList().get()), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(Roster().IsFightState(Roster().FindHero(4, false).get()));
    EXPECT_FALSE(Roster().IsFightState(Roster().FindHero(1, false).get()));
    {
        LogCapture log;
        // The flag asks for an error when nothing is found, but id 0 stays silent even so; 99 is a
        // real id that is missing and is logged.
        EXPECT_EQ(Roster().FindHero(0, true), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        EXPECT_EQ(Roster().FindHero(99, true), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not find hero,OnlyID=99"));
    }
    Roster().CheckFightHeroList();
    EXPECT_FALSE(Roster().IsAllDeath());
}

// Special weapons: the formation, then the idle heroes, from the opening
// level on; a hero counts only the special weapon its own row names, the
// bag every special weapon; the main role's switch plays no part.
TEST_F(GameHeroMgrTest, TheSpecialWeaponsAreThoseOfTheHeroesFromTheOpeningLevel) {
    // Replaces the rows from SetUp: heroes of table id 2 name weapon 5002 as their own, and the 0
    // in row 6 means no weapon.
    tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_nSpeWeaponID", "5002"}},
                                                          {{"m_nID", "6"}, {"m_nSpeWeaponID", "0"}}});
    tablefixture::Install<CItemTable, CItemTableFixture>({
        {{"m_nID", "5001"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}},
        {{"m_nID", "5002"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}},
        {{"m_nID", "5003"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}},
        {{"m_nID", "5004"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}},
    });
    auto equips = std::make_shared<CEquipTable>();
    // 5001 is a weapon without the flag and 5004 has the flag but is armour, so neither test alone
    // is enough to pass an item as a special weapon.
    const std::vector<std::pair<std::int32_t, bool>> flagged = {{5001, false}, {5002, true}, {5003, true}, {5004, true}};
    for (const auto& [id, spe] : flagged) {
        auto row = std::make_shared<CEquipPair>();
        row->m_nID = id;
        row->m_bIsSpeWeapon = spe;
        equips->m_dic.Add(id, row);
    }
    CEquipTable::m_instance = equips;
    CommonXML::Instance().m_nOpenSpeWeaponLevel = 60;
    const auto at = [](S_Hero r, std::uint16_t level) {
        r.ustLevel = level;
        return r;
    };
    // With the opening level at 60, hero 2 sits exactly on it and counts, while hero 3 at 59 does
    // not. Hero 5 has the level but is on a trip.
    std::vector<S_Hero> saved = {at(Record(1, 2, eHS_Normal), 70), at(Record(2, 2, eHS_Fight), 60),
                                 at(Record(3, 2, eHS_Fight), 59),  at(Record(4, 2, eHS_Normal), 80),
                                 at(Record(5, 2, eHS_Experience), 90), at(Record(6, 6, eHS_Normal), 90)};
    saved[3].bMainRole = true;
    Saved(saved);
    Roster().InitHeroMgr();
    // Writes the piece straight into the hero's weapon slot, passing by any wearing rules, so a
    // hero can hold a weapon that is not its own. The roster must be initialised first, as the
    // lookup is used without a null check.
    const auto wear = [&](std::int64_t hero, std::int32_t item, std::int64_t onlyID) {
        CCharItem piece;
        piece.m_nItemID = item;
        piece.m_nItemCount = 1;
        piece.nOnlyInt = onlyID;
        Roster().FindHero(hero, false)->GetEquip(eWeaponItemPart)->InitData(piece);
    };
    wear(1, 5002, 801);
    wear(2, 5003, 802);  // a special weapon, but not this hero's
    wear(3, 5002, 803);  // below the level
    wear(4, 5002, 804);
    wear(5, 5002, 805);  // on a trip
    wear(6, 5003, 806);  // its row names none
    const std::vector<std::pair<std::int32_t, std::int64_t>> bagged = {{5001, 901}, {5003, 902}, {5004, 903}};
    for (const auto& [item, onlyID] : bagged) {
        auto piece = std::make_shared<CCharItem>();
        piece->m_nItemID = item;
        piece->m_nItemCount = 1;
        piece->nOnlyInt = onlyID;
        role->GetBag()->AddItem(piece);
    }
    // Makes sure the role's own switch is off, so the lists below are seen to fill without it.
    ASSERT_FALSE(role->IsOpenSpeWeapon());

    const GameHeroMgr::HeroList plain = Roster().GetHaveWeaponHerolist(false);
    // Formation first, which is hero 2, then the idle heroes in saved order. Heroes 2 and 6 are
    // listed although the weapon they wear is not their own: this list goes by state and level.
    EXPECT_EQ(Ids(&plain), (std::vector<std::int64_t>{2, 1, 4, 6}));
    const GameHeroMgr::HeroList sorted = Roster().GetHaveWeaponHerolist(true);
    // Among the idle heroes, 4 is the main hero and leads at level 80, ahead of 6 at 90 and 1 at
    // 70. Hero 2 stays in front because the groups are not mixed.
    EXPECT_EQ(Ids(&sorted), (std::vector<std::int64_t>{2, 4, 6, 1}))
        << "each group sorted (by level here), the main hero first in its own";
    const auto onlyIDs = [](const std::vector<CCharItem*>& items) {
        std::vector<std::int64_t> out;
        for (const CCharItem* item : items) out.push_back(item->nOnlyInt);
        return out;
    };
    // Here the weapon has to match the hero's row: 802 is not hero 2's weapon, row 6 names none,
    // hero 3 is below the level and hero 5 is away. That leaves 801 and 804.
    EXPECT_EQ(onlyIDs(Roster().GetSpeWeaponList(false)), (std::vector<std::int64_t>{801, 804}));
    // With true, the bag follows the heroes. Piece 902 is item 5003, which no hero's row names; in
    // the bag the flag and the weapon type suffice.
    EXPECT_EQ(onlyIDs(Roster().GetSpeWeaponList(true)), (std::vector<std::int64_t>{801, 804, 902}))
        << "the bag's special weapons, not its plain weapon or a flagged armour";

    // No hero reaches level 100, so the hero part is empty. The bag's piece 902 remains, as the
    // opening level does not apply to the bag.
    CommonXML::Instance().m_nOpenSpeWeaponLevel = 100;
    EXPECT_TRUE(Roster().GetHaveWeaponHerolist(true).empty());
    EXPECT_EQ(onlyIDs(Roster().GetSpeWeaponList(true)), (std::vector<std::int64_t>{902}));
    // The level lives in a singleton that outlasts this test, so it goes back to the 60 used
    // above.
    CommonXML::Instance().m_nOpenSpeWeaponLevel = 60;
}

TEST_F(GameHeroMgrTest, UpdateLoadsAKnownHeroInPlaceAndAddsANewOne) {
    HeroDataInfo& block = Saved({Record(1, 2, eHS_Normal)});
    Roster().InitHeroMgr();
    // Kept to compare with the result: an update must load into this same object, so that pointers
    // held elsewhere go on showing the current hero.
    const auto before = Roster().FindHero(1, false);
    S_Hero changed = Record(1, 2, eHS_Fight);
    changed.ustLevel = 15;
    EXPECT_EQ(Roster().UpdateHero(&changed, eHS_Fight), before);
    EXPECT_EQ(before->GetLevel(), 15);
    // The record's new state also moves the hero from the idle list to the formation list.
    EXPECT_EQ(Ids(Roster().GetHeroListByState(eHS_Fight)), (std::vector<std::int64_t>{1}));
    const S_Hero fresh = Record(2, 2, eHS_Fight);
    Roster().UpdateHero(&fresh, eHS_Fight);
    EXPECT_EQ(block.m_lstHero.size(), 2u) << "a new hero enters the saved list too";
    LogCapture log;
    EXPECT_EQ(Roster().UpdateHero(nullptr, eHS_Normal), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "hero: is null "));
}

TEST_F(GameHeroMgrTest, DeletingRemovesFromTheMapAndTheSavedList) {
    // Heroes 2 and 3 share table id 5 but have their own only ids, which separates DeleteHero, by
    // only id, from DeleteHeroByID, by table id.
    HeroDataInfo& block = Saved({Record(1, 2), Record(2, 5), Record(3, 5)});
    Roster().InitHeroMgr();
    Roster().DeleteHero(1);
    EXPECT_EQ(Roster().FindHero(1, false), nullptr);
    EXPECT_EQ(block.m_lstHero.size(), 2u);
    // Removes one hero per call, so hero 3 stays although it has the same table id.
    Roster().DeleteHeroByID(5);
    EXPECT_EQ(Roster().FindHero(2, false), nullptr) << "the first hero of that table id";
    ASSERT_EQ(block.m_lstHero.size(), 1u);
    EXPECT_EQ(block.m_lstHero[0]->OnlyID(), 3);
    // The state list has to drop the deleted heroes as well, or it would still hand out 1 and 2.
    EXPECT_EQ(Ids(Roster().GetHeroListByState(eHS_Normal)), (std::vector<std::int64_t>{3}));
}

TEST_F(GameHeroMgrTest, TheFrameStepTicksTheTripsOnceTheClockIsKnown) {
    Saved({Record(1, 2, eHS_Experience), Record(2, 2, eHS_Normal), Record(3, 2, eHS_Experience)});
    Roster().InitHeroMgr();
    // A ticked trip gathers the step's time towards its next event.
    for (const std::int64_t id : {1, 2, 3}) Roster().FindHero(id, false)->GetHeroInfo().m_lStartExperienceTime = 1;
    const auto gathered = [](std::int64_t id) { return Roster().FindHero(id, false)->m_fDelayTime; };
    // The start times are set, but without a server time the step leaves the gathered time at its
    // initial 1.0.
    Roster().Update(0.1f, 0.1f);
    EXPECT_EQ(gathered(1), 1.0f) << "before the server clock";
    // Gives the clock its first server time; from here on the same call adds 0.1 to the heroes on
    // trips, from 1.0 to 1.1.
    ASSERT_TRUE(CServerTime::Instance().OnAckServerTime("Sun Feb 29 23:58:30 2032", 1700000000000));
    Roster().Update(0.1f, 0.1f);
    EXPECT_EQ(gathered(1), 1.1f);
    // Hero 2 has a start time as well, so it is its idle state that keeps it from being ticked.
    EXPECT_EQ(gathered(2), 1.0f);
    EXPECT_EQ(gathered(3), 1.1f);
}

TEST_F(GameHeroMgrTest, EnteringTheWorldRevivesTheFormation) {
    S_Hero trip = Record(3, 2, eHS_Experience);
    trip.nHP = 5;
    Saved({Record(1, 2, eHS_Fight), Record(2, 2, eHS_Fight), trip});
    Roster().InitHeroMgr();
    // Each formation hero gets a maximum of 300 before it dies, so that the revival has a known
    // value to fill up to. Dying also takes it off the formation list.
    for (std::int64_t id : {1, 2}) {
        auto hero = Roster().FindHero(id, false);
        hero->GetHeroInfo().SetvAttr(eFightingLV2_HPMax, 300);
        hero->ApplyBaseData(false);
        hero->SetDie();
    }
    // The hero on the trip has the same maximum of 300, so an HP of 5 at the end means it was
    // passed over, not that it was full. The HP is set last, after the base data is applied.
    Roster().FindHero(3, false)->GetHeroInfo().SetvAttr(eFightingLV2_HPMax, 300);
    Roster().FindHero(3, false)->ApplyBaseData(false);
    Roster().FindHero(3, false)->SetHP(5);
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    Roster().CheckAllDeath();
    // Both formation heroes are dead, yet the answer is false: their list is empty but not null.
    EXPECT_FALSE(Roster().IsAllDeath()) << "the emptied formation list still exists";
    Roster().SetFullHP();
    // The revived heroes are back in the formation in their saved order, which SetFullHP does
    // without a separate ResetHeroList call.
    EXPECT_EQ(Ids(Roster().GetHeroListByState(eHS_Fight)), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(Roster().GetHeroListCount(eHS_Dead), 0) << "the lists were rebuilt";
    for (std::int64_t id : {1, 2}) {
        EXPECT_FALSE(Roster().FindHero(id, false)->Die());
        EXPECT_EQ(Roster().FindHero(id, false)->HP(), 300);
    }
    EXPECT_EQ(Roster().FindHero(3, false)->HP(), 5) << "a hero on a trip keeps its HP";
}

TEST_F(GameHeroMgrTest, TheCustomSkillLevelsComeHeroByHero) {
    S_Hero a = Record(1);
    a.lstSkillID.push_back(rostertest::CustomSkill(500, 4));
    // A skill not made by CustomSkill. It must stay out of the result, which is why the count
    // below is 2 and not 3.
    S_CharSkill table;
    table.nSkillID = 300;
    a.lstSkillID.push_back(table);
    S_Hero b = Record(2);
    b.lstSkillID.push_back(rostertest::CustomSkill(600, 2));
    Saved({a, b});
    Roster().InitHeroMgr();
    const GameHeroMgr::CustomSkillLevels levels = Roster().GetAllCustomSkillLevel();
    ASSERT_EQ(levels.Count(), 2);
    // Each entry is found by skill id and carries the only id of the hero that has the skill
    // together with its level.
    EXPECT_EQ(levels.Find(500)->lHeroOnlyID, 1);
    EXPECT_EQ(levels.Find(500)->nSkillLv, 4);
    EXPECT_EQ(levels.Find(600)->lHeroOnlyID, 2);
}

TEST_F(GameHeroMgrTest, ClearingForgetsTheRoleButKeepsTheTavern) {
    // One hero of the role and one tavern slot, so the test can tell which of the two lists the
    // clearing touches.
    HeroDataInfo& block = Saved({Record(1)}, {Record(9, 2, eHS_WineHouse)});
    Roster().InitHeroMgr();
    Roster().ClearAll();
    EXPECT_EQ(Roster().GetHeroCount(), 0);
    // The clearing reaches into the role's saved block too, so the heroes cannot be taken from it
    // again by another InitHeroMgr.
    EXPECT_TRUE(block.m_lstHero.empty());
    EXPECT_EQ(Roster().ShopHeroes().size(), 1u);
    // The flag falls back even though a tavern slot is left, so it cannot be read as a sign that
    // the roster holds nothing.
    EXPECT_FALSE(Roster().IsInited());
}

TEST_F(GameHeroMgrTest, TheFramesHeroSlotIsTheRostersStep) {
    Saved({Record(1, 2, eHS_Experience)});
    Roster().InitHeroMgr();
    Roster().FindHero(1, false)->GetHeroInfo().m_lStartExperienceTime = 1;
    // Without a server time the roster's step would skip the trip, and the check below could not
    // tell that from a frame that never calls the roster.
    ASSERT_TRUE(CServerTime::Instance().OnAckServerTime("Sun Feb 29 23:58:30 2032", 1700000000000));
    ASSERT_NE(GamePlayerMgr::GetInstance().GetMaster(), nullptr) << "the frame steps the managers with a main role";
    GameMain::GetInstance().Update(0.1f, 0.1f);
    // One frame of 0.1 takes the gathered time from 1.0 to 1.1, so the frame runs the roster's
    // step exactly once.
    EXPECT_EQ(Roster().FindHero(1, false)->m_fDelayTime, 1.1f);
}

}  // namespace
