/*
 * Copies the templates out of the pack's model into a dictionary, from which creatures later fetch
 * them by name.
 */
#include "HaldenEngine/Animation/StateMachinesResouceManager.h"

#include "HaldenEngine/Animation/StateMachinesHolder.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Logging/DebugCustom.h"

void StateMachinesResouceManager::OnStateMachinesResLoaded(const std::shared_ptr<Resource>& res) {
    m_res = res;
    if (stage::SceneNode* obj = res ? res->Instantiate() : nullptr) {
        if (const auto* holder = obj->GetComponent<StateMachinesHolder>())
            for (const TemplatePtr& t : holder->m_stateMachines) m_DicStateMachines.Add(t->name, t);
        // The instance is needed only while its holder is read; the dictionary shares ownership of
        // the templates, so they outlive it.
        stage::World::GetInstance().Destroy(obj);
    }
    // Set even when the resource or holder was missing, so later lookups report an unknown name
    // instead of a pack not loaded.
    m_bLoaded = true;
}

StateMachinesResouceManager::TemplatePtr StateMachinesResouceManager::GetStateMachineByName(
    const std::string& strCtrlName) const {
    if (!m_bLoaded) {
        DebugCustom::LogError(
            "the state machine pack statemachines_package is not loaded yet: check the necessary resource table");
        return nullptr;
    }
    TemplatePtr t;
    if (!m_DicStateMachines.TryGetValue(strCtrlName, t)) {
        DebugCustom::Log(strCtrlName + "stateMachine not found in manager");
        return nullptr;
    }
    return t;
}
