/*
 * Moves the camera block between its fields and a binary stream. Both directions go field by field
 * in one fixed order without tags, so a field added, removed or moved must change in
 * ReadBlockData, WriteBlockData and kBytes together.
 */
#include "HaldenEngine/Scene/CamBlendSkyBoxData.h"

#include "HaldenEngine/Scene/SceneBlockRead.h"
#include "Utilites/Data/eDBType.h"

CamBlendSkyBoxData::CamBlendSkyBoxData(DataBlockFactoryManager* creater)
    : DataBlock("cameradata", eDB_CameraData, creater) {}

bool CamBlendSkyBoxData::ReadBlockData(StreamWrapper& s) {
    // The size is checked before the first read, so a block that is too short is not read halfway.
    // The 125 bytes are eleven 4-byte numbers, one bool byte and five 16-byte colours: 44 + 1 +
    // 80.
    if (!SceneBlockRead::Fits(s, kBytes)) return SceneBlockRead::Damaged(*this);
    s.ReadFloat(m_fFov);
    s.ReadFloat(m_fFar);
    s.ReadFloat(m_fNear);
    s.ReadInt(m_nCullingMask);
    s.ReadFloat(m_fBlurSepred);
    s.ReadFloat(m_fUseAlphaMask);
    s.ReadFloat(m_fBloomIntensity);
    s.ReadFloat(m_fBloomThreshhold);
    s.ReadInt(m_nBlurInterations);
    s.ReadBool(m_bBlendMode);
    s.ReadColor(m_colBGColor);
    s.ReadColor(MainColor);
    s.ReadColor(RimColor);
    s.ReadFloat(fPower);
    s.ReadColor(ShadowColor);
    s.ReadColor(HighLightColor);
    s.ReadFloat(fCutOff);
    return true;
}

bool CamBlendSkyBoxData::WriteBlockData(StreamWrapper& s) {
    s.WriteFloat(m_fFov);
    s.WriteFloat(m_fFar);
    s.WriteFloat(m_fNear);
    s.WriteInt(m_nCullingMask);
    s.WriteFloat(m_fBlurSepred);
    s.WriteFloat(m_fUseAlphaMask);
    s.WriteFloat(m_fBloomIntensity);
    s.WriteFloat(m_fBloomThreshhold);
    s.WriteInt(m_nBlurInterations);
    s.WriteBool(m_bBlendMode);
    s.WriteColor(m_colBGColor);
    s.WriteColor(MainColor);
    s.WriteColor(RimColor);
    s.WriteFloat(fPower);
    s.WriteColor(ShadowColor);
    s.WriteColor(HighLightColor);
    s.WriteFloat(fCutOff);
    return !s.Failed();
}
