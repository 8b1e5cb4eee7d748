#pragma once
// A charge: pushes the moved object ("gameObject", the owner by default)
// along the motion component's translation direction until the component's
// distance is covered, at the component's speed in real time. Each frame
// moves by what is due by now (speed × real time since entry) minus what is
// done, the last step cut to the distance left, which also clears the
// component's translation data. A walker that touched nothing on its last
// move also falls under gravity; without a walker the moved object's rigid
// body is moved. Leaving the state clears the translation data.

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/script/ScriptAction.h"

class BiologyObjectHelper;

namespace stage {
class WalkerController;
}  // namespace stage

class BiologyAssault : public stage::ScriptAction {
public:
    static constexpr const char* kType = "BiologyAssault";

    void ReadSettings(const stage::ActionSettings& settings) override;
    void OnEnter() override;
    void OnFrame() override { DoTranslate(); }
    void OnExit() override;
    void DoTranslate();

    stage::NodeRef gameObject;
    stage::ComponentRef<BiologyObjectHelper> m_pObjectHelper;
    stage::ComponentRef<stage::WalkerController> m_controller;
    float m_fTranslated = 0.0f;
    float m_fNeedTransDistance = 0.0f;
    float m_fStartTime = 0.0f;

private:
    // Null once a named object has gone.
    stage::SceneNode* Moved() const;
    bool m_bNamedObject = false;
};
