#pragma once
// The quadtree of a scene's static models over the ground plane: it decides
// frame by frame which models exist as entities and which are shown. Models
// come into being when they enter the camera's view (or, in stepping mode,
// when their node is drawn near the focus), are hidden when they leave it and
// released after a cache time. One tree at a time: the scene manager owns it
// and hands it to the scenes' strategies.

#include "HaldenEngine/Scene/EntityMonoInfo.h"
#include "HaldenEngine/Scene/ISceneQuadtree.h"
#include "Stage/math/Vectors.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class QuadtreeNode;

namespace stage {
class CameraView;
class Frustum;
class SceneNode;
}  // namespace stage

class Quadtree : public ISceneQuadtree {
public:
    ~Quadtree() override;

    void Init(const stage::Vector3& position, const stage::Vector3& scale, int maxDepth) override;
    void Build(const std::vector<EntityBaseInfo>& entities) override;
    void ProcessVisible(float fElsp) override;
    void Shutdown() override;
    int MaxLOD() const override { return m_maxLOD; }

    // The node a box would be kept in, making missing children on the way;
    // null when no child box of the root touches it.
    QuadtreeNode* Tracing(QuadtreeNode& node, const stage::Bounds& box);
    void SetSceneCacheTime(bool bCache, float fCacheTime);
    // 0 or 1: whether every record that has an entity has its object. A tree
    // that has had a pass with no entity at all counts as loaded.
    float GetSceneLoadPercent() const;
    float GetFirstLoadProcess();
    bool IsFirstLoaded() const { return !m_bOpenFirstLoad || m_bFirstLoaded; }
    std::int32_t GetFirstLoadedCnt() const { return m_bOpenFirstLoad ? m_nFirstLoad : 0; }
    const std::deque<EntityMonoInfo>& GetmScenEntitiesObjs() const { return m_ScenEntitiesObjs; }
    void MakeAllObjectVisible();
    QuadtreeNode* Root() const { return m_rootNode; }

    // The stepping mode's focus test of a record in a node.
    bool InFocus(const stage::Bounds& nodeBound, const stage::Vector3& pos) const;
    // A record was changed from outside the passes (the stepping mode's
    // about-to-draw mark): the next frustum pass walks the tree.
    void NoteRecordsChanged() { ++m_version; }
    // Frustum passes that walked the tree (a pass skipped as unchanged is not one).
    std::uint64_t Culls() const { return m_culls; }

    // Settings.
    stage::Vector3 vFocus{0.0f, 0.0f, 0.0f};
    float fRadius = 0.0f;
    bool m_bCull = true;
    float BoundExtend = 25.0f;
    float fCachetime = 10.0f;
    bool m_bOpenFirstLoad = true;
    static constexpr int m_iQuadCount = 4;
    static constexpr int leafsize = 16;

private:
    QuadtreeNode* MakeNode(const char* name, const stage::Vector3& pos, const stage::Vector3& size, int lod,
                           stage::SceneNode* parent);
    QuadtreeNode* Place(QuadtreeNode& node, const stage::Bounds& box);
    void Cull(QuadtreeNode& node, const stage::Frustum* frustum, float fElsp, bool bInView);
    // Whether a record left by a pass would be left as it is by the same pass
    // again: shown with its entity in view, or released out of it.
    static bool Settled(const EntityMonoInfo& record, bool inView);
    void Step(EntityMonoInfo& record, float fElsp);
    void StepOne(float fElsp);
    void InnerCreate(EntityMonoInfo& record);
    void SetShown(EntityMonoInfo& record, bool bShow);
    void DeleteEntity(EntityMonoInfo& record);

    QuadtreeNode* m_rootNode = nullptr;
    int m_maxLOD = 4;
    stage::Vector3 m_scale{1.0f, 1.0f, 1.0f};
    stage::Vector3 m_pos{0.0f, 0.0f, 0.0f};
    std::deque<EntityMonoInfo> m_ScenEntitiesObjs;
    static constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1);
    // The stepping position in m_ScenEntitiesObjs; kNoRecord before the first.
    std::size_t s_processNode = kNoRecord;
    // What the last frustum pass saw. When it changed nothing and left every
    // record settled (nothing counting down, nothing to retry), the same
    // pass again is a no-op: it is skipped while the main camera, its view
    // (CameraView::ViewSerial), the tree's records (m_version) and the
    // entities (Entity::Changes) stand as they were after it.
    struct CullMemo {
        bool settled = false;
        const stage::CameraView* camera = nullptr;
        std::uint64_t view = 0;
        std::uint64_t tree = 0;
        std::uint64_t entities = 0;
    };
    CullMemo m_cullMemo;
    bool m_passSettled = true;  // during a pass: every record visited so far is settled
    std::uint64_t m_version = 0;
    std::uint64_t m_culls = 0;
    bool m_bFirstLoaded = false;
    bool m_bPassed = false;
    std::int32_t m_nFirstLoad = 0;
};
