/*
 * Drives a fighter's store of timed statuses through applying, stacking, expiry, dispelling and
 * clearing. Applying a status files a record under its id, lists the id and merges its bonuses
 * into one map, which a separate call writes into the status layer of a fight set. Special bits
 * are kept apart from the records, so some calls remove one and leave the other. A count shared by
 * the whole process tells how many stores hold a record, and the last test follows it through
 * every change of ownership.
 */
#include "Fight/CCharaFightStatus.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using LV2DataMap = CCharaFightStatus::LV2DataMap;

// Holds the arguments a test may want to vary, so a call names only what differs from the
// defaults. Designated initialisers must follow declaration order, so moving a field here breaks
// the calls that name it.
struct Status {
    std::int32_t id = 1001;
    std::int32_t level = 1;
    float duration = 5.0f;
    std::int32_t maxCount = 3;
    std::int32_t addCount = 1;
    std::int32_t speValue = 0;
    std::int32_t speType = 0;
    bool waiGong = false;
    // Not owned: the map must live at least as long as the call that uses it, which is why the
    // tests keep theirs in local variables.
    const LV2DataMap* bonuses = nullptr;
};

// The fixed 77 and 9 end up as the record's master id and player id, which the wide-id test reads
// back.
bool Apply(CCharaFightStatus& set, const Status& s) {
    return set.ApplyStatus(s.id, s.level, 77, false, 9, s.bonuses, 0, s.duration, s.waiGong, s.maxCount, s.addCount,
                           s.speValue, s.speType, 0, true, 0);
}

LV2DataMap Bonus(int attr, std::int32_t value) {
    LV2DataMap m;
    m.Set(attr, DataWeight::SingleUnion::FromInt(value));
    return m;
}

std::int32_t StatusLayer(const CFightingLV2& set, int attr) { return set.GetData(attr, DataWeight::DataFlag_status); }

TEST(CCharaFightStatus, StacksUpToTheMaximumAndRefusesBeyondIt) {
    CCharaFightStatus set;
    for (int count = 1; count <= 3; ++count) {
        // Letting half a second pass before each further stack makes the 0 start time below
        // meaningful: it shows that applying restarts the clock.
        if (count > 1) set.Update(0.0f, 0.5f);
        EXPECT_TRUE(Apply(set, {}));
        const auto record = set.GetStateDataByID(1001);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->nCount, count);
        EXPECT_EQ(record->fStartTime, 0.0f);
        EXPECT_EQ(record->fPreDamage, 0.0f);
    }
    set.Update(0.0f, 0.5f);
    EXPECT_FALSE(Apply(set, {}));
    EXPECT_EQ(set.GetStateDataByID(1001)->nCount, 3);
    // The refused fourth application leaves the clock alone, so a full stack cannot be prolonged
    // this way.
    EXPECT_EQ(set.GetStateDataByID(1001)->fStartTime, 0.5f);
    EXPECT_EQ(set.GetStatusList(), std::vector<std::int32_t>{1001});
}

TEST(CCharaFightStatus, ZeroStacksRefreshAndTheStackHoldsAt99) {
    CCharaFightStatus set;
    const LV2DataMap first = Bonus(eFightingLV2_Attack, 5);
    const LV2DataMap second = Bonus(eFightingLV2_Attack, 8);
    ASSERT_TRUE(Apply(set, {.bonuses = &first}));
    set.Update(0.0f, 1.0f);
    // Adding zero stacks keeps the count at 1 but restarts the clock and replaces the bonus, 8
    // instead of 5.
    EXPECT_TRUE(Apply(set, {.addCount = 0, .bonuses = &second}));
    EXPECT_EQ(set.GetStateDataByID(1001)->nCount, 1);
    EXPECT_EQ(set.GetStateDataByID(1001)->fStartTime, 0.0f);
    EXPECT_EQ(set.m_dicDataLV2.Get(eFightingLV2_Attack)._iVal(), 8);

    EXPECT_TRUE(Apply(set, {.id = 7, .maxCount = 200, .addCount = 150}));
    // 150 stacks would fit under the status's own maximum of 200, yet the count is held at 99.
    EXPECT_EQ(set.GetStateDataByID(7)->nCount, 99);
}

