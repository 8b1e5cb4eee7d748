/*
 * Turns rows of four different shop tables into one ShopGoods form, and keeps per shelf the
 * functions and texts that go with it. Callers pick a shelf through Info or Exact and then call
 * its find or rows pointer; those are template instances that read the shelf's table and pass each
 * row to the matching ShopGoods::From. From copies the shared columns with Common and then sets
 * the kind. The small shoptexts helpers for the role and the tips are also defined here.
 */
#include "Tervalo/Shops/ShopShelf.h"

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "TervaloUtil/Tables/CCartShopTable.h"
#include "TervaloUtil/Tables/CSecretShopTable.h"
#include "TervaloUtil/Tables/CShopTable.h"
#include "TervaloUtil/Tables/CTournShopTable.h"

namespace {

namespace st = shoptexts;


// Works for any row class with these member names, so a column renamed in one table stops the
// build here. The kind is left at None; the caller has to set it, because each table has its own
// type lookup.
template <class Pair>
ShopGoods Common(const Pair& row, eShop_ShelfType shelf) {
    ShopGoods g;
    g.shelf = shelf;
    g.nID = row.m_nID;
    g.strName = row.GetShopItemName();
    g.strDesc = row.strDesc();
    g.nSubjectMatterID = row.m_nSubjectMatterID;
    g.nQuality = row.m_nQuality;
    g.nPrice = row.m_nPrice;
    g.sPrice = row.m_sPrice;
    g.strIconFile = row.m_strIconFile;
    g.nHide = row.m_nHide;
    g.nQuestID = row.m_nQuestID;
    g.nCanBuyCount = row.m_nCanBuyCount;
    g.nVersionByServerContorl = row.m_nVersionByServerContorl;
    return g;
}

// The three special shelves know "WuPin" alone.
template <class Table, class Pair>
ShopGoods Special(const Pair& row, eShop_ShelfType shelf) {
    ShopGoods g = Common(row, shelf);
    // The cast lets one template compare the result of each table's own GetType. Hero never comes
    // out of here: a type other than 1 becomes None.
    g.kind = static_cast<std::int32_t>(Table::GetType(row.m_strType)) == 1 ? eShopGoodsKind::Item
                                                                          : eShopGoodsKind::None;
    return g;
}

// The getter is a template argument because each table names its own differently. A table that is
// not loaded and an unknown id both give nullopt, so callers cannot tell them apart.
template <class Table, class Pair, std::shared_ptr<const Pair> (Table::*Get)(std::int32_t) const>
std::optional<ShopGoods> Find(std::int32_t nID) {
    const auto& table = Table::Instance();
    if (!table) return std::nullopt;
    const auto row = ((*table).*Get)(nID);
    if (!row) return std::nullopt;
    return ShopGoods::From(*row);
}

template <class Table>
std::vector<ShopGoods> Rows() {
    std::vector<ShopGoods> out;
    const auto& table = Table::Instance();
    if (!table) return out;
    for (const auto& row : table->m_lst) {
        // Null entries are skipped, so a position in the result may differ from the position in
        // the table; identify goods by nID.
        if (row) out.push_back(ShopGoods::From(*row));
    }
    return out;
}

// The normal shop has to stay first, since Info falls back to kShelves[0]. The order of the others
// is free, as Exact compares the shelf field.
const ShopShelfInfo kShelves[] = {
    {eShelfType_Shop, &Find<CShopTable, CShopPair, &CShopTable::GetShopPair>, &Rows<CShopTable>,
     &CMainRole::GetSliver, eEnumType_notsliver, "sliver", 24, 30, 0, ""},
    {eShelfType_Cart, &Find<CCartShopTable, CCartShopPair, &CCartShopTable::GetCartShopPair>,
     &Rows<CCartShopTable>, &CMainRole::GetCartMoney, eEnumType_notCartMoney, "CartMoney", 32, 40,
     eEnumType_CartShopTitle, "CartMoney"},
    {eShelfType_Secret, &Find<CSecretShopTable, CSecretShopPair, &CSecretShopTable::GetSecretShopPair>,
     &Rows<CSecretShopTable>, &CMainRole::GetSecretMoney, eEnumType_notSecretMoney, "SecretMoney", 30, 37,
     eEnumType_SecretShopTitle, "tianjiSuiPian"},
    {eShelfType_Tourn, &Find<CTournShopTable, CTournShopPair, &CTournShopTable::GetTournShopPair>,
     &Rows<CTournShopTable>, &CMainRole::GetPrestige, eEnumType_notPrestige, "TournMoney", 32, 40,
     eEnumType_PrestigeShopTitle, "TournMoney"},
};

}  // namespace

ShopGoods ShopGoods::From(const CShopPair& row) {
    ShopGoods g = Common(row, eShelfType_Shop);
    switch (CShopTable::GetType(row.m_strType)) {
        case eShop_Type::eType_Hero: g.kind = eShopGoodsKind::Hero; break;
        case eShop_Type::eType_WuPin: g.kind = eShopGoodsKind::Item; break;
        default: g.kind = eShopGoodsKind::None; break;
    }
    return g;
}

ShopGoods ShopGoods::From(const CCartShopPair& row) { return Special<CCartShopTable>(row, eShelfType_Cart); }
ShopGoods ShopGoods::From(const CSecretShopPair& row) { return Special<CSecretShopTable>(row, eShelfType_Secret); }
ShopGoods ShopGoods::From(const CTournShopPair& row) { return Special<CTournShopTable>(row, eShelfType_Tourn); }

namespace ShopShelf {

// For example 3 gives the secret shelf, while 0 and 5 (eShelfType_None and eShelfType_Max) match
// no entry and give null.
const ShopShelfInfo* Exact(std::int32_t eShelf) {
    for (const ShopShelfInfo& info : kShelves) {
        if (info.shelf == eShelf) return &info;
    }
    return nullptr;
}

const ShopShelfInfo& Info(std::int32_t eShelf) {
    const ShopShelfInfo* info = Exact(eShelf);
    // Never fails: 0 or 5 yields the normal shop's entry, where Exact would return null.
    return info != nullptr ? *info : kShelves[0];
}

bool IsSpecial(std::int32_t eShelf) {
    return eShelf == eShelfType_Cart || eShelf == eShelfType_Secret || eShelf == eShelfType_Tourn;
}

}  // namespace ShopShelf

// Null as long as the manager has no master, so callers test the result before using it.
std::shared_ptr<CMainRole> shoptexts::Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

void shoptexts::Tip(const std::string& strText) {
    // A string-table row with empty text therefore shows no tip at all, also when it comes through
    // TipRow.
    if (!strText.empty()) LogicCommon::ShowTips(strText);
}

void shoptexts::TipRow(std::int32_t nRow) { Tip(LogicCommon::TableString(nRow)); }
