/*
 * Writes and reads what one attack did to one target, in a full and a compact layout with a common
 * head and a closing nTargetSkillIndex byte. Write and Init work on the places of
 * lstTargetStatusID, WriteEx and InitEx on the list m_lstTargetStatus, and neither pair touches
 * the other's statuses. SVersifyFightDetail calls the method of the same name for each result it
 * writes or reads.
 */
#include "Tervalo/Records/SVersifyFightResult.h"

#include <algorithm>

#include "Utilites/Streams/IntptrToObject.h"

namespace {

void WriteStatus(NativeCursor& ptr, const std::shared_ptr<SStatusInfo>& status) {
    (status ? *status : SStatusInfo()).Write(ptr);
}

}  // namespace

// Two ints, a short and eight bytes make the 18 of kFullSize. bMiss and bWard go out as raw bytes,
// so a value above 1 survives the round trip, while bCriticalHit and bStrike shrink to 0 or 1.
void SVersifyFightResult::WriteHead(NativeCursor& ptr) const {
    IntptrToObject::SetByte(ptr, nTargetPos);
    IntptrToObject::SetInt(ptr, nTargetValue);
    IntptrToObject::SetByte(ptr, bMiss);
    IntptrToObject::SetByte(ptr, bWard);
    IntptrToObject::SetByte(ptr, bCriticalHit ? 1 : 0);
    IntptrToObject::SetInt(ptr, nTagHP);
    IntptrToObject::SetByte(ptr, nFuDongMod);
    IntptrToObject::SetShort(ptr, ustTrickID);
    IntptrToObject::SetByte(ptr, bStrike ? 1 : 0);
    IntptrToObject::SetByte(ptr, nGeDangRandMod);
    IntptrToObject::SetByte(ptr, nCritRandMod);
}

void SVersifyFightResult::ReadHead(NativeCursor& ptr) {
    nTargetPos = IntptrToObject::GetByte(ptr);
    nTargetValue = IntptrToObject::GetInt(ptr);
    bMiss = IntptrToObject::GetByte(ptr);
    bWard = IntptrToObject::GetByte(ptr);
    bCriticalHit = IntptrToObject::GetByte(ptr) != 0;
    nTagHP = IntptrToObject::GetInt(ptr);
    nFuDongMod = IntptrToObject::GetByte(ptr);
    ustTrickID = IntptrToObject::GetShort(ptr);
    bStrike = IntptrToObject::GetByte(ptr) != 0;
    nGeDangRandMod = IntptrToObject::GetByte(ptr);
    nCritRandMod = IntptrToObject::GetByte(ptr);
}

bool SVersifyFightResult::Write(NativeCursor& ptr) const {
    WriteHead(ptr);
    for (const auto& status : lstTargetStatusID) WriteStatus(ptr, status);
    IntptrToObject::SetByte(ptr, nTargetSkillIndex);
    return !ptr.Failed();
}

bool SVersifyFightResult::WriteEx(NativeCursor& ptr) const {
    WriteHead(ptr);
    // At most 10, so the cast to a byte loses nothing and the count matches the loop below.
    const std::size_t count = std::min<std::size_t>(m_lstTargetStatus.size(), kStatusCount);
    IntptrToObject::SetByte(ptr, static_cast<uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i) WriteStatus(ptr, m_lstTargetStatus[i]);
    IntptrToObject::SetByte(ptr, nTargetSkillIndex);
    return !ptr.Failed();
}

bool SVersifyFightResult::Init(NativeCursor& ptr) {
    ReadHead(ptr);
    for (auto& status : lstTargetStatusID) {
        status = std::make_shared<SStatusInfo>();
        status->Init(ptr);
    }
    nTargetSkillIndex = IntptrToObject::GetByte(ptr);
    return !ptr.Failed();
}

bool SVersifyFightResult::InitEx(NativeCursor& ptr) {
    ReadHead(ptr);
    const uint8_t count = IntptrToObject::GetByte(ptr);
    m_lstTargetStatus.clear();
    // Tested before the loop: a count of 11 leaves the list empty and nTargetSkillIndex unread.
    if (count > kStatusCount) {
        ptr.Refuse("read the target statuses of a count above 10, count", count);
        return false;
    }
    // Stops early once the cursor has failed, instead of adding entries up to the count.
    for (uint8_t i = 0; i < count && !ptr.Failed(); ++i) {
        auto status = std::make_shared<SStatusInfo>();
        status->Init(ptr);
        m_lstTargetStatus.push_back(std::move(status));
    }
    nTargetSkillIndex = IntptrToObject::GetByte(ptr);
    return !ptr.Failed();
}

