/*
 * Reads and writes the shadow settings as five bare values in a row, so both methods must keep the
 * same field order and sizes.
 */
#include "HaldenEngine/Scene/ShadowData.h"

#include "HaldenEngine/Scene/SceneBlockRead.h"
#include "Utilites/Data/eDBType.h"

ShadowData::ShadowData(DataBlockFactoryManager* creater) : DataBlock("shadow", eDB_Shadow, creater) {}

bool ShadowData::ReadBlockData(StreamWrapper& s) {
    // 2 + 4 * 4 = 18 bytes; testing first means a refused block leaves the fields as they were.
    if (!SceneBlockRead::Fits(s, kBytes)) return SceneBlockRead::Damaged(*this);
    s.ReadUShort(m_uShadowMode);
    s.ReadFloat(m_fShadowStrength);
    s.ReadFloat(m_fShadowBias);
    s.ReadFloat(m_fSoftness);
    s.ReadFloat(m_fSoftnessFade);
    return true;
}

bool ShadowData::WriteBlockData(StreamWrapper& s) {
    s.WriteUShort(m_uShadowMode);
    s.WriteFloat(m_fShadowStrength);
    s.WriteFloat(m_fShadowBias);
    s.WriteFloat(m_fSoftness);
    s.WriteFloat(m_fSoftnessFade);
    return !s.Failed();
}
