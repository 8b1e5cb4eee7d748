// The main role's life-skill operations that reach beyond the life-skill
// records: the heroes' hunger buffs and the role's statuses.

#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleHost.h"

void CMainRole::AddLiveSkillExExp(eLiveSkillEx_Type eType, std::int32_t nExp) {
    if (m_liveSkills.AddLiveSkillExExp(eType, nExp) && eType == eLiveSkillEx_Type::eType_PengRen) {
        Host().CheckHungryBuff();
    }
}

void CMainRole::TryClearZuiJiuBuff() {
    const std::int32_t nBuff = GetZuiJiuBuff();
    if (nBuff > 0 && GetMainRoleStatusInfo(nBuff) == nullptr) ClearZuiJiuBuff();
}

void CMainRole::AddBookExp(std::int32_t eType, std::int32_t nExp) {
    if (m_liveSkills.AddBookExp(eType, nExp)) Host().UpdateMainHero();
}

void CMainRole::SetBookExp(std::int32_t eType, std::int32_t nAddExp, std::int32_t nExp, std::int32_t nLevel) {
    if (m_liveSkills.SetBookExp(eType, nAddExp, nExp, nLevel)) Host().UpdateMainHero();
}

void CMainRole::AddZuiJiuValue(std::int32_t nAddValue) {
    const std::int32_t nBuff = m_liveSkills.AddZuiJiuValue(nAddValue);
    if (nBuff < 0) return;
    if (nBuff > 0) AddBuffer(nBuff);
    Host().UpdateMainHero();
}

void CMainRole::AckZuiJiuData(std::int32_t nAddExp, std::int32_t nZuiJiuExp, std::int32_t nZuiJiuLv,
                              std::int32_t nZuiJiuValue, std::int32_t nBuffID) {
    if (!m_liveSkills.AckZuiJiuData(nAddExp, nZuiJiuExp, nZuiJiuLv, nZuiJiuValue, nBuffID) || nBuffID <= 0) return;
    AddBuffer(nBuffID);
    Host().UpdateMainHero();
}
