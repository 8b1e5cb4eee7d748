#pragma once
// Small components for the scene tests: one that records its hooks into a
// shared log, one that holds references.

#include "Stage/core/FrameLoop.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"

#include <memory>
#include <string>
#include <vector>

namespace scenetest {

using Log = std::vector<std::string>;

class Recorder : public stage::CopyableComponent<Recorder> {
public:
    Recorder(std::shared_ptr<Log> log, std::string label) : log_(std::move(log)), label_(std::move(label)) {}
    void OnCreated() override { Add("created"); }
    void OnEnabled() override { Add("enabled"); }
    void OnStart() override { Add("start"); }
    void OnPhysicsStep() override { Add("physics"); }
    void OnFrame() override { Add("frame"); }
    void OnLateFrame() override { Add("late"); }
    void OnDisabled() override { Add("disabled"); }
    void OnDestroyed() override { Add("destroyed"); }
    void Add(const std::string& what) { log_->push_back(label_ + ":" + what); }

private:
    std::shared_ptr<Log> log_;
    std::string label_;
};

class Holder : public stage::CopyableComponent<Holder> {
public:
    stage::NodeRef target;
    stage::ComponentRef<Holder> peer;
    void VisitReferences(stage::ReferenceVisitor& v) override {
        v.Visit(target);
        v.Visit(peer);
    }
    void ReadSettings(const stage::SettingsReader& s) override {
        target = s.GetNodeRef("target");
        peer = s.GetComponentRef<Holder>("peer");
        value = s.GetInt("value", -1);
    }
    int value = 0;
};

// A world on its own clock, attached to its own loop.
struct Rig {
    stage::FrameClock clock;
    stage::MainThreadQueue queue;
    stage::FrameLoop loop{clock, queue};
    stage::World world{clock};
    Rig() { world.Attach(loop); }
    void Step(int frames = 1) { loop.StepFrames(frames, 0.02); }
};

}  // namespace scenetest
