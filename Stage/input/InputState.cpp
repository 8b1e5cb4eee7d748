/*
 * Collects input writes in pending fields and turns them into one steady snapshot per frame.
 * Writers mark the state as written; BeginFrame then copies what lasts, such as held keys and the
 * pointer, and moves out what happens once, such as presses, wheel and text. When nothing was
 * written and the last snapshot was quiet, the frame is skipped and the serial stays. Each new
 * serial wakes the registered watchers, whose list is shared by all instances.
 */
#include "Stage/input/InputState.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace stage {

namespace {
std::unique_ptr<InputState>& Slot() {
    static std::unique_ptr<InputState> slot;
    return slot;
}
}  // namespace

InputState& InputState::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<InputState>();
    return *s;
}

void InputState::ResetInstance() { Slot().reset(); }

std::uint64_t InputState::NewSerial() {
    // One count for every input state, so that a state made after a reset
    // never repeats the number of the one before. Main thread only.
    static std::uint64_t serials = 0;
    // Incremented first, so the first serial is 1 and a cache that starts at 0 matches no state.
    return ++serials;
}

namespace {
struct ChangeWatch {
    void (*wake)(void*);
    void* who;
};
// Never freed, so a component let go after the statics still finds it.
std::vector<ChangeWatch>& ChangeWatches() {
    static auto* watches = new std::vector<ChangeWatch>();
    return *watches;
}
}  // namespace

void InputState::WatchChanges(void (*wake)(void*), void* who) {
    auto& watches = ChangeWatches();
    if (std::none_of(watches.begin(), watches.end(), [who](const ChangeWatch& w) { return w.who == who; })) {
        watches.push_back({wake, who});
    }
    // This static flag lets CurrentChanged skip the list while nobody watches.
    watched_ = true;
}

// Call this before `who` is destroyed, since the list keeps the raw pointer and passes it to every
// later wake.
void InputState::StopWatching(void* who) {
    auto& watches = ChangeWatches();
    std::erase_if(watches, [who](const ChangeWatch& w) { return w.who == who; });
    watched_ = !watches.empty();
}

void InputState::WakeWatchers() {
    // By index: a wake may add or remove a watch.
    auto& watches = ChangeWatches();
    for (std::size_t i = 0; i < watches.size(); ++i) watches[i].wake(watches[i].who);
}

InputState::~InputState() { Detach(); }

// Returns a copy, so the result stays valid after the next BeginFrame rebuilds the list.
Touch InputState::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        spdlog::error("Input: touch {} asked for, {} present", index, touches_.size());
        Touch t;
        t.phase = TouchPhase::Ended;
        return t;
    }
    return touches_[static_cast<std::size_t>(index)];
}

// Writes both copies: the current one so the game reads the switch back within this frame, the
// pending one because the next BeginFrame copies it over the current one.
void InputState::SetGyroEnabled(bool enabled) {
    Written();
    const bool on = enabled && pendingGyro_.supported;
    pendingGyro_.enabled = on;
    gyro_.enabled = on;
    CurrentChanged();
}

void InputState::PressKey(KeyCode k) {
    Written();
    // Key repeat from the device adds no second press, as insert reports true just for a key not
    // yet held.
    if (pendingHeld_.insert(k).second) pendingDown_.insert(k);
}

void InputState::ReleaseKey(KeyCode k) {
    Written();
    // A release without a press leaves no trace. A press and release between two frames leave the
    // key in both the down and up sets but not held, so a fast tap is still seen.
    if (pendingHeld_.erase(k)) pendingUp_.insert(k);
}

void InputState::PressMouse(int button) {
    Written();
    if (pendingMouseHeld_.insert(button).second) pendingMouseDown_.insert(button);
}

void InputState::ReleaseMouse(int button) {
    Written();
    if (pendingMouseHeld_.erase(button)) pendingMouseUp_.insert(button);
}

void InputState::MoveMouse(const Vector2& screen) {
    Written();
    pendingMouse_ = screen;
}

void InputState::Scroll(const Vector2& delta) {
    Written();
    // Adds up where MoveMouse overwrites: two deltas of 1 before a frame read as 2, while of two
    // positions the last one stands.
    pendingScroll_ += delta;
}

void InputState::MoveMouseAxes(const Vector2& delta) {
    Written();
    pendingAxes_ += delta;
}

void InputState::BeginTouch(int fingerId, const Vector2& screen) {
    Written();
    // Ended touches are passed over, so a finger lifted and put down again before the next frame
    // gets a second entry: the frame reports the same id once as ended and once as begun.
    auto it = std::find_if(pendingTouches_.begin(), pendingTouches_.end(),
                           [&](const PendingTouch& t) { return t.fingerId == fingerId && !t.ended; });
    if (it != pendingTouches_.end()) {
        it->position = screen;  // already down: a move
        return;
    }
    pendingTouches_.push_back({fingerId, screen, screen});
}

void InputState::MoveTouch(int fingerId, const Vector2& screen) {
    Written();
    for (auto& t : pendingTouches_) {
        if (t.fingerId == fingerId && !t.ended) t.position = screen;
    }
}

void InputState::EndTouch(int fingerId, bool cancelled) {
    Written();
    for (auto& t : pendingTouches_) {
        if (t.fingerId == fingerId && !t.ended) {
            t.ended = true;
            t.cancelled = cancelled;
        }
    }
}

