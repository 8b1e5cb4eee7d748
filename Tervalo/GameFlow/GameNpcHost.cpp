/*
 * Passes the NPCs' questions and requests on to the manager, network helper or main role that owns
 * them, and holds no state. The questions about special events and hidden maps need a main role:
 * they fetch it anew on each call and answer 0 or false while there is none, so they can be asked
 * before a role exists. The remaining calls go straight to a singleton or a static request.
 */
#include "Tervalo/GameFlow/GameNpcHost.h"

#include <memory>

#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"

void GameNpcHost::ReqFlyToMap(std::int32_t nMapId, bool bNewExploreMap) {
    LogicCommonNet::ReqFlyToMap(nMapId, bNewExploreMap);
}

void GameNpcHost::ReqDelElement(std::uint64_t uid, std::int32_t nPointIndex, std::int32_t nType, bool bNeedSend) {
    // The request takes a signed id and a bool. The cast keeps the uid's 64 bits, and every
    // non-zero nType becomes true, so types 1 and 2 give the same argument.
    LogicCommonNet::ReqDelElement(static_cast<std::int64_t>(uid), nPointIndex, nType != 0, bNeedSend);
}

void GameNpcHost::EnterMainCity(bool bForce, bool bLoad) { GameMain::GetInstance().EnterMainCity(bForce, bLoad); }

bool GameNpcHost::IsMainCityAdventure() { return LogicCommon::GetInstance().IsMainCityAdventure(); }

std::int32_t GameNpcHost::GetSpeEventIDByType(std::int32_t nType) {
    // The local shared pointer keeps the role alive until the call returns. A role that itself
    // answers 0 looks the same to the caller as no role.
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetSpeEventIDByType(static_cast<eEventSpe_SpeEventType>(nType)) : 0;
}

bool GameNpcHost::IsSpeEventHideMapID(std::int32_t nMapId) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    // The role is tested first, so a missing role ends the expression before the pointer is used.
    return role && role->IsSpeEventHideMapID(nMapId);
}

bool GameNpcHost::IsInHideMap() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role && role->IsInHideMap();
}

std::int32_t GameNpcHost::GetEventMapID() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetEventMapID() : 0;
}

std::int32_t GameNpcHost::GetQuestOpeType(std::int32_t nNpcId) {
    return GameQuestMgr::GetInstance().GetQuestOpeType(nNpcId);
}

void GameNpcHost::TryTalkWithNpc(const std::shared_ptr<CNpc>& npc) { GameNpcMgr::GetInstance().TryTalkWithNpc(npc); }

void GameNpcHost::HideMapEnter(const std::shared_ptr<CNpc>& npc) { GameNpcMgr::GetInstance().HideMapEnter(npc); }

void GameNpcHost::TransportCallBack(bool bPress) { GameNpcMgr::GetInstance().TransportCallBack(bPress); }

void GameNpcHost::TransportHideCallBack(bool bPress) { GameNpcMgr::GetInstance().TransportHideCallBack(bPress); }

void GameNpcHost::TransportQiYuCallBack(bool bPress) { GameNpcMgr::GetInstance().TransportQiYuCallBack(bPress); }
