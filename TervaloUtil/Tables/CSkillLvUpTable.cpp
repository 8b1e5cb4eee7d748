/*
 * Indexes the star levels of skills and answers which row and which highest star apply to a skill
 * or a quality. LoadLvUp takes the rows one by one: it expands the material cell, raises the
 * maxima and files the row either under its skill id or under its quality. A lookup prefers the
 * skill's own rows and falls back to the shared rows of the quality. The cap on listed materials
 * is a global setting that is read while a row loads.
 */
#include "TervaloUtil/Tables/CSkillLvUpTable.h"

#include "Fight/enumFightingLV2.h"
#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "TervaloUtil/TableCore/TableIndex.h"
#include "Utilites/Config/GlobleConfig.h"

#include <algorithm>

namespace {

struct SkillLvUpSettings {
    // A downloaded count adds at most this many entries per piece, so a table
    // cannot make the list exhaust memory.
    std::int32_t nMaxNeedMatPerPiece = 10000;
};

// One setting serves the whole process. Changing it does not touch lists that were already built,
// so it has to be set before the table loads.
SkillLvUpSettings s_settings;

constexpr int kNeedMatColumn = 5;

void RaiseMax(stage::OrderedMap<std::int32_t, std::int32_t>& maxima, std::int32_t key, std::int32_t star) {
    std::int32_t* held = maxima.Find(key);
    if (held == nullptr) {
        maxima.Add(key, star);
    } else if (star > *held) {
        *held = star;
    }
}

// Returns the first row filed under the key with exactly this star, or null when the key or the
// star is absent.
std::shared_ptr<const CSkillLvUpPair> RowOfStar(
    const stage::OrderedMap<std::int32_t, std::vector<std::shared_ptr<CSkillLvUpPair>>>& index, std::int32_t key,
    std::int32_t nStar) {
    const auto* rows = index.Find(key);
    if (rows == nullptr) return nullptr;
    const auto it =
        std::find_if(rows->begin(), rows->end(), [nStar](const auto& row) { return row->m_nStarLevel == nStar; });
    return it != rows->end() ? *it : nullptr;
}

// A key that was never filed gives 0, which no stored maximum can be, since only stars above 0 are
// recorded.
std::int32_t MaxOf(const stage::OrderedMap<std::int32_t, std::int32_t>& maxima, std::int32_t key) {
    const std::int32_t* star = maxima.Find(key);
    return star ? *star : 0;
}

}  // namespace

std::int32_t CSkillLvUpTable::MaxNeedMatPerPiece() { return s_settings.nMaxNeedMatPerPiece; }

void CSkillLvUpTable::SetMaxNeedMatPerPiece(std::int32_t nMax) { s_settings.nMaxNeedMatPerPiece = nMax; }

void CSkillLvUpTable::ResetToDefaults() { s_settings = SkillLvUpSettings{}; }

void CSkillLvUpTable::LoadLvUp(const std::shared_ptr<CSkillLvUpPair>& row) {
    row->InitData();
    const std::int32_t quality = row->m_nQuality;
    // A stored 0 stands for no quality seen yet, so the first row sets the value: qualities 3, 2
    // and 5 end at 2.
    if (m_nMinQuality == 0 || quality < m_nMinQuality) m_nMinQuality = quality;
    if (row->m_nStarLevel > 0) {
        // A row that belongs to one skill also raises the maximum of its quality, although it is
        // not filed in the quality's row list.
        RaiseMax(m_dicNormalMaxStar, quality, row->m_nStarLevel);
        if (row->m_nSkillID >= 1) RaiseMax(m_dicSpeMaxStar, row->m_nSkillID, row->m_nStarLevel);
    }
    // A row goes into exactly one index. A skill id below 1 marks a row shared by every skill of
    // its quality.
    if (row->m_nSkillID < 1) {
        TableIndex::AddToList(m_dicSkillLvUp, quality, row);
    } else {
        TableIndex::AddToList(m_dicSkillID, row->m_nSkillID, row);
    }
}

// The row lists go with the rows; the maxima and the lowest quality stay.
void CSkillLvUpTable::ClearStarRows() {
    m_dicSkillLvUp.Clear();
    m_dicSkillID.Clear();
}

std::shared_ptr<const CSkillLvUpPair> CSkillLvUpTable::GetSkillLvUpByStar(std::int32_t nSkillID, std::int32_t nQuality,
                                                                          std::int32_t nStar) const {
    if (nSkillID >= 1) {
        // A skill may have own rows for some stars only; a star it lacks is taken from the
        // quality's rows.
        if (auto row = RowOfStar(m_dicSkillID, nSkillID, nStar)) return row;
    }
    return RowOfStar(m_dicSkillLvUp, nQuality, nStar);
}

std::int32_t CSkillLvUpTable::GetMaxStarByQuality(std::int32_t nQuality) const {
    return MaxOf(m_dicNormalMaxStar, nQuality);
}

std::int32_t CSkillLvUpTable::GetMaxStarBySkillID(std::int32_t nSkillID) const {
    return MaxOf(m_dicSpeMaxStar, nSkillID);
}

// ---- the row --------------------------------------------------------------

void CSkillLvUpPair::InitData() {
    m_lstNeedMat.clear();
    if (m_strNeedMat.empty()) return;
    const TableCellRef at(CSkillLvUpTable::kCsvName, m_nID, kNeedMatColumn, m_strNeedMat);
    const std::int32_t cap = CSkillLvUpTable::MaxNeedMatPerPiece();
    for (std::string_view piece : TableCells::Pieces(m_strNeedMat, GlobleConfig::SplitSymbol_Part())) {
        std::int32_t item = 0;
        std::int32_t count = 0;
        if (!TableCells::IntPair(piece, GlobleConfig::SplitSymbol_VarLink(), item, count, at)) continue;
        // The cap holds for each piece by itself, so a cell with two oversized pieces can still
        // list twice the cap.
        if (count > cap) {
            at.Fault("the piece \"" + std::string(piece) + "\" asks for " + std::to_string(count) +
                     " units; only " + std::to_string(cap) + " are listed");
            count = cap;
        }
        // A count of 0 or less adds nothing; the check also keeps a negative number from becoming
        // a huge size in the cast.
        if (count > 0) m_lstNeedMat.insert(m_lstNeedMat.end(), static_cast<std::size_t>(count), item);
    }
}

// An attribute that has no field in the row gives 0.
std::int32_t CSkillLvUpPair::GetLvUpValue(std::int32_t nProIndex) const {
    switch (nProIndex) {
        case eFightingLV2_HPMax: return m_nHP;
        case eFightingLV2_Attack: return m_nAttack;
        case eFightingLV2_Def: return m_nDef;
        case eFightingLV2_Dodge: return m_nDodge;
        case eFightingLV2_Hit: return m_nHit;
        case eFightingLV2_Crit: return m_nCrit;
        case eFightingLV2_CritDef: return m_nCritDef;
        case eFightingLV2_DamDeepen: return m_nDamDeep;
        case eFightingLV2_DamCut: return m_nWard;
        case eFightingLV2_Speed: return m_nSpeed;
        default: return 0;
    }
}
