/*
 * Answers the message layer's questions from the message catalogue and the current game state.
 * InstallCallBacks hands the other functions over as plain callbacks, so they keep what they share
 * in statics. The state filter reads the ping time that NetworkWiring's ping-sent callback writes.
 */
#include "Tervalo/Network/NetworkHelper.h"

#include <utility>

#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Messages/MsgCatalogue.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Core/ResetRegistry.h"

void NetworkHelper::RegisterProcessMsg() {
    for (const int number : MsgCatalogue::RegisteredNumbers()) {
        const MsgCatalogueEntry* entry = MsgCatalogue::Find(number);
        if (entry == nullptr) continue;
        const NetworkMsg::RawMaker createRaw = NetworkMsg::RawMakerOf(number);
        // The handler copies the entry pointer, not the entry, so the catalogue's entry must
        // outlive the registration.
        NetworkUtility::AddProcessMsg(number, [entry, createRaw](std::span<const std::uint8_t> p, int nType) {
            return NetworkUtility::DoProcessMsg(p, nType, entry->className, createRaw);
        });
    }
}

bool NetworkHelper::CanDoProcessMsg(int nMsgType) {
    // Cleared first so that the ping's early return also leaves false here, not the verdict on the
    // message before.
    s_bTempCanUse = false;
    if (nMsgType == kPingMsgType) {
        CacheMsg::Instance().InitDelayTime(s_lPingTime);
        return false;
    }
    const int state = GameState::GetInstance().GetGameState();
    s_bTempCanUse = MsgCatalogue::PassesStateFilter(nMsgType, state);
    return s_bTempCanUse;
}

bool NetworkHelper::IsJasonMsg(int nMsgType) { return MsgCatalogue::IsJasonMsg(nMsgType); }

void NetworkHelper::CheckCacheMsg(int nSrcIndex) {
    // Only a negative index is passed on: -1 reaches the cache, while 0 or 5 does nothing.
    if (nSrcIndex < 0) CacheMsg::Instance().CheckPopCacheMsg(nSrcIndex);
}

void NetworkHelper::InstallCallBacks() {
    NetworkUtility::SetCanDoProcessCallBack(&NetworkHelper::CanDoProcessMsg);
    NetworkUtility::SetRegisterProcessMsgCallBack(&NetworkHelper::RegisterProcessMsg);
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    NetworkUtility::SetIsJsonMsgCallBack(&NetworkHelper::IsJasonMsg);
    NetworkUtility::SetCheckCacheMsgCallBack(&NetworkHelper::CheckCacheMsg);
}

void NetworkHelper::ResetToDefaults() {
    s_bTempCanUse = false;
    s_lPingTime = 0;
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kNetworkHelperStandingReset = ResetRegistry::Standing(&NetworkHelper::ResetToDefaults);
