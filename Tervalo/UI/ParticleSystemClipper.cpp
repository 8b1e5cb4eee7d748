/*
 * Fits particle effects to a soft-clipped panel through one call, ExecuteClip. Until a run has
 * found emitters, each call goes through Init to find the panel on this node; that first full run
 * also scales the emitters and computes the rectangle. Later runs collect the emitters afresh and
 * set order, shader and rectangle again, reusing _clipArea unless bRecalc is set.
 */
#include "Tervalo/UI/ParticleSystemClipper.h"

#include <string>

#include "Stage/input/ScreenInfo.h"
#include "Stage/render/Material.h"
#include "Stage/render/ParticleEmitter.h"
#include "Stage/render/ShaderCatalog.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

constexpr const char* kClipProperty = "_Clip";

// Adds "Clip" to a shader name once: "Glow" becomes "GlowClip" if the catalogue has it, and a name
// already holding "Clip" is left alone on later runs.
void ClipMaterial(stage::Material& material, const stage::Vector4& area) {
    const std::string& shader = material.Shader();
    if (shader.find("Clip") == std::string::npos) {
        const std::string clipped = shader + "Clip";
        if (stage::ShaderCatalog::GetInstance().Find(clipped)) material.SetShader(clipped);
    }
    material.SetVector(kClipProperty, area);
}

}  // namespace

bool ParticleSystemClipper::Init() {
    stage::SceneNode* node = Node();
    auto* panel = node ? node->GetComponent<stage::ClipPanel>() : nullptr;
    if (panel == nullptr) {
        DebugCustom::LogError("Cann't find the right UIPanel");
        return false;
    }
    if (panel->GetClipping() != stage::ClipPanel::Clipping::SoftClip) {
        DebugCustom::LogError("Don't need to clip");
        return false;
    }
    m_targetPanel = stage::ComponentRef<stage::ClipPanel>(panel);
    return true;
}

void ParticleSystemClipper::ExecuteClip(bool bRecalc) {
    if (!inited && !Init()) return;
    stage::ClipPanel* panel = m_targetPanel.Get();
    if (panel == nullptr) return;
    _particleAry = Node()->GetComponentsInChildren<stage::ParticleEmitter>(false);
    // Leaving before inited is set lets a later call still do the scaling, once emitters exist.
    if (_particleAry.empty()) return;
    const int order = panel->SortingOrder() + 1;
    if (!inited) {
        const stage::ScreenInfo& screen = stage::ScreenInfo::GetInstance();
        // On a 1024 by 768 screen this is 1.3333 / 1.7777778, so 0.75. It multiplies the current
        // scale, so it must run only once.
        const float scale = (static_cast<float>(screen.Width()) / static_cast<float>(screen.Height())) / kReferenceAspect;
        for (stage::ParticleEmitter* p : _particleAry) {
            stage::Placement& place = p->Node()->GetPlacement();
            place.SetLocalScale(place.LocalScale() * scale);
        }
        _clipArea = CalcClipArea();
    } else if (bRecalc) {
        _clipArea = CalcClipArea();
    }
    inited = true;
    for (stage::ParticleEmitter* p : _particleAry) {
        auto* renderer = p->Node()->GetComponent<stage::SurfaceRenderer>();
        if (renderer == nullptr || !renderer->Enabled()) continue;
        renderer->SetSortingOrder(order);
        if (std::shared_ptr<stage::Material> material = renderer->GetMaterial()) ClipMaterial(*material, _clipArea);
    }
}

stage::Vector4 ParticleSystemClipper::CalcClipArea() const {
    const stage::ClipPanel* panel = m_targetPanel.Get();
    if (panel == nullptr) return _clipArea;
    const stage::Vector4 r = panel->FinalClipRegion();
    const stage::Placement& place = panel->Node()->GetPlacement();
    // The region holds centre and size: (10, 20, 200, 100) gives the local corners (-90, -30) and
    // (110, 70).
    const stage::Vector3 lo = place.TransformPoint(stage::Vector3(r.x - r.z / 2.0f, r.y - r.w / 2.0f, 0.0f));
    const stage::Vector3 hi = place.TransformPoint(stage::Vector3(r.x + r.z / 2.0f, r.y + r.w / 2.0f, 0.0f));
    return {lo.x, lo.y, hi.x, hi.y};
}
