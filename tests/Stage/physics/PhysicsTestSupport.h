/*
 * Gives each test its own world and short ways to fill, step and query it. A test builds a Rig,
 * adds nodes and colliders, then either queries through Cw() or advances physics through Steps().
 * Trigger reports and step calls go as text into a log that the test holds as well.
 */
#pragma once
// What the physics tests share: a platform with the physics kinds, shape
// builders on new root nodes and a component that logs trigger reports.

#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/physics/PhysicsKinds.h"
#include "Stage/physics/PhysicsStep.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/PhysicsBuilders.h"
#include "Stage/testkit/WorldFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace phystest {

using Log = std::vector<std::string>;

class TriggerLog : public stage::CopyableComponent<TriggerLog> {
public:
    explicit TriggerLog(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void OnTriggerEnter(stage::SceneNode& other) override { Add("enter", other); }
    void OnTriggerLeave(stage::SceneNode& other) override { Add("leave", other); }
    void OnPhysicsStep() override { log_->push_back(Node()->Name() + ":step"); }

private:
    // Node "A" meeting "B" gives "A:enter:B".
    void Add(const char* what, stage::SceneNode& other) {
        log_->push_back(Node()->Name() + ":" + what + ":" + other.Name());
    }
    // Shared, so loggers on several nodes can write to one list and show the order between them.
    std::shared_ptr<Log> log_;
};

struct Rig {
    stage::WorldFixture fx;
    // Runs for each Rig, and some tests make two, so registering must bear being repeated.
    Rig() { stage::PhysicsKinds::Register(); }
    stage::World& W() { return fx.GetWorld(); }
    stage::CollisionWorld& Cw() { return stage::CollisionWorld::Of(W()); }
    // Runs physics steps alone, without the rest of a frame.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) stage::PhysicsStep::Run(W());
    }
    // Size is the full edge length: 2 along z at z = 10 spans 9 to 11.
    stage::BoxCollider* Box(const std::string& name, const stage::Vector3& pos, const stage::Vector3& size,
                            int layer = 0) {
        stage::SceneNode* n = W().CreateNode(name);
        n->SetLayer(layer);
        n->GetPlacement().SetWorldPosition(pos);
        auto* b = n->AddComponent<stage::BoxCollider>();
        b->SetSize(size);
        return b;
    }
};

}  // namespace phystest
