#pragma once
// Small components for the scene tests: one that records its hooks into a
// shared log, one that holds references; and the rig they run on.

#include "Stage/core/FrameLoop.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"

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

// The stand-in platform with 0.02 s frames, and short names for the parts
// the scene tests use.
struct Rig {
    static stage::WorldFixture::Options Frames() {
        stage::WorldFixture::Options options;
        options.frameDelta = 0.02;
        return options;
    }
    stage::WorldFixture fx{Frames()};
    stage::FrameClock& clock = fx.Clock();
    stage::MainThreadQueue& queue = fx.Queue();
    stage::FrameLoop& loop = fx.Loop();
    stage::World& world = fx.GetWorld();
    void Step(int frames = 1) { fx.Step(frames); }
};

}  // namespace scenetest
