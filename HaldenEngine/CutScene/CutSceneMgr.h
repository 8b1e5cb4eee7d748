#pragma once
// The cut-scene manager: keeps the cut-scene templates of the pack by name,
// makes a playable copy of one on request (under the "TLManager" object of
// the scene), tracks whether each copy has been bound to the game's objects
// and forwards play and destroy requests to the handlers the timeline
// manager installs.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Stage/scene/NodeRef.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class Resource;

namespace stage {
class NodeTemplate;
class SceneNode;
}  // namespace stage

class CutSceneMgr : public Singleton, public InstanceHolder<CutSceneMgr> {
public:
    using CallbackCutPlay = std::function<void(const std::string& name)>;

    struct CutLoadInfo {
        std::string CutName;
        stage::NodeRef Cut;
        bool GameResBinded = false;
        bool PlayOnBinded = false;
    };

    CutSceneMgr() : Singleton(true) {}
    static CutSceneMgr& Instance() { return GetInstance(); }

    // Registers the pack's templates; a later template of one name replaces
    // an earlier one.
    void OnResourceLoaded(const std::shared_ptr<Resource>& res);
    bool LoadCut(const std::string& name, bool playOnLoaded = false);
    // Marks the copy bound whatever `loaded` says; starts it when it was
    // loaded to play on binding.
    void SetGameResBinded(const std::string& name, bool loaded);
    bool IsAllCutGameResBinded() const;
    bool PlayCut(const std::string& name);
    bool DestroyCut(const std::string& name);
    void Destroy(const std::string& name);
    // Forgets every copy; their objects stay.
    void ClearCut() { CutsLoaded.clear(); }
    bool CutLoaded(const std::string& name) const { return CutsLoaded.count(name) != 0; }
    bool IsPlaying(const std::string& name) const;
    void SetCallbackCutPlay(CallbackCutPlay cb) { m_CallbackCutPlay = std::move(cb); }
    void SetCallbackCutStDestroy(CallbackCutPlay cb) { m_CallbackCutDestroy = std::move(cb); }

    const std::map<std::string, std::shared_ptr<stage::NodeTemplate>>& GetAllCuts() const { return AllCuts; }
    const CutLoadInfo* GetCutLoadInfo(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<stage::NodeTemplate>> AllCuts;
    std::map<std::string, CutLoadInfo> CutsLoaded;
    stage::NodeRef TLmanager;
    CallbackCutPlay m_CallbackCutPlay;
    CallbackCutPlay m_CallbackCutDestroy;
};
