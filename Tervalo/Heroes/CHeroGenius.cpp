// The hero's geniuses: the fetter rule over the formation, the three genius
// steps of the recompute and the sums the other parts of the game read.
//
// A fetter genius counts only while every hero it names stands in the
// formation with its owner. Per-mille sums are divided by the rate base in
// single precision, as the server divides them.

#include "Tervalo/Heroes/CHero.h"

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "TervaloUtil/Tables/CGeniusProTable.h"

#include <algorithm>

namespace {

using DW = DataWeight;
using Row = std::shared_ptr<const CGeniusProPair>;

constexpr float kRatePer1000 = 1000.0f;
constexpr std::int32_t kMatTypeCaoYao = 1;

// Ids of 0 or less never reach the table, so an empty genius slot simply yields no row.
Row GeniusRow(std::int32_t id) {
    const std::shared_ptr<CGeniusProTable>& table = CGeniusProTable::Instance();
    return table && id > 0 ? table->GetGeniusProPair(id) : nullptr;
}

// The rows of the hero's geniuses in slot order; ids without a row are
// passed over.
std::vector<Row> RowsOf(const HeroInfo& h) {
    // Built anew on each call, so the sums follow the hero's current geniuses without any cache to
    // refresh. The shared pointers keep the rows alive while a caller loops over them.
    std::vector<Row> rows;
    for (const std::int32_t id : h.GetGeniusIDList()) {
        if (Row row = GeniusRow(id)) rows.push_back(std::move(row));
    }
    return rows;
}

bool IsMet(const CGeniusProPair& row) { return CHero::IsFetterMet(row.m_lstFetters); }

// Adds the stored values as they are, with no per-mille division and no fetter test. Zero and
// negative values are skipped, so 0.5, -0.25 and 0.25 give 0.75.
template <class Field>
float PositiveSum(const HeroInfo& h, Field field) {
    float sum = 0.0f;
    for (const Row& row : RowsOf(h)) {
        const float v = (*row).*field;
        if (v > 0.0f) sum += v;
    }
    return sum;
}

// The whole-number counterpart of PositiveSum: negative values are skipped and fetters are not
// tested.
template <class Field>
std::int32_t CountSum(const HeroInfo& h, Field field) {
    std::int32_t sum = 0;
    for (const Row& row : RowsOf(h)) {
        const std::int32_t v = (*row).*field;
        if (v >= 0) sum += v;
    }
    return sum;
}

// Sums in integers and divides once at the end, so rounding happens a single time: 50 and 25 under
// the key give 0.075. Geniuses without the key add nothing, and fetters are not tested.
template <class Field>
float KeySum(const HeroInfo& h, Field field, std::int32_t key) {
    std::int32_t sum = 0;
    for (const Row& row : RowsOf(h)) {
        if (const std::int32_t* v = ((*row).*field).Find(key)) sum += *v;
    }
    return static_cast<float>(sum) / kRatePer1000;
}

// Every key of every genius's map, summed per key; none once a genius with
// unmet fetters comes first.
template <class Field>
std::optional<CHero::RatioMap> MetMapSum(const HeroInfo& h, Field field) {
    stage::OrderedMap<std::int32_t, std::int32_t> sums;
    for (const Row& row : RowsOf(h)) {
        // One unmet genius discards what the earlier ones added, even if its own map is empty. A
        // hero without any genius row never gets here and receives an empty map, which is not the
        // same answer as nullopt.
        if (!IsMet(*row)) return std::nullopt;
        for (const auto& [key, value] : (*row).*field) {
            if (std::int32_t* sum = sums.Find(key)) {
                *sum += value;
            } else {
                sums.Add(std::int32_t{key}, std::int32_t{value});
            }
        }
    }
    CHero::RatioMap out;
    for (const auto& [key, sum] : sums) out.Add(std::int32_t{key}, static_cast<float>(sum) / kRatePer1000);
    return out;
}

}  // namespace

// An empty list is never met, and neither is any list while there is no formation. For {3, 8},
// both heroes must be in the eHS_Fight list: with only 3 there, met is 1, the size is 2 and the
// answer is false.
bool CHero::IsFetterMet(const std::vector<std::int32_t>& lstFetters) {
    if (lstFetters.empty()) return false;
    const GameHeroMgr::HeroList* formation = GameHeroMgr::Instance().GetHeroListByState(eHS_Fight);
    if (formation == nullptr) return false;
    std::vector<std::int32_t> seen;
    std::size_t met = 0;
    for (const std::int32_t id : lstFetters) {
        // A repeated id adds to met at most once, while the target stays the full length of the
        // list, so {5, 5} ends at 1 of 2 and is not met.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        const bool present = std::any_of(formation->begin(), formation->end(),
                                         [id](const GameHeroMgr::HeroPtr& hero) { return hero && hero->ID() == id; });
        if (present) ++met;
    }
    return met >= 1 && met >= lstFetters.size();
}

bool CHero::ApplyGeniusLv1() {
    CFightingLV1& lv1 = *m_HeroInfo->m_cFightLV1;
    // Runs before the loop and even when no genius applies, so a recompute does not start from the
    // extras of the run before.
    lv1.Clear_auras_extra();
    bool added = false;
    for (const Row& row : RowsOf(*m_HeroInfo)) {
        // An unmet genius is only passed over here, and the ones after it still count. The empty
        // map is tested first because it is cheaper than searching the formation.
        if (row->m_dicFightLv1.Empty() || !IsMet(*row)) continue;
        for (const auto& [attr, value] : row->m_dicFightLv1) {
            lv1.UpdateSingleData(attr, DW::SingleUnion::FromInt(value), DW::DataFlag_auras, false);
            added = true;
        }
    }
    return added;
}

