#pragma once
// The game's answers to the NPC manager and the map plots: the roster's main
// hero and sects, the hero search requests and the material picker, the quest
// request, the shared world requests, the world map screen and its relive
// request, the battle formation's map request, the logic hub's fights and
// scene points, the town HUD's task pool and visit models, the bag's give
// mode, the screen switches, the bought VIP count, and the NPC ask and
// dialogue screens and their requests, the forging, making, shop and
// skill-secret screens. The escort carts and the battle result keep the
// base's answers until they land.

#include "Tervalo/Quests/NpcMgrHost.h"

class GameNpcMgrHost : public NpcMgrHost {
public:
    void ShowAskInfo(std::int32_t nNpcID, const std::shared_ptr<CNpc>& npc) override;
    void ShowAskOperation(const CNpcOperatePair& row, std::int32_t nNpcID, std::int32_t nTalkID, std::int32_t nPrice,
                          bool bSilver, bool bSectPoint) override;
    void HideAsk() override;
    void TrySlider(const CNpcOperatePair& row) override;
    void StartDuBoAnim(std::int32_t nOpeID, bool bBig) override;
    void ReqSleep(std::int32_t nOpeID) override;
    void ReqFlyMap(std::int32_t nOpeID) override;
    void ReqNpcOperation(std::int32_t nOpeID) override;
    void ShowQuestTalk(std::int32_t nTalkID, const std::shared_ptr<const CQuestPair>& quest, QuestCallBack onQuest,
                       OverCallBack onOver) override;
    void ShowMapPlot(std::int32_t nTalkID, OverCallBack onOver, bool bDuBo, bool bTrick) override;
    void SetDialogueClear(bool bClear) override;
    std::optional<MainHero> GetMainHero() override;
    bool HasHero(std::int32_t nHeroID) override;
    void JoinSects(std::int32_t nSectsID) override;
    void LeaveSects() override;
    void CheckSectsOffer() override;
    void ReqDuBoSpeEvent(std::int32_t nSpeEventID, std::int32_t nNpcID, bool bClose) override;
    void ReqNpcGiveMoney(std::int32_t nEventID, std::int32_t nNpcID, std::int32_t nOpeID) override;
    void ReqRandEventHero(std::int32_t nEventID) override;
    void SetCurNpcOnlyID(std::uint64_t uid) override;
    void StartShowEvent(std::int32_t nEventID, std::uint64_t uid) override;
    void ReqQuestProcess(std::int32_t nRowID) override;
    void ReqDelElement(std::uint64_t uid, std::int32_t nPointIndex, bool bCancel, bool bSend) override;
    void ReqFlyToMap(std::int32_t nMapID, bool bNewExploreMap) override;
    void ReqBindRelive(std::int32_t nStationID, std::int32_t nOpeID) override;
    void ReqEnterEctypeMap(std::int32_t nOpeID, std::int32_t nMapID) override;
    void ShowWorldMap(bool bStation, std::int32_t nID) override;
    void CreateMapPointBiology(std::int32_t nPointID, std::int32_t nMapID) override;
    void CheckClearAutoGenMapByte() override;
    std::int32_t GameState() override;
    void SetRandMonsterID(std::int32_t nRowID, std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss,
                          std::int32_t nNpcID, std::int32_t nNpcType, bool bTaskMonster,
                          std::int32_t nMapPointID) override;
    void SetMapPointID(std::int32_t nMapPointID, std::int32_t nBossID, std::int32_t nLimitCount, float fX,
                       float fY) override;
    void RemoveScenePoint(std::int32_t nPointIndex) override;
    bool OpenTaskPool() override;
    void CheckVisitModel() override;
    void ShowGive(std::int32_t nNpcID) override;
    bool ChangeTo(std::int32_t eFrom, std::int32_t eTo) override;
    // The forge on the tab the NPC names.
    void ShowEquip(std::int32_t eTab) override;
    // The making screen for the operation's making type.
    void SetCurLiveSkillType(std::int32_t nType) override;
    // The escort carts' opening check with its tips.
    bool CanOpenCart() override;
    std::int32_t BuyVIPCount() override;
    // The shelf the shop screen opens on.
    void SetShopType(std::int32_t eShelf) override;
    // The page the skill secret screen opens on.
    void SetSkillSecretShowType(std::int32_t nType) override;
    // The draw screen's page.
    void SetTenConShowType(std::int32_t nType) override;
    void ReturnMainCity() override;
    void ChangeMapBack() override;
};
