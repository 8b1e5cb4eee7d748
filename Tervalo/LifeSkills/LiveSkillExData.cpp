/*
 * Holds the making screen's state: the chosen skill, the learnt recipes by level, four material
 * slots, one timed making and the make-all list. StartLianDan checks the slots and picks a recipe,
 * UpdateLianDan lets the time run, and ReqLianDan then sends the request and empties the slots.
 * Separately, m_dicAllMake counts the makings listed for each recipe and m_dicAllMakeMaterialCount
 * the materials they take up, so both must change together. The book reads the level lists, which
 * UpdateDanFangList must have built beforehand.
 */
#include "Tervalo/LifeSkills/LiveSkillExData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CLiveSkillExPair.h"
#include "TervaloUtil/Tables/CLiveSkillExTable.h"
#include "TervaloUtil/Tables/CLiveSkillMatPair.h"
#include "TervaloUtil/Tables/CLiveSkillMatTable.h"
#include "TervaloUtil/Tables/eLiveSkill_Type.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// By making skill 1 to 5: carving, pills, cooking, growing land, brewing.
constexpr std::array<LiveSkillMakeRows, 5> kMakingSkillRows{{
    {0, 0, 0, 826, 16, 941},
    {471, 905, 899, 825, 17, 942},
    {473, 904, 898, 824, 18, 939},
    {0, 0, 0, 827, 0, 0},
    {472, 906, 900, 828, 20, 940},
}};
// Stands in for a skill outside the table. Its zeros mean no tip and no learnt-recipe kind, so
// callers of RowsOf need no check of their own.
constexpr LiveSkillMakeRows kMakingNoRows{0, 0, 0, 0, 0, 0};

// Row 0 means that the skill has no such tip; an empty text is not shown either.
void MakingTip(std::int32_t nRow) {
    if (nRow == 0) return;
    const std::string text = LogicCommon::TableString(nRow);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

// A text that cannot be formatted with these values shows no tip at all, rather than a half-filled
// one.
template <class... Args>
void MakingTipFormatted(std::int32_t nRow, const Args&... args) {
    if (nRow == 0) return;
    std::string text;
    if (!stage::TryFormat(text, LogicCommon::TableString(nRow), args...) || text.empty()) return;
    LogicCommon::ShowTips(text);
}

// Null both when the table is not loaded and when it has no such recipe, so callers test just the
// result.
std::shared_ptr<const CLiveSkillExPair> MakingRecipe(std::int32_t nID) {
    const auto& table = CLiveSkillExTable::Instance();
    return table ? table->GetLiveSkillExPair(nID) : nullptr;
}

std::shared_ptr<const CItemPair> MakingItem(std::int32_t nID) {
    const auto& table = CItemTable::Instance();
    return table ? table->GetItemPair(nID) : nullptr;
}

// The learnt-recipe kind of a recipe item, tested in the order the
// learnt lists are looked at: pills, carving, cooking, brewing; 0 for none.
std::int32_t MakingRecipeKind(const CItemPair& item) {
    if (item.IsDanFang()) return 17;
    if (item.IsTuZhi()) return 16;
    if (item.IsCaiPu()) return 18;
    if (item.IsJiuPu()) return 20;
    return 0;
}

// Multiplies in 64 bits and stops at the 32-bit limits: 100000 times 30000 is 3000000000 and gives
// 2147483647 instead of wrapping to a negative count.
std::int32_t MakingTimes(std::int32_t a, std::int32_t b) {
    const std::int64_t v = static_cast<std::int64_t>(a) * b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

// Adds with the same limits: 2147483000 plus 1000 gives 2147483647.
std::int32_t MakingPlus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(a) + b,
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The making screen's start button, when the screen is made.
void ShowStartButton() {
    if (LiveSkillExLogic* making = LiveSkillExLogic::GetInstance()) making->SetStartBtnVisable(true);
}

}  // namespace

// Skills count from 1, so skill 3 is found at index 2. The reference points to constant data and
// stays valid.
const LiveSkillMakeRows& LiveSkillExData::RowsOf(std::int32_t eType) {
    if (eType < 1 || eType > static_cast<std::int32_t>(kMakingSkillRows.size())) return kMakingNoRows;
    return kMakingSkillRows[static_cast<std::size_t>(eType - 1)];
}

// Level 0 stands for a skill without a kind; ReqLianDan then turns down a recipe of level 1 or
// higher.
std::int32_t LiveSkillExData::SkillKindLevel(CMainRole& role) const {
    const std::int32_t kind = LogicCommon::GetLiveSkillType(static_cast<std::int32_t>(m_eCurLiveSkillType));
    return kind == 0 ? 0 : role.GetLiveSkillLevel(static_cast<eLiveSkill_Type>(kind));
}

// ---- learnt recipes by level

void LiveSkillExData::UpdateDanFangList() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t kind = RowsOf(static_cast<std::int32_t>(m_eCurLiveSkillType)).nRecipeKind;
    const std::vector<std::int32_t>* learnt = role && kind != 0 ? role->GetLiveSkillList(kind) : nullptr;
    m_dicLiveSkillEx.Clear();
    // The page starts at the role's own level, but at least at 1, and the loop below raises it to
    // the highest learnt recipe. Role level 3 with recipes of levels 2 and 5 opens page 5.
    m_nCurShowLevel = std::max(1, role ? role->GetLiveSkillLevel(m_eCurLiveSkillType) : 1);
    if (learnt == nullptr) return;
    for (const std::int32_t id : *learnt) {
        if (id <= 0) continue;
        const auto row = MakingRecipe(id);
        // Recipes without a table row or with no positive level are left out, so the keys of the
        // dictionary start at 1.
        if (!row || row->m_nLevel <= 0) continue;
        m_nCurShowLevel = std::max(m_nCurShowLevel, row->m_nLevel);
        // A level's list is made with its first recipe, so a level that is present has at least
        // one entry, in the order of learning list.
        if (std::vector<std::int32_t>* list = m_dicLiveSkillEx.Find(row->m_nLevel)) {
            list->push_back(id);
        } else {
            m_dicLiveSkillEx.Add(row->m_nLevel, std::vector<std::int32_t>{id});
        }
    }
}

