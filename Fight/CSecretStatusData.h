#pragma once
// A fighter's skill-secret bonuses for the current fight, per weapon class,
// and the secret statuses that have run their course and may not come again
// this fight.

#include "Fight/CStatusAddData.h"
#include "Stage/runtime/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <vector>

class CSecretStatusData {
public:
    // The finished list stays unless bClearFinishState.
    void Clear(bool bClearFinishState);
    // Copies a source into this (fresh) record, class records as new ones.
    void InitFightData(const CSecretStatusData* data);
    float GetAddDamPerByType(int nChildType) const;
    std::int32_t GetAddProByType(int nChildType, int nProIndex) const;
    void AddProByType(int nChildType, int nProIndex, std::int32_t nProValue);
    void AddDamPer(int nChildType, float fDamPer);
    bool IsCanAddSecretStatu(std::int32_t nStatuID) const;
    void AddFinishSecretStatus(std::int32_t nStatuID);

    std::int32_t m_nAddSkillXiuWei = 0;
    // Weapon class (a skill slot's m_nGongFaType) to its bonuses.
    stage::OrderedMap<int, std::shared_ptr<CStatusAddData>> m_dicChildAddPro;
    std::vector<std::int32_t> m_lstFinishStateID;

private:
    const CStatusAddData* Find(int nChildType) const;
    CStatusAddData& Make(int nChildType);
};
