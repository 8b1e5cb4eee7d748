/*
 * Turns a loaded pack into templates, then tracks the copies made from them. AllCuts holds
 * templates that outlast the pack instance, while CutsLoaded holds one entry per name that has a
 * copy. The usual order is OnResourceLoaded, LoadCut, SetGameResBinded, PlayCut, since PlayCut
 * refuses a copy that is not yet bound. Playing and DestroyCut go through the installed handlers;
 * Destroy itself drops the entry and its object.
 */
#include "HaldenEngine/CutScene/CutSceneMgr.h"

#include "HaldenEngine/CutScene/CutSceneHolder.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/timeline/SequencePlayer.h"
#include "Utilites/Logging/DebugCustom.h"

void CutSceneMgr::OnResourceLoaded(const std::shared_ptr<Resource>& res) {
    stage::World& world = stage::World::GetInstance();
    // Looked up before the resource check, so even a null resource refreshes the parent used by
    // later copies.
    stage::SceneNode* manager = world.Find("TLManager");
    TLmanager = manager ? manager->Ref() : stage::NodeRef();
    if (!res) return;
    stage::SceneNode* pack = res->Instantiate();
    if (pack == nullptr) return;
    if (auto* holder = pack->GetComponent<CutSceneHolder>()) {
        for (const stage::NodeRef& ref : holder->CutScenes) {
            stage::SceneNode* cut = ref.Get();
            if (cut == nullptr) continue;
            // A snapshot: the pack's instance goes away below.
            auto tmpl = stage::NodeTemplate::FromNode(*cut, cut->Name());
            // The pack usually keeps its cuts inactive, so the template's root is switched on for
            // the copies made from it.
            tmpl->Root().SetActive(true);
            AllCuts[cut->Name()] = std::move(tmpl);
        }
    }
    world.Destroy(pack);
}

bool CutSceneMgr::LoadCut(const std::string& name, bool playOnLoaded) {
    if (name.empty()) return false;
    auto tmpl = AllCuts.find(name);
    if (tmpl == AllCuts.end()) {
        DebugCustom::LogWarning("没有动画：" + name);
        return false;
    }
    // A second load of one name succeeds without another copy, and the first call's playOnLoaded
    // stays in force.
    if (CutsLoaded.count(name) != 0) return true;
    stage::SceneNode* parent = TLmanager.Get();
    stage::SceneNode* cut = stage::World::GetInstance().Instantiate(*tmpl->second, parent);
    if (cut == nullptr) return false;
    cut->SetName(name);
    CutsLoaded[name] = CutLoadInfo{name, cut->Ref(), false, playOnLoaded};
    return true;
}

void CutSceneMgr::SetGameResBinded(const std::string& name, bool /*loaded*/) {
    auto it = CutsLoaded.find(name);
    if (it == CutsLoaded.end()) return;
    it->second.GameResBinded = true;
    // PlayOnBinded is not cleared here, so binding the same name again calls the handler again.
    if (it->second.PlayOnBinded && m_CallbackCutPlay) m_CallbackCutPlay(name);
}

// True also when no copy is loaded.
bool CutSceneMgr::IsAllCutGameResBinded() const {
    for (const auto& [name, info] : CutsLoaded)
        if (!info.GameResBinded) return false;
    return true;
}

bool CutSceneMgr::PlayCut(const std::string& name) {
    auto it = CutsLoaded.find(name);
    if (it == CutsLoaded.end()) {
        DebugCustom::LogWarning(name + " not loaded ");
        return false;
    }
    if (!it->second.GameResBinded) {
        DebugCustom::LogWarning(name + " not ready ");
        return false;
    }
    if (!m_CallbackCutPlay) return false;
    // The handler may end the copy: call it with a name of our own.
    const std::string cutName = it->second.CutName;
    m_CallbackCutPlay(cutName);
    return true;
}

// Only asks the handler to end the copy; the entry stays in CutsLoaded until Destroy or ClearCut
// removes it.
bool CutSceneMgr::DestroyCut(const std::string& name) {
    if (CutsLoaded.count(name) == 0) return false;
    if (m_CallbackCutDestroy) {
        m_CallbackCutDestroy(name);
        return true;
    }
    DebugCustom::LogWarning(name + " not ready ");
    return false;
}

void CutSceneMgr::Destroy(const std::string& name) {
    auto it = CutsLoaded.find(name);
    if (it == CutsLoaded.end()) {
        DebugCustom::LogWarning(name + " cut not loaded ");
        return;
    }
    // The node is fetched before the erase, because the erase invalidates the iterator and the
    // reference held in the entry.
    stage::SceneNode* cut = it->second.Cut.Get();
    CutsLoaded.erase(it);
    if (cut != nullptr) stage::World::GetInstance().Destroy(cut);
}

bool CutSceneMgr::IsPlaying(const std::string& name) const {
    auto it = CutsLoaded.find(name);
    if (it == CutsLoaded.end()) return false;
    stage::SceneNode* cut = it->second.Cut.Get();
    if (cut == nullptr) return false;
    auto* player = cut->GetComponent<stage::SequencePlayer>();
    return player != nullptr && player->State() == stage::SequencePlayer::PlayState::Playing;
}

// The pointer goes into the map: later loads leave it valid, but Destroy or ClearCut of the entry
// leaves it dangling.
const CutSceneMgr::CutLoadInfo* CutSceneMgr::GetCutLoadInfo(const std::string& name) const {
    auto it = CutsLoaded.find(name);
    return it == CutsLoaded.end() ? nullptr : &it->second;
}
