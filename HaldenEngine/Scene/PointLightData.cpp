/*
 * Reads and writes a point light as the LightData part, then m_fRance, then m_vPos; both
 * directions must keep this order. Reading checks kBytes before the first field, while writing
 * checks for failure once, at the end.
 */
#include "HaldenEngine/Scene/PointLightData.h"

#include "HaldenEngine/Scene/SceneBlockRead.h"

PointLightData::PointLightData(std::string strType, int iType, DataBlockFactoryManager* creater)
    : LightData(std::move(strType), iType, creater) {}

bool PointLightData::ReadBlockData(StreamWrapper& s) {
    if (!SceneBlockRead::Fits(s, kBytes)) return SceneBlockRead::Damaged(*this);
    LightData::ReadBlockData(s);
    s.ReadFloat(m_fRance);
    s.ReadVector3(m_vPos);
    return true;
}

bool PointLightData::WriteBlockData(StreamWrapper& s) {
    LightData::WriteBlockData(s);
    s.WriteFloat(m_fRance);
    s.WriteVector3(m_vPos);
    return !s.Failed();
}
