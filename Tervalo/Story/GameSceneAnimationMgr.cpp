/*
 * Keeps the story clips as templates by lower-case name and plays one copy at a time.
 * OnResourceLoaded fills the templates from a pack; Play copies one, closes the screens, remembers
 * the camera's field of view and starts the clip. Dialog clicks, skips and the frame update then
 * go to the playing clip until its end event reaches OnClipPlayEnd, which shows the game again and
 * restores the camera. m_PlayingClip ties these steps together and can be cleared while the clip
 * is still running its own code, so most methods hold a local copy of the pointer during the call.
 */
#include "Tervalo/Story/GameSceneAnimationMgr.h"

#include "HaldenEngine/Resource/Resource.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextOps.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Story/SceneAnimationKinds.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

bool ClipHasMainRole() { return GamePlayerMgr::GetInstance().GetMaster() != nullptr; }

// The main camera's field of view; 0 without a camera.
float ClipCameraFieldOfView() {
    const stage::CameraView* camera = GameData::GetInstance().GetGameMainCamera();
    return camera ? camera->FieldOfView() : 0.0f;
}

void SetClipCameraFieldOfView(float fDegrees) {
    if (stage::CameraView* camera = GameData::GetInstance().GetGameMainCamera()) camera->SetFieldOfView(fDegrees);
}

// The player's base data marks the first game.
bool ClipInFirstGame() {
    // Without a role or its base data the answer is false, so the clip's end takes the ordinary
    // path.
    const auto role = GamePlayerMgr::GetInstance().GetMaster();
    const BaseDataInfo* base = role ? role->GetCharInfo().m_baseinfo : nullptr;
    return base != nullptr && base->m_bFirstGame;
}

}  // namespace

// Instantiates the pack only to read it: each marked node becomes a template, and the node tree is
// destroyed at the end. A node without a marker is logged and skipped, and the rest are still
// read.
void GameSceneAnimationMgr::OnResourceLoaded(const std::shared_ptr<Resource>& res) {
    if (!res) return;
    stage::SceneNode* pack = res->Instantiate();
    if (pack == nullptr) {
        DebugCustom::LogError("story clips: the pack has no document");
        return;
    }
    if (auto* holder = pack->GetComponent<SceneAnimationHolder>()) {
        std::size_t read = 0;
        for (const stage::NodeRef& ref : holder->arrAnimationClips) {
            stage::SceneNode* node = ref.Get();
            if (node == nullptr) continue;
            auto* marker = node->GetComponent<SceneAnimationClipComponent>();
            if (marker == nullptr) {
                DebugCustom::LogError("story clips: " + node->Name() + " is no clip");
                continue;
            }
            auto clip = std::make_shared<SceneAnimationClip>();
            clip->m_name = stage::ToLowerAscii(node->Name());
            for (int number : marker->m_lstRelatedResource)
                clip->m_lstRelatedResource.push_back(static_cast<std::uint32_t>(number));
            // Commands whose settings did not hold were logged and are left out.
            for (SceneAnimCmdComponent* cmd : node->GetComponents<SceneAnimCmdComponent>())
                if (cmd->Command()) clip->m_arrCommand.push_back(cmd->Command()->Clone());
            AddTemplate(node->Name(), std::move(clip));
            ++read;
        }
        DebugCustom::Log("story clips: " + std::to_string(read) + " templates from " + pack->Name() + ", " +
                         std::to_string(m_dicClips.size()) + " known");
    } else {
        DebugCustom::LogError("story clips: the pack has no SceneAnimationHolder");
    }
    stage::World::GetInstance().Destroy(pack);
}

void GameSceneAnimationMgr::AddTemplate(const std::string& strName, ClipPtr clip) {
    if (!clip) return;
    // A later template of the same name replaces the earlier one. Names are folded to lower case
    // here and in Play, so "Intro" and "intro" are one clip.
    m_dicClips.insert_or_assign(stage::ToLowerAscii(strName), std::move(clip));
}

