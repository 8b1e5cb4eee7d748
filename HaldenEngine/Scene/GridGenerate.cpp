/*
 * Samples the ground into a grid of nodes and derives a block map and vertex heights from it for
 * the caller. Scan probes each node, links neighbours that can be walked between, blocks edge and
 * eroded nodes, then fills both arrays. Nodes are stored row by row, at index x + y * width, and
 * the neighbour offsets and the outputs rely on that. The nodes stay in static state, from which
 * GenGizmos draws them as coloured meshes.
 */
#include "HaldenEngine/Scene/GridGenerate.h"

#include "HaldenEngine/Scene/GroundProbe.h"
#include "Stage/math/Vectors.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "Utilites/Core/ResetRegistry.h"

namespace {

// Same number as GeneratedMapHost::kBorderLayer; if they differ, planted border objects lose their
// exemption in Scan's edge test.
constexpr int kBorderLayer = 14;
constexpr std::size_t kChunkNodes = 512;

bool InArray(std::int64_t index) { return index >= 0 && index < static_cast<std::int64_t>(GridGenerate::nodes().size()); }

bool LacksAnyConnection(const GridNode& node) { return node.flags != 0xFFu; }

}  // namespace

void GridGenerate::Scan(std::int32_t width, std::int32_t depth, float nodeSize, std::vector<std::uint8_t>& blocks,
                        std::vector<float>& heights) {
    stage::World& world = stage::World::GetInstance();
    if (stage::SceneNode* old = world.Find("LorvikGridBHs")) world.Destroy(old);
    blocks.clear();
    heights.clear();
    // The negated comparison also refuses a node size that is NaN. By now the outputs have already
    // been emptied.
    if (!(nodeSize > 0.0f) || !std::isfinite(nodeSize) || width < 0 || depth < 0) {
        DebugCustom::LogError("GridGenerate.Scan: a node size above 0 and a size of at least 0 are needed");
        return;
    }
    settings.nodeSize = nodeSize;
    const double w = std::trunc(static_cast<double>(width) / nodeSize);
    const double d = std::trunc(static_cast<double>(depth) / nodeSize);
    // Compared as doubles, so the product cannot overflow an integer before it is refused.
    if (w * d > static_cast<double>(kMaxNodes)) {
        DebugCustom::LogError("GridGenerate.Scan: the grid has too many nodes");
        return;
    }
    const auto W = static_cast<std::int32_t>(w), D = static_cast<std::int32_t>(d);
    // Everything starts blocked. A 10 by 10 area with node size 0.5 gets 20 by 20 block entries
    // but 11 by 11 heights, one for each vertex.
    blocks.assign(static_cast<std::size_t>(W) * static_cast<std::size_t>(D), 1);
    const std::int32_t vw = width + 1, vd = depth + 1;
    heights.assign(static_cast<std::size_t>(vw) * static_cast<std::size_t>(vd), -std::numeric_limits<float>::infinity());
    // Node sizes above 1 stop here, leaving everything blocked, each height at minus infinity and
    // the earlier nodes in place.
    if (nodeSize > 1.0f) return;
    if (W > kMaxSide || D > kMaxSide) DebugCustom::LogError("One of the grid's sides is longer than 1024 nodes");

    s_width = W;
    s_depth = D;
    SetUpOffsetsAndCosts();
    s_nodes.clear();
    s_nodes.reserve(blocks.size());
    if (!s_collision) s_collision = std::make_unique<GroundProbe>();
    s_collision->Initialize();
    for (std::int32_t y = 0; y < D; ++y)
        for (std::int32_t x = 0; x < W; ++x) UpdateNodePositionCollision(s_nodes.emplace_back(x, y), x, y);
    // A second pass, because linking compares a node with neighbours on later rows, which must
    // already be probed.
    for (std::size_t i = 0; i < s_nodes.size(); ++i)
        CalculateConnections(s_nodes, static_cast<std::int32_t>(i), s_nodes[i]);
    // Walkable ground at the edge of the scan is blocked unless it belongs to
    // the planted border or is marked walkable for navigation.
    for (GridNode& node : s_nodes) {
        // Links are not recomputed in this loop, so blocking one node does not spread to its
        // neighbours.
        if (node.type != eGT_walkable || !node.pWlakbleObj) continue;
        const stage::SceneNode& obj = *node.pWlakbleObj;
        if (obj.Layer() != kBorderLayer && obj.Tag() != "CanWalkingNav" && LacksAnyConnection(node))
            node.type = eGT_block;
    }
    ErodeWalkableArea();

    std::vector<float> nodeHeights(s_nodes.size(), 0.0f);
    for (std::size_t i = 0; i < s_nodes.size(); ++i) {
        const GridNode& node = s_nodes[i];
        const auto at = static_cast<std::size_t>(node.x) + static_cast<std::size_t>(node.y) * static_cast<std::size_t>(W);
        if (node.type == eGT_walkable) blocks[at] = 0;
        nodeHeights[at] = node.position.y;
    }
    // Each vertex averages the nodes around it; the linear index alone
    // decides which lie inside, so left-edge vertices also take the last
    // nodes of the rows below (authoring data only).
    const std::int32_t c = static_cast<std::int32_t>(std::trunc(1.0f / nodeSize)), h = c / 2;
    const auto count = static_cast<std::int64_t>(nodeHeights.size());
    for (std::int32_t m = 0; m <= depth; ++m)
        for (std::int32_t l = 0; l <= width; ++l) {
            float sum = 0.0f;
            int n = 0;
            // For node size 0.5, c is 2 and h is 1: in a grid 20 nodes wide, the vertex at l 3, m
            // 2 averages columns 5 to 6 of rows 3 to 4, indices 65, 66, 85 and 86.
            for (std::int64_t row = std::int64_t{m} * c - h; row <= std::int64_t{m} * c; ++row)
                for (std::int64_t col = std::int64_t{l} * c - h; col <= std::int64_t{l} * c; ++col) {
                    const std::int64_t at = col + row * W;
                    if (at < 0 || at >= count) continue;
                    sum += nodeHeights[static_cast<std::size_t>(at)];
                    ++n;
                }
            heights[static_cast<std::size_t>(l) + static_cast<std::size_t>(vw) * static_cast<std::size_t>(m)] =
                n > 0 ? sum / static_cast<float>(n) : 0.0f;
        }
}

