/*
 * Spins the node by an angle scaled with the frame's duration, so the speed does not depend on the
 * frame rate: 90 degrees per second over a 0.02 s frame turns it 1.8 degrees.
 */
#include "SceneScripts/Environment/Rotator.h"

#include "Stage/core/FrameClock.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

void Rotator::ReadSettings(const stage::SettingsReader& s) { rotateSpeed = s.GetFloat("rotateSpeed", rotateSpeed); }

void Rotator::OnCreated() { transform = &Node()->GetPlacement(); }

void Rotator::OnFrame() {
    if (transform == nullptr) return;
    transform->Rotate(stage::vec::Up, rotateSpeed * stage::FrameClock::GetInstance().DeltaTime());
}
