#pragma once
// The game rules that read several tables together with the player's state:
// drop rolls, the random market item, the shop index, the recharge rows, hero
// level gains, item needs, NPC operations and quest offers, gifts to quest
// NPCs, dialogue texts and the start-up preloading. The player view and the
// services of the layers above are installed at start-up.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HaldenEngine/DataWeight.h"
#include "Fight/enumFightingLV2.h"
#include "Stage/runtime/OrderedMap.h"
#include "TervaloUtil/Common/ColliderVerdictMemo.h"
#include "TervaloUtil/Common/TableCommonPlayer.h"
#include "TervaloUtil/Common/TableCommonPreloader.h"
#include "TervaloUtil/Common/TableCommonServices.h"
#include "TervaloUtil/Records/CNpcEventInfo.h"

class CDiamondPair;
class CDropItemPair;
struct CDropItemElement;
class CHero_XueWeiPair;
class CItemPair;
class CMapPointPair;
class CNpcOperatePair;
class CNpcPair;
class CQuestPair;
class CRequirementPair;
class CSceneMapPointPair;
class CShopPair;
class CSkillPair;
class CTaskPair;
class CWorldMapAreaCfgPair;
class CWorldMapCfgPair;

class TableCommon {
public:
    using DropRoll = std::vector<const CDropItemElement*>;
    using EventList = std::vector<const CNpcEventInfo*>;
    using NeedItems = stage::OrderedMap<std::int32_t, std::int32_t>;
    using MapPointList = std::vector<std::shared_ptr<const CMapPointPair>>;

    static TableCommon& Instance();
    // Tests only: a fresh instance with the neutral player view and services.
    static void ResetInstance();

    void SetPlayer(std::unique_ptr<TableCommonPlayer> player);
    void SetServices(std::unique_ptr<TableCommonServices> services);
    void SetPreloader(std::unique_ptr<TableCommonPreloader> preloader);
    // The game has installed its player view / services (the bases stand in until then).
    bool PlayerInstalled() const { return m_bPlayerInstalled; }
    bool ServicesInstalled() const { return m_bServicesInstalled; }
    const TableCommonPlayer& Player() const { return *m_player; }

    // ---- drops: the elements are the table's own, read-only ----
    DropRoll GetRandDropItem(const CDropItemPair* pair) const;
    // Empty when the row is missing.
    std::optional<DropRoll> GetRandDropItem(std::int32_t nDropID) const;
    // The rolls joined in list order; empty when the list is empty or no row exists.
    std::optional<DropRoll> GetDropItem(const std::vector<std::int32_t>& lstDrop) const;
    std::optional<DropRoll> GetDropItem(const CSceneMapPointPair* pair) const;
    // Item number to count; empty for a null point, an empty list or no draw.
    NeedItems GetLiLianDropItem(const CSceneMapPointPair* pair) const;

    // ---- market ----
    std::shared_ptr<const CItemPair> RandMarketItem(std::int32_t eType, bool bMoney) const;

    // ---- shops ----
    void InitShop();
    std::int32_t GetShopItemCount(std::int32_t eShopType);
    std::int32_t GetBuyShopHeroCount();
    void GetBuyShopHeroID(std::vector<std::int32_t>& lstID);
    std::shared_ptr<const CShopPair> GetShopPairByMatterID(std::int32_t eShopType, std::int32_t nMatterID);

    // ---- recharge rows ----
    std::int32_t GetExperienceMaxCount() const;
    std::shared_ptr<const CDiamondPair> GetDiamondPairByIndex(std::int32_t nIndex, bool bDirectShow) const;
    static bool IsShowDiamond(const CDiamondPair* pair, bool bDirectShow);
    bool IsBuyVip(std::int32_t nVipLevel) const;
    std::int32_t GetRecoverVipCount() const;

    // ---- hero levels and item needs ----
    std::int32_t GetCanAddHeroLevel(std::int64_t nHeroOnlyID, std::int64_t nAddExp) const;
    std::string GetNeedItemInfo(const CHero_XueWeiPair* pair) const;
    std::string GetNeedItemInfo(const NeedItems& dicNeedItem) const;

