#pragma once
// The recorded gizmo view of developer components. A component that draws
// gizmos adds a gizmo hook; while the recorder is switched on, each gizmo
// pass (once a frame, DebugViewKinds) forgets the last lines and runs the
// hooks. A hook sets the gizmo matrix and colour and draws lines in the
// matrix's space; the recorder keeps each line in world space with the
// colour it was drawn in. Matrix and colour start each pass as identity and
// white. Off by default, as the panel.
#include <vector>

#include "Stage/debugview/DebugHooks.h"
#include "Stage/math/Colour.h"
#include "Stage/math/Matrix4.h"
#include "Stage/math/Vectors.h"

namespace stage {

class GizmoRecorder {
public:
    struct Line {
        Vector3 from{0.0f};
        Vector3 to{0.0f};
        Colour colour = Colour::White();
    };

    static GizmoRecorder& GetInstance();
    static void ResetInstance();

    bool IsOn() const { return on_; }
    void SetOn(bool on) { on_ = on; }

    DebugHooks<GizmoRecorder>::Id AddHook(const NodeComponent& owner, DebugHooks<GizmoRecorder>::Hook hook) {
        return hooks_.Add(owner, std::move(hook));
    }
    void RemoveHook(DebugHooks<GizmoRecorder>::Id id) { hooks_.Remove(id); }

    void RunPass();

    const Matrix4& GetMatrix() const { return matrix_; }
    void SetMatrix(const Matrix4& m) { matrix_ = m; }
    const Colour& GetColour() const { return colour_; }
    void SetColour(const Colour& c) { colour_ = c; }
    // Both ends in the current matrix's space.
    void DrawLine(const Vector3& from, const Vector3& to);

    // The lines of the last pass (of the running one, during a pass).
    const std::vector<Line>& Lines() const { return lines_; }

private:
    bool on_ = false;
    DebugHooks<GizmoRecorder> hooks_;
    Matrix4 matrix_{1.0f};
    Colour colour_ = Colour::White();
    std::vector<Line> lines_;
};

}  // namespace stage
