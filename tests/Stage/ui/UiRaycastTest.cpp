// The UI ray into a caller's buffer: nearest first, the buffer's size as
// the cap, the layer mask, the range, triggers, and points off the view.

#include "tests/Stage/ui/UiTestSupport.h"

#include "Stage/math/Ray.h"
#include "Stage/ui/UiRaycast.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Casts rays through colliders stacked along +z and checks which of them land in the caller's
// array, and in what order. The rig places the colliders and its camera supplies the ray;
// CastFromCamera takes mask and range from the camera, while Cast gets them as arguments. Camera
// settings carry over from step to step, so the mask is opened again before the range is tried.
struct Rig : uitest::UiRig {
    // A 100 x 100 collider at depth z (the camera looks along +z from 0).
    stage::SceneNode* Collider(const std::string& name, float z, int layer = 5, bool trigger = false) {
        stage::SceneNode* n = W().CreateNode(name);
        n->SetLayer(layer);
        n->GetPlacement().SetLocalPosition({0.0f, 0.0f, z});
        auto* c = n->AddComponent<stage::UiCollider>();
        c->SetAutoFit(false);
        c->SetBoxSize({100.0f, 100.0f, 0.0f});
        c->SetTrigger(trigger);
        return n;
    }
};

TEST(UiRaycast, NearestFirstCappedByTheBufferWithinMaskAndRange) {
    Rig rig;
    for (int i = 0; i < 12; ++i) rig.Collider("c" + std::to_string(i), static_cast<float>(12 - i));
    rig.Collider("other layer", 0.5f, 6);
    rig.Collider("trigger", 0.25f, 5, true);
    const stage::Vector2 centre = rig.camera->WorldToScreen({0.0f, 0.0f, 0.0f});

    std::array<stage::UiRayHit, 10> hits{};
    // Fourteen colliders lie on the ray and ten fit. c0 to c11 sit at depths 12 to 1, so the last
    // slot goes to c4 at 8, and c0 to c3 are dropped although they were created first.
    ASSERT_EQ(stage::UiRaycast::CastFromCamera(rig.W(), *rig.camera, centre, hits), 10);
    EXPECT_EQ(hits[0].node->Name(), "trigger");
    EXPECT_EQ(hits[1].node->Name(), "other layer");
    EXPECT_EQ(hits[2].node->Name(), "c11");
    EXPECT_EQ(hits[9].node->Name(), "c4");
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);

    rig.camera->SetEventMask(1u << 6);
    ASSERT_EQ(stage::UiRaycast::CastFromCamera(rig.W(), *rig.camera, centre, hits), 1);
    EXPECT_EQ(hits[0].node->Name(), "other layer");
    rig.camera->SetEventMask(0xFFFFFFFFu);

    // A range that ends between the colliders.
    const stage::Ray ray = rig.camera->ScreenPointToRay(centre);
    std::array<stage::UiRayHit, 10> all{};
    const int n = stage::UiRaycast::Cast(rig.W(), ray, 0xFFFFFFFFu, 1e9f, all);
    ASSERT_EQ(n, 10);
    // The cut falls at depth 0.75, between "other layer" at 0.5 and c11 at 1, so two hits remain.
    const float cut = all[1].distance + 0.25f;
    EXPECT_EQ(stage::UiRaycast::Cast(rig.W(), ray, 0xFFFFFFFFu, cut, all), 2);
    rig.camera->SetEventRange(cut);
    EXPECT_EQ(stage::UiRaycast::CastFromCamera(rig.W(), *rig.camera, centre, all), 2);

    for (const stage::Vector2 off : {stage::Vector2{-5.0f, 10.0f}, stage::Vector2{10.0f, 100000.0f}}) {
        EXPECT_EQ(stage::UiRaycast::CastFromCamera(rig.W(), *rig.camera, off, all), 0);
    }
    std::array<stage::UiRayHit, 0> none{};
    // The result counts hits written, not colliders met, so a buffer without room gives 0.
    EXPECT_EQ(stage::UiRaycast::Cast(rig.W(), ray, 0xFFFFFFFFu, 1e9f, none), 0);
}

}  // namespace
