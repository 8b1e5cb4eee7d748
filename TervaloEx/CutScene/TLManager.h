#pragma once
// On the scene's "TLManager" object, under which every cut-scene copy
// lives: installs itself as the cut-scene manager's play and destroy
// handler before its first frame and passes those requests to the director
// of the copy of that name.

#include <string>
#include <vector>

#include "Stage/scene/NodeComponent.h"

class TLDirector;

class TLManager : public stage::CopyableComponent<TLManager> {
public:
    enum eDirectorState { ePlaying = 0, ePause = 1, eStoped = 2, eDirectorStateMax = 3 };
    struct DirectorInfo {
        std::string CutSceneName;
        eDirectorState State = eStoped;
        TLDirector* Director = nullptr;
    };

    TLManager() = default;
    TLManager(const TLManager& o) : CopyableComponent(o), CutSceneNames(o.CutSceneNames) {}

    static TLManager* GetInstance() { return instance; }
    void Play(const std::string& name);
    void Destroy(const std::string& name);
    void SetCurPlayDirector(stage::SceneNode* /*player*/) {}

    void OnStart() override;
    void OnDestroyed() override;
    void ReadSettings(const stage::SettingsReader& s) override;

    std::vector<std::string> CutSceneNames;

private:
    // The director of the direct child of that name; logs when there is no such child.
    TLDirector* Find(const std::string& name) const;

    static inline TLManager* instance = nullptr;
};
