#pragma once
// Runs play scripts in the frame loop, one step after another, each as a
// player's input: clicks, holds, drags and typed text through the pointer
// router's simulated events, keys and touches through scripted input on the
// input state, the main role's walks and taps through the game's own move
// command (PlayHost). Each step logs one line ("play: 12 press
// Login/Button_Enter"); a failed expect or a step past its time-out ends
// the run with a report of the line, the step, what was found and the last
// log lines.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SceneScripts/Play/PlayScript.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/core/LogSink.h"
#include "Stage/input/InputScript.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeRef.h"

class PlayHost;

namespace stage {
class InputState;
class PointerRouter;
class SceneNode;
class World;
}  // namespace stage

class PlayRunner {
public:
    enum class Outcome { Running, Finished, Quit, Failed };

    static constexpr double kDefaultTimeout = 10.0;
    // The lines of the log a failure report ends with.
    static constexpr std::size_t kReportLines = 20;
    // Within this distance of its point the main role has arrived.
    static constexpr float kArriveDistance = 0.75f;
    // How near a thing a wait for its place must see it: a mover at a
    // stop leaves it within a frame, at most this far.
    static constexpr float kPlaceReach = 0.25f;
    // A role that stands still this long short of its point is blocked.
    static constexpr double kBlockedSeconds = 1.5;
    // The frames a drag's movement is spread over.
    static constexpr int kDragFrames = 5;
    // A wait of seconds also lasts this many frames: on a machine that
    // stalls, one late frame can cover the seconds, while what the wait is
    // for (an answer handled in the frame after it came, the redraw after
    // that) takes frames.
    static constexpr int kSecondsMinFrames = 3;
    // A missing node's report names at most this many children of the
    // nearest path.
    static constexpr int kListedChildren = 12;
    // The runner's own log lines start so.
    static constexpr std::string_view kLogPrefix = "play: ";
    // The log lines kept since the last mark.
    static constexpr std::size_t kMaxMarkedLines = 200000;
    // The names a failed touch lists.
    static constexpr std::size_t kListedNames = 5;
    // The game's confirmation box and its text.
    static constexpr std::string_view kBoxRoot = "MessageBox";
    static constexpr std::string_view kBoxText = "MessageBox/Label_MessageInfo";

    // The router and input are the shared ones unless given.
    PlayRunner(std::vector<PlayScript> scripts, PlayHost& host, double defaultTimeout = kDefaultTimeout);
    PlayRunner(std::vector<PlayScript> scripts, PlayHost& host, double defaultTimeout, stage::PointerRouter& router,
               stage::InputState& input);
    ~PlayRunner();
    PlayRunner(const PlayRunner&) = delete;
    PlayRunner& operator=(const PlayRunner&) = delete;

    // The steps run at the end of every frame; the scripted input before the
    // input state's snapshot. The network layer's frames are watched while
    // attached.
    void Attach(stage::FrameLoop& loop);
    void Detach();
    // One frame's steps: every check that holds, and at most one input.
    void Tick();

    Outcome GetOutcome() const { return outcome_; }
    bool Ended() const { return outcome_ != Outcome::Running; }
    // The failure's first line ("world.play line 12: press X: ..."), empty
    // while nothing failed.
    const std::string& Failure() const { return failure_; }
    // 0 for a finished or quit run, 3 for a failed one.
    int ExitCode() const { return outcome_ == Outcome::Failed ? 3 : 0; }

    // The network layer's report of a frame (the watch Attach installs).
    void OnFrame(bool sent, int number);

private:
    enum class Result { Done, Wait, Fail };
    struct Resolved {
        stage::SceneNode* node = nullptr;  // the node at the path, active or not
        std::string nearest;               // else the nearest path that exists
    };

    Result Run(const PlayStep& step, double now);
    Result RunPointer(const PlayStep& step, double now);
    Result RunWait(const PlayStep& step, double now);
    Result RunRole(const PlayStep& step, double now);
    Result RunExpect(const PlayStep& step);
    // The active node at the path (World::Find's, else the first active one
    // among siblings of one name), or null.
    stage::SceneNode* ActiveAt(const std::string& path) const;
    // Waits (with what was found) while the node cannot take a press.
    stage::SceneNode* Pressable(const std::string& path);
    // The node at the path, active or not, or the nearest path that exists.
    Resolved Resolve(const std::string& path) const;
    std::string NodeReport(const std::string& path) const;
    // Why the guard keeps its step out; none when the step runs.
    std::optional<std::string> GuardFails(const PlayStep::Guard& guard) const;
    bool Logged(const std::string& text) const;
    // The names of the nodes, comma-separated, the first kListedChildren.
    static std::string Names(const std::vector<std::shared_ptr<stage::SceneNode>>& nodes);
    static std::string Numbers(const std::vector<int>& numbers);
    // The numbers waiting in the game's outgoing queue, oldest first.
    static std::vector<int> QueuedRequests();
    void TakeLog();
    void Begin(const PlayStep& step, double now);
    void Fail(const PlayStep& step, const std::string& what);
    // "; the nearest names: ..." of the creatures nearest to `name`.
    std::string NearestNames(const std::string& name);
    // The text of the confirmation box while one is open.
    std::optional<std::string> OpenBoxText() const;
    void Mark();
    const PlayStep* Current() const;
    double TimeoutOf(const PlayStep& step) const { return step.timeout ? *step.timeout : defaultTimeout_; }

    std::vector<PlayScript> scripts_;
    PlayHost& host_;
    double defaultTimeout_;
    stage::PointerRouter* router_;
    stage::InputState* input_;
    stage::InputScript script_;
    stage::LogCapture capture_{true};
    stage::FrameLoop* loop_ = nullptr;
    stage::FrameLoop::HandlerId handler_ = 0;

    std::size_t scriptIndex_ = 0;
    std::size_t stepIndex_ = 0;
    Outcome outcome_ = Outcome::Running;
    std::string failure_;

    // The current step.
    bool begun_ = false;
    bool acting_ = false;  // its input has begun: the time-out no longer applies
    double stepStart_ = 0.0;
    int stepFrames_ = 0;  // the frames the step has been run in
    double actStart_ = 0.0;
    int phase_ = 0;
    int inputFrame_ = 0;  // the scripted input's frame the step waits past
    stage::NodeRef node_;
    std::string found_;  // what a waiting step found, for its time-out report
    stage::Vector3 moveTarget_{0.0f};
    stage::Vector3 lastPosition_{0.0f};
    double stillSince_ = 0.0;
    float reach_ = 0.0f;
    // The last press, whether a confirmation box was open before it, and
    // the press that opened the box still open.
    int pressLine_ = 0;
    bool boxBeforePress_ = false;
    int boxPressLine_ = 0;

    // Since the last mark.
    std::deque<std::string> marked_;
    std::vector<int> sent_;
    std::vector<int> received_;
    std::deque<std::string> lastLines_;
};
