#pragma once
// The cave mesh generator: from the bordered tile grid it builds the square
// grid, the marching-squares floor, its outlines, the walls hanging below
// them (edge colliders in 2D mode), the walkable expansion ring, the ground
// tiles and their painted texture layers, in one synchronous pass.

#include "MapGenerator/AutoSceneCfgInfo.h"
#include "MapGenerator/BorderRes.h"
#include "MapGenerator/LayerMesh.h"
#include "MapGenerator/TileMeshData.h"
#include "Stage/math/Vectors.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/render/Texture.h"
#include "Stage/math/Rotation.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Utilites/Containers/Array2D.h"

#include <array>
#include <cstdint>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class MeshGenerator : public stage::NodeComponent {
public:
    enum BorderObjType : std::int32_t {
        BorderObjType_Wall = 0,
        BorderObjType_Ground = 1,
    };

    enum eSquareConfiguration : std::int32_t {
        eWalkableExpand = 1000,
        eMapBoarderExpand = 1001,
        eSquareConfiguration_Max = 1002,
    };

    enum GridCorner : std::int32_t {
        eTopLeft = 0, eCentreTop, eTopRight, eCentreLeft, eCenter, eCenterRight,
        eBottomLeft, eCentreBottom, eBottomRight, eGridCornerMax,
    };

    // One model to plant: where, turned how (x, y, z, w as stored), how big.
    class MapGameObjeInfo {
    public:
        stage::NodeRef parent;
        std::int32_t m_iResID = -1;
        std::int32_t m_iIndex = -1;
        float m_fScale = 1.0f;
        stage::Vector3 m_vPos{0.0f, 0.0f, 0.0f};
        stage::Vector4 m_Rot{0.0f, 0.0f, 0.0f, 0.0f};
        bool m_bPlanted = false;
        BorderObjType m_GameObjType = BorderObjType_Wall;
    };

    class Node {
    public:
        stage::Vector3 position{0.0f};
        std::int32_t vertexIndex = -1;
        bool m_bPlanted = false;
    };

    // One per map cell; its edge nodes toward +z and +x are shared by the
    // squares on either side.
    class BigNode : public Node {
    public:
        bool active = false;
        Node above;
        Node right;
        std::int32_t iMapValue = 0;
    };

    class Square {
    public:
        BigNode* topLeft = nullptr;
        BigNode* topRight = nullptr;
        BigNode* bottomRight = nullptr;
        BigNode* bottomLeft = nullptr;
        Node* centreTop = nullptr;
        Node* centreRight = nullptr;
        Node* centreBottom = nullptr;
        Node* centreLeft = nullptr;
        Node center;
        std::int32_t configuration = 0;
    };

    class SquareGrid {
    public:
        SquareGrid(const Array2D<std::int32_t>& map, float squareSize);
        SquareGrid(const SquareGrid&) = delete;
        SquareGrid& operator=(const SquareGrid&) = delete;

        std::vector<BigNode> nodes;
        Array2D<Square> squares;
    };

    struct Triangle {
        std::int32_t vertexIndexA = 0;
        std::int32_t vertexIndexB = 0;
        std::int32_t vertexIndexC = 0;
        std::array<std::int32_t, 3> vertices{};

        Triangle() = default;
        Triangle(std::int32_t a, std::int32_t b, std::int32_t c)
            : vertexIndexA(a), vertexIndexB(b), vertexIndexC(c), vertices{a, b, c} {}
        std::int32_t operator[](int i) const { return vertices[i]; }
        bool Contains(std::int32_t vertexIndex) const {
            return vertexIndex == vertexIndexA || vertexIndex == vertexIndexB || vertexIndex == vertexIndexC;
        }
    };

    class WallLine {
    public:
        stage::Vector3 vStart{0.0f};
        stage::Vector3 vEnd{0.0f};
        const BorderRes* SelectedRes = nullptr;
    };

    using BorderObjects = std::vector<std::shared_ptr<MapGameObjeInfo>>;
    using TileList = std::vector<std::shared_ptr<TileMeshData::TileInfo>>;

    // One run of consecutive walkable tiles along one grid line.
    class WalkableLineSegment {
    public:
        std::int32_t iLineIndex = -1;
        std::int32_t iStart = 0;
        std::int32_t iEnd = 0;
        std::int32_t iDrawStart = std::numeric_limits<std::int32_t>::max();
        std::int32_t iDrawEnd = std::numeric_limits<std::int32_t>::min();
        TileList tiles;
    };

    // A cluster of path tiles joined by their eight neighbours.
    class Segment {
    public:
        bool FilterY = true;
        std::int32_t iOrigSegmentIdx = -1;
        bool bMerged = false;
        TileList tiles;
    };

    // The whole build. Stored items (base blocks, brush noise, border list)
    // are given when a saved map is rebuilt, null for a new one.
    void GenerateMesh(const AutoSceneCfgInfo* cfg, std::int32_t iWalkableGridExpandWidth,
                      const Array2D<std::int32_t>& map, float fSquareSize, std::int32_t iBoader,
                      const std::vector<std::int32_t>* iBaseBrushBlock, const Array2D<float>* recoverBrushNoiseMap,
                      const std::vector<std::shared_ptr<MapGameObjeInfo>>* lstBorderObjects);

    // The build's stages, in GenerateMesh's order around the walls: the
    // marching squares with the walkable ring, the ground tiles, and the
    // painted layers with the base brush blocks.
    void MarchSquares(const Array2D<std::int32_t>& map, float fSquareSize, std::int32_t iBoader);
    void BuildGround(float fSquareSize);
    // With `groundMesh`, a new map's ground mesh is started on a worker as
    // soon as its base layer is laid, for UpdateMesh.
    void PaintGround(const std::vector<std::int32_t>* iBaseBrushBlock, const Array2D<float>* recoverBrushNoiseMap,
                     std::future<std::shared_ptr<stage::GeometryBuffer>>* groundMesh = nullptr);

    const std::vector<WallLine>& GetSimpledWallLines() const { return m_lstSimpledWallLines; }
    const std::vector<WallLine>& GetAllWallLines() const { return m_lstAllWallLines; }

    // Marching squares and outlines.
    void TriangulateSquare(const Square& square);
    void CalculateMeshOutlines();
    std::int32_t GetConnectedOutlineVertex(std::int32_t vertexIndex) const;
    bool IsOutlineEdge(std::int32_t vertexA, std::int32_t vertexB) const;
    std::vector<std::int32_t> SimplifyMeshOutlines(const std::vector<std::int32_t>& outline) const;
    void CreateWallMesh(const AutoSceneCfgInfo* cfg);
    // CreateWallMesh's steps: the holder shown (false: a 2D dungeon, no
    // walls), the mesh made from the outlines with the wall lists, and the
    // mesh handed to the holder and its collider.
    bool ShowWalls(const AutoSceneCfgInfo* cfg);
    std::shared_ptr<stage::GeometryBuffer> MakeWallMesh();
    void GiveWallMesh(const std::shared_ptr<stage::GeometryBuffer>& mesh);
    void CreateAllWallLines();
    void Generate2DColliders();

    // Ground tiles and layers.
    std::shared_ptr<TileMeshData> BuildMesh(std::int32_t iWillToTriangel, const Array2D<std::int32_t>& configuration,
                                            float fSquareSize);
    void ModifyVertexHeight(const Square& square);
    static const std::vector<std::int32_t>& RaisedPoints(std::int32_t configuration);
    void SetLayerData(const std::vector<std::shared_ptr<stage::Texture>>* textures, const std::vector<float>& fHeightCmp);
    void UpdateTerrainMaterial();
    // `ground`, when valid, is the ground mesh PaintGround started for `data`.
    void UpdateMesh(const std::shared_ptr<TileMeshData>& data,
                    std::future<std::shared_ptr<stage::GeometryBuffer>> ground = {});
    void PaintWall(float SquareSize, std::int32_t iLayer);
    void PaintNoiseMap(std::int32_t iLayer, const TileMeshData* data, const Array2D<float>& noise);
    void PaintNoiseMap(const TileMeshData* data, std::int32_t iGridRows, std::int32_t iGridCols,
                       const Array2D<std::int32_t>* configuration, const Array2D<float>& noise);
    void UpdateNoise();
    void DetailMesh(const std::shared_ptr<TileMeshData>& data, std::int32_t iGridRows, std::int32_t iGridCols,
                    const Array2D<std::int32_t>& configuration);
    void PaintAlpha(float SquareSize);
    // Border decoration. A call without a list keeps a list already made;
    // the scene manager makes it once the border models are measured.
    void UpdateBoaderObjects(TileMeshData* data, const AutoSceneCfgInfo* cfg,
                             const BorderObjects* lstBorderObjects);
    void AddSimpleBorderLine(stage::NodeRef& parent, const WallLine& line,
                             const std::vector<std::int32_t>& generalBorderRes);
    void addBorderObject(stage::NodeRef& parent, const stage::Vector3& pos, const stage::Rotation& rot,
                         std::int32_t iResID, BorderObjType type);
    // Faces from the line's end toward its start.
    static stage::Rotation CalDirection(float startX, float startZ, float endX, float endZ);

    // The walkable path: a two-tile band near the middle of every run of
    // walkable ground, its pieces joined into one network.
    void CalcWalkablePath(const TileMeshData& data, std::int32_t iLayer);
    // Paints the layer at every tile of a path WalkableFilter found.
    void PaintPath(const TileList& tiles, std::int32_t iLayer);
    void WalkableFilter(const TileMeshData& data, TileList& tiles, std::int32_t iLeft, bool FilterY) const;
    void FormSegments(const TileMeshData& data, TileList& tiles) const;
    void MergeSegments(const TileMeshData& data, std::vector<Segment>& segments, Segment& main) const;
    // Side of the alpha brush for a control texture of this width (3 %).
    static std::int32_t AlphaBrushSize(std::int32_t controlWidth) { return controlWidth * 3 / 100; }

    bool autoUpdate = false;
    std::unique_ptr<SquareGrid> squareGrid;
    stage::ComponentRef<stage::SurfaceRenderer> walls;
    std::vector<LayerMesh> LayerMeshes;
    std::shared_ptr<stage::PixelImage> BrushTexture;
    bool is2D = false;
    std::vector<stage::Vector3> vertices;
    std::vector<std::int32_t> triangles;
    // By vertex index: the triangles that contain it, in creation order.
    std::vector<std::vector<Triangle>> triangleDictionary;
    std::vector<std::vector<std::int32_t>> outlines;
    std::vector<std::vector<std::int32_t>> AllOutlines;
    std::vector<bool> checkedVertices;
    float noiseScale = 26.0f;
    std::int32_t octaves = 5;
    float persistance = 0.24f;
    float lacunarity = 8.8f;
    stage::Vector2 offset{48.0f, 0.0f};
    std::int32_t seed = 0;
    std::vector<std::shared_ptr<MapGameObjeInfo>> m_lstBorderObjects;
    std::int32_t m_iSplitCount = 3;
    std::int32_t m_iRaiseRange = 3;
    std::int32_t m_iRaiseHeight = 2;
    bool bDrawGizemo = false;
    std::int32_t iWillToTriangelSqure = 0;
    float squareSize = 0.0f;
    std::int32_t WalkableGridExpandWidth = 7;
    Array2D<float> m_brushNoiseMap;
    std::vector<std::int32_t> m_iBaseBrushBlock;
    std::shared_ptr<TileMeshData> meshdata;
    std::int32_t iTileRows = 0;
    std::int32_t iTileCols = 0;
    Array2D<std::int32_t> tileConfiguration;
    std::array<stage::Vector3, eGridCornerMax> vSquared{};
    std::array<float, eGridCornerMax> vHeightAdd{};
    std::vector<WallLine> m_lstSimpledWallLines;
    std::vector<WallLine> m_lstAllWallLines;
    bool bSimpleWallMesh = true;

