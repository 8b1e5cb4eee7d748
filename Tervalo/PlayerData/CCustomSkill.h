#pragma once
// A martial skill the server made for the player; its identity is its only
// id, the only id of the item that carries it.

#include "Stage/runtime/NullableString.h"
#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CCustomTrick.h"
#include "TervaloUtil/Records/CSkillProInfo.h"

#include <cstdint>
#include <vector>

class S_CustomSkill;

class CCustomSkill {
public:
    void SetServerData(const S_CustomSkill& info);
    // The same copy from another record, tricks as new ones; nothing for null.
    void InitData(const CCustomSkill* info);

    // The tricks, in list order; the last one is the newest.
    // The first trick of the id; null when none.
    const CCustomTrick* GetCustomTrick(std::int32_t nTrickID) const;
    // The summed values of the tricks adding that attribute, active or not.
    std::int32_t GetCustomTrickValueByType(std::int32_t nType) const;
    // 0 without tricks.
    std::int32_t GetFirstTrickID() const;
    std::int32_t GetLastTrickID() const;
    // Nothing for a null trick.
    void AddTrick(const CCustomTrick* info);
    // Some trick is there and the last one is not active yet.
    bool HaveNoActiveTrick() const;
    // Removes the last trick, whatever id is asked: the server takes back
    // only the newest.
    void DelCustomTrick(std::int32_t nTrickID);

    std::int64_t lOnlyID = 0;
    std::int32_t nQuality = 0;
    stage::NullableString strSkillName;
    bool bCanReName = false;
    std::int32_t nSkillIcon = 0;
    std::int32_t nSkillType = 0;
    std::int32_t nChildType = 0;
    std::int32_t nNeedWeapon = 0;
    float fSpeed = 0.0f;
    bool bIsLongRange = false;
    std::int32_t nSkillObjectType = 0;
    std::int32_t nBufferType = 0;
    bool bOnlyMainLearn = false;
    float fWeiLiMod = 0.0f;
    float fChengZhangMod = 0.0f;
    float fNanDuMod = 0.0f;
    std::int32_t nExtraAtt = 0;
    std::int32_t nExtraDamage = 0;
    std::int32_t nExtraHit = 0;
    std::int32_t nExtraDamDeepen = 0;
    std::int32_t nExtraCrit = 0;
    std::vector<std::int32_t> vecLearnNeedSkillID;
    std::vector<CSkillProInfo> lstAddPro;
    stage::OrderedMap<std::int32_t, float> mapStrengthenSkill;
    stage::OrderedMap<std::int32_t, float> mapStrengthenMe;
    std::vector<CCustomTrick> vecTrick;
    stage::OrderedMap<std::int32_t, std::int32_t> mapSpeHeroPro;
    float fSkillPowerStartMod = 0.0f;
    float fSkillPowerUpMod = 0.0f;
    std::int32_t nExtraMiss = 0;
    std::int32_t nExtraWard = 0;
};
