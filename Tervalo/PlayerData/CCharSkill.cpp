/*
 * Copies a skill between objects and server records and stores its id and level in a stream. Max
 * level, star, secret, custom flag and only-id are not streamed, so after a load they keep their
 * earlier values.
 */
#include "Tervalo/PlayerData/CCharSkill.h"

#include "Stage/runtime/Narrowing.h"
#include "Tervalo/Records/S_CharSkill.h"
#include "Utilites/Streams/StreamWrapper.h"

std::uint16_t CCharSkill::GetSkillLv() const { return stage::LowU16(sSkillLv); }
std::uint16_t CCharSkill::GetSkillMaxLv() const { return stage::LowU16(sSkillMaxLv); }
std::uint16_t CCharSkill::GetSkillStar() const { return stage::LowU16(sSkillStar); }
std::int32_t CCharSkill::GetSecretID() const { return stage::LowU16(sSecretID); }

std::int32_t CCharSkill::BigLvOfLevel(std::int32_t nLevel) {
    if (nLevel <= 10) return 1;
    // Rounds up to blocks of ten: 20 gives 2, while 21 gives 2 + 1 = 3. Zero and negative levels
    // already returned 1.
    return nLevel / 10 + (nLevel % 10 != 0 ? 1 : 0);
}

void CCharSkill::InitData(const CCharSkill& info) {
    sSkillID = info.sSkillID;  // the raw slot, not GetSkillID
    sSkillLv = info.sSkillLv;
    sSkillMaxLv = info.sSkillMaxLv;
    bCustomSkill = info.bCustomSkill;
    n64SkillOnlyID = info.n64SkillOnlyID;
    sSkillStar = info.sSkillStar;
    sSecretID = info.sSecretID;
}

void CCharSkill::SetServerData(const S_CharSkill& info) {
    sSkillID = info.nSkillID;
    sSkillLv = info.nSkillLv;
    sSkillMaxLv = info.nSkillMaxLv;
    bCustomSkill = info.bCustomSkill;
    n64SkillOnlyID = info.n64SkillOnlyID;
    sSkillStar = info.nSkillStar;
    sSecretID = info.nSecretID;
}

// The stored id slot, also for a custom skill.
void S_CharSkill::InitLocalData(const CCharSkill* obj) {
    if (obj == nullptr) return;
    nSkillID = stage::LowI32(obj->sSkillID);
    // Level, maximum, star and secret pass through the 16-bit getters, while the id above is taken
    // as 32 bits.
    nSkillLv = obj->GetSkillLv();
    bCustomSkill = obj->bCustomSkill;
    n64SkillOnlyID = obj->n64SkillOnlyID;
    nSkillMaxLv = obj->GetSkillMaxLv();
    nSkillStar = obj->GetSkillStar();
    nSecretID = obj->GetSecretID();
}

void CCharSkill::Write(StreamWrapper& lf) const {
    lf.WriteLong(sSkillID);
    lf.WriteLong(sSkillLv);
}

// Reads the layout Write produces, two 64-bit values. Failure is checked once at the end, so the
// members may have changed when it returns false.
bool CCharSkill::Read3(StreamWrapper& lf) {
    lf.ReadLong(sSkillID);
    lf.ReadLong(sSkillLv);
    return !lf.Failed();
}

bool CCharSkill::Read2(StreamWrapper& lf) { return Read3(lf); }

bool CCharSkill::Read1(StreamWrapper& lf) {
    // This layout is two 16-bit values, 4 bytes instead of 16, so it cannot read what Write
    // produces; the locals are widened into the slots afterwards.
    std::uint16_t id = 0;
    std::uint16_t lv = 0;
    lf.ReadUShort(id);
    lf.ReadUShort(lv);
    sSkillID = id;
    sSkillLv = lv;
    return !lf.Failed();
}
