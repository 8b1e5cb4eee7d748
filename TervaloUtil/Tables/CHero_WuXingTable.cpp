/*
 * Holds the limits that go with a WuXing value, and finds the lowest value that reaches a given
 * quality. InitWuXing feeds each row to AddWuXingRange, which keeps one minimum per quality in
 * dicWuXingRange; GetMinWuXingValueByQuality only reads that map.
 */
#include "TervaloUtil/Tables/CHero_WuXingTable.h"

#include "Fight/enumFightingLV1.h"
#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "TervaloUtil/Tables/eSkill_ChildType.h"

namespace {

// A scoped enum does not convert to int by itself; being constexpr, this can serve as a case
// label.
constexpr std::int32_t Kind(eSkill_ChildType kind) { return static_cast<std::int32_t>(kind); }

}  // namespace

void CHero_WuXingTable::InitWuXing(const std::shared_ptr<CHero_WuXingPair>& row) {
    CHero_WuXingPair& r = *row;
    TableCells::IntPair(r.m_strNeedMaterial, '*', r.m_nMaterialID, r.m_nMaterialCnt,
                        TableCellRef(kCsvName, r.m_nWuXingValue, 4, r.m_strNeedMaterial));
    AddWuXingRange(r);
}

// Needed before rows are loaded again, because AddWuXingRange only ever lowers a minimum and would
// keep an old one.
void CHero_WuXingTable::ClearWuXingRange() { dicWuXingRange.Clear(); }

void CHero_WuXingTable::AddWuXingRange(const CHero_WuXingPair& row) {
    // Rows may come in any order. Values 40, 30 and 35 with the same quality store 40, lower it to
    // 30 and then leave it.
    std::int32_t* lowest = dicWuXingRange.Find(row.m_nQualityMax);
    if (lowest == nullptr) {
        dicWuXingRange.Add(row.m_nQualityMax, row.m_nWuXingValue);
    } else if (row.m_nWuXingValue < *lowest) {
        *lowest = row.m_nWuXingValue;
    }
}

std::int32_t CHero_WuXingTable::GetMinWuXingValueByQuality(std::int32_t nQuality) const {
    const std::int32_t* lowest = dicWuXingRange.Find(nQuality);
    // 0 means that no row has this quality.
    return lowest ? *lowest : 0;
}

std::int32_t CHero_WuXingPair::GetGeniusMax(std::int32_t type) const {
    // The limit columns are named differently from some attributes: DingLi reads the NeiLi column
    // and JiMing the ShenFa one. Match by case and not by name when changing this.
    switch (type) {
        case eFightingLV1_GenGu: return m_nGenGuWuXingMax;
        case eFightingLV1_BiLi: return m_nBiLiWuXingMax;
        case eFightingLV1_DingLi: return m_nNeiLiWuXingMax;
        case eFightingLV1_YunQi: return m_nQiYunWuXingMax;
        case eFightingLV1_JiMing: return m_nShenFaWuXingMax;
        default: return 0;
    }
}

std::int32_t CHero_WuXingPair::GeSkillWuXingMax(std::int32_t type) const {
    // Names differ here as well: BoJi reads the Quan column, ShenFa QingGong, XinFa NeiGong and
    // BianFa QiMen.
    switch (type) {
        case Kind(eSkill_ChildType::eChildType_BoJi): return m_nQuanWuXingMax;
        case Kind(eSkill_ChildType::eChildType_DaoFa): return m_nDaoWuXingMax;
        case Kind(eSkill_ChildType::eChildType_GunBang): return m_nGunWuXingMax;
        case Kind(eSkill_ChildType::eChildType_JianFa): return m_nJianWuXingMax;
        case Kind(eSkill_ChildType::eChildType_ShenFa): return m_nQingGongWuXingMax;
        case Kind(eSkill_ChildType::eChildType_XinFa): return m_nNeiGongWuXingMax;
        case Kind(eSkill_ChildType::eChildType_BianFa): return m_nQiMenWuXingMax;
        default: return 0;
    }
}
