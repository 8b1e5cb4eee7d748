#pragma once
// What the requests and replies of the features share that needs nothing
// above this folder: a new request of a message class and its queueing, the
// world-map row of a map, the game-state check and the game's world answers
// (LogicCommonNet::World). The main role's parts are
// Tervalo/World/LogicCommonNetWorldSupport.h.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

namespace worldnet {

inline std::shared_ptr<const CWorldMapCfgPair> MapRow(std::int32_t nMapID) {
    const std::shared_ptr<CWorldMapCfgTable>& maps = CWorldMapCfgTable::Instance();
    return maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
}

// The game state is one of these.
inline bool StateIsOneOf(std::initializer_list<GameState::eGameState> states) {
    const GameState::eGameState now = GameState::GetInstance().GetGameState();
    for (const GameState::eGameState s : states)
        if (s == now) return true;
    return false;
}

// Asks the screen or manager of that world answer, when the game filled it.
template <class F, class... A>
void Answer(HubRow<F> LogicCommonNet::WorldAnswers::*answer, A... args) {
    if (const HubRow<F>& f = LogicCommonNet::World().*answer) f(args...);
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
