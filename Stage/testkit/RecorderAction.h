#pragma once
// An action for tests ("test.record") that records each hook the machine
// calls into one shared log, as "<label> <hook>" ("walk enter", "walk
// frame", "walk physics", "walk exit", "walk created"). Settings: "label",
// "finishOnEnter" and "finishAfterFrames" (when it calls Finish), "physics"
// (asks for physics steps), "value" (a number, recorded at creation as
// "<label> value=<v>", so tests see variables reach actions).
//
//   ActionCatalog::GetInstance().Register<RecorderAction>(RecorderAction::kType);
//   RecorderAction::Log().clear();

#include "Stage/script/ScriptAction.h"

#include <string>
#include <vector>

namespace stage {

class RecorderAction : public ScriptAction {
public:
    static constexpr const char* kType = "test.record";
    static std::vector<std::string>& Log();

    void ReadSettings(const ActionSettings& settings) override;
    void OnCreated() override;
    void OnEnter() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnExit() override;

private:
    void Write(const std::string& hook) { Log().push_back(label_ + " " + hook); }
    std::string label_;
    bool finishOnEnter_ = false;
    bool physics_ = false;
    int finishAfterFrames_ = 0;
    int frames_ = 0;
    float value_ = 0.0f;
    bool hasValue_ = false;
};

}  // namespace stage
