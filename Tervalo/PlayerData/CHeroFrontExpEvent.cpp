/*
 * Keeps a hero's coming events keyed by their index and converts the whole queue to and from the
 * server record and the stream. Server events enter through AddExpEvent, stored ones through
 * CHeroExperience::Read1, which reads exactly what its Write1 wrote.
 */
#include "Tervalo/PlayerData/CHeroFrontExpEvent.h"

#include "Utilites/Streams/StreamCounts.h"
#include "Tervalo/Records/S_HeroFrontExpEvent.h"

namespace {
// The smallest event: eight fixed values and an empty reward list.
constexpr std::int64_t kEventBytes = 4 + 8 + 4 + 4 + 4 + 4 + 4 + 1 + 4;
}  // namespace

void CHeroFrontExpEvent::SetServerData(const S_HeroFrontExpEvent& info) {
    m_lHeroOnlyID = info.lHeroOnlyID;
    m_bOver = info.bOver;
    m_dicFrontEvent.Clear();
    for (const S_HeroExperience& event : info.lstFrontEvent) AddExpEvent(&event);
}

void CHeroFrontExpEvent::InitData(const CHeroFrontExpEvent* info) {
    if (info != nullptr) *this = *info;
}

void CHeroFrontExpEvent::AddExpEvent(const S_HeroExperience* pInfo) {
    // The first event under an index wins here, whether it came from an earlier call or from the
    // same server list.
    if (pInfo == nullptr || m_dicFrontEvent.ContainsKey(pInfo->nIndex)) return;
    CHeroExperience event;
    event.SetServerData(*pInfo);
    m_dicFrontEvent.Set(pInfo->nIndex, std::move(event));
}

void CHeroFrontExpEvent::Write1(StreamWrapper& s) const {
    s.WriteLong(m_lHeroOnlyID);
    s.WriteByte(m_bOver ? 1 : 0);
    s.WriteInt(m_dicFrontEvent.Count());
    for (const auto& [index, event] : m_dicFrontEvent) event.Write1(s);
}

bool CHeroFrontExpEvent::Read1(StreamWrapper& s) {
    s.ReadLong(m_lHeroOnlyID);
    std::uint8_t over = 0;
    s.ReadByte(over);
    m_bOver = over != 0;
    m_dicFrontEvent.Clear();
    const std::int32_t n = s.ReadInt();
    // Each event needs at least 37 bytes, so a count of 2 asks for 74. The queue is already empty
    // when the count is refused.
    if (!StreamCounts::Fits(s, n, kEventBytes, "CHeroFrontExpEvent events")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        CHeroExperience event;
        if (!event.Read1(s)) return false;
        // The key is read from the event being moved; a plain integer keeps its value through the
        // move. A repeated index in the stream keeps the last event.
        m_dicFrontEvent.Set(event.m_nIndex, std::move(event));
    }
    return !s.Failed();
}

void S_HeroFrontExpEvent::InitLocalData(const CHeroFrontExpEvent* obj) {
    if (obj == nullptr) return;
    lHeroOnlyID = obj->m_lHeroOnlyID;
    bOver = obj->m_bOver;
    lstFrontEvent.clear();
    for (const auto& [index, event] : obj->m_dicFrontEvent) lstFrontEvent.emplace_back().InitLocalData(&event);
}
