/*
 * Plays scripts against the running game: at the end of a frame, Tick takes the current step, lets
 * Begin reset the per-step state, and hands the step to Run, which sends it on to the pointer,
 * wait, role or check method. A step that answers Wait stays current and is tried again next
 * frame, so its method keeps its progress in members such as phase_, node_ and inputFrame_. The
 * reason for waiting goes into found_, which ends up in the timeout message. Log lines and message
 * numbers pile up between frames and are kept until a Mark step, so a later step can match
 * something that happened earlier. Attach must come before anything runs, and one failed step ends
 * the whole run.
 */
#include "SceneScripts/Play/PlayRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "SceneScripts/Play/PlayHost.h"
#include "Stage/core/FrameClock.h"
#include "Stage/device/NamedObjectMessenger.h"
#include "Stage/input/InputState.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PointerEvent.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

using Kind = PlayStep::Kind;

// What the rest of a path finds below a node whose name matched its part
// `depth - 1`: the first active node at its end, else the first inactive
// one, else the deepest node reached. Siblings of one name (the copies a
// screen makes of a template) are each followed, in child order.
struct PathMatch {
    // Resolve passes one PathMatch through all its starting nodes, so the fields hold the best
    // find of the whole search. partialDepth counts the parts matched so far.
    stage::SceneNode* active = nullptr;
    stage::SceneNode* inactive = nullptr;
    stage::SceneNode* partial = nullptr;
    std::size_t partialDepth = 0;
};

// Depth-first descent in which `depth` parts are already matched and `at` carries the last of
// them. For A/B/C the search starts at a node A with depth 1, goes on to its children called B
// with depth 2, and ends at a C with depth 3, which equals parts.size().
void MatchBelow(stage::SceneNode& at, const std::vector<std::string_view>& parts, std::size_t depth, PathMatch& m) {
    if (depth == parts.size()) {
        if (at.ActiveInHierarchy()) {
            m.active = &at;
        } else if (m.inactive == nullptr) {
            // Only the first inactive node is kept, and the search goes on, as a later sibling of
            // the same name may be active.
            m.inactive = &at;
        }
        return;
    }
    // The strict comparison keeps the first node found at a given depth. A one-part path sets no
    // partial at all, since depth 1 already ends it.
    if (depth > m.partialDepth) {
        m.partial = &at;
        m.partialDepth = depth;
    }
    for (const auto& child : at.Children()) {
        if (child->IsDestroyed() || child->Name() != parts[depth]) continue;
        MatchBelow(*child, parts, depth + 1, m);
        // The first active node ends the search here and in each caller up the recursion.
        if (m.active != nullptr) return;
    }
}

// Empty parts are dropped, so "/a//b/" gives a and b, and "/" gives nothing. The parts are views
// into `path`, so its string must outlive them.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        // With no slash left, find returns npos and the minimum turns that into the end of the
        // path. The next `at` is then past the end and stops the loop.
        const std::size_t slash = std::min(path.find('/', at), path.size());
        if (slash > at) parts.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    return parts;
}

