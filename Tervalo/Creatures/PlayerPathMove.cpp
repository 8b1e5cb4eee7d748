/*
 * Turns one move request into motion: it picks the mount or the creature's own model, records the
 * aim point and branches on the control mode. Mesh moves go to the agent, which drops its old path
 * first. Mouse and ctrl moves also run a grid search that fills the creature's movePaths and
 * findStyle, then push a state command. Keyboard moves leave the grid walk to the caller's
 * callback.
 */
#include "Tervalo/Creatures/PlayerPathMove.h"

#include <optional>

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Scene/AStar.h"
#include "Stage/nav/NavPath.h"
#include "Stage/nav/NavigationService.h"
#include "Stage/nav/PathFollower.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/ObjectState.h"

namespace {

// The grid search's budget of a keyboard move.
constexpr std::int32_t kKeyboardRoute = 127;
// How far the pointer's point may be moved onto the mesh, and how far from
// the agent a moved point must lie to be walked to.
constexpr float kNearestMeshReach = 100.0f;
constexpr float kLeastMeshWalk = 1.0f;

}  // namespace

void PlayerPathMove::Run(CBiology& creature, stage::NavPath& path, float x, float z, eControlMode mode,
                         std::int32_t nDir, bool bCheckRadius, bool bMeshAllowed, const KeyboardMove& keyboardMove) {
    DynamicEntity* model = creature.m_rideEnt ? creature.m_rideEnt.get() : creature.m_ent.get();
    if (!model) return;
    if (creature.Arn_NowInMap() && !creature.Arn_NowTheBattle()) return;
    stage::PathFollower* agent = creature.GetNav();
    // aimPoint has two components: x holds world x and y holds world z, so the auto case reads
    // aimPoint.y back as z.
    creature.aimPoint = {x, z};
    const bool onMesh = bMeshAllowed && agent && agent->IsOnNavMesh();
    // Dereferences the agent unchecked, so call it only where onMesh or agent has been tested.
    const auto release = [agent] {
        agent->ResetPath();
        agent->SetStopped(false);
    };
    const stage::Vector3 p = model->GetPos();
    switch (mode) {
        case eCM_keyboard: {
            // A repeat of the same direction is dropped while grid points remain, so the walk
            // isn't restarted by each request. The radius check at the end still runs.
            if (nDir == creature.m_discreteDir && !creature.movePaths.Empty()) break;
            if (onMesh) {
                release();
                // Keeps the model's height: from (2, 5, 3) toward x 6, z 9 the destination is (6,
                // 5, 9).
                agent->SetDestination(p + stage::Vector3{x - p.x, 0.0f, z - p.z});
            }
            if (keyboardMove) keyboardMove(*model, x, z, nDir);
            break;
        }
        case eCM_mouse: {
            bool navigated = false;
            const GamePointMgr::PickResult* pick = CPlayer::CurrentPick();
            if (pick != nullptr && onMesh) {
                const stage::NavigationService& nav = stage::NavigationService::GetInstance();
                const stage::Vector3 from = model->GetPos();
                path = nav.FindPath(from, pick->CurPickPos);
                // Only a complete path is walked straight to the pick. Otherwise the pick is moved
                // onto the mesh within 100 units, and there even an incomplete path will do, as
                // long as it is not Invalid. A moved point 1 unit or less from the model is not
                // walked to.
                if (path.status == stage::NavPathStatus::Complete) {
                    release();
                    navigated = agent->SetPath(path);
                } else if (const auto onto = nav.NearestPoint(pick->CurPickPos, kNearestMeshReach);
                           onto && stage::vec::Distance(*onto, from) > kLeastMeshWalk) {
                    path = nav.FindPath(from, *onto);
                    if (path.status != stage::NavPathStatus::Invalid) {
                        release();
                        navigated = agent->SetPath(path);
                    }
                }
            }
            // Runs even when the agent already has its path, because it refreshes movePaths and
            // findStyle. On the mesh its result doesn't decide whether the move starts.
            creature.findStyle = AStar::FindPath(p.x, p.z, x, z, creature.movePaths);
            if (onMesh ? navigated : creature.findStyle != eFR_Block) {
                creature.controlMode = eCM_mouse;
                creature.PushCommand(StateID_Move);
                ObjectState::ProcessStateDirectly(creature.shared_from_this());
                // Forgets the keyboard direction, so the next key press is not taken for a repeat.
                creature.m_discreteDir = -1;
            }
            break;
        }
        case eCM_keyboardCtrl: {
            {
                const AStar::ScopedMaxRoute route(kKeyboardRoute);
                creature.findStyle = AStar::TryLineTestNoNull(p.x, p.z, x, z, creature.movePaths);
            }
            // A blocked line still dodges when the model has an agent; only a model without one
            // stays put.
            if (creature.findStyle != eFR_Block || model->GetNavAgent()) {
                creature.m_discreteDir = -1;
                creature.controlMode = eCM_keyboardCtrl;
                creature.PushCommand(StateID_Dodge);
            }
            break;
        }
        case eCM_auto:
            if (agent) {
                release();
                agent->SetDestination({creature.aimPoint.x, 0.0f, creature.aimPoint.y});
            }
            break;
        default:
            break;
    }
    if (bCheckRadius) creature.CheckValidRadius(x, z);
}
