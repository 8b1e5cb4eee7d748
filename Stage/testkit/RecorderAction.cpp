/*
 * Writes a line to a shared log from each hook and calls Finish when the settings ask for it.
 * Because every instance writes to one static log, the order of lines shows how the hooks of
 * several actions interleave.
 */
#include "Stage/testkit/RecorderAction.h"

#include "Stage/script/ActionSettings.h"

#include <fmt/format.h>

namespace stage {

std::vector<std::string>& RecorderAction::Log() {
    // The log lives as long as the program, so entries stay until a test clears them.
    static std::vector<std::string> log;
    return log;
}

void RecorderAction::ReadSettings(const ActionSettings& s) {
    label_ = s.GetString("label", "action");
    finishOnEnter_ = s.GetBool("finishOnEnter");
    finishAfterFrames_ = s.GetInt("finishAfterFrames");
    physics_ = s.GetBool("physics");
    // Kept apart from the number so that a given 0 is still logged, while a missing value is not.
    hasValue_ = s.Has("value");
    value_ = s.GetFloat("value");
}

void RecorderAction::OnCreated() {
    Write("created");
    if (hasValue_) Write(fmt::format("value={:g}", value_));
    if (physics_) RequestPhysicsSteps();
}

void RecorderAction::OnEnter() {
    frames_ = 0;
    Write("enter");
    if (finishOnEnter_) Finish();
}

void RecorderAction::OnFrame() {
    Write("frame");
    // Zero or less never finishes; 3 finishes in the third frame after OnEnter, which restarts the
    // count.
    if (finishAfterFrames_ > 0 && ++frames_ >= finishAfterFrames_) Finish();
}

void RecorderAction::OnPhysicsStep() { Write("physics"); }

void RecorderAction::OnExit() { Write("exit"); }

}  // namespace stage
