#pragma once
// One kind of soldier (or a team) of the player's town: how many are held,
// how many are sent to fight and whether the kind is still locked.
// Stored as int32 kind, count, fight count and a bool.

#include "Utilites/Data/DataBlock.h"

#include <cstdint>

class CArmsInfo : public DataBlock {
public:
    CArmsInfo(std::string strType = "", int iType = -1, DataBlockFactoryManager* creater = nullptr)
        : DataBlock(std::move(strType), iType, creater) {}

    void Clear();
    bool WriteBlockData(StreamWrapper& lf) override {
        Write(lf);
        return true;
    }
    void Write(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record.
    bool ReadBlockData(StreamWrapper& lf) override;

    std::int32_t nArmsID = 0;
    std::int32_t nCount = 0;
    std::int32_t nFightCount = 0;
    bool bLock = false;
};
