/*
 * Turns requirement rows into what the game checks and shows: a target area, a give-item count and
 * a progress line. ParseArea works on one row and fills its numeric area from the text cell.
 * CheckGive and GetRequireText look rows up by id and choose by the kind that GetType reads from
 * the row's type text.
 */
#include "TervaloUtil/Tables/CRequirementTable.h"

#include "Stage/runtime/TextFormat.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "Utilites/Config/GlobleConfig.h"

#include <array>

namespace {

// The length of this list is also the piece count that ParseArea demands.
constexpr std::array<TableValueKind, 3> kArea{TableValueKind::Float, TableValueKind::Float, TableValueKind::Float};

// The progress text names the monster or item; the name is empty without a row.
std::string TargetName(eRequirement_Type kind, std::int32_t nTargetID) {
    if (kind == eRequirement_Type::eType_Monster) {
        const auto& monsters = CMonsterTable::Instance();
        const auto monster = monsters ? monsters->GetMonsterPair(nTargetID) : nullptr;
        return monster ? monster->strName() : std::string();
    }
    const auto& items = CItemTable::Instance();
    const auto item = items ? items->GetItemPair(nTargetID) : nullptr;
    return item ? item->GetItemName() : std::string();
}

}  // namespace

// The area stays 0 unless its cell holds exactly x, y and radius.
void CRequirementTable::ParseArea(const std::shared_ptr<CRequirementPair>& row) {
    const char link = GlobleConfig::SplitSymbol_VarLink();
    if (row->m_strArea.empty() || TableCells::PieceCount(row->m_strArea, link) != kArea.size()) return;
    // The numbers are read into a local array first, so a cell with one bad number leaves no
    // half-filled area.
    std::array<TableValue, 3> v{};
    if (!TableCells::Values(row->m_strArea, link, kArea, v, TableCellRef(kCsvName, row->m_nID, 5, row->m_strArea))) {
        return;
    }
    row->nAreaX = v[0].f;
    row->nAreaY = v[1].f;
    row->nRadius = v[2].f;
}

// The first give requirement for the item sets nCnt; when the result is false, nCnt is left as the
// caller had it.
bool CRequirementTable::CheckGive(const std::vector<std::int32_t>* lstReq, std::int32_t nItemID,
                                  std::int32_t& nCnt) const {
    if (lstReq == nullptr) return false;
    for (std::int32_t id : *lstReq) {
        const auto req = GetRequirementPair(id);
        if (!req || GetType(req->m_strType) != eRequirement_Type::eType_Give) continue;
        if (req->m_nTargetID == nItemID) {
            nCnt = req->m_nCount;
            return true;
        }
    }
    return false;
}

// With nCount 3 and a row count of 10 the text is the name, two spaces and 3/10. An unknown id or
// another kind gives an empty text.
std::string CRequirementTable::GetRequireText(std::int32_t nID, std::int32_t nCount, bool bShow) const {
    const auto req = GetRequirementPair(nID);
    if (!req) return {};
    const eRequirement_Type kind = GetType(req->m_strType);
    if (kind != eRequirement_Type::eType_Monster && kind != eRequirement_Type::eType_Item &&
        kind != eRequirement_Type::eType_Give) {
        return {};
    }
    // Give requirements stay hidden unless the caller asks for them with bShow.
    if (kind == eRequirement_Type::eType_Give && !bShow) return {};
    return stage::Format("{0}  {1}/{2}", TargetName(kind, req->m_nTargetID), nCount, req->m_nCount);
}
