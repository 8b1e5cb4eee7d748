/*
 * Parses the seven reward cells of a row into one map keyed by category, which GetReward then
 * reads. A cell that is empty or of another shape adds no entry, so GetReward gives null for that
 * category.
 */
#include "TervaloUtil/Tables/CTuJianRewardTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"

#include <array>

namespace {

// "need|item*count": a reward, or none for a cell of another shape.
bool ParseReward(std::string_view cell, TuJianReward& out, const TableCellRef& at) {
    // An empty cell simply means no reward, and it is turned away before any piece is cut.
    if (cell.empty()) return false;
    const auto parts = TableCells::Pieces(cell, '|');
    if (parts.size() != 2) return false;
    std::array<std::int32_t, 1> need{};
    std::array<std::int32_t, 2> item{};
    // The first piece must hold a single number and the second exactly two; out is written only
    // once both have parsed.
    if (!TableCells::IntEntry(parts[0], '*', need, at) || !TableCells::IntEntry(parts[1], '*', item, at)) {
        return false;
    }
    // "5|101*2" gives a need of 5, item 101 and a count of 2.
    out = {need[0], item[0], item[1]};
    return true;
}

}  // namespace

void CTuJianRewardTable::InitData(const std::shared_ptr<CTuJianRewardPair>& row) {
    CTuJianRewardPair& r = *row;
    struct Category {
        const std::string* cell;
        eTuJian_Type type;
    };
    // In the order the rows name them, with their columns 1 to 7.
    const std::array<Category, 7> categories{{{&r.m_strHeroReward, eTuJian_Type::eType_Hero},
                                              {&r.m_strSkillReward, eTuJian_Type::eType_Skill},
                                              {&r.m_strEquipReward, eTuJian_Type::eType_Equip},
                                              {&r.m_strFoodReward, eTuJian_Type::eType_Food},
                                              {&r.m_strJiuReward, eTuJian_Type::eType_Jiu},
                                              {&r.m_strDanYaoReward, eTuJian_Type::eType_DanYao},
                                              {&r.m_strMaterialReward, eTuJian_Type::eType_Material}}};
    r.m_dicReward.Clear();
    int column = 1;
    for (const Category& c : categories) {
        TuJianReward reward;
        // The column advances for a cell without a reward too, so each later cell still gets its
        // own number.
        if (ParseReward(*c.cell, reward, TableCellRef(kCsvName, r.m_nID, column++, *c.cell))) {
            r.m_dicReward.Add(static_cast<std::int32_t>(c.type), TuJianReward(reward));
        }
    }
}

// The id of the first row in table order, which need not be the smallest; 0 for an empty table.
std::int32_t CTuJianRewardTable::GetFirstTuJianID() const { return m_lst.empty() ? 0 : m_lst.front()->m_nID; }

const TuJianReward* CTuJianRewardPair::GetReward(eTuJian_Type eType) const {
    return m_dicReward.Find(static_cast<std::int32_t>(eType));
}
