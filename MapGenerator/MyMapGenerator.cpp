/*
 * Runs the sibling cave generator from a panel button or by method name, both ending in
 * GenerateMap. The sizes read from the settings are copied to the generator before the first
 * attempt, and attempts stop at the first success. The two static mesh helpers take no part in
 * that path and touch only their arguments and result.
 */
#include "MapGenerator/MyMapGenerator.h"

#include <functional>
#include <string>

#include "MapGenerator/MapGenerator.h"
#include "MapGenerator/MeshData.h"
#include "Stage/debugview/ImmediatePanel.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Logging/DebugCustom.h"

void MyMapGenerator::ReadSettings(const stage::SettingsReader& s) {
    squareSize = s.GetFloat("squareSize", squareSize);
    width = s.GetInt("width", width);
    height = s.GetInt("height", height);
}

void MyMapGenerator::OnCreated() {
    stage::ImmediatePanel::GetInstance().AddHook(*this, [this](stage::ImmediatePanel& gui) { OnGUI(gui); });
}

void MyMapGenerator::RegisterMethods(stage::MethodTable& methods) {
    methods.Add("GenerateMap", std::function<void()>([this] { GenerateMap(); }));
}

void MyMapGenerator::OnGUI(stage::ImmediatePanel& gui) {
    if (gui.Button(stage::Rect{0.0f, 0.0f, 100.0f, 100.0f}, "GenMap")) GenerateMap();
}

void MyMapGenerator::GenerateMap() {
    // Looked up on each call, so nothing is cached; a component that is not on a node takes the
    // same quiet exit as a missing generator.
    MapGenerator* generator = Node() ? Node()->GetComponent<MapGenerator>() : nullptr;
    if (generator == nullptr) return;
    generator->width = width;
    generator->height = height;
    generator->SquareSize = squareSize;
    generator->borderSize = 4;
    generator->WalkableGridExpandWidth = 2;
    // Each attempt with a seed of its own: a clock that has not moved would
    // otherwise give the same failing map again.
    const int attempts = DeveloperTools::MapGenAttempts();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (!generator->GenerateAttempt(attempt)) continue;
        DebugCustom::Log("MyMapGenerator: a cave map of " + std::to_string(width) + " x " + std::to_string(height) +
                         " after " + std::to_string(attempt + 1) + " attempts");
        return;
    }
    DebugCustom::LogError("MyMapGenerator: no cave map after " + std::to_string(attempts) + " attempts; gave up");
}

// Neighbouring tiles share no vertices, so each stays flat and height changes leave open steps
// with no walls. A grid of w by h cells gives (w - 1) by (h - 1) tiles; the last column and row of
// heights are not read.
std::shared_ptr<MeshData> MyMapGenerator::GenerateTerrainMesh(const Array2D<float>& heightMap, float squareSize) {
    const std::int32_t w = heightMap.GetLength(0);
    const std::int32_t h = heightMap.GetLength(1);
    auto mesh = std::make_shared<MeshData>(w, h);
    const float halfW = static_cast<float>(w - 1) / 2.0f;
    const float halfH = static_cast<float>(h - 1) / 2.0f;
    for (std::int32_t r = 0; r + 1 < h; ++r) {
        // Row 0 lies at the largest z and later rows go down from it.
        const float top = halfH - static_cast<float>(r) * squareSize;
        const float bottom = halfH - static_cast<float>(r + 1) * squareSize;
        for (std::int32_t c = 0; c + 1 < w; ++c) {
            const float left = -halfW + static_cast<float>(c) * squareSize;
            const float right = -halfW + static_cast<float>(c + 1) * squareSize;
            const float y = heightMap.At(c, r);
            // First of the tile's four vertices, row by row: with w = 4, row 1 and column 2 give 4
            // * (3 * 1 + 2) = 20, so the tile owns 20 to 23.
            const std::int32_t v = 4 * ((w - 1) * r + c);
            mesh->vertices[v] = {left, y, top};
            mesh->vertices[v + 1] = {right, y, top};
            mesh->vertices[v + 2] = {left, y, bottom};
            mesh->vertices[v + 3] = {right, y, bottom};
            // Both triangles run clockwise with x to the right and z up; keep the two windings
            // alike or half of each tile faces the other way.
            mesh->AddTriangle(v, v + 3, v + 2);
            mesh->AddTriangle(v, v + 1, v + 3);
        }
    }
    mesh->SetGridInfo(h, w, squareSize);
    return mesh;
}

void MyMapGenerator::Test(MeshData& meshData) {
    meshData.vertices = {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {100, 100, 0}};
    meshData.triangles = {0, 2, 1, 2, 3, 1};
    meshData.uvs[0] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
}
