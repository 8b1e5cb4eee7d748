/*
 * Stands in for the game around TableCommon, so that the table rules run on values a test writes
 * directly. The player fake answers queries from public fields, and the services fake notes
 * outgoing calls and returns preset results. The fixture hands both to the TableCommon singleton
 * and keeps raw pointers to them, through which a test sets inputs and reads what was recorded.
 * Two helpers load rows as a table's instance and queue random draws; draws queued before the
 * fixture's reset are lost.
 */
#pragma once
// The shared table rules' tests: a player view and services of plain fields,
// installed on a fresh TableCommon over clean tables.

#include "TablesTestSupport.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "TervaloUtil/Common/TableCommon.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tablecommontest {

// The getters read the fields at call time, so a test may change the state between two calls. By
// default there is a level 30 hero without quests or items.
struct FakePlayer : TableCommonPlayer {
    bool hero = true;
    std::int32_t level = 30;
    std::int32_t sects = 0;
    std::int32_t sectOffer = 0;
    std::int32_t prestige = 0;
    std::string name = "Lin";
    std::int32_t sex = 0;
    std::int32_t eventID = 0;
    std::int32_t inProgress = 0;
    bool haveSectQuest = false;
    std::int32_t sectQuest = 0;
    bool openRank = true;
    std::int32_t version = 0;
    // quests maps a quest id to its state and bag an item id to its count.
    std::map<std::int32_t, std::int32_t> quests, bag;
    std::map<std::int64_t, HeroLevelExp> heroes;
    std::set<std::int32_t> records, unlocked, explored;
    std::int32_t topMap = 0;

    bool HasMainHero() const override { return hero; }
    std::int32_t MainHeroLevel() const override { return level; }
    std::int32_t MainHeroSects() const override { return sects; }
    std::int32_t MainHeroSectOffer() const override { return sectOffer; }
    std::optional<HeroLevelExp> FindHero(std::int64_t id) const override {
        auto it = heroes.find(id);
        return it == heroes.end() ? std::nullopt : std::optional<HeroLevelExp>(it->second);
    }
    std::int32_t Prestige() const override { return prestige; }
    std::string Name() const override { return name; }
    std::int32_t Sex() const override { return sex; }
    std::int32_t EventID() const override { return eventID; }
    // A missing id counts as 0. contains and at are used because operator[] is not const and would
    // insert the id.
    std::int32_t QuestCount(std::int32_t id) const override { return quests.contains(id) ? quests.at(id) : 0; }
    std::int32_t QuestsInProgress() const override { return inProgress; }
    bool HaveQuestSects() const override { return haveSectQuest; }
    std::int32_t SectsQuestID() const override { return sectQuest; }
    std::int32_t BagCount(std::int32_t id) const override { return bag.contains(id) ? bag.at(id) : 0; }
    bool HasMapRecord(std::int32_t id) const override { return records.contains(id); }
    bool IsMapUnLock(std::int32_t id) const override { return unlocked.contains(id); }
    bool IsMapFirstFullExplored(std::int32_t id) const override { return explored.contains(id); }
    std::int32_t TopExploreMapID() const override { return topMap; }
    bool openSpeWeapon = true;
    std::set<std::int32_t> shownNpcs;
    bool IsOpenSpeWeapon() const override { return openSpeWeapon; }
    bool IsTaskNpcShowByID(std::int32_t id) const override { return shownNpcs.contains(id); }
    bool IsOpenRank() const override { return openRank; }
    std::int32_t VersionByServerContorl() const override { return version; }
    // map id to its record's done points; a map missing here has no record
    bool roleData = true;
    std::map<std::int32_t, std::set<std::int32_t>> done;
    std::set<std::int32_t> exploreExDone;
    std::int64_t clock = 0;
    bool HasRoleData() const override { return roleData; }
    // There are three answers: no value when the map has no record, false when its record lacks
    // the point, and true when the point is done.
    std::optional<bool> IsMapPointDone(std::int32_t map, std::int32_t point) const override {
        if (!done.contains(map)) return std::nullopt;
        return done.at(map).contains(point);
    }
    bool IsExploreExPointDone(std::int32_t point) const override { return exploreExDone.contains(point); }
    std::int64_t GameClock() const override { return clock; }
};

struct FakeServices : TableCommonServices {
    std::vector<std::int32_t> tips;
    // One entry for each request, in call order, so a test can also prove that none was sent.
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t, bool>> gives;
    void ShowTips(std::int32_t id) override { tips.push_back(id); }
    void ReqGiveItem(std::int32_t npc, std::int32_t item, std::int32_t count, bool exchange) override {
        gives.emplace_back(npc, item, count, exchange);
    }
    std::string GetBornName() const override { return "Born"; }
    double formula = 0.0;
    // Mutable, because the const formula call below has to note the level it was given.
    mutable std::int32_t formulaLevel = 0;
    double Formular_SkillProAdd(std::int32_t, std::int32_t level, float, std::int32_t, std::int32_t,
                                std::int32_t) const override {
        formulaLevel = level;
        return formula;
    }
    // Holds no value until a test sets one; the hero id passed in makes no difference.
    std::optional<std::int32_t> battleSkillValue;
    std::optional<std::int32_t> BattleHeroSkillValue(std::int64_t) const override { return battleSkillValue; }
};

// The CleanTables base is constructed before this constructor's body and destroyed after the
// destructor's body, so both resets run within its lifetime.
struct CleanCommon : ::testing::Test, tabletest::CleanTables {
    FakePlayer* player = nullptr;
    FakeServices* services = nullptr;

    CleanCommon() {
        // Must come before SetPlayer and SetServices: a later reset would destroy the fakes and
        // leave player and services dangling.
        Reset();
        auto p = std::make_unique<FakePlayer>();
        auto s = std::make_unique<FakeServices>();
        // The raw pointers are taken before the moves, after which p and s are null.
        player = p.get();
        services = s.get();
        TableCommon::Instance().SetPlayer(std::move(p));
        TableCommon::Instance().SetServices(std::move(s));
    }
    ~CleanCommon() { Reset(); }
    static void Reset() {
        TableCommon::ResetInstance();
        CommonXML::ResetInstance();
        CColor_Configure::ResetInstance();
        // Drops draws that an earlier test queued but did not use.
        stage::ChanceSource::ResetInstance();
    }
    static TableCommon& Common() { return TableCommon::Instance(); }
};

// Loads rows into the table and makes it the table's instance.
template <class Fixture, class T>
std::shared_ptr<T> Install(const std::vector<tabletest::Cells>& rows) {
    // Replaces the whole instance, so a second call for the same table does not add to the rows of
    // the first.
    T::m_instance = tabletest::LoadRows<Fixture, T>(rows);
    return T::m_instance;
}

// The draws are handed out in the order given; once they are used up, the source draws for itself
// again.
inline void Draws(std::initializer_list<int> draws) { stage::ChanceSource::GetInstance().QueueDraws(draws); }

}  // namespace tablecommontest
