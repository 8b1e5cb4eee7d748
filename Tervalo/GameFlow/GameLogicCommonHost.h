#pragma once
// The shared helpers' questions answered by the game: the main role, the
// logic hub's current and generated maps and its scene-fitting record, the
// scene manager's generator and the map entering; the custom skills' names
// and levels are the custom-skill manager's, the secrets the main role's,
// a skill level's tier the hero skill's rule, the task counters and quest
// states the quest managers', the time stamps the main role's. The roster's
// genius bag cells are the main hero's; the rest of the roster keeps the
// base's answers until its owners are built.

#include "Tervalo/Logic/LogicCommonHost.h"

class GameLogicCommonHost : public LogicCommonHost {
public:
    bool HasMainRole() override;
    std::string RoleName() override;
    std::int32_t GetMoney() override;
    std::int32_t GetSliver() override;
    // The main role's reference-time slots; none without a role.
    std::optional<std::int64_t> GetTime(std::int32_t nKind) override;
    void SaveTime(std::int32_t nKind) override;
    std::int32_t GetBagCount() override;
    // The roster's main hero's genius bag cells.
    std::int32_t GetGeniusBagCount() override;
    // The suit items of the main role's bag.
    std::int32_t GetSuitItemCount() override;
    bool IsActiveTuJian(std::int32_t nType, std::int32_t nID) override;
    stage::SceneNode* MapGenerator() override;
    // The hub's scene-fitting record, which the big minimap's capture fills.
    CAdjustSceneInfo* CurAdjustSceneInfo() override;
    bool HasCurrentScene() override;
    CMapInfo* GetMapInfoByID(std::int32_t nMapID) override;
    std::int32_t CurMapID() override;
    bool IsAutoGenMapScene() override;
    bool IsAutoGenMap() override;
    std::optional<stage::Vector3> RandomWalkableTilePos() override;
    void PlaceMainRole(const stage::Vector3& pos, const std::string& strTag) override;
    void FillSceneMapPointRandom_Server() override;
    void UpdateAutoGenMap() override;
    bool CheckSameCustomSkillName(const std::string& strName) override;
    std::int32_t GetCustomSkillLv(std::int64_t lOnlyID) override;
    // The main town HUD's answer to the server's version switch.
    void VersionByServerControl() override;
    // The main role's secret stacks and fitting records; 0 and null
    // without the role.
    std::int32_t GetSkillSecretCountByID(std::int32_t nSecretID) override;
    const CSecretActiveInfo* GetSecretActiveInfo(std::int32_t nSecretID) override;
    // A skill level's tier by the hero skill's own rule (CCharSkill), which
    // the roster's answer keeps.
    std::int32_t GetBigLv(std::int32_t nLevel) override;
    // The roster's heroes.
    std::optional<HeroView> FindHero(std::int64_t lOnlyID) override;
    HeroKeys GetHeroKeys(const CHero& hero) override;
    std::shared_ptr<CHero> GetMainHero() override;
    // GameTaskCountMgr and GameQuestMgr.
    std::int32_t GetTaskCount(std::int32_t nCounter) override;
    std::int32_t GetQuestCount(std::int32_t nQuest) override;
    void SetQuestCount(std::int32_t nQuest, std::int32_t nValue) override;
};