TEST(CCharaFightStatus, ExpiryGoesByTimeAloneInMapOrder) {
    CCharaFightStatus set;
    std::vector<std::int32_t> killed;
    EXPECT_FALSE(set.CheckStatusClear(killed, 1.0f));  // nothing lies

    ASSERT_TRUE(Apply(set, {.id = 30, .duration = 2.0f}));
    // A duration of 0 has already run out, so these statuses fall at the first check without any
    // update.
    ASSERT_TRUE(Apply(set, {.id = 10, .duration = 0.0f}));
    ASSERT_TRUE(Apply(set, {.id = 20, .duration = 0.0f}));
    ASSERT_TRUE(set.DelStatus(30));
    ASSERT_TRUE(Apply(set, {.id = 40, .duration = 0.0f}));  // takes the freed first slot
    EXPECT_TRUE(set.CheckStatusClear(killed, 100.0f));
    // The order follows the map's slots and not the ids or the time of application: 40 took the
    // slot freed by 30 and therefore comes before 10 and 20.
    EXPECT_EQ(killed, (std::vector<std::int32_t>{40, 10, 20}));
    EXPECT_EQ(set.GetEanbleStatusNum(), 0);
    EXPECT_TRUE(set.GetStatusList().empty());
    EXPECT_TRUE(set.m_lstKill.empty());

    ASSERT_TRUE(Apply(set, {.id = 50, .duration = 2.0f}));
    set.Update(0.0f, 1.5f);
    // The float argument does not hasten expiry: at 1.5 of 2 seconds the status survives a 100,
    // and at exactly 2.0 it goes with a 0. Reaching the duration is enough.
    EXPECT_FALSE(set.CheckStatusClear(killed, 100.0f));
    set.Update(0.0f, 0.5f);
    EXPECT_TRUE(set.CheckStatusClear(killed, 0.0f));
    EXPECT_EQ(killed.back(), 50);
}

TEST(CCharaFightStatus, TheLastBonusOnAnAttributeWinsAndRemovalDropsIt) {
    CCharaFightStatus set;
    LV2DataMap first = Bonus(eFightingLV2_Attack, 30);
    first.Set(eFightingLV2_Def, DataWeight::SingleUnion::FromInt(4));
    const LV2DataMap second = Bonus(eFightingLV2_Attack, 12);
    ASSERT_TRUE(Apply(set, {.id = 1, .bonuses = &first}));
    ASSERT_TRUE(Apply(set, {.id = 2, .bonuses = &second}));
    // Bonuses on one attribute do not add up: 30 followed by 12 gives 12, not 42.
    EXPECT_EQ(set.m_dicDataLV2.Get(eFightingLV2_Attack)._iVal(), 12);

    CFightingLV2 fight("", -1, nullptr);
    // 99 is an old value that the merged map must overwrite, while 7 sits on an attribute the map
    // lacks and has to stay when the flag is false.
    fight.Record(eFightingLV2_Attack).status_extra = 99;
    fight.Record(eFightingLV2_Hit).status_extra = 7;
    fight.Record(eFightingLV2_Attack).final = 1234;
    EXPECT_TRUE(set.ApplyStatusAttr(&fight, false));
    EXPECT_EQ(StatusLayer(fight, eFightingLV2_Attack), 12);
    EXPECT_EQ(StatusLayer(fight, eFightingLV2_Def), 4);
    EXPECT_EQ(StatusLayer(fight, eFightingLV2_Hit), 7);
    EXPECT_EQ(fight.Record(eFightingLV2_Attack).final, 1234);  // finals are the owner's

    // Removal goes by attribute, not by who supplied the value. The first map names Attack, so the
    // 12 set by the second status disappears with it.
    set.DelLV2Data(&first);
    EXPECT_FALSE(set.m_dicDataLV2.ContainsKey(eFightingLV2_Attack));
    EXPECT_EQ(set.m_dicDataLV2.Count(), 0);
    set.DelLV2Data(nullptr);
    set.UpdateLV2Data(nullptr);

    // A bonus for an attribute the set lacks is kept but writes nothing.
    const LV2DataMap stray = Bonus(eFightingLV2_Max, 5);
    ASSERT_TRUE(Apply(set, {.id = 3, .bonuses = &stray}));
    EXPECT_TRUE(set.ApplyStatusAttr(&fight, false));
    EXPECT_EQ(StatusLayer(fight, eFightingLV2_Attack), 12);
    set.UpdateLV2Data(&set.m_dicDataLV2);  // into itself: unchanged
    EXPECT_EQ(set.m_dicDataLV2.Count(), 1);
    // Here the map being emptied is also the one that lists what to remove, so an implementation
    // must not walk it while erasing from it.
    set.DelLV2Data(&set.m_dicDataLV2);

    EXPECT_TRUE(set.ApplyStatusAttr(&fight, false));  // empty merged map: layer untouched
    EXPECT_EQ(StatusLayer(fight, eFightingLV2_Attack), 12);
    // With the flag set, the status layer is zeroed before the merged bonuses go in. The merged
    // map is empty here, so both attributes end at 0, including the 7 left alone earlier.
    EXPECT_TRUE(set.ApplyStatusAttr(&fight, true));
    EXPECT_EQ(StatusLayer(fight, eFightingLV2_Attack), 0);
    EXPECT_EQ(StatusLayer(fight, eFightingLV2_Hit), 0);
    EXPECT_FALSE(set.ApplyStatusAttr(nullptr, true));
}

