#pragma once
// The treasure location a treasure-map item revealed.

#include <cstdint>

class S_TreasureBox;
class StreamWrapper;

class CTreasureBox {
public:
    void Init() { *this = CTreasureBox{}; }
    void Clear() { Init(); }

    void InitData(const CTreasureBox* info);
    void SetServerData(const S_TreasureBox* info);
    // Item id, x, y, station, treasure id: signed 32-bit each.
    void WriteData(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record; nothing changes then.
    bool ReadData(StreamWrapper& lf);

    int32_t m_nItemID = 0;
    int32_t m_nPosX = 0;
    int32_t m_nPosY = 0;
    int32_t m_nStationID = 0;
    int32_t m_nTreasureID = 0;
};
