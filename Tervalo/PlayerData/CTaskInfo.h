#pragma once
// One slot of the task pool. Only the type is stored; the task comes back
// from the server's task records.

#include <cstdint>

class S_TaskInfo;
class StreamWrapper;

enum eTaskType : int32_t {
    eTask_Main = 1,
    eTask_Round = 2,
    eTask_Intensify = 3,
    eTask_LiLian = 4,
    eTask_PengRen = 5,
    eTask_LianYao = 6,
    eTask_NiangJiu = 7,
    eTask_ZhongZhi = 8,
    eTask_RandEvent = 9,
    eTask_SpeEvent = 10,
    eTask_SkillLvUp = 11,
    eTask_max = 12,
};

class CTaskInfo {
public:
    void Reset();
    void SetServerData(const S_TaskInfo& info);
    void Write(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record.
    bool Read(StreamWrapper& lf);

    int32_t nTaskType = 0;
    int32_t nTaskID = 0;
};
