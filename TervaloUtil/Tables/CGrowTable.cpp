/*
 * Parses the six stage cells of a crop row into durations and event rates, then answers from them
 * how long a crop still needs and which stage comes next. InitData has to run on a row first:
 * GetEndTime and GetNextState read the parsed durations through StageTime. Bad cells are logged
 * and read as a zero duration or as missing events, and a stage with a zero duration is one
 * GetNextState passes over. Icon and model lookups go by the stage number alone and do not depend
 * on the parsing.
 */
#include "TervaloUtil/Tables/CGrowTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "TervaloUtil/Tables/eGrowState.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

using Events = stage::OrderedMap<std::int32_t, std::int32_t>;

// One stage cell: "duration#event*rate|event*rate".
struct StageCell {
    // The members are references into one row, so a StageCell must not outlive that row; writing
    // time and events changes the row itself.
    const std::string& cell;
    std::int32_t& time;
    Events& events;
    std::string_view word;  // the stage's name in the load errors
    int column;
};

void ReadStage(const CGrowPair& row, const StageCell& s) {
    // Both results are reset before anything can return, so an empty or faulty cell never keeps
    // values from an earlier read. With the separators of the format above, "60#5*10|6*20" gives a
    // duration of 60 and the events 5 at rate 10 and 6 at rate 20.
    s.time = 0;
    s.events.Clear();
    if (s.cell.empty()) return;
    const auto fault = [&row, &s](std::string_view what) {
        DebugCustom::LogError("Grow.csv ID=" + std::to_string(row.m_nID) + " " + std::string(s.word) +
                              std::string(what));
    };
    const auto pieces = TableCells::Pieces(s.cell, GlobleConfig::SplitSymbol_Var());
    // Without exactly two pieces nothing is taken from the cell: the duration stays 0 and the
    // event map stays empty.
    if (pieces.size() != 2) {
        fault("配置出错");
        return;
    }
    const TableCellRef at(CGrowTable::kCsvName, row.m_nID, s.column, s.cell);
    // A bad duration does not end the read; the events behind it are still taken.
    if (!TableCells::Int32Piece(pieces[0], s.time)) {
        s.time = 0;
        at.Fault("the duration is not a number; it is 0");
    }
    const auto wrongEvent = [&](std::string_view) { fault(" 事件概率配置出错 " + s.cell); };
    if (pieces[1].empty()) {
        wrongEvent(pieces[1]);  // a duration without events is one empty event entry
        return;
    }
    static constexpr std::array kinds{TableValueKind::Int32, TableValueKind::Int32};
    // Entries go in one by one, so a malformed entry is logged through wrongEvent with the whole
    // cell text.
    TableCells::Entries(
        pieces[1], GlobleConfig::SplitSymbol_Part(), GlobleConfig::SplitSymbol_VarLink(), kinds, at,
        [&](const std::array<TableValue, 2>& v) {
            TableCells::AddPair(s.events, v[0].i, v[1].i, TableCells::Repeat::KeepFirst, at);
        },
        wrongEvent);
}

// The duration of stages 1 to 6; 0 for the others, which have none.
std::int32_t StageTime(const CGrowPair& r, std::int32_t nState) {
    // The 0 for other states lets the loops below pass any stage number without a check of their
    // own.
    switch (nState) {
        case eGrowState_BoZhong: return r.m_nBoZhongTime;
        case eGrowState_FaYa: return r.m_nFaYaTime;
        case eGrowState_ChengZhang: return r.m_nChengZhangTime;
        case eGrowState_KaiHua: return r.m_nKaiHuaTime;
        case eGrowState_JieGuo: return r.m_nJieGuoTime;
        case eGrowState_ChengShu: return r.m_nChengShuTime;
        default: return 0;
    }
}

}  // namespace

