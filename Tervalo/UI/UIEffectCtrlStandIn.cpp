/*
 * Records effect requests as text entries and keeps the current resource name, without loading or
 * drawing anything.
 */
#include "Tervalo/UI/UIEffectCtrlStandIn.h"

void UIEffectCtrlStandIn::AddCenterRes(const std::string& strName, float fShowTime) {
    m_bIsClearResName = true;
    if (strName.empty() || strName == strResName) return;
    UnloadEffect();
    // Set after the unload, which clears the name.
    strResName = strName;
    fLifeTime = fShowTime;
    m_calls.push_back("add " + strName + " " + std::to_string(fShowTime));
}

void UIEffectCtrlStandIn::UnloadEffect() {
    m_calls.emplace_back("unload");
    if (m_bIsClearResName) strResName.clear();
}
