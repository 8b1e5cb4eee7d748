#pragma once
// The game's answers to the NPCs: the main role's special events and hidden
// maps are the role's own, the return to town is GameMain's, the adventure's
// return to town is the shared helpers' flag, and the flight to a hidden map
// (request 46) and the map-element delete (request 49) are the shared world
// requests'; the quest marks are the quest manager's; the talk, hidden-map
// and transport callbacks are the NPC manager's. The message box is the
// base's game-wide box.

#include "Tervalo/Creatures/NpcHost.h"

class GameNpcHost : public NpcHost {
public:
    void TryTalkWithNpc(const std::shared_ptr<CNpc>& npc) override;
    void HideMapEnter(const std::shared_ptr<CNpc>& npc) override;
    void TransportCallBack(bool bPress) override;
    void TransportHideCallBack(bool bPress) override;
    void TransportQiYuCallBack(bool bPress) override;
    void ReqFlyToMap(std::int32_t nMapId, bool bNewExploreMap) override;
    void ReqDelElement(std::uint64_t uid, std::int32_t nPointIndex, std::int32_t nType, bool bNeedSend) override;
    void EnterMainCity(bool bForce, bool bLoad) override;
    bool IsMainCityAdventure() override;
    std::int32_t GetSpeEventIDByType(std::int32_t nType) override;
    bool IsSpeEventHideMapID(std::int32_t nMapId) override;
    bool IsInHideMap() override;
    std::int32_t GetEventMapID() override;
    std::int32_t GetQuestOpeType(std::int32_t nNpcId) override;
};
