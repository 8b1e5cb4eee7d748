/*
 * Sorts a scene's models into a tree split along x and z, and creates, hides and releases their
 * entities as the view moves. Init makes the root and Build places the records, so Init comes
 * first. ProcessVisible then either culls the whole tree against the camera or advances one record
 * per call, and both ways drive the same record flags through InnerCreate and Step. Nodes point
 * into the record deque, whose elements stay put as it grows; Shutdown drops both together.
 */
#include "HaldenEngine/Scene/Quadtree.h"

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Scene/QuadtreeNode.h"
#include "Stage/core/FrameClock.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Logging/DebugCustom.h"

#include <chrono>
#include <cstdio>
#include <limits>

namespace {

float Now() { return stage::FrameClock::GetInstance().RealtimeSinceStartup(); }

// Boxes that touch at a face overlap.
bool Overlaps(const stage::Bounds& a, const stage::Bounds& b) {
    const stage::Vector3 amin = a.Min(), amax = a.Max(), bmin = b.Min(), bmax = b.Max();
    return amin.x <= bmax.x && amax.x >= bmin.x && amin.y <= bmax.y && amax.y >= bmin.y && amin.z <= bmax.z &&
           amax.z >= bmin.z;
}

std::string VectorText(const stage::Vector3& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buf;
}

// The unit box's corners, x outermost, then y, then z, minus before plus.
std::vector<stage::Vector3> Corners(const stage::Vector3& size) {
    std::vector<stage::Vector3> out;
    out.reserve(8);
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) out.emplace_back(x * size.x, y * size.y, z * size.z);
    return out;
}

}  // namespace

Quadtree::~Quadtree() { Shutdown(); }

// The returned component belongs to the new scene node and lives as long as that does. Children
// are parented to their quad's node, so destroying the root's node takes the whole tree.
QuadtreeNode* Quadtree::MakeNode(const char* name, const stage::Vector3& pos, const stage::Vector3& size, int lod,
                                 stage::SceneNode* parent) {
    stage::SceneNode* obj = stage::World::GetInstance().CreateNode(name, parent);
    obj->GetPlacement().SetWorldPosition(pos);
    auto mesh = std::make_shared<stage::GeometryBuffer>(name);
    mesh->SetVertices(Corners(size));
    auto* renderer = obj->AddComponent<stage::SurfaceRenderer>();
    renderer->SetGeometry(std::move(mesh));
    renderer->SetCastShadows(false);
    renderer->SetReceiveShadows(false);
    return obj->AddComponent<QuadtreeNode>(*this, stage::Bounds(pos, size), lod);
}

void Quadtree::Init(const stage::Vector3& position, const stage::Vector3& scale, int maxDepth) {
    // The old tree's records point into its nodes: they go with it.
    Shutdown();
    ++m_version;
    m_scale = scale;
    // One more than the deepest level: with maxDepth 3 this is 4, and Place makes nodes at levels
    // 0 to 3.
    m_maxLOD = maxDepth + 1;
    m_pos = position;
    m_rootNode = MakeNode("Quad Node", position, scale, 0, nullptr);
}