TEST(CCharaFightStatus, AboveThirtyTwoStatusesRecordsStayButIdsAndBitsGo) {
    CCharaFightStatus set;
    for (int id = 1; id <= 33; ++id) ASSERT_TRUE(Apply(set, {.id = id}));
    set.ApplySpecialStatusFlag(eSSF_Stun | eSSF_Freeze | eSSF_ElementDamage | eSSF_ShiMing);
    // With 33 records held the removal is refused, and it works again at 32.
    EXPECT_FALSE(set.ClearStatusFromID(5));
    EXPECT_NE(set.GetStateDataByID(5), nullptr);

    const std::vector<std::int32_t> ids{5};
    // The id leaves the list and the stun, freeze and element damage bits go, although the record
    // itself cannot be removed yet. ShiMing is not among the bits this call clears.
    set.ClearDBuffer(ids);
    EXPECT_NE(set.GetStateDataByID(5), nullptr);
    EXPECT_EQ(set.GetStatusList().size(), 32u);
    EXPECT_EQ(set.m_eSpecialStatusFlag, static_cast<std::uint32_t>(eSSF_ShiMing));

    // Deleting a single status is not bound by the limit of 32, so it is the way back under it.
    EXPECT_TRUE(set.DelStatus(6));  // 32 left: the record can go now
    set.ClearBuffer(ids, eSSF_ShiMing);
    EXPECT_EQ(set.GetStateDataByID(5), nullptr);
    EXPECT_EQ(set.m_eSpecialStatusFlag, 0u);
    EXPECT_FALSE(set.ClearStatusFromID(5));

    CCharaFightStatus empty;
    EXPECT_FALSE(empty.ClearStatusFromID(1));
    empty.ApplySpecialStatusFlag(eSSF_Freeze);
    empty.ClearBuffer({}, eSSF_Freeze);  // bits go also for an empty list
    EXPECT_FALSE(empty.IsInterrupt());
}

TEST(CCharaFightStatus, AWideIdIsFiledWholeAndRecordedInSixteenBits) {
    CCharaFightStatus set;
    ASSERT_TRUE(Apply(set, {.id = 40000, .level = 70000}));
    const auto record = set.GetStateDataByID(40000);
    ASSERT_NE(record, nullptr);
    // The record keeps the low sixteen bits as a signed number: 40000 - 65536 = -25536, and for
    // the level 70000 - 65536 = 4464. Lookups must therefore use the id the status was filed
    // under, not the one stored in the record.
    EXPECT_EQ(record->StatusID, -25536);
    EXPECT_EQ(record->iLevel, 4464);
    EXPECT_EQ(record->stMasterID, 77u);
    EXPECT_EQ(record->dwPlayerDBID, 9u);
    EXPECT_EQ(set.GetStateDataByID(-25536), nullptr);
    EXPECT_EQ(set.GetStatusList(), std::vector<std::int32_t>{40000});
}

TEST(CCharaFightStatus, StatusDamageCountsStacksOfOneTypeAndWaiGongListsInOrder) {
    CCharaFightStatus set;
    EXPECT_EQ(set.GetStateAddDamByType(28), 0);
    ASSERT_TRUE(Apply(set, {.id = 1, .maxCount = 3, .addCount = 2, .speValue = 10, .speType = 28, .waiGong = true}));
    set.GetStateDataByID(1)->nMaxCount = 1;  // a record stacked past a lowered maximum
    ASSERT_TRUE(Apply(set, {.id = 2, .speValue = 7, .speType = 29}));
    ASSERT_TRUE(Apply(set, {.id = 3, .speValue = 5, .speType = 28, .waiGong = true}));
    // Type 28 sums value times stacks: 10 * 2 from status 1 and 5 * 1 from status 3 make 25. The
    // lowered maximum of 1 does not cut the two stacks.
    EXPECT_EQ(set.GetStateAddDamByType(28), 25);
    EXPECT_EQ(set.GetStateAddDamByType(29), 7);

    const auto list = set.GetWaiGongStatusList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->StatusID, 1);
    EXPECT_EQ(list[1]->StatusID, 3);
}

