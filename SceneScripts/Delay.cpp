/*
 * Switches the node off in OnStart and books DelayFunc by name to switch it on again after
 * delayTime.
 */
#include "SceneScripts/Delay.h"

#include <functional>

#include "Stage/core/MethodTable.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

void Delay::ReadSettings(const stage::SettingsReader& s) { delayTime = s.GetFloat("delayTime", delayTime); }

void Delay::RegisterMethods(stage::MethodTable& methods) {
    // The same name is passed to Invoke in OnStart; change both together.
    methods.Add("DelayFunc", std::function<void()>([this] { DelayFunc(); }));
}

void Delay::OnStart() {
    Node()->SetActive(false);
    // A delayed call still falls due while its object is hidden.
    Invoke("DelayFunc", delayTime);
}

void Delay::DelayFunc() {
    if (stage::SceneNode* node = Node()) node->SetActive(true);
}
