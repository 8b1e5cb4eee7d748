/*
 * Turns a grid of cell values into the cave's ground, walls and colliders. GenerateMesh drives a
 * build: MarchSquares cuts the open cells into triangles and gives each square a configuration,
 * and two branches start from there. The wall branch follows edges that belong to a single
 * triangle into closed outlines and raises a wall mesh or 2D edge colliders from them. The ground
 * branch copies the configurations into tiles and paints them layer by layer. The wall worker
 * reads vertices and triangleDictionary, so neither may change until its future has been
 * collected.
 */
#include "MapGenerator/MeshGenerator.h"

#include "MapGenerator/CustomTerrain.h"
#include "MapGenerator/Noise.h"
#include "Stage/physics/EdgeCollider2D.h"
#include "Stage/physics/MeshCollider.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <algorithm>
#include <future>

// Squares hold raw pointers into nodes, so nodes takes its full size before the first square is
// made and must not be resized afterwards.
MeshGenerator::SquareGrid::SquareGrid(const Array2D<std::int32_t>& map, float squareSize) {
    const std::int32_t nx = map.GetLength(0);
    const std::int32_t ny = map.GetLength(1);
    if (nx < 2 || ny < 2) return;
    const float s = squareSize;
    nodes.resize(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny));
    auto node = [&](std::int32_t x, std::int32_t y) -> BigNode& {
        return nodes[static_cast<std::size_t>(x) * static_cast<std::size_t>(ny) + static_cast<std::size_t>(y)];
    };
    for (std::int32_t x = 0; x < nx; ++x) {
        for (std::int32_t y = 0; y < ny; ++y) {
            BigNode& n = node(x, y);
            // Centres the grid on the origin: with 5 points and a square size of 3, x runs from -6
            // to 6.
            n.position = {static_cast<float>(x) * s - static_cast<float>(nx - 1) * s / 2.0f, 0.0f,
                          static_cast<float>(y) * s - static_cast<float>(ny - 1) * s / 2.0f};
            n.iMapValue = map.At(x, y);
            n.active = n.iMapValue != 0;
            n.above.position = n.position + stage::vec::Forward * (s / 2.0f);
            n.right.position = n.position + stage::vec::Right * (s / 2.0f);
        }
    }
    squares = Array2D<Square>(nx - 1, ny - 1);
    for (std::int32_t x = 0; x < nx - 1; ++x) {
        for (std::int32_t y = 0; y < ny - 1; ++y) {
            Square& q = squares.At(x, y);
            q.topLeft = &node(x, y + 1);
            q.topRight = &node(x + 1, y + 1);
            q.bottomRight = &node(x + 1, y);
            q.bottomLeft = &node(x, y);
            // Midpoints belong to the nodes, each owning the one above and the one to its right.
            // Neighbouring squares therefore point at the same midpoint and get the same vertex
            // index, which the outline search needs to tell inner edges from outer ones.
            q.centreTop = &q.topLeft->right;
            q.centreRight = &q.bottomRight->above;
            q.centreBottom = &q.bottomLeft->right;
            q.centreLeft = &q.bottomLeft->above;
            q.center.position =
                (q.topLeft->position + q.topRight->position + q.bottomRight->position + q.bottomLeft->position) / 4.0f;
            const BigNode* corners[4] = {q.topLeft, q.topRight, q.bottomRight, q.bottomLeft};
            const std::int32_t bits[4] = {8, 4, 2, 1};
            bool border = false;
            for (int k = 0; k < 4; ++k) {
                // A bit is set for an open corner, clockwise from the top left. Two open bottom
                // corners give 2 + 1 = 3, four open corners 15, and solid wall 0.
                if (!corners[k]->active) q.configuration += bits[k];
                border = border || corners[k]->iMapValue > 1;
            }
            // One corner with a value above 1 is enough to override the corner pattern, so such a
            // square is treated as border whatever its other corners are.
            if (border) q.configuration = eMapBoarderExpand;
        }
    }
}

