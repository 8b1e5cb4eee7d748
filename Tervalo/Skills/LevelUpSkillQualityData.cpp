/*
 * Keeps which bag items fill the bowl's material slots and answers questions about them for the
 * screen. The slots hold only ids, with 0 for an empty one, and the items are looked up in the bag
 * at each question, so an item that has left the bag drops out of the answers that need it. The
 * page type decides how many slots InitMatInfo() makes, so it must be set before that call. A
 * success reply empties the slots, stores the new item's id and tells the screen to show it.
 */
#include "Tervalo/Skills/LevelUpSkillQualityData.h"

#include <algorithm>
#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Skills/LevelUpSkillQualityLogic.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<LevelUpSkillQualityData>& QualityDataHolder() {
    static std::unique_ptr<LevelUpSkillQualityData> holder;
    return holder;
}

// An id of 0 or less is an empty slot and gives null, as does a missing role or bag.
const CCharItem* BowlBagItem(std::int64_t lOnlyID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    return bag != nullptr && lOnlyID > 0 ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
}

}  // namespace

LevelUpSkillQualityData& LevelUpSkillQualityData::GetInstance() {
    auto& holder = QualityDataHolder();
    if (!holder) {
        holder = std::make_unique<LevelUpSkillQualityData>();
        ResetRegistry::Register(&LevelUpSkillQualityData::ResetInstance);
    }
    return *holder;
}

void LevelUpSkillQualityData::ResetInstance() { QualityDataHolder().reset(); }

void LevelUpSkillQualityData::InitMatInfo() {
    const CommonXML& common = CommonXML::Instance();
    // A page type that is neither of the two keeps count 0 and so gets no slots. A configured
    // count of 8 on the skill page gives 6 slots.
    std::int32_t count = 0;
    if (m_eEventPageType == ePageType_Skill) count = std::min(common.m_nSkillQualityNeedMatCount, kMaxSkillMats);
    else if (m_eEventPageType == ePageType_EventSpe) count = std::min(common.m_nEventItemNeedMatCount, kMaxEventMats);
    // The lower bound matters before the cast, as a negative count would turn into a huge size.
    m_lstMat.assign(static_cast<std::size_t>(std::max(0, count)), 0);
    m_bHaveMat = true;
    m_nSelMakeMatID = 0;
    m_lEventItemOnlyID = 0;
    m_lSkillQualityOnlyID = 0;
}

void LevelUpSkillQualityData::AddMat(std::int64_t lOnlyID) {
    m_lEventItemOnlyID = 0;
    m_lSkillQualityOnlyID = 0;
    // Slots are made here only when InitMatInfo() has never run. Later picks must not pass through
    // it, since it would empty the slots already filled.
    if (!m_bHaveMat) InitMatInfo();
    for (std::int64_t& slot : m_lstMat) {
        if (slot != 0) continue;
        slot = lOnlyID;
        return;
    }
}

void LevelUpSkillQualityData::DelSelMat(std::int32_t nIndex) {
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_lstMat.size()) return;
    m_lstMat[static_cast<std::size_t>(nIndex)] = 0;
    // With the last event material taken out, the fixed material is released too, so the next pick
    // may be of another kind.
    if (m_eEventPageType == ePageType_EventSpe && GetSelMatCount() == 0) m_nSelMakeMatID = 0;
}

std::int32_t LevelUpSkillQualityData::GetSelMatCount() const {
    std::int32_t n = 0;
    for (const std::int64_t id : m_lstMat)
        if (id > 0) ++n;
    return n;
}

std::int32_t LevelUpSkillQualityData::GetFirstMatQuality() const {
    for (const std::int64_t id : m_lstMat)
        if (const CCharItem* item = id > 0 ? BowlBagItem(id) : nullptr) return item->m_nQuality;
    return 0;
}

stage::OrderedMap<std::int64_t, std::int32_t> LevelUpSkillQualityData::GetSelMatInfo() const {
    stage::OrderedMap<std::int64_t, std::int32_t> out;
    for (const std::int64_t id : m_lstMat) {
        if (id <= 0) continue;
        // Slots 7, 7, 0, 9 give 7 -> 2 and 9 -> 1.
        const std::int32_t* have = out.Find(id);
        out.Set(id, have != nullptr ? *have + 1 : 1);
    }
    return out;
}

stage::OrderedMap<std::int32_t, std::int32_t> LevelUpSkillQualityData::GetSelMatItem() const {
    stage::OrderedMap<std::int32_t, std::int32_t> out;
    for (const std::int64_t id : m_lstMat) {
        const CCharItem* item = BowlBagItem(id);
        if (item == nullptr || item->m_nItemID < 1) continue;
        // Counted by item id, so two stacks of the same item add up: only ids 7 and 9, both of
        // item 300, give 300 -> 2.
        const std::int32_t* have = out.Find(item->m_nItemID);
        out.Set(item->m_nItemID, have != nullptr ? *have + 1 : 1);
    }
    return out;
}

void LevelUpSkillQualityData::AckSkillQualityLvUp(std::int64_t lOnlyID) {
    // The reset must come first, because it also clears both result ids. The screen is told last,
    // since it reads the id stored in between.
    InitMatInfo();
    m_lSkillQualityOnlyID = lOnlyID;
    if (LevelUpSkillQualityLogic* screen = LevelUpSkillQualityLogic::GetInstance()) screen->ShowItemSuccEffect(true);
}

void LevelUpSkillQualityData::AckEventSpeItemMake(std::int64_t lOnlyID) {
    InitMatInfo();
    m_lEventItemOnlyID = lOnlyID;
    if (LevelUpSkillQualityLogic* screen = LevelUpSkillQualityLogic::GetInstance()) screen->ShowItemSuccEffect(false);
}
