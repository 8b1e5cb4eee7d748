/*
 * Prepares a fighter's own copy of its formula data and the skill data of each of its slots for
 * the verified fight. The formula data has to be filled first, because the slots read their skills
 * from its character part; the skill calculation itself is left to AttackState.
 */
#include "Tervalo/ServerFight/ServerFightMgrEx.h"

#include "Fight/CCharOtherData.h"
#include "Fight/CFormularData.h"
#include "Fight/CSkillData.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/Records/SVersifyFightCharData.h"

// An existing target object is refilled rather than replaced, so other holders of it see the new
// values. Without a creature it stays as passed, even null.
void ServerFightMgrEx::InitRectifyCharFormularData(const std::shared_ptr<CBiology>& pMonster,
                                                   std::shared_ptr<CFormularData>& formulardata) {
    if (!pMonster) return;
    if (!formulardata) formulardata = std::make_shared<CFormularData>();
    const std::shared_ptr<CFormularData> source = pMonster->GetFormularData();
    if (source) formulardata->InitFightData(*source);
}

void ServerFightMgrEx::CheckRectifyCharSkillData(SVersifyFightCharData& info) {
    for (int i = 0; i < SVersifyFightCharData::kSkillCount; ++i) {
        // Slots without a skill id get a default object too, so every entry of lstSkillData is
        // non-null afterwards.
        auto data = std::make_shared<CSkillData>();
        const auto index = static_cast<std::size_t>(i);
        if (info.lstSkillID[index] > 0) {
            const std::shared_ptr<CFormularData>& formula = info.formulardata;
            if (formula && formula->m_charother) data->m_nID = formula->m_charother->GetWaiGong(i);
            CheckRectifyCharSkillDataByType(*data, formula, i, info.lOnlyID);
        }
        info.lstSkillData[index] = std::move(data);
    }
}

// The type is the slot index from the loop above. Without formula or character data the skill data
// keeps the values it came with.
void ServerFightMgrEx::CheckRectifyCharSkillDataByType(CSkillData& data,
                                                       const std::shared_ptr<CFormularData>& pFormuData,
                                                       std::int32_t type, std::int64_t lHeroOnlyID) {
    if (!pFormuData || !pFormuData->m_charother) return;
    CCharOtherData& other = *pFormuData->m_charother;
    // Every fighter of the verified fight is a fighter of the map fight, so
    // any hero may carry the special-weapon bonus.
    AttackState::PrepareSkillData(data, other, other.GetAttackSkillByIndex(type), lHeroOnlyID, true, true);
}

void ServerFightMgrEx::CheckRectifyCharSkillDataByID(CSkillData& data, std::int64_t nSkillID, std::int32_t nSkillLv,
                                                     std::int32_t nSecretID, std::int32_t nSecretLevel) {
    AttackState::CheckSkillDataByID(data, nSkillID, nSkillLv, nSecretID, nSecretLevel);
}
