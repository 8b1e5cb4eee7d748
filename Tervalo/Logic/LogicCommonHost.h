#pragma once
// What the shared helper's texts, tips, resets and refresh checks ask of the
// other parts of the game: the main role (its name, time stamps,
// money, silver and bought bag cells), the hero roster, the quest and task
// counters, the bag, the generated map's objects and the floating tips. The base has no main role and no
// hero, counters are 0 and setting one does nothing, and tips go to the tips
// screen; the game installs its own (LogicCommon::SetHost) as those parts
// are built, tests a double.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Stage/math/Vectors.h"

class CAdjustSceneInfo;
class CMapInfo;
class CHero;
class CSecretActiveInfo;

namespace stage {
class SceneNode;
}

class LogicCommonHost {
public:
    // The roster's view of one hero character.
    struct HeroView {
        std::int32_t nHeroID = 0;
        std::int32_t nQuality = 0;
    };

    // The keys a hero character sorts by (CHero.GetQuality, GetStarLevel,
    // GetLevel, OnlyID, IsMainHero).
    struct HeroKeys {
        std::int32_t nQuality = 0;
        std::int32_t nStarLevel = 0;
        std::int32_t nLevel = 0;
        std::int64_t lOnlyID = 0;
        bool bMainHero = false;
    };

    virtual ~LogicCommonHost() = default;

    // GameMain.m_GameMainPlayer exists.
    virtual bool HasMainRole() { return false; }
    // The main role's name; empty without a role.
    virtual std::string RoleName() { return {}; }
    // CMainRole.GetTime: the stamp (Unix seconds) of a time kind, if stored.
    virtual std::optional<std::int64_t> GetTime(std::int32_t /*nKind*/) { return std::nullopt; }
    // CMainRole.SaveTime: stores the current server time for the kind.
    virtual void SaveTime(std::int32_t /*nKind*/) {}
    virtual std::int32_t GetMoney() { return 0; }
    virtual std::int32_t GetSliver() { return 0; }
    // CMainRole.GetBagCount: the bought bag cells.
    virtual std::int32_t GetBagCount() { return 0; }
    // GameHeroMgr.GetGeniusBagCount of the main hero.
    virtual std::int32_t GetGeniusBagCount() { return 0; }
    // GameHeroMgr.FindHero; nullopt when the roster lacks it.
    virtual std::optional<HeroView> FindHero(std::int64_t /*lOnlyID*/) { return std::nullopt; }
    virtual HeroKeys GetHeroKeys(const CHero& /*hero*/) { return {}; }
    // GameHeroMgr.GetMainHero; null without one.
    virtual std::shared_ptr<CHero> GetMainHero() { return nullptr; }
    // CMainRole.IsActiveTuJian: the codex entry of that type is active.
    virtual bool IsActiveTuJian(std::int32_t /*nType*/, std::int32_t /*nID*/) { return false; }
    // GameCustomSkillMgr.CheckSameSkillName.
    virtual bool CheckSameCustomSkillName(const std::string& /*strName*/) { return false; }
    // GameCustomSkillMgr.GetCustomSkillLv of a custom skill's unique id.
    virtual std::int32_t GetCustomSkillLv(std::int64_t /*lOnlyID*/) { return 0; }
    virtual std::int32_t GetTaskCount(std::int32_t /*nCounter*/) { return 0; }
    virtual std::int32_t GetQuestCount(std::int32_t /*nQuest*/) { return 0; }
    // GameQuestMgr.SetQuestCount(nQuest, nValue, no send).
    virtual void SetQuestCount(std::int32_t /*nQuest*/, std::int32_t /*nValue*/) {}
    // CPack.GetSuitItemCount of the main role's bag.
    virtual std::int32_t GetSuitItemCount() { return 0; }
    // GameMainLogic.VersionByServerControl with the hub's version number.
    virtual void VersionByServerControl() {}
    // The scene manager's generator object (m_ProducalMapGenerator); null
    // without a generated map.
    virtual stage::SceneNode* MapGenerator() { return nullptr; }
    // The hub's current scene-adjustment record; null when the map has none.
    virtual CAdjustSceneInfo* CurAdjustSceneInfo() { return nullptr; }
    // SceneManager has a current scene.
    virtual bool HasCurrentScene() { return false; }
    // CMainRole.GetMapInfoByID; null without the role or the record.
    virtual CMapInfo* GetMapInfoByID(std::int32_t /*nMapID*/) { return nullptr; }
    // GameLogicManager.CurMapID.
    virtual std::int32_t CurMapID() { return 0; }
    // SceneManager.IsAutoGenMap: the current scene is a generated map.
    virtual bool IsAutoGenMapScene() { return false; }
    // GameMain.IsAutoGenMap.
    virtual bool IsAutoGenMap() { return false; }
    // GameLogicManager.RandomGetWalkableTile(true): the fourth vertex of the
    // tile's layer mesh; nullopt without a tile.
    virtual std::optional<stage::Vector3> RandomWalkableTilePos() { return std::nullopt; }
    // Moves the role to x and z of the position, stores it as the save
    // position and reports it (GameMainNet.SendReqMovePos with the tag).
    virtual void PlaceMainRole(const stage::Vector3& /*pos*/, const std::string& /*strTag*/) {}
    // GameLogicManager.FillSceneMapPointRandom_Server(true).
    virtual void FillSceneMapPointRandom_Server() {}
    // GameMain.UpdateAutoGenMap.
    virtual void UpdateAutoGenMap() {}
    // MessageTipsLogic.ShowTips, when the tips screen exists.
    virtual void ShowTips(const std::string& strText);
    // CMainRole.GetSkillSecretCountByID: the held copies of a secret.
    virtual std::int32_t GetSkillSecretCountByID(std::int32_t /*nSecretID*/) { return 0; }
    // CMainRole.GetSecretActiveInfo: the fitting record of a held secret;
    // null without the role or the record.
    virtual const CSecretActiveInfo* GetSecretActiveInfo(std::int32_t /*nSecretID*/) { return nullptr; }
    // GameHeroMgr.GetBigLv: the tier of a skill level. The base knows no
    // tiers (0), so a skill's special attribute has no stage to show.
    virtual std::int32_t GetBigLv(std::int32_t /*nLevel*/) { return 0; }
};
