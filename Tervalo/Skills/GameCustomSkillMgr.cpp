/*
 * Keeps the custom skill records and, in a second map under the same only ids, who has learnt each
 * skill and at what level. Record access goes through Skills(), which picks between the main
 * role's map and the manager's own. At a data load InitCustomSkill links the role's map, and
 * InitCustomSkillLv fills the levels from the roster and then from the bag. Later additions and
 * deletions touch both maps, while learning and levelling up change the level map alone.
 */
#include "Tervalo/Skills/GameCustomSkillMgr.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/TextCollate.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/UI/UICommon.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

constexpr std::int32_t kWaiGongSkillType = 1;  // eType_WaiGong

std::string StringRow(int nID) {
    const std::shared_ptr<CStringTable>& table = CStringTable::Instance();
    return table ? table->GetString(nID) : std::string();
}

ItemDataInfo* ItemsOf(const std::shared_ptr<CMainRole>& role) { return role ? role->GetCharInfo().m_iteminfo : nullptr; }

}  // namespace

GameCustomSkillMgr::SkillMap& GameCustomSkillMgr::Skills() {
    if (m_bItemOwned) {
        // The role is locked only for this lookup, so the returned reference is for immediate use
        // and must not be stored: it is good only while the role lives.
        if (ItemDataInfo* items = ItemsOf(m_itemOwner.lock())) return items->m_mapCustomSkill;
    }
    return m_ownSkills;
}

// ---- the data load

void GameCustomSkillMgr::InitCustomSkill() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Without a role or its item block the previous link and the own map stay as they are.
    if (ItemsOf(role) == nullptr) return;
    m_itemOwner = role;
    m_bItemOwned = true;
    // Skills() falls back to this map when the role is gone; emptied here, it cannot bring back
    // records from before the link.
    m_ownSkills.Clear();
}

void GameCustomSkillMgr::InitCustomSkillLv() {
    // The roster must come first. This assignment replaces the whole map, and AddBagLevel never
    // overwrites: a skill the roster has at level 5 stays at 5 even if the bag also lists its id.
    m_mapCustomSkillLv = GameHeroMgr::Instance().GetAllCustomSkillLevel();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (bag == nullptr) return;
    const auto books = bag->getItemListByType(eItem_Type::eType_ZCWuXue);
    if (books) {
        for (const std::shared_ptr<CCharItem>& item : *books) AddBagLevel(item->nOnlyInt);
    }
}

void GameCustomSkillMgr::AddBagLevel(std::int64_t lOnlyID) {
    SSkillLevel level;
    // Hero 0 marks a skill that nobody has learnt; GetCustomSkillList selects on it.
    level.lHeroOnlyID = 0;
    level.nSkillLv = 1;
    if (!m_mapCustomSkillLv.TryAdd(lOnlyID, level)) {
        // A hero's skill record comes first and carries the real level; a
        // second add would reset it.
        DebugCustom::LogWarning("custom skill " + std::to_string(lOnlyID) + " has a level already; it is kept");
    }
}

void GameCustomSkillMgr::ClearAll() {
    // Only the contents go; the link to the role's map stays, so later additions still land there.
    Skills().Clear();
    m_mapCustomSkillLv.Clear();
}

// ---- the records

void GameCustomSkillMgr::AddCustomSkill(const S_CustomSkill* pData) {
    if (pData == nullptr) return;
    ItemDataInfo* items = m_bItemOwned ? ItemsOf(m_itemOwner.lock()) : nullptr;
    if (items != nullptr) {
        items->AddCustomSkill(pData);
    } else {
        ItemDataInfo::AddCustomSkill(m_ownSkills, pData);
    }
    // Runs whether or not the record was new; an id that already has a level keeps its hero and
    // level.
    AddBagLevel(pData->lOnlyID);
}

// The result points into the map, so it must not be used after the skill is removed or the map
// cleared.
CCustomSkill* GameCustomSkillMgr::GetCustomSkill(std::int64_t lOnlyID) { return Skills().Find(lOnlyID); }

void GameCustomSkillMgr::InstallItemCellSource() {
    UICommon::Sources().customSkill = [](std::int64_t lOnlyID) -> const CCustomSkill* {
        // The manager is looked up at each call instead of being captured, so the source does not
        // hold on to one particular object.
        return GetInstance().GetCustomSkill(lOnlyID);
    };
}

bool GameCustomSkillMgr::IsCustomSkill(std::int64_t lSkillID) { return Skills().ContainsKey(lSkillID); }

std::optional<std::int32_t> GameCustomSkillMgr::GetCustomSkillIcon(std::int64_t lSkillID) {
    const CCustomSkill* skill = GetCustomSkill(lSkillID);
    return skill ? std::optional<std::int32_t>(skill->nSkillIcon) : std::nullopt;
}

void GameCustomSkillMgr::DeleteCustomSkill(std::int64_t lOnlyID) {
    // Record and level go together; a level left behind would make AddBagLevel keep the old hero
    // and level if the id came back.
    Skills().Remove(lOnlyID);
    m_mapCustomSkillLv.Remove(lOnlyID);
}

