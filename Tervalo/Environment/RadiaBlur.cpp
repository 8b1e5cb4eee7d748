/*
 * Takes one delayed screenshot through the camera on the same node. GetCapture saves the camera's
 * projection flag and schedules DoCamp by name; DoCamp has CaptureCamera render and write the
 * picture, then puts the flag back. The render target, the texture and the rectangle are built
 * once in OnCreated from the settings, and each capture overwrites them.
 */
#include "Tervalo/Environment/RadiaBlur.h"

#include <functional>

#include "Stage/core/MethodTable.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Utilites/Logging/DebugCustom.h"

void RadiaBlur::ReadSettings(const stage::SettingsReader& s) {
    rtDepth = s.GetInt("rtDepth", rtDepth);
    Width = s.GetInt("Width", Width);
    Height = s.GetInt("Height", Height);
}

// Width and Height are read here once, so a later change to them alters neither the target nor the
// texture. With the defaults, rect is 0, 0, 1024, 1024 and covers the whole target.
void RadiaBlur::OnCreated() {
    rect = stage::Rect{0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height)};
    rt = std::make_shared<stage::RenderTarget>(Width, Height, rtDepth);
    texture = std::make_shared<stage::PixelImage>(Width, Height, stage::PixelFormat::RGB24, false);
}

void RadiaBlur::OnDestroyed() {
    texture.reset();
    if (rt) rt->Release();
    rt.reset();
}

void RadiaBlur::RegisterMethods(stage::MethodTable& methods) {
    // Invoke passes the text "DoCamp", so the name registered here has to match it letter for
    // letter.
    methods.Add("GetCapture", std::function<void()>([this] { GetCapture(); }));
    methods.Add("DoCamp", std::function<void()>([this] { DoCamp(); }));
}

void RadiaBlur::GetCapture() {
    auto* camera = Node()->GetComponent<stage::CameraView>();
    if (camera == nullptr) return;
    // Saved before the switch, since afterwards the camera would report true whatever it had been.
    bOrith = camera->Orthographic();
    camera->SetOrthographic(true);
    Invoke("DoCamp", 1.0f);
}

void RadiaBlur::DoCamp() {
    auto* camera = Node()->GetComponent<stage::CameraView>();
    if (camera == nullptr) return;
    CaptureCamera(*camera);
    camera->SetOrthographic(bOrith);
}

std::shared_ptr<stage::PixelImage> RadiaBlur::CaptureCamera(stage::CameraView& camera) {
    const std::shared_ptr<stage::RenderTarget> previous = stage::RenderTarget::Active();
    // ReadPixels is given no source, so rt has to be the active target by the time it runs.
    stage::RenderTarget::SetActive(rt);
    camera.SetTarget(rt);
    camera.Render();
    texture->ReadPixels(rect, 0, 0);
    texture->Apply();
    camera.SetTarget(nullptr);
    stage::RenderTarget::SetActive(nullptr);
    // The persistent data folder: the application's own folder may be
    // read-only or inside the installation.
    const std::string path = (stage::AppFolders::PersistentDataPath() / kFileName).string();
    if (stage::AtomicFile::Write(path, texture->EncodeToPng())) {
        DebugCustom::Log(stage::Format("截屏了一张照片: {0}", path));
    } else {
        DebugCustom::LogError("RadiaBlur: could not write " + path);
    }
    // Reached after a failed write too: the failure is just logged, and the caller still gets the
    // texture.
    stage::RenderTarget::SetActive(previous);
    return texture;
}
