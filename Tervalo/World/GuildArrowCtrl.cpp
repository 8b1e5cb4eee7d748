/*
 * Turns the arrow about z each frame from the main role towards vecTarget, with the main camera's
 * y angle added. OnFrame passes each angle to LogTurn, which reduces it to a heading and compares
 * it with the last logged one. The target node only serves GetGuideUIAngle and has no part in the
 * frame's turn.
 */
#include "Tervalo/World/GuildArrowCtrl.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "Stage/render/CameraView.h"
#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

float ArrowCameraY() {
    stage::CameraView* camera = GameData::GetInstance().GetGameMainCamera();
    const stage::SceneNode* node = camera ? camera->Node() : nullptr;
    return node ? node->GetPlacement().LocalEulerAngles().y : 0.0f;
}

float ArrowAngleTo(const stage::Vector3& to) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return 0.0f;
    return GuideArrowAngle(role->GetPos(), to, ArrowCameraY());
}

}  // namespace

float GuideArrowAngle(const stage::Vector3& from, const stage::Vector3& to, float fCameraY) {
    // From (0, 0, 0) to (1, 0, 1) this is atan2(1, 1), 45 degrees. With a camera angle of 350 the
    // sum is 395, which is left unreduced.
    const float rad = std::atan2(to.z - from.z, to.x - from.x);
    return rad * (180.0f / std::numbers::pi_v<float>) + fCameraY;
}

void GuildArrowCtrl::OnCreated() {
    if (stage::SceneNode* self = Node()) m_Sprite_Arrow = stage::NodeRef(self->FindChild("Sprite_Arrow"));
}

stage::SceneNode* GuildArrowCtrl::GetSpriteArrow() const {
    if (stage::SceneNode* sprite = m_Sprite_Arrow.Get()) return sprite;
    stage::SceneNode* node = Node();
    if (!node) return nullptr;
    // Searches again while the stored reference is empty, so a child added after OnCreated is
    // still found.
    stage::SceneNode* sprite = node->FindChild("Sprite_Arrow");
    return sprite ? sprite : node;
}

void GuildArrowCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(target);
    v.Visit(m_Sprite_Arrow);
}

float GuildArrowCtrl::GetGuideUIAngleVec() const { return ArrowAngleTo(vecTarget); }

float GuildArrowCtrl::GetGuideUIAngle() const {
    const stage::SceneNode* t = target.Get();
    return t ? ArrowAngleTo(t->GetPlacement().WorldPosition()) : 0.0f;
}

void GuildArrowCtrl::OnFrame() {
    if (!m_bShowArrow) return;
    stage::SceneNode* self = Node();
    if (self == nullptr || !GamePlayerMgr::GetInstance().GetMaster()) return;
    stage::Vector3 e = self->GetPlacement().LocalEulerAngles();
    e.z = GetGuideUIAngleVec();
    self->GetPlacement().SetLocalEulerAngles(e);
    LogTurn(e.z);
}

void GuildArrowCtrl::LogTurn(float fAngle) {
    const float heading = GuideArrowHeading(fAngle);
    // Compared with the last logged heading, not the last frame's, so slow turns add up: from 0,
    // headings of 4 and 8 are skipped and 12 is logged.
    if (m_bLoggedAngle && GuideArrowTurn(m_fLoggedAngle, heading) < kLoggedTurn) return;
    m_bLoggedAngle = true;
    m_fLoggedAngle = heading;
    DebugCustom::Log("GuildArrowCtrl: the guide arrow turns to " + std::to_string(std::lround(heading)) + " degrees");
}

float GuideArrowHeading(float fAngle) {
    const float heading = std::fmod(fAngle, 360.0f);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
    return heading < 0.0f ? heading + 360.0f : heading;
}

float GuideArrowTurn(float fFrom, float fTo) {
    const float turn = std::fabs(GuideArrowHeading(fTo) - GuideArrowHeading(fFrom));
    // Takes the short way round: 350 and 10 differ by 340, which gives a turn of 20.
    return turn > 180.0f ? 360.0f - turn : turn;
}
