/*
 * Sends a group of path agents to places around a target and turns each one once it has arrived.
 * OnStart collects the agents, Surround hands out the places and sets bStartedSurround, and
 * RotateTo, run each frame, does nothing until that flag is set. RotateNav links the two phases:
 * an arrived actor is entered there once, and a new Surround empties it.
 */
#include "TervaloEx/CutScene/SurroundMainRole.h"

#include <algorithm>

#include "HaldenEngine/Scene/MathEx.h"
#include "Stage/core/FrameClock.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/scene/SceneNode.h"
#include "TervaloEx/CutScene/Tracks/TurnStep.h"

void SurroundMainRole::OnStart() {
    SurroundObj.clear();
    if (Node() == nullptr) return;
    for (stage::PathFollower* a : Node()->GetComponentsInChildren<stage::PathFollower>(true))
        SurroundObj.emplace_back(a);
}

void SurroundMainRole::Surround(stage::SceneNode* target, float fDistance, float fAngel, float rotateSpeed,
                                bool bCircle) {
    // Actors that no longer exist are left out first, so the spacing below counts only those still
    // there.
    std::vector<stage::PathFollower*> actors;
    for (const auto& ref : SurroundObj)
        if (stage::PathFollower* a = ref.Get()) actors.push_back(a);
    // A full circle overrides the given angle: four actors stand 90 degrees apart, at 0, -90, 90
    // and -180.
    if (bCircle && !actors.empty()) fAngel = 360.0f / static_cast<float>(actors.size());
    bStartedSurround = true;
    Target = target ? target->Ref() : stage::NodeRef();
    RotateSpeed = rotateSpeed;
    RotateNav.clear();
    bMoved = true;
    if (target == nullptr) return;
    const stage::Placement& at = target->GetPlacement();
    const stage::Vector3 centre = at.WorldPosition();
    const stage::Vector3 forward = at.Forward();
    const stage::Vector3 front = centre + forward * fDistance;
    auto distance = [&](stage::PathFollower* a) {
        return stage::vec::Distance(a->Node()->GetPlacement().WorldPosition(), front);
    };
    // Sorting the local list leaves SurroundObj in its own order, and the stable sort keeps that
    // order between actors equally far from the front point.
    std::stable_sort(actors.begin(), actors.end(),
                     [&](stage::PathFollower* a, stage::PathFollower* b) { return distance(a) < distance(b); });
    for (std::size_t k = 0; k < actors.size(); ++k) {
        // Integer division pairs the actors off: with fAngel 30, k = 0 to 4 gives 0, -30, 30, -60
        // and 60 degrees.
        const float step = fAngel * static_cast<float>((k + 1) / 2);
        const float angle = k % 2 == 1 ? -step : step;
        const stage::Vector3 place = centre + stage::Rotation::AngleAxis(angle, stage::vec::Up) * forward * fDistance;
        if (actors[k]->IsOnNavMesh()) actors[k]->SetDestination(place);
    }
}

void SurroundMainRole::RotateTo() {
    if (!bStartedSurround) return;
    stage::SceneNode* target = Target.Get();
    for (const auto& ref : SurroundObj) {
        stage::PathFollower* a = ref.Get();
        // While a path is still being worked out, the actor is not yet judged as arrived.
        if (a == nullptr || a->PathPending()) continue;
        stage::SceneNode* node = a->Node();
        const bool listed = std::any_of(RotateNav.begin(), RotateNav.end(),
                                        [&](const RotatePair& p) { return p.RotateNav.Get() == node; });
        if (listed) continue;
        // Being within the stopping distance is not enough: an actor that still has a path must
        // also have come to a full halt.
        const bool arrived = a->RemainingDistance() <= a->stoppingDistance &&
                             (!a->HasPath() || stage::vec::SqrMagnitude(a->Velocity()) == 0.0f);
        if (!arrived) continue;
        RotatePair pair;
        pair.RotateNav = node->Ref();
        if (target != nullptr) {
            const stage::Vector3 from = node->GetPlacement().WorldPosition();
            const stage::Vector3 to = target->GetPlacement().WorldPosition();
            // The facing is worked out once, on arrival, so a target that moves later is not
            // followed.
            pair.RotateTo = MathEx::CalDirection(to.x, to.z, from.x, from.z);
        }
        RotateNav.push_back(pair);
        a->SetStopped(true);
    }
    const float dt = stage::FrameClock::GetInstance().DeltaTime();
    for (RotatePair& pair : RotateNav) {
        stage::SceneNode* node = pair.RotateNav.Get();
        if (pair.HasRotatedTo || node == nullptr) continue;
        stage::Placement& placement = node->GetPlacement();
        bool snapped = false;
        placement.SetWorldRotation(
            TurnStep::Next(placement.WorldRotation(), pair.RotateTo, pair.RotAngleSpeed, dt, RotateSpeed, snapped));
        // A finished pair stays in the list, which keeps the scan above from entering the actor a
        // second time.
        if (snapped) pair.HasRotatedTo = true;
    }
}
