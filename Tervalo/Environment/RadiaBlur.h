#pragma once
// A developer capture of its camera: GetCapture switches the camera to an
// orthographic projection, and one second later renders it once into a
// Width x Height target, reads it into an RGB texture, writes that as
// "Screenshot.png" to the persistent data folder and restores the camera's
// projection.
//
// Settings: rtDepth, Width, Height.

#include <memory>

#include "Stage/math/Rect.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {
class CameraView;
class PixelImage;
class RenderTarget;
}  // namespace stage

class RadiaBlur : public stage::CopyableComponent<RadiaBlur> {
public:
    static constexpr const char* kFileName = "Screenshot.png";

    stage::Rect rect;
    std::shared_ptr<stage::RenderTarget> rt;
    std::shared_ptr<stage::PixelImage> texture;
    int rtDepth = 24;
    int Width = 1024;
    int Height = 1024;
    bool bOrith = false;

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void RegisterMethods(stage::MethodTable& methods) override;

    void GetCapture();
    void DoCamp();
    std::shared_ptr<stage::PixelImage> CaptureCamera(stage::CameraView& camera);
};
