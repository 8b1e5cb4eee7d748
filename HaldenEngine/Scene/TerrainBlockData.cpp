/*
 * Keeps the grid in memory as one byte per half-unit cell and packs four cells into each byte of
 * the stream. The sizes in the stream are m_nW and m_nH; the doubled m_nDW and m_nDH serve the
 * cell lookups and must change along with them.
 */
#include "HaldenEngine/Scene/TerrainBlockData.h"

#include "HaldenEngine/Scene/SceneBlockRead.h"
#include "Utilites/Data/eDBType.h"

namespace {
// A 3 x 2 block has 6 x 4 = 24 cells; a zero or negative side gives none.
std::size_t CellCount(std::int64_t w, std::int64_t h) { return w > 0 && h > 0 ? static_cast<std::size_t>(4 * w * h) : 0; }
}  // namespace

TerrainBlockData::TerrainBlockData(int nW, int nH, DataBlockFactoryManager* creater)
    : DataBlock("block", eDB_Block, creater), m_nW(nW), m_nH(nH), m_nDW(2 * nW), m_nDH(2 * nH),
      m_bBlock(CellCount(nW, nH), 0) {}

bool TerrainBlockData::ReadBlockData(StreamWrapper& s) {
    std::int32_t w = 0, h = 0;
    // The 1 << 29 cap keeps 2 * w within 32 bits and 4 * w * h within 64.
    if (s.ReadInt(w) < 4 || s.ReadInt(h) < 4 || w < 0 || h < 0 || w > (1 << 29) || h > (1 << 29) ||
        !StreamCounts::Within(s, std::int64_t{w} * h, 1)) {
        return SceneBlockRead::Damaged(*this);
    }
    m_nW = w;
    m_nH = h;
    m_nDW = 2 * w;
    m_nDH = 2 * h;
    m_bBlock.assign(CellCount(w, h), 0);
    for (std::size_t k = 0; k * 4 < m_bBlock.size(); ++k) {
        std::uint8_t packed = 0;
        s.ReadByte(packed);
        // Bit 0 is ignored: a byte of 10 (binary 1010) blocks cells 4k and 4k + 2.
        for (std::size_t bit = 0; bit < 4; ++bit) m_bBlock[4 * k + bit] = (packed >> (bit + 1)) & 1u;
    }
    return true;
}

bool TerrainBlockData::WriteBlockData(StreamWrapper& s) {
    s.WriteInt(m_nW);
    s.WriteInt(m_nH);
    // The sizes are public and may have changed, so the array is fitted to the written header;
    // added cells are open.
    m_bBlock.resize(CellCount(m_nW, m_nH), 0);
    for (std::size_t k = 0; k * 4 < m_bBlock.size(); ++k) {
        std::uint8_t packed = 0;
        for (std::size_t bit = 0; bit < 4; ++bit) {
            if (m_bBlock[4 * k + bit] != 0) packed = static_cast<std::uint8_t>(packed | (2u << bit));
        }
        s.WriteByte(packed);
    }
    return !s.Failed();
}

bool TerrainBlockData::GetTerrainBlock(int nX, int nZ) const {
    if (nX < 0 || nZ < 0 || nX >= m_nDW || nZ >= m_nDH) return true;
    const auto at = static_cast<std::size_t>(nX + std::int64_t{nZ} * m_nDW);
    return at >= m_bBlock.size() || m_bBlock[at] != 0;
}

void TerrainBlockData::SetTerrainBlock(int nX, int nZ, bool bBlock) {
    if (nX < 0 || nZ < 0 || nX >= m_nDW || nZ >= m_nDH) return;
    const auto at = static_cast<std::size_t>(nX + std::int64_t{nZ} * m_nDW);
    if (at < m_bBlock.size()) m_bBlock[at] = bBlock ? 1 : 0;
}
