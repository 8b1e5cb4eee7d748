#pragma once
// What the NPCs ask of the game above them: the NPC manager's talk and
// transport callbacks, the quest manager's mark kind, the world requests
// of a transport point, the return to the main town, the adventure kind,
// the main role's special events and hidden-map stay, and the message box.
// The base answers as a game without quests, events or server; its box is
// the game-wide message box when one is loaded. The game installs its own
// (CNpc::SetHost), tests a double.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CNpc;

class NpcHost {
public:
    using BoxCallBack = std::function<void(bool bPress)>;

    virtual ~NpcHost() = default;

    // ---- the NPC manager
    // GameNpcMgr.TryTalkWithNpc: opens the NPC's dialog within the dialog
    // radius, else walks the main role towards it.
    virtual void TryTalkWithNpc(const std::shared_ptr<CNpc>& /*npc*/) {}
    // GameNpcMgr.HideMapEnter: the exit NPC of the hidden map the role is in.
    virtual void HideMapEnter(const std::shared_ptr<CNpc>& /*npc*/) {}
    // The transport boxes' answers: on to the next map (or home), back out of
    // the hidden map, out of the adventure map.
    virtual void TransportCallBack(bool /*bPress*/) {}
    virtual void TransportHideCallBack(bool /*bPress*/) {}
    virtual void TransportQiYuCallBack(bool /*bPress*/) {}

    // ---- quests
    // GameQuestMgr.GetQuestOpeType: the NPC's quest-mark kind (eNPCTipsType).
    virtual std::int32_t GetQuestOpeType(std::int32_t /*nNpcId*/) { return 0; }

    // ---- world and game flow
    // LogicCommonNet.ReqDelElement: the server removes the map point's element.
    virtual void ReqDelElement(std::uint64_t /*uid*/, std::int32_t /*nPointIndex*/, std::int32_t /*nType*/,
                               bool /*bNeedSend*/) {}
    // LogicCommonNet.ReqFlyToMap: request 46, the flight to the map (the flag
    // marks a new exploration map).
    virtual void ReqFlyToMap(std::int32_t /*nMapId*/, bool /*bNewExploreMap*/) {}
    // GameMain.EnterMainCity.
    virtual void EnterMainCity(bool /*bForce*/, bool /*bLoad*/) {}
    // LogicCommon.IsMainCityAdventure: the current adventure returns to town.
    virtual bool IsMainCityAdventure() { return false; }

    // ---- the main role's special events and hidden maps
    // CMainRole.GetSpeEventIDByType: the held special event of the kind; 0 for none.
    virtual std::int32_t GetSpeEventIDByType(std::int32_t /*nType*/) { return 0; }
    // CMainRole.IsSpeEventHideMapID: the held hidden-map event belongs to the map.
    virtual bool IsSpeEventHideMapID(std::int32_t /*nMapId*/) { return false; }
    // CMainRole.IsInHideMap.
    virtual bool IsInHideMap() { return false; }
    // CMainRole.GetEventMapID: the map the hidden map was entered from.
    virtual std::int32_t GetEventMapID() { return 0; }

    // ---- UI
    // MessageBoxLogic.Show; nothing without the box.
    virtual void ShowMessageBox(const std::string& strTitle, const std::string& strText, BoxCallBack callback,
                                std::int32_t eType);
};
