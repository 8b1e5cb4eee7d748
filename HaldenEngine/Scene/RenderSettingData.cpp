/*
 * Reads and writes the render settings as one fixed run of fields with no tags between them, so
 * both methods must name the same fields in the same order.
 */
#include "HaldenEngine/Scene/RenderSettingData.h"

#include "HaldenEngine/Scene/SceneBlockRead.h"
#include "Utilites/Data/eDBType.h"

RenderSettingData::RenderSettingData(DataBlockFactoryManager* creater)
    : DataBlock("rendersetting", eDB_RenderSetting, creater) {}

bool RenderSettingData::ReadBlockData(StreamWrapper& s) {
    // Tested before the first read, so a block that does not fit leaves the fields at the values
    // they had.
    if (!SceneBlockRead::Fits(s, kBytes)) return SceneBlockRead::Damaged(*this);
    s.ReadInt(m_nTerrainLightIndex);
    s.ReadColor(m_colorAmbientLight);
    s.ReadFloat(m_fFlareStrength);
    s.ReadBool(m_bFog);
    s.ReadColor(m_FogColor);
    s.ReadFloat(m_fFogDensity);
    s.ReadFloat(m_fFogEndDistance);
    s.ReadUShort(m_fogMode);
    s.ReadFloat(m_fFogStartDistance);
    s.ReadFloat(m_fHaloStrength);
    return true;
}

bool RenderSettingData::WriteBlockData(StreamWrapper& s) {
    s.WriteInt(m_nTerrainLightIndex);
    s.WriteColor(m_colorAmbientLight);
    s.WriteFloat(m_fFlareStrength);
    s.WriteBool(m_bFog);
    s.WriteColor(m_FogColor);
    s.WriteFloat(m_fFogDensity);
    s.WriteFloat(m_fFogEndDistance);
    s.WriteUShort(m_fogMode);
    s.WriteFloat(m_fFogStartDistance);
    s.WriteFloat(m_fHaloStrength);
    // One test after the last field covers the ten writes above.
    return !s.Failed();
}
