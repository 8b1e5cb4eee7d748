/*
 * Fills a station's gate positions and weather chances from their cells, and finds a station's
 * number by its block name. Init clears both containers before it fills them, so running it again
 * on a row does not pile up entries.
 */
#include "TervaloUtil/Tables/CStationTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

constexpr int kGateColumn = 13;
constexpr int kWeatherColumn = 14;

}  // namespace

// The gates and the weather chances; the other lists are the framework's.
void CStationTable::Init(const std::shared_ptr<CStationPair>& row) {
    CStationPair& r = *row;
    const char part = GlobleConfig::SplitSymbol_Part();
    const char link = GlobleConfig::SplitSymbol_VarLink();
    r.m_dicGateInfo.Clear();
    const TableCellRef gates(kCsvName, r.m_nID, kGateColumn, r.m_strGateInfo);
    // "2*100*50" puts gate 2 at x 100, y 50, with z fixed at 0.
    for (const auto& [gate, x, y] : TableCells::IntEntries<3>(r.m_strGateInfo, part, link, gates)) {
        const stage::Vector3 pos(static_cast<float>(x), static_cast<float>(y), 0.0f);
        if (!r.m_dicGateInfo.TryAdd(std::int32_t(gate), stage::Vector3(pos))) {
            gates.Fault("the gate " + std::to_string(gate) + " is given twice; the first is kept");
        }
    }
    r.ListWeatherInfo.clear();
    const TableCellRef weather(kCsvName, r.m_nID, kWeatherColumn, r.m_strWeather);
    // "3*40" is stored as kind 2 with 40. Unlike the gates, repeated kinds are all kept, in cell
    // order.
    for (const auto& [kind, percent] : TableCells::IntEntries<2>(r.m_strWeather, part, link, weather)) {
        // The cell counts the kinds from 1.
        r.ListWeatherInfo.push_back({static_cast<eWeatherType>(kind - 1), percent});
    }
}

std::int32_t CStationTable::GetMapStationID(const std::string& strBlockName) const {
    const auto* row = m_dicName.Find(strBlockName);
    // -1 marks an unknown name.
    return row != nullptr ? (*row)->m_nID : -1;
}
