#pragma once
// The NPCs of the scene and what they do for the player. The registry drives
// every NPC each frame, lights their head-up displays as the main role comes
// near and reaps the killed after the pass. A touch on an NPC walks the main
// role up to it, or, once close, starts what the NPC's type calls for: the
// ask screen, a map plot, a dice gamble, an encounter or the task pool.
// CheckNpcAsk carries out an offer picked on the ask screen or in a
// dialogue; the operation kinds are dispatched through one table. The
// manager also keeps the map-point NPCs, answers the transport questions and
// finishes an NPC whose map point is used up. It calls the screens, the
// roster and the requests it needs itself; each screen call does nothing
// while that screen is not made. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "TervaloUtil/Records/CNpcEventInfo.h"
#include "TervaloUtil/Tables/eNpcOperate_OperateType.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CBiology;
class CNpc;
class CNpcOperatePair;
class CQuestPair;

class GameNpcMgr : public Singleton, public InstanceHolder<GameNpcMgr> {
public:
    // The head-up display radius around the main role.
    static constexpr float fRadiaus = 6.0f;
    static constexpr std::int32_t kOperateTypeCount = 55;

    GameNpcMgr() : Singleton(true) {}

    // ---- registry and frame
    std::shared_ptr<CNpc> Create(std::int32_t typeId, std::uint64_t uId, bool bNpcQuYu);
    // The map-point creator: an NPC of the table under a fresh unique
    // number, placed at (x, z) at height 0 with the angle as the up-angle
    // and kept as the map point's NPC; its number, 0 when nothing was made.
    std::uint64_t CreateNpc(std::int32_t nNpcID, float x, float z, float fAngle, bool bTransport, bool bShowName,
                            std::int32_t nPointIndex, bool bAreaNpc, std::int32_t nHideMapEnterID);
    // Registers an NPC made elsewhere (a kind of NPC of its own); false,
    // changing nothing, when its uid is registered already.
    bool Register(const std::shared_ptr<CNpc>& npc);
    std::shared_ptr<CNpc> Get(std::uint64_t uId) const;
    // The first NPC whose name equals the text without regard to case.
    std::shared_ptr<CNpc> Get(const std::string& strName) const;
    void RemoveNpc(std::uint64_t uId);
    void RemoveNpc(const std::shared_ptr<CNpc>& npc);
    std::int32_t GetNpcCount() const { return m_dicNpc.Count(); }
    const stage::OrderedMap<std::uint64_t, std::shared_ptr<CNpc>>& Npcs() const { return m_dicNpc; }
    void Update(float fTime, float fElsp);
    void UpdateHUDVisible(const stage::Vector3& vCheckPos, float fRadius);
    void OnChangeTaskState();
    void SetHide(bool bHide);
    void CleanUp(bool bNative);
    void ClearTemp() { m_nTmpTaskID = 0; }
    stage::Vector3 GetNpcPos(std::int32_t nId) const;
    // The quest marks are refreshed on the next update.
    void UpdateNpcQuest() { m_bUpdateNpcQuest = true; }

