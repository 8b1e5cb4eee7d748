// Positions are worked in single precision, as the minimap draws them.

#include "Tervalo/PlayerData/CMapPointElement.h"

#include <algorithm>

#include "Tervalo/PlayerData/CAdjustSceneInfo.h"
#include "TervaloUtil/Tables/CStationTable.h"

namespace {
constexpr float kMapHalf = 1024.0f;
constexpr float kCityHalf = 512.0f;
constexpr float kCityUnitsPerStation = 256.0f;
}  // namespace

void CMapPointElement::UpdatePos(float fX, float fY) {
    const CAdjustSceneInfo& scene = CAdjustSceneInfo::Current();
    // A scene without width or depth would divide by zero, so the point keeps its last position.
    if (scene.m_vecSceneSize.x == 0.0f || scene.m_vecSceneSize.z == 0.0f) return;
    // With a scene minimum of 0 and a size of 512, a world x of 128 gives 0.25 * 2048 - 1024 =
    // -512. World z becomes the map's y.
    const float x = (fX - scene.m_vecSceneMin.x) / scene.m_vecSceneSize.x * (2.0f * kMapHalf) - kMapHalf;
    const float y = (fY - scene.m_vecSceneMin.z) / scene.m_vecSceneSize.z * (2.0f * kMapHalf) - kMapHalf;
    m_fX = std::clamp(x, -kMapHalf, kMapHalf);
    m_fY = std::clamp(y, -kMapHalf, kMapHalf);
}

void CMapPointElement::UpdateCityPos(float fX, float fY, std::int32_t nStationID) {
    const auto& table = CStationTable::Instance();
    // Without a table or a matching station, the old position stays.
    if (!table) return;
    const auto station = table->GetStationPair(nStationID);
    if (!station) return;
    // A point 64 units past the station's start gives 64 * 1024 / 256 - 512 = -256; one beyond the
    // city area is held at its edge below.
    const float x = (fX - station->m_vecInitPos.x) * (2.0f * kCityHalf) / kCityUnitsPerStation - kCityHalf;
    const float y = (fY - station->m_vecInitPos.z) * (2.0f * kCityHalf) / kCityUnitsPerStation - kCityHalf;
    m_fX = std::clamp(x, -kCityHalf, kCityHalf);
    m_fY = std::clamp(y, -kCityHalf, kCityHalf);
}