private:
    void MeshFromPoints(std::initializer_list<Node*> points);
    void AssignVertex(Node& node);
    void CreateTriangle(std::int32_t a, std::int32_t b, std::int32_t c);
    // The squares still open to the walkable ring (configuration 0 or the
    // map border's), row by row: the first open one at or after a column.
    class OpenSquares {
    public:
        OpenSquares(const Array2D<Square>& squares, std::int32_t rows);
        std::int32_t NextOpen(std::int32_t row, std::int32_t col);
        void Close(std::int32_t row, std::int32_t col) { At(row, col) = col + 1; }

    private:
        std::int32_t& At(std::int32_t row, std::int32_t col) {
            return next_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_ + 1) +
                         static_cast<std::size_t>(col)];
        }
        std::int32_t cols_ = 0;
        std::vector<std::int32_t> next_;
    };
    void MarkWalkableExpansion(std::int32_t i, std::int32_t j, std::int32_t n, OpenSquares& open);
    void FollowOutline(std::int32_t vertexIndex, std::vector<std::int32_t>& outline);
    void AddGroundTiles(TileMeshData& data, const Square& square, std::int32_t x, std::int32_t y, std::int32_t counter);
    void GiveGroundCollider();
    void ChooseBorderGroups(const AutoSceneCfgInfo& cfg);
    void ScatterGroundObjects(TileMeshData& data, const AutoSceneCfgInfo& cfg, stage::NodeRef& parent);
};
