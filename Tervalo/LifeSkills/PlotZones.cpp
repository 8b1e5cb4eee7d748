/*
 * Gives access to the plot markers of the growing area and logs who crosses the growing and
 * fishing triggers. Both components pass their enter and leave events to LogZone, which builds the
 * line from the two node names.
 */
#include "Tervalo/LifeSkills/PlotZones.h"

#include <string>

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// "<other>进入碰撞<zone>" on entering, "<other>离开碰撞<zone>" on leaving.
void LogZone(const stage::NodeComponent& zone, const stage::SceneNode& other, bool bEnter) {
    // A zone without a node is still logged, with an empty zone name.
    const stage::SceneNode* at = zone.Node();
    DebugCustom::Log(other.Name() + (bEnter ? "进入碰撞" : "离开碰撞") + (at ? at->Name() : std::string()));
}

}  // namespace

stage::SceneNode* GrowColliderCtrl::GetChildObjByIndex(std::int32_t nIndex) const {
    const stage::SceneNode* at = Node();
    // With three children, 0 to 2 give a node, while -1 and 3 give null.
    if (at == nullptr || nIndex < 0 || static_cast<std::size_t>(nIndex) >= at->ChildCount()) return nullptr;
    return at->Child(static_cast<std::size_t>(nIndex));
}

void GrowColliderCtrl::OnTriggerEnter(stage::SceneNode& other) { LogZone(*this, other, true); }
void GrowColliderCtrl::OnTriggerLeave(stage::SceneNode& other) { LogZone(*this, other, false); }

void FishColliderCtrl::ReadSettings(const stage::SettingsReader& r) { m_nFishID = r.GetInt("m_nFishID", m_nFishID); }
void FishColliderCtrl::OnTriggerEnter(stage::SceneNode& other) { LogZone(*this, other, true); }
void FishColliderCtrl::OnTriggerLeave(stage::SceneNode& other) { LogZone(*this, other, false); }
