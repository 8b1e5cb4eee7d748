#pragma once
// The item requests and their replies: selling (34, reply 1034), using
// (35, 1035; 98 on a hero, whose pill answer is 1198), intensifying (36,
// 1036), destroying (97, 1194), asking where the treasure box lies (216,
// 1318) and quick-selling (334, 1516), with the drinking (1195) and NPC gift
// (1327) answers. Every request but the quick sell takes the shared request
// lock and is dropped silently while it is set; every reply releases it
// whatever its result, except the pill answer, which leaves it to the
// lock's own safety time.
//
// The result codes are tables: a code's text, or none, and whether the
// item the reply names leaves the bag (the server no longer knows it).
//
// One object, made by Instance() on first use, remembering the item whose
// use waits for its answer (1035 names none). Main thread only.

#include <cstdint>
#include <span>
#include <vector>

#include "TervaloUtil/Tables/eString_EnumType.h"

class MSG_S_C_AckIntensifyEquip;
class MSG_S_C_AckItemSell;
class MSG_S_C_AckTryUseItem;
class Msg_S_C_AckDrink;
class Msg_S_C_AckItemDestroy;
class Msg_S_C_AckNpcGiveData;
class Msg_S_C_AckTreasureBoxPos;
class Msg_S_C_AckUseDanYao;
class Msg_S_C_Ack_QuickSellItem;

class ItemInfoNet {
public:
    // What a result code does.
    struct ResultRow {
        std::int32_t nResult;
        std::int32_t nText;    // 0: no tip
        bool bRemove = false;  // the named item leaves the bag
    };
    // A table of result rows with the row of every code it lacks (code 0
    // is success and never looked up).
    struct ResultTable {
        std::span<const ResultRow> rows;
        ResultRow other;
        const ResultRow& Find(std::int32_t nResult) const;
    };
    static const ResultTable& SellResults();        // 1034
    static const ResultTable& UseResults();         // 1035
    static const ResultTable& IntensifyResults();   // 1036
    static const ResultTable& DestroyResults();     // 1194
    static const ResultTable& DrinkResults();       // 1195
    static const ResultTable& QuickSellResults();   // 1516

    // Sound of a sale, a destruction and a quick sale.
    static constexpr std::int32_t kSellSound = 8;
    // Attribute names: 166 + type for attribute kind 1, 14 + type for kind 2.
    static constexpr std::int32_t kBaseAttrNames = 166;
    static constexpr std::int32_t kFightAttrNames = 14;
    // The most qualities a quick sell carries.
    static constexpr std::size_t kQuickSellQualities = 6;

    static ItemInfoNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handlers of its routes into the router (start-up).
    static void Install();

    static bool ReqSellItem(std::int64_t lOnlyID, std::int32_t nSellCnt);
    static bool ReqUseItem(std::int64_t lOnlyID);
    static bool ReqIntrensifyItem(std::int64_t lOnlyHeroID, std::int64_t lOnlyItemID);
    static bool ReqDestroyItem(std::int64_t lOnlyID);
    static bool ReqUseItemEx(std::int64_t lItemOnlyID, std::int64_t lHeroOnlyID);
    static bool ReqGetTreasureBoxPos(std::int32_t nItemID);
    // Not under the lock; the first six qualities, none when empty.
    static void ReqQuickSellItem(const std::vector<std::int32_t>& lstQuility, std::int32_t nItemType);

    // A floating tip with a text of the string table; nothing for 0 or an
    // empty text.
    static void ShowTip(std::int32_t nText);

    // True whatever the handler did.
    bool ProcessMsg(MSG_S_C_AckItemSell& msg);
    bool ProcessMsg(MSG_S_C_AckTryUseItem& msg);
    bool ProcessMsg(MSG_S_C_AckIntensifyEquip& msg);
    bool ProcessMsg(Msg_S_C_AckItemDestroy& msg);
    bool ProcessMsg(Msg_S_C_AckDrink& msg);
    bool ProcessMsg(Msg_S_C_AckUseDanYao& msg);
    bool ProcessMsg(Msg_S_C_AckTreasureBoxPos& msg);
    bool ProcessMsg(Msg_S_C_AckNpcGiveData& msg);
    bool ProcessMsg(Msg_S_C_Ack_QuickSellItem& msg);

private:
    // A sale's or destruction's success: the bag cell goes, the tips close.
    static void ItemLeft(std::int64_t lOnlyID);
    // Shows the row's tip and takes the named item out of the bag when it asks.
    static void Refused(const ResultRow& row, std::int64_t lOnlyID);

    // The item of the use (35 or 98) that waits for its answer; 0 for none.
    std::int64_t m_lUseItemOnlyID = 0;
};