    // ---- talk and offers
    void TryTalkWithNpc(const std::shared_ptr<CBiology>& pNpc);
    // Where the main role walks to talk: in front of the NPC by five times
    // the role's interaction radius.
    static stage::Vector3 TalkWalkTarget(const stage::Vector3& at, const stage::Rotation& rot,
                                         float fInteractiveRadius);
    void CheckNpcDialog(const std::shared_ptr<CNpc>& pNpc);
    void CheckNpcDialogByID(std::int32_t nNpcID);
    void CheckNpcAsk(const CNpcEventInfo& pInfo, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void ReqGetRandEventHero(std::int32_t nEventID, std::uint64_t lNpcOnlyID);
    void StartMapFight(std::int32_t nNpcOpeID, std::int32_t nMapID);
    static bool IsNpcOpeShowCondition(const CNpcOperatePair* pPair);
    void CheckActiveStation(std::int32_t nStationID);
    void TryOpeAltar(const CNpcOperatePair& pPair, const std::shared_ptr<CNpc>& pNpc);
    void ClickAltar(const std::shared_ptr<CNpc>& pNpc);
    // The adventure price in nNeed; true when it is in silver.
    bool GetMapLevelNeedMoney(std::int32_t& nNeed) const;
    // The multiplier times the base price, in single precision, cut toward zero.
    static std::int32_t AdventurePrice(float fMultiplier, std::int32_t nBase);
    void ShowTalk(std::int32_t nTaskID, const std::shared_ptr<const CQuestPair>& pQuest);
    // The talk of a row the caller holds: the dialogue keeps the table's own
    // row (a copy without it), so the talk outlives the caller's.
    void ShowTalk(std::int32_t nTaskID, const CQuestPair& row);
    // The NPC dialogue or the NPC ask screen is shown.
    static bool IsNpcScreenShown();
    void CallCheckRequire(const std::shared_ptr<const CQuestPair>& pPair);
    void CallQuestProcess(const std::shared_ptr<const CQuestPair>& pPair);

    // Whether the operation kind has a handler (the others do nothing).
    static bool IsOperationDispatched(eNpcOperate_OperateType eType);

    // ---- map points, transport and finishing
    void DoneNpc(std::int32_t nPointIndex, bool bFight);
    void TransportCallBack(bool bPressOK);
    void TransportQiYuCallBack(bool bPressOK);
    void TransportHideCallBack(bool bPressOK);
    bool AddMapPointNpc(const std::shared_ptr<CNpc>& npc, std::int32_t nMapPointID);
    std::shared_ptr<CNpc> FindMapPointNpc(std::int32_t nMapPointID) const;
    void ClearPointNpc() { m_dicMapPointInfo.Clear(); }
    void UpdateMapPointNpcShow(const stage::OrderedMap<std::int32_t, bool>& dicNpc);

    const std::shared_ptr<CNpc>& HideMapEnter() const { return m_pHideMapEnter; }
    void HideMapEnter(const std::shared_ptr<CNpc>& npc) { m_pHideMapEnter = npc; }
    std::int32_t TmpTaskID() const { return m_nTmpTaskID; }
    bool NeedsQuestRefresh() const { return m_bUpdateNpcQuest; }
    bool LastHide() const { return sbHide; }

    // The map point an NPC stands for: its uid for an NPC of an old map
    // point, else its point index.
    static std::int32_t PointIdOf(const CNpc& npc);

private:
    using Handler = void (GameNpcMgr::*)(const CNpcOperatePair&, std::int32_t, const std::shared_ptr<CNpc>&);
    static const Handler* Handlers();

    void DoOperation(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void DoEvent(const CNpcEventInfo& pInfo, const std::shared_ptr<CNpc>& pNpc);
    void DoQuest(const CNpcEventInfo& pInfo);
    bool CostCheck(const CNpcOperatePair& row);
    void MonsterFight(const CNpcOperatePair& row, std::int32_t nMapPoint);
    void DefineTalk(const CNpcOperatePair& row);
    bool InSects(const CNpcOperatePair& row);

    void OpAsk(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpTaskPool(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpAddSects(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpLeaveSects(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpSkillSects(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpTaskSects(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpOfferSects(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpGive(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpTalk(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpSleep(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpHideAsk(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpMonster(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpMap(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpFight(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpStation(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpSlider(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpIntensify(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpMake(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpLiveSkill(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpRelive(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpFlyMap(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpAltar(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpDuBo(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpCloseDuBo(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpEventItem(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpAddItem(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpCart(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpCartShop(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpSecretGet(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpSecretPage(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void OpSecretShop(const CNpcOperatePair& row, std::int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    // The NPC's element removed from the map, or a log line without an NPC.
    void RemoveElement(const std::shared_ptr<CNpc>& pNpc, const char* at);
    // After every change of the registry: the next walk lists it again.
    void RegistryChanged();

    bool sbHide = false;
    std::vector<std::shared_ptr<CNpc>> beKills;
    // The frame's walk, kept from frame to frame while the registry stands.
    std::vector<std::shared_ptr<CNpc>> beUpdates;
    bool m_bPassStale = true;
    bool m_bWalking = false;
    stage::OrderedMap<std::uint64_t, std::shared_ptr<CNpc>> m_dicNpc;
    std::int32_t m_nTmpTaskID = 0;
    stage::OrderedMap<std::int32_t, std::shared_ptr<CNpc>> m_dicMapPointInfo;
    bool m_bUpdateNpcQuest = true;
    std::shared_ptr<CNpc> m_pHideMapEnter;
};