// Measured on the ground plane only: the height y plays no part, so a slope or a raised object
// does not keep the role from arriving.
float FlatDistance(const stage::Vector3& a, const stage::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

std::string Point(const stage::Vector3& p) { return fmt::format("({:.2f}, {:.2f})", p.x, p.z); }

// The edit distance of two names, counted in code points, so that a
// character of a Chinese name counts once.
std::size_t NameDistance(std::string_view a, std::string_view b) {
    // Cuts the string before each byte that is not a UTF-8 continuation byte (10xxxxxx), so one
    // view holds one whole character.
    const auto points = [](std::string_view s) {
        std::vector<std::string_view> out;
        for (std::size_t i = 0; i < s.size();) {
            std::size_t n = 1;
            while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
            out.push_back(s.substr(i, n));
            i += n;
        }
        return out;
    };
    const std::vector<std::string_view> x = points(a);
    const std::vector<std::string_view> y = points(b);
    // One row of the edit-distance table is enough. For "ab" against "abc" it goes from 0 1 2 3 to
    // 1 0 1 2 to 2 1 0 1, and the last cell gives the distance 1.
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        // The cell up and to the left. It must be saved before row[0] and each row[j] are
        // overwritten, hence `above` below.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t above = row[j];
            // At this point row[j] still belongs to the previous row while row[j - 1] is already
            // of this one. The three choices are dropping a character, adding one, and replacing
            // one, which is free when they are equal.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

}  // namespace

// Uses the game's own router and input singletons; the other constructor lets the caller give its
// own pair.
PlayRunner::PlayRunner(std::vector<PlayScript> scripts, PlayHost& host, double defaultTimeout)
    : PlayRunner(std::move(scripts), host, defaultTimeout, stage::PointerRouter::GetInstance(),
                 stage::InputState::GetInstance()) {}

// The host, router and input are held, not owned, and must outlive the runner. The scripted input
// writes to the same InputState that is given here.
PlayRunner::PlayRunner(std::vector<PlayScript> scripts, PlayHost& host, double defaultTimeout,
                       stage::PointerRouter& router, stage::InputState& input)
    : scripts_(std::move(scripts)),
      host_(host),
      defaultTimeout_(defaultTimeout),
      router_(&router),
      input_(&input),
      script_(input) {}

// The frame handler and the network hook both capture `this`, so they must be gone before the
// members are. An attached loop must therefore still exist at this point.
PlayRunner::~PlayRunner() { Detach(); }

// Detaching first keeps a second Attach from leaving the old handler behind, which would tick the
// runner twice a frame. FrameWatch is a single slot: setting it replaces whatever watcher was
// there.
void PlayRunner::Attach(stage::FrameLoop& loop) {
    Detach();
    loop_ = &loop;
    script_.Attach(loop);
    handler_ = loop.AddHandler(stage::FramePhase::EndOfFrame, [this] { Tick(); }, 0, "play");
    NetworkUtility::FrameWatch = [this](bool sent, int number) { OnFrame(sent, number); };
    std::size_t steps = 0;
    for (const PlayScript& s : scripts_) steps += s.steps.size();
    DebugCustom::Log(fmt::format("play: {} script(s), {} steps", scripts_.size(), steps));
}

void PlayRunner::Detach() {
    // Makes Detach harmless when repeated or when nothing was attached, and leaves a FrameWatch
    // set by someone else alone in that case.
    if (loop_ == nullptr) return;
    loop_->RemoveHandler(handler_);
    script_.Detach();
    NetworkUtility::FrameWatch = nullptr;
    loop_ = nullptr;
}

// Duplicates are kept and the order is that of arrival, so a report shows the numbers as they
// came.
void PlayRunner::OnFrame(bool sent, int number) { (sent ? sent_ : received_).push_back(number); }

// Null means either that this script has no step left or that all scripts are done. Tick tells the
// two apart by scriptIndex_.
const PlayStep* PlayRunner::Current() const {
    if (scriptIndex_ >= scripts_.size()) return nullptr;
    const std::vector<PlayStep>& steps = scripts_[scriptIndex_].steps;
    return stepIndex_ < steps.size() ? &steps[stepIndex_] : nullptr;
}

// Empties the capture into two bounded queues: lastLines_ is the tail shown after a failure and
// holds the runner's own lines too, while marked_ is what log steps search.
void PlayRunner::TakeLog() {
    for (stage::LogEntry& e : capture_.Take()) {
        lastLines_.push_back(e.message);
        if (lastLines_.size() > kReportLines) lastLines_.pop_front();
        // The runner's own lines name what the steps look for.
        if (e.message.starts_with(kLogPrefix)) continue;
        // The message is moved out only here, after lastLines_ has taken its copy.
        marked_.push_back(std::move(e.message));
        if (marked_.size() > kMaxMarkedLines) marked_.pop_front();
    }
}

// Tick drains the capture just before it runs a step, so lines logged before the mark are already
// in marked_ and are cleared with it. Otherwise they would turn up after the mark and satisfy a
// later log step. lastLines_ stays, as a failure report wants the full tail.
void PlayRunner::Mark() {
    marked_.clear();
    sent_.clear();
    received_.clear();
}

void PlayRunner::Begin(const PlayStep& step, double now) {
    // A press that opened a confirmation box: the next step is told, as a
    // step that then waits for something else would only time out.
    if (pressLine_ > 0) {
        const std::optional<std::string> box = OpenBoxText();
        // A box that was already open before the press is not blamed on it.
        if (box && !boxBeforePress_) {
            boxPressLine_ = pressLine_;
            // rfind with position 0 is a prefix test: a step whose target lies in the box itself
            // expects the box, so nothing is logged.
            if (step.target.rfind(kBoxRoot, 0) != 0)
                DebugCustom::Log(fmt::format("play: {} the press at line {} left a confirmation box open: \"{}\"",
                                             step.line, pressLine_, *box));
        } else if (!box) {
            boxPressLine_ = 0;
        }
        // Cleared so that one press is checked once, by the first step begun after it, even if
        // that step's guard then leaves it out.
        pressLine_ = 0;
    }
    begun_ = true;
    acting_ = false;
    stepStart_ = now;
    stepFrames_ = 0;
    // Phase 0 is the attempt that may still be refused; the steps that last several frames go to
    // phase 1 once their action has started. inputFrame_ needs no reset, as it is set before phase
    // 1 reads it.
    phase_ = 0;
    node_.Reset();
    found_.clear();
    DebugCustom::Log(fmt::format("play: {} {}", step.line, step.Describe()));
}

std::string PlayRunner::NearestNames(const std::string& name) {
    std::vector<std::string> names = host_.TouchableNames();
    if (names.empty()) return "; the world holds no creature";
    std::sort(names.begin(), names.end());
    // unique removes only neighbouring duplicates, so the names must be sorted first. The stable
    // sort after it keeps names of equal distance in that order, and the report stays the same
    // from run to run.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return NameDistance(a, name) < NameDistance(b, name);
    });
    if (names.size() > kListedNames) names.resize(kListedNames);
    std::string out = "; the nearest names: ";
    for (std::size_t i = 0; i < names.size(); ++i) out += (i == 0 ? "" : ", ") + names[i];
    return out;
}

