#pragma once
// The atmosphere dome's scattering constants (the real-time atmospheric
// scattering model of GPU Gems 2, chapter 16), written into the dome's
// material when it is created; after every frame's updates the camera and
// sun values follow. The camera sits kDomeCameraLift above the inner sphere
// for the dome and kCloudCameraLift for the clouds.
//
// Settings: mainCamera, sunLight (node paths), innerRadius.

#include <memory>

#include "Stage/math/Colour.h"
#include "Stage/math/Vectors.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/LightSource.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {
class Material;
class Texture;
}  // namespace stage

class AtmosphereSettings : public stage::CopyableComponent<AtmosphereSettings> {
public:
    static constexpr float kDomeCameraLift = 44931.738f;
    static constexpr float kCloudCameraLift = 46125.0f;

    stage::ComponentRef<stage::CameraView> mainCamera;
    stage::ComponentRef<stage::LightSource> sunLight;
    std::shared_ptr<stage::Material> cloudMaterial;
    float innerRadius = 0.0f;
    std::shared_ptr<stage::Texture> starTexture;
    stage::Vector3 sunLightDirection{0.0f, 0.0f, 0.0f};
    stage::Colour waveLength{0.0f, 0.0f, 0.0f, 0.0f};
    stage::Colour invWaveLength{0.0f, 0.0f, 0.0f, 0.0f};
    float cameraHeight = 0.0f;
    float cameraHeight2 = 0.0f;
    float outerRadius = 0.0f;
    float outerRadius2 = 0.0f;
    float innerRadius2 = 0.0f;
    float ESun = 0.0f;
    float Kr = 0.0f;
    float Km = 0.0f;
    float KrESun = 0.0f;
    float KmESun = 0.0f;
    float Kr4PI = 0.0f;
    float Km4PI = 0.0f;
    float scale = 0.0f;
    float scaleDepth = 0.0f;
    float scaleOverScaleDepth = 0.0f;
    float samples = 0.0f;
    float g = 0.0f;
    float g2 = 0.0f;
    float exposure = 0.0f;
    stage::Vector3 offsetTransform{0.0f, 0.0f, 0.0f};
    float skyBloomThreshold = 0.0f;

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnCreated() override;
    void OnLateFrame() override;

private:
    void SetConstants();
    std::shared_ptr<stage::Material> DomeMaterial() const;
};