std::optional<std::vector<CCustomSkill*>> GameCustomSkillMgr::GetCustomSkillList(bool bAll, bool bLearn) {
    // The level map decides this even for bAll. Null therefore means no levels at all, while an
    // empty list means that no entry matched.
    if (m_mapCustomSkillLv.Empty()) return std::nullopt;
    SkillMap& skills = Skills();
    std::vector<std::int64_t> ids;
    if (bAll) {
        for (const auto& entry : skills) ids.push_back(entry.first);
    } else {
        for (const auto& [id, level] : m_mapCustomSkillLv) {
            // A hero id below 0 would match neither choice.
            if (bLearn ? level.lHeroOnlyID > 0 : level.lHeroOnlyID == 0) ids.push_back(id);
        }
    }
    std::vector<CCustomSkill*> list;
    for (std::int64_t id : ids) {
        // A level entry may have no record, for instance one from the roster; it is left out, so
        // the list holds no null.
        if (CCustomSkill* skill = skills.Find(id)) list.push_back(skill);
    }
    return list;
}

std::string GameCustomSkillMgr::GetCustomSkillDesc(std::int64_t lOnlyID, const std::string& strDefCol,
                                                   bool bAddColor) {
    const CCustomSkill* skill = GetCustomSkill(lOnlyID);
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    const auto item = items ? items->GetItemPair(CommonXML::Instance().m_nCustomItemID) : nullptr;
    if (skill == nullptr || !item) return std::string();
    std::string text = bAddColor ? strDefCol : std::string();
    text += item->strDesc();
    const std::string quality = std::to_string(skill->nQuality);
    if (skill->nSkillType == kWaiGongSkillType) {
        // Object types 2 and 4 take the first text, all others the second.
        const int kind = skill->nSkillObjectType == 4 || skill->nSkillObjectType == 2 ? eEnumType_Skill_QunTi : eEnumType_Skill_DanTi;
        text += TableText::Format(kind, StringRow(kind), quality, strDefCol);
        // Only the six weapon kinds have a name; any other server value names none.
        if (skill->nNeedWeapon >= 1 && skill->nNeedWeapon <= 6)
            text += StringRow(eEnumType_Skill_BeiDong + skill->nNeedWeapon);
    } else {
        // This row is also the base for the weapon names above: weapon 3 reads the third row after
        // it, and a weapon value of 0 would read this text itself, hence the lower bound of 1
        // there.
        text += TableText::Format(eEnumType_Skill_BeiDong, StringRow(eEnumType_Skill_BeiDong), quality, strDefCol);
    }
    if (skill->bOnlyMainLearn) DebugCustom::LogWarning("bOnlyMainLearn == true");
    // Closes the colour that strDefCol opened at the start of the text, so both depend on
    // bAddColor.
    if (bAddColor) text += "[-]";
    return text;
}

bool GameCustomSkillMgr::CheckSameSkillName(std::string_view strName) {
    for (const auto& entry : Skills()) {
        const stage::NullableString& name = entry.second.strSkillName;
        // A skill without a name bears none, not the empty one.
        if (!name.IsNull() && stage::CultureEquals(name.Value(), strName)) return true;
    }
    return false;
}

std::int64_t GameCustomSkillMgr::CheckCustomSkillReName() {
    for (const auto& [id, skill] : Skills()) {
        if (skill.bCanReName) return id;
    }
    return 0;
}

std::int64_t GameCustomSkillMgr::CheckCustomSkillTrickNeedActive() {
    for (const auto& [id, skill] : Skills()) {
        if (skill.HaveNoActiveTrick()) return id;
    }
    return 0;
}

// ---- the levels

std::int32_t GameCustomSkillMgr::GetCustomSkillLv(std::int64_t lSkillID) const {
    const SSkillLevel* level = m_mapCustomSkillLv.Find(lSkillID);
    // Entries start at level 1, so 0 tells the caller that there is no entry.
    return level ? level->nSkillLv : 0;
}

std::int64_t GameCustomSkillMgr::GetCustomSkillHeroOnlyID(std::int64_t lSkillID) const {
    const SSkillLevel* level = m_mapCustomSkillLv.Find(lSkillID);
    // 0 has two meanings here: no entry, or a skill that nobody has learnt.
    return level ? level->lHeroOnlyID : 0;
}

void GameCustomSkillMgr::ChangeCustomSkill_LevelUp(std::int64_t lSkillID, std::int32_t nLevel) {
    if (SSkillLevel* level = m_mapCustomSkillLv.Find(lSkillID)) level->nSkillLv = nLevel;
}

void GameCustomSkillMgr::ChangeCustomSkill_Learn(std::int64_t lSkillID, std::int64_t lHeroOnlyID) {
    // No entry is created for an unknown id, so a caller may pass a table skill's id and nothing
    // changes. Hero 0 puts a skill back among the unlearnt ones.
    if (SSkillLevel* level = m_mapCustomSkillLv.Find(lSkillID)) level->lHeroOnlyID = lHeroOnlyID;
}
