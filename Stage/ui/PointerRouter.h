#pragma once
// Turns each frame's mouse, touch and keyboard input into widget events
// (hover, tooltip, press, select, drag, drop, click, double click, scroll,
// typed text and editing keys) and delivers them to the PointerListener
// components of the nodes concerned. The frame rules are written beside
// ProcessMouse and ProcessButton, the hit order beside RaycastAll. Tests
// drive the same deliveries without a pointer through Simulate and
// SimulateClick.

#include "Stage/core/FrameLoop.h"
#include "Stage/input/InputState.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/ui/PointerEvent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace stage {

class SceneNode;
class UiCamera;
class UiCollider;
class Widget;
class World;

class PointerRouter {
public:
    static constexpr int kMouseId = -1;

    struct Hit {
        SceneNode* node = nullptr;
        UiCamera* camera = nullptr;
        Vector3 worldPoint{0.0f};
        float distance = 0.0f;
        int panelDepth = 0;
        int widgetDepth = 0;
    };

    // What the router knows of one pointer.
    struct Pointer {
        int id = kMouseId;
        Vector2 position{0.0f};
        Vector2 delta{0.0f};
        float travelled = 0.0f;  // since the press
        NodeRef current;         // under the pointer
        NodeRef pressed;
        NodeRef dragged;
        NodeRef over;            // last node told dragOver
        bool dragStarted = false;
        bool seen = false;
        UiCamera* camera = nullptr;
        Vector3 worldPosition{0.0f};
        NodeRef lastClick;
        double lastClickTime = -1e9;
    };

    using Observer = std::function<void(SceneNode& target, const PointerEvent& e)>;
    using ObserverId = std::uint64_t;

    static PointerRouter& GetInstance();
    static void ResetInstance();

    // On the shared world and input, whichever instances those are when used
    // (tests reset them between cases).
    PointerRouter();
    PointerRouter(World& world, InputState& input);
    ~PointerRouter();
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    World& GetWorld() const;
    // The router of a world: the one made last for it that still exists
    // (the shared instance is made for the shared world on first use).
    static PointerRouter* ForWorld(const World* world);

    // Runs Update in the Frame phase, before the components' frame hooks.
    void Attach(FrameLoop& loop);
    void Detach();
    // One frame of input.
    void Update();

    // Settings.
    float dragThreshold = 4.0f;        // mouse, pixels
    float touchDragThreshold = 20.0f;  // touches, pixels
    float doubleClickInterval = 0.25f; // real seconds
    float tooltipDelay = 1.0f;         // real seconds; 0 or less: no tooltips
    bool useMouse = true;
    bool useTouch = true;
    bool useKeyboard = true;
    // Keeps the hits of the last ray cast while the point, the tree, every
    // node's placement, size and visibility (LayoutVersion) and the UI
    // cameras stay as they were, and skips a mouse frame that would change
    // nothing. Off: every ask casts anew and every frame runs whole, as
    // tests do to compare both ways.
    bool reuseHits = true;

    // Hit tests at a screen point, best first; only the highest UI camera
    // that hits anything counts.
    std::vector<Hit> RaycastAll(const Vector2& screen) const;
    std::optional<Hit> Raycast(const Vector2& screen) const;
    // Whether the pointer is over a widget now: the mouse position of this
    // frame's input, or any touch.
    bool IsOverUi() const;
    bool IsOverUi(const Vector2& screen) const;
    // Passes that found the last one's input, hits and pointers standing
    // with nothing under way, and left at once.
    std::uint64_t IdlePasses() const { return idlePasses_; }
    // The mouse's hit of the last Update.
    const std::optional<Hit>& LastHit() const { return lastHit_; }

    SceneNode* Hovered() const { return hovered_.Get(); }
    SceneNode* Selected() const { return selected_.Get(); }
    // select(false) to the old node and select(true) to the new one.
    void SetSelected(SceneNode* node);
    // A text input has the keyboard focus.
    bool InputHasFocus() const;
    const Pointer& Mouse() const { return mouse_; }
    const Pointer* Touch(int fingerId) const;

    // During a delivery: the event, its target and the pointer it came from
    // (null for simulated events and outside deliveries).
    static const PointerEvent* CurrentEvent();
    static SceneNode* CurrentTarget();
    static const Pointer* CurrentPointer();

    // Hands the event to the live listeners of the node (and of the generic
    // handler, and to the observers). False when the node is not active.
    bool Deliver(SceneNode& target, const PointerEvent& e);
    // A node that gets a copy of every event.
    void SetGenericHandler(SceneNode* node) { generic_ = NodeRef(node); }
    ObserverId AddObserver(Observer observer);
    void RemoveObserver(ObserverId id);

