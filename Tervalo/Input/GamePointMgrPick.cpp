// The pointer's pick: the ray from the game's main camera through the
// pointer, the nearest ground hit and the creature under it.

#include <string>

#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "HaldenEngine/Entity/Entity.h"
#include "Stage/input/InputState.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/render/CameraView.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Input/InputMgr.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The pickable creature behind a creature-ray hit, or none.
std::shared_ptr<CBiology> PickableCreature(const stage::RayHit& hit, const CBiology* mainRole) {
    // The way from collider to creature is: hit node, owning entity, its LogicModelID text, the
    // number in it, then the creature registered under that number. A break at any step means no
    // creature.
    const Entity* entity = GamePointMgr::EntityOfNode(hit.node);
    if (entity == nullptr) return nullptr;
    const std::string* text = entity->GetUserString(CreatureUserString::LogicModelID);
    if (text == nullptr) return nullptr;
    std::uint64_t uId = 0;
    // A missing text is passed over silently, but one that is not a number is logged, since the
    // model was then tagged wrongly.
    if (!stage::TryParseUInt64(*text, uId)) {
        DebugCustom::LogError("GamePointMgr: a picked model's LogicModelID \"" + *text + "\" is not a creature number");
        return nullptr;
    }
    std::shared_ptr<CBiology> creature = CreatureWorld::FindBiology(uId);
    // Filtered for each hit, so a dead creature or the main role in front does not block one
    // further along the ray.
    if (!creature || creature->IsDied() || creature.get() == mainRole) return nullptr;
    if (!creature->IsNpc() && !creature->IsCollection()) return nullptr;
    return creature;
}

}  // namespace

Entity* GamePointMgr::EntityOfNode(const stage::SceneNode* node) {
    // Climbs from the hit node towards the root, and the nearest helper wins. A null node skips
    // the loop and gives null.
    for (; node != nullptr; node = node->Parent()) {
        if (const GameObjectHelper* helper = node->GetComponent<GameObjectHelper>()) return helper->GetHelpObject();
    }
    return nullptr;
}

void GamePointMgr::PickResult::Clear() {
    bPickCreature = false;
    CurPickCreature.reset();
    // The origin is also a real place, so bPickTerrain, not this position, tells whether the
    // ground was hit.
    CurPickPos = stage::Vector3(0.0f);
    bPickTerrain = false;
    HitInfo.reset();
}

bool GamePointMgr::IsOutOfScreen() {
    const stage::Vector3 mouse = stage::InputState::GetInstance().MousePosition();
    const stage::ScreenInfo& screen = stage::ScreenInfo::GetInstance();
    // The upper bounds are exclusive: at a width of 1920, x = 1919 is inside and 1920 is outside.
    return mouse.x < 0.0f || mouse.y < 0.0f || mouse.x >= static_cast<float>(screen.Width()) ||
           mouse.y >= static_cast<float>(screen.Height());
}

// The order of the tests counts when several hold. A drop item (1) wins over another player (2), a
// pet (3) and the main role (4); a base monster and whatever matches no test get 0.
std::int32_t GamePointMgr::GetBiologySelectPrority(const std::shared_ptr<CBiology>& creature) {
    if (!creature || creature->IsBaseMonster()) return 0;
    if (creature->IsDropItem()) return 1;
    if (creature->IsPlayer()) return creature->IsMainRole() ? 4 : 2;
    if (creature->IsPet()) return 3;
    return 0;
}

bool GamePointMgr::ProcessRayCheck() {
    // Cleared before the early return, so a refused pick cannot leave the previous creature or
    // ground point behind.
    m_curPickResult.Clear();
    m_RayHitResults.clear();
    stage::CameraView* camera = GameData::GetInstance().GetGameMainCamera();
    if (IsOutOfScreen() || camera == nullptr || InputMgr::IsFocusInUI() || !GameState::GetInstance().CanProcessInput())
        return false;

    const stage::InputState& in = stage::InputState::GetInstance();
    // Exactly one touch supplies the position; with none, or with two or more, the mouse position
    // is used.
    const stage::Vector3 screen = in.TouchCount() == 1
                                      ? stage::Vector3(in.GetTouch(0).position.x, in.GetTouch(0).position.y, 0.0f)
                                      : in.MousePosition();
    const stage::Ray ray = camera->ScreenPointToRay(screen);

    const stage::CollisionWorld& physics = stage::CollisionWorld::Of(stage::World::GetInstance());
    stage::RayQuery query;
    query.origin = ray.Origin();
    query.direction = ray.Direction();
    query.maxDistance = GlobleConfig::s_RayMaxDis;
    query.layerMask = kTerrainRayMask;
    query.triggers = stage::TriggerOption::Ignore;
    physics.RaycastAll(query, m_RayHitResults);
    m_curPickResult.bPickTerrain = !m_RayHitResults.empty();
    for (const stage::RayHit& hit : m_RayHitResults) {
        // The nearest hit is searched for, so nothing depends on the order of the results.
        // Distances 12, 7 and 9 leave the one at 7, and on a tie the earlier stays.
        if (!m_curPickResult.HitInfo || hit.distance < m_curPickResult.HitInfo->distance) {
            m_curPickResult.HitInfo = hit;
            m_curPickResult.CurPickPos = hit.point;
        }
    }

    // The same query is reused: origin, direction and length stay, and only the layers and the
    // trigger rule change, so that trigger colliders count for creatures.
    query.layerMask = kCreatureRayMask;
    query.triggers = stage::TriggerOption::Hit;
    std::vector<stage::RayHit>& creatureHits = m_creatureRayHits;
    physics.RaycastAll(query, creatureHits);
    const std::shared_ptr<CBiology> mainRole = creature_states::MainRole();
    for (const stage::RayHit& hit : creatureHits) {
        std::shared_ptr<CBiology> creature = PickableCreature(hit, mainRole.get());
        if (!creature) continue;
        // The strict comparison keeps the first creature among equals. Priorities 2, 0, 0 end with
        // the second hit; distance plays no part.
        if (!m_curPickResult.bPickCreature ||
            GetBiologySelectPrority(creature) < GetBiologySelectPrority(m_curPickResult.CurPickCreature)) {
            m_curPickResult.bPickCreature = true;
            m_curPickResult.CurPickCreature = std::move(creature);
        }
    }
    // Counts raw hits, before filtering: it can be true while bPickCreature is false, for instance
    // when only the main role was hit.
    return !creatureHits.empty();
}

const GamePointMgr::PickResult* GamePointMgr::GetRayCheckResult() const {
    // Judges the nearest ground hit, not the creature. No hit gives -1 and so null, as do layers
    // 8, 11 and 12, which the ground ray can also hit.
    switch (m_curPickResult.GetHitLayer()) {
        // The pointer refers to the member itself, so its contents change with the next
        // ProcessRayCheck.
        case 9:
        case 14:
        case 15:
        case 30:
        case 31: return &m_curPickResult;
        default: return nullptr;
    }
}
