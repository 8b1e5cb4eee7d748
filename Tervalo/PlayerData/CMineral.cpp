/*
 * Saves one mine as an int32 and a bool and reads them back in the same order, replacing the
 * fields only once both reads succeed.
 */
#include "Tervalo/PlayerData/CMineral.h"

#include "Utilites/Logging/DebugCustom.h"

bool CMineral::WriteBlockData(StreamWrapper& lf) {
    lf.WriteInt(nMineralID);
    lf.WriteBool(bOccupy);
    return true;
}

bool CMineral::ReadBlockData(StreamWrapper& lf) {
    std::int32_t id = 0;
    bool occupied = false;
    if (lf.ReadInt(id) != 4 || lf.ReadBool(occupied) != 1) {
        DebugCustom::LogError("CMineral.ReadBlockData: the stream ends inside a mine");
        return false;
    }
    nMineralID = id;
    bOccupy = occupied;
    return true;
}