const std::vector<std::int32_t>* LiveSkillExData::GetDanFangList(std::int32_t nLevel) const {
    // Null tells the book that nothing is learnt at this level.
    if (nLevel < 1 || m_dicLiveSkillEx.Empty()) return nullptr;
    return m_dicLiveSkillEx.Find(nLevel);
}

std::int32_t LiveSkillExData::GetNextLevelSkill() const {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t skillLevel = role ? role->GetLiveSkillLevel(m_eCurLiveSkillType) : 1;
    // Up to the role's level the pages follow one by one, even where nothing is learnt. Beyond it,
    // levels without a learnt recipe are passed over: with role level 3 and recipes at 5 and 7 the
    // pages run 3, 5, 7 and then 0 for no more.
    if (m_nCurShowLevel < skillLevel) return m_nCurShowLevel + 1;
    std::int32_t next = 0;
    for (const auto& [level, list] : m_dicLiveSkillEx) {
        // Keeps the lowest level above the page without relying on the order of the dictionary; 0
        // means none found yet.
        if (level > m_nCurShowLevel && !list.empty() && (next == 0 || level < next)) next = level;
    }
    return next;
}

std::int32_t LiveSkillExData::GetPreLevelSkill() const {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t skillLevel = role ? role->GetLiveSkillLevel(m_eCurLiveSkillType) : 1;
    if (m_nCurShowLevel < skillLevel) return m_nCurShowLevel - 1;
    if (m_nCurShowLevel < 2) return 0;
    std::int32_t pre = 0;
    for (const auto& [level, list] : m_dicLiveSkillEx) {
        // Keeps the highest learnt level below the page; 0 remains when there is none, which the
        // page button takes as a stop.
        if (level < m_nCurShowLevel && !list.empty() && level > pre) pre = level;
    }
    return pre;
}

bool LiveSkillExData::IsHaveNextLevelSkill() const {
    for (const auto& [level, list] : m_dicLiveSkillEx) {
        if (level > m_nCurShowLevel && !list.empty()) return true;
    }
    return false;
}

