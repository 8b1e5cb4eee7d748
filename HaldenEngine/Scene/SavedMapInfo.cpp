#include "HaldenEngine/Scene/SavedMapInfo.h"

void SavedMapInfo::Clear() {
    m_strAutoSceneCfgName.clear();
    m_map.reset();
    m_brushNoiseMap.reset();
    m_iBaseBrushBlock.reset();
    m_lstBorderObjects.clear();
    if (Recover2DData) Recover2DData->Clear();
}
