/*
 * Keeps selected requests until they are acknowledged and queues them again meanwhile.
 * InitServerData sets which numbers count, CheckPushCacheMsg stamps and stores a matching request,
 * and CheckPopCacheMsg removes it by that stamp. InitDelayTime has to give a delay before
 * CountReSendTime can do anything. One timer serves the whole cache, so all cached requests are
 * queued again together.
 */
#include "Utilites/Net/CacheMsg.h"

#include <string>
#include <utility>
#include <vector>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Core/KeptInstance.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// The re-send delay is measured again while it lies outside (0, 5] seconds.
constexpr float kMaxKeptDelaySeconds = 5.0f;
// A round trip of 200 ms gives a delay of 3.2 seconds. One of 2,500 ms gives 5.5, which is used
// for re-sending but lies outside the kept range, so the next call of InitDelayTime replaces it.
constexpr float kDelayMarginSeconds = 3.0f;

}  // namespace

CacheMsg& CacheMsg::Instance() {
    return KeptInstance<CacheMsg>::Get([](std::unique_ptr<CacheMsg>& made) {
        made = std::make_unique<CacheMsg>();
        ResetRegistry::Register(&CacheMsg::ResetInstance);
    });
}

void CacheMsg::ResetInstance() { KeptInstance<CacheMsg>::Reset(); }

void CacheMsg::InitServerData(std::string_view str) {
    m_lstNeedCacheMsg.Clear();
    if (str.empty()) return;
    for (const std::string_view part : stage::SplitView(str, GlobleConfig::SplitSymbol_Part())) {
        std::int32_t number = 0;
        if (!stage::TryParseInt32(part, number)) {
            DebugCustom::LogWarning("CacheMsg: the cached-number list holds a part that is not a number: \"" +
                                    std::string(part) + "\"");
            continue;
        }
        m_lstNeedCacheMsg.TryAdd(number, number);
    }
}

bool CacheMsg::IsCacheMsg(int nMsgType) const {
    return m_lstNeedCacheMsg.Count() > 0 && m_lstNeedCacheMsg.Find(nMsgType) != nullptr;
}

void CacheMsg::CheckPushCacheMsg(const std::shared_ptr<MsgBase>& pMsg) {
    if (pMsg && IsCacheMsg(pMsg->m_sMsgHead.m_stMsgType)) PushCacheMsg(pMsg);
}

// Replacing a request of the same number also drops its old index, so a late acknowledgement of
// the earlier one finds no match and the newer request stays.
void CacheMsg::PushCacheMsg(const std::shared_ptr<MsgBase>& pMsg) {
    if (!pMsg) return;
    pMsg->m_sMsgHead.uMsgServerSrc = static_cast<int16_t>(m_nCacheMsgIndex);
    m_dicCacheMsg.Set(static_cast<int>(pMsg->m_sMsgHead.m_stMsgType), pMsg);
    ++m_nCacheMsgIndex;
    // Index 30,000 is still handed out; the step to 30,001 wraps to 100.
    if (m_nCacheMsgIndex > nEnd) m_nCacheMsgIndex = nBegin;
    // A cached request lets a ping go out without the connection.
    MsgMgr::WakeIfMade();
}

void CacheMsg::CheckPopCacheMsg(int nSrcMsgIndex) {
    // A source field of -250 acknowledges index 250.
    if (nSrcMsgIndex <= -nBegin) PopCacheMsg(-nSrcMsgIndex);
}

void CacheMsg::PopCacheMsg(int nSrcMsgIndex) {
    // The walk only notes the number and the removal follows it, so the map does not change while
    // it is iterated. 0 stands for no match, and then the re-send timer runs on untouched.
    int found = 0;
    for (const auto& [number, msg] : m_dicCacheMsg) {
        if (msg && msg->m_sMsgHead.uMsgServerSrc == nSrcMsgIndex) {
            found = number;
            break;
        }
    }
    if (found <= 0) return;
    m_dicCacheMsg.Remove(found);
    m_fLastSendTime = 0.0f;
}

void CacheMsg::InitDelayTime(std::int64_t lPingTime) {
    if (m_fDelayTime > 0.0f && m_fDelayTime <= kMaxKeptDelaySeconds) return;
    const std::int64_t roundTrip = MsgMgr::NowMilliseconds() - lPingTime;
    m_fDelayTime = static_cast<float>(roundTrip) / 1000.0f + kDelayMarginSeconds;
}

// While this is false the time already counted is kept, so counting resumes where it stopped once
// the connection and the role are back.
bool CacheMsg::CanReSend() const {
    if (m_fDelayTime <= 0.0f) return false;
    IMsgMgrServices* services = MsgMgr::GetInstance().Services();
    if (services == nullptr || services->IsNotGame()) return false;
    if (!services->HasMainRole() || !services->IsDataLoaded()) return false;
    if (!MsgMgrInstance::GetInstance().CanSendMsg) return false;
    if (!NetworkUtility::IsConnected(0)) return false;
    return HaveCacheMsg();
}

void CacheMsg::CountReSendTime(float fDTime) {
    if (!CanReSend()) return;
    m_fLastSendTime += fDTime;
    if (m_fLastSendTime < m_fDelayTime) return;
    // The overrun is dropped, not carried into the next round.
    m_fLastSendTime = 0.0f;
    // Queueing does not change the cache, but the walk is taken from a copy
    // so that it stays valid whatever a queue hook does.
    std::vector<std::shared_ptr<MsgBase>> requests;
    requests.reserve(static_cast<std::size_t>(m_dicCacheMsg.Count()));
    for (const auto& [number, msg] : m_dicCacheMsg) requests.push_back(msg);
    MsgMgr& manager = MsgMgr::GetInstance();
    for (auto& request : requests) manager.InsertMsg(std::move(request), 0, false);
}

std::shared_ptr<MsgBase> CacheMsg::GetCacheMsg(int nMsgType) const {
    const std::shared_ptr<MsgBase>* found = m_dicCacheMsg.Find(nMsgType);
    return found != nullptr ? *found : nullptr;
}
