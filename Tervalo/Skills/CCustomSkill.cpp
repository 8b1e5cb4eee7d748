/*
 * Copies a custom skill between its client object and its server record, in both directions. Both
 * methods send the plain fields through one template and then rebuild the trick list, whose
 * elements convert themselves.
 */
#include "Tervalo/Skills/CCustomSkill.h"

#include "Tervalo/Records/S_CustomSkill.h"

namespace {

// The plain values both ways: the client skill and the server record name
// them alike.
template <class To, class From>
void CopyPlainValues(To& to, const From& from) {
    // Both types must have a member of each name used here, so a new plain field goes into both of
    // them and into this list. The tricks are left out because their element types differ.
    to.lOnlyID = from.lOnlyID;
    to.nQuality = from.nQuality;
    to.strSkillName = from.strSkillName;
    to.bCanReName = from.bCanReName;
    to.nSkillIcon = from.nSkillIcon;
    to.nSkillType = from.nSkillType;
    to.nChildType = from.nChildType;
    to.nNeedWeapon = from.nNeedWeapon;
    to.fSpeed = from.fSpeed;
    to.bIsLongRange = from.bIsLongRange;
    to.nSkillObjectType = from.nSkillObjectType;
    to.nBufferType = from.nBufferType;
    to.bOnlyMainLearn = from.bOnlyMainLearn;
    to.fWeiLiMod = from.fWeiLiMod;
    to.fChengZhangMod = from.fChengZhangMod;
    to.fNanDuMod = from.fNanDuMod;
    to.nExtraAtt = from.nExtraAtt;
    to.nExtraDamage = from.nExtraDamage;
    to.nExtraHit = from.nExtraHit;
    to.nExtraDamDeepen = from.nExtraDamDeepen;
    to.nExtraCrit = from.nExtraCrit;
    to.vecLearnNeedSkillID = from.vecLearnNeedSkillID;
    to.lstAddPro = from.lstAddPro;
    to.mapStrengthenSkill = from.mapStrengthenSkill;
    to.mapStrengthenMe = from.mapStrengthenMe;
    to.mapSpeHeroPro = from.mapSpeHeroPro;
    to.fSkillPowerStartMod = from.fSkillPowerStartMod;
    to.fSkillPowerUpMod = from.fSkillPowerUpMod;
    to.nExtraMiss = from.nExtraMiss;
    to.nExtraWard = from.nExtraWard;
}

}  // namespace

void CCustomSkill::SetServerData(const S_CustomSkill& info) {
    CopyPlainValues(*this, info);
    // Emptied first, or a second load would append to the old tricks.
    vecTrick.clear();
    for (const S_CustomTrick& trick : info.vecTrick) vecTrick.emplace_back().SetServerData(&trick);
}

void S_CustomSkill::InitLocalData(const CCustomSkill* obj) {
    // A null source leaves the record exactly as it was.
    if (obj == nullptr) return;
    CopyPlainValues(*this, *obj);
    vecTrick.clear();
    for (const CCustomTrick& trick : obj->vecTrick) vecTrick.emplace_back().InitLocalData(&trick);
}
