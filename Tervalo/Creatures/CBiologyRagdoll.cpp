// The ragdoll switch of a creature's model and its scale curve.

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/math/KeyedCurve.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/CBiology.h"

namespace {

// The model's rigid body, looked up while none is kept.
stage::PhysicsBody* RagdollBody(CBiology& c) {
    // The reference stays empty for a creature with no entity, no object or no body on it, so the
    // search runs again at the next call and both ragdoll switches do nothing.
    if (!c.m_pEntRigidbody) {
        stage::SceneNode* obj = c.m_ent ? c.m_ent->GetObject() : nullptr;
        c.m_pEntRigidbody = stage::ComponentRef<stage::PhysicsBody>(obj ? obj->GetComponent<stage::PhysicsBody>() : nullptr);
    }
    return c.m_pEntRigidbody.Get();
}

}  // namespace

void CBiology::EnableRagdoll() {
    if (stage::PhysicsBody* body = RagdollBody(*this)) {
        body->SetKinematic(false);
        body->SetDetectCollisions(true);
        body->Sleep();
    }
}

void CBiology::DisableRagdoll() {
    if (stage::PhysicsBody* body = RagdollBody(*this)) {
        body->SetKinematic(true);
        body->SetDetectCollisions(false);
        body->WakeUp();
    }
}

void CBiology::CheckUpdateScaleAnimationCurve(float fTime) {
    // A start time of zero or less means no curve is running. Both tests are negated comparisons,
    // so a NaN time also ends here.
    if (!(m_fCurveScaleStartTime > 0.0f) || !(fTime < m_fCurveScaleEndTime)) return;
    const std::shared_ptr<stage::KeyedCurve> curve = ScaleAnimationCurve();
    if (!curve) return;
    // The curve gives fiftieths on top of full size: 0 gives 1.0, 25 gives 1.5, -25 gives 0.5.
    SetScale(curve->Evaluate(fTime - m_fCurveScaleStartTime) / 50.0f + 1.0f);
}
