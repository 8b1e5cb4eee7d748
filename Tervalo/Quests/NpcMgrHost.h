#pragma once
// What the NPC manager and the map plots ask of the rest of the game: the
// NPC ask and dialogue screens and their requests, the roster's main hero
// and sects, the hero search and material picker, the world and battle
// requests, the logic hub's fights and map points, the town HUD, and the
// forging, making, shop and skill-secret screens. The base answers as a game
// without these parts (no main hero, nothing shown or sent); the game
// installs its own (NpcMgrHostSlot::Set), tests a recording double.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Utilites/Core/HostSlot.h"

class CNpc;
class CNpcOperatePair;
class CQuestPair;
class CTaskPair;

class NpcMgrHost {
public:
    // The dialogue's quest callback (CALLBackQuest) and its end callback
    // (CALLBackOver: the row the talk ended on, the quest row or none).
    using QuestCallBack = std::function<void(const std::shared_ptr<const CQuestPair>&)>;
    using OverCallBack =
        std::function<void(const std::shared_ptr<const CTaskPair>&, const std::shared_ptr<const CQuestPair>&)>;

    // The parts of the main hero the NPC operations read.
    struct MainHero {
        std::int32_t nLevel = 0;
        std::int32_t nSects = 0;
        // The first external-art slot (eSel_WaiGong); 0 for none.
        std::int64_t lWaiGong = 0;
        // The weapon slot's item id (slot 2); 0 for none.
        std::int32_t nWeaponItemID = 0;
    };

    virtual ~NpcMgrHost() = default;

    // ---- the NPC ask screen (NpcAskLogic) and its requests (NpcAskNet)
    virtual void ShowAskInfo(std::int32_t /*nNpcID*/, const std::shared_ptr<CNpc>& /*npc*/) {}
    virtual void ShowAskOperation(const CNpcOperatePair& /*row*/, std::int32_t /*nNpcID*/, std::int32_t /*nTalkID*/,
                                  std::int32_t /*nPrice*/, bool /*bSilver*/, bool /*bSectPoint*/) {}
    virtual void HideAsk() {}
    virtual void TrySlider(const CNpcOperatePair& /*row*/) {}
    virtual void StartDuBoAnim(std::int32_t /*nOpeID*/, bool /*bBig*/) {}
    virtual void ReqSleep(std::int32_t /*nOpeID*/) {}
    virtual void ReqFlyMap(std::int32_t /*nOpeID*/) {}
    virtual void ReqNpcOperation(std::int32_t /*nOpeID*/) {}

    // ---- the NPC dialogue (NpcChatDialogLogic)
    virtual void ShowQuestTalk(std::int32_t /*nTalkID*/, const std::shared_ptr<const CQuestPair>& /*quest*/,
                               QuestCallBack /*onQuest*/, OverCallBack /*onOver*/) {}
    virtual void ShowMapPlot(std::int32_t /*nTalkID*/, OverCallBack /*onOver*/, bool /*bDuBo*/, bool /*bTrick*/) {}
    // NpcChatDialogLogic.m_bIsClear.
    virtual void SetDialogueClear(bool /*bClear*/) {}

    // ---- the roster (GameHeroMgr, CHero)
    virtual std::optional<MainHero> GetMainHero() { return std::nullopt; }
    virtual bool HasHero(std::int32_t /*nHeroID*/) { return false; }
    virtual void JoinSects(std::int32_t /*nSectsID*/) {}
    virtual void LeaveSects() {}
    virtual void CheckSectsOffer() {}

    // ---- hero search (HeroSearchNet, HeroSearchData, SelMaterialLogic)
    virtual void ReqDuBoSpeEvent(std::int32_t /*nSpeEventID*/, std::int32_t /*nNpcID*/, bool /*bClose*/) {}
    virtual void ReqNpcGiveMoney(std::int32_t /*nEventID*/, std::int32_t /*nNpcID*/, std::int32_t /*nOpeID*/) {}
    virtual void ReqRandEventHero(std::int32_t /*nEventID*/) {}
    virtual void SetCurNpcOnlyID(std::uint64_t /*uid*/) {}
    virtual void StartShowEvent(std::int32_t /*nEventID*/, std::uint64_t /*uid*/) {}

