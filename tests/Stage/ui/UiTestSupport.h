#pragma once
// A stand-in platform with a pointer router and one UI camera that maps a
// 1280 x 720 screen one pixel to one world unit, centred on the origin:
// screen (640, 360) is world (0, 0).

#include "Stage/input/ScreenInfo.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/AtlasLibrary.h"
#include "Stage/ui/FontLibrary.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/UiCamera.h"
#include "Stage/ui/UiCollider.h"
#include "Stage/ui/UiKinds.h"
#include "Stage/ui/UiLocalization.h"
#include "Stage/ui/Widget.h"

#include <string>
#include <vector>

namespace uitest {

struct UiRig {
    stage::WorldFixture fx;
    stage::PointerRouter router{fx.GetWorld(), fx.Input()};
    stage::UiCamera* camera = nullptr;
    std::vector<std::string> events;
    stage::PointerRouter::ObserverId observer = 0;

    explicit UiRig(bool withCamera = true) {
        stage::FontLibrary::ResetInstance();
        stage::AtlasLibrary::ResetInstance();
        stage::UiLocalization::ResetLookup();
        stage::UiKinds::Register();
        router.Attach(fx.Loop());
        if (withCamera) {
            stage::SceneNode* cam = fx.GetWorld().CreateNode("UICamera");
            camera = cam->AddComponent<stage::UiCamera>();
            camera->SetOrthographicSize(360.0f);
        }
    }
    ~UiRig() {
        stage::FontLibrary::ResetInstance();
        stage::AtlasLibrary::ResetInstance();
    }

    stage::World& W() { return fx.GetWorld(); }

    // Records "node:event" for every delivery.
    void Record() {
        observer = router.AddObserver([this](stage::SceneNode& n, const stage::PointerEvent& e) {
            events.push_back(n.Name() + ":" + e.Describe());
        });
    }

    // A node with a widget of w x h (centre pivot) and a collider, at (x, y).
    stage::SceneNode* Box(const std::string& name, float x, float y, int w, int h, stage::SceneNode* parent = nullptr,
                          int depth = 0) {
        stage::SceneNode* n = W().CreateNode(name, parent);
        n->GetPlacement().SetLocalPosition({x, y, 0.0f});
        auto* widget = n->AddComponent<stage::Widget>();
        widget->SetDimensions(w, h);
        widget->SetDepth(depth);
        n->AddComponent<stage::UiCollider>();
        return n;
    }

    // Screen point of a world point under the rig's camera.
    static stage::Vector2 Screen(float x, float y) { return {x + 640.0f, y + 360.0f}; }

    void MoveTo(float x, float y) { fx.Input().MoveMouse(Screen(x, y)); }
    void Down() { fx.Input().PressMouse(0); }
    void Up() { fx.Input().ReleaseMouse(0); }
    void Step(int frames = 1) { fx.Step(frames); }
    // Mouse down at a world point, one frame, up, one frame.
    void ClickAt(float x, float y) {
        MoveTo(x, y);
        Down();
        Step();
        Up();
        Step();
    }
};

}  // namespace uitest
