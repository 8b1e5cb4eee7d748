/*
 * Moves the light fields to and from a stream in one order that both methods must keep: a 16-byte
 * colour and five 4-byte values, which make up kBytes.
 */
#include "HaldenEngine/Scene/LightData.h"

#include "HaldenEngine/Scene/SceneBlockRead.h"

bool LightData::ReadBlockData(StreamWrapper& s) {
    if (!SceneBlockRead::Fits(s, kBytes)) return SceneBlockRead::Damaged(*this);
    s.ReadColor(m_Color);
    s.ReadFloat(m_fIntensity);
    s.ReadUInt(m_uCookie);
    s.ReadUInt(m_uCookieSize);
    s.ReadInt(m_uCullMask);
    s.ReadUInt(m_uLightMode);
    return true;
}

bool LightData::WriteBlockData(StreamWrapper& s) {
    s.WriteColor(m_Color);
    s.WriteFloat(m_fIntensity);
    s.WriteUInt(m_uCookie);
    s.WriteUInt(m_uCookieSize);
    s.WriteInt(m_uCullMask);
    s.WriteUInt(m_uLightMode);
    return !s.Failed();
}
