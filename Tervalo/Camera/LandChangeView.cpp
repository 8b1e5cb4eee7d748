// The cameras' part of a land change: which of the main and the role's
// camera shows the new map and how, and the follow camera's view of the
// scene once its row is known.

#include "HaldenEngine/Scene/SceneData.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/Placement.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Camera/CameraZoom.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/GameState/GameData.h"

void GameMainCamera::ApplyLandView(LandView view) {
    GameData& data = GameData::GetInstance();
    stage::CameraView* mainCamera = data.GetGameMainCamera();
    stage::CameraView* roleCamera = data.GetGameMainRoleCamera();
    if (roleCamera) roleCamera->SetEnabled(view == LandView::Ground);
    if (mainCamera) {
        mainCamera->SetOrthographic(view != LandView::Fight);
        if (view == LandView::Explore3D) mainCamera->SetOrthographicSize(kExploreOrthoSize);
        const std::uint32_t mask = mainCamera->CullingMask();
        mainCamera->SetCullingMask(view == LandView::Ground ? mask & ~kLayer19Bit : mask | kLayer19Bit);
    }
    if (view != LandView::Fight) CameraZoom::getSingleton().SetEnabled(view == LandView::Ground);
}

void GameMainCamera::ApplySceneKindView(const SceneData& scene, bool bFight) {
    SetFightCamera(bFight);
    GameMainCamera& camera = getSingleton();
    if (bFight) {
        camera.SetView(kFightFieldOfView);
    } else if (scene.uType == 1) {
        camera.CompetionView();
    } else {
        // The follow camera scales with the UI camera; without one it counts as 1.
        const stage::CameraView* ui = GameData::GetInstance().GetGameMainUICamera();
        const float s = ui ? ui->OrthographicSize() : 1.0f;
        camera.ApplySceneView(4.0f * s, s * scene.fDistance, scene.fAngleY, scene.fViewAngle, scene.fOffsetY);
    }
}

void GameMainCamera::LookDownOnScene(float x, float z, const SceneData& scene) {
    stage::CameraView* camera = GameData::GetInstance().GetGameMainCamera();
    if (!camera || !camera->Node()) return;
    stage::Placement& place = camera->Node()->GetPlacement();
    place.SetWorldPosition(stage::Vector3{x, static_cast<float>(scene.iSize_H), z});
    place.SetEulerAngles(stage::Vector3{90.0f, 0.0f, 0.0f});
}