// Empty when the box's text node is not active or has no label. An open box with an empty label
// still gives a string, so it counts as open.
std::optional<std::string> PlayRunner::OpenBoxText() const {
    const stage::SceneNode* node = ActiveAt(std::string(kBoxText));
    const stage::TextLabel* label = node != nullptr ? node->GetComponent<stage::TextLabel>() : nullptr;
    if (label == nullptr) return std::nullopt;
    return stage::Markup::Strip(label->Text());
}

void PlayRunner::Fail(const PlayStep& step, const std::string& what) {
    // Takes in what this step itself has logged, so that the tail in the report reaches up to the
    // failure.
    TakeLog();
    const std::deque<std::string> last = lastLines_;
    // This ends the run: the loop in Tick stops, and later ticks return at once. The step index is
    // not moved, so scripts_[scriptIndex_] must still be the script of `step`.
    outcome_ = Outcome::Failed;
    std::string box;
    if (const std::optional<std::string> text = OpenBoxText())
        box = fmt::format("; a confirmation box is open, saying \"{}\"{}", *text,
                          boxPressLine_ > 0 ? fmt::format(" (the press at line {} opened it)", boxPressLine_) : "");
    failure_ = fmt::format("{} line {}: {}: {}{}", scripts_[scriptIndex_].name, step.line, step.Describe(), what, box);
    DebugCustom::LogError("play: failed at " + failure_);
    DebugCustom::LogError(fmt::format("play: the last {} log lines:", last.size()));
    for (const std::string& line : last) DebugCustom::LogError("play: | " + line);
}

// Called once a frame, but may finish many steps in that frame: waits already fulfilled and
// passing checks follow one another until a step has to wait or has given input.
void PlayRunner::Tick() {
    if (outcome_ != Outcome::Running) return;
    TakeLog();
    // One reading serves the whole tick, so a step begun later in the same frame starts at the
    // same time. Unscaled time keeps timeouts and waits independent of the game's time scale.
    const double now = stage::FrameClock::GetInstance().UnscaledTimeAsDouble();
    while (outcome_ == Outcome::Running) {
        const PlayStep* step = Current();
        if (step == nullptr) {
            if (scriptIndex_ >= scripts_.size()) {
                outcome_ = Outcome::Finished;
                DebugCustom::Log("play: every step is done");
                return;
            }
            ++scriptIndex_;
            stepIndex_ = 0;
            // Goes round again instead of taking step 0 directly, since the next script may be
            // empty or missing.
            continue;
        }
        if (!begun_) {
            if (stepIndex_ == 0) DebugCustom::Log("play: running " + scripts_[scriptIndex_].name);
            Begin(*step, now);
            // The guard is asked once, as the step begins.
            if (const std::optional<std::string> unless = step->guard ? GuardFails(*step->guard) : std::nullopt) {
                DebugCustom::Log(fmt::format("play: {} left out: {}", step->line, *unless));
                // A step left out by its guard does not use up the frame; the next one begins in
                // the same tick.
                begun_ = false;
                ++stepIndex_;
                continue;
            }
        }
        // What the steps before did this frame is in the log too.
        TakeLog();
        const Result r = Run(*step, now);
        // Counted after the run, so a step sees 0 on its first try, 1 on the second, and so on.
        ++stepFrames_;
        if (r == Result::Fail) return;
        // Once a step is acting, the timeout no longer applies: giving up in the middle of a hold
        // or drag would leave the widget pressed. A walk does not set acting_, so it stays bounded
        // by the timeout.
        if (r == Result::Wait) {
            // A wait of seconds is bounded by its own length.
            if (acting_ || step->kind == Kind::WaitSeconds || now - stepStart_ <= TimeoutOf(*step)) return;
            const std::string what = fmt::format("not done within {} s{}", TimeoutOf(*step),
                                                 found_.empty() ? std::string() : "; " + found_);
            if (!step->optional) {
                Fail(*step, what);
                return;
            }
            // An optional step that runs out of time falls through to the advance below, as if it
            // were done. Being optional covers only this timeout; a direct Fail still ends the
            // run.
            DebugCustom::Log(fmt::format("play: {} left out: {}", step->line, what));
        }
        // acting_ belongs to the step that just ended, so it is read before the next Begin clears
        // it.
        const bool gaveInput = acting_;
        begun_ = false;
        ++stepIndex_;
        if (outcome_ != Outcome::Running) return;
        // One input a frame: the game answers it before the next step.
        if (gaveInput) return;
    }
}

