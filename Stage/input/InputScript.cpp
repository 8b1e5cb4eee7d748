/*
 * Queues input writes under frame numbers and replays them on an InputState, one frame for each
 * ApplyNext. The FrameActions methods wrap a write in a lambda that holds its arguments by value,
 * and return the same object so calls can be chained. Attach hooks ApplyNext into the loop's Input
 * phase, and Detach or the destructor unhooks it.
 */
#include "Stage/input/InputScript.h"

namespace stage {

using FA = InputScript::FrameActions;

FA& FA::Press(KeyCode k) { return Do([k](InputState& s) { s.PressKey(k); }); }
FA& FA::Release(KeyCode k) { return Do([k](InputState& s) { s.ReleaseKey(k); }); }
FA& FA::PressMouse(int b) { return Do([b](InputState& s) { s.PressMouse(b); }); }
FA& FA::ReleaseMouse(int b) { return Do([b](InputState& s) { s.ReleaseMouse(b); }); }
FA& FA::MoveMouse(const Vector2& p) { return Do([p](InputState& s) { s.MoveMouse(p); }); }
FA& FA::Scroll(const Vector2& d) { return Do([d](InputState& s) { s.Scroll(d); }); }
FA& FA::TouchBegin(int f, const Vector2& p) { return Do([f, p](InputState& s) { s.BeginTouch(f, p); }); }
FA& FA::TouchMove(int f, const Vector2& p) { return Do([f, p](InputState& s) { s.MoveTouch(f, p); }); }
FA& FA::TouchEnd(int f) { return Do([f](InputState& s) { s.EndTouch(f); }); }
FA& FA::Gyro(const Rotation& a) { return Do([a](InputState& s) { s.SetGyroAttitude(a); }); }
FA& FA::Type(const std::string& t) { return Do([t](InputState& s) { s.TypeText(t); }); }

FA& FA::Do(std::function<void(InputState&)> action) {
    if (action) actions_.push_back(std::move(action));
    return *this;
}

InputScript::~InputScript() { Detach(); }

// Two frames are needed for the key to read as held: with both writes on one frame, the snapshot
// would show down and up but GetKey false.
void InputScript::Tap(int frame, KeyCode k) {
    At(frame).Press(k);
    At(frame + 1).Release(k);
}

void InputScript::Click(int frame, const Vector2& p, int button) {
    At(frame).MoveMouse(p).PressMouse(button);
    At(frame + 1).ReleaseMouse(button);
}

void InputScript::ApplyNext() {
    auto it = frames_.find(next_);
    if (it != frames_.end()) {
        for (auto& a : it->second.actions_) a(*input_);
    }
    ++next_;
}

void InputScript::Attach(FrameLoop& loop) {
    Detach();
    loop_ = &loop;
    loopAlive_ = loop.AliveToken();
    // Order -10 comes ahead of the 0 that InputState::Attach uses, so a frame's actions land in
    // that same frame's snapshot.
    handler_ = loop.AddMember<&InputScript::ApplyNext>(FramePhase::Input, *this, -10, "input script");
}

void InputScript::Detach() {
    // The token is tested first because loop_ dangles once the loop is destroyed.
    if (loop_ && !loopAlive_.expired()) loop_->RemoveHandler(handler_);
    loop_ = nullptr;
}

}  // namespace stage
