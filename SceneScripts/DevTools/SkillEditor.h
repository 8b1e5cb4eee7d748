#pragma once
// A developer's skill editor for a running game, placed by hand in a
// development scene under the root object "Tervalo". Once the tables are
// loaded it takes the skill-info table's own map of rows as its live map and
// keeps a baseline of deep copies; a tool window outside the system edits
// rows through the operations below, test-casts the selected skill with the
// main role, lets a chosen creature attack a chosen target with it, and saves
// the table as Config/csv/SkillInfo.csv below the persistent data folder.
//
// Every frame it also raises the main role's damage multiplier (attribute
// 19) to 100000: a cheat for trying skills on tough monsters, which is why
// it lives only in development scenes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/NodeComponent.h"

class CBiology;
class CMainRole;
class CSkillInfoPair;
class CSkillInfoTable;

// One effect of the pick list: its id, its resource and the resource's name.
struct EffectRecord {
    std::int32_t m_iEffectID = 0;
    std::int32_t m_iResID = 0;
    std::string m_strName;
};

class SkillEditor : public stage::CopyableComponent<SkillEditor> {
public:
    using SkillMap = stage::OrderedMap<std::int32_t, std::shared_ptr<CSkillInfoPair>>;

    static constexpr std::int64_t kDamageMultiplier = 100000;
    static constexpr const char* kSavedPath = "Config/csv/SkillInfo.csv";
    static const std::vector<std::string> SkillTypeString;
    static const std::vector<std::string> CostTypeString;
    static const std::vector<std::string> TargetTypeString;
    static const std::vector<std::string> AttackTypeString;
    static const std::vector<std::string> AttackRangeTypeString;
    static inline bool bAutoAttack = false;

    SkillEditor() = default;
    SkillEditor(const SkillEditor& o);

    void OnFrame() override;

    // ---- for the tool window
    const std::shared_ptr<CSkillInfoPair>& GetCurPlayerSkill() const { return m_CurrentSkillInfo; }
    const std::shared_ptr<CSkillInfoPair>& GetCurrentSkillInfo() const { return m_CurrentSkillInfo; }
    SkillMap& GetSkillDic() { return *m_DicAllSkill; }
    const SkillMap& GetBaseline() const { return m_DicCopyAllSkill; }
    const std::vector<std::string>& GetAllEffectList() const { return m_EffectNameList; }
    const stage::OrderedMap<std::int32_t, EffectRecord>& GetAllEffectDictionary() const { return m_DicEffecs; }
    const std::vector<std::string>& GetAllMonsterList() const { return m_MonsterNameList; }
    const std::vector<std::string>& GetAllHeroList() const { return m_HeroNameList; }
    const std::vector<std::string>& GetAllMapNameList() const { return m_mapName; }
    // The frame step has run (the tables were there) / this editor's lists
    // and maps are prepared. Before that the operations that change or save
    // rows are refused with one line: they would empty the table's rows.
    bool IsPrepared() const { return m_bLoadedRes; }
    bool HasData() const { return m_bPrepared; }

    void SetCurrentSkill(std::int32_t uSkillID);
    void ModifyCurSkill(std::int32_t uSkillID, const std::shared_ptr<CSkillInfoPair>& skillInfo, bool bModifyOriginal);
    void CreateSkill(std::int32_t uSkillID);
    void DeleteSkill(std::int32_t uSkillID);
    // False (logged) when the file could not be written.
    bool SaveSkillData();
    void CastPlayerSkill();
    void SetAttackInfo(const std::shared_ptr<CBiology>& attacker, const std::shared_ptr<CBiology>& attTarget);
    void SetMonsterSkillID(std::int32_t iMonsterID, std::int32_t iMonsterSkillID);
    std::int32_t GetMonsterSkillID(std::int32_t iMonsterID) const;
    float GetCasterActionDuration(const std::string& strActionName, std::uint64_t uPlayerID) const;
    // The creature's clip names and a closing " "; none for an unknown uid.
    std::optional<std::vector<std::string>> GetPlayerAnimNameList(std::uint64_t id) const;
    static std::string ComposeEffectString(std::int32_t iID, const std::string& strName);
    static std::string ComposeEffectString(const std::string& str1, const std::string& str2);

    // ---- the steps
    void InitLogic();
    void PrepareSkillData();
    void PrepareEffectRecord();
    void PrepareMonsterRecord();
    void PrepareHeroRecord();
    void PrepareWorldMapRecord();
    // The destination rebuilt from deep copies of the source's rows, in its
    // order; the table's row list becomes the destination's rows.
    void SyncSkillRecord(const SkillMap& dicSrc, SkillMap& dicDest);
    void UpdateMonster();
    void MonsterStartToAttack();

private:
    std::shared_ptr<CSkillInfoTable> Table() const;
    bool Prepared(const char* operation) const;

    std::shared_ptr<CSkillInfoPair> m_CurrentSkillInfo;
    SkillMap m_ownSkills;  // the live map while there is no table
    SkillMap* m_DicAllSkill = &m_ownSkills;
    SkillMap m_DicCopyAllSkill;
    stage::OrderedMap<std::int32_t, EffectRecord> m_DicEffecs;
    std::vector<std::string> m_EffectNameList;
    std::vector<std::string> m_MonsterNameList;
    stage::OrderedMap<std::int32_t, std::int32_t> m_listMonsterCurSelectedSkillID;
    std::vector<std::string> m_mapName;
    std::vector<std::string> m_HeroNameList;
    std::weak_ptr<CMainRole> m_pPlayerRole;
    bool m_bLoadedRes = false;
    bool m_bPrepared = false;
    std::weak_ptr<CBiology> m_attacker;
    std::weak_ptr<CBiology> m_attTarget;
};
