/*
 * Keeps the numbered attributes and moves them, with the waiting money and item changes, to and
 * from a stream. SetCharAttr is the range-checked way in, and SetServerData feeds the server's
 * array through it. Write3 and Read3 must handle the same fields in the same order, because the
 * stream holds no tags to tell them apart. Read3 adds to what the store already holds, so waiting
 * lists grow unless Clear runs first.
 */
#include "Fight/CCharAttr.h"

#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamCounts.h"

#include <string>

namespace {

// Server array element → attribute: 1..3 money, silver, experience; 4 the
// current map; 5..12 prestige to TP; 13..21 luck to secret money.
constexpr std::array<int, 22> kServerAttr{0,  eCharAttr_Money, eCharAttr_Sliver, eCharAttr_Exp, eCharAttr_CurMapID,
                                          21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};

// Bytes one record takes in the stream, used to test a count before its loop runs: 10 attributes
// need 10 x 12 = 120 bytes. They must change together with the record layouts.
constexpr std::int64_t kAttrBytes = 4 + 8;
constexpr std::int64_t kMoneyBytes = 8 * 8;
constexpr std::int64_t kItemBytes = 5 * 8;

// No length is written, since both sides fix N at compile time.
template <std::size_t N>
void WriteRecord(StreamWrapper& s, const std::array<std::int64_t, N>& record) {
    for (std::int64_t v : record) s.WriteLong(v);
}

template <std::size_t N>
std::array<std::int64_t, N> ReadRecord(StreamWrapper& s) {
    std::array<std::int64_t, N> record{};
    for (std::int64_t& v : record) s.ReadLong(v);
    return record;
}

}  // namespace

bool CCharAttr::SetCharAttr(int attrIndex, std::int64_t value) {
    if (attrIndex <= eCharAttr_None || attrIndex >= eCharAttr_Max) {
        DebugCustom::LogError("SetCharAttr Failed! don't find the enumCharAttr Index =" +
                              enumCharAttrToString(attrIndex));
        return false;
    }
    m_dicAttr.Set(attrIndex, value);
    return true;
}

// An attribute never set reads the same as one set to 0.
std::int64_t CCharAttr::GetCharAttr(int attrIndex) const {
    const std::int64_t* value = m_dicAttr.Find(attrIndex);
    return value != nullptr ? *value : GetDefaultCharAttr();
}

void CCharAttr::SetServerData(std::span<const std::int64_t> uData) {
    // The shorter of the two arrays ends the loop: 5 values set elements 1 to 4 and leave the
    // other attributes as they were, and elements past 21 are ignored.
    for (std::size_t k = 1; k < kServerAttr.size() && k < uData.size(); ++k) SetCharAttr(kServerAttr[k], uData[k]);
}

void CCharAttr::InsertItemChange(int nItemID, const std::optional<ItemChange>& record) {
    if (!record) return;
    // Find gives the stored list itself, so the change is appended in place, after the earlier
    // ones.
    if (std::vector<ItemChange>* list = m_dicItemWaitSyn.Find(nItemID)) {
        list->push_back(*record);
        return;
    }
    m_dicItemWaitSyn.Set(nItemID, std::vector<ItemChange>{*record});
}

void CCharAttr::Clear() {
    m_dicAttr.Clear();
    m_strTempMoney = 0;
    m_strTempSilver = 0;
    m_lstMoneyWaitSyn.clear();
    m_sMoneyChange = {};
    m_dicItemWaitSyn.Clear();
    m_dicItemChange.Clear();
}

void CCharAttr::Write3(StreamWrapper& s) const {
    s.WriteInt(m_dicAttr.Count());
    for (const auto& [number, value] : m_dicAttr) {
        s.WriteInt(number);
        s.WriteLong(value);
    }
    s.WriteLong(m_strTempMoney);
    s.WriteLong(m_strTempSilver);
    WriteRecord(s, m_sMoneyChange);
    s.WriteInt(static_cast<std::int32_t>(m_lstMoneyWaitSyn.size()));
    for (const MoneyChange& change : m_lstMoneyWaitSyn) WriteRecord(s, change);
    s.WriteFloat(m_fTempTime);
    s.WriteInt(m_dicItemWaitSyn.Count());
    for (const auto& [item, changes] : m_dicItemWaitSyn) {
        s.WriteInt(item);
        s.WriteInt(static_cast<std::int32_t>(changes.size()));
        for (const ItemChange& change : changes) WriteRecord(s, change);
    }
    s.WriteInt(m_dicItemChange.Count());
    for (const auto& [item, change] : m_dicItemChange) {
        s.WriteInt(item);
        WriteRecord(s, change);
    }
}

bool CCharAttr::Read3(StreamWrapper& s) {
    std::int32_t n = s.ReadInt();
    if (!StreamCounts::Fits(s, n, kAttrBytes, "CCharAttr attributes")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        // Read in its own statement because the order in which call arguments are evaluated is not
        // fixed. The number goes straight into the map, without SetCharAttr's range check.
        const std::int32_t number = s.ReadInt();
        m_dicAttr.Set(number, s.ReadLong());
    }
    s.ReadLong(m_strTempMoney);
    s.ReadLong(m_strTempSilver);
    m_sMoneyChange = ReadRecord<8>(s);
    n = s.ReadInt();
    if (!StreamCounts::Fits(s, n, kMoneyBytes, "CCharAttr money changes")) return false;
    for (std::int32_t i = 0; i < n; ++i) m_lstMoneyWaitSyn.push_back(ReadRecord<8>(s));
    s.ReadFloat(m_fTempTime);
    n = s.ReadInt();
    // 8 is the smallest entry: an item number and a change count of 0.
    if (!StreamCounts::Fits(s, n, 8, "CCharAttr waiting items")) return false;
    // Entries vary in length, so the check above covers only their fixed part; the loop also stops
    // once the stream has failed.
    for (std::int32_t i = 0; i < n && !s.Failed(); ++i) {
        const std::int32_t item = s.ReadInt();
        const std::int32_t changes = s.ReadInt();
        if (!StreamCounts::Fits(s, changes, kItemBytes, "CCharAttr item changes")) return false;
        // An item with no changes gets no entry here, and an item number that occurs twice has its
        // changes joined in one list.
        for (std::int32_t k = 0; k < changes; ++k) InsertItemChange(item, ReadRecord<5>(s));
    }
    n = s.ReadInt();
    if (!StreamCounts::Fits(s, n, 4 + kItemBytes, "CCharAttr item changes")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t item = s.ReadInt();
        m_dicItemChange.Set(item, ReadRecord<5>(s));
    }
    return !s.Failed();
}
