/*
 * Carries one experience event between the server record, the object held in memory and the
 * stream. SetServerData and S_HeroExperience::InitLocalData are mirror copies, and Write1 and
 * Read1 must walk the fields in the same order, since the stream holds bare values without tags.
 * Both copies empty the reward list first, so a repeated call replaces rewards instead of adding
 * to them.
 */
#include "Tervalo/PlayerData/CHeroExperience.h"

#include "Utilites/Streams/StreamCounts.h"
#include "Tervalo/Records/S_HeroExperience.h"

namespace {
// Bytes counted for each reward when the stored count is checked: 5 rewards need 60.
constexpr std::int64_t kRewardBytes = 12;
}  // namespace

void CHeroExperience::SetServerData(const S_HeroExperience& info) {
    m_nEventID = info.nEventID;
    m_lStartTime = info.lStartTime;
    m_eHeroEventType = info.eHeroEventType;
    m_nMonsterID = info.nMonsterID;
    m_nDecHP = info.nDecHP;
    lstRewardItem.clear();
    for (const S_ExperienceReward& reward : info.lstRewardItem) lstRewardItem.emplace_back().SetServerData(reward);
    m_fNeedTime = info.fNeedTime;
    m_bWinBattle = info.bWinBattle;
    m_nIndex = info.nIndex;
}

void CHeroExperience::InitData(const CHeroExperience* info) {
    if (info != nullptr) *this = *info;
}

void CHeroExperience::Write1(StreamWrapper& s) const {
    s.WriteInt(m_nEventID);
    s.WriteLong(m_lStartTime);
    s.WriteInt(m_eHeroEventType);
    s.WriteInt(m_nMonsterID);
    s.WriteInt(m_nDecHP);
    s.WriteInt(static_cast<std::int32_t>(lstRewardItem.size()));
    for (const CExperienceReward& reward : lstRewardItem) reward.Write1(s);
    s.WriteFloat(m_fNeedTime);
    s.WriteBool(m_bWinBattle);
    s.WriteInt(m_nIndex);
}

bool CHeroExperience::Read1(StreamWrapper& s) {
    s.ReadInt(m_nEventID);
    s.ReadLong(m_lStartTime);
    s.ReadInt(m_eHeroEventType);
    s.ReadInt(m_nMonsterID);
    s.ReadInt(m_nDecHP);
    const std::int32_t n = s.ReadInt();
    // Checked before the list is cleared, so a refused count keeps the held rewards, though the
    // five values read above it have already changed.
    if (!StreamCounts::Fits(s, n, kRewardBytes, "CHeroExperience rewards")) return false;
    lstRewardItem.clear();
    for (std::int32_t i = 0; i < n; ++i) lstRewardItem.emplace_back().Read1(s);
    s.ReadFloat(m_fNeedTime);
    s.ReadBool(m_bWinBattle);
    s.ReadInt(m_nIndex);
    // The single reads are not checked one by one, so a short stream is reported here, after the
    // fields were written.
    return !s.Failed();
}

void S_HeroExperience::InitLocalData(const CHeroExperience* obj) {
    if (obj == nullptr) return;
    nEventID = obj->m_nEventID;
    lStartTime = obj->m_lStartTime;
    eHeroEventType = obj->m_eHeroEventType;
    nMonsterID = obj->m_nMonsterID;
    nDecHP = obj->m_nDecHP;
    lstRewardItem.clear();
    for (const CExperienceReward& reward : obj->lstRewardItem) lstRewardItem.emplace_back().InitLocalData(&reward);
    fNeedTime = obj->m_fNeedTime;
    bWinBattle = obj->m_bWinBattle;
    nIndex = obj->m_nIndex;
}
