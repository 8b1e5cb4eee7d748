#pragma once
// One building of the player's town: id, level and workers. Stored inside
// the city block as 8 bytes (uint16 id, uint16 level, int32 workers), with
// no header of its own.

#include "Utilites/Data/DataBlock.h"

#include <cstdint>

class CBuild : public DataBlock {
public:
    CBuild(std::string strType = "", int iType = -1, DataBlockFactoryManager* creater = nullptr)
        : DataBlock(std::move(strType), iType, creater) {}

    void Clear() {
        m_nBuildID = m_nLevel = 0;
        m_nWorkerCnt = 0;
    }
    bool WriteBlockData(StreamWrapper& lf) override {
        Write(lf);
        return true;
    }
    void Write(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the building.
    bool ReadBlockData(StreamWrapper& lf) override;

    std::uint16_t m_nBuildID = 0;
    std::uint16_t m_nLevel = 0;
    std::int32_t m_nWorkerCnt = 0;
};
