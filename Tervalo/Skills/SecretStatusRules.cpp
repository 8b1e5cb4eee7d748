/*
 * Keeps the hit counts of fight statuses and turns the statuses held into the bonuses of the
 * secret data. CountHit and AtClearCount work on the status store alone: one raises a count, the
 * other lists the ids that are due. RemoveFinished takes a single id and both deletes the status
 * and notes it as finished where needed. RebuildSecretData recomputes the bonuses from the store
 * as it stands, so changes to the store show there only after another call.
 */
#include "Tervalo/Skills/SecretStatusRules.h"

#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CCharaFightStatus.h"
#include "Fight/CFormularData.h"
#include "Fight/CSecretStatusData.h"
#include "HaldenEngine/DataWeight.h"
#include "TervaloUtil/Tables/CStatusPair.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "Utilites/Config/GlobleConfig.h"

#include <algorithm>
#include <memory>

namespace secretrules {

// The weapon classes a bonus without a class of its own goes to.
constexpr std::int32_t kFirstWeaponClass = 1, kLastWeaponClass = 4;

void CountHit(CCharaFightStatus& store, std::int32_t nStatusId) {
    const std::shared_ptr<CCharacterBodyStatus> entry = store.GetStateDataByID(nStatusId);
    // The count stops at its maximum: with a maximum of 3 it goes 0, 1, 2, 3 and stays. A maximum
    // of 0 never counts.
    if (entry != nullptr && entry->nBeAttackCount < entry->nBeAttackMaxCount) ++entry->nBeAttackCount;
}

std::vector<std::int32_t> AtClearCount(CCharaFightStatus& store, bool bCountPoison) {
    std::vector<std::int32_t> ids;
    for (const auto& [id, entry] : store.GetFightStatus()) {
        // A maximum below 1 means the status has no clear count; without this check a count of 0
        // would meet a maximum of 0 and be listed at once.
        if (entry == nullptr || entry->nBeAttackMaxCount < 1) continue;
        // The count is raised before the test, so a poison at 2 of 3 reaches 3 and is listed in
        // the same call.
        if (bCountPoison && entry->nSpeType == static_cast<std::int32_t>(eStatus_SpecialType::eSpecialType_SecretZhongDu)) {
            ++entry->nBeAttackCount;
        }
        // Ids are collected and nothing is deleted here, so the store keeps its entries while it
        // is being walked.
        if (entry->nBeAttackCount >= entry->nBeAttackMaxCount) ids.push_back(id);
    }
    return ids;
}

void RemoveFinished(CFormularData& data, std::int32_t nStatusId) {
    if (nStatusId < 1 || data.m_status == nullptr) return;
    // The entry must be read before DelStatus, since bCanRepeatAdd decides whether the id goes on
    // the finished list.
    const std::shared_ptr<CCharacterBodyStatus> entry = data.m_status->GetStateDataByID(nStatusId);
    if (entry != nullptr && !entry->bCanRepeatAdd && data.m_secretData != nullptr) {
        data.m_secretData->AddFinishSecretStatus(nStatusId);
    }
    data.m_status->DelStatus(nStatusId);
}

void RebuildSecretData(CFormularData& data) {
    if (data.m_charother == nullptr || data.m_secretData == nullptr) return;
    CSecretStatusData& secrets = *data.m_secretData;
    // Clearing comes before the slot check, so losing the current slot does not leave the bonuses
    // of the previous one in place.
    secrets.Clear(false);
    const CCharSkillOther* slot = data.m_charother->GetCurAttackSkill();
    const auto& table = CStatusTable::Instance();
    if (slot == nullptr || data.m_status == nullptr) return;
    std::int32_t nXiuWei = 0;
    for (const auto& [key, entry] : data.m_status->GetFightStatus()) {
        if (entry == nullptr || entry->StatusID < 1 || entry->iLevel < 1) continue;
        const std::shared_ptr<const CStatusPair> row = table != nullptr ? table->GetStatusPair(entry->StatusID) : nullptr;
        if (row == nullptr) continue;
        // Stacks above the maximum add nothing: a special value of 50 with 5 stacks and a maximum
        // of 3 gives 150.
        const std::int32_t nStacks = std::min(entry->nCount, entry->nMaxCount);
        const std::int32_t nValue = DataWeight::WrapMul(row->m_nSpecialValue, nStacks);
        // For the two bonus types below this field is read as a weapon class. Below 1 the bonus
        // goes to each class from 1 to 4, otherwise to that class alone.
        const std::int32_t nOnly = row->m_nNeedTargetStateID;
        switch (CStatusTable::GetSpecialType(row->m_strSpecialType)) {
            case eStatus_SpecialType::eSpecialType_HeroPro:
                if (nOnly < 1) {
                    for (std::int32_t c = kFirstWeaponClass; c <= kLastWeaponClass; ++c) {
                        secrets.AddProByType(c, row->m_nSpecialIndex, nValue);
                    }
                } else {
                    secrets.AddProByType(nOnly, row->m_nSpecialIndex, nValue);
                }
                break;
            case eStatus_SpecialType::eSpecialType_DamagePer: {
                // The sign must fit the kind of status: positive for an advantageous one, negative
                // for the other. It is tested on the row's own value, before stacking, and rows
                // that do not fit are skipped.
                const bool bGain = row->m_bIfStatusAdvantageous ? row->m_nSpecialValue > 0 : row->m_nSpecialValue < 0;
                if (!bGain) break;
                const float fPer = static_cast<float>(nValue) / GlobleConfig::RatePer_1000();
                if (nOnly < 1) {
                    for (std::int32_t c = kFirstWeaponClass; c <= kLastWeaponClass; ++c) secrets.AddDamPer(c, fPer);
                } else {
                    secrets.AddDamPer(nOnly, fPer);
                }
                break;
            }
            case eStatus_SpecialType::eSpecialType_XiuWei:
                // Only rows whose index equals the current slot's class count, so the sum holds
                // for that slot and needs a rebuild when the slot changes.
                if (row->m_nSpecialIndex == slot->m_nGongFaType) nXiuWei = DataWeight::WrapAdd(nXiuWei, nValue);
                break;
            default:
                break;
        }
    }
    // Assigned once after the walk, so it becomes 0 when no status matched.
    secrets.m_nAddSkillXiuWei = nXiuWei;
}

}  // namespace secretrules