// The four straight neighbours come first, then the diagonals; the slot is also the connection
// number passed to SetConnection. Width 10 gives -10, 1, 10, -1, -9, 11, 9, -11.
void GridGenerate::SetUpOffsetsAndCosts() {
    const std::int32_t w = s_width;
    s_neighbourOffsets = {-w, 1, w, -1, 1 - w, w + 1, w - 1, -w - 1};
}

// Probes at the centre of the cell: x 3 with size 0.5 gives 1.75. The position is kept even for
// unwalkable ground, whose type is left unchanged, because Scan averages the heights of all nodes.
void GridGenerate::UpdateNodePositionCollision(GridNode& node, std::int32_t x, std::int32_t z) {
    const float size = settings.nodeSize;
    const stage::Vector3 at((static_cast<float>(x) + 0.5f) * size, 0.0f, (static_cast<float>(z) + 0.5f) * size);
    if (!s_collision) s_collision = std::make_unique<GroundProbe>();
    const GroundProbe::Result probe = s_collision->Check(at);
    node.position = probe.point;
    if (!probe.walkable) return;
    node.type = eGT_walkable;
    if (probe.hit && probe.hit->node != nullptr) node.pWlakbleObj = stage::NodeRef(probe.hit->node);
    const stage::Vector3 normal = probe.hit ? probe.hit->normal : stage::Vector3(0.0f);
    if (settings.bCheckSlope && normal != stage::Vector3(0.0f)) {
        const float up = stage::vec::Dot(stage::vec::Normalized(normal), stage::Vector3(0.0f, 1.0f, 0.0f));
        // A smaller cosine means a steeper surface: with maxSlope 45 the limit is about 0.707, so
        // an upward part of 0.6 blocks the node. A missing or zero normal skips this test.
        if (up < std::cos(settings.maxSlope * 0.017453292f)) node.type = eGT_block;
    }
}

void GridGenerate::CalculateConnections(std::vector<GridNode>& nodes, std::int32_t index, GridNode& node) {
    node.flags = 0;
    if (node.type != eGT_walkable) return;
    for (int i = 0; i < neighbours; ++i) {
        const std::int64_t other = std::int64_t{index} + s_neighbourOffsets[static_cast<std::size_t>(i)];
        if (other >= 0 && other < static_cast<std::int64_t>(nodes.size()) &&
            IsValidConnection(node, nodes[static_cast<std::size_t>(other)]))
            node.SetConnection(i);
    }
}

