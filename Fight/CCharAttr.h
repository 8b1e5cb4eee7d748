#pragma once
// A store of numbered 64-bit character attributes (enumCharAttr): the
// player's in the base block, and one per fighter in the fight formulas.
// Besides the attributes it carries the money and item changes that wait to
// be synchronised with the server; only the save file moves those.
//
// Attribute section (Write3/Read3), little-endian:
//   int32 count, per attribute int32 number and int64 value (map order);
//   int64 temporary money, int64 temporary silver; the pending money change;
//   int32 count and the waiting money changes; float time;
//   int32 count, per item int32 number, int32 count and its item changes;
//   int32 count, per item int32 number and its last item change.
// A money change is eight int64, an item change five.

#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Streams/StreamWrapper.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class CCharAttr {
public:
    // index, time, money change, silver change, money increase, money
    // decrease, silver increase, silver decrease.
    using MoneyChange = std::array<std::int64_t, 8>;
    // index, time, current count, increase, decrease.
    using ItemChange = std::array<std::int64_t, 5>;

    // False, logged with the attribute's name (or number), for 0, negative
    // numbers and numbers from eCharAttr_Max on.
    bool SetCharAttr(int attrIndex, std::int64_t value);
    std::int64_t GetCharAttr(int attrIndex) const;
    static std::int64_t GetDefaultCharAttr() { return 0; }

    // The 22 values of the server's attribute array; element 0 is unused.
    void SetServerData(std::span<const std::int64_t> uData);

    std::int32_t GetTempMoney() const { return static_cast<std::int32_t>(m_strTempMoney); }
    std::int32_t GetTempSilver() const { return static_cast<std::int32_t>(m_strTempSilver); }
    void SetTempMoney(std::int32_t value) { m_strTempMoney = value; }
    void SetTempSilver(std::int32_t value) { m_strTempSilver = value; }

    // Appends to the item's waiting list; an absent record changes nothing.
    void InsertItemChange(int nItemID, const std::optional<ItemChange>& record);
    void Clear();

    void Write3(StreamWrapper& kStream) const;
    // False (logged) when a count passes the bytes that remain or the stream
    // ran short; what was read before stays.
    bool Read3(StreamWrapper& kStream);

    const stage::OrderedMap<int, std::int64_t>& Attributes() const { return m_dicAttr; }
    const std::vector<MoneyChange>& MoneyWaitSyn() const { return m_lstMoneyWaitSyn; }
    const stage::OrderedMap<int, std::vector<ItemChange>>& ItemWaitSyn() const { return m_dicItemWaitSyn; }
    const stage::OrderedMap<int, ItemChange>& ItemChanges() const { return m_dicItemChange; }

    stage::OrderedMap<int, std::int64_t> m_dicAttr;
    std::int64_t m_strTempMoney = 0;
    std::int64_t m_strTempSilver = 0;
    std::vector<MoneyChange> m_lstMoneyWaitSyn;
    MoneyChange m_sMoneyChange{};
    float m_fTempTime = 0.0f;
    stage::OrderedMap<int, std::vector<ItemChange>> m_dicItemWaitSyn;
    stage::OrderedMap<int, ItemChange> m_dicItemChange;
};