bool LiveSkillExData::IsHavePreLevelSkill() const {
    if (m_nCurShowLevel < 1) return false;
    for (const auto& [level, list] : m_dicLiveSkillEx) {
        if (level < m_nCurShowLevel && !list.empty()) return true;
    }
    return false;
}

// Moves the page to the highest learnt level for three of the skills. With nothing learnt, or for
// another skill, the page becomes 0 and not 1 as in UpdateDanFangList, so callers must expect that
// value.
std::int32_t LiveSkillExData::UpdateCurShowLevel() {
    std::int32_t highest = 0;
    switch (m_eCurLiveSkillType) {
        case eLiveSkillEx_Type::eType_DiaoZhuo:
        case eLiveSkillEx_Type::eType_DanYao:
        case eLiveSkillEx_Type::eType_PengRen:
            for (const auto& [level, list] : m_dicLiveSkillEx) {
                if (!list.empty()) highest = std::max(highest, level);
            }
            break;
        default: break;
    }
    m_nCurShowLevel = highest;
    return highest;
}

// ---- the four slots

bool LiveSkillExData::AddMaterial(std::int32_t nID, std::int32_t nIndex) {
    // Too high an index is the ordinary case of full slots and is told to the player; a negative
    // one is a caller's mistake and goes to the log.
    if (nIndex >= kSlots) {
        MakingTip(eEnumType_LiveSkillMatMax);
        return false;
    }
    if (nIndex < 0) {
        DebugCustom::LogError("AddMaterial: no slot " + std::to_string(nIndex));
        return false;
    }
    // Overwrites what the slot held, and does not ask whether the player owns the item; that is
    // checked before the request is sent.
    m_lstMaterial[static_cast<std::size_t>(nIndex)] = nID;
    return true;
}

void LiveSkillExData::RemoveMaterial(std::int32_t nIndex) {
    if (nIndex >= 0 && nIndex < kSlots) m_lstMaterial[static_cast<std::size_t>(nIndex)] = 0;
}

std::int32_t LiveSkillExData::GetSlot(std::int32_t nIndex) const {
    return nIndex >= 0 && nIndex < kSlots ? m_lstMaterial[static_cast<std::size_t>(nIndex)] : 0;
}

// Turns the slots into counts by item: slots 101, 101, 0 and 205 give 2 of item 101 and 1 of item
// 205. Empty slots are left out.
LiveSkillExData::ItemCounts LiveSkillExData::GetMaterial() const {
    ItemCounts offer;
    for (const std::int32_t id : m_lstMaterial) {
        if (id == 0) continue;
        if (std::int32_t* n = offer.Find(id)) {
            ++*n;
        } else {
            offer.Add(id, 1);
        }
    }
    return offer;
}

std::int32_t LiveSkillExData::GetSelMaterialCount() const {
    return static_cast<std::int32_t>(std::count_if(m_lstMaterial.begin(), m_lstMaterial.end(),
                                                   [](std::int32_t id) { return id != 0; }));
}

std::int32_t LiveSkillExData::GetSelItemCount(std::int32_t nItemID) const {
    // Item number 0 would otherwise count the empty slots.
    if (nItemID <= 0) return 0;
    return static_cast<std::int32_t>(std::count(m_lstMaterial.begin(), m_lstMaterial.end(), nItemID));
}

bool LiveSkillExData::IsCanAddItem() const {
    return std::find(m_lstMaterial.begin(), m_lstMaterial.end(), 0) != m_lstMaterial.end();
}

// ---- one making

