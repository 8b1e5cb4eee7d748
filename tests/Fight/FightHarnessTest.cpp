// Whole fights on the harness: turns by interval, a death in the middle,
// the outcome and the countdown.

#include "tests/Fight/FightHarness.h"
#include "tests/Fight/FormulaFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace fightharness;
using formulafixture::MakeFighter;
using formulafixture::SetBase;

// The row has 23 entries, and those not set here stay 0. The fights below share these values, so a
// change shifts the damage in all of them.
CFormula::Mods Row() {
    CFormula::Mods mods(23, 0.0f);
    mods[1] = 0.1f;
    mods[5] = 1.0f;
    mods[10] = 1.0f;
    mods[11] = 100.0f;
    mods[19] = 1.0f;
    return mods;
}

// Sides and strengths differ between the tests only through these parameters; the hit value is the
// same 500 for each fighter. The id is given twice, to the fighter and, as a signed number, to its
// record.
Fighter Make(std::uint64_t id, eCampFlag camp, std::int32_t key, float interval, std::int64_t hp,
             std::int32_t attack) {
    formulafixture::LoadCaptions();
    Fighter f{id, camp, key, interval, MakeFighter(static_cast<std::int64_t>(id), hp), {}, {}, {}};
    SetBase(*f.record->m_lv2, eFightingLV2_Attack, attack);
    SetBase(*f.record->m_lv2, eFightingLV2_Hit, 500);
    return f;
}


// Fighter 1 acts every 1.0 s against 1.5 s, so it strikes first, and as the winner it also strikes
// last.
TEST(FightHarness, OneAgainstOneRunsToTheEnd) {
    FightHarness h(std::make_shared<CyclingCards>(std::vector<std::int32_t>{10, 20, 30}), Row(), {3.0f, 3.0f});
    h.Add(Make(1, eCamp_Red, 0, 1.0f, 5000, 1000));
    h.Add(Make(2, eCamp_Bule, 0, 1.5f, 3000, 10));
    const std::int32_t end = h.Run(0.1f, 10000);
    ASSERT_GE(end, 0);
    EXPECT_EQ(h.Outcome(), eWinOrLos_Win);
    ASSERT_FALSE(h.Hits().empty());
    EXPECT_LT(h.Hits().back().targetLife, 1);
    EXPECT_EQ(h.Hits().front().element.m_nAttackerID, 1u);
    EXPECT_EQ(h.Hits().back().element.m_nAttackerID, 1u);
    for (std::size_t i = 1; i < h.Hits().size(); ++i) {
        // Equal frames are allowed, as more than one attack may finish in the same frame; only
        // going back is wrong.
        EXPECT_GE(h.Hits()[i].frame, h.Hits()[i - 1].frame);
        EXPECT_FALSE(h.Hits()[i].results.empty());
    }
}

TEST(FightHarness, ADeadFighterLeavesTheTimeLineAndTheFightGoesOn) {
    FightHarness h(std::make_shared<CyclingCards>(std::vector<std::int32_t>{10, 20, 30}), Row(), {3.0f, 3.0f});
    h.Add(Make(1, eCamp_Red, 0, 1.0f, 50000, 1000));
    h.Add(Make(2, eCamp_Red, 1, 1.2f, 50000, 800));
    h.Add(Make(3, eCamp_Red, 2, 0.9f, 50000, 600));
    // With 1 life this fighter falls to the first damage it takes, while five others are left to
    // carry on.
    h.Add(Make(4, eCamp_Bule, 0, 1.1f, 1, 10));
    h.Add(Make(5, eCamp_Bule, 1, 1.3f, 30000, 10));
    h.Add(Make(6, eCamp_Bule, 2, 1.4f, 30000, 10));
    ASSERT_GE(h.Run(0.1f, 100000), 0);
    EXPECT_EQ(h.Outcome(), eWinOrLos_Win);
    bool sawFour = false;
    for (const Hit& hit : h.Hits()) {
        if (sawFour) {
            EXPECT_NE(hit.element.m_nAttackerID, 4u);
            EXPECT_NE(hit.element.m_nTargeterID, 4u);
        }
        // Set after the checks, so the hit that kills fighter 4 is not itself counted as one on a
        // dead fighter.
        if (hit.element.m_nTargeterID == 4u) sawFour = true;
    }
    EXPECT_TRUE(sawFour);
}

// With 900000 life and an attack of 1 neither side can fall in time, so only the clock ends the
// fight. 5 s in frames of 0.5 s make ten frames, and Run returns the index from 0, hence 9.
// Running out of time counts as a loss even though nobody died.
TEST(FightHarness, TheCountdownEndsAStalledFightInLoss) {
    FightHarness h(std::make_shared<CyclingCards>(std::vector<std::int32_t>{10, 20, 30}), Row(), {3.0f, 3.0f});
    h.Add(Make(1, eCamp_Red, 0, 1.0f, 900000, 1));
    h.Add(Make(2, eCamp_Bule, 0, 1.0f, 900000, 1));
    h.Engine().SetCountDownTime(5.0f);
    const std::int32_t end = h.Run(0.5f, 1000);
    EXPECT_EQ(end, 9);  // the tenth frame of half a second
    EXPECT_EQ(h.Outcome(), eWinOrLos_Los);
    EXPECT_FALSE(h.Hits().empty());
}

}  // namespace
