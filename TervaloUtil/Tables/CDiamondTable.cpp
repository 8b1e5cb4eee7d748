/*
 * Turns the text cells of each diamond product into prices and item lists, and indexes the
 * products by buff and by card. LoadDiamond adds to lists shared by the whole table, so it must
 * run once per row. It leaves every row hidden; InitServerData then shows the ones the server
 * names and therefore has to come after the load. Lookups by key give null when nothing matches.
 */
#include "TervaloUtil/Tables/CDiamondTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "TervaloUtil/TableCore/TableIndex.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kColRMB = 4;
constexpr int kColRMBES = 5;
constexpr int kColOnceDayGetItem = 11;
constexpr int kColGetItem = 21;

TableCellRef At(const CDiamondPair& r, int column, std::string_view cell) {
    return TableCellRef(CDiamondTable::kCsvName, r.m_nID, column, cell);
}

// The price without its currency sign. An empty cell is 0 as an empty number
// cell is; one that does not read is 0 too, logged, and the load goes on.
float Price(const CDiamondPair& r, const std::string& cell, std::string_view sign, int column) {
    std::string text = cell;
    // Removes every occurrence of the sign: "$4.99" becomes "4.99". The sign's full size is erased
    // because "￥" takes several bytes in UTF-8.
    for (std::size_t at = text.find(sign); at != std::string::npos; at = text.find(sign, at)) text.erase(at, sign.size());
    float value = 0.0f;
    // Tested after the sign is removed, so a cell holding just the sign also reads 0 without a
    // fault.
    if (text.empty()) return 0.0f;
    if (!TableCells::FloatPiece(text, value)) {
        At(r, column, cell).Fault("the price is no number; it reads 0");
        return 0.0f;
    }
    return value;
}

// Each entry of the cell becomes one FullExplore from its two integers, in the order they are
// written.
std::vector<FullExplore> Items(const CDiamondPair& r, const std::string& cell, int column) {
    constexpr std::array<TableValueKind, 2> kPair{TableValueKind::Int32, TableValueKind::Int32};
    return TableCells::Records(cell, GlobleConfig::SplitSymbol_Part(), GlobleConfig::SplitSymbol_VarLink(), kPair,
                               At(r, column, cell),
                               [](const std::array<TableValue, 2>& v) { return FullExplore{v[0].i, v[1].i}; });
}

}  // namespace

// ---- the table ------------------------------------------------------------

void CDiamondTable::LoadDiamond(const std::shared_ptr<CDiamondPair>& row) {
    CDiamondPair& r = *row;
    // Products with a buy count of exactly 1 are collected by number in m_lstRecover.
    if (r.m_nCanBuyCount == 1) m_lstRecover.push_back(r.m_nID);
    r.m_fRMBES = Price(r, r.m_strRMBES, "$", kColRMBES);
    r.m_fRMB = Price(r, r.m_strRMB, "￥", kColRMB);
    r.m_lstGetItem = Items(r, r.m_strGetItem, kColGetItem);
    r.m_lstOnceDayGetItem = Items(r, r.m_strOnceDayGetItem, kColOnceDayGetItem);
    for (std::int32_t buff : r.m_lstGetBuff) {
        // One product can stand under several buffs, and one buff can list several products;
        // numbers of 0 or below are left out of the index.
        if (buff > 0) TableIndex::AddToList(m_dicDiamondBuff, buff, r.m_nID);
    }
    // Only the server's list shows a row.
    r.m_bIsShow = false;
    // The key is m_nCradTimeID, not the product number, so GetCardPair and GetQuestByCard must be
    // asked with that value.
    if (r.m_nTimesCard > 0) TableIndex::AddUnique(m_dicCards, r.m_nCradTimeID, row, kCsvName, "m_dicCards");
}

std::vector<std::shared_ptr<const CDiamondPair>> CDiamondTable::GetDiamonList() const {
    return {m_lst.begin(), m_lst.end()};
}

// Compares the whole string with letter case and returns the first match in table order. The empty
// check keeps rows without a send string from matching an empty request.
std::shared_ptr<const CDiamondPair> CDiamondTable::GetDiamondPairBySendString(std::string_view strString) const {
    if (strString.empty()) return nullptr;
    for (const auto& row : m_lst) {
        if (row->m_strSendString == strString) return row;
    }
    return nullptr;
}

// Any integer may be passed; a type with no products gives null rather than an empty list.
const std::vector<std::shared_ptr<CDiamondPair>>* CDiamondTable::GetDiamondListByType(std::int32_t curType) const {
    return m_dicDiamondType.Find(static_cast<eDiamond_ShowType>(curType));
}

const std::vector<std::int32_t>* CDiamondTable::GetDiamondBuffList(std::int32_t nBuffID) const {
    return m_dicDiamondBuff.Find(nBuffID);
}

std::shared_ptr<const CDiamondPair> CDiamondTable::GetCardPair(std::int32_t nKey) const {
    const auto* row = m_dicCards.Find(nKey);
    return row != nullptr ? *row : nullptr;
}

std::int32_t CDiamondTable::GetCardCount() const { return m_dicCards.Count(); }

// A result of 0 stands both for an unknown card and for a card whose quest number is 0.
std::int32_t CDiamondTable::GetQuestByCard(std::int32_t nIndex) const {
    const auto card = GetCardPair(nIndex);
    return card ? card->m_nQuestID : 0;
}

// Adds to what is shown: a second call does not hide the products of an earlier list, and an empty
// string changes nothing.
void CDiamondTable::InitServerData(std::string_view strData) {
    if (strData.empty()) return;
    for (std::string_view piece : TableCells::Pieces(strData, GlobleConfig::SplitSymbol_Part())) {
        std::int32_t id = 0;
        if (!TableCells::Int32Piece(piece, id)) {
            DebugCustom::LogError("CDiamondTable.InitServerData: the piece \"" + std::string(piece) +
                                  "\" of the shown list is no product number; it is skipped");
            continue;
        }
        // A number that has no row is passed over without a log entry.
        if (auto* row = m_dic.Find(id)) (*row)->m_bIsShow = true;
    }
}

// ---- the row --------------------------------------------------------------

float CDiamondPair::RMB() const { return m_fRMB; }

bool CDiamondPair::HaveItem() const { return !m_lstGetItem.empty(); }

// Three kinds of answer: the position in m_lstGetBuff counted from 0, -1 for a buff that is not
// listed, and 0 for a buff number below 1. That 0 equals the first position, so callers have to
// check the number themselves to tell them apart. With the list 7, 9 the buff 9 gives 1 and the
// buff 8 gives -1.
std::int32_t CDiamondPair::GetBuffIndexByID(std::int32_t nBuffID) const {
    if (nBuffID < 1) return 0;
    const auto it = std::find(m_lstGetBuff.begin(), m_lstGetBuff.end(), nBuffID);
    return it == m_lstGetBuff.end() ? -1 : static_cast<std::int32_t>(it - m_lstGetBuff.begin());
}