    // ---- NPCs and quests ----
    std::vector<std::int32_t> GetBuildBindNpc(std::int32_t nBuildID) const;
    // Empty for a null argument or no main hero; the entries are the row's own.
    std::optional<EventList> GetEventInfo(const CNpcPair* pair) const;
    std::optional<EventList> GetEventInfo(const CNpcOperatePair* pair) const;
    std::optional<std::vector<CNpcEventInfo>> GetNpcQuest(std::int32_t nNpcID) const;
    std::shared_ptr<const CQuestPair> RandSectsQuest(std::int32_t nNpcID) const;
    bool CheckRequire(const CQuestPair* pQuestPair) const;
    bool CheckRequire(std::int32_t nID) const;
    bool CheckGiveItem(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount);
    std::string GetTalk(const CTaskPair* pPair) const;

    // ---- maps ----
    // The row's own difficulty list when it has one (read-only), else a new list; null as the rules say.
    std::shared_ptr<const std::vector<std::int32_t>> GetRandMap(std::int32_t nMapID) const;
    std::vector<std::int32_t> GetRandMonsterLevel(std::int32_t nMapID, bool bRandMap) const;
    static std::int32_t RandMonsterMaxLevel(const CWorldMapCfgPair* pair);
    bool IsUnLock(const CWorldMapAreaCfgPair* pair) const;
    std::int32_t GetRecommendMapID(const std::vector<std::shared_ptr<const CWorldMapAreaCfgPair>>& lstMap,
                                   std::int32_t nCurMapAreaID) const;
    bool IsPassMapArena(std::int32_t nMapArenaMapID) const;
    bool IsPassMapArena(const CWorldMapAreaCfgPair* pPair) const;

    // ---- map points and colliders ----
    // The rows of the map's scene in table order (the rows are the table's
    // own); with bCanDone and a role with data, done points, points whose
    // pre-point is not done and navigation points are left out. Null for a
    // map id below 1, a missing world-map row or a scene id below 1.
    std::shared_ptr<MapPointList> GetListMapPoint(std::int32_t nMapID, bool bCanDone) const;
    // Whether the role may pass the map collider; a refusal gives the row's
    // text. True for a missing table or row.
    bool IsCanPassCollider(std::int32_t nID, std::string& strText) const;
    // The same verdict, kept in memo while what it read stands (ColliderVerdictMemo.h).
    bool IsCanPassCollider(std::int32_t nID, std::string& strText, ColliderVerdictMemo& memo) const;
    // Whether a kept verdict still stands: its table and row index are the
    // same and, for a timed row, the clock is in the same unit of 600.
    bool ColliderVerdictStands(const ColliderVerdictMemo& memo) const;

    // ---- skills ----
    // The skill's added attribute at its level (next level with bNext), as
    // an int32 truncated toward zero and saturated, plus the trick's part.
    std::int32_t GetExtraAddPro(const CSkillPair* pair, std::int32_t nSkillLevel, std::int32_t nProIndex, bool bNext,
                                const NeedItems* dicTrickPro) const;
    static std::string GetTrickAddProInfo(const CSkillPair*, const std::vector<std::int32_t>&, bool, bool) { return {}; }
    static std::int32_t GetTrickValueByType(const CSkillPair*, std::int32_t, const std::vector<std::int32_t>&) { return 0; }
    std::string GetSpeWeaponAddProInfo(const CSkillPair* pair, bool bConActive, bool bOneLine) const;
    stage::OrderedMap<enumFightingLV2, DataWeight::SingleUnion> GetLV2(std::int64_t nSkillID,
                                                                      std::string_view strBufferType) const;

    // ---- stations ----
    bool IsActive(std::int32_t nID) const;

    // ---- preloading ----
    void ParseData();
    void PreLoadResource();
    void OnPreloadObjectLoaded();
    void CalcLoadPercent();
    std::int32_t LoadedCount() const { return iCount; }

private:
    TableCommon();
    std::optional<EventList> FilterEvents(const std::vector<CNpcEventInfo>& entries, bool bSubMenu) const;
    bool PassNpcRules(const CNpcOperatePair& ope) const;
    bool PassSectRules(const CNpcOperatePair& ope, std::int32_t sect, bool bSubMenu) const;
    std::int32_t RequireValue(const CRequirementPair& req, bool& bKnown) const;

    std::unique_ptr<TableCommonPlayer> m_player;
    bool m_bPlayerInstalled = false;
    bool m_bServicesInstalled = false;
    std::unique_ptr<TableCommonServices> m_services;
    std::unique_ptr<TableCommonPreloader> m_preloader;
    // The feature version the shop index was built with.
    std::int32_t m_nShopVersion = 0;
    std::int32_t iCount = 0;
};
