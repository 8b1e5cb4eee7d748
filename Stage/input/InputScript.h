#pragma once
// Scripted input for tests: actions on numbered frames, applied to an
// InputState just before it takes its snapshot. Frame 0 is the first frame
// stepped after Attach.
//
//   script.At(0).Press(KeyCode::Escape);
//   script.At(1).Release(KeyCode::Escape);
//   script.Tap(5, KeyCode::Return);           // down on 5, up on 6
//   script.At(3).TouchBegin(0, {100, 200});

#include "Stage/core/FrameLoop.h"

#include <memory>
#include "Stage/input/InputState.h"

#include <functional>
#include <map>
#include <vector>

namespace stage {

class InputScript {
public:
    explicit InputScript(InputState& input = InputState::GetInstance()) : input_(&input) {}
    ~InputScript();

    class FrameActions {
    public:
        FrameActions& Press(KeyCode k);
        FrameActions& Release(KeyCode k);
        FrameActions& PressMouse(int button);
        FrameActions& ReleaseMouse(int button);
        FrameActions& MoveMouse(const Vector2& p);
        FrameActions& Scroll(const Vector2& d);
        FrameActions& TouchBegin(int finger, const Vector2& p);
        FrameActions& TouchMove(int finger, const Vector2& p);
        FrameActions& TouchEnd(int finger);
        FrameActions& Gyro(const Rotation& attitude);
        FrameActions& Type(const std::string& text);
        FrameActions& Do(std::function<void(InputState&)> action);

    private:
        friend class InputScript;
        std::vector<std::function<void(InputState&)>> actions_;
    };

    FrameActions& At(int frame) { return frames_[frame]; }
    void Tap(int frame, KeyCode k);
    void Click(int frame, const Vector2& p, int button = 0);

    // Applies the actions of the next frame; called once per frame.
    void ApplyNext();
    int NextFrame() const { return next_; }
    bool Finished() const { return frames_.empty() || frames_.rbegin()->first < next_; }

    // Runs before InputState's own handler in the Input phase.
    void Attach(FrameLoop& loop);
    void Detach();

private:
    InputState* input_;
    std::map<int, FrameActions> frames_;
    int next_ = 0;
    FrameLoop* loop_ = nullptr;
    std::weak_ptr<const void> loopAlive_;
    FrameLoop::HandlerId handler_ = 0;
};

}  // namespace stage
