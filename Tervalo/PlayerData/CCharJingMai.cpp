/*
 * Answers which acupoints of a meridian are open by finding the current one in the meridian's
 * table row, and copies the three stored values to and from records and streams. Progress is a
 * position in that list, so reordering the table changes what existing saves count as open.
 */
#include "Tervalo/PlayerData/CCharJingMai.h"

#include <memory>

#include "Tervalo/Records/S_CharJingMai.h"
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"
#include "Utilites/Streams/StreamWrapper.h"

namespace {

std::shared_ptr<const CHero_JingMaiPair> RowOf(std::int32_t nJingMaiID) {
    // The returned shared pointer keeps the row alive while a caller walks its list.
    const std::shared_ptr<CHero_JingMaiTable>& table = CHero_JingMaiTable::Instance();
    return table ? table->GetHero_JingMaiPair(nJingMaiID) : nullptr;
}

}  // namespace

void CCharJingMai::SetServerData(const S_CharJingMai& info) {
    m_nJingMaiID = info.nJingMaiID;
    m_nXueWeiID = info.nXueWeiID;
    m_bCover = info.bCover;
}

void S_CharJingMai::InitLocalData(const CCharJingMai* obj) {
    if (obj == nullptr) return;
    nJingMaiID = obj->m_nJingMaiID;
    nXueWeiID = obj->m_nXueWeiID;
    bCover = obj->m_bCover;
}

std::int32_t CCharJingMai::GetCurXueWeiCount() const {
    const auto row = RowOf(m_nJingMaiID);
    if (!row) return 0;
    std::int32_t place = 0;
    for (std::int32_t id : row->m_lstXueWei) {
        ++place;
        if (id == m_nXueWeiID) return place;
    }
    return 0;
}

std::int32_t CCharJingMai::GetCanLearnXueWeiID() const {
    const auto row = RowOf(m_nJingMaiID);
    if (!row) return 0;
    const std::int32_t p = GetCurXueWeiCount();
    const std::int32_t n = static_cast<std::int32_t>(row->m_lstXueWei.size());
    if (p < 1) return row->GetXueWeiIDByIndex(0);
    if (p >= n) return row->GetXueWeiIDByIndex(n - 1);
    // The place counts from 1 and indexes from 0, so the place itself is the next index: in 11,
    // 12, 13 with 12 current, place 2 gives 13.
    return row->GetXueWeiIDByIndex(p);
}

bool CCharJingMai::IsLearnXueWeiByID(std::int32_t nXueWeiID) const {
    const auto row = RowOf(m_nJingMaiID);
    if (!row) return false;
    std::int32_t asked = -1;
    std::int32_t current = -1;
    std::int32_t index = 0;
    for (std::int32_t id : row->m_lstXueWei) {
        if (id == nXueWeiID) asked = index;
        if (id == m_nXueWeiID) current = index;
        ++index;
    }
    // With 12 current at index 1, 11 at index 0 is open and 13 at index 2 is not.
    return asked <= current;
}

void CCharJingMai::Write1(StreamWrapper& lf) const {
    lf.WriteInt(m_nJingMaiID);
    lf.WriteInt(m_nXueWeiID);
    lf.WriteByte(m_bCover ? 1 : 0);
}

bool CCharJingMai::Read1(StreamWrapper& lf) {
    // The ids are read straight into the members, so a false result can leave the object partly
    // loaded.
    lf.ReadInt(m_nJingMaiID);
    lf.ReadInt(m_nXueWeiID);
    std::uint8_t cover = 0;
    lf.ReadByte(cover);
    m_bCover = cover != 0;
    return !lf.Failed();
}