// The order matters: the squares feed both walls and ground, the ground must exist before it is
// painted or decorated, and the collider comes last because it takes the geometry UpdateMesh
// leaves on the holder.
void MeshGenerator::GenerateMesh(const AutoSceneCfgInfo* cfg, std::int32_t iWalkableGridExpandWidth,
                                 const Array2D<std::int32_t>& map, float fSquareSize, std::int32_t iBoader,
                                 const std::vector<std::int32_t>* iBaseBrushBlock,
                                 const Array2D<float>* recoverBrushNoiseMap,
                                 const std::vector<std::shared_ptr<MapGameObjeInfo>>* lstBorderObjects) {
    WalkableGridExpandWidth = iWalkableGridExpandWidth;
    MarchSquares(map, fSquareSize, iBoader);
    // The walls' mesh reads the outline vertices of the marching squares and
    // writes only the wall lists, none of which the ground's tiles use: it is
    // made on a worker while the ground is built, and handed to its holder
    // before the painting.
    std::future<std::shared_ptr<stage::GeometryBuffer>> wallMesh;
    if (is2D) {
        Generate2DColliders();
    } else if (ShowWalls(cfg)) {
        wallMesh = std::async(std::launch::async | std::launch::deferred, [this] { return MakeWallMesh(); });
    }
    BuildGround(fSquareSize);
    if (wallMesh.valid()) GiveWallMesh(wallMesh.get());
    std::future<std::shared_ptr<stage::GeometryBuffer>> ground;
    PaintGround(iBaseBrushBlock, recoverBrushNoiseMap, &ground);
    // A 2D rebuild restores no decoration, so the previous map's records
    // must not stay behind to be planted in it.
    const BorderObjects restored = lstBorderObjects != nullptr ? *lstBorderObjects : BorderObjects{};
    m_lstBorderObjects.clear();
    // Null skips the decoration step, while an empty list still runs it.
    if (lstBorderObjects != nullptr) UpdateBoaderObjects(meshdata.get(), cfg, &restored);
    UpdateMesh(meshdata, std::move(ground));
    GiveGroundCollider();
}

// Starts a build from nothing: vertex indices count from 0 again, so the dictionary and outlines
// of the previous map have to go with the old vertices.
void MeshGenerator::MarchSquares(const Array2D<std::int32_t>& map, float fSquareSize, std::int32_t iBoader) {
    triangleDictionary.clear();
    outlines.clear();
    AllOutlines.clear();
    checkedVertices.clear();

    squareGrid = std::make_unique<SquareGrid>(map, fSquareSize);
    vertices = {};
    triangles = {};
    iWillToTriangelSqure = 0;
    Array2D<Square>& squares = squareGrid->squares;
    // The caves are square; the second bound keeps another shape in range.
    const std::int32_t n = squares.GetLength(0);
    OpenSquares open(squares, n);
    for (std::int32_t i = 0; i < n; ++i) {
        for (std::int32_t j = 0; j < std::min(n, squares.GetLength(1)); ++j) {
            const Square& square = squares.At(i, j);
            TriangulateSquare(square);
            // Keeps squares in the outer band from starting an expansion. With 63 squares and a
            // border of 7, i and j must lie in 7 to 55.
            const bool inside = i >= iBoader && j >= iBoader && i + iBoader < n && j + iBoader < n;
            // A square marked by expansion does not expand in turn; otherwise the marks would
            // creep on across the grid as the scan advances.
            if (inside && square.configuration != 0 && square.configuration != eWalkableExpand) {
                MarkWalkableExpansion(i, j, n, open);
            }
        }
    }
    for (Square& square : squares.Data()) {
        // Border squares the expansion did not reach fall back to 0 here, after the scan that
        // needed to see them as open. The count therefore covers just the squares BuildGround will
        // turn into tiles.
        if (square.configuration == eMapBoarderExpand) square.configuration = 0;
        if (square.configuration != 0) ++iWillToTriangelSqure;
    }
}

void MeshGenerator::BuildGround(float fSquareSize) {
    const Array2D<Square>& squares = squareGrid->squares;
    // The configurations are copied out of the squares, so the brush noise can read them as a
    // plain grid. The minimum of 1 keeps the array from having an empty side.
    tileConfiguration = Array2D<std::int32_t>(std::max(squares.GetLength(0), 1), std::max(squares.GetLength(1), 1));
    for (std::int32_t x = 0; x < squares.GetLength(0); ++x) {
        for (std::int32_t y = 0; y < squares.GetLength(1); ++y) tileConfiguration.At(x, y) = squares.At(x, y).configuration;
    }
    UpdateTerrainMaterial();

    squareSize = fSquareSize;
    // A square is two tiles wide and two deep, so 63 squares give 126 rows. PaintGround sizes its
    // noise by these values, so they must be set before it runs.
    iTileRows = 2 * squares.GetLength(0);
    iTileCols = 2 * squares.GetLength(1);
    meshdata = BuildMesh(iWillToTriangelSqure, tileConfiguration, squareSize);
}