// A step that returns Wait comes back here next frame with the same arguments, so each case must
// either leave nothing done on a refusal or remember its progress in phase_.
PlayRunner::Result PlayRunner::Run(const PlayStep& step, double now) {
    switch (step.kind) {
        case Kind::Press:
        case Kind::Hold:
        case Kind::Drag:
        case Kind::Drop:
        case Kind::Type:
        case Kind::Key:
        case Kind::Tap: return RunPointer(step, now);
        case Kind::WaitState:
        case Kind::WaitScreen:
        case Kind::WaitNode:
        case Kind::WaitLog:
        case Kind::WaitReply:
        case Kind::WaitSeconds:
        case Kind::WaitPlace: return RunWait(step, now);
        case Kind::Move:
        case Kind::Touch:
        case Kind::Save: return RunRole(step, now);
        case Kind::Open: {
            std::string why;
            // A refusal is not yet a failure: the screen may become available in a later frame, so
            // the step is tried again until its timeout.
            if (!host_.OpenScreen(step.target, why)) {
                found_ = why;
                return Result::Wait;
            }
            // Counts as player input, so Tick ends the frame here and the game can react before
            // the next step looks.
            acting_ = true;
            return Result::Done;
        }
        case Kind::StoryContinue: {
            std::string why;
            if (!host_.ContinueStory(why)) {
                found_ = why;
                return Result::Wait;
            }
            acting_ = true;
            return Result::Done;
        }
        case Kind::Message:
            if (!stage::NamedObjectMessenger::GetInstance().Send(step.target, step.method, step.text)) {
                found_ = "no active object " + step.target + " takes " + step.method;
                return Result::Wait;
            }
            acting_ = true;
            return Result::Done;
        case Kind::ExpectNode:
        case Kind::ExpectText:
        case Kind::ExpectLog:
        case Kind::ExpectState:
        case Kind::ExpectSent: return RunExpect(step);
        case Kind::Mark: Mark(); return Result::Done;
        case Kind::Quit:
            // Tick sees the changed outcome after advancing and returns, so steps after a quit are
            // not run.
            outcome_ = Outcome::Quit;
            DebugCustom::Log("play: quit");
            return Result::Done;
    }
    return Result::Done;
}

// ---- paths

PlayRunner::Resolved PlayRunner::Resolve(const std::string& path) const {
    Resolved out;
    const std::vector<std::string_view> parts = Split(path);
    // Covers "" and "/", and so also protects path.front() below from an empty string.
    if (parts.empty()) return out;
    // The first part names a root (after a leading slash, only a root), or
    // any node, a screen's root among them. An active match wins, as
    // World::Find takes it; else an inactive one; else the deepest partial
    // match is the nearest path.
    const bool fromRoot = path.front() == '/';
    // Shared by all starting nodes: an inactive or partial find under one node is kept while the
    // others are still searched for an active one.
    PathMatch match;
    std::vector<stage::SceneNode*> open;
    const auto& roots = router_->GetWorld().Roots();
    // Pushed in reverse because the stack pops from the back, so roots are visited first to last,
    // and each subtree before the next root.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) open.push_back(it->get());
    while (!open.empty()) {
        stage::SceneNode* n = open.back();
        open.pop_back();
        if (n->IsDestroyed()) continue;
        if (n->Name() == parts[0]) {
            MatchBelow(*n, parts, 1, match);
            if (match.active != nullptr) {
                out.node = match.active;
                return out;
            }
        }
        // A path with a leading slash is tried at the roots only, so their children are not queued
        // as starting points.
        if (fromRoot) continue;
        const auto& children = n->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) open.push_back(it->get());
    }
    out.node = match.inactive;
    // The nearest path is filled only when there is no node at all, so callers can tell "inactive"
    // from "missing".
    if (out.node == nullptr && match.partial != nullptr) out.nearest = match.partial->Path();
    return out;
}

