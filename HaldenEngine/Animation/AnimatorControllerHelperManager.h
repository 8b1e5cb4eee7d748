#pragma once
// The registry of controller descriptions by controller name, read once from
// the pack "ctr_animatorcfg_package" when the start-up load chain hands it
// over, then fixed. The first description of a name wins. A lookup marks
// the description's curve-driven parameters for the asking animator; the
// mark is shared and only accumulates.

#include <memory>
#include <string>

#include "ImitatorLib/AnimatorControllerHelper.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class Resource;
namespace stage {
class SceneNode;
class StateAnimator;
}  // namespace stage

class AnimatorControllerHelperManager : public Singleton, public InstanceHolder<AnimatorControllerHelperManager> {
public:
    AnimatorControllerHelperManager() : Singleton(false) {}

    void OnAnimatorCtrlCfgResLoaded(const std::shared_ptr<Resource>& res);
    // Null (logged) before the pack is read and for a name not registered.
    std::shared_ptr<AnimatorControllerHelper> GetAnimatorCtrlCfgByName(const std::string& strCtrlName,
                                                                       const stage::StateAnimator* animator);
    bool IsLoaded() const { return m_bLoaded; }

    DictionaryView<std::string, std::shared_ptr<AnimatorControllerHelper>> m_DicAnimCtroHelper;

private:
    void ReadHolder(const stage::SceneNode& obj);
    bool m_bLoaded = false;
};
