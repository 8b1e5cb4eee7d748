/*
 * Copies one visit item between objects, the server record and the stream, where the id precedes
 * the flag on both writing and reading.
 */
#include "Tervalo/PlayerData/CNpcVisitItem.h"

#include "Tervalo/PlayerData/StoredValues.h"
#include "Tervalo/Records/S_NpcVisitItem.h"

void CNpcVisitItem::InitData(const CNpcVisitItem* info) {
    if (info == nullptr) return;
    *this = *info;
}

void CNpcVisitItem::SetServerData(const S_NpcVisitItem* info) {
    if (info == nullptr) return;
    m_nVisitItemID = info->nVisitItemID;
    m_bItemActive = info->bItemActive;
}

void CNpcVisitItem::WriteData(StreamWrapper& lf) const {
    lf.WriteInt(m_nVisitItemID);
    lf.WriteBool(m_bItemActive);
}

bool CNpcVisitItem::ReadData(StreamWrapper& lf) {
    // A temporary takes both values, so a stream that ends between the id and the flag does not
    // pair a new id with the old flag.
    CNpcVisitItem read;
    if (!storedvalues::ReadInts(lf, {&read.m_nVisitItemID}, "CNpcVisitItem")) return false;
    if (lf.ReadBool(read.m_bItemActive) != 1) return storedvalues::Ended("CNpcVisitItem");
    *this = read;
    return true;
}

void S_NpcVisitItem::InitLocalData(const CNpcVisitItem* obj) {
    if (obj == nullptr) return;
    nVisitItemID = obj->m_nVisitItemID;
    bItemActive = obj->m_bItemActive;
}
