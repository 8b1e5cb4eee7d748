#pragma once
// The server's list of random numbers as the verified fight's draw source:
// handed out in order from the start of the list and reused from its start
// when used up. An empty list answers 0 and consumes nothing.

#include "Tervalo/ServerFight/FightDraws.h"

#include <cstdint>
#include <span>
#include <vector>

// One number handed out: the list index it came from (-1 for an empty
// list), the number answered and the step that drew it.
struct FightDrawRecord {
    std::int32_t nIndex = 0;
    std::int32_t nValue = 0;
    eFightDraw site = eFightDraw::Miss;
};

class FightRandList : public IFightDraws {
public:
    static constexpr std::size_t kMaxNumbers = 100;
    static constexpr std::int32_t kEnd = -1;

    FightRandList() = default;
    explicit FightRandList(std::span<const std::int32_t> values) { Assign(values); }

    // The numbers in order, up to the first -1 (not kept) or the first 100.
    void Assign(std::span<const std::int32_t> values);
    void Clear() { m_lstFightRandMod.clear(); }
    // The next draw starts at the first number again; the counters restart.
    void Restart() override;

    std::int32_t GetFightRandMod(bool b100, std::int32_t nMax, eFightDraw site) override;

    const std::vector<std::int32_t>& Numbers() const { return m_lstFightRandMod; }
    bool Empty() const { return m_lstFightRandMod.empty(); }
    std::int32_t GetRandIndex() const override { return m_nRandIndex; }
    // Draws since the last Restart.
    std::int32_t DrawCount() const { return m_nDrawCount; }
    // With the trace on, every draw since the last Restart.
    void SetTrace(bool on) { m_bTrace = on; }
    const std::vector<FightDrawRecord>& Trace() const { return m_trace; }

private:
    std::vector<std::int32_t> m_lstFightRandMod;
    std::int32_t m_nRandIndex = 0;
    std::int32_t m_nDrawCount = 0;
    bool m_bTrace = false;
    std::vector<FightDrawRecord> m_trace;
};