void InputState::SetGyroSupported(bool supported) {
    Written();
    pendingGyro_.supported = supported;
    if (!supported) pendingGyro_.enabled = false;
}

void InputState::SetGyroAttitude(const Rotation& attitude) {
    Written();
    pendingGyro_.attitude = attitude;
}
void InputState::SetGyroRotationRate(const Vector3& rate) {
    Written();
    pendingGyro_.rotationRate = rate;
}
void InputState::SetAcceleration(const Vector3& a) {
    Written();
    pendingAcceleration_ = a;
}
void InputState::TypeText(const std::string& text) {
    Written();
    pendingTyped_ += text;
}

// Drops keys, buttons, wheel, motion, touches and text without reporting any up or ended touch.
// Pointer position, gyroscope and acceleration keep their values.
void InputState::Clear() {
    Written();
    held_.clear();
    down_.clear();
    up_.clear();
    pendingHeld_.clear();
    pendingDown_.clear();
    pendingUp_.clear();
    mouseHeld_.clear();
    mouseDown_.clear();
    mouseUp_.clear();
    pendingMouseHeld_.clear();
    pendingMouseDown_.clear();
    pendingMouseUp_.clear();
    scroll_ = pendingScroll_ = Vector2(0.0f);
    axes_ = pendingAxes_ = Vector2(0.0f);
    touches_.clear();
    pendingTouches_.clear();
    typed_.clear();
    pendingTyped_.clear();
    CurrentChanged();
}

// What BeginFrame makes from pending state it made before: the held keys,
// buttons, pointer and sensors again, and no press, release, wheel,
// motion, text or touch. The zeros by their bits, as they are stored.
bool InputState::Quiet() const {
    // Compared by bits, -0.0 is not zero; that merely makes the next frame run once more.
    const auto zero = [](const Vector2& v) {
        const Vector2 z(0.0f);
        return std::memcmp(&v, &z, sizeof v) == 0;
    };
    // Pending touches count as well, so a resting finger keeps every frame running; its phase must
    // still go from Began to Stationary.
    return down_.empty() && up_.empty() && mouseDown_.empty() && mouseUp_.empty() && zero(scroll_) &&
           zero(axes_) && typed_.empty() && touches_.empty() && pendingTouches_.empty();
}

void InputState::BeginFrame() {
    if (!FrameChanges()) return;
    // Cleared before the watchers are woken, so a write made by one of them still marks the state
    // as written.
    written_ = false;
    // Watchers run before the copying below, so a wake that reads the input here still sees the
    // previous frame.
    CurrentChanged();
    held_ = pendingHeld_;
    down_ = std::move(pendingDown_);
    up_ = std::move(pendingUp_);
    // A moved-from set has unspecified contents, so it is emptied explicitly; a leftover would be
    // pressed again next frame.
    pendingDown_.clear();
    pendingUp_.clear();
    mouseHeld_ = pendingMouseHeld_;
    mouseDown_ = std::move(pendingMouseDown_);
    mouseUp_ = std::move(pendingMouseUp_);
    pendingMouseDown_.clear();
    pendingMouseUp_.clear();
    mouse_ = pendingMouse_;
    scroll_ = pendingScroll_;
    pendingScroll_ = Vector2(0.0f);
    axes_ = pendingAxes_;
    pendingAxes_ = Vector2(0.0f);
    gyro_ = pendingGyro_;
    acceleration_ = pendingAcceleration_;
    typed_ = std::move(pendingTyped_);
    pendingTyped_.clear();

    touches_.clear();
    for (auto& p : pendingTouches_) {
        Touch t;
        t.fingerId = p.fingerId;
        t.position = p.position;
        // Measured from the position last reported, so several moves between frames merge: from
        // (100, 200) through (105, 200) to (110, 200) gives (10, 0). A new touch gives zero even
        // if it moved before its first frame.
        t.deltaPosition = p.began ? Vector2(0.0f) : p.position - p.reported;
        // Ended is tested before began, so a touch that starts and stops between two frames is
        // reported once, as Ended or Canceled, with no Began.
        if (p.ended) {
            t.phase = p.cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else if (p.began) {
            t.phase = TouchPhase::Began;
        } else {
            t.phase = t.deltaPosition == Vector2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        p.began = false;
        p.reported = p.position;
        touches_.push_back(t);
    }
    // An ended touch is reported for exactly one frame.
    std::erase_if(pendingTouches_, [](const PendingTouch& p) { return p.ended; });
    // Taken from the finished snapshot. A key press makes it false, so the next frame runs even
    // with nothing written and empties the down set; that one is quiet, and the frame after it is
    // skipped.
    quiet_ = Quiet();
}

void InputState::Attach(FrameLoop& loop) {
    // Unhooks first, so attaching twice does not leave two handlers calling BeginFrame.
    Detach();
    loop_ = &loop;
    loopAlive_ = loop.AliveToken();
    handler_ = loop.AddCallback(
        FramePhase::Input,
        [](void* self) {
            auto* state = static_cast<InputState*>(self);
            if (state->FrameChanges()) state->BeginFrame();
        },
        this, 0, "input");
}

void InputState::Detach() {
    // The loop may die before this object; its pointer is used only while the token lives.
    if (loop_ && !loopAlive_.expired()) loop_->RemoveHandler(handler_);
    loop_ = nullptr;
}

}  // namespace stage
