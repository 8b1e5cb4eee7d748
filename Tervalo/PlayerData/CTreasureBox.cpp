/*
 * Moves one treasure location between the live object, the server record and a byte stream. A null
 * source leaves the target as it was.
 */
#include "Tervalo/PlayerData/CTreasureBox.h"

#include "Tervalo/PlayerData/StoredValues.h"
#include "Tervalo/Records/S_TreasureBox.h"

void CTreasureBox::InitData(const CTreasureBox* info) {
    if (info == nullptr) return;
    *this = *info;
}

void CTreasureBox::SetServerData(const S_TreasureBox* info) {
    if (info == nullptr) return;
    m_nItemID = info->nItemID;
    m_nPosX = info->nPosX;
    m_nPosY = info->nPosY;
    m_nStationID = info->nStationID;
    m_nTreasureID = info->nTreasureID;
}

void CTreasureBox::WriteData(StreamWrapper& lf) const {
    // The order is the stored layout, five values of 4 bytes or 20 in all; ReadData lists the same
    // fields in the same order, so both must change together.
    for (int32_t value : {m_nItemID, m_nPosX, m_nPosY, m_nStationID, m_nTreasureID}) lf.WriteInt(value);
}

bool CTreasureBox::ReadData(StreamWrapper& lf) {
    // Reading goes into a local, so a record cut short after, say, 12 bytes cannot leave half-new
    // fields here.
    CTreasureBox read;
    if (!storedvalues::ReadInts(lf, {&read.m_nItemID, &read.m_nPosX, &read.m_nPosY, &read.m_nStationID,
                                     &read.m_nTreasureID},
                                "CTreasureBox")) {
        return false;
    }
    *this = read;
    return true;
}

void S_TreasureBox::InitLocalData(const CTreasureBox* obj) {
    if (obj == nullptr) return;
    nItemID = obj->m_nItemID;
    nPosX = obj->m_nPosX;
    nPosY = obj->m_nPosY;
    nStationID = obj->m_nStationID;
    nTreasureID = obj->m_nTreasureID;
}
