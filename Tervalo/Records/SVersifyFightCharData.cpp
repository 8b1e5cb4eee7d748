/*
 * Carries one fighter between the fight log and the running simulation. Write and Init move the
 * logged fields in one fixed order, SetData copies them between fighters, and ResetForReplay
 * brings the running values back to the start. Skill ids for the fight come from the formula
 * record, not from the logged id list.
 */
#include "Tervalo/Records/SVersifyFightCharData.h"

#include "Utilites/Streams/IntptrToObject.h"

namespace {
// An empty pointer. GetSkill returns a reference, so its answer for a bad slot needs an object
// that outlives the call.
const std::shared_ptr<CSkillData> kNoFighterSkill;
}  // namespace

// The order and widths are the log's format: Init reads the same sequence, and a change in one
// needs the same change in the other.
bool SVersifyFightCharData::Write(NativeCursor& ptr) const {
    IntptrToObject::SetInt64(ptr, lOnlyID);
    IntptrToObject::SetShort(ptr, nID);
    IntptrToObject::SetByte(ptr, nPosition);
    IntptrToObject::SetInt(ptr, nHP);
    IntptrToObject::SetInt(ptr, nMaxHP);
    IntptrToObject::SetInt(ptr, nCDTime);
    for (int64_t id : lstSkillID) IntptrToObject::SetInt64(ptr, id);
    for (uint8_t lv : lstSkillLv) IntptrToObject::SetByte(ptr, lv);
    IntptrToObject::SetShort(ptr, nWuXing);
    for (int32_t attr : vAttr) IntptrToObject::SetInt(ptr, attr);
    return !ptr.Failed();
}

bool SVersifyFightCharData::Init(NativeCursor& ptr) {
    lOnlyID = IntptrToObject::GetInt64(ptr);
    nID = IntptrToObject::GetShort(ptr);
    nPosition = IntptrToObject::GetByte(ptr);
    nHP = IntptrToObject::GetInt(ptr);
    nMaxHP = IntptrToObject::GetInt(ptr);
    nCDTime = IntptrToObject::GetInt(ptr);
    for (auto& id : lstSkillID) id = IntptrToObject::GetInt64(ptr);
    for (auto& lv : lstSkillLv) lv = IntptrToObject::GetByte(ptr);
    nWuXing = IntptrToObject::GetShort(ptr);
    for (auto& attr : vAttr) attr = IntptrToObject::GetInt(ptr);
    return !ptr.Failed();
}

// The lower bound is applied last, so the result is never negative even if nMaxHP is. With nMaxHP
// 500, 620 is stored as 500 and -30 as 0.
void SVersifyFightCharData::SetHp(int32_t hp) {
    if (hp > nMaxHP) hp = nMaxHP;
    if (hp < 0) hp = 0;
    nHP = hp;
}

bool SVersifyFightCharData::IsInValidAttackTarget(const std::shared_ptr<SVersifyFightCharData>& other) const {
    return other != nullptr && IsRed() == other->IsRed();
}

// The skill index, the formula record and the slots' skill data are not copied; this fighter keeps
// its own.
void SVersifyFightCharData::SetData(const std::shared_ptr<SVersifyFightCharData>& other) {
    if (!other) return;
    lOnlyID = other->lOnlyID;
    nID = other->nID;
    nPosition = other->nPosition;
    nHP = other->nHP;
    nMaxHP = other->nMaxHP;
    nCDTime = other->nCDTime;
    lstSkillID = other->lstSkillID;
    lstSkillLv = other->lstSkillLv;
    nWuXing = other->nWuXing;
    vAttr = other->vAttr;
    nTempFightTime = other->nTempFightTime;
    nInitCDTime = other->nInitCDTime;
    nBeginHP = other->nBeginHP;
}

// The terms follow Write: the id, the short nID, the position, three 4-byte values, four 8-byte
// skill ids, four level bytes, nWuXing and eleven 4-byte attributes, 105 in all.
static_assert(SVersifyFightCharData::kSize == 8 + 2 + 1 + 12 + 32 + 4 + 2 + 44);

int64_t SVersifyFightCharData::GetSkillID(int32_t type) const {
    const CCharOtherData* other = formulardata ? formulardata->m_charother.get() : nullptr;
    if (other == nullptr) return 0;
    if (type >= 0 && type < kSkillCount) return other->GetWaiGong(type);
    if (type == eSel_XinFa) return other->m_nDefSkillID;
    if (type == eSel_ShenFa) return other->m_nDogSkillID;
    return 0;
}

const std::shared_ptr<CSkillData>& SVersifyFightCharData::GetSkill(int32_t slot) const {
    // A slot out of range: an empty skill. Held at namespace scope, as the
    // hit formulas ask for the current skill many times a hit and a
    // function's own static would be checked at every call.
    return (slot >= 0 && slot < kSkillCount) ? lstSkillData[static_cast<std::size_t>(slot)] : kNoFighterSkill;
}

// The values go back to nInitCDTime and nBeginHP, so both must be set before the first replay.
// Without a formula record only these running values are reset.
void SVersifyFightCharData::ResetForReplay() {
    nSkillIndex = 0;
    nCDTime = nInitCDTime;
    nTempFightTime = nInitCDTime;
    nHP = nBeginHP;
    if (!formulardata) return;
    if (formulardata->m_charother) formulardata->m_charother->ClearFightData();
    if (formulardata->m_status) formulardata->m_status->Clear();
    if (formulardata->m_secretData) formulardata->m_secretData->Clear(true);
}