// Painting runs from layer 0 up to 3: base, wall, noise, path. The workers only prepare data;
// their results are collected just before the layer that needs them.
void MeshGenerator::PaintGround(const std::vector<std::int32_t>* iBaseBrushBlock,
                                const Array2D<float>* recoverBrushNoiseMap,
                                std::future<std::shared_ptr<stage::GeometryBuffer>>* groundMesh) {
    // The walkable path and the brush noise read only what BuildGround made
    // (the walkable tiles and their places, the tile configuration), nothing
    // the painting writes (texture coordinates, overlay quads, the terrain's
    // tiles), and neither draws a random number nor logs: each is found on a
    // worker while the layers below it are painted, and the painting keeps its
    // order. Where no thread can be started, they run when first asked for.
    const std::shared_ptr<const TileMeshData> data = meshdata;
    // The worker keeps the mesh data alive through its own shared pointer but also captures this,
    // so the generator must outlive the future.
    std::future<TileList> path = std::async(std::launch::async | std::launch::deferred, [this, data] {
        TileList tiles;
        WalkableFilter(*data, tiles, 5, true);
        return tiles;
    });
    // The brush settings are copied before the worker starts, so it does not touch LayerMeshes.
    // With fewer than three layers the defaults are used.
    const SplatSetting brush = LayerMeshes.size() > 2 ? LayerMeshes[2].SelfNoise : SplatSetting{};
    std::future<Array2D<float>> noise = std::async(std::launch::async | std::launch::deferred, [this, brush] {
        return Noise::CalcNoise(iTileCols, iTileRows, static_cast<float>(brush.OffsetX),
                                static_cast<float>(brush.OffsetY), static_cast<float>(brush.Scale), tileConfiguration,
                                true);
    });

    CustomTerrain& terrain = CustomTerrain::GetInstance();
    terrain.InitTileLayerBase(0, meshdata);
    // The ground mesh shows the tiles' quads with the base layer's
    // coordinates, final once laid: what is painted below goes to layers 1
    // to 3 and their overlays. A stored base block is laid again at the end,
    // so that map's ground mesh waits for UpdateMesh.
    if (groundMesh != nullptr && iBaseBrushBlock == nullptr) {
        *groundMesh = std::async(std::launch::async | std::launch::deferred,
                                 [data] { return data->CreateMesh(false); });
    }

    if (recoverBrushNoiseMap != nullptr) m_brushNoiseMap = *recoverBrushNoiseMap;
    meshdata->m_AllMultiLayerMesh.clear();
    PaintWall(squareSize, 1);

    m_brushNoiseMap = noise.get();
    PaintNoiseMap(2, meshdata.get(), m_brushNoiseMap);

    PaintPath(path.get(), 3);

    // Either way m_iBaseBrushBlock ends up holding the block the base layer was laid with: the
    // stored one when given, else the one the terrain reports.
    if (iBaseBrushBlock != nullptr) {
        terrain.RecoverTileLayerBaseBlock(iBaseBrushBlock);
        m_iBaseBrushBlock = *iBaseBrushBlock;
    } else {
        terrain.GetTileLayerBaseBlock(m_iBaseBrushBlock);
    }
}

void MeshGenerator::GiveGroundCollider() {
    // The ground collider takes the mesh of this build; taking the holder's
    // mesh before the rebuild would leave it on the previous map's ground.
    if (LayerMeshes.empty() || !LayerMeshes[0].m_mesh) return;
    stage::SurfaceRenderer* holder = LayerMeshes[0].m_mesh.Get();
    if (auto* collider = holder->Node()->GetComponent<stage::MeshCollider>()) collider->SetMesh(holder->Geometry());
}

// Builds one row of links per grid row, with an extra entry at cols_ that points to itself and
// ends a search. For five columns with squares 1 and 2 closed the row reads 0, 2, 3, 3, 4, 5.
MeshGenerator::OpenSquares::OpenSquares(const Array2D<Square>& squares, std::int32_t rows)
    : cols_(std::max(squares.GetLength(1), 0)),
      next_(static_cast<std::size_t>(std::max(rows, 0)) * static_cast<std::size_t>(cols_ + 1)) {
    for (std::int32_t x = 0; x < rows; ++x) {
        for (std::int32_t y = 0; y <= cols_; ++y) {
            const bool isOpen = y < cols_ && (squares.At(x, y).configuration == 0 ||
                                              squares.At(x, y).configuration == eMapBoarderExpand);
            At(x, y) = isOpen || y == cols_ ? y : y + 1;
        }
    }
}