// Descends while the box touches exactly one child quadrant and stops at the node where it touches
// two or more. Null comes back when the box touches no quadrant, as for a model outside the root.
QuadtreeNode* Quadtree::Place(QuadtreeNode& node, const stage::Bounds& box) {
    const int depth = node.m_iLOD + 1;
    const float div = static_cast<float>(1 << depth);
    // Only x and z are halved per level; y keeps the full height. A root 1024 wide has children
    // 512 wide, centred 256 either side of its centre.
    const stage::Vector3 size(m_scale.x / div, m_scale.y, m_scale.z / div);
    static constexpr float kSign[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    int hits = 0, quadrant = -1;
    stage::Bounds childBox;
    // Two hits already settle that the box stays here, so the loop ends early. Touching counts, so
    // a box whose face lies on the dividing line stays in the parent.
    for (int q = 0; q < m_iQuadCount && hits < 2; ++q) {
        const stage::Vector3 c = node.Nodebound.center +
                                 stage::Vector3(kSign[q][0] * size.x * 0.5f, 0.0f, kSign[q][1] * size.z * 0.5f);
        const stage::Bounds b(c, size);
        if (!Overlaps(b, box)) continue;
        if (++hits == 1) {
            quadrant = q;
            childBox = b;
        }
    }
    if (hits == 0) return nullptr;
    if (hits > 1 || depth >= m_maxLOD) return &node;
    QuadtreeNode*& child = node.qChildren[static_cast<std::size_t>(quadrant)];
    if (child == nullptr) {
        const std::string name = "Quad Node" + stage::IntegerToString(depth) + "_" + stage::IntegerToString(quadrant);
        child = MakeNode(name.c_str(), childBox.center, size, depth, node.Node());
    }
    return Place(*child, box);
}

QuadtreeNode* Quadtree::Tracing(QuadtreeNode& node, const stage::Bounds& box) { return Place(node, box); }

void Quadtree::Build(const std::vector<EntityBaseInfo>& entities) {
    const auto start = std::chrono::steady_clock::now();
    m_bFirstLoaded = false;
    m_bPassed = false;
    m_nFirstLoad = 0;
    ++m_version;
    for (const EntityBaseInfo& e : entities) {
        EntityMonoInfo& record = m_ScenEntitiesObjs.emplace_back();
        record.info = std::make_shared<EntityBaseInfo>(e);
        record.fCachetime = fCachetime;
        record.fLastNotActiveTime = 0.0f;
        // Placement uses the plain box and culling this larger one, so a model is created before
        // it comes into view. With BoundExtend 25, a model 10 wide is tested as 35, 12.5 more on
        // either side.
        record.ExtendBound = stage::Bounds(e.m_vCenter, e.m_vSize + stage::Vector3(BoundExtend));
        QuadtreeNode* node = m_rootNode ? Place(*m_rootNode, stage::Bounds(e.m_vCenter, e.m_vSize)) : nullptr;
        if (node != nullptr) {
            // A record that finds no node stays in the deque: culling does not reach it, but
            // stepping and MakeAllObjectVisible do.
            node->Keep(record);
        } else {
            DebugCustom::LogError(e.m_strName.Value() + ",无法找到场景节点,位置：" + VectorText(e.m_vPos) +
                                  "大小：" + VectorText(e.m_vSize));
        }
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    DebugCustom::Log("build tree took: " + stage::IntegerToString(ms.count()) + " ms");
}

bool Quadtree::InFocus(const stage::Bounds& nodeBound, const stage::Vector3& pos) const {
    // A radius of 0 or less turns the focus test off. Otherwise the distance is measured over the
    // ground, height ignored and the edge included: radius 50 with dx 30 and dz 40 still passes.
    if (fRadius <= 0.0f || nodeBound.Contains(vFocus)) return true;
    const float dx = pos.x - vFocus.x, dz = pos.z - vFocus.z;
    return dx * dx + dz * dz <= fRadius * fRadius;
}

void Quadtree::ProcessVisible(float fElsp) {
    m_bPassed = true;
    if (m_rootNode == nullptr) return;
    if (!m_bCull) {
        // Stepping changes records outside the frustum pass's view of them.
        m_cullMemo.settled = false;
        StepOne(fElsp);
        return;
    }
    const stage::CameraView* camera = stage::CameraView::Main(stage::World::GetInstance());
    const std::uint64_t view = camera != nullptr ? camera->ViewSerial() : 0;
    const CullMemo& memo = m_cullMemo;
    // The fourfold match makes a still scene cost nothing. A record counting down leaves settled
    // false, since its pass depends on elapsed time and must run each frame.
    if (memo.settled && memo.camera == camera && memo.view == view && memo.tree == m_version &&
        memo.entities == Entity::Changes())
        return;
    ++m_culls;
    m_passSettled = true;
    if (camera == nullptr) {
        // Without a camera nothing is in view, so every record in the tree is hidden and, after
        // its cache time, released.
        Cull(*m_rootNode, nullptr, fElsp, false);
    } else {
        const stage::Frustum frustum = camera->GetFrustum();
        Cull(*m_rootNode, &frustum, fElsp, true);
    }
    // Taken after the pass: what it created, showed or hid itself is part of
    // the state it leaves.
    m_cullMemo = {m_passSettled, camera, view, m_version, Entity::Changes()};
}

// In view, a record whose entity could not be created is unsettled, so passes keep running and
// retry it. Out of view, only eDSEF_NONE has nothing left to do.
bool Quadtree::Settled(const EntityMonoInfo& record, bool inView) {
    if (!inView) return record.flag == eDSEF_NONE;
    const Entity* e = record.GetEntity();
    return record.flag == eDSEF_INNER && e != nullptr && e->IsActive();
}

void Quadtree::StepOne(float fElsp) {
    // kNoRecord is the largest size_t, so it lands here too. Restarting takes a call of its own:
    // three records need four calls a round.
    if (s_processNode >= m_ScenEntitiesObjs.size()) {
        s_processNode = m_ScenEntitiesObjs.empty() ? kNoRecord : 0;
        return;
    }
    EntityMonoInfo& record = m_ScenEntitiesObjs[s_processNode++];
    if (s_processNode >= m_ScenEntitiesObjs.size()) s_processNode = kNoRecord;
    // InnerCreate leaves the record at eDSEF_INNER, so the next round hides it unless
    // QuadtreeNode::OnAboutToDraw has marked it again.
    if (record.flag == eDSEF_CREATE)
        InnerCreate(record);
    else
        Step(record, fElsp);
    // Counts records stepped, not entities created.
    ++m_nFirstLoad;
}

// A node out of view is still walked to its leaves, because hidden records below it have to count
// down and be released. frustum may be null only when bInView is false.
void Quadtree::Cull(QuadtreeNode& node, const stage::Frustum* frustum, float fElsp, bool bInView) {
    node.bDraw = bInView;
    const float now = Now();
    for (EntityMonoInfo* record : node.m_ChildEntites) {
        if (!bInView) {
            Step(*record, fElsp);
            m_passSettled = m_passSettled && Settled(*record, false);
            continue;
        }
        // Runs before the view test, so an expired entity that comes back into view is created
        // anew below. Shown records carry the largest float as their time, which keeps the
        // difference negative.
        if (Entity* e = record->GetEntity(); e != nullptr && !e->IsActive() &&
                                              now - record->fLastNotActiveTime > record->fCachetime)
            DeleteEntity(*record);
        const bool inView = frustum->Intersects(record->ExtendBound);
        if (inView)
            InnerCreate(*record);
        else
            Step(*record, fElsp);
        m_passSettled = m_passSettled && Settled(*record, inView);
    }
    for (QuadtreeNode* child : node.qChildren)
        if (child != nullptr) Cull(*child, frustum, fElsp, frustum != nullptr && frustum->Intersects(child->Nodebound));
}

// Takes a record one stage towards release: hidden, counting down, due for unloading, gone. With a
// cache time of 10 and steps of 4 seconds, the countdown runs 6, 2, -2, and the call after that
// deletes the entity.
void Quadtree::Step(EntityMonoInfo& record, float fElsp) {
    switch (record.flag) {
    case eDSEF_CREATE:
        record.flag = eDSEF_INNER;
        [[fallthrough]];
    case eDSEF_INNER:
        SetShown(record, false);
        record.fCachetime = fCachetime;
        record.flag = eDSEF_OUTTER;
        break;
    case eDSEF_OUTTER:
        record.fCachetime -= fElsp;
        if (record.fCachetime < 0.0f) record.flag = eDSEF_UNLOAD;
        break;
    case eDSEF_UNLOAD:
        DeleteEntity(record);
        record.fCachetime = fCachetime;
        record.flag = eDSEF_NONE;
        break;
    case eDSEF_NONE:
        break;
    }
}

// Makes sure the record has a shown entity. A handle whose entity has gone counts as none and is
// replaced.
void Quadtree::InnerCreate(EntityMonoInfo& record) {
    if (record.GetEntity() == nullptr) {
        record.entity = 0;
        const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, nullptr, record.info);
        Entity* e = h == EntityManager::kInvalidHandle ? nullptr : EntityManager::GetEntity(h, true);
        if (e != nullptr) {
            record.entity = h;
            record.fLastNotActiveTime = std::numeric_limits<float>::max();
            e->SetCacheTime(fCachetime);
        } else {
            DebugCustom::LogWarning("CreateEntity Fail");
        }
    } else {
        SetShown(record, true);
    }
    // Set after a failed creation as well; the missing entity makes the next in-view pass try
    // again.
    record.flag = eDSEF_INNER;
}

void Quadtree::SetShown(EntityMonoInfo& record, bool bShow) {
    Entity* e = record.GetEntity();
    if (e == nullptr) return;
    // The hiding time is stamped only when an active entity goes inactive, so hiding it twice does
    // not restart its age.
    if (bShow)
        record.fLastNotActiveTime = std::numeric_limits<float>::max();
    else if (e->IsActive())
        record.fLastNotActiveTime = Now();
    if (e->IsActive() != bShow) e->SetActive(bShow);
}

void Quadtree::DeleteEntity(EntityMonoInfo& record) {
    if (record.entity != 0 && record.GetEntity() != nullptr) EntityManager::DeleteEntity(record.entity, true);
    // Cleared even when the entity was already gone, as 0 is the record's mark for no entity.
    record.entity = 0;
}

void Quadtree::SetSceneCacheTime(bool bCache, float fCacheTime) {
    if (m_rootNode == nullptr || !bCache) return;
    // Reaches only the active entities kept at the root node itself, not those in child nodes.
    for (EntityMonoInfo* record : m_rootNode->m_ChildEntites)
        if (Entity* e = record->GetEntity(); e != nullptr && e->IsActive()) e->SetCacheTime(fCacheTime);
}

float Quadtree::GetSceneLoadPercent() const {
    bool any = false;
    for (const EntityMonoInfo& record : m_ScenEntitiesObjs) {
        const Entity* e = record.GetEntity();
        if (e == nullptr) continue;
        // One unfinished entity makes the whole result 0: two of three ready still gives 0, not
        // 0.67.
        if (!e->IsInited()) return 0.0f;
        any = true;
    }
    // Nothing to wait for once a pass has run: a scene without scenery in view
    // would otherwise never finish loading.
    return any || m_bPassed ? 1.0f : 0.0f;
}

float Quadtree::GetFirstLoadProcess() {
    if (!m_bOpenFirstLoad) return 1.0f;
    const float percent = GetSceneLoadPercent();
    // Latched until the next Build, and only by this call, so IsFirstLoaded does not change unless
    // someone polls here.
    if (percent >= 1.0f) m_bFirstLoaded = true;
    return percent;
}

void Quadtree::MakeAllObjectVisible() {
    // Forces the next frustum pass to run, which hides again whatever is out of view.
    ++m_version;
    for (EntityMonoInfo& record : m_ScenEntitiesObjs) {
        const Entity* e = record.GetEntity();
        // Entities still loading are left alone; missing ones are created and finished ones shown.
        if (e == nullptr || e->IsInited()) InnerCreate(record);
    }
}

void Quadtree::Shutdown() {
    // The root doubles as the mark of a live tree, so a second call, as from the destructor, does
    // nothing.
    if (m_rootNode == nullptr) return;
    for (EntityMonoInfo& record : m_ScenEntitiesObjs) DeleteEntity(record);
    m_ScenEntitiesObjs.clear();
    // Destroyed at once, because the nodes still hold pointers to the records just cleared.
    if (stage::SceneNode* obj = m_rootNode->Node()) stage::World::GetInstance().DestroyImmediate(obj);
    m_rootNode = nullptr;
    s_processNode = kNoRecord;
    m_bPassed = false;
    ++m_version;
}
