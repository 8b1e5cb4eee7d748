#pragma once
// The registry of creature state-machine templates by name, read once from
// the pack "statemachines_package" when the start-up load chain hands it
// over, then fixed; the first template of a name wins. The pack resource is
// kept, as the templates belong to it.

#include <memory>
#include <string>

#include "Stage/script/ScriptTemplate.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class Resource;

class StateMachinesResouceManager : public Singleton, public InstanceHolder<StateMachinesResouceManager> {
public:
    using TemplatePtr = std::shared_ptr<const stage::ScriptTemplate>;

    StateMachinesResouceManager() : Singleton(false) {}

    void OnStateMachinesResLoaded(const std::shared_ptr<Resource>& res);
    // Null (logged) before the pack is read and for a name not registered.
    TemplatePtr GetStateMachineByName(const std::string& strCtrlName) const;
    bool IsLoaded() const { return m_bLoaded; }

    DictionaryView<std::string, TemplatePtr> m_DicStateMachines;

private:
    std::shared_ptr<Resource> m_res;
    bool m_bLoaded = false;
};