bool CHero::ApplyGeniusLv2() {
    bool wrote = false;
    for (const Row& row : RowsOf(*m_HeroInfo)) {
        if (!IsMet(*row)) continue;
        // Plain and percentage entries go through the same AddLv2 call, so the attribute id alone
        // tells them apart. Nothing is cleared here, unlike in ApplyGeniusLv1.
        for (const auto* map : {&row->m_dicFightLv2, &row->m_dicFightLv2Per}) {
            for (const auto& [attr, value] : *map) {
                AddLv2(attr, value, DW::DataFlag_skill, false);
                wrote = true;
            }
        }
    }
    return wrote;
}

void CHero::ApplyGeniusMoveSpeedPer() {
    if (!IsMainHero() || m_HeroInfo->m_lstGeniusID.empty()) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    // Adds on top of the role's current value, so every call raises it again: with a sum of 0.1,
    // two calls add 0.2. The recompute has to set the value back before this step.
    role->SetAddMoveSpeedPer(role->GetAddMoveSpeedPer() + PositiveSum(*m_HeroInfo, &CGeniusProPair::m_fMoveSpeedPer));
}

float CHero::GetGeniusSkillDamPer(std::int32_t nType) const {
    std::int32_t sum = 0;
    for (const Row& row : RowsOf(*m_HeroInfo)) {
        // An unmet genius turns the whole answer into 0, including what was already summed. The
        // test comes before the lookup, so this holds even if that genius has no entry for nType.
        if (!IsMet(*row)) return 0.0f;
        if (const std::int32_t* v = row->m_dicSkillDamPer.Find(nType)) sum += *v;
    }
    return static_cast<float>(sum) / kRatePer1000;
}

float CHero::GetGeniusSkilExpPer(std::int32_t nChildType) const {
    return KeySum(*m_HeroInfo, &CGeniusProPair::m_dicSkillExpPer, nChildType);
}

float CHero::GetGeniusTuPoCDPer(std::int32_t nChildType) const {
    return KeySum(*m_HeroInfo, &CGeniusProPair::m_dicTuPoCDPer, nChildType);
}

float CHero::GetGeniusJingMaiPer() const { return PositiveSum(*m_HeroInfo, &CGeniusProPair::m_fJingMaiPer); }

float CHero::GetGeniusPickPer(std::int32_t eType) const {
    // Every type other than kMatTypeCaoYao is answered with the ore bonus, unknown values
    // included.
    return eType == kMatTypeCaoYao ? GetGeniusPickGrassPer() : GetGeniusPickOrePer();
}

float CHero::GetGeniusPickGrassPer() const { return PositiveSum(*m_HeroInfo, &CGeniusProPair::m_fPickGrassPer); }
float CHero::GetGeniusPickOrePer() const { return PositiveSum(*m_HeroInfo, &CGeniusProPair::m_fPickOrePer); }
float CHero::GetGeniusAddExpPer() const { return PositiveSum(*m_HeroInfo, &CGeniusProPair::m_fAddExpPer); }
float CHero::GetGeniusMoneyPer() const { return PositiveSum(*m_HeroInfo, &CGeniusProPair::m_fAddMoneyPer); }
float CHero::GetGeniusLiLianPer() const { return PositiveSum(*m_HeroInfo, &CGeniusProPair::m_fAddLiLianPer); }
float CHero::GetGeniusPointsPer() const { return PositiveSum(*m_HeroInfo, &CGeniusProPair::m_fSectPointPer); }
float CHero::GetGeniusInjuryPer() const { return PositiveSum(*m_HeroInfo, &CGeniusProPair::m_fRestoreSpeedPer); }
std::int32_t CHero::GetGeniusViewRange() const { return CountSum(*m_HeroInfo, &CGeniusProPair::m_nViewRange); }
std::int32_t CHero::GetGeniusBagCount() const { return CountSum(*m_HeroInfo, &CGeniusProPair::m_nBagCount); }

std::optional<CHero::RatioMap> CHero::GetGeniusSexDamPer() const {
    return MetMapSum(*m_HeroInfo, &CGeniusProPair::m_dicSexDamPer);
}

std::optional<CHero::RatioMap> CHero::GetGeniusRaceDamPer() const {
    return MetMapSum(*m_HeroInfo, &CGeniusProPair::m_dicMonsterDamPer);
}

std::vector<std::int32_t> CHero::GetGeniusStatus() const {
    std::vector<std::int32_t> out;
    for (const Row& row : RowsOf(*m_HeroInfo)) {
        // Rows without a status are skipped before the fetter test, so they can't end the list.
        // The first unmet genius that has a status does end it, but the statuses gathered before
        // it are kept.
        if (row->m_nAddStatus <= 0) continue;
        if (!IsMet(*row)) break;
        out.push_back(row->m_nAddStatus);
    }
    return out;
}

std::int32_t CHero::GetGeniusCount() const { return static_cast<std::int32_t>(m_HeroInfo->GetGeniusList().size()); }

bool CHero::IsActivedGenius(std::int32_t nValue) const {
    // Held in a local so that both iterators below belong to the same vector.
    const std::vector<std::int32_t> ids = m_HeroInfo->GetGeniusList();
    return std::find(ids.begin(), ids.end(), nValue) != ids.end();
}

bool CHero::IsLockGenius(std::int32_t nValue) const {
    for (const auto& genius : m_HeroInfo->m_lstGeniusID) {
        // The first entry with this id decides. Ids of 0 or less never match, and an unknown
        // genius is reported as not locked.
        if (genius && genius->nGeniusID > 0 && genius->nGeniusID == nValue) return genius->bLock;
    }
    return false;
}
