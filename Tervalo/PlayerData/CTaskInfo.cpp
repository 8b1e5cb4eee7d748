/*
 * Resets a task slot, fills it from the server's record and stores or reads back its type. Read
 * leaves nTaskID alone, so a reused slot keeps its old task id until SetServerData or Reset.
 */
#include "Tervalo/PlayerData/CTaskInfo.h"

#include "Tervalo/Records/S_TaskInfo.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamWrapper.h"

void CTaskInfo::Reset() {
    nTaskType = -1;
    nTaskID = 0;
}

void CTaskInfo::SetServerData(const S_TaskInfo& info) {
    nTaskType = info.nTaskType;
    nTaskID = info.nTaskID;
}

void CTaskInfo::Write(StreamWrapper& lf) const { lf.WriteInt(nTaskType); }

bool CTaskInfo::Read(StreamWrapper& lf) {
    int32_t type = 0;
    if (lf.ReadInt(type) != 4) {
        DebugCustom::LogError("CTaskInfo.Read: the stream ends inside a task slot");
        return false;
    }
    nTaskType = type;
    return true;
}
