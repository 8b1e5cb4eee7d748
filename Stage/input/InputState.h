#pragma once
// The input of the current frame: keys, mouse buttons and position, wheel,
// touches with phases, gyroscope and acceleration, typed text. Writers (the
// device layer, InputScript in tests) change a pending state at any time;
// BeginFrame, at the start of each frame, makes it the state that the frame
// reads, so every reader in a frame sees the same input. With nothing
// written, nothing is pressed and there are no touches.

#include "Stage/core/FrameLoop.h"

#include <memory>
#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace stage {

// Key codes: printable keys by their ASCII value, the others in the usual
// desktop numbering.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    Insert = 277, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    Mouse0 = 323, Mouse1, Mouse2,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

struct GyroState {
    bool supported = false;
    bool enabled = false;
    Rotation attitude{};
    Vector3 rotationRate{0.0f};
    Vector3 gravity{0.0f, -1.0f, 0.0f};
    Vector3 userAcceleration{0.0f};
    float updateInterval = 0.0167f;
};

class InputState {
public:
    static InputState& GetInstance();
    static void ResetInstance();

    // --- reading (the current frame) ---
    bool GetKey(KeyCode k) const { return held_.count(k) != 0; }
    bool GetKeyDown(KeyCode k) const { return down_.count(k) != 0; }
    bool GetKeyUp(KeyCode k) const { return up_.count(k) != 0; }
    bool AnyKey() const { return !held_.empty() || !mouseHeld_.empty(); }
    bool AnyKeyDown() const { return !down_.empty() || !mouseDown_.empty(); }
    // Buttons 0 (left), 1 (right), 2 (middle).
    bool GetMouseButton(int b) const { return mouseHeld_.count(b) != 0; }
    bool GetMouseButtonDown(int b) const { return mouseDown_.count(b) != 0; }
    bool GetMouseButtonUp(int b) const { return mouseUp_.count(b) != 0; }
    // Screen pixels, origin bottom-left; z is 0.
    Vector3 MousePosition() const { return {mouse_.x, mouse_.y, 0.0f}; }
    Vector2 MouseScrollDelta() const { return scroll_; }
    // The raw mouse motion of this frame in axis units (x right, y up), as
    // the device reports it, unsmoothed; zero when the mouse did not move.
    Vector2 MouseAxes() const { return axes_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const std::vector<Touch>& Touches() const { return touches_; }
    // An index outside 0..TouchCount()-1 is logged and gives an ended touch.
    Touch GetTouch(int index) const;
    const GyroState& Gyro() const { return gyro_; }
    Vector3 Acceleration() const { return acceleration_; }
    const std::string& InputString() const { return typed_; }
    bool TouchSupported() const { return touchSupported_; }

    // The game switches the gyroscope on; only a supported one turns on.
    void SetGyroEnabled(bool enabled);

    // --- writing (visible from the next BeginFrame) ---
    void PressKey(KeyCode k);
    void ReleaseKey(KeyCode k);
    void PressMouse(int button);
    void ReleaseMouse(int button);
    void MoveMouse(const Vector2& screen);
    void Scroll(const Vector2& delta);
    void MoveMouseAxes(const Vector2& delta);
    void BeginTouch(int fingerId, const Vector2& screen);
    void MoveTouch(int fingerId, const Vector2& screen);
    void EndTouch(int fingerId, bool cancelled = false);
    void SetGyroSupported(bool supported);
    void SetGyroAttitude(const Rotation& attitude);
    void SetGyroRotationRate(const Vector3& rate);
    void SetAcceleration(const Vector3& a);
    void TypeText(const std::string& text);
    void SetTouchSupported(bool s) {
        touchSupported_ = s;
        CurrentChanged();
    }
    // Releases everything, pending and current.
    void Clear();

    // Makes the pending state current. A frame after a quiet one (no press,
    // release, wheel, motion, text or touch in it) with nothing written
    // since leaves the state as it is: it would make the same.
    void BeginFrame();
    // Whether BeginFrame would change the current state. Read by the frame's
    // input handler before the call, so a frame with no input touches
    // nothing but these flags.
    bool FrameChanges() const { return written_ || !quiet_; }
    // A number that stays while the current state stays and is new, never
    // used by any input state before, once the state may differ (a
    // BeginFrame that makes it anew, Clear, the gyroscope switched): a pass
    // that read the input may keep what it made of it while this stands.
    std::uint64_t FrameSerial() const { return serial_; }
    // The current state holds no press, release, wheel, motion, text or
    // touch: a frame that reads it again sees nothing happen.
    bool IsQuiet() const { return Quiet(); }
    // Calls wake(who) each time the serial moves, so a pass that rests while
    // the input stands is brought back before anything reads the new state.
    // Kept for the process, not the instance: a reset input state still
    // wakes who asked. Adding `who` twice keeps one call.
    static void WatchChanges(void (*wake)(void*), void* who);
    static void StopWatching(void* who);
    void Attach(FrameLoop& loop);
    void Detach();
    ~InputState();

private:
    // First, so that a frame with no input reads one line of the state.
    // Something was written since the last BeginFrame.
    bool written_ = true;
    // The current state is what a BeginFrame with nothing written makes.
    bool quiet_ = false;
    std::uint64_t serial_ = NewSerial();
    static std::uint64_t NewSerial();
    void CurrentChanged() {
        serial_ = NewSerial();
        if (watched_) WakeWatchers();
    }
    static inline bool watched_ = false;
    static void WakeWatchers();

    struct PendingTouch {
        int fingerId;
        Vector2 position;
        Vector2 reported;
        bool began = true;
        bool ended = false;
        bool cancelled = false;
    };

    std::set<KeyCode> held_, down_, up_, pendingHeld_, pendingDown_, pendingUp_;
    std::set<int> mouseHeld_, mouseDown_, mouseUp_, pendingMouseHeld_, pendingMouseDown_, pendingMouseUp_;
    Vector2 mouse_{0.0f}, pendingMouse_{0.0f};
    Vector2 scroll_{0.0f}, pendingScroll_{0.0f};
    Vector2 axes_{0.0f}, pendingAxes_{0.0f};
    std::vector<Touch> touches_;
    std::vector<PendingTouch> pendingTouches_;
    GyroState gyro_, pendingGyro_;
    Vector3 acceleration_{0.0f}, pendingAcceleration_{0.0f};
    std::string typed_, pendingTyped_;
    bool touchSupported_ = false;
    void Written() { written_ = true; }
    bool Quiet() const;
    FrameLoop* loop_ = nullptr;
    std::weak_ptr<const void> loopAlive_;
    FrameLoop::HandlerId handler_ = 0;
};

}  // namespace stage
