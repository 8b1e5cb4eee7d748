#pragma once
// One point drawn on the minimap, placed in minimap coordinates: over the
// whole scene on the large minimap (-1024 to 1024), or around the main role's
// station in a city (-512 to 512). The kind and the tip mark are the numbers
// of the map-point kinds and the NPC tip marks.

#include <cstdint>
#include <string>

class CMapPointElement {
public:
    CMapPointElement(int64_t nID, int32_t eType, std::string strName, bool bHide, uint16_t shItemID,
                     int32_t eNpcTipsType)
        : m_nID(nID),
          m_eType(eType),
          m_strName(std::move(strName)),
          m_bHide(bHide),
          m_shItemID(shItemID),
          m_eNpcTipsType(eNpcTipsType) {}

    // By the current scene's bounds (CAdjustSceneInfo::Current); left as it
    // was while the scene has none.
    void UpdatePos(float fX, float fY);
    // Around the station's start position; left as it was without its row.
    void UpdateCityPos(float fX, float fY, int32_t nStationID);

    int64_t m_nID = 0;
    int32_t m_eType = 0;
    std::string m_strName;
    bool m_bHide = false;
    uint16_t m_shItemID = 0;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    int32_t m_eNpcTipsType = 0;
};
