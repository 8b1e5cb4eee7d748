/*
 * Deals numbers from a shuffled list through a cursor. Create drops the old deck, fills the new
 * one and shuffles it; GetRandom advances the cursor and calls Reset when a pass ends, which
 * reshuffles the list as it then lies.
 */
#include "HaldenEngine/Scene/CRandom.h"

#include "Stage/core/ChanceSource.h"
#include "Utilites/Logging/DebugCustom.h"

#include <numeric>
#include <string>
#include <utility>

CRandom::CRandom(std::int32_t nSize) { Create(nSize); }

void CRandom::Create(std::int32_t nSize) {
    Init(nSize);
    if (nSize > 0) {
        listRandom.resize(static_cast<std::size_t>(nSize));
        std::iota(listRandom.begin(), listRandom.end(), 0);
    }
    Reset();
}

void CRandom::Init(std::int32_t nSize) {
    listRandom.clear();
    listRandom.shrink_to_fit();
    m_nCurr = 0;
    m_nSize = nSize;
    m_bEmptyLogged = false;
}

void CRandom::Reset() {
    m_nCurr = 0;
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    const std::int32_t n = static_cast<std::int32_t>(listRandom.size());
    for (std::int32_t i = 0; i < n; ++i) {
        const int j = chance.Range(0, n);
        // A scripted draw outside the deck would index past it.
        if (j < 0 || j >= n) continue;
        std::swap(listRandom[static_cast<std::size_t>(i)], listRandom[static_cast<std::size_t>(j)]);
    }
}

std::int32_t CRandom::GetRandom() {
    if (listRandom.empty()) {
        if (!m_bEmptyLogged) {
            DebugCustom::LogError("CRandom: a deck of size " + std::to_string(m_nSize) + " has no card; it deals 0");
            m_bEmptyLogged = true;
        }
        return 0;
    }
    // A list that is not empty holds m_nSize cards, so this test also bounds the index. With three
    // cards the fourth call finds cursor 3, reshuffles and deals position 0.
    if (m_nCurr >= m_nSize) Reset();
    return listRandom[static_cast<std::size_t>(m_nCurr++)];
}
