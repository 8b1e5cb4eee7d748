/*
 * Takes the cut-scene manager's play and destroy requests, which carry a copy's name, to the
 * director on the child node of that name. The child is looked up at each request, so copies may
 * come and go after OnStart.
 */
#include "TervaloEx/CutScene/TLManager.h"

#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "TervaloEx/CutScene/TLDirector.h"
#include "Utilites/Logging/DebugCustom.h"

void TLManager::ReadSettings(const stage::SettingsReader& s) { CutSceneNames = s.GetStrings("CutSceneNames"); }

void TLManager::OnStart() {
    if (instance == nullptr) instance = this;
    // The handlers hold only a weak reference, since nothing here takes them back in OnDestroyed;
    // a request that comes after the component has gone does nothing.
    std::weak_ptr<NodeComponent> self = weak_from_this();
    auto call = [self](void (TLManager::*op)(const std::string&)) {
        return [self, op](const std::string& name) {
            if (auto alive = self.lock(); alive && !alive->IsDestroyed()) (static_cast<TLManager*>(alive.get())->*op)(name);
        };
    };
    CutSceneMgr::GetInstance().SetCallbackCutPlay(call(&TLManager::Play));
    CutSceneMgr::GetInstance().SetCallbackCutStDestroy(call(&TLManager::Destroy));
}

void TLManager::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

TLDirector* TLManager::Find(const std::string& name) const {
    if (stage::SceneNode* node = Node()) {
        // The first child of that name decides, and a missing director on it is not logged.
        for (const auto& child : node->Children())
            if (child->Name() == name) return child->GetComponent<TLDirector>();
    }
    DebugCustom::LogError("not found scene anim " + name);
    return nullptr;
}

void TLManager::Play(const std::string& name) {
    if (TLDirector* director = Find(name)) director->Play();
}

void TLManager::Destroy(const std::string& name) {
    if (TLDirector* director = Find(name)) director->OnStoped();
}
