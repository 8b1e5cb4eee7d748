/*
 * Saves and loads one soldier record in a fixed field order that both directions must share; a
 * load goes through locals, so a record cut short leaves the object as it was.
 */
#include "Tervalo/PlayerData/CArmsInfo.h"

#include "Utilites/Logging/DebugCustom.h"

void CArmsInfo::Clear() {
    nArmsID = nCount = nFightCount = 0;
    // A cleared record is locked, while a newly constructed one starts unlocked.
    bLock = true;
}

void CArmsInfo::Write(StreamWrapper& lf) const {
    lf.WriteInt(nArmsID);
    lf.WriteInt(nCount);
    lf.WriteInt(nFightCount);
    lf.WriteBool(bLock);
}

bool CArmsInfo::ReadBlockData(StreamWrapper& lf) {
    std::int32_t id = 0;
    std::int32_t count = 0;
    std::int32_t fight = 0;
    bool locked = false;
    if (lf.ReadInt(id) != 4 || lf.ReadInt(count) != 4 || lf.ReadInt(fight) != 4 || lf.ReadBool(locked) != 1) {
        DebugCustom::LogError("CArmsInfo.ReadBlockData: the stream ends inside a soldier record");
        return false;
    }
    nArmsID = id;
    nCount = count;
    nFightCount = fight;
    bLock = locked;
    return true;
}
