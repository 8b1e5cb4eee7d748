/*
 * Writes and reads one attack entry in two layouts that share the same 28-byte head. Write and
 * Init use the fixed places lstAttackStatusID and vResults, while WriteEx and InitEx use the
 * counted lists m_lstAttackStatus and lstResult, so filling one set does not fill the other.
 * SetData links the two for results: it puts another entry's listed results into this one's
 * places, where Write finds them. Failure is asked of the cursor at the end of each write or read.
 */
#include "Tervalo/Records/SVersifyFightDetail.h"

#include <algorithm>

#include "Utilites/Streams/IntptrToObject.h"

// The order and widths here must match ReadHead step for step: five ints and eight bytes, 5 * 4 +
// 8 = 28, the number kFullSize starts from.
void SVersifyFightDetail::WriteHead(NativeCursor& ptr) const {
    IntptrToObject::SetInt(ptr, nFightTime);
    IntptrToObject::SetByte(ptr, nAttackPos);
    IntptrToObject::SetByte(ptr, bMyHero ? 1 : 0);
    IntptrToObject::SetByte(ptr, bJiaXue ? 1 : 0);
    IntptrToObject::SetByte(ptr, bIsMutAtt ? 1 : 0);
    IntptrToObject::SetInt(ptr, nUseItemID);
    IntptrToObject::SetByte(ptr, bNeedDoubleHit ? 1 : 0);
    IntptrToObject::SetByte(ptr, bNeedStrike ? 1 : 0);
    IntptrToObject::SetByte(ptr, nDamCount);
    IntptrToObject::SetInt(ptr, nSrcHPRestore);
    IntptrToObject::SetInt(ptr, nSrcValue);
    IntptrToObject::SetInt(ptr, nStrikeDamage);
    IntptrToObject::SetByte(ptr, nAttSkillIndex);
}

void SVersifyFightDetail::ReadHead(NativeCursor& ptr) {
    nFightTime = IntptrToObject::GetInt(ptr);
    nAttackPos = IntptrToObject::GetByte(ptr);
    bMyHero = IntptrToObject::GetByte(ptr) != 0;
    bJiaXue = IntptrToObject::GetByte(ptr) != 0;
    bIsMutAtt = IntptrToObject::GetByte(ptr) != 0;
    nUseItemID = IntptrToObject::GetInt(ptr);
    bNeedDoubleHit = IntptrToObject::GetByte(ptr) != 0;
    bNeedStrike = IntptrToObject::GetByte(ptr) != 0;
    nDamCount = IntptrToObject::GetByte(ptr);
    nSrcHPRestore = IntptrToObject::GetInt(ptr);
    nSrcValue = IntptrToObject::GetInt(ptr);
    nStrikeDamage = IntptrToObject::GetInt(ptr);
    nAttSkillIndex = IntptrToObject::GetByte(ptr);
}

bool SVersifyFightDetail::Write(NativeCursor& ptr) const {
    WriteHead(ptr);
    // A null place still takes up its bytes: no count is written, and Init finds each record by
    // its position.
    for (const auto& status : lstAttackStatusID) (status ? *status : SStatusInfo()).Write(ptr);
    IntptrToObject::SetByte(ptr, nCurDanIndex);
    IntptrToObject::SetByte(ptr, nTriggerMod);
    for (const auto& result : vResults) (result ? *result : SVersifyFightResult()).Write(ptr);
    return !ptr.Failed();
}

bool SVersifyFightDetail::WriteEx(NativeCursor& ptr) const {
    WriteHead(ptr);
    // Capped before the count is written, so the byte equals the entries sent: with 12 statuses
    // listed it says 10 and the last two are dropped.
    const std::size_t statuses = std::min<std::size_t>(m_lstAttackStatus.size(), kStatusCount);
    IntptrToObject::SetByte(ptr, static_cast<uint8_t>(statuses));
    for (std::size_t i = 0; i < statuses; ++i) {
        (m_lstAttackStatus[i] ? *m_lstAttackStatus[i] : SStatusInfo()).Write(ptr);
    }
    IntptrToObject::SetByte(ptr, nCurDanIndex);
    IntptrToObject::SetByte(ptr, nTriggerMod);
    const std::size_t results = std::min<std::size_t>(lstResult.size(), kResultCount);
    IntptrToObject::SetByte(ptr, static_cast<uint8_t>(results));
    for (std::size_t i = 0; i < results; ++i) {
        (lstResult[i] ? *lstResult[i] : SVersifyFightResult()).WriteEx(ptr);
    }
    return !ptr.Failed();
}

