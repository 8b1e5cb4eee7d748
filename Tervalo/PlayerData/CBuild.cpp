/*
 * Saves and loads one building as 8 bytes without a header, so the enclosing block must read its
 * buildings in exactly the written order.
 */
#include "Tervalo/PlayerData/CBuild.h"

#include "Utilites/Logging/DebugCustom.h"

void CBuild::Write(StreamWrapper& lf) const {
    lf.WriteUShort(m_nBuildID);
    lf.WriteUShort(m_nLevel);
    lf.WriteInt(m_nWorkerCnt);
}

bool CBuild::ReadBlockData(StreamWrapper& lf) {
    std::uint16_t id = 0;
    std::uint16_t level = 0;
    std::int32_t workers = 0;
    if (lf.ReadUShort(id) != 2 || lf.ReadUShort(level) != 2 || lf.ReadInt(workers) != 4) {
        DebugCustom::LogError("CBuild.ReadBlockData: the stream ends inside a building");
        return false;
    }
    // Members are assigned only after all three reads gave their full size.
    m_nBuildID = id;
    m_nLevel = level;
    m_nWorkerCnt = workers;
    return true;
}