bool LiveSkillExData::StartLianDan() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // A free bag place is needed for the result before anything else is looked at.
    if (!role || !role->HaveNullBagCount(1)) return false;
    const LiveSkillMakeRows& rows = RowsOf(static_cast<std::int32_t>(m_eCurLiveSkillType));
    const std::int32_t filled = GetSelMaterialCount();
    if (filled == 0) {
        MakingTip(rows.nNoMaterial);
        return false;
    }
    // Counts filled slots, not different items, so the same material twice counts as two.
    if (filled < CommonXML::Instance().m_nNeedMatCount) {
        MakingTip(rows.nFewMaterials);
        return false;
    }
    const ItemCounts offer = GetMaterial();
    const auto& mats = CLiveSkillMatTable::Instance();
    std::int32_t unusable = 0;
    for (const auto& [id, n] : offer) {
        const auto mat = mats ? mats->GetLiveSkillMatPair(id) : nullptr;
        // A material without a table row is not counted as unusable.
        if (mat && !mat->m_bIsMake) ++unusable;
    }
    // Compares kinds with kinds: the making is refused when none of the offered items is usable,
    // while one usable kind among them lets it go on.
    if (unusable == offer.Count()) {
        MakingTip(rows.nUnusable);
        // Empties the slots, and the make-all list along with them.
        ClearAllMakeData();
        UIUpdate::Instance().NeedUpdateUI(true);
        return false;
    }
    bool bIsCaiPu = false;
    std::int32_t recipe = GetCurRecipeID(bIsCaiPu);
    // Materials that match no recipe still lead to a making: the skill's failure recipe takes the
    // place of the missing one.
    if (recipe <= 0) {
        const auto& table = CLiveSkillExTable::Instance();
        recipe = table ? table->GetFailLiveSkillExPair(static_cast<std::int32_t>(m_eCurLiveSkillType)) : 0;
    }
    m_nLiveSkillExID = recipe;
    // With no recipe at all the count is 0. The time still runs, but StartReqLianDan then sends
    // nothing and the start button comes back.
    m_nCount = recipe != 0 ? 1 : 0;
    m_fLianDanTime = 0.0f;
    m_bStartLianDan = true;
    return true;
}

// Finds the recipe for the filled slots in two steps. It gathers choices, either the exact match
// or those that share the most materials with the offer, and then takes the first learnt one among
// them, or else the first unlearnt one. Gives 0 when no choice is a recipe item.
std::int32_t LiveSkillExData::GetCurRecipeID(bool& bIsCaiPu) const {
    bIsCaiPu = false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const auto& table = CLiveSkillExTable::Instance();
    if (!role || !table) return 0;
    const auto skill = static_cast<std::int32_t>(m_eCurLiveSkillType);
    const auto candidates = table->GetLiveSkillExListByLevel(skill, SkillKindLevel(*role));
    if (candidates.empty()) return 0;
    const ItemCounts offer = GetMaterial();

    std::vector<std::shared_ptr<const CLiveSkillExPair>> choices;
    if (const auto exact = CLiveSkillExTable::GetLiveSkillExPairBySameMat(&offer, &candidates)) {
        choices.push_back(exact);
    } else if (!offer.Empty()) {
        std::int32_t best = 0;
        for (const auto& row : candidates) best = std::max(best, row->GetMaterialCount(&offer));
        for (const auto& row : candidates) {
            // Matches of 2, 3 and 3 keep the last two recipes. When nothing matches, best is 0 and
            // the candidates all stay in as choices.
            if (best == 0 || row->GetMaterialCount(&offer) == best) choices.push_back(row);
        }
    }

    std::shared_ptr<const CLiveSkillExPair> first;
    for (const auto& row : choices) {
        // A recipe and its item share one number, so the item tells in which learnt list to look.
        const auto item = MakingItem(row->m_nID);
        const std::int32_t kind = item ? MakingRecipeKind(*item) : 0;
        if (kind == 0) continue;
        if (role->IsHaveLiveSkill(kind, row->m_nID, true)) {
            bIsCaiPu = true;
            return row->m_nID;
        }
        if (!first) first = row;
    }
    if (!first) return 0;
    // An unlearnt recipe passes on its own flag, whereas a learnt one reports true.
    bIsCaiPu = first->m_bIsCaiPu;
    return first->m_nID;
}

void LiveSkillExData::UpdateLianDan(float fDTime) {
    if (!m_bStartLianDan) return;
    m_fLianDanTime += fDTime;
    if (m_fLianDanTime < CommonXML::Instance().m_fLianDanTime) return;
    // Stopped before the request, so the making is settled once and not again in the next frame.
    m_bStartLianDan = false;
    // Must come before ClearLianDan, which wipes the recipe number and count that the request
    // reads.
    const bool settled = StartReqLianDan();
    ClearLianDan();
    // No reply comes for a making that was not sent: the player may start again.
    if (!settled) ShowStartButton();
}

