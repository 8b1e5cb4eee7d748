/*
 * Parses a cart row's rewards and reward-scale windows, then finds the window that matters at a
 * given time. InitData empties both containers before filling them.
 */
#include "TervaloUtil/Tables/CCartTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

constexpr int kRewardColumn = 4;
constexpr int kScaleColumn = 6;

}  // namespace

// The rewards of both item and count above 0, and the windows in cell order.
void CCartTable::InitData(const std::shared_ptr<CCartPair>& row) {
    CCartPair& r = *row;
    const char part = GlobleConfig::SplitSymbol_Part();
    const char link = GlobleConfig::SplitSymbol_VarLink();
    r.m_dicRewardItem.Clear();
    const TableCellRef reward(kCsvName, r.m_nID, kRewardColumn, r.m_strReward);
    for (const auto& [item, count] : TableCells::IntEntries<2>(r.m_strReward, part, link, reward)) {
        if (item <= 0 || count <= 0) continue;
        // An item listed twice does not add up: the first count stays and the second is reported.
        if (!r.m_dicRewardItem.TryAdd(std::int32_t(item), std::int32_t(count))) {
            reward.Fault("the item " + std::to_string(item) + " is given twice; the first is kept");
        }
    }
    r.m_lstRewardScale.clear();
    const TableCellRef scale(kCsvName, r.m_nID, kScaleColumn, r.m_strRewardScale);
    for (const auto& [start, end, value] : TableCells::IntEntries<3>(r.m_strRewardScale, part, link, scale)) {
        r.m_lstRewardScale.push_back({start, end, value});
    }
}

std::int32_t CCartTable::GetMaxQuality() const { return m_nMaxQuality; }

// Gives the first window in cell order that is still ahead or not yet over, else the last one.
// With windows 36000 to 39600 and 72000 to 75600, the time 40000 gives the second, though it has
// not opened, and 80000 gives the second again. The cell must list the windows in time order. The
// caller needs IsInTime to know whether the window is open.
const CCartRewardScaleInfo* CCartPair::GetRewardScale(std::int32_t nTime) const {
    if (m_lstRewardScale.empty()) return nullptr;
    for (const CCartRewardScaleInfo& window : m_lstRewardScale) {
        if (window.m_nStartTime > nTime || window.m_nEndTime >= nTime) return &window;
    }
    return &m_lstRewardScale.back();
}
