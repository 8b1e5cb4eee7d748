#pragma once
// The story clips: the templates by lower-case name, read once from the
// launch resource "san_package", and the one clip being played. A clip hides
// the screens while it plays; its end shows the game again (or, in the first
// game, enters the main city: both GameTransitions'), shows the monsters and
// NPCs and gives the camera back its field of view.
// Registered with the frame passes as "SceneAnimationMgr".

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Tervalo/Story/SceneAnimationClip.h"

class Resource;
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class GameSceneAnimationMgr : public Singleton, public InstanceHolder<GameSceneAnimationMgr> {
public:
    using ClipPtr = std::shared_ptr<SceneAnimationClip>;

    GameSceneAnimationMgr() : Singleton(true) { SetFrameWork(FramePass::Update, false); }

    // Reads the templates out of the delivered pack's SceneAnimationHolder
    // (see SceneAnimationKinds); a pack without clips changes nothing.
    void OnResourceLoaded(const std::shared_ptr<Resource>& res);
    // Stores each template under its lower-case name; a later template of a
    // name replaces the earlier.
    void AddTemplate(const std::string& strName, ClipPtr clip);
    void Play(const std::string& strName);
    bool IsPlaying() const { return m_PlayingClip && m_PlayingClip->isPlaying; }
    void DialogClick(bool isContinue);
    void Skip();
    void SkipAll();
    bool IsTheEnd() const { return m_PlayingClip && m_PlayingClip->IsTheEnd(); }
    bool GetState() const { return m_PlayingClip && m_PlayingClip->GetState() == eSceneAnimStatus::eSAS_PLAY; }
    void NextClip();
    void OnClipPlayEnd(SceneAnimationClip& clip);

    void SingletonUpdate(float fTime, float fDTime) override;

    const std::map<std::string, ClipPtr>& Templates() const { return m_dicClips; }
    const ClipPtr& PlayingClip() const { return m_PlayingClip; }

    std::map<std::string, ClipPtr> m_dicClips;
    ClipPtr m_PlayingClip;
    std::string animName;
    std::string m_strUnDone;
    float m_fViewDist = 0.0f;
};
