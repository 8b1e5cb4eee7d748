/*
 * Classifies world maps, parses their list cells and finds maps by kind. A row is a fight map when
 * its three title sizes are positive, and only otherwise does m_nFightBack count as a kind code.
 * The table's own GetWordMapType goes by the text in m_strMapType instead, so the two ways of
 * telling a kind are independent.
 */
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"

#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

// The kind codes of m_nFightBack for the maps that are no fight maps.
constexpr std::int32_t kMainCity = 0;
constexpr std::int32_t kBuildMap = -1;
constexpr std::int32_t kExploreMapEx = -2;
constexpr std::int32_t kPeachMap = -3;
constexpr std::int32_t kSeasonMap = -4;
constexpr std::int32_t kTournMap = -5;
constexpr std::int32_t kPetSearchMap = -6;

// Levels offered around a map's monster level, on each side.
constexpr std::int32_t kRandMonsterSpread = 2;

}  // namespace

// All three must be above zero; a single zero lets m_nFightBack decide the kind.
bool CWorldMapCfgPair::IsFightMap() const {
    return m_fTitleCol > 0.0f && m_fTitleRow > 0.0f && m_fFightTitleSize > 0.0f;
}

eMapShowType CWorldMapCfgPair::GetMapShowType() const {
    // Must come first, since the m_nFightBack of a fight map is not a kind code and could equal
    // one.
    if (IsFightMap()) return eMapType_Fight;
    switch (m_nFightBack) {
        case kBuildMap: return eMapType_Build;
        case kMainCity: return eMapType_MainCity;
        case kExploreMapEx: return eMapType_ExploreEx;
        // Peach, season, tournament and pet search maps are shown as explore maps too, like any
        // other code.
        default: return eMapType_Explore;
    }
}

bool CWorldMapCfgPair::IsMainCity() const { return !IsFightMap() && m_nFightBack == kMainCity; }
bool CWorldMapCfgPair::IsBuildMap() const { return !IsFightMap() && m_nFightBack == kBuildMap; }
bool CWorldMapCfgPair::IsExploreMapEx() const { return !IsFightMap() && m_nFightBack == kExploreMapEx; }
bool CWorldMapCfgPair::IsPeachMap() const { return !IsFightMap() && m_nFightBack == kPeachMap; }
bool CWorldMapCfgPair::IsSeasonMap() const { return !IsFightMap() && m_nFightBack == kSeasonMap; }
bool CWorldMapCfgPair::IsTournMap() const { return !IsFightMap() && m_nFightBack == kTournMap; }
bool CWorldMapCfgPair::IsPetSearchMap() const { return !IsFightMap() && m_nFightBack == kPetSearchMap; }

// Wider than eMapType_Explore: a map of code -2 passes both this and IsExploreMapEx, though
// GetMapShowType gives eMapType_ExploreEx for it.
bool CWorldMapCfgPair::IsExploreMap() const {
    return !IsFightMap() && m_nFightBack != kBuildMap && m_nFightBack != kMainCity;
}

bool CWorldMapCfgPair::IsResetMapPoint() const { return m_bResetMapPoint; }
bool CWorldMapCfgPair::IsCacheMap() const { return m_bIsCacheMap; }

// Level 10 gives 8 to 12, while level 1 gives only 1, 2 and 3, since levels below 1 are dropped.
std::vector<std::int32_t> CWorldMapCfgPair::GetListRandMonster() const {
    std::vector<std::int32_t> levels;
    for (std::int32_t d = -kRandMonsterSpread; d <= kRandMonsterSpread; ++d) {
        // Widened so that a level near the top of the 32-bit range cannot overflow before it is
        // checked.
        const std::int64_t level = static_cast<std::int64_t>(m_nRandMonsterMaxLevel) + d;
        if (level > 0 && level <= INT32_MAX) levels.push_back(static_cast<std::int32_t>(level));
    }
    return levels;
}

void CWorldMapCfgTable::ParseRandMapDiff(const std::shared_ptr<CWorldMapCfgPair>& row) {
    // Builds the cell reference from this row's map id; the numbers passed below are table columns
    // and do not follow the order of the calls.
    const auto at = [&row](int column, std::string_view cell) {
        return TableCellRef(kCsvName, row->m_nMapId, column, cell);
    };
    const char part = GlobleConfig::SplitSymbol_Part();
    const char link = GlobleConfig::SplitSymbol_VarLink();
    constexpr std::array<TableValueKind, 2> kPair{TableValueKind::Int32, TableValueKind::Int32};
    const auto make = [](const std::array<TableValue, 2>& v) { return FullExplore{v[0].i, v[1].i}; };

    row->m_lstRandMapDiff = TableCells::FilledIntList(row->m_strRandMapDiffCfg, part, at(29, row->m_strRandMapDiffCfg));
    if (!row->m_strFirstFullExplore.empty()) {
        std::array<TableValue, 2> v{};
        // The field is set only when the cell parses, so an empty or malformed cell leaves its
        // former value.
        if (TableCells::Values(row->m_strFirstFullExplore, link, kPair, v, at(42, row->m_strFirstFullExplore))) {
            row->m_cFirstFullExplore = make(v);
        }
    }
    // Emptied first, so a row parsed again does not list its rewards twice.
    row->m_lstFullExplore = TableCells::Records(row->m_strFullExplore, part, link, kPair,
                                                at(43, row->m_strFullExplore), make);
    row->m_lstDropIDList = TableCells::FilledIntList(row->m_strDropConfigID, part, at(39, row->m_strDropConfigID));
}

// The first row in table order that may show its map button, or null if there is none.
std::shared_ptr<const CWorldMapCfgPair> CWorldMapCfgTable::GetFirstWorldMapCfgPair() const {
    for (const auto& row : m_lst) {
        if (row->m_bCanShowMapBtn) return row;
    }
    return nullptr;
}

// Decided by the map type text, not by CWorldMapCfgPair::IsMainCity, so the two need not agree on
// a row.
std::shared_ptr<const CWorldMapCfgPair> CWorldMapCfgTable::GetMainCity() const {
    for (const auto& row : m_lst) {
        if (GetWordMapType(row.get()) == eWorldMapCfg_MapType::eMapType_ZhuCheng) return row;
    }
    return nullptr;
}

// Only fight maps that are also flagged as cache maps, in table order.
std::vector<std::int32_t> CWorldMapCfgTable::GetFightMap() const {
    std::vector<std::int32_t> maps;
    for (const auto& row : m_lst) {
        if (row->IsFightMap() && row->m_bIsCacheMap) maps.push_back(row->m_nMapId);
    }
    return maps;
}

// A null row gives eMapType_Max, which lets callers pass a lookup result on unchecked.
eWorldMapCfg_MapType CWorldMapCfgTable::GetWordMapType(const CWorldMapCfgPair* pair) const {
    return pair != nullptr ? GetMapType(pair->m_strMapType) : eWorldMapCfg_MapType::eMapType_Max;
}