std::string PlayRunner::NodeReport(const std::string& path) const {
    const Resolved r = Resolve(path);
    if (r.node != nullptr) {
        return r.node->Path() + (r.node->ActiveInHierarchy() ? " cannot take a press now" : " is inactive");
    }
    const std::vector<std::string_view> parts = Split(path);
    if (r.nearest.empty()) {
        return "no node at " + path + "; no node is called " + std::string(parts.empty() ? "" : parts.front()) +
               "; the roots are " + Names(router_->GetWorld().Roots());
    }
    // The extra slash pins this second lookup to the roots, so the same name deeper in another
    // screen is not taken. The lookup can still come back empty, hence the null check.
    const Resolved near = Resolve("/" + r.nearest);
    const std::string children = near.node != nullptr ? Names(near.node->Children()) : std::string();
    return "no node at " + path + "; the nearest is " + r.nearest +
           (children.empty() ? std::string(", which has no children") : ", with " + children);
}

std::string PlayRunner::Names(const std::vector<std::shared_ptr<stage::SceneNode>>& nodes) {
    std::string names;
    int listed = 0;
    for (const auto& node : nodes) {
        if (node->IsDestroyed()) continue;
        // The name after the last one allowed becomes the ellipsis, so exactly kListedChildren
        // names are listed without one.
        if (++listed > kListedChildren) return names + ", …";
        names += (names.empty() ? "" : ", ") + node->Name();
    }
    return names;
}

// Empty means the guard holds and the step runs. A missing node counts as inactive, so a guard
// that wants a node inactive also passes when the node does not exist.
std::optional<std::string> PlayRunner::GuardFails(const PlayStep::Guard& guard) const {
    const Resolved r = Resolve(guard.path);
    const bool active = r.node != nullptr && r.node->ActiveInHierarchy();
    if (active == guard.active) return std::nullopt;
    if (r.node == nullptr) return "no node at " + guard.path;
    return r.node->Path() + (active ? " is active" : " is inactive");
}

// Resolve returns an inactive node when it finds no active one, so its answer has to be filtered
// here.
stage::SceneNode* PlayRunner::ActiveAt(const std::string& path) const {
    if (stage::SceneNode* node = router_->GetWorld().Find(path)) return node;
    stage::SceneNode* node = Resolve(path).node;
    return node != nullptr && node->ActiveInHierarchy() ? node : nullptr;
}

// On failure the reason is left in found_, where the timeout message picks it up; callers need
// only return Wait.
stage::SceneNode* PlayRunner::Pressable(const std::string& path) {
    stage::SceneNode* node = ActiveAt(path);
    if (node != nullptr && stage::PointerRouter::CanReceive(*node)) return node;
    found_ = NodeReport(path);
    return nullptr;
}

// ---- the player's input

