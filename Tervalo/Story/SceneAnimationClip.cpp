/*
 * Runs a story clip as a sequence of commands picked by number. Play files the commands under
 * their m_index, OnNextClip runs the one the clip's index points at, and UpdateClip calls
 * OnNextClip again once a linked command's interval is over. An unlinked command pauses the clip
 * until Continue and a further OnNextClip. Stepping past the last command leads to SkipAll, which
 * skips the commands and tells the end handlers.
 */
#include "Tervalo/Story/SceneAnimationClip.h"

#include <string>

#include "Utilites/Logging/DebugCustom.h"

std::shared_ptr<SceneAnimationClip> SceneAnimationClip::Instantiate() const {
    auto clip = std::make_shared<SceneAnimationClip>();
    clip->m_name = m_name;
    clip->m_lstRelatedResource = m_lstRelatedResource;
    clip->m_arrCommand.reserve(m_arrCommand.size());
    for (const CmdPtr& cmd : m_arrCommand) clip->m_arrCommand.push_back(cmd ? cmd->Clone() : nullptr);
    // Empties the resource list copied above. The end handlers are not copied, so whoever plays
    // the copy adds its own.
    clip->OnEnable();
    return clip;
}

void SceneAnimationClip::Play() {
    if (!IsPrepared() || m_eStatus != eSceneAnimStatus::eSAS_STOP) return;
    m_fPlayTime = 0.0f;
    for (const CmdPtr& cmd : m_arrCommand) {
        if (!cmd) {
            DebugCustom::LogWarning("SceneAnimCommand cmd null----");
            continue;
        }
        // The first command with a given m_index wins and a duplicate is ignored. IsTheEnd
        // compares index with the number of entries, so the numbering has to run from 0 without
        // gaps: 0, 1, 2 ends at index 3.
        m_dicNeedPlayComand.try_emplace(cmd->m_index, cmd);
    }
    m_eStatus = eSceneAnimStatus::eSAS_PLAY;
}

void SceneAnimationClip::UpdateClip(float /*fTime*/, float fDelayTime) {
    if (!sac || !sac->m_isLink) return;
    isPlaying = true;
    m_fPlayTime += fDelayTime;
    if (m_fPlayTime >= sac->m_intervalTime) {
        // The overshoot is dropped: with an interval of 0.5 and steps of 0.3, the second step
        // reaches 0.6 and the count restarts at 0.
        m_fPlayTime = 0.0f;
        isPlaying = false;
        OnNextClip();
    }
}

void SceneAnimationClip::OnNextClip() {
    // Tested before the status, so a clip paused on its last unlinked command can still end.
    if (IsTheEnd()) {
        SkipAll();
        return;
    }
    if (m_eStatus != eSceneAnimStatus::eSAS_PLAY) return;
    const auto found = m_dicNeedPlayComand.find(index);
    if (found != m_dicNeedPlayComand.end()) {
        sac = found->second;
        ++index;
        DebugCustom::Log("story clip " + m_name + " runs command " + std::to_string(sac->m_index) + " of kind " +
                         std::to_string(static_cast<int>(sac->m_eCmdType)));
        sac->Run();
        if (!sac->m_showplate) SceneAnimCmdLogic::Target().HideNamePlate();
    } else {
        sac = nullptr;
    }
    if (!sac || !sac->m_isLink) m_eStatus = eSceneAnimStatus::eSAS_PAUSE;
}

void SceneAnimationClip::SkipAll() {
    if (m_bDestroyed) return;
    for (const CmdPtr& cmd : m_arrCommand) {
        if (!cmd) {
            DebugCustom::LogWarning("SkipAll cmd null----");
            continue;
        }
        cmd->Skip();
    }
    m_dicNeedPlayComand.clear();
    // Handlers may drop the last other hold on this clip.
    const std::vector<OnClipEnd> handlers = EndEvent;
    for (const OnClipEnd& handler : handlers)
        if (handler) handler(*this);
    index = 0;
    sac = nullptr;
    isPlaying = false;
    m_eStatus = eSceneAnimStatus::eSAS_STOP;
    m_bDestroyed = true;
}

void SceneAnimationClip::AddCommand(CmdPtr newCmd) {
    std::vector<CmdPtr> commands = m_arrCommand;
    commands.push_back(std::move(newCmd));
    m_arrCommand = std::move(commands);
}
