#pragma once
// One mine of the player's town: its mineral and whether it is taken.
// Stored as int32 mineral and a bool.

#include "Utilites/Data/DataBlock.h"

#include <cstdint>

class CMineral : public DataBlock {
public:
    CMineral(std::string strType = "", int iType = -1, DataBlockFactoryManager* creater = nullptr)
        : DataBlock(std::move(strType), iType, creater) {}

    void Clear() {
        nMineralID = 0;
        bOccupy = false;
    }
    bool WriteBlockData(StreamWrapper& lf) override;
    // False, logged, when the stream ends inside the mine.
    bool ReadBlockData(StreamWrapper& lf) override;

    std::int32_t nMineralID = 0;
    bool bOccupy = false;
};