// Gives the first open column at or after col, or cols_ when none is left; col may be cols_
// itself. In a row reading 0, 2, 3, 3, 4, 5, a search from 1 returns 3 and relinks 1 straight to
// 3.
std::int32_t MeshGenerator::OpenSquares::NextOpen(std::int32_t row, std::int32_t col) {
    // Closed squares point past themselves; the chains are shortened as
    // they are walked.
    std::int32_t at = col;
    while (At(row, at) != at) {
        const std::int32_t next = At(row, at);
        At(row, at) = At(row, next);
        at = next;
    }
    return at;
}

// Marks the open squares within e of (i, j) as walkable. Windows of neighbouring squares overlap
// heavily, but a marked square is closed and skipped from then on, so each one is written once.
// Closed squares, which carry a corner pattern, keep it.
void MeshGenerator::MarkWalkableExpansion(std::int32_t i, std::int32_t j, std::int32_t n, OpenSquares& open) {
    const std::int32_t e = WalkableGridExpandWidth;
    Array2D<Square>& squares = squareGrid->squares;
    const std::int32_t cols = squares.GetLength(1);
    for (std::int32_t di = -e; di <= e; ++di) {
        // The square's own row and column stay out: the pattern the stored
        // maps were made with.
        const std::int32_t x = i + di;
        if (di == 0 || x < 0 || x >= n) continue;
        // The columns left and right of j, cut to the grid. For j = 10 and e = 5 they are 5 to 9
        // and 11 to 15; at j = 0 the left span becomes 0 to -1 and is skipped.
        const std::pair<std::int32_t, std::int32_t> spans[2] = {{std::max(j - e, 0), std::min(j - 1, cols - 1)},
                                                                 {std::max(j + 1, 0), std::min(j + e, cols - 1)}};
        for (const auto& [from, to] : spans) {
            if (from > to) continue;
            // The search may start at y + 1 = cols, which is the end entry; it returns cols, which
            // is past to, and the loop ends.
            for (std::int32_t y = open.NextOpen(x, from); y <= to; y = open.NextOpen(x, y + 1)) {
                squares.At(x, y).configuration = eWalkableExpand;
                open.Close(x, y);
            }
        }
    }
}

// Each pattern lists the outline of the open part clockwise, with x to the right and z up, so its
// triangles face the same way. In 5 and 10 the two opposite open corners are joined through the
// middle, not split into two pieces. Other configurations add no triangles.
void MeshGenerator::TriangulateSquare(const Square& s) {
    Node* tl = s.topLeft;
    Node* tr = s.topRight;
    Node* br = s.bottomRight;
    Node* bl = s.bottomLeft;
    Node* ct = s.centreTop;
    Node* cr = s.centreRight;
    Node* cb = s.centreBottom;
    Node* cl = s.centreLeft;
    switch (s.configuration) {
        case 1: MeshFromPoints({cl, cb, bl}); break;
        case 2: MeshFromPoints({br, cb, cr}); break;
        case 3: MeshFromPoints({cr, br, bl, cl}); break;
        case 4: MeshFromPoints({tr, cr, ct}); break;
        case 5: MeshFromPoints({ct, tr, cr, cb, bl, cl}); break;
        case 6: MeshFromPoints({ct, tr, br, cb}); break;
        case 7: MeshFromPoints({ct, tr, br, bl, cl}); break;
        case 8: MeshFromPoints({tl, ct, cl}); break;
        case 9: MeshFromPoints({tl, ct, cb, bl}); break;
        case 10: MeshFromPoints({tl, ct, cr, br, cb, cl}); break;
        case 11: MeshFromPoints({tl, ct, cr, br, bl}); break;
        case 12: MeshFromPoints({tl, tr, cr, cl}); break;
        case 13: MeshFromPoints({tl, tr, cr, cb, bl}); break;
        case 14: MeshFromPoints({tl, tr, br, cb, cl}); break;
        case 15: MeshFromPoints({tl, tr, br, bl}); break;
        default: break;
    }
}

