/*
 * Answers what a row grants for a given tool: quality rates, experience, needed materials, make
 * counts and the description lines shown for them. Most methods switch on the tool type and return
 * 0, an empty list or an empty map for a type they do not cover. The field differs from the other
 * tools: its bonus is one rate and count pair, which InitTuDi must parse before GetTuDiDesc can
 * show it.
 */
#include "TervaloUtil/Tables/CLiveSkillToolTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/eLiveSkillEx_Type.h"
#include "TervaloUtil/Tables/eLiveSkillToolType.h"
#include "Utilites/Config/GlobleConfig.h"

#include <array>

namespace {

using Needs = stage::OrderedMap<std::int32_t, std::int32_t>;

constexpr int kTuDiColumn = 17;
// The forge's four level caps: intensifying, making, suit level-up, suit upgrade.
constexpr std::array<int, 4> kForgeTexts{eEnumType_DuanZaoDesc1, eEnumType_DuanZaoDesc2, eEnumType_DuanZaoDesc3,
                                         eEnumType_DuanZaoDesc4};
// The stoves and the cauldron show their first five quality rates.
constexpr std::array<int, 5> kRateTexts{eEnumType_ZaoTaiDescRate1, eEnumType_ZaoTaiDescRate2,
                                        eEnumType_ZaoTaiDescRate3, eEnumType_ZaoTaiDescRate4,
                                        eEnumType_ZaoTaiDescRate5};

// Without a string table the format text is empty, so callers still get a result instead of a null
// dereference.
template <class... Args>
std::string Text(int nTextID, const Args&... args) {
    const auto& strings = CStringTable::Instance();
    return TableText::Format(nTextID, strings ? strings->GetString(nTextID) : std::string(), args...);
}

// The rate list of a stove, the cauldron or the forge; null for the field and no tool.
const std::vector<std::int32_t>* RateList(const CLiveSkillToolPair& r, std::int32_t nToolType) {
    switch (nToolType) {
        case eLiveSkillToolType_ZaoTai: return &r.m_lstZaoTaiQualityRate;
        case eLiveSkillToolType_YaoDing: return &r.m_lstYaoDingQualityRate;
        case eLiveSkillToolType_DuanZao: return &r.m_lstDuanZaoQualityRate;
        case eLiveSkillToolType_JiuZao: return &r.m_lstJiuZaoQualityRate;
        default: return nullptr;
    }
}

}  // namespace

void CLiveSkillToolTable::InitTuDi(const std::shared_ptr<CLiveSkillToolPair>& row) {
    CLiveSkillToolPair& r = *row;
    // Both values are zeroed before the parse so that a cell without a pair reads as no bonus,
    // which GetTuDiDesc turns into an empty text.
    r.m_nTuDiRate = 0;
    r.m_nTuDiAddCount = 0;
    // Any other shape is no field bonus; only a piece that is no number is a data fault.
    const TableCellRef at(kCsvName, r.m_nID, kTuDiColumn, r.m_strTuDiQualityRate);
    TableCells::IntPair(r.m_strTuDiQualityRate, GlobleConfig::SplitSymbol_VarLink(), r.m_nTuDiRate,
                        r.m_nTuDiAddCount, at);
}

std::int32_t CLiveSkillToolPair::GetQualityRate(std::int32_t nToolType, std::int32_t nQuality) const {
    const std::vector<std::int32_t>* list = RateList(*this, nToolType);
    // Qualities count from 1: in a list {50, 30, 10}, quality 2 reads index 1 and gives 30, while
    // 0 and 4 give 0. The lower bound is tested before the cast because a negative number would
    // become a huge unsigned one.
    if (list == nullptr || nQuality < 1 || static_cast<std::size_t>(nQuality) > list->size()) return 0;
    return (*list)[static_cast<std::size_t>(nQuality - 1)];
}

std::int32_t CLiveSkillToolPair::GetAddExp(std::int32_t nToolType) const {
    // The forge has no case here, so it gives 0 experience although it has rates and materials.
    switch (nToolType) {
        case eLiveSkillToolType_ZaoTai: return m_nZaoTaiAddExp;
        case eLiveSkillToolType_YaoDing: return m_nYaoDingAddExp;
        case eLiveSkillToolType_JiuZao: return m_nJiuZaoAddExp;
        case eLiveSkillToolType_TuDi: return m_nTuDiAddExp;
        default: return 0;
    }
}

std::vector<std::string> CLiveSkillToolPair::GetQualityRateDescList(std::int32_t nToolType) const {
    std::vector<std::string> out;
    const std::vector<std::int32_t>* rates = RateList(*this, nToolType);
    if (rates == nullptr) return out;
    if (nToolType == eLiveSkillToolType_DuanZao) {
        // A cap of 0 is no cap and shows nothing.
        for (std::size_t i = 0; i < kForgeTexts.size() && i < rates->size(); ++i) {
            // Text and cap share one index, so a skipped cap does not shift the texts after it:
            // caps {3, 0, 2} show the first and third texts.
            if ((*rates)[i] >= 1) out.push_back(Text(kForgeTexts[i], (*rates)[i]));
        }
        return out;
    }
    // Unlike the forge caps, a rate of 0 still gets its line. A shorter list ends the output
    // early, and rates past the fifth are not shown.
    for (std::size_t i = 0; i < kRateTexts.size() && i < rates->size(); ++i) {
        out.push_back(Text(kRateTexts[i], (*rates)[i]));
    }
    return out;
}

std::string CLiveSkillToolPair::GetTuDiDesc() const {
    if (m_nTuDiRate < 1 || m_nTuDiAddCount < 1) return {};
    return Text(eEnumType_TuDiDescInfo, m_nTuDiRate, m_nTuDiAddCount);
}

const Needs& CLiveSkillToolPair::GetNeedMaterial(std::int32_t nToolType) const {
    // The method returns a reference, so the empty result needs an object that outlives the call.
    static const Needs kNone;
    switch (nToolType) {
        case eLiveSkillToolType_ZaoTai: return m_dicZaoTaiNeed;
        case eLiveSkillToolType_YaoDing: return m_dicYaoDingNeed;
        case eLiveSkillToolType_DuanZao: return m_dicDuanZaoNeed;
        case eLiveSkillToolType_JiuZao: return m_dicJiuZaoNeed;
        case eLiveSkillToolType_TuDi: return m_dicTuDiNeed;
        default: return kNone;
    }
}

std::int32_t CLiveSkillToolPair::GetMakeCount(std::int32_t nType) const {
    // The argument here is a recipe type, not the tool type the other methods take, so the two
    // kinds of number must not be mixed.
    switch (static_cast<eLiveSkillEx_Type>(nType)) {
        case eLiveSkillEx_Type::eType_DanYao: return m_nYaoDingMakeCount;
        case eLiveSkillEx_Type::eType_PengRen: return m_nZaoTaiMakeCount;
        case eLiveSkillEx_Type::eType_NiangJiu: return m_nJiuZaoMakeCount;
        default: return 0;
    }
}