PlayRunner::Result PlayRunner::RunPointer(const PlayStep& step, double now) {
    using stage::PointerEvent;
    using stage::PointerEventKind;
    // The scripted input of the step has been read by the frame's snapshot.
    const bool inputRead = script_.NextFrame() > inputFrame_;
    switch (step.kind) {
        case Kind::Press: {
            stage::SceneNode* node = Pressable(step.target);
            if (node == nullptr) return Result::Wait;
            acting_ = true;
            // Must be read before the click, which may open the box at once. Begin of the next
            // step compares the two states.
            boxBeforePress_ = OpenBoxText().has_value();
            pressLine_ = step.line;
            router_->SimulateClick(*node);
            return Result::Done;
        }
        case Kind::Hold:
        case Kind::Drag: {
            if (phase_ == 0) {
                stage::SceneNode* node = Pressable(step.target);
                if (node == nullptr) return Result::Wait;
                acting_ = true;
                // The hold is timed from the press, not from stepStart_, so time spent waiting for
                // the widget to appear does not shorten it.
                actStart_ = now;
                // The node may be destroyed during the frames that follow; the reference then
                // gives null, where a plain pointer would dangle.
                node_ = stage::NodeRef(node);
                router_->Simulate(*node, PointerEvent::WithFlag(PointerEventKind::Press, true));
                router_->SetSelected(node);
                if (step.kind == Kind::Drag) router_->Simulate(*node, PointerEvent::Make(PointerEventKind::DragStart));
                phase_ = 1;
                return Result::Wait;
            }
            stage::SceneNode* node = node_.Get();
            if (step.kind == Kind::Hold) {
                if (node != nullptr && now - actStart_ < step.a) return Result::Wait;
            } else if (node != nullptr && phase_ <= kDragFrames) {
                // The drag is spread over kDragFrames frames, counted by phase_ from 1. Were
                // kDragFrames 4, a drag by (100, 40) would send four moves of (25, 10), and the
                // release would follow in the next frame.
                const float parts = static_cast<float>(kDragFrames);
                router_->Simulate(*node, PointerEvent::DragBy({static_cast<float>(step.a) / parts,
                                                               static_cast<float>(step.b) / parts}));
                ++phase_;
                return Result::Wait;
            }
            if (node == nullptr) return Result::Done;  // it went away while held
            router_->Simulate(*node, PointerEvent::WithFlag(PointerEventKind::Press, false));
            // A drag ends without a click. A hold ends with one only if the widget can still
            // receive it, as the hold itself may have disabled or hidden it.
            if (step.kind == Kind::Drag) {
                router_->Simulate(*node, PointerEvent::Make(PointerEventKind::DragEnd));
            } else if (stage::PointerRouter::CanReceive(*node)) {
                router_->Simulate(*node, PointerEvent::Make(PointerEventKind::Click));
            }
            return Result::Done;
        }
        case Kind::Drop: {
            // Both ends must be there; the target hears the drop before the
            // dragged widget hears its drag end, as the router orders them.
            stage::SceneNode* node = Pressable(step.target);
            if (node == nullptr) return Result::Wait;
            // step.text holds the path of the drop target here. No event goes out until both ends
            // are found, so a missing target does not leave the first widget half dragged.
            stage::SceneNode* target = Pressable(step.text);
            if (target == nullptr) return Result::Wait;
            acting_ = true;
            router_->Simulate(*node, PointerEvent::WithFlag(PointerEventKind::Press, true));
            router_->Simulate(*node, PointerEvent::Make(PointerEventKind::DragStart));
            router_->Simulate(*node, PointerEvent::WithFlag(PointerEventKind::Press, false));
            router_->Simulate(*target, PointerEvent::DropOf(node));
            router_->Simulate(*node, PointerEvent::Make(PointerEventKind::DragEnd));
            return Result::Done;
        }
        case Kind::Type: {
            if (phase_ == 0) {
                stage::SceneNode* node = Pressable(step.target);
                if (node == nullptr) return Result::Wait;
                if (node->GetComponent<stage::TextField>() == nullptr) {
                    // Fails at once, as waiting would not turn the node into a text field.
                    Fail(step, node->Path() + " is no text input");
                    return Result::Fail;
                }
                acting_ = true;
                node_ = stage::NodeRef(node);
                // The press gives the field the keyboard focus; the typed
                // text reaches the focused field with the next snapshot.
                router_->SimulateClick(*node);
                // The text is planned for the next input snapshot. The step is done once
                // NextFrame() has moved past that number, which shows the snapshot was taken.
                inputFrame_ = script_.NextFrame();
                script_.At(inputFrame_).Type(step.text);
                phase_ = 1;
                return Result::Wait;
            }
            return inputRead ? Result::Done : Result::Wait;
        }
        case Kind::Key: {
            if (phase_ == 0) {
                acting_ = true;
                const auto key = static_cast<stage::KeyCode>(step.number);
                script_.At(script_.NextFrame()).Press(key);
                // Press and release go into two successive snapshots, so the key is seen held for
                // one frame. If NextFrame() is 40, the press goes into 40 and the release into 41,
                // and the step ends when NextFrame() reaches 42.
                inputFrame_ = script_.NextFrame() + 1;
                script_.At(inputFrame_).Release(key);
                phase_ = 1;
                return Result::Wait;
            }
            return inputRead ? Result::Done : Result::Wait;
        }
        case Kind::Tap: {
            if (phase_ == 0) {
                const stage::ScreenInfo& screen = stage::ScreenInfo::GetInstance();
                // Pixels count from 0, so on a screen 1280 wide the last valid column is 1279. A
                // point past the edge fails at once instead of timing out.
                if (step.a >= screen.Width() || step.b >= screen.Height()) {
                    Fail(step, fmt::format("the screen is {} x {} pixels", screen.Width(), screen.Height()));
                    return Result::Fail;
                }
                acting_ = true;
                const stage::Vector2 at{static_cast<float>(step.a), static_cast<float>(step.b)};
                script_.At(script_.NextFrame()).TouchBegin(0, at);
                inputFrame_ = script_.NextFrame() + 1;
                script_.At(inputFrame_).TouchEnd(0);
                phase_ = 1;
                return Result::Wait;
            }
            return inputRead ? Result::Done : Result::Wait;
        }
        default: return Result::Done;
    }
}

// ---- waits

