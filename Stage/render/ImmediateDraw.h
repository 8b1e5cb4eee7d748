#pragma once
// Meshes drawn for one frame without a renderer, and debug lines: recorded.
// What a frame asks for is collected until the render step closes the frame
// (EndFrame); then it is that frame's drawn list, which tests read, until
// the next frame closes. The pending list is capped, so a world that never
// renders cannot grow it without end.

#include "Stage/math/Colour.h"
#include "Stage/math/Matrix4.h"
#include "Stage/math/Vectors.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace stage {

class GeometryBuffer;
class Material;

class ImmediateDraw {
public:
    static constexpr std::size_t kMaxPending = 4096;

    struct MeshDraw {
        std::shared_ptr<const GeometryBuffer> mesh;
        Matrix4 matrix{1.0f};
        std::shared_ptr<const Material> material;
        int layer = 0;
        int subMesh = 0;
    };
    struct Line {
        Vector3 from{0.0f};
        Vector3 to{0.0f};
        Colour colour = Colour::White();
        float duration = 0.0f;
    };

    static ImmediateDraw& GetInstance() {
        static ImmediateDraw instance;
        return instance;
    }
    static void ResetInstance() { GetInstance() = ImmediateDraw(); }

    void DrawMesh(MeshDraw draw);
    void DrawLine(const Vector3& from, const Vector3& to, const Colour& colour = Colour::White(), float duration = 0.0f);
    // A frame that drew nothing after one that drew nothing leaves all as
    // it is, on one read.
    void EndFrame() {
        if (busy_) CloseFrame();
    }

    const std::vector<MeshDraw>& PendingMeshes() const { return meshes_; }
    const std::vector<MeshDraw>& DrawnMeshes() const { return drawnMeshes_; }
    const std::vector<Line>& PendingLines() const { return lines_; }
    const std::vector<Line>& DrawnLines() const { return drawnLines_; }

private:
    bool Room();
    void CloseFrame();

    // Something is pending, drawn or warned of: set by every draw and
    // warning, and kept by a close that leaves a drawn list.
    bool busy_ = false;
    std::vector<MeshDraw> meshes_;
    std::vector<Line> lines_;
    std::vector<MeshDraw> drawnMeshes_;
    std::vector<Line> drawnLines_;
    bool warned_ = false;
};

}  // namespace stage
