#pragma once
// Stands in for the UI effect control of the centre effects until the
// widget effects are built: it records what it is handed (the resource and
// its show time, the clear-name flag, the unloads) and keeps the resource
// name the way the control does, so the main UI document can carry it under
// the control's name "UIEffectCtrl".

#include <string>
#include <vector>

#include "Stage/scene/NodeComponent.h"

class UIEffectCtrlStandIn : public stage::CopyableComponent<UIEffectCtrlStandIn> {
public:
    // Sets the clear-name flag; nothing for an empty name or the resource
    // already playing; otherwise the new resource plays for fShowTime.
    void AddCenterRes(const std::string& strResName, float fShowTime);
    bool IsClearResName() const { return m_bIsClearResName; }
    void SetIsClearResName(bool bClear) { m_bIsClearResName = bClear; }
    // Unloads the effect, forgetting its resource name with the flag set.
    void UnloadEffect();

    const std::string& ResName() const { return strResName; }
    float LifeTime() const { return fLifeTime; }
    // "add <name> <time>" for each effect started, "unload" for each unload.
    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    std::string strResName;
    float fLifeTime = 0.0f;
    bool m_bIsClearResName = false;
    std::vector<std::string> m_calls;
};
