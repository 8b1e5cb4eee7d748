/*
 * Looks up the factor by which an enhancement level scales health, attack or defence.
 */
#include "TervaloUtil/Tables/CIntensifyTable.h"

namespace {

constexpr std::int32_t kProHp = 1;
constexpr std::int32_t kProAttack = 3;
constexpr std::int32_t kProDef = 4;

}  // namespace

float CIntensifyTable::GetScaleOf(std::int32_t nQiangHuaLvl, std::int32_t nProType) {
    const auto& table = Instance();
    const auto row = table ? table->GetIntensifyPair(nQiangHuaLvl) : nullptr;
    // A missing table or level gives 1, which leaves a multiplied value unchanged; other property
    // types do the same below.
    return row ? row->GetIntensifyScale(nProType) : 1.0f;
}

float CIntensifyPair::GetIntensifyScale(std::int32_t nType) const {
    switch (nType) {
        case kProHp: return m_fHp;
        case kProAttack: return m_fAttack;
        case kProDef: return m_fDef;
        default: return 1.0f;
    }
}