bool SVersifyFightDetail::Init(NativeCursor& ptr) {
    ReadHead(ptr);
    // New objects rather than reading into the old ones, which SetData may have shared with
    // another detail.
    for (auto& status : lstAttackStatusID) {
        status = std::make_shared<SStatusInfo>();
        status->Init(ptr);
    }
    nCurDanIndex = IntptrToObject::GetByte(ptr);
    nTriggerMod = IntptrToObject::GetByte(ptr);
    for (auto& result : vResults) {
        result = std::make_shared<SVersifyFightResult>();
        result->Init(ptr);
    }
    return !ptr.Failed();
}

bool SVersifyFightDetail::InitEx(NativeCursor& ptr) {
    ReadHead(ptr);
    // Cleared before the counts are read, so a reused detail keeps no old entries even when a
    // count is refused.
    m_lstAttackStatus.clear();
    lstResult.clear();
    const uint8_t statuses = IntptrToObject::GetByte(ptr);
    // A count of 10 passes and 11 ends the read; the head is already overwritten by then, so a
    // false return leaves a partly filled detail.
    if (statuses > kStatusCount) {
        ptr.Refuse("read the attack statuses of a count above 10, count", statuses);
        return false;
    }
    for (uint8_t i = 0; i < statuses && !ptr.Failed(); ++i) {
        auto status = std::make_shared<SStatusInfo>();
        status->Init(ptr);
        m_lstAttackStatus.push_back(std::move(status));
    }
    nCurDanIndex = IntptrToObject::GetByte(ptr);
    nTriggerMod = IntptrToObject::GetByte(ptr);
    const uint8_t results = IntptrToObject::GetByte(ptr);
    if (results > kResultCount) {
        ptr.Refuse("read the results of a count above 9, count", results);
        return false;
    }
    for (uint8_t i = 0; i < results && !ptr.Failed(); ++i) {
        auto result = std::make_shared<SVersifyFightResult>();
        result->InitEx(ptr);
        lstResult.push_back(std::move(result));
    }
    return !ptr.Failed();
}

// nSkillIndex, bConnect and nMoveTargetPos are copied although neither form carries them; this
// detail's own lists stay as they are.
void SVersifyFightDetail::SetData(const std::shared_ptr<SVersifyFightDetail>& other) {
    if (!other) return;
    nFightTime = other->nFightTime;
    nAttackPos = other->nAttackPos;
    bMyHero = other->bMyHero;
    bJiaXue = other->bJiaXue;
    bIsMutAtt = other->bIsMutAtt;
    nUseItemID = other->nUseItemID;
    bNeedDoubleHit = other->bNeedDoubleHit;
    bNeedStrike = other->bNeedStrike;
    nDamCount = other->nDamCount;
    nSrcHPRestore = other->nSrcHPRestore;
    nSrcValue = other->nSrcValue;
    nStrikeDamage = other->nStrikeDamage;
    nAttSkillIndex = other->nAttSkillIndex;
    nCurDanIndex = other->nCurDanIndex;
    nTriggerMod = other->nTriggerMod;
    nSkillIndex = other->nSkillIndex;
    bConnect = other->bConnect;
    nMoveTargetPos = other->nMoveTargetPos;
    lstAttackStatusID = other->lstAttackStatusID;
    // Runs over all nine places: with two results in the other's list, places 2 to 8 become null
    // instead of keeping earlier results.
    for (int i = 0; i < kResultCount; ++i) {
        vResults[static_cast<std::size_t>(i)] = other->GetTargetLastResult(i);
    }
}

std::shared_ptr<SVersifyFightResult> SVersifyFightDetail::GetTargetLastResult(int which) const {
    // With three results listed, 0 to 2 give an object and 3 gives null.
    if (which < 0 || which >= kResultCount || static_cast<std::size_t>(which) >= lstResult.size()) return nullptr;
    return lstResult[static_cast<std::size_t>(which)];
}

// At 3 bytes a status, 18 + 10 * 3 + 1 = 49 and 28 + 10 * 3 + 2 + 9 * 49 = 501; changing a size
// constant alone stops the build here.
static_assert(SVersifyFightResult::kFullSize == 49);
static_assert(SVersifyFightDetail::kFullSize == 501);