bool LiveSkillExData::StartReqLianDan() {
    if (m_nLiveSkillExID < 1 || m_nCount < 1) return false;
    return ReqLianDan(m_nLiveSkillExID, m_nCount);
}

// True means that the making is settled, either sent or given up for lack of materials, and the
// slots are empty again. False means that nothing was sent and the slots stay filled.
bool LiveSkillExData::ReqLianDan(std::int32_t nLiveSkillExID, std::int32_t nCount) {
    const ItemCounts offer = GetMaterial();
    if (nLiveSkillExID == 0 || offer.Empty()) return false;
    const auto row = MakingRecipe(nLiveSkillExID);
    if (!row) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return false;
    const auto skill = static_cast<std::int32_t>(m_eCurLiveSkillType);
    // The level is checked again here, because the failure recipe and the direct callers do not
    // pass through the level filter of GetCurRecipeID.
    if (SkillKindLevel(*role) < row->m_nLevel) {
        MakingTipFormatted(RowsOf(skill).nLevel, stage::IntegerToString(row->m_nLevel));
        return false;
    }
    // The bag is looked at when the time is up, since it may have changed while the making ran.
    if (IsHaveNeedMaterial(&offer, true)) {
        // A making the request lock dropped keeps the furnace filled, so the
        // player can start it again.
        if (!LiveSkillNet::ReqLiveSkillMakeResult(true, skill, nLiveSkillExID, nCount, &offer)) {
            DebugCustom::LogWarning("making " + stage::IntegerToString(nLiveSkillExID) +
                                    " not sent: another request waits for its reply");
            return false;
        }
    } else {
        // Nothing is sent here and true is returned, so UpdateLianDan would not bring the button
        // back.
        ShowStartButton();
    }
    // Keeps the chosen skill and the make-all counts, but empties the slots and the level lists.
    ClearData(false);
    return true;
}

bool LiveSkillExData::IsHaveNeedMaterial(const ItemCounts* dicMaterial, bool bShowTips) const {
    if (dicMaterial == nullptr) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = role ? role->GetBag() : nullptr;
    for (const auto& [id, need] : *dicMaterial) {
        // Bag item numbers are 16-bit.
        const std::int32_t bagId = static_cast<std::uint16_t>(id);
        const std::int32_t owned = bag != nullptr ? bag->GetItemCount(bagId) : 0;
        // Stops at the first item that falls short, so at most one tip appears: 3 needed and 1
        // owned reports 2 missing. Without a role the owned count is 0.
        if (owned >= need) continue;
        if (bShowTips) {
            if (const auto item = MakingItem(id))
                MakingTipFormatted(eEnumType_NoPackItem, item->GetItemName(),
                                   stage::IntegerToString(std::int64_t{need} - owned));
        }
        return false;
    }
    return true;
}

void LiveSkillExData::ClearLianDan() {
    m_bStartLianDan = false;
    m_nLiveSkillExID = 0;
    m_nCount = 0;
    m_fLianDanTime = 0.0f;
}

// Clears the screen's working state after a making; with bReset it also goes back to the default
// skill and drops both make-all dictionaries.
void LiveSkillExData::ClearData(bool bReset) {
    if (bReset) {
        m_eCurLiveSkillType = eLiveSkillEx_Type::eType_DanYao;
        m_dicAllMake.Clear();
        m_dicAllMakeMaterialCount.Clear();
    }
    m_eCurSkillOpeType = eLiveSkillOpeType::eLiveSkillOpeType_ShiCai;
    m_bAllMake = false;
    m_nCurShowLevel = 1;
    m_dicLiveSkillEx.Clear();
    m_lstMaterial.fill(0);
    m_nCurSelItemID = 0;
    m_nCurCount = 0;
    ClearLianDan();
}

// ---- make-all

void LiveSkillExData::ClearAllMakeData() {
    // Unlike ClearData, this leaves the chosen skill, the operation type and a running making as
    // they are.
    m_dicAllMake.Clear();
    m_dicAllMakeMaterialCount.Clear();
    m_bAllMake = false;
    m_nCurShowLevel = 1;
    m_dicLiveSkillEx.Clear();
    m_lstMaterial.fill(0);
    m_nCurSelItemID = 0;
    m_nCurCount = 0;
}