TEST(CCharaFightStatus, ClearKeepsTheBitsAndTheAnimation) {
    CCharaFightStatus set;
    const LV2DataMap bonus = Bonus(eFightingLV2_Hit, 3);
    ASSERT_TRUE(Apply(set, {.bonuses = &bonus}));
    set.m_lstShowSecretStateID.push_back(4);
    set.ApplySpecialStatusFlag(eSSF_Stun);
    set.Clear();
    EXPECT_EQ(set.GetEanbleStatusNum(), 0);
    EXPECT_TRUE(set.GetStatusList().empty());
    EXPECT_TRUE(set.m_lstShowSecretStateID.empty());
    EXPECT_TRUE(set.m_dicDataLV2.Empty());
    // The stun bit outlives Clear, so a caller that wants the fighter free to act has to clear the
    // bit separately.
    EXPECT_TRUE(set.IsInterrupt());
    EXPECT_EQ(set.GetCurStatusAnim(), eStatusAnim_None);
    EXPECT_FALSE(set.ClearStatusByValue());
    EXPECT_TRUE(set.CheckBodyStatusVal());
    set.ClearSpecialStatusFLAG(eSSF_Stun);
    EXPECT_FALSE(set.IsInterrupt());
    set.ApplySpecialStatusFlag(eSSF_Freeze);
    EXPECT_TRUE(set.IsInterrupt());
}

// The process counts the stores holding a status, so a creature's frame can
// skip its own store while the count is 0. Every way a record comes or goes
// moves the count: through the store, written straight into its records (as
// a caller outside the creature may), by a copy or a move, and by the store's
// end.
TEST(CCharaFightStatus, TheProcessCountsTheStoresHoldingAStatusHoweverOneComesOrGoes) {
    const std::int32_t before = StatusRecords::Holding();
    // The count is shared by the process, so the test measures differences from the starting value
    // instead of relying on 0.
    const auto holding = [before] { return StatusRecords::Holding() - before; };
    {
        CCharaFightStatus a;
        CCharaFightStatus b;
        EXPECT_EQ(holding(), 0);
        EXPECT_EQ(CCharaFightStatus::AnyStatusLies(), before > 0);
        ASSERT_TRUE(Apply(a, {}));
        ASSERT_TRUE(Apply(a, {.id = 1002}));
        EXPECT_EQ(holding(), 1) << "a store counts once, whatever it holds";
        EXPECT_TRUE(CCharaFightStatus::AnyStatusLies());
        // Writing past ApplyStatus must still be counted, which means the counting has to sit in
        // the record container and not in the store's methods.
        b.m_pstBodyStatus.Set(90, std::make_shared<CCharacterBodyStatus>());
        EXPECT_EQ(holding(), 2) << "a record written straight into the store";
        {
            const CCharaFightStatus copy = a;
            EXPECT_EQ(holding(), 3) << "a copy holds its own";
            // The moved-from store must give up its share: a, copy and moved make 3. Counting b as
            // well would leave the number too high for good.
            CCharaFightStatus moved = std::move(b);
            EXPECT_EQ(moved.GetEanbleStatusNum(), 1);
            EXPECT_EQ(holding(), 3) << "a move hands the record over";
            // Assigning over the emptied b makes it a holder again: a, copy, moved and b are 4.
            b = moved;
            EXPECT_EQ(holding(), 4);
        }
        // copy and moved have ended with the inner block, which leaves a and b.
        EXPECT_EQ(holding(), 2) << "a store's end";
        EXPECT_TRUE(a.DelStatus(1001));
        EXPECT_EQ(holding(), 2) << "one status left";
        EXPECT_TRUE(a.DelStatus(1002));
        EXPECT_EQ(holding(), 1);
        std::vector<std::int32_t> expired;
        // The record written by hand gets a duration of 1 second, and the update of 1 second then
        // lets it expire in the normal way.
        b.GetStateDataByID(90)->fDurationTime = 1.0f;
        b.Update(0.0f, 1.0f);
        ASSERT_TRUE(b.CheckStatusClear(expired, 0.0f));
        EXPECT_EQ(holding(), 0) << "an expiry";
        ASSERT_TRUE(Apply(a, {}));
        a.ClearBuffer(std::vector<std::int32_t>{1001}, 0);
        EXPECT_EQ(holding(), 0) << "a dispel";
        ASSERT_TRUE(Apply(a, {}));
        a.Clear();
        EXPECT_EQ(holding(), 0) << "a clear";
        // A status is left in the store on purpose, so that the end of the block has something to
        // take off the count.
        ASSERT_TRUE(Apply(a, {}));
        EXPECT_EQ(holding(), 1);
    }
    EXPECT_EQ(holding(), 0);
}

}  // namespace
