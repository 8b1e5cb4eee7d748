/*
 * Holds ground heights as floats in memory and as unsigned hundredths in the stream, and
 * interpolates between the four points around a position. The array is created by the first read,
 * set or write; until then a query finds no points, warns and returns 0.
 */
#include "HaldenEngine/Scene/TerrainHeightData.h"

#include "HaldenEngine/Scene/MathEx.h"
#include "HaldenEngine/Scene/SceneBlockRead.h"
#include "Utilites/Data/eDBType.h"
#include "Stage/runtime/NumberText.h"
#include "Utilites/Logging/DebugCustom.h"

#include <cmath>

namespace {
std::size_t PointCount(std::int64_t w, std::int64_t h) { return w > 0 && h > 0 ? static_cast<std::size_t>(w * h) : 0; }
}  // namespace

// Points are cell corners, so a 10 x 20 ground has 11 x 21 of them. m_nW and m_nH hold the point
// counts, not the ground size.
TerrainHeightData::TerrainHeightData(int nW, int nH, DataBlockFactoryManager* creater)
    : DataBlock("heights", eDB_Heights, creater), m_nW(nW + 1), m_nH(nH + 1) {}

void TerrainHeightData::EnsureHeights() {
    if (m_fHeights.empty()) m_fHeights.assign(PointCount(m_nW, m_nH), 0.0f);
}

bool TerrainHeightData::ReadBlockData(StreamWrapper& s) {
    std::int32_t w = 0, h = 0;
    // The sizes go into locals first, so a refused block keeps its former grid.
    if (s.ReadInt(w) < 4 || s.ReadInt(h) < 4 || w < 0 || h < 0 ||
        !StreamCounts::Within(s, std::int64_t{w} * h, 2)) {
        return SceneBlockRead::Damaged(*this);
    }
    m_nW = w;
    m_nH = h;
    m_fHeights.assign(PointCount(w, h), 0.0f);
    for (float& height : m_fHeights) {
        std::uint16_t stored = 0;
        s.ReadUShort(stored);
        height = static_cast<float>(stored) * 0.01f;
    }
    return true;
}

bool TerrainHeightData::WriteBlockData(StreamWrapper& s) {
    EnsureHeights();
    s.WriteInt(m_nW);
    s.WriteInt(m_nH);
    for (float height : m_fHeights) {
        // Out-of-range heights would wrap in 16 bits; they are held at the ends.
        const float hundredths = std::trunc(height * 100.0f);
        // 12.349 is stored as 1234 and read back as about 12.34; -1 becomes 0 and 700 becomes
        // 65535. The self-comparison fails only for NaN, which is written as 0 because it has no
        // valid integer conversion.
        const float held = MathEx::Clamp(hundredths, 0.0f, 65535.0f);
        s.WriteUShort(static_cast<std::uint16_t>(held == held ? held : 0.0f));
    }
    return !s.Failed();
}

void TerrainHeightData::SetTerrainHeight(int iX, int iZ, float f) {
    if (iX < 0 || iZ < 0 || iX >= m_nW || iZ >= m_nH) return;
    EnsureHeights();
    m_fHeights[static_cast<std::size_t>(iX + std::int64_t{iZ} * m_nW)] = f;
}

float TerrainHeightData::InterpolTerrainHeight(float fX, float fZ) const {
    const std::int64_t w = m_nW;
    // The runtime's casts: NaN and far values give int.MinValue, a negative index.
    const std::int64_t index = std::int64_t{stage::FloatToInt32(fX)} + w * stage::FloatToInt32(fZ);
    // index + w + 1 is the highest of the four indices read below, so testing it covers the
    // others; the array size is tested too because the array may still be empty.
    if (index < 0 || index + w + 1 >= w * m_nH || static_cast<std::size_t>(index + w + 1) >= m_fHeights.size()) {
        DebugCustom::LogWarning("InterpolTerrainHeight not find point");
        return 0.0f;
    }
    const auto at = [this](std::int64_t i) { return m_fHeights[static_cast<std::size_t>(i)]; };
    // The order is (x, z), (x, z + 1), (x + 1, z), (x + 1, z + 1).
    const float heights[4] = {at(index), at(index + w), at(index + 1), at(index + w + 1)};
    return MathEx::GetGroundHeight(fX, fZ, heights);
}
