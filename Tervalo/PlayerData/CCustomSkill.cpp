/*
 * Copies a custom skill between the client object and the server record, and answers questions
 * about its tricks. All three copies run through one template, CopyValues, and differ just in the
 * step that converts a trick. The trick methods treat the end of the list as the newest trick:
 * adding, removing and the check for an inactive one work there.
 */
#include "Tervalo/PlayerData/CCustomSkill.h"

#include "Tervalo/Records/S_CustomSkill.h"

namespace {

// The values both ways (the client skill and the server record name them
// alike), in the record's order: the plain values up to the extra critical,
// then the containers emptied and refilled entry by entry (a map copied by
// adds walks in the source's order with no freed slots), then the last four.
template <class Map>
void RefillMap(Map& to, const Map& from) {
    // Entries the source no longer has must go too, so the map is emptied first. Source and target
    // therefore have to be different maps.
    to.Clear();
    for (const auto& [key, value] : from) to.Set(key, value);
}

// A new field has to be added here and must bear the same name in both classes. The trick step is
// passed in because the trick classes differ by direction, each with its own copy method.
template <class To, class From, class CopyTricks>
void CopyValues(To& to, const From& from, CopyTricks copyTricks) {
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
    to.vecLearnNeedSkillID.assign(from.vecLearnNeedSkillID.begin(), from.vecLearnNeedSkillID.end());
    to.lstAddPro.assign(from.lstAddPro.begin(), from.lstAddPro.end());
    RefillMap(to.mapStrengthenSkill, from.mapStrengthenSkill);
    RefillMap(to.mapStrengthenMe, from.mapStrengthenMe);
    to.vecTrick.clear();
    // Each trick starts as a newly built one at the end of the list and is then filled in place,
    // so no state of an earlier trick carries over.
    for (const auto& trick : from.vecTrick) copyTricks(to.vecTrick.emplace_back(), trick);
    RefillMap(to.mapSpeHeroPro, from.mapSpeHeroPro);
    to.fSkillPowerStartMod = from.fSkillPowerStartMod;
    to.fSkillPowerUpMod = from.fSkillPowerUpMod;
    to.nExtraMiss = from.nExtraMiss;
    to.nExtraWard = from.nExtraWard;
}

}  // namespace

void CCustomSkill::SetServerData(const S_CustomSkill& info) {
    CopyValues(*this, info, [](CCustomTrick& to, const S_CustomTrick& from) { to.SetServerData(&from); });
}

void CCustomSkill::InitData(const CCustomSkill* info) {
    // A copy onto itself must stop here: CopyValues empties the maps and the trick list before it
    // reads the source, which would lose them.
    if (info == nullptr || info == this) return;
    CopyValues(*this, *info, [](CCustomTrick& to, const CCustomTrick& from) { to.InitData(&from); });
}

void S_CustomSkill::InitLocalData(const CCustomSkill* obj) {
    if (obj == nullptr) return;
    CopyValues(*this, *obj, [](S_CustomTrick& to, const CCustomTrick& from) { to.InitLocalData(&from); });
}

// ---- tricks

const CCustomTrick* CCustomSkill::GetCustomTrick(std::int32_t nTrickID) const {
    // The pointer leads into the list itself, so it holds only until tricks are added, removed or
    // refilled.
    for (const CCustomTrick& trick : vecTrick) {
        if (trick.nTrickID == nTrickID) return &trick;
    }
    return nullptr;
}

std::int32_t CCustomSkill::GetCustomTrickValueByType(std::int32_t nType) const {
    std::int32_t sum = 0;
    for (const CCustomTrick& trick : vecTrick) {
        // With tricks of (attribute 5, value 10), (7, 4) and (5, 3), type 5 gives 13, and a type
        // no trick has gives 0.
        if (trick.nAttrID == nType) sum += trick.nAttrValue;
    }
    return sum;
}

std::int32_t CCustomSkill::GetFirstTrickID() const { return vecTrick.empty() ? 0 : vecTrick.front().nTrickID; }

std::int32_t CCustomSkill::GetLastTrickID() const { return vecTrick.empty() ? 0 : vecTrick.back().nTrickID; }

void CCustomSkill::AddTrick(const CCustomTrick* info) {
    if (info != nullptr) vecTrick.push_back(*info);
}

// Looks at the last trick alone; an inactive one further up the list does not count. An empty list
// answers false, and the size test has to come first since back() needs an element.
bool CCustomSkill::HaveNoActiveTrick() const { return !vecTrick.empty() && !vecTrick.back().bActive; }

void CCustomSkill::DelCustomTrick(std::int32_t /*nTrickID*/) {
    if (!vecTrick.empty()) vecTrick.pop_back();
}