    // Whether the node can take events: active, with an enabled collider
    // when it has colliders, and not a disabled button.
    static bool CanReceive(const SceneNode& node);
    // The active node at a path ("Root/Panel/Button"); null (logged) when
    // there is none.
    SceneNode* FindNode(std::string_view path) const;
    // Delivers one event to the node at the path; false when the node is
    // missing or cannot take events.
    bool Simulate(std::string_view path, const PointerEvent& e);
    bool Simulate(SceneNode& node, const PointerEvent& e);
    // press(true), selection, press(false), click.
    bool SimulateClick(std::string_view path);
    bool SimulateClick(SceneNode& node);

private:
    void ProcessMouse(double now, float realDelta);
    void ProcessTouches(double now);
    void ProcessKeyboard();
    void ProcessButton(Pointer& p, bool down, bool held, bool up, bool cancelled, float threshold, double now);
    void Refresh(Pointer& p, const Vector2& position, bool buttonChanged);
    // The hits at a point: those of the last cast when nothing they depend
    // on changed, else a fresh cast.
    const std::vector<Hit>& HitsAt(const Vector2& screen) const;
    // Whether the kept hits are what a cast at the point would find now.
    bool HitsStand(const Vector2& screen) const;
    // A mouse frame that would change nothing: see ProcessMouse.
    bool MouseStands(const Vector2& position, bool buttons, float wheel) const;
    void CollectHits(const Vector2& screen, std::vector<Hit>& hits) const;
    // The live UI cameras, highest depth first (UiCamera::AllByDepth), taken
    // again only when a camera came, went or turned on or off (the camera
    // kind's version) or one of them has another depth: the order follows
    // from those alone.
    const std::vector<UiCamera*>& Cameras() const;
    void Send(const NodeRef& target, PointerEvent e, Pointer* p);

    InputState& Input() const;
    // After a pass: whether a pass on the same input, with the same hits,
    // would deliver nothing and change nothing (see Update).
    void RememberIdle();
    std::uint8_t Uses() const;

    // What the last pass left, read first by every pass: while the input's
    // frame serial and the settings below stand and the hits still hold, a
    // pass repeats the last one, which had nothing under way.
    bool idle_ = false;
    std::uint8_t idleUses_ = 0;
    std::uint64_t idleInput_ = 0;  // InputState::FrameSerial
    std::uint64_t idlePasses_ = 0;
    World* world_ = nullptr;        // null: the shared world
    InputState* input_ = nullptr;   // null: the shared input
    FrameLoop* loop_ = nullptr;
    FrameLoop::HandlerId handler_ = 0;
    Pointer mouse_;
    std::map<int, Pointer> touches_;
    NodeRef hovered_;
    NodeRef selected_;
    NodeRef tooltip_;
    bool tooltipShown_ = false;
    float tooltipTimer_ = 0.0f;
    NodeRef generic_;
    std::optional<Hit> lastHit_;
    // The lists of the current ray cast, kept from frame to frame. The
    // candidates stay until the world's tree changes (its tree version).
    mutable std::vector<UiCamera*> cameras_;
    mutable const World* camerasWorld_ = nullptr;
    mutable std::uint64_t camerasVersion_ = 0;
    mutable std::vector<float> cameraDepths_;  // of cameras_, in its order
    mutable std::vector<UiCollider*> colliders_;
    mutable std::vector<Widget*> targets_;
    mutable const World* candidatesWorld_ = nullptr;
    mutable std::uint64_t candidatesVersion_ = 0;
    mutable std::vector<Hit> hits_;
    // What hits_ was cast under: each camera's settings by their serial
    // (CameraView::SettingsSerial), its event settings and its pixel
    // rectangle, which also follows the size of the screen or target.
    struct CameraState {
        const UiCamera* camera = nullptr;
        std::uint64_t settings = 0;
        std::uint32_t eventMask = 0;
        float eventRange = 0.0f;
        float pixelRect[4] = {};
    };
    static CameraState StateOf(const UiCamera& camera);
    static bool SameState(const CameraState& a, const CameraState& b);
    static std::uint64_t CandidatesVersion(const World& world);
    mutable bool hitsValid_ = false;
    // One more for each cast: the mouse's frame may be skipped only on the
    // hits it read last.
    mutable std::uint64_t casts_ = 0;
    std::uint64_t mouseCast_ = 0;
    mutable Vector2 hitsScreen_{0.0f};
    mutable const World* hitsWorld_ = nullptr;
    mutable std::uint64_t hitsTreeVersion_ = 0;  // CandidatesVersion
    mutable std::uint64_t hitsLayoutVersion_ = 0;
    mutable std::vector<CameraState> hitsCameras_;
    // What a check that found the hits standing read, by the counters its
    // writers move: the UI cameras and the candidates (their kinds'
    // versions), the layout, every camera's settings (CameraView::
    // SettingsCount, the event settings included) and the screen's size,
    // which with the cameras' fixed target sizes gives each pixel rectangle.
    // While they stand, so do the hits, and no camera is looked at.
    struct StandKey {
        const World* world = nullptr;
        std::uint64_t cameras = 0, candidates = 0;  // kind versions
        std::uint64_t layout = 0, settings = 0;     // LayoutVersion, CameraView::SettingsCount
        int width = 0, height = 0;                  // the screen's
        bool operator==(const StandKey&) const = default;
    };
    static StandKey StandKeyOf(const World& world);
    mutable bool standKeyed_ = false;
    mutable StandKey standKey_;
    std::vector<std::pair<ObserverId, Observer>> observers_;
    ObserverId nextObserver_ = 0;
};

}  // namespace stage
