/*
 * Looks up the pointer child once at creation and turns it toward the main camera every frame,
 * skipping frames where either is absent.
 */
#include "SceneScripts/DevTools/AloneRoamMapMarkCtrl.h"

#include "Stage/render/CameraView.h"
#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

void AloneRoamMapMarkCtrl::OnCreated() {
    if (stage::SceneNode* pointer = Node()->FindChild(kPointerName)) _zhiZheng = pointer->Ref();
}

void AloneRoamMapMarkCtrl::OnFrame() {
    stage::SceneNode* pointer = _zhiZheng.Get();
    const stage::World* world = GetWorld();
    stage::CameraView* camera = world ? stage::CameraView::Main(*world) : nullptr;
    if (!pointer || !camera || !camera->Node()) return;
    const stage::Vector3 eye = camera->Node()->GetPlacement().WorldPosition();
    // Only x and z come from the camera; using its height as well would tilt the pointer upward.
    const float level = Node()->GetPlacement().WorldPosition().y;
    pointer->GetPlacement().LookAt(stage::Vector3{eye.x, level, eye.z});
}