void CGrowTable::InitData(const std::shared_ptr<CGrowPair>& row) {
    CGrowPair& r = *row;
    // Binds each stage's text to the fields it fills; the last number is the csv column that a
    // logged fault points to. A new stage needs an entry here and a case in StageTime.
    const std::array<StageCell, 6> stages{{
        {r.m_strBoZhong, r.m_nBoZhongTime, r.m_dicBoZhongEventRate, "BoZhong", 3},
        {r.m_strFaYa, r.m_nFaYaTime, r.m_dicFaYaEventRate, "FaYa", 6},
        {r.m_strChengZhang, r.m_nChengZhangTime, r.m_dicChengZhangEventRate, "ChengZhang", 9},
        {r.m_strKaiHua, r.m_nKaiHuaTime, r.m_dicKaiHuaEventRate, "KaiHua", 12},
        {r.m_strJieGuo, r.m_nJieGuoTime, r.m_dicJieGuoEventRate, "JieGuo", 15},
        {r.m_strChengShu, r.m_nChengShuTime, r.m_dicChengShuEventRate, "ChengShu", 18},
    }};
    for (const StageCell& s : stages) ReadStage(r, s);
}

std::int32_t CGrowTable::GetGrowID(std::int32_t nItemID) const {
    // 0 stands for an item that belongs to no crop.
    const std::int32_t* crop = m_dicGrowAndItem.Find(nItemID);
    return crop != nullptr ? *crop : 0;
}

std::int32_t CGrowTable::GetEndTime(std::int32_t nGrowID, std::int32_t nState) const {
    const auto row = GetGrowPair(nGrowID);
    // The stage the crop is in is not counted, only those after it up to JieGuo. With durations
    // 10, 20, 30, 40 and 50 for stages 1 to 5, state 2 gives 30 + 40 + 50 = 120. An unknown crop,
    // or one at JieGuo or later, gives 0.
    if (row == nullptr || nState >= eGrowState_JieGuo) return 0;
    // The ripe stage's own time never counts. Summed wide and held to the
    // int range, so long durations cannot wrap into a time in the past.
    std::int64_t sum = 0;
    // A negative state counts as 0, so the sum then starts at stage 1.
    for (std::int32_t s = std::max<std::int32_t>(nState, 0) + 1; s <= eGrowState_JieGuo; ++s) {
        sum += StageTime(*row, s);
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::string CGrowPair::GetIconByType(std::int32_t nState) const {
    switch (nState) {
        case eGrowState_BoZhong: return m_strBoZhongIcon;
        case eGrowState_FaYa: return m_strFaYaIcon;
        case eGrowState_ChengZhang: return m_strChengZhangIcon;
        case eGrowState_KaiHua: return m_strKaiHuaIcon;
        case eGrowState_JieGuo: return m_strJieGuoIcon;
        case eGrowState_ChengShu: return m_strChengShuIcon;
        case eGrowState_KuWei: return m_strKuWeiIcon;
        default: return "EmptyGrow";
    }
}

std::int32_t CGrowPair::GetModelIDByState(std::int32_t nState) const {
    switch (nState) {
        case eGrowState_BoZhong: return m_nBoZhongModelID;
        case eGrowState_FaYa: return m_nFaYaModelID;
        case eGrowState_ChengZhang: return m_nChengZhangModelID;
        case eGrowState_KaiHua: return m_nKaiHuaModelID;
        case eGrowState_JieGuo: return m_nJieGuoModelID;
        case eGrowState_ChengShu: return m_nChengShuModelID;
        case eGrowState_KuWei: return m_nKuWeiModelID;
        default: return 0;
    }
}

std::int32_t CGrowPair::GetNextState(std::int32_t nState) const {
    // From KuWei on there is no further stage, and eGrowState_Max says so. Before that, durations
    // of 10, 0 and 30 for stages 1 to 3 lead from stage 1 straight to stage 3.
    if (nState >= eGrowState_KuWei) return eGrowState_Max;
    // Stages without a positive duration are skipped; withering always comes.
    for (std::int32_t s = std::max<std::int32_t>(nState + 1, eGrowState_BoZhong); s < eGrowState_KuWei; ++s) {
        if (StageTime(*this, s) > 0) return s;
    }
    return eGrowState_KuWei;
}