bool PlayRunner::Logged(const std::string& text) const {
    // A plain substring test on one line at a time. Only the newest kMaxMarkedLines lines are
    // held, so after a lot of logging an early line can no longer match.
    return std::any_of(marked_.begin(), marked_.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::string PlayRunner::Numbers(const std::vector<int>& numbers) {
    if (numbers.empty()) return "none";
    std::string out;
    for (const int n : numbers) out += (out.empty() ? "" : ", ") + std::to_string(n);
    return out;
}

// Reads the message types still waiting in the send queue, in queue order. This lets a check tell
// "not sent yet" from "not asked for".
std::vector<int> PlayRunner::QueuedRequests() {
    std::vector<int> numbers;
    for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
        if (msg) numbers.push_back(msg->m_sMsgHead.m_stMsgType);
    return numbers;
}

PlayRunner::Result PlayRunner::RunWait(const PlayStep& step, double now) {
    bool done = false;
    switch (step.kind) {
        case Kind::WaitState:
            done = host_.InState(step.target);
            if (!done) found_ = "the state is " + host_.StateName();
            break;
        case Kind::WaitScreen:
            done = host_.ScreenOpen(step.target);
            if (!done) found_ = "the open screens: " + host_.OpenScreens();
            break;
        case Kind::WaitNode:
            done = ActiveAt(step.target) != nullptr;
            if (!done) found_ = NodeReport(step.target);
            break;
        case Kind::WaitLog:
            done = Logged(step.text);
            if (!done) found_ = "no log line since the mark holds it";
            break;
        case Kind::WaitReply:
            // Looks at all numbers since the last mark, not since this step began, so a reply that
            // came during an earlier step counts. Without a Mark before the request, an old reply
            // of the same number would fulfil the wait.
            done = std::find(received_.begin(), received_.end(), step.number) != received_.end();
            if (!done) found_ = "received since the mark: " + Numbers(received_);
            break;
        // Both limits must be met: with a length of 0 the step still lasts until stepFrames_
        // reaches kSecondsMinFrames, and one long frame cannot end it alone.
        case Kind::WaitSeconds: done = now - stepStart_ >= step.a && stepFrames_ >= kSecondsMinFrames; break;
        case Kind::WaitPlace: {
            const std::optional<PlayHost::Touchable> thing = host_.FindTouchable(step.target);
            if (!thing) {
                found_ = "no creature or scene object is called " + step.target;
                break;
            }
            const stage::Vector3 at = thing->position;
            done = FlatDistance(at, stage::Vector3{static_cast<float>(step.a), at.y, static_cast<float>(step.b)}) <=
                   kPlaceReach;
            if (!done) found_ = fmt::format("{} stands at ({:.2f}, {:.2f}, {:.2f})", step.target, at.x, at.y, at.z);
            break;
        }
        default: done = true;
    }
    return done ? Result::Done : Result::Wait;
}

// ---- the main role

PlayRunner::Result PlayRunner::RunRole(const PlayStep& step, double now) {
    // Each save outcome returns, so only Move and Touch go on below.
    if (step.kind == Kind::Save) {
        std::string why;
        switch (host_.Save(why)) {
            case PlayHost::SaveOutcome::Saved: return Result::Done;
            case PlayHost::SaveOutcome::NotYet: found_ = why; return Result::Wait;
            case PlayHost::SaveOutcome::Failed: Fail(step, why); return Result::Fail;
        }
    }
    const std::optional<stage::Vector3> at = host_.RolePosition();
    // The walk is ordered once, in this phase; later ticks only watch it. Each refusal here except
    // ground that cannot be walked is a Wait, so the order is tried again next frame.
    if (phase_ == 0) {
        if (!at) {
            found_ = "the main role is not in the world; the state is " + host_.StateName();
            return Result::Wait;
        }
        if (step.kind == Kind::Move) {
            // A walk toward a point off the ground would end nowhere: the
            // step fails and the role stays.
            if (const std::optional<std::string> off =
                    host_.OffGround(static_cast<float>(step.a), static_cast<float>(step.b))) {
                Fail(step, "the main role cannot walk there: " + *off + "; it stands at " + Point(*at));
                return Result::Fail;
            }
            const std::optional<stage::Vector3> target =
                host_.MoveRole(static_cast<float>(step.a), static_cast<float>(step.b));
            if (!target) {
                found_ = "the main role cannot walk now; it stands at " + Point(*at);
                return Result::Wait;
            }
            // Arrival is measured from the point the host really walks to. Measured from the
            // requested point, a role standing at its block's centre might remain farther off than
            // kArriveDistance.
            moveTarget_ = *target;
            reach_ = kArriveDistance;
            DebugCustom::Log(fmt::format("play: {} the main role walks from {} to {}", step.line, Point(*at),
                                         Point(moveTarget_)));
        } else {
            const std::optional<PlayHost::Touchable> thing = host_.FindTouchable(step.target);
            if (!thing) {
                found_ = "no creature or scene object is called " + step.target + NearestNames(step.target);
                return Result::Wait;
            }
            // Only whether a walk started matters here; the distance is taken to the thing itself,
            // not to the walk's end point.
            if (!host_.MoveRole(thing->position.x, thing->position.z)) {
                found_ = "the main role cannot walk now; it stands at " + Point(*at);
                return Result::Wait;
            }
            moveTarget_ = thing->position;
            // A reach smaller than kArriveDistance, such as the default 0, would ask for an almost
            // exact hit, so it is raised to that distance.
            reach_ = std::max(thing->reach, kArriveDistance);
        }
        phase_ = 1;
        lastPosition_ = *at;
        stillSince_ = now;
        // Even a role already at its goal waits one frame, so the game can take up the move
        // command before RoleWalking is asked.
        return Result::Wait;
    }
    // After the walk has begun, losing the role is a failure, unlike in phase 0, where it may
    // simply not have entered yet.
    if (!at) {
        Fail(step, "the main role left the world; the state is " + host_.StateName());
        return Result::Fail;
    }
    const float left = FlatDistance(*at, moveTarget_);
    found_ = fmt::format("the main role stands at {}, {:.2f} from {}", Point(*at), left, Point(moveTarget_));
    const bool walking = host_.RoleWalking();
    // Within reach the tap comes, as a player's would, walking or not.
    if (step.kind == Kind::Touch && left <= reach_) {
        std::string why;
        // The role is already within reach, so a refused tap fails the step instead of being
        // retried.
        if (!host_.Touch(step.target, why)) {
            Fail(step, why);
            return Result::Fail;
        }
        DebugCustom::Log(fmt::format("play: {} the main role touches {} from {}", step.line, step.target, Point(*at)));
        return Result::Done;
    }
    // A touch within reach has returned above, so this is the end of a plain move. Being near is
    // not enough: the role must also have stopped, or the next step would begin while it still
    // walks.
    if (left <= reach_ && !walking) {
        DebugCustom::Log(fmt::format("play: {} the main role stands at {}", step.line, Point(*at)));
        return Result::Done;
    }
    // The blocked clock restarts while the role is in a walking state or has moved more than 0.01
    // since the last noted position. A role that walks on the spot is therefore caught by the
    // step's timeout, not by this check.
    if (walking || FlatDistance(*at, lastPosition_) > 0.01f) {
        lastPosition_ = *at;
        stillSince_ = now;
    } else if (now - stillSince_ >= kBlockedSeconds) {
        Fail(step, "the path is blocked: " + found_);
        return Result::Fail;
    }
    return Result::Wait;
}

// ---- checks

PlayRunner::Result PlayRunner::RunExpect(const PlayStep& step) {
    // A check passes by returning Done; leaving the switch means failure with `found` as the
    // reason. Apart from ExpectSent, checks get a single try, so a state that takes time needs a
    // wait step first.
    std::string found;
    switch (step.kind) {
        case Kind::ExpectNode: {
            const Resolved r = Resolve(step.target);
            const bool active = r.node != nullptr && r.node->ActiveInHierarchy();
            // A missing node fails the check even when the step expects it inactive. The step's
            // guard is different: there a missing node counts as inactive.
            if (r.node != nullptr && active == step.active) return Result::Done;
            found = r.node == nullptr ? NodeReport(step.target)
                                      : r.node->Path() + (active ? " is active" : " is inactive");
            break;
        }
        case Kind::ExpectText: {
            const stage::SceneNode* node = ActiveAt(step.target);
            const stage::TextLabel* label = node != nullptr ? node->GetComponent<stage::TextLabel>() : nullptr;
            if (node == nullptr) {
                found = NodeReport(step.target);
            } else if (label == nullptr) {
                found = node->Path() + " has no label";
            } else {
                const std::string shown = stage::Markup::Strip(label->Text());
                // Markup is stripped from both sides, so colour or size tags do not matter, but
                // the remaining text must be equal as a whole.
                if (shown == stage::Markup::Strip(step.text)) return Result::Done;
                found = "it shows \"" + shown + "\"";
            }
            break;
        }
        case Kind::ExpectLog:
            if (Logged(step.text)) return Result::Done;
            found = "no log line since the mark holds it";
            break;
        case Kind::ExpectState:
            if (host_.InState(step.target)) return Result::Done;
            found = "the state is " + host_.StateName();
            break;
        case Kind::ExpectSent: {
            if (std::find(sent_.begin(), sent_.end(), step.number) != sent_.end()) {
                if (stepFrames_ > 0)
                    DebugCustom::Log(fmt::format("play: {} sent once the queue had sent what it held ({} frames)",
                                                 step.line, stepFrames_));
                return Result::Done;
            }
            found = "sent since the mark: " + Numbers(sent_);
            // The queue sends one request a frame: a request of the press
            // before may wait behind one the game queued itself (the ping).
            const std::vector<int> waiting = QueuedRequests();
            // While anything is still queued the request may yet go out, so the check waits, up to
            // the timeout. Once the queue is empty and the number has not been sent, it fails at
            // once.
            if (!waiting.empty()) {
                found_ = found + "; still queued: " + Numbers(waiting);
                return Result::Wait;
            }
            break;
        }
        default: return Result::Done;
    }
    // Reached by each check that found something else than expected. It ends the run even for an
    // optional step.
    Fail(step, found);
    return Result::Fail;
}
