#pragma once
// The world's guide arrow: the main town HUD shows and hides it and sets
// its target (the transform it points at, or none, and the world position
// of the place a move step leads to). Each frame while shown it turns about
// z towards that place as seen from the main role on the ground plane, plus
// the main camera's local y angle; its x and y angles stay. A turn of
// kLoggedTurn degrees or more from the last logged direction is logged.
// Main thread only.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class GuildArrowCtrl : public stage::CopyableComponent<GuildArrowCtrl> {
public:
    void OnCreated() override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnFrame() override;

    // The child "Sprite_Arrow", else the arrow's own object.
    stage::SceneNode* GetSpriteArrow() const;
    void ShowArrow(bool bShow) { m_bShowArrow = bShow; }
    bool IsShowArrow() const { return m_bShowArrow; }
    // Towards vecTarget, and towards target's world position.
    float GetGuideUIAngleVec() const;
    float GetGuideUIAngle() const;

    stage::NodeRef target;
    stage::Vector3 vecTarget{0.0f};

    static constexpr float kLoggedTurn = 10.0f;

private:
    void LogTurn(float fAngle);

    stage::NodeRef m_Sprite_Arrow;
    bool m_bShowArrow = true;
    bool m_bLoggedAngle = false;
    float m_fLoggedAngle = 0.0f;
};

// The arrow's z angle in degrees from from to to on the ground plane
// (atan2 of the z difference over the x difference), plus fCameraY.
float GuideArrowAngle(const stage::Vector3& from, const stage::Vector3& to, float fCameraY);
// An angle in degrees as a heading in [0, 360).
float GuideArrowHeading(float fAngle);
// The smaller turn in degrees between two headings (0 to 180).
float GuideArrowTurn(float fFrom, float fTo);