bool GridGenerate::IsValidConnection(const GridNode& a, const GridNode& b) {
    if (a.type != eGT_walkable || b.type != eGT_walkable) return false;
    // A maxClimb of 0 means no height limit. Otherwise the difference may equal it: at 0.5,
    // heights 1.0 and 1.5 join, 1.0 and 1.6 do not.
    if (settings.maxClimb == 0.0f) return true;
    const int axis = std::clamp(settings.maxClimbAxis, 0, 2);
    return std::fabs(a.position[axis] - b.position[axis]) <= settings.maxClimb;
}

void GridGenerate::CalculateOutline(std::vector<GridNode>& nodes, std::int32_t index, GridNode& node) {
    for (int i = 0; i < neighbours; ++i) {
        const std::int64_t other = std::int64_t{index} + s_neighbourOffsets[static_cast<std::size_t>(i)];
        if (InArray(other) && IsValidOutline(nodes[static_cast<std::size_t>(other)])) node.SetDisConnection(i);
    }
}

// Each iteration first updates the outline of all walkable nodes and only then blocks those
// lacking a connection. Blocking inside the first loop would let nodes visited later see the
// change within the same iteration.
void GridGenerate::ErodeWalkableArea() {
    for (int it = 0; it < settings.erodeIterations; ++it) {
        for (std::size_t i = 0; i < s_nodes.size(); ++i)
            if (s_nodes[i].type == eGT_walkable) CalculateOutline(s_nodes, static_cast<std::int32_t>(i), s_nodes[i]);
        for (GridNode& node : s_nodes)
            if (node.type == eGT_walkable && LacksAnyConnection(node)) node.type = eGT_block;
    }
}

void GridGenerate::GenGizmos(const stage::Colour& walkable, const stage::Colour& blocked, const stage::Colour& none) {
    stage::World& world = stage::World::GetInstance();
    if (stage::SceneNode* old = world.Find("LorvikGrid")) world.DestroyImmediate(old);
    stage::SceneNode* root = world.CreateNode("LorvikGrid");
    std::shared_ptr<stage::Material> material = s_materials ? s_materials("Materials/LorvikVertex") : nullptr;
    if (!material) DebugCustom::LogError("LorvikVertex.mat load failed");
    static const stage::Vector3 corners[4] = {
        {-0.25f, -0.25f, -0.25f}, {0.25f, 0.0f, -0.25f}, {0.25f, 0.25f, 0.25f}, {-0.25f, 0.0f, 0.25f}};
    // 512 nodes make a mesh of 2048 vertices and 3072 indices; 1200 nodes are split into chunks of
    // 512, 512 and 176.
    for (std::size_t first = 0; first < s_nodes.size(); first += kChunkNodes) {
        const std::size_t last = std::min(first + kChunkNodes, s_nodes.size());
        std::vector<stage::Vector3> vertices;
        std::vector<stage::Colour> colours;
        std::vector<int> triangles;
        for (std::size_t i = first; i < last; ++i) {
            const GridNode& node = s_nodes[i];
            const stage::Colour colour = node.type == eGT_walkable ? walkable : node.type != eGT_none ? blocked : none;
            // Indices are relative to the chunk's own mesh: its third node starts at 8 and uses 8,
            // 11, 9 and 11, 10, 9.
            const int a = static_cast<int>(vertices.size());
            for (const stage::Vector3& corner : corners) {
                vertices.push_back(node.position + corner);
                colours.push_back(colour);
            }
            triangles.insert(triangles.end(), {a, a + 3, a + 1, a + 3, a + 2, a + 1});
        }
        auto mesh = std::make_shared<stage::GeometryBuffer>("LorvikSubGrid");
        mesh->SetVertices(std::move(vertices));
        mesh->SetColours(std::move(colours));
        mesh->SetTriangles(std::move(triangles));
        auto* renderer = world.CreateNode("LorvikSubGrid", root)->AddComponent<stage::SurfaceRenderer>();
        renderer->SetGeometry(std::move(mesh));
        if (material) renderer->SetSharedMaterial(material);
    }
}

// Also drops the material source, so GenGizmos finds no material until one is set again.
void GridGenerate::ResetStatics() {
    settings = {};
    s_nodes.clear();
    s_width = s_depth = 0;
    s_collision.reset();
    s_neighbourOffsets = {};
    s_materials = nullptr;
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kGridGenerateStandingReset = ResetRegistry::Standing(&GridGenerate::ResetStatics);
