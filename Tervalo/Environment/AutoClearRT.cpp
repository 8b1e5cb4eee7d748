/*
 * Starts the node's camera with a solid-colour clear and draws the fog reveal shapes after each
 * render.
 */
#include "Tervalo/Environment/AutoClearRT.h"

#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Environment/FogRevealShape.h"

void AutoClearRT::ReadSettings(const stage::SettingsReader& s) {
    NoClearAfterStart = s.GetBool("NoClearAfterStart", NoClearAfterStart);
}

void AutoClearRT::OnCreated() {
    if (auto* camera = Node()->GetComponent<stage::CameraView>()) camera->SetClearMode(stage::ClearMode::SolidColour);
}

void AutoClearRT::OnAfterRender() {
    auto* camera = Node()->GetComponent<stage::CameraView>();
    if (camera == nullptr) return;
    FogRevealShape::DrawAll(*camera);
    if (m_bRendered) return;
    m_bRendered = true;
    // Once the first render is done, clearing depth alone keeps the colour already drawn, so
    // reveals add up.
    if (!NoClearAfterStart) camera->SetClearMode(stage::ClearMode::DepthOnly);
}
