#pragma once
// One story clip: its commands by index, stepping, pausing and skipping. The
// manager keeps templates and plays a fresh copy (Instantiate) each time, so
// the handles a command keeps belong to one playing only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tervalo/Story/SceneAnimCmd.h"

enum class eSceneAnimStatus : std::int32_t { eSAS_STOP = 0, eSAS_PLAY = 1, eSAS_PAUSE = 2 };

class SceneAnimationClip {
public:
    using OnClipEnd = std::function<void(SceneAnimationClip& clip)>;
    using CmdPtr = std::shared_ptr<SceneAnimCmd>;

    // A copy of this template with fresh commands, stopped at its start.
    std::shared_ptr<SceneAnimationClip> Instantiate() const;

    // Resource numbers authored with a clip are emptied when its object is
    // enabled: a clip prepares nothing and is always prepared.
    void Prepare() {}
    bool IsPrepared() const { return true; }
    void OnEnable() { m_lstRelatedResource.clear(); }
    void Play();
    void UpdateClip(float fTime, float fDelayTime);
    void OnNextClip();
    bool IsTheEnd() const { return index >= static_cast<std::int32_t>(m_dicNeedPlayComand.size()); }
    void SkipAll();
    // The current command is not skipped alone.
    bool Skip() { return false; }
    void Pause() { m_eStatus = eSceneAnimStatus::eSAS_PAUSE; }
    void Continue() {
        if (m_eStatus == eSceneAnimStatus::eSAS_PAUSE) m_eStatus = eSceneAnimStatus::eSAS_PLAY;
    }
    bool isEnded() const { return m_eStatus == eSceneAnimStatus::eSAS_STOP; }
    eSceneAnimStatus GetState() const { return m_eStatus; }
    // The clip object was destroyed by the skip that ended it.
    bool IsDestroyed() const { return m_bDestroyed; }
    void AddCommand(CmdPtr newCmd);

    std::string m_name;
    std::vector<std::uint32_t> m_lstRelatedResource;
    std::vector<CmdPtr> m_arrCommand;
    bool isPlaying = false;
    std::int32_t index = 0;
    float m_fPlayTime = 0.0f;
    eSceneAnimStatus m_eStatus = eSceneAnimStatus::eSAS_STOP;
    std::map<std::int32_t, CmdPtr> m_dicNeedPlayComand;
    CmdPtr sac;
    std::vector<OnClipEnd> EndEvent;

private:
    bool m_bDestroyed = false;
};
