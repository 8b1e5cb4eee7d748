#pragma once
// A passage gate of a world scene: the map-collider row that decides whether
// the role may pass and the visible barrier shown while it may not. The
// role inside is told why once per entry, stopped and put back where it
// stood before it stepped in, so that a shut gate holds on every try; a
// pending map-collider re-check (quest states changed) re-evaluates the gate
// it stands in. With the role standing outside it rests with the town's
// building volumes (GameMainLogic::RestGate), woken by their set's check,
// an entry or a leave.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "TervaloUtil/Common/ColliderVerdictMemo.h"

#include <cstdint>
#include <string>

class TriggerController : public stage::CopyableComponent<TriggerController> {
public:
    std::int32_t m_nMapColliderID = 0;
    bool m_bAutoHide = false;
    stage::NodeRef Appliiance;
    stage::Vector3 m_vecReturnPos{0.0f, 0.0f, 0.0f};  // not used

    bool IsIn = false;
    bool m_bCanPass = false;
    bool m_bShowTips = false;

    void ReadSettings(const stage::SettingsReader& r) override;
    void VisitReferences(stage::ReferenceVisitor& v) override { v.Visit(Appliiance); }
    void OnFrame() override;
    void OnEnabled() override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnTriggerLeave(stage::SceneNode& other) override;

private:
    void Check();
    void RestIfStanding();

    // The refusal text of the last check, kept so that a shut gate's check
    // each frame reuses its room.
    std::string m_strRefusal;
    // What the last check read: a shut gate asks each frame, and its answer
    // moves only with the table or the clock's window.
    ColliderVerdictMemo m_verdict;
    // The role's places outside the volume: the last frame's and the one
    // before, which lies clear of the volume even when the last frame's step
    // already reached into it.
    stage::Vector3 m_vecLastOutside{0.0f, 0.0f, 0.0f};
    stage::Vector3 m_vecOutside{0.0f, 0.0f, 0.0f};
    bool m_bHaveOutside = false;
};
