/*
 * Reads and writes the light's block, base fields first and the rotation last, the same order both
 * ways.
 */
#include "HaldenEngine/Scene/DirectionLightData.h"

#include "HaldenEngine/Scene/SceneBlockRead.h"
#include "Utilites/Data/eDBType.h"

DirectionLightData::DirectionLightData(DataBlockFactoryManager* creater) : LightData("lights", eDB_Lights, creater) {}

bool DirectionLightData::ReadBlockData(StreamWrapper& s) {
    // The size is checked before any field is changed.
    if (!SceneBlockRead::Fits(s, kBytes)) return SceneBlockRead::Damaged(*this);
    LightData::ReadBlockData(s);
    s.ReadVector4(m_quat);
    return true;
}

bool DirectionLightData::WriteBlockData(StreamWrapper& s) {
    LightData::WriteBlockData(s);
    s.WriteVector4(m_quat);
    return !s.Failed();
}