std::int32_t LiveSkillExData::GetAllMakeMaterialCount(std::int32_t nItemID) const {
    const std::int32_t* n = m_dicAllMakeMaterialCount.Find(nItemID);
    return n != nullptr ? *n : 0;
}

std::int32_t LiveSkillExData::GetAllMakeByID(std::int32_t nMakeID) const {
    const std::int32_t* n = m_dicAllMake.Find(nMakeID);
    return n != nullptr ? *n : 0;
}

// Answers for one step of the counter: whether a making can be taken away, or with bAdd whether
// one more fits under the limit and the free materials. It changes nothing; AddAllMake does not
// repeat these checks.
bool LiveSkillExData::IsHaveAllMakeCount(std::int32_t nMakeID, bool bAdd, bool bShowTips) const {
    const std::int32_t listed = GetAllMakeByID(nMakeID);
    if (!bAdd) return listed >= 1;
    if (listed >= CommonXML::Instance().m_nCookMaxCount) return false;
    const auto row = MakingRecipe(nMakeID);
    if (!row || row->m_dicNeedMaterial.Empty()) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    for (const auto& [id, perMaking] : row->m_dicNeedMaterial) {
        // A row may hold a count of 0 per making: it limits nothing (and
        // would divide by zero).
        if (perMaking < 1) continue;
        const std::int32_t owned = role ? role->GetItemCount(id) : 0;
        // What the listed makings already take up is not free. With 10 owned, 7 taken and 4 per
        // making, 3 are left and the answer is no; with 6 taken, 4 are left and one more fits.
        const std::int64_t free = static_cast<std::int64_t>(owned) - GetAllMakeMaterialCount(id);
        if (free / perMaking < 1) {
            if (bShowTips) MakingTip(eEnumType_NoMaterial);
            return false;
        }
    }
    return true;
}

void LiveSkillExData::AddAllMake(std::int32_t nMakeID, std::int32_t nCount) {
    if (nMakeID < 1 || nCount < 1) return;
    if (std::int32_t* listed = m_dicAllMake.Find(nMakeID)) {
        *listed = MakingPlus(*listed, nCount);
    } else if (m_dicAllMake.Count() < kMaxAllMakeRecipes) {
        m_dicAllMake.Add(nMakeID, nCount);
    } else {
        // Leaves before the materials are counted, so a recipe that was not listed takes up
        // nothing.
        return;
    }
    const auto row = MakingRecipe(nMakeID);
    if (!row) return;
    for (const auto& [id, perMaking] : row->m_dicNeedMaterial) {
        // With 3 per making and 2 makings, 6 more of the item are taken up.
        const std::int32_t add = MakingTimes(perMaking, nCount);
        if (std::int32_t* spoken = m_dicAllMakeMaterialCount.Find(id)) {
            *spoken = MakingPlus(*spoken, add);
        } else {
            m_dicAllMakeMaterialCount.Add(id, add);
        }
    }
}

void LiveSkillExData::DecAllMake(std::int32_t nMakeID, std::int32_t nCount) {
    if (nMakeID < 1 || nCount < 1) return;
    if (std::int32_t* listed = m_dicAllMake.Find(nMakeID)) {
        *listed -= std::min(*listed, nCount);
        // Entries are removed at 0, so the list holds positive counts and the place is free for
        // another recipe. Listed 2 less 5 ends at 0, not at minus 3.
        if (*listed <= 0) m_dicAllMake.Remove(nMakeID);
    }
    const auto row = MakingRecipe(nMakeID);
    if (!row) return;
    for (const auto& [id, perMaking] : row->m_dicNeedMaterial) {
        // The product is worked out in 64 bits and the result held at 0 or above: 5 taken less 3
        // for one making leaves 2.
        if (std::int32_t* spoken = m_dicAllMakeMaterialCount.Find(id))
            *spoken = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                static_cast<std::int64_t>(*spoken) - static_cast<std::int64_t>(perMaking) * nCount, 0,
                std::numeric_limits<std::int32_t>::max()));
    }
}
