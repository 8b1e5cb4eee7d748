/*
 * Builds and sends the battle result request, and keeps the verification key current in requests
 * that wait in the message cache. The result is gathered from the shared game state, the
 * verification manager's key and the hero HP still to be synchronised. The single instance is made
 * on demand and also serves as the receiver when the reply handlers are registered.
 */
#include "Tervalo/ServerFight/DoneBattleNet.h"

#include <memory>

#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqBattleResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify1.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx1.h"
#include "Tervalo/Messages/Routes/DoneBattleNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetRequest.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<DoneBattleNet>& DoneBattleSlot() {
    static std::unique_ptr<DoneBattleNet> instance;
    return instance;
}

}  // namespace

DoneBattleNet& DoneBattleNet::Instance() {
    auto& slot = DoneBattleSlot();
    // A reset empties the slot, so the next call makes a fresh instance with its battle flag off
    // and registers the reset again.
    if (!slot) {
        slot = std::make_unique<DoneBattleNet>();
        ResetRegistry::Register(&DoneBattleNet::ResetInstance);
    }
    return *slot;
}

void DoneBattleNet::ResetInstance() { DoneBattleSlot().reset(); }

void DoneBattleNet::InstallReplies() {
    DoneBattleNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance());
}

void DoneBattleNet::CheckFightKey() {
    const std::int64_t key = FightVerifyMgr::Instance().GetKey();
    CacheMsg& cache = CacheMsg::Instance();
    // The cast yields null when the cache has no message of this type, and the block is skipped.
    // The first three types keep the key inside sData, the last two directly in the message.
    if (auto m = std::dynamic_pointer_cast<Msg_C_S_ReqFightVersify>(cache.GetCacheMsg(Msg_C_S_ReqFightVersify::kMsgType))) {
        if (m->sData.lKey != key) m->sData.lKey = key;
    }
    if (auto m = std::dynamic_pointer_cast<Msg_C_S_ReqFightVersifyEx>(
            cache.GetCacheMsg(Msg_C_S_ReqFightVersifyEx::kMsgType))) {
        if (m->sData.lKey != key) m->sData.lKey = key;
    }
    if (auto m = std::dynamic_pointer_cast<Msg_C_S_ReqFightVersifyEx1>(
            cache.GetCacheMsg(Msg_C_S_ReqFightVersifyEx1::kMsgType))) {
        if (m->sData.lKey != key) m->sData.lKey = key;
    }
    if (auto m = std::dynamic_pointer_cast<Msg_C_S_ReqFightVersify1>(
            cache.GetCacheMsg(Msg_C_S_ReqFightVersify1::kMsgType))) {
        if (m->lKey != key) m->lKey = key;
    }
    if (auto m = std::dynamic_pointer_cast<Msg_C_S_ReqBattleResult>(cache.GetCacheMsg(Msg_C_S_ReqBattleResult::kMsgType))) {
        if (m->lKey != key) m->lKey = key;
    }
}

// ---- results ----------------------------------------------------------------------------------

void DoneBattleNet::ReqBatleResult(std::int32_t nElementPointID, bool bBoomFight) {
    m_bIsReqBattle = false;
    LogicCommonNet::IsLock(true);
    auto msg = worldnet::NewRequest<Msg_C_S_ReqBattleResult>();
    if (!msg) return;
    const GameState& shared = GameState::GetInstance();
    msg->bStartBoom = bBoomFight;
    const auto row = worldnet::MapRow(shared.LastFlyMapID());
    // A map without a row is treated like a main city; in both cases a speed fight is needed too.
    msg->bCityFight = (row == nullptr || row->IsMainCity()) && LogicCommon::GetInstance().IsSpeedFight();
    for (const auto& [monsterID, count] : shared.CurBattleRival()) {
        // Counts are written out as repeated ids: 101 with count 2 and 205 with count 1 become
        // 101, 101, 205. A count of 0 adds nothing.
        for (std::int32_t i = 0; i < count; ++i) msg->lstMonsterIDs.push_back(monsterID);
    }
    msg->nElementPointID = nElementPointID;
    msg->nDiff = shared.CurSceneMapPointID();
    msg->lKey = FightVerifyMgr::Instance().GetKey();
    for (const auto& [id, hp] : GameHeroMgr::Instance().WaitSynHeroHP()) msg->dicHeroHP.Set(id, hp);
    // The message is given away here, so every field must be set before this line.
    worldnet::Send(std::move(msg));
}

