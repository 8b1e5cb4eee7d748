/*
 * Collects the lines that hooks draw during a pass, moved to world space by the matrix set at that
 * moment.
 */
#include "Stage/debugview/GizmoRecorder.h"

namespace stage {

namespace {
GizmoRecorder& RecorderInstance() {
    static GizmoRecorder instance;
    return instance;
}
}  // namespace

GizmoRecorder& GizmoRecorder::GetInstance() { return RecorderInstance(); }

void GizmoRecorder::ResetInstance() { RecorderInstance() = GizmoRecorder(); }

void GizmoRecorder::RunPass() {
    // While switched off, the lines of the last pass stay readable.
    if (!on_) return;
    lines_.clear();
    matrix_ = Matrix4{1.0f};
    colour_ = Colour::White();
    hooks_.Run(*this, "GizmoRecorder");
}

void GizmoRecorder::DrawLine(const Vector3& from, const Vector3& to) {
    lines_.push_back({mat::MultiplyPoint3x4(matrix_, from), mat::MultiplyPoint3x4(matrix_, to), colour_});
}

}  // namespace stage
