// The shuffled deck: one of each card per pass, the reshuffle after a pass,
// the swap over the whole deck, and a deck without cards.

#include "HaldenEngine/Scene/CRandom.h"

#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

struct CleanChance {
    CleanChance() { stage::ChanceSource::ResetInstance(); }
    ~CleanChance() { stage::ChanceSource::ResetInstance(); }
};

std::vector<std::int32_t> Deal(CRandom& deck, int count) {
    std::vector<std::int32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(deck.GetRandom());
    return out;
}

TEST(CRandom, DeckOfOneDealsZero) {
    CleanChance clean;
    CRandom deck(1);
    EXPECT_EQ(Deal(deck, 5), (std::vector<std::int32_t>(5, 0)));
}

TEST(CRandom, EachPassDealsEveryCardOnceAndTheNextPassReshuffles) {
    CleanChance clean;
    CRandom deck(100);
    std::vector<std::int32_t> all(100);
    std::iota(all.begin(), all.end(), 0);
    for (int pass = 0; pass < 3; ++pass) {
        auto cards = Deal(deck, 100);
        std::sort(cards.begin(), cards.end());
        EXPECT_EQ(cards, all) << "pass " << pass;
    }

    // Draws of each position's own index keep the order: 0 to 99. The 101st
    // draw reshuffles first: position 0 then takes the card at 99.
    auto& chance = stage::ChanceSource::GetInstance();
    for (int i = 0; i < 100; ++i) chance.QueueDraws({i});
    CRandom scripted(100);
    EXPECT_EQ(Deal(scripted, 100), all);
    chance.QueueDraws({99});
    for (int i = 1; i < 100; ++i) chance.QueueDraws({i});
    EXPECT_EQ(scripted.GetRandom(), 99);
    EXPECT_EQ(chance.QueuedDraws(), 0u) << "one draw per position";
    EXPECT_EQ(scripted.GetRandom(), 1);
}

TEST(CRandom, EveryPositionSwapsWithOneDrawnOverTheWholeDeck) {
    CleanChance clean;
    // [0 1 2]: i=0 with 2 -> [2 1 0]; i=1 with 2 -> [2 0 1]; i=2 with 0 -> [1 0 2].
    stage::ChanceSource::GetInstance().QueueDraws({2, 2, 0});
    CRandom deck(3);
    EXPECT_EQ(Deal(deck, 3), (std::vector<std::int32_t>{1, 0, 2}));

    // The reshuffle starts from the dealt order, not from 0 1 2.
    stage::ChanceSource::GetInstance().QueueDraws({1, 1, 1});
    // [1 0 2]: i=0 with 1 -> [0 1 2]; i=1 with 1 -> same; i=2 with 1 -> [0 2 1].
    EXPECT_EQ(Deal(deck, 3), (std::vector<std::int32_t>{0, 2, 1}));
}

TEST(CRandom, DeckWithoutCardsLogsOnceAndDealsZero) {
    CleanChance clean;
    for (std::int32_t size : {0, -4}) {
        stage::LogCapture log;
        CRandom deck(size);
        EXPECT_EQ(Deal(deck, 3), (std::vector<std::int32_t>(3, 0))) << size;
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u) << size;
    }
}

}  // namespace
