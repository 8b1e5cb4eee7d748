#pragma once
// The verified fight's list of numbers for tests: hands out the given
// numbers in order as the server's list does (a percent draw takes the
// remainder 100), records the step of every draw, and fails the test on a
// draw past the numbers, a number left over, or a step drawing in the
// wrong form (percent or raw).

#include "Tervalo/ServerFight/FightDraws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace serverfighttest {

inline const char* DrawName(eFightDraw site) {
    switch (site) {
        case eFightDraw::Miss: return "miss";
        case eFightDraw::Spread: return "spread";
        case eFightDraw::Crit: return "crit";
        case eFightDraw::Parry: return "parry";
        case eFightDraw::DamBuff: return "dambuff";
        case eFightDraw::Absorb: return "absorb";
        case eFightDraw::Status: return "status";
        case eFightDraw::DoubleHit: return "double";
        case eFightDraw::Counter: return "counter";
        case eFightDraw::Connect: return "connect";
        case eFightDraw::Unique: return "unique";
    }
    return "?";
}

class ScriptedDraws : public IFightDraws {
public:
    ScriptedDraws() = default;
    ScriptedDraws(std::initializer_list<std::int32_t> numbers) : m_numbers(numbers) {}

    void Add(std::int32_t number) { m_numbers.push_back(number); }

    std::int32_t GetFightRandMod(bool b100, std::int32_t nMax, eFightDraw site) override {
        m_sites.push_back(site);
        EXPECT_EQ(b100, !IsRawFightDraw(site)) << DrawName(site);
        if (m_numbers.empty()) {
            ADD_FAILURE() << "a draw too many at " << DrawName(site);
            return 0;
        }
        std::int32_t v = m_numbers.front();
        m_numbers.pop_front();
        if (b100) v %= 100;
        if (nMax >= 1) v %= nMax;
        return v;
    }

    void ExpectAllDrawn() const { EXPECT_TRUE(m_numbers.empty()) << m_numbers.size() << " numbers left undrawn"; }
    // The steps drawn so far, as "miss,spread,...".
    std::string Sites() const {
        std::string text;
        for (eFightDraw s : m_sites) text += (text.empty() ? "" : ",") + std::string(DrawName(s));
        return text;
    }

private:
    std::deque<std::int32_t> m_numbers;
    std::vector<eFightDraw> m_sites;
};

}  // namespace serverfighttest
