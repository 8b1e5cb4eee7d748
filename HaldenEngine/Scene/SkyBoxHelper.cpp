/*
 * Raises the main camera's far clip just before a draw and puts the saved distance back on the
 * next frame.
 */
#include "HaldenEngine/Scene/SkyBoxHelper.h"

#include "Stage/render/CameraView.h"
#include "Stage/scene/World.h"

void SkyBoxHelper::OnAboutToDraw(stage::CameraView& /*camera*/) {
    stage::CameraView* main = GetWorld() != nullptr ? stage::CameraView::Main(*GetWorld()) : nullptr;
    if (main == nullptr) return;
    // A second draw before the restore must not save 1000 as the distance to return to.
    if (!m_bRestore) fClipFar = main->FarClip();
    main->SetFarClip(kSkyFar);
    m_bRestore = true;
}

void SkyBoxHelper::OnFrame() {
    if (!m_bRestore) return;
    m_bRestore = false;
    stage::CameraView* main = GetWorld() != nullptr ? stage::CameraView::Main(*GetWorld()) : nullptr;
    if (main != nullptr && main->FarClip() == kSkyFar) main->SetFarClip(fClipFar);
}
