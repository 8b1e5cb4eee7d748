#pragma once
// The registry of the player's custom skills and of their levels. Whoever
// holds a skill id asks IsCustomSkill / GetCustomSkill first: a custom skill
// is named by the only id of the item that carries it, in the same slot
// where a table skill passes its table id.
//
// The skill map is the main role's item data block's own map once
// InitCustomSkill has run (adds, removals and clears through either side are
// seen by both); it is reached through the main role on every use, so a role
// that is gone leaves the manager with its own empty map, never a dangling
// one. The level map is the manager's and is rebuilt at every data load.
// Auto-update is set, but the manager is never entered in the singleton
// registry: no frame pass visits it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Records/SSkillLevel.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CMainRole;
class S_CustomSkill;

class GameCustomSkillMgr : public Singleton, public InstanceHolder<GameCustomSkillMgr> {
public:
    using SkillMap = stage::OrderedMap<std::int64_t, CCustomSkill>;
    using LevelMap = stage::OrderedMap<std::int64_t, SSkillLevel>;

    GameCustomSkillMgr() : Singleton(true) {}

    // ---- the data load
    // With a main role, its item data block's map becomes the skill map.
    void InitCustomSkill();
    // The roster's levels, then every custom-skill book of the bag at hero 0
    // and level 1; an only id already there keeps its first entry.
    void InitCustomSkillLv();
    // Empties both maps (and so the item data block's custom skills).
    void ClearAll();

    // ---- the records
    // The new skill through the item data block (a held only id stays as
    // it is) and a level entry at hero 0, level 1; nothing for null.
    void AddCustomSkill(const S_CustomSkill* pData);
    CCustomSkill* GetCustomSkill(std::int64_t lOnlyID);
    // The item cell reads a custom skill through here (start-up).
    static void InstallItemCellSource();
    bool IsCustomSkill(std::int64_t lSkillID);
    void DeleteCustomSkill(std::int64_t lOnlyID);
    SkillMap& GetAllCustomSkillList() { return Skills(); }
    // Null with an empty level map; with bAll every record in the order
    // added; else the records of the level entries with a hero (bLearn) or
    // without one, in the order the entries were added.
    std::optional<std::vector<CCustomSkill*>> GetCustomSkillList(bool bAll, bool bLearn);

    // The item tip's text of the skill; empty without the record or the
    // custom-skill item's row.
    std::string GetCustomSkillDesc(std::int64_t lOnlyID, const std::string& strDefCol, bool bAddColor);
    // Some skill bears the name under the culture-aware, case-sensitive
    // comparison.
    bool CheckSameSkillName(std::string_view strName);
    // The first skill (in the order added) that may still be renamed / whose
    // last trick waits for activation; 0 when none.
    std::int64_t CheckCustomSkillReName();
    std::int64_t CheckCustomSkillTrickNeedActive();

    // ---- the levels: 0 without an entry; the changes need one.
    std::int32_t GetCustomSkillLv(std::int64_t lSkillID) const;
    std::int64_t GetCustomSkillHeroOnlyID(std::int64_t lSkillID) const;
    void ChangeCustomSkill_LevelUp(std::int64_t lSkillID, std::int32_t nLevel);
    void ChangeCustomSkill_Learn(std::int64_t lSkillID, std::int64_t lHeroOnlyID);
    const LevelMap& GetAllCustomSkillLevel() const { return m_mapCustomSkillLv; }

    // The model skill whose rows the custom skill borrows (nSkillIcon); none
    // without the record.
    std::optional<std::int32_t> GetCustomSkillIcon(std::int64_t lSkillID);

private:
    SkillMap& Skills();
    // A level entry at hero 0 and level 1; an only id already there keeps
    // its first entry (logged).
    void AddBagLevel(std::int64_t lOnlyID);

    // The skills before the first InitCustomSkill, or while its role is gone.
    SkillMap m_ownSkills;
    std::weak_ptr<CMainRole> m_itemOwner;
    bool m_bItemOwned = false;
    LevelMap m_mapCustomSkillLv;
};
