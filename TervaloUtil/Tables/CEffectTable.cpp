/*
 * Builds a fresh EffectData from an effect row for the caller to own, or null when the number has
 * no row.
 */
#include "TervaloUtil/Tables/CEffectTable.h"

#include "HaldenEngine/Resource/EffectData.h"

std::unique_ptr<EffectData> CEffectTable::GetEffect(std::int32_t nID) const {
    const auto row = GetEffectPair(nID);
    if (row == nullptr) return nullptr;
    auto effect = std::make_unique<EffectData>();
    effect->fLiveTime = row->m_fLiveTime;
    // The effect's numbers are unsigned, so a negative cell turns into a very large one: -1
    // becomes 4294967295.
    effect->nEffectID = static_cast<std::uint32_t>(row->m_nID);
    effect->nResID = static_cast<std::uint32_t>(row->m_nResID);
    effect->strBindBone1 = row->m_strBindBone1;
    effect->strBindBone2 = row->m_strBindBone2;
    effect->strDesc = row->m_strEffectDesc;
    effect->uSoundID = static_cast<std::uint32_t>(row->m_nsoundID);
    // The table's live type names the effect's own: 1 is a timed effect.
    effect->eLiveType = static_cast<eEffectLiveType>(GetLiveType(row->m_strLiveType));
    effect->AddMoodSound(row->m_strmoodsoundid);
    return effect;
}