// Refuses while a clip is playing and does nothing for an unknown name. The template itself is
// never played: Instantiate gives each run its own clip.
void GameSceneAnimationMgr::Play(const std::string& strName) {
    if (strName.empty()) return;
    if (IsPlaying()) {
        DebugCustom::LogError("Play error");
        return;
    }
    const std::string name = stage::ToLowerAscii(strName);
    const auto found = m_dicClips.find(name);
    if (found == m_dicClips.end() || !found->second) return;
    if (!ClipHasMainRole()) {
        // Without a main role the clip cannot start yet, so its name is kept; the next clip that
        // does start clears it.
        m_strUnDone = name;
        return;
    }
    // A paused clip is ended before another takes its place, so that its
    // creatures and effects go and the game is shown again.
    if (m_PlayingClip) {
        DebugCustom::LogWarning("story clip " + m_PlayingClip->m_name + " replaced by " + name);
        // The old clip must still be m_PlayingClip here, because OnClipPlayEnd ignores any other
        // clip and would not bring the game back.
        SkipAll();
        m_PlayingClip = nullptr;
    }
    animName = name;
    m_strUnDone.clear();
    ClipPtr clip = found->second->Instantiate();
    clip->m_name = name;
    m_PlayingClip = clip;
    // Turns the frame update back on, since SingletonUpdate switches it off whenever there is no
    // clip.
    SetFrameWork(FramePass::Update, true);
    clip->Prepare();
    clip->Play();
    clip->EndEvent.emplace_back([this](SceneAnimationClip& ended) { OnClipPlayEnd(ended); });
    if (AllUIDefines* screens = AllUIDefines::Current()) screens->CloseAllUI();
    // Holds the field of view in degrees, despite the name, for OnClipPlayEnd to put back. It is
    // read before NextClip moves the clip on.
    m_fViewDist = ClipCameraFieldOfView();
    DebugCustom::Log("story clip " + name + " plays with the screens closed");
    NextClip();
}

// False pauses the clip and leaves it in place; true resumes it and moves straight on to its next
// step.
void GameSceneAnimationMgr::DialogClick(bool isContinue) {
    const ClipPtr clip = m_PlayingClip;
    if (!clip) return;
    if (!isContinue) {
        clip->Pause();
        return;
    }
    clip->Continue();
    NextClip();
}

void GameSceneAnimationMgr::Skip() {
    if (m_PlayingClip) m_PlayingClip->Skip();
}

void GameSceneAnimationMgr::SkipAll() {
    // The copy keeps the clip alive while it ends, as OnClipPlayEnd drops the manager's own
    // pointer during that call.
    const ClipPtr clip = m_PlayingClip;
    if (!clip) return;
    clip->SkipAll();
}

void GameSceneAnimationMgr::NextClip() {
    const ClipPtr clip = m_PlayingClip;
    if (!clip) return;
    // An ended or destroyed clip is only let go here; otherwise the clip is told to move on.
    if (clip->isEnded() || clip->IsDestroyed()) {
        m_PlayingClip = nullptr;
        return;
    }
    clip->OnNextClip();
}

void GameSceneAnimationMgr::OnClipPlayEnd(SceneAnimationClip& clip) {
    // Only the clip now in place may restore the game, so a late end from another clip cannot
    // disturb the current one.
    if (m_PlayingClip.get() != &clip) return;
    const GameTransitions& transitions = GameTransitions::Get();
    // In the first game the map id is reset before the move to the main town. Each transition is a
    // hook that may be unset, so it is tested before the call.
    if (ClipInFirstGame()) {
        // The first game leaves its clip for the main town, no map current.
        GameState::GetInstance().SetCurMapID(-1);
        if (transitions.enterMainCity) transitions.enterMainCity(true, true);
    } else if (transitions.showGameStateUI) {
        transitions.showGameStateUI();
    }
    GameMonsterMgr::GetInstance().SetHide(false);
    GameNpcMgr::GetInstance().SetHide(false);
    SetClipCameraFieldOfView(m_fViewDist);
    DebugCustom::Log("story clip " + clip.m_name + " ended: the screens are back and the field of view is " +
                     stage::FloatToString(m_fViewDist));
    // Dropped last, after the log line has read the clip's name, and the stored field of view is
    // cleared with it.
    m_PlayingClip = nullptr;
    m_fViewDist = 0.0f;
}

void GameSceneAnimationMgr::SingletonUpdate(float fTime, float fDTime) {
    const ClipPtr clip = m_PlayingClip;
    // Without a clip the manager leaves the frame until the next one plays.
    if (!clip) {
        SetFrameWork(FramePass::Update, false);
        return;
    }
    // The local copy keeps the clip valid even if it ends during this update; the next frame then
    // finds no clip and switches the updates off.
    clip->UpdateClip(fTime, fDTime);
}
