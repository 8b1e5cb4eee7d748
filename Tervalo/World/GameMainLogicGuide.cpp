// The HUD's guide arrow: when it shows, where it points (the target, or the
// building's exit while the role is inside one), and the arrival that moves
// the guide on.
#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/GuildArrowCtrl.h"
#include "Utilites/Logging/DebugCustom.h"

GuildArrowCtrl* GameMainLogic::GetGuildArrowCtrl() const { return m_GuildArrowCtrl.Get(); }

// Stores the target before anything else, so a null one also clears the previous reference. The
// result comes from the distance check: true means the role had already arrived and the guide
// moved on, not that the arrow is visible.
bool GameMainLogic::ShowGuildArrowObj(stage::SceneNode* target) {
    GuildArrowCtrl* arrow = m_GuildArrowCtrl.Get();
    if (!arrow) return false;
    arrow->target = stage::NodeRef(target);
    // The travel volumes measure against the target each frame.
    if (target) WakeBuildVolumes();
    if (!target) {
        // The zeros matter as much as the false: CheckDistance takes a zero vecTarget as no
        // target, so a later check can't switch the arrow back on.
        ShowGuildArrow(0.0f, 0.0f, 0.0f, false);
        return false;
    }
    // The arrow turns towards the target where it stands in the world: a
    // waypoint is placed inside its chain, not at the world's origin.
    const stage::Vector3 p = target->GetPlacement().WorldPosition();
    DebugCustom::Log("GameMainLogic: the guide arrow points at " + target->Path() + " (" + stage::FloatToString(p.x) +
                     ", " + stage::FloatToString(p.y) + ", " + stage::FloatToString(p.z) + ")");
    return ShowGuildArrow(p.x, p.y, p.z, true);
}

bool GameMainLogic::ShowGuildArrow(float x, float y, float z, bool bShow) {
    stage::SceneNode* obj = m_GuildArrow.Get();
    if (!obj) return false;
    obj->SetActive(bShow);
    // vecTarget has to be set before CheckDistance below, which reads it and may hide the object
    // just activated.
    if (GuildArrowCtrl* arrow = m_GuildArrowCtrl.Get()) arrow->vecTarget = {x, y, z};
    return bShow ? CheckDistance(false) : false;
}

// True only when this call moved the guide on. Hiding the arrow, showing it or aiming it at an
// exit all give false.
bool GameMainLogic::CheckDistance(bool) {
    stage::SceneNode* obj = m_GuildArrow.Get();
    GuildArrowCtrl* arrow = m_GuildArrowCtrl.Get();
    if (!obj || !arrow) return false;
    if (arrow->vecTarget == stage::Vector3(0.0f)) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return false;
    const std::int32_t building = role->GetEnterBuildID();
    if (building < 1) {
        const float radius = static_cast<float>(CommonXML::Instance().m_nGuideRadius);
        // Only x and z are passed, so a difference in height doesn't delay the arrival.
        if (role->IsInValidRadius(arrow->vecTarget.x, arrow->vecTarget.z, radius)) {
            GuideLogic* overlay = GuideLogic::GetInstance();
            if (obj->ActiveSelf()) obj->SetActive(false);
            if (overlay) overlay->ClearShowTime();
            stage::SceneNode* target = arrow->target.Get();
            GuideData& guide = GuideData::GetInstance();
            // Inside the radius the arrow is hidden in any case; the guide advances only if the
            // target node still exists and IsGuideMove accepts it.
            if (target && guide.IsGuideMove(target, true)) {
                DebugCustom::Log("GameMainLogic: the role reached the guide arrow's target " + target->Path());
                if (overlay) overlay->SetVisible(false);
                guide.ShowNextStepGuide();
                role->m_bColliderStopMove = true;
                return true;
            }
        } else {
            obj->SetActive(true);
        }
        return false;
    }
    const stage::Vector3 exit = role->GetEnterBuildExitPos(building);
    if (exit != stage::Vector3(0.0f)) {
        // The exit replaces the stored place because GuildArrowCtrl turns towards vecTarget each
        // frame, not towards target.
        arrow->vecTarget = exit;
        obj->SetActive(true);
    } else {
        obj->SetActive(false);
    }
    return false;
}

bool GameMainLogic::IsShowGuildArrow() const {
    const stage::SceneNode* obj = m_GuildArrow.Get();
    return obj && obj->ActiveSelf();
}

stage::SceneNode* GameMainLogic::GetGuideArrowObject() const {
    const GuildArrowCtrl* arrow = m_GuildArrowCtrl.Get();
    return arrow ? arrow->GetSpriteArrow() : nullptr;
}
