#pragma once
// What the fight formulas need of a fighter beyond its attributes and
// statuses: its four skill slots and the current one, the ultimate's trigger,
// the outcome of its last action, its defence and dodge skills, its
// cultivation, its damage and attribute bonuses, and the extra damage it
// takes per weapon class.
//
// Empty slots are normal: every reader of a slot answers 0, false or none
// for an empty one.

#include "Fight/CCharSkillOther.h"
#include "Fight/FightSkillTypes.h"
#include "Stage/runtime/OrderedMap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class CCharOtherData {
public:
    static constexpr int kSlotCount = 4;
    using FloatMap = stage::OrderedMap<int, float>;
    using IntMap = stage::OrderedMap<int, std::int32_t>;

    // A deep copy of a source's slots, fields and map entries into this
    // (fresh) record; nothing without a source.
    void InitFightData(const CCharOtherData* data);
    // Back to the start of a fight; the skills, secrets, damage bonuses and
    // the maps but the extra damage taken stay.
    void ClearFightData();

    // The slot of the current attack; none for the inner and movement arts.
    // Inline: a hit asks for the current slot a dozen times.
    CCharSkillOther* GetCurAttackSkill() const { return GetSkill(m_eAttackSkillType); }
    std::int64_t GetCurAttackSkillID() const { return CurSlotField(&CCharSkillOther::m_nSkillID); }
    std::int32_t GetCurAttackSkillLv() const { return CurSlotField(&CCharSkillOther::m_nSkillLv); }
    std::int32_t GetCurAttackGongFa() const { return CurSlotField(&CCharSkillOther::m_nGongFaType); }
    std::int32_t GetCurSkillXiuWei() const { return CurSlotField(&CCharSkillOther::m_nSkillXiuWei); }
    float GetCurSkillLvUpStarDamPer() const { return CurSlotField(&CCharSkillOther::m_fSkillLvUpStarDamPer); }
    std::int32_t GetCurSkillLvUpStarAddDam() const { return CurSlotField(&CCharSkillOther::m_nSkillLvUpStarAddDam); }
    bool IsCustomSkill() const { return CurSlotField(&CCharSkillOther::m_bCustomSkill); }

    CCharSkillOther* GetSkill(int nIndex) const {
        if (nIndex < 0 || nIndex >= kSlotCount) return nullptr;
        return m_lstSkill[static_cast<std::size_t>(nIndex)].get();
    }
    CCharSkillOther* GetAttackSkillByIndex(int nIndex) const { return GetSkill(nIndex); }
    std::int64_t GetWaiGong(int tWaiGong) const;
    std::int64_t GetJueJiID() const { return GetWaiGong(eSel_JueJi); }
    // The ultimate's per-mille rate when this action's outcome is its trigger.
    std::int32_t GetJueJiRate() const;
    // Called when the fighter is hit: the be-attacked bonus grows by the
    // slot's rate up to rate x value.
    std::int32_t FormularBeAttackDamPer();
    // Filled skills of the slots up to the current one.
    std::int32_t GetSkillActCount() const;
    void SetPreSkillInfo(ePreSkillAttackType ePreType, std::int32_t nValue, std::uint64_t lOnlyID);

    std::int32_t GetBuffAttr(int nAttrIndex) const { return Lookup(m_dicBuffAttr, nAttrIndex); }
    std::int32_t GetJiBanAttr(int nAttrIndex) const { return Lookup(m_dicJiBanAttr, nAttrIndex); }
    float GetBuffAttrPer(int nAttrIndex) const;
    void AddBeDamPer(int nChildType, float fBeDamPer);
    float GetBeDamPer(int nChildType) const { return Lookup(m_dicSecretAddBeDam, nChildType); }

    std::array<std::shared_ptr<CCharSkillOther>, kSlotCount> m_lstSkill;
    std::int32_t m_nStrikeID = 0;
    std::int64_t m_nDefSkillID = 0;
    std::int64_t m_nDogSkillID = 0;
    std::int32_t m_nDefSkillLv = 0;
    std::int32_t m_nDogSkillLv = 0;
    std::optional<FloatMap> m_dicSkillYaZhi;  // weapon class to suppression factor
    std::int32_t m_nNeiGongXiuWei = 0;
    std::int32_t m_nShenFaXiuWei = 0;
    bool m_bStrike = false;
    bool m_bDoubleHit = false;
    std::int32_t m_nBuffDam = 0;
    float m_fBuffDamPer = 0.0f;
    std::int32_t m_nEquipDam = 0;
    float m_fEquipDamPer = 0.0f;
    std::int32_t m_nOtherDam = 0;
    float m_fOtherDamPer = 0.0f;
    std::int32_t m_nJiBanDam = 0;
    float m_fJiBanPer = 0.0f;
    std::optional<IntMap> m_dicBuffAttr;
    std::optional<IntMap> m_dicJiBanAttr;
    eSelSkillType m_eAttackSkillType = eSel_WaiGong;
    bool m_bUniqueSkill = false;
    eJueJiActType m_eJueJiType = eJueJiAct_None;
    std::int32_t m_nJueJiRate = 0;
    eJueJiActType m_eCurAttackType = eJueJiAct_None;
    ePreSkillAttackType m_ePreAttackType = ePreAttack_Normal;
    std::int32_t m_nPreAttackAddValue = 0;
    std::int32_t m_nDefSkillSecretID = 0;
    std::int32_t m_nDogSkillSecretID = 0;
    std::int32_t m_nDefSkillSecretLv = 0;
    std::int32_t m_nDogSkillSecretLv = 0;
    std::int32_t m_nStatusAddXiuWei = 0;
    float m_fSecretAddDam = 0.0f;
    std::optional<FloatMap> m_dicSecretAddBeDam = FloatMap();  // weapon class to extra damage taken

private:
    // A field of the current slot; 0 or false without one.
    template <class T>
    T CurSlotField(T CCharSkillOther::*field) const {
        const CCharSkillOther* slot = GetCurAttackSkill();
        return slot != nullptr ? slot->*field : T{};
    }
    template <class Map>
    static auto Lookup(const std::optional<Map>& map, int key) -> typename Map::mapped_type {
        if (!map.has_value()) return {};
        const auto* value = map->Find(key);
        return value != nullptr ? *value : typename Map::mapped_type{};
    }
    void CopyScalars(const CCharOtherData& data);
};
