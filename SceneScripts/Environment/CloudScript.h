#pragma once
// The cloud layer: a 128 x 128 noise texture of uniform random channels made
// when it is created, and each frame the sun, time and cloud parameters on
// the layer's shared material.
//
// Settings: Sun, myCamera (node paths), sunAngle, precipitationLevel,
// cloudCover, colorVariance1, colorVariance2, glowVariance, viewDistance,
// speed (three floats each).

#include <memory>

#include "Stage/math/Vectors.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/LightSource.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {
class PixelImage;
class Texture;
}  // namespace stage

class CloudScript : public stage::CopyableComponent<CloudScript> {
public:
    static constexpr int kNoiseSide = 128;

    std::shared_ptr<stage::Texture> permTexture;
    std::shared_ptr<stage::PixelImage> noiseTexture;
    stage::Vector3 sunAngle{0.0f, 0.0f, 0.0f};
    stage::Vector3 precipitationLevel{0.0f, 0.0f, 0.0f};
    stage::Vector3 cloudCover{0.0f, 0.0f, 0.0f};
    stage::Vector3 colorVariance1{0.0f, 0.0f, 0.0f};
    stage::Vector3 colorVariance2{0.0f, 0.0f, 0.0f};
    stage::Vector3 glowVariance{0.0f, 0.0f, 0.0f};
    stage::Vector3 viewDistance{0.0f, 0.0f, 0.0f};
    stage::Vector3 speed{0.0f, 0.0f, 0.0f};
    stage::ComponentRef<stage::LightSource> Sun;
    stage::ComponentRef<stage::CameraView> myCamera;

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnCreated() override;
    void OnFrame() override;
};
