/*
 * Keeps a placeholder child node for the marker and moves the marker's own node onto the ground
 * below it. Changing the id runs Generate, which empties the kept list through Clear before adding
 * a new child. OnFrame works apart from that: it casts a ray down and changes only the node's
 * height.
 */
#include "TervaloUtil/Common/HCMapPoint.h"

#include <array>

#include "Stage/physics/Collider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"

namespace {

// Rays start at this height, so ground above it is not found.
constexpr float kRayStart = 5000.0f;
constexpr std::array<int, 6> kGroundLayers{30, 11, 12, 13, 10, 8};

bool OnGroundLayer(int layer) {
    for (const int l : kGroundLayers) {
        if (l == layer) return true;
    }
    return false;
}

}  // namespace

void HCMapPoint::ID(std::int32_t nID) {
    // Setting the same id again leaves the existing placeholder alone.
    if (nID == m_nID) return;
    m_nID = nID;
    Generate();
}

void HCMapPoint::ReadSettings(const stage::SettingsReader& r) {
    // The id goes straight into the field, so loading settings does not run Generate.
    m_nID = r.GetInt("ID", m_nID);
    m_nType = static_cast<eMapPoint_MatchType>(r.GetInt("Type", static_cast<int>(m_nType)));
    m_vecPos = r.GetVector2("Pos", m_vecPos);
    m_strMapList = r.GetString("strMapList", m_strMapList);
    m_nNpcID = r.GetInt("NpcID", m_nNpcID);
}

void HCMapPoint::Clear() {
    stage::World* world = GetWorld();
    for (stage::NodeRef& kept : m_listSingle) {
        if (stage::SceneNode* node = kept.Get(); node != nullptr && world != nullptr) world->DestroyImmediate(node);
    }
    m_listSingle.clear();
}

void HCMapPoint::Generate() {
    // This comes before the null checks, so the list ends up empty even when no new placeholder
    // can be made.
    Clear();
    stage::SceneNode* node = Node();
    stage::World* world = GetWorld();
    if (node == nullptr || world == nullptr) return;
    stage::SceneNode* placeholder = world->CreateNode("MapPoint" + std::to_string(m_nID), node);
    stage::Placement& place = placeholder->GetPlacement();
    place.SetLocalPosition({0.0f, 0.0f, 0.0f});
    place.SetLocalRotation(stage::Rotation::Identity());
    place.SetLocalScale({1.0f, 1.0f, 1.0f});
    m_listSingle.emplace_back(placeholder);
}

void HCMapPoint::OnFrame() {
    stage::SceneNode* node = Node();
    stage::World* world = GetWorld();
    if (node == nullptr || world == nullptr) return;
    const stage::Vector3 pos = node->GetPlacement().WorldPosition();
    stage::RayQuery ray;
    ray.origin = {pos.x, kRayStart, pos.z};
    ray.direction = {0.0f, -1.0f, 0.0f};
    // The search starts from 0, so with no ground hit, or only hits below 0, the marker stands at
    // height 0.
    float fHeight = 0.0f;
    for (const stage::RayHit& hit : stage::CollisionWorld::Of(*world).RaycastAll(ray)) {
        const stage::SceneNode* owner = hit.collider ? hit.collider->Node() : nullptr;
        if (owner == nullptr || !OnGroundLayer(owner->Layer())) continue;
        // The highest ground hit wins whatever the order of hits: with 3, 12 and 7 the marker goes
        // to 12.
        if (hit.point.y > fHeight) fHeight = hit.point.y;
    }
    node->GetPlacement().SetWorldPosition({pos.x, fHeight, pos.z});
}
