/*
 * Puts cameras, lights and visible surfaces into a world for render tests. The scene builders
 * create nodes and attach render components, taking their geometry from QuadMesh and BoxMesh,
 * which can also be used alone. No colliders are added, so physics does not see these objects.
 */
#include "Stage/testkit/RenderBuilders.h"

#include "Stage/render/CameraView.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

namespace stage {

CameraView* RenderBuilders::Camera(World& world, const Vector3& position, const Vector3& target, bool main,
                                   const std::string& name) {
    SceneNode* n = world.CreateNode(name);
    if (main) n->SetTag(CameraView::kMainCameraTag);
    n->GetPlacement().SetWorldPosition(position);
    // The position must be set first, because the turn towards the target depends on where the
    // node stands.
    n->GetPlacement().LookAt(target);
    return n->AddComponent<CameraView>();
}

RenderBuilders::Ground RenderBuilders::LitGround(World& world, float side) {
    Ground g;
    g.node = world.CreateNode("Ground");
    // The same layer as PhysicsBuilders::kGroundLayer; keep the two equal.
    g.node->SetLayer(30);
    g.renderer = g.node->AddComponent<SurfaceRenderer>();
    g.renderer->SetGeometry(QuadMesh(side));
    g.renderer->SetSharedMaterial(std::make_shared<Material>("Lorvik/Diffuse", "Ground"));
    SceneNode* sun = world.CreateNode("GameMainLight");
    sun->GetPlacement().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    g.sun = sun->AddComponent<LightSource>();
    g.sun->SetType(LightType::Directional);
    return g;
}

SurfaceRenderer* RenderBuilders::Box(World& world, const std::string& name, const Vector3& position,
                                     const Vector3& size, int layer, std::shared_ptr<Material> material) {
    SceneNode* n = world.CreateNode(name);
    n->SetLayer(layer);
    n->GetPlacement().SetWorldPosition(position);
    auto* r = n->AddComponent<SurfaceRenderer>();
    r->SetGeometry(BoxMesh(size));
    // With no material given, the renderer keeps whatever it starts with.
    if (material) r->SetSharedMaterial(std::move(material));
    return r;
}

std::shared_ptr<GeometryBuffer> RenderBuilders::QuadMesh(float side) {
    const float h = side * 0.5f;
    auto mesh = std::make_shared<GeometryBuffer>("Quad");
    // A side of 20 puts the corners at -10 and 10. They run clockwise seen from above, which makes
    // the quad face up.
    mesh->SetVertices({{-h, 0.0f, -h}, {-h, 0.0f, h}, {h, 0.0f, h}, {h, 0.0f, -h}});
    mesh->SetUv(0, {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    // Normals come from the triangles and bounds from the vertices, so both must be set before
    // this.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<GeometryBuffer> RenderBuilders::BoxMesh(const Vector3& size) {
    const Vector3 h = size * 0.5f;
    auto mesh = std::make_shared<GeometryBuffer>("Box");
    std::vector<Vector3> v;
    // The bits of i choose the sign of x, y and z: corner 5 is binary 101, so +x, -y, +z. The
    // faces meeting at a corner share its one vertex, and so its one normal.
    for (int i = 0; i < 8; ++i) v.emplace_back(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    mesh->SetVertices(std::move(v));
    // Two triangles per face, wound clockwise seen from outside.
    mesh->SetTriangles({0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2,
                        1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3});
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace stage