// Fans the polygon from its first point, which works because each listed shape is convex. Five
// points give three triangles: 0-1-2, 0-2-3 and 0-3-4. Indices are assigned first, as
// CreateTriangle needs them.
void MeshGenerator::MeshFromPoints(std::initializer_list<Node*> points) {
    for (Node* p : points) AssignVertex(*p);
    const Node* const* v = points.begin();
    for (std::size_t k = 2; k < points.size(); ++k) {
        CreateTriangle(v[0]->vertexIndex, v[k - 1]->vertexIndex, v[k]->vertexIndex);
    }
}

// An index of -1 means the node is not in the mesh yet. The dictionary grows together with
// vertices, so a vertex index is also a valid dictionary index.
void MeshGenerator::AssignVertex(Node& node) {
    if (node.vertexIndex != -1) return;
    node.vertexIndex = static_cast<std::int32_t>(vertices.size());
    vertices.push_back(node.position);
    triangleDictionary.emplace_back();
}

void MeshGenerator::CreateTriangle(std::int32_t a, std::int32_t b, std::int32_t c) {
    triangles.push_back(a);
    triangles.push_back(b);
    triangles.push_back(c);
    const Triangle triangle{a, b, c};
    // Filed under each of its three corners, so the edge test has to look at the triangles of one
    // end only.
    for (std::int32_t v : triangle.vertices) triangleDictionary[v].push_back(triangle);
}

// An inner edge is shared by two triangles, an edge on the rim belongs to one. The count stops at
// the second, since the answer is then settled.
bool MeshGenerator::IsOutlineEdge(std::int32_t vertexA, std::int32_t vertexB) const {
    int shared = 0;
    for (const Triangle& t : triangleDictionary[vertexA]) {
        if (t.Contains(vertexB) && ++shared > 1) return false;
    }
    return shared == 1;
}

// Returns the first unvisited neighbour along the rim, or -1 when the loop has come round.
// checkedVertices must already match vertices in size.
std::int32_t MeshGenerator::GetConnectedOutlineVertex(std::int32_t vertexIndex) const {
    for (const Triangle& t : triangleDictionary[vertexIndex]) {
        for (std::int32_t b : t.vertices) {
            if (b != vertexIndex && !checkedVertices[b] && IsOutlineEdge(vertexIndex, b)) return b;
        }
    }
    return -1;
}

void MeshGenerator::FollowOutline(std::int32_t vertexIndex, std::vector<std::int32_t>& outline) {
    // A loop, not recursion: a cave's outline may run for thousands of vertices.
    while (vertexIndex != -1) {
        outline.push_back(vertexIndex);
        checkedVertices[vertexIndex] = true;
        vertexIndex = GetConnectedOutlineVertex(vertexIndex);
    }
}

// Collects closed outlines, each repeating its start at the end, such as 4, 9, 7, 4. Inner
// vertices have no rim edge and are passed over. Results are appended to outlines, which
// MarchSquares empties.
void MeshGenerator::CalculateMeshOutlines() {
    checkedVertices.assign(vertices.size(), false);
    for (std::int32_t v = 0; v < static_cast<std::int32_t>(vertices.size()); ++v) {
        if (checkedVertices[v]) continue;
        const std::int32_t next = GetConnectedOutlineVertex(v);
        if (next == -1) continue;
        // The start is marked before following, so the walk cannot step back onto it; it is added
        // once more by hand to close the loop.
        checkedVertices[v] = true;
        std::vector<std::int32_t> outline{v};
        FollowOutline(next, outline);
        outline.push_back(v);
        outlines.push_back(std::move(outline));
    }
    // The full outlines are kept before simplifying, because CreateAllWallLines needs each
    // original segment.
    AllOutlines = outlines;
    if (!bSimpleWallMesh) return;
    for (auto& outline : outlines) outline = SimplifyMeshOutlines(outline);
}

// Keeps a vertex where the step to the next one differs from the step before. Steps of (3, 0, 0),
// (3, 0, 0), (0, 0, 3) keep the vertices that start the first and third. The closing vertex
// repeats the start, so its own step is zero, differs from the last one and is kept; the outline
// stays closed.
std::vector<std::int32_t> MeshGenerator::SimplifyMeshOutlines(const std::vector<std::int32_t>& outline) const {
    std::vector<std::int32_t> kept;
    stage::Vector3 previous{0.0f};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::int32_t next = outline[(i + 1) % outline.size()];
        const stage::Vector3 step = vertices[next] - vertices[outline[i]];
        // The engine's vector equality: closer than 1e-5.
        if (stage::vec::SqrMagnitude(step - previous) >= 1e-10f) kept.push_back(outline[i]);
        previous = step;
    }
    return kept;
}

