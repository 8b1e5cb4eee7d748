#pragma once
// What the logic hub's generated-map points, boss drop boxes and map fights
// ask of the rest of the game: the main role, the scene's generated map and
// its rays, the world's creatures and items, and the fight managers, the
// roster, the battle result and the quests. The defaults answer from what
// is built (the player manager's main role, the scene manager, the physics
// world, GameMain's creators, the item manager) and stand in neutrally for
// what is not: no fight is verified or computed by the server and no
// request 52 goes out; the battle result screen
// keeps the fight's end and booty. Tests install a double
// (GameLogicManager::SetMapFightHost).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "MapGenerator/TileMeshData.h"
#include "Stage/math/Vectors.h"

class AutoSceneDataInfo;
class CItem;
class CMapInfo;
class CSceneMapPointPair;

class MapFightHost {
public:
    // One member of the player's side of the fight formation.
    struct RedMember {
        std::uint64_t uOnlyID = 0;
        // Its creature was found.
        bool bFound = false;
        std::int32_t nHp = 0;
        std::int32_t nMaxHp = 0;
    };
    MapFightHost() = default;
    virtual ~MapFightHost();
    MapFightHost(const MapFightHost&) = delete;
    MapFightHost& operator=(const MapFightHost&) = delete;

    // ---- the main role (the player manager's master)
    virtual bool HasMainRole();
    virtual std::string RoleName();
    virtual std::int32_t GetTP();
    // CMainRole.GetTime: the stamp of a time kind, 0 when none.
    virtual std::int64_t GetTime(std::int32_t nKind);
    virtual float BufferExpMutChange();
    virtual float BufferLiLianMutChange();
    // The view attribute (eCharAttr_View); none without a role.
    virtual std::optional<float> ViewAttr();
    virtual stage::Vector3 RolePos();
    virtual void SetCharAttr(enumCharAttr eAttr, std::int64_t nValue);
    // GameMainNet.SendReqMovePos: the role's position with a caller's text.
    virtual void ReportMovePos(const std::string& strInfo);
    virtual void ClearAvatarBiology();
    // The base data still marks the first game.
    virtual bool IsFirstGame();
    virtual CMapInfo* GetMapInfoByID(std::int32_t nMapID);
    // The role's auto-scene block; null without one.
    virtual AutoSceneDataInfo* AutoSceneInfo();
    virtual bool IsOpenBoss();
    virtual bool IsOpenDuBoNPC();
    virtual bool UseServerMonster();
    virtual bool IsOpenAdventure();
    virtual bool CanUseServerFight();
    // The difficulty of the role's task monster on the map, when the
    // master data names the point one.
    virtual std::optional<std::int32_t> TaskMonsterDiff(std::int32_t nMapID, std::int64_t lOnlyID);
    // CMainRole.HaveNullBagCount, which shows its own tip.
    virtual bool HaveNullBagCount(std::int32_t nCount);
    // CMainRole.AddItemByID into the bag (maximum quality 7, not
    // temporary); the new item's unique id.
    virtual std::int64_t AddItemByID(std::int32_t nItemID, std::int32_t nCount, bool bShowTips);

    // ---- the scene and its generated map
    virtual bool HasMapGenerator();
    // SceneManager.RandomGetWalkableTile away from the taken centres.
    virtual std::shared_ptr<TileMeshData::TileInfo> RandomGetWalkableTile(const std::vector<stage::Vector3>& taken);
    virtual void SetReCoverMap(bool bRecover);
    virtual bool IsAutoGenMap();
    // A ray against the obstacle layer (13, mask 8192) hits anything.
    virtual bool HasCollision(const stage::Vector3& origin, const stage::Vector3& direction, float fDistance);
    virtual stage::Vector3 RandomPosInRange(const stage::Vector3& pos, float fRadius, float fMinRadius);
    // The hand-placed points of an ordinary map (TableCommon.CheckMapPointIsMask).
    virtual void CheckHandPlacedMask(CMapInfo& record, const stage::Vector3& pos);
    // BigMinimapLogic: a first show and new weights.
    virtual void RefreshBigMinimap() {}

