/*
 * Prepares the cloud material in two stages. On creation it fills a square image with random
 * colours and binds it once as the noise texture. On each frame it copies the sun's colour and
 * direction, the running time and the tuning vectors read from the settings onto the same
 * material. Both stages fetch the renderer and its shared material afresh and do nothing to the
 * material when either is absent.
 */
#include "SceneScripts/Environment/CloudScript.h"

#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/render/Material.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

namespace {

// Widens a three-float setting to the four floats handed to SetVector; the fourth is 0.
stage::Vector4 Four(const stage::Vector3& v) { return {v, 0.0f}; }

}  // namespace

void CloudScript::ReadSettings(const stage::SettingsReader& s) {
    Sun = s.GetComponentRef<stage::LightSource>("Sun");
    myCamera = s.GetComponentRef<stage::CameraView>("myCamera");
    sunAngle = s.GetVector3("sunAngle", sunAngle);
    precipitationLevel = s.GetVector3("precipitationLevel", precipitationLevel);
    cloudCover = s.GetVector3("cloudCover", cloudCover);
    colorVariance1 = s.GetVector3("colorVariance1", colorVariance1);
    colorVariance2 = s.GetVector3("colorVariance2", colorVariance2);
    glowVariance = s.GetVector3("glowVariance", glowVariance);
    viewDistance = s.GetVector3("viewDistance", viewDistance);
    speed = s.GetVector3("speed", speed);
}

void CloudScript::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(Sun);
    v.Visit(myCamera);
}

void CloudScript::OnCreated() {
    noiseTexture = std::make_shared<stage::PixelImage>(kNoiseSide, kNoiseSide, stage::PixelFormat::ARGB32, false);
    noiseTexture->SetFilter(stage::TextureFilter::Point);
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    for (int y = 0; y < kNoiseSide; ++y) {
        for (int x = 0; x < kNoiseSide; ++x) {
            // Each texel takes four draws in the order r, g, b, a, so the image uses 128 * 128 * 4
            // = 65536 values of the shared random source.
            const float r = chance.Value();
            const float g = chance.Value();
            const float b = chance.Value();
            const float a = chance.Value();
            noiseTexture->SetPixel(x, y, stage::Colour{r, g, b, a});
        }
    }
    // Applied once, after the whole grid is written and before the material receives the texture.
    noiseTexture->Apply();
    auto* renderer = Node()->GetComponent<stage::SurfaceRenderer>();
    if (const auto m = renderer != nullptr ? renderer->SharedMaterial() : nullptr) m->SetTexture("_NoiseTexture", noiseTexture);
}

void CloudScript::OnFrame() {
    // The camera reference only acts as a switch here: while it does not resolve, the material
    // keeps its earlier values.
    if (!myCamera) return;
    auto* renderer = Node()->GetComponent<stage::SurfaceRenderer>();
    const auto m = renderer != nullptr ? renderer->SharedMaterial() : nullptr;
    if (!m) return;
    // The sun is optional. Without it _SunColor and _SunAngle stay as they were, while the time
    // and the cloud vectors are still written.
    const stage::LightSource* sun = Sun.Get();
    if (sun != nullptr) m->SetColour("_SunColor", sun->GetColour());
    m->SetFloat("Time", stage::FrameClock::GetInstance().Time() / 12.0f);
    m->SetVector("_CloudCover", Four(cloudCover));
    m->SetVector("_PrecipLevel", Four(precipitationLevel));
    if (sun != nullptr) {
        // The height component of the sun node's backward axis in world space: a node whose local
        // z axis points straight down gives 1, and a level one gives 0.
        m->SetFloat("_SunAngle", sun->Node()->GetPlacement().TransformDirection(stage::Vector3(0.0f, 0.0f, -1.0f)).y);
    }
    m->SetVector("_ColorVar1", Four(colorVariance1));
    m->SetVector("_ColorVar2", Four(colorVariance2));
    m->SetVector("_GlowVar", Four(glowVariance));
    m->SetVector("_ViewDistance", Four(viewDistance));
    m->SetVector("_Speed", Four(speed));
}
