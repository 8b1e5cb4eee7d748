/*
 * Parses the shop, icon, operation and exchange cells of an NPC row and answers questions about
 * the result. InitNpc stores operation ids alone; IsHaveSectsTask resolves them through the
 * operation table when asked, so that table need not be loaded while NPC rows are parsed. The text
 * for the need type is likewise built on demand from the string table.
 */
#include "TervaloUtil/Tables/CNpcTable.h"

#include "TervaloUtil/TableCore/TableCells.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "Utilites/Config/GlobleConfig.h"

#include <array>

namespace {

// The exchange cell "type:src*count#target*count"; each part that does not
// split as expected ends the parse, keeping what was set so far.
void ParseExchange(CNpcPair& row, const TableCellRef& at) {
    const auto halves = TableCells::Pieces(row.m_strExchangItem, ':');
    if (halves.size() != 2) return;
    // The record is created once the type part splits off, so its presence does not prove that
    // both items were read.
    if (!row.m_pExchangeInfo) row.m_pExchangeInfo.emplace();
    CNpcExchangeItemInfo& info = *row.m_pExchangeInfo;
    // A bad type is reported but does not stop the parse. A full cell "2:100*5#200*1" gives type
    // 2, source 100 with count 5 and target 200 with count 1.
    if (!TableCells::Int32Piece(halves[0], info.m_nNpcType)) at.Fault("the npc type is not a number");
    const auto items = TableCells::Pieces(halves[1], GlobleConfig::SplitSymbol_Var());
    if (items.size() != 2) return;
    const char link = GlobleConfig::SplitSymbol_VarLink();
    if (!TableCells::IntPair(items[0], link, info.m_nSrcItemID, info.m_nSrcCount, at)) return;
    TableCells::IntPair(items[1], link, info.m_nTargetItemID, info.m_nTargetCount, at);
}

}  // namespace

void CNpcTable::InitNpc(const std::shared_ptr<CNpcPair>& row) {
    const char part = GlobleConfig::SplitSymbol_Part();
    const char link = GlobleConfig::SplitSymbol_VarLink();
    row->m_lstShopInfo.clear();
    for (const auto& e : TableCells::IntEntries<3>(row->m_strShopInfo, part, link,
                                                   TableCellRef(kCsvName, row->m_nID, 15, row->m_strShopInfo))) {
        row->m_lstShopInfo.push_back({e[0], e[1], e[2]});
    }
    // The icon text is replaced by its first piece, so the rest is gone afterwards. The test for
    // empty guards the access to element 0.
    if (!row->m_strIcon.empty()) row->m_strIcon = TableCells::Pieces(row->m_strIcon, link)[0];
    row->m_lstOpeID.clear();
    for (std::int32_t id : TableCells::IntList(row->m_strOperate, part,
                                               TableCellRef(kCsvName, row->m_nID, 17, row->m_strOperate))) {
        row->m_lstOpeID.push_back({id, eEventType_Operate});
    }
    if (!row->m_strExchangItem.empty()) {
        ParseExchange(*row, TableCellRef(kCsvName, row->m_nID, 21, row->m_strExchangItem));
    }
}

const CNpcShopInfo* CNpcPair::GetNpcShopByID(std::int32_t nItemID) const {
    for (const CNpcShopInfo& info : m_lstShopInfo) {
        // The first entry for an item wins. The pointer leads into the row's own list and dies
        // when InitNpc clears it.
        if (info.m_nItemID == nItemID) return &info;
    }
    return nullptr;
}

const CNpcExchangeItemInfo* CNpcPair::GetNpcExchangeItem() const {
    // Hands out a pointer into the row, or null when no exchange was set up.
    return m_pExchangeInfo ? &*m_pExchangeInfo : nullptr;
}

bool CNpcPair::IsSoloArena() const {
    return CNpcTable::GetNPCType(m_strNPCType) == eNpc_NPCType::eNPCType_SoloArena;
}

bool CNpcPair::IsHaveSectsTask() const {
    const auto& operations = CNpcOperateTable::Instance();
    if (!operations) return false;
    for (const CNpcEventInfo& e : m_lstOpeID) {
        // Ids below 1 name no operation and are skipped before the lookup; an id the table does
        // not know is passed over too.
        if (e.m_nID < 1) continue;
        const auto op = operations->GetNpcOperatePair(e.m_nID);
        if (op && CNpcOperateTable::GetOperateType(op->m_strOperateType) == eNpcOperate_OperateType::eOperateType_TaskSects) {
            return true;
        }
    }
    return false;
}

std::string CNpcPair::GetNPCDuBoShow() const {
    static constexpr std::array<int, 4> kTexts{242, 243, 244, 245};
    const auto need = static_cast<std::int32_t>(CNpcTable::GetNeedType(m_strNeedType));
    // The check keeps the index within the four texts: need type 3 takes index 2, which is text
    // 244, and any type outside 1 to 4 shows nothing.
    if (need < 1 || need > 4) return {};
    const int textID = kTexts[static_cast<std::size_t>(need - 1)];
    const auto& strings = CStringTable::Instance();
    const std::string text = strings ? strings->GetString(textID) : std::string();
    return TableText::Format(textID, text, m_nNeedInfo);
}