void MeshGenerator::CreateAllWallLines() {
    for (const auto& outline : AllOutlines) {
        // The closing vertex is already in the list, so pairs of neighbours cover the whole loop
        // without wrapping round.
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            m_lstAllWallLines.push_back(WallLine{vertices[outline[i]], vertices[outline[i + 1]], nullptr});
        }
    }
}

void MeshGenerator::CreateWallMesh(const AutoSceneCfgInfo* cfg) {
    if (ShowWalls(cfg)) GiveWallMesh(MakeWallMesh());
}

// Shows or hides the wall node and reports whether walls are wanted; no configuration counts as
// yes. Because it touches the scene, GenerateMesh calls it before the worker starts.
bool MeshGenerator::ShowWalls(const AutoSceneCfgInfo* cfg) {
    stage::SurfaceRenderer* holder = walls.Get();
    const bool shown = cfg == nullptr || !cfg->Is2DDungeon;
    if (holder != nullptr) holder->Node()->SetActive(shown);
    return shown;
}

// Builds geometry without touching the scene, which lets it run on a worker; GiveWallMesh does the
// scene part. Each outline segment gets four vertices of its own, two on the outline and two 5
// units below, plus 12 indices.
std::shared_ptr<stage::GeometryBuffer> MeshGenerator::MakeWallMesh() {
    m_lstSimpledWallLines.clear();
    m_lstAllWallLines.clear();
    CalculateMeshOutlines();
    CreateAllWallLines();

    std::vector<stage::Vector3> wallVertices;
    std::vector<int> wallTriangles;
    const float wallHeight = 5.0f;
    for (const auto& outline : outlines) {
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            const int c = static_cast<int>(wallVertices.size());
            const stage::Vector3 p = vertices[outline[i]];
            const stage::Vector3 q = vertices[outline[i + 1]];
            for (const stage::Vector3& v : {p, q, p - stage::vec::Up * wallHeight, q - stage::vec::Up * wallHeight}) {
                wallVertices.push_back(v);
            }
            m_lstSimpledWallLines.push_back(WallLine{p, q, nullptr});
            // Both faces of the quad, so the wall shows from either side.
            for (int k : {c, c + 1, c + 2, c + 1, c + 3, c + 2, c, c + 2, c + 1, c + 1, c + 2, c + 3}) {
                wallTriangles.push_back(k);
            }
        }
    }
    auto mesh = std::make_shared<stage::GeometryBuffer>("walls");
    mesh->SetVertices(std::move(wallVertices));
    mesh->SetTriangles(std::move(wallTriangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

void MeshGenerator::GiveWallMesh(const std::shared_ptr<stage::GeometryBuffer>& mesh) {
    stage::SurfaceRenderer* holder = walls.Get();
    if (holder == nullptr) return;
    holder->SetGeometry(mesh);
    // The collider shares the rendered mesh, so collision follows the simplified outlines when
    // those are in use.
    if (auto* collider = holder->Node()->GetComponent<stage::MeshCollider>()) collider->SetMesh(mesh);
}

void MeshGenerator::Generate2DColliders() {
    stage::SceneNode* node = stage::NodeComponent::Node();
    if (node != nullptr && node->GetWorld() != nullptr) {
        // Edge colliders of the previous build go first; otherwise old cave walls would go on
        // blocking beside the new ones.
        for (stage::EdgeCollider2D* edge : node->GetComponents<stage::EdgeCollider2D>()) node->GetWorld()->Destroy(edge);
    }
    // The outlines are computed even when there is no node to carry colliders, so they still match
    // the current map.
    CalculateMeshOutlines();
    if (node == nullptr) return;
    for (const auto& outline : outlines) {
        auto* edge = node->AddComponent<stage::EdgeCollider2D>();
        // The map lies in the x-z plane, so z becomes the 2D y. The repeated start vertex closes
        // the collider's loop.
        for (std::int32_t v : outline) edge->points.push_back(stage::Vector2{vertices[v].x, vertices[v].z});
    }
}
