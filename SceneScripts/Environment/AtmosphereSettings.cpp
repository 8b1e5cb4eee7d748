/*
 * Feeds an atmospheric scattering shader on the dome's material. OnCreated computes the model's
 * constants and sends them once; OnLateFrame then sends what moves or changes, namely camera,
 * light and dome position, and passes the camera to a separate cloud material. Constants changed
 * after creation do not reach the material, except innerRadius, which is sent again each frame.
 */
#include "SceneScripts/Environment/AtmosphereSettings.h"

#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/runtime/FloatMath.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

namespace {

// The argument must not be zero. For 0.65 the fourth power is about 0.1785 and the result about
// 5.60.
float Inverse4(float v) { return 1.0f / stage::FloatMath::Pow(v, 4.0f); }

}  // namespace

void AtmosphereSettings::ReadSettings(const stage::SettingsReader& s) {
    mainCamera = s.GetComponentRef<stage::CameraView>("mainCamera");
    sunLight = s.GetComponentRef<stage::LightSource>("sunLight");
    innerRadius = s.GetFloat("innerRadius", innerRadius);
}

void AtmosphereSettings::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(mainCamera);
    v.Visit(sunLight);
}

// The values of the scattering model for a dome of inner radius 45,000 and
// outer radius 46,125; they replace whatever the editor stored.
void AtmosphereSettings::SetConstants() {
    waveLength = stage::Colour{0.65f, 0.57f, 0.475f, 0.5f};
    invWaveLength = stage::Colour{Inverse4(0.65f), Inverse4(0.57f), Inverse4(0.475f), 1.0f};
    // Overwrites the innerRadius that ReadSettings took from the document, if that ran earlier.
    // The squares and the scale below derive from the radii, so they must be computed after them.
    innerRadius = 45000.0f;
    innerRadius2 = innerRadius * innerRadius;
    outerRadius = 46125.0f;
    outerRadius2 = outerRadius * outerRadius;
    ESun = 12.0f;
    Kr = 0.0025f;
    Km = 0.001f;
    KrESun = Kr * ESun;
    KmESun = Km * ESun;
    Kr4PI = Kr * 4.0f * 3.14159274f;
    Km4PI = Km * 4.0f * 3.14159274f;
    // One over the shell's thickness: 46125 - 45000 = 1125 gives about 0.000889, and dividing by
    // scaleDepth 0.25 gives about 0.00356.
    scale = 1.0f / (outerRadius - innerRadius);
    scaleDepth = 0.25f;
    scaleOverScaleDepth = scale / scaleDepth;
    samples = 3.0f;
    g = -0.945f;
    g2 = g * g;
    exposure = 4.0f;
    offsetTransform = Node()->GetPlacement().WorldPosition();
    skyBloomThreshold = 0.0f;
}

std::shared_ptr<stage::Material> AtmosphereSettings::DomeMaterial() const {
    auto* renderer = Node()->GetComponent<stage::SurfaceRenderer>();
    // Null without a renderer, so both callers test the result before using it.
    return renderer != nullptr ? renderer->GetMaterial() : nullptr;
}

void AtmosphereSettings::OnCreated() {
    // Runs before the material is looked up, so the fields are filled even when the dome has none.
    SetConstants();
    const std::shared_ptr<stage::Material> m = DomeMaterial();
    if (!m) return;
    m->SetFloat("_fOuterRadius", outerRadius);
    m->SetFloat("_fOuterRadius2", outerRadius2);
    m->SetFloat("_fInnerRadius", innerRadius);
    m->SetFloat("_fInnerRadius2", innerRadius2);
    m->SetFloat("_fKrESun", KrESun);
    m->SetFloat("_fKmESun", KmESun);
    m->SetFloat("_fKr4PI", Kr4PI);
    m->SetFloat("_fKm4PI", Km4PI);
    m->SetFloat("_fScale", scale);
    m->SetFloat("_fScaleDepth", scaleDepth);
    m->SetFloat("_fScaleOverScaleDepth", scaleOverScaleDepth);
    m->SetFloat("_Samples", samples);
    m->SetFloat("_G", g);
    m->SetFloat("_G2", g2);
    m->SetFloat("_Exposure", exposure);
    m->SetColour("_cInvWaveLength", invWaveLength);
    m->SetFloat("_SkyBloomThreshold", skyBloomThreshold);
}

void AtmosphereSettings::OnLateFrame() {
    const stage::CameraView* camera = mainCamera.Get();
    const stage::LightSource* sun = sunLight.Get();
    if (camera == nullptr || sun == nullptr) return;
    // The light's local minus z axis in world space, which points against its forward z axis.
    sunLightDirection = sun->Node()->GetPlacement().TransformDirection(stage::Vector3(0.0f, 0.0f, -1.0f));
    const stage::Vector3 cam = camera->Node()->GetPlacement().WorldPosition();
    // The same lifted height goes into _v4CameraPos below; the two must stay equal for the
    // shader's position and height to agree.
    cameraHeight = cam.y + kDomeCameraLift;
    cameraHeight2 = cameraHeight * cameraHeight;
    offsetTransform = Node()->GetPlacement().WorldPosition();
    if (const std::shared_ptr<stage::Material> m = DomeMaterial()) {
        m->SetFloat("_fInnerRadius", innerRadius);
        m->SetVector("_v4CameraPos", stage::Vector4(cam.x, cam.y + kDomeCameraLift, cam.z, 0.0f));
        m->SetVector("_v4LightDir", stage::Vector4(sunLightDirection, 0.0f));
        m->SetFloat("_fCameraHeight", cameraHeight);
        m->SetFloat("_fCameraHeight2", cameraHeight2);
        m->SetVector("_OffsetTransform", stage::Vector4(offsetTransform, 0.0f));
        const stage::Colour c = sun->GetColour();
        // Only the colour channels are dimmed to 0.6; alpha passes unchanged, so white (1, 1, 1,
        // 1) becomes (0.6, 0.6, 0.6, 1).
        m->SetColour("_SunColor", stage::Colour{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a});
        m->SetTexture("_StarTex", starTexture);
    }
    // Stands outside the dome's block, so the clouds follow the camera even when the dome has no
    // material. They use a lift of their own.
    if (cloudMaterial) {
        cloudMaterial->SetVector("_v3CameraPos", stage::Vector4(cam.x, cam.y + kCloudCameraLift, cam.z, 0.0f));
    }
}
