#pragma once
// A shuffled deck of 0 to n-1 for rolls that must not repeat too soon: each
// number is dealt once per pass, and the deck reshuffles when a pass is used
// up. The shuffle draws from the engine's shared random source.

#include <cstdint>
#include <vector>

class CRandom {
public:
    explicit CRandom(std::int32_t nSize);

    // A new deck of 0 to nSize-1 in order, then shuffled.
    void Create(std::int32_t nSize);
    // Drops the deck: cursor 0, size nSize.
    void Init(std::int32_t nSize);
    // Cursor 0 and a reshuffle: each position in order is swapped with one
    // drawn over the whole deck (not only from that position on), so the
    // permutations are not all equally likely; the rolls depend on it.
    void Reset();
    // The next card, reshuffling first when the pass is used up. A deck of
    // size 0 or less has no card: it deals 0, logged once per deck.
    std::int32_t GetRandom();

    std::int32_t Size() const { return m_nSize; }

private:
    std::vector<std::int32_t> listRandom;
    std::int32_t m_nCurr = 0;
    std::int32_t m_nSize = 0;
    bool m_bEmptyLogged = false;
};
