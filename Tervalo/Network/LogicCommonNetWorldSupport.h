#pragma once
// What the world requests and replies of LogicCommonNet share: the main
// role, the world-map row of a map, the position log at the role, the
// game's world answers and the queueing of a request.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

namespace worldnet {

inline std::shared_ptr<CMainRole> Role() { return GameMain::MainPlayer(); }

inline std::shared_ptr<const CWorldMapCfgPair> MapRow(std::int32_t nMapID) {
    const std::shared_ptr<CWorldMapCfgTable>& maps = CWorldMapCfgTable::Instance();
    return maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
}

inline stage::Vector3 RolePos() {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetPos() : stage::Vector3{0.0f, 0.0f, 0.0f};
}

// The game state is one of these.
inline bool StateIsOneOf(std::initializer_list<GameState::eGameState> states) {
    const GameState::eGameState now = GameState::GetInstance().GetGameState();
    for (const GameState::eGameState s : states)
        if (s == now) return true;
    return false;
}

// A position log entry at the role's position.
inline void LogAtRole(const std::string& strInfo) { LogicCommonNet::ReqChangeMainRolePos(strInfo, RolePos()); }

// Asks the screen or manager of that world answer, when the game filled it.
template <class F, class... A>
void Answer(std::function<F> LogicCommonNet::WorldAnswers::*answer, A... args) {
    if (const std::function<F>& f = LogicCommonNet::World().*answer) f(args...);
}

template <class M>
std::unique_ptr<M> NewRequest() {
    return NetworkUtility::CreateMsg<M>(M::kMsgType);
}

template <class M>
void Send(std::unique_ptr<M> msg) {
    if (msg) MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

}  // namespace worldnet
