/*
 * Lends the main camera to a story clip and gives it back afterwards. Run switches the camera's
 * own controller off and plays the authored clip through the clip player on the camera's node;
 * Skip stops that clip and switches the controller on again. The two are paired through
 * m_bTookCamera, so a skip without a successful run changes nothing.
 */
#include <nlohmann/json.hpp>

#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Story/SceneAnimCmd.h"
#include "Utilites/Logging/DebugCustom.h"

void SceneAnimCmd_MoveCamera::ReadFields(const stage::SettingsReader& s) {
    m_clip.reset();
    if (const nlohmann::json* clip = s.Raw("clip")) m_clip = stage::ClipData::ClipFromJson(*clip);
    if (!m_clip) DebugCustom::LogWarning("story clip camera command " + std::to_string(m_index) + " has no camera clip");
}

void SceneAnimCmd_MoveCamera::Run() {
    stage::CameraView* camera = GameData::GetInstance().GetGameMainCamera();
    stage::SceneNode* node = camera != nullptr ? camera->Node() : nullptr;
    stage::ClipPlayer* player = node != nullptr ? node->GetComponent<stage::ClipPlayer>() : nullptr;
    if (player == nullptr) {
        DebugCustom::LogError("story clip camera command: the main camera has no clip player");
        return;
    }
    GameMainCamera& controller = GameMainCamera::getSingleton();
    controller.ThisRoamMode(GameMainCamera::NormalReal);
    controller.SetEnabled(false);
    cameraAnimation = stage::ComponentRef<stage::ClipPlayer>(player);
    m_bTookCamera = true;
    player->SetEnabled(true);
    // Without a clip the camera is still taken and its controller is off, so Skip has to follow
    // here too.
    if (!m_clip) return;
    player->AddClip(*m_clip, m_clip->name);
    player->Play(m_clip->name);
    DebugCustom::Log("story clip camera plays " + m_clip->name);
}

void SceneAnimCmd_MoveCamera::Skip() {
    if (!m_bTookCamera) return;
    m_bTookCamera = false;
    // The player may be gone by now; the controller is switched back on either way.
    if (stage::ClipPlayer* player = cameraAnimation.Get()) {
        if (m_clip) player->Stop(m_clip->name);
        player->SetEnabled(false);
    }
    cameraAnimation = {};
    GameMainCamera::getSingleton().SetEnabled(true);
    DebugCustom::Log("story clip camera back with its controller");
}