    // ---- world creatures and items (GameMain's creators); 0 when nothing was made
    virtual std::uint64_t CreateMonster(std::int32_t nMonsterID, float x, float z, float fAngle, bool bShowName,
                                        std::int32_t nPointIndex);
    virtual std::uint64_t CreateNpc(std::int32_t nNpcID, float x, float z, float fAngle, bool bTransport,
                                    bool bShowName, std::int32_t nPointIndex, std::int32_t nHideMapEnterID);
    virtual std::uint64_t CreateItem(std::int32_t nItemID, std::int32_t nCount, float x, float z, float fAngle,
                                     std::int32_t nPointIndex, bool bBox, float fProtectTime, bool bBossDropBox);
    virtual bool HasMonsterRow(std::int32_t nMonsterID);
    // The creature of that unique id shows its name.
    virtual void ShowBiologyName(std::uint64_t uOnlyID);
    // The point index of the map monster of that unique id, unless it was
    // restored from a saved point; none when there is no such monster.
    struct MapMonster {
        bool bOldMapPoint = false;
        std::int32_t nPointIndex = 0;
    };
    virtual std::optional<MapMonster> FindMapMonster(std::uint64_t uOnlyID);
    virtual void ClearID();

    // ---- boss drop boxes
    virtual std::shared_ptr<CItem> ItemOnPoint(std::int32_t nTileIndex);
    virtual void ClearBossDropBox();
    virtual void CheckBossDropItem();
    virtual void CreateEffect(std::uint32_t uEffectID, const stage::Vector3& pos);
    // LogicCommonNet.ReqCreateBossDropBox: request 52.
    virtual void ReqCreateBossDropBox(std::int32_t /*nTileIndex*/, std::int32_t /*nMapID*/) {}
    virtual float AutoPickDis();

    // ---- the fight managers and the battle result
    virtual bool NeedFightVersify() { return false; }
    virtual bool CanLoadMonster(std::int32_t /*nPointID*/, std::int32_t /*nNpcID*/) { return true; }
    virtual void ReqServerFightData(std::int32_t /*nPointID*/, std::int32_t /*nRowID*/, std::int32_t /*nMonsterID*/,
                                    std::int32_t /*nNpcID*/, std::int32_t /*nNpcType*/) {}
    virtual void ReqStartFight(std::int32_t /*nPointID*/, std::int32_t /*nRowID*/, std::int32_t /*nMonsterID*/,
                               std::int32_t /*nNpcID*/, std::int32_t /*nNpcType*/, bool /*bNeedMonster*/) {}
    // FightStartNet.UpdateFightInfo: remembered for the server's start.
    virtual void UpdateFightInfo(const CSceneMapPointPair* /*row*/, std::int32_t /*nBossID*/, bool /*bCanLoad*/,
                                 bool /*bBoss*/, bool /*bPaTaBoss*/) {}
    // GameMain.EnterFightMap.
    virtual void EnterFightMap(std::int32_t nType);
    // GameMainLogic.ShowBattleAnim (false).
    virtual void HideBattleAnim() {}
    virtual void LoadCut(const std::string& strName);
    virtual void SetVerifyWin(bool /*bWin*/) {}
    // DoneBattleLogic.ClearDropEquip and ClearDropItem.
    virtual void ClearBattleDrops();
    virtual void MarkBoomFight();
    virtual void SetDoneBattleType(std::int32_t nType);
    virtual void SetBeatenElement(std::uint64_t uOnlyID, std::int32_t nPointID);
    virtual std::int32_t RewardHero();
    // The id becomes the reward hero and DoneBattleLogic.CerateRewardHero runs.
    virtual void CreateRewardHero(std::int32_t nHeroID);
    virtual void AddDropEquip(std::int64_t lOnlyID);
    virtual void AddDropItem(std::int32_t nItemID, std::int32_t nCount);
    // LiveSkillLogic.AddDropFish: the fish's icon on the fishing page.
    virtual void AddDropFish(std::int32_t nItemID, std::int32_t nCount);
    // Fight.Phalanx's red side.
    virtual std::vector<RedMember> RedMembers() { return {}; }
    // GameQuestMgr.GetQuestCount.
    virtual std::int32_t GetQuestCount(std::int32_t nQuestID);
    // A floating tip (MessageTipsLogic).
    virtual void ShowTips(const std::string& strText);
};
