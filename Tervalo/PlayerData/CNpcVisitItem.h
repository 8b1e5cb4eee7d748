#pragma once
// One visit item: its id (0 for none) and whether it is active.

#include <cstdint>

class S_NpcVisitItem;
class StreamWrapper;

class CNpcVisitItem {
public:
    void Init() { *this = CNpcVisitItem{}; }
    void Clear() { Init(); }

    void InitData(const CNpcVisitItem* info);
    void SetServerData(const S_NpcVisitItem* info);
    // Id (int32), active flag (one byte).
    void WriteData(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record; nothing changes then.
    bool ReadData(StreamWrapper& lf);

    int32_t m_nVisitItemID = 0;
    bool m_bItemActive = false;
};