    // ---- quests (TaskPoolNet)
    virtual void ReqQuestProcess(std::int32_t /*nRowID*/) {}

    // ---- the world and the battles
    // LogicCommonNet.ReqDelElement: the map element leaves the world and the
    // server is asked to remove it.
    virtual void ReqDelElement(std::uint64_t /*uid*/, std::int32_t /*nPointIndex*/, bool /*bCancel*/,
                               bool /*bSend*/) {}
    virtual void ReqFlyToMap(std::int32_t /*nMapID*/, bool /*bNewExploreMap*/) {}
    // WorldMapNet.ReqBindRelive.
    virtual void ReqBindRelive(std::int32_t /*nStationID*/, std::int32_t /*nOpeID*/) {}
    // HeroBattleNet.ReqEnterEctypeMap.
    virtual void ReqEnterEctypeMap(std::int32_t /*nOpeID*/, std::int32_t /*nMapID*/) {}
    // WorldMapLogic.ShowType.
    virtual void ShowWorldMap(bool /*bStation*/, std::int32_t /*nID*/) {}
    // TableCommon.CreateBiology of the map point on the map (no point record).
    virtual void CreateMapPointBiology(std::int32_t /*nPointID*/, std::int32_t /*nMapID*/) {}
    // LogicCommon.CheckClearAutoGenMapByte.
    virtual void CheckClearAutoGenMapByte() {}
    // DoneBattleLogic.ReturnMainCtiy and ChangeMap(false).
    virtual void ReturnMainCity() {}
    virtual void ChangeMapBack() {}
    // CartData.CanOpenCart(true, false).
    virtual bool CanOpenCart() { return false; }
    // The game state (GameMain.eGameState).
    virtual std::int32_t GameState() { return 0; }

    // ---- the logic hub (GameLogicManager)
    virtual void SetRandMonsterID(std::int32_t /*nRowID*/, std::int32_t /*nMonsterID*/, bool /*bBoss*/,
                                  bool /*bPaTaBoss*/, std::int32_t /*nNpcID*/, std::int32_t /*nNpcType*/,
                                  bool /*bTaskMonster*/, std::int32_t /*nMapPointID*/) {}
    virtual void SetMapPointID(std::int32_t /*nMapPointID*/, std::int32_t /*nBossID*/, std::int32_t /*nLimitCount*/,
                               float /*fX*/, float /*fY*/) {}
    virtual void RemoveScenePoint(std::int32_t /*nPointIndex*/) {}

    // ---- screens
    // GameMainLogic: the task pool button, and the visit models refreshed;
    // false without the town HUD.
    virtual bool OpenTaskPool() { return false; }
    virtual void CheckVisitModel() {}
    // StoreLogic.ShowGive.
    virtual void ShowGive(std::int32_t /*nNpcID*/) {}
    // AllUIDefines.ChangeTo; false without the screen registry.
    virtual bool ChangeTo(std::int32_t /*eFrom*/, std::int32_t /*eTo*/) { return false; }
    // EquipLogic.ShowEquip of the tab.
    virtual void ShowEquip(std::int32_t /*eTab*/) {}
    // LiveSkillExLogic.SetCurLiveSkillType.
    virtual void SetCurLiveSkillType(std::int32_t /*nType*/) {}
    // ShopLogic.CurShopType.
    virtual void SetShopType(std::int32_t /*eShelf*/) {}
    // TenConSkillLogic.CurShowType and SkillSecretLogic.CurShowType.
    virtual void SetTenConShowType(std::int32_t /*nType*/) {}
    virtual void SetSkillSecretShowType(std::int32_t /*nType*/) {}
    // VPRcLogic.BuyVIPCount.
    virtual std::int32_t BuyVIPCount() { return 0; }
    // MessageTipsLogic.ShowTips; the base hands it to the shared helpers.
    virtual void ShowTips(const std::string& strText);
};

using NpcMgrHostSlot = HostSlot<NpcMgrHost>;
