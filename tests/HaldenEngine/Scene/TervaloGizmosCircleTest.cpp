// The circle gizmo: points by float steps of m_Theta below 2 pi, joined and
// closed, under the placed node's matrix, matrix and colour restored.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HaldenEngine/Scene/TervaloGizmosCircle.h"
#include "Stage/core/LogSink.h"
#include "Stage/debugview/GizmoRecorder.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "tests/MapGenerator/MapGenTestSupport.h"
#include "tests/TestPaths.h"

namespace {

// How many points python3's float32 loop takes for the step.
int PythonPointCount(float theta) {
    // Nine significant digits are enough to bring a float back unchanged, so Python steps with
    // exactly the same value as the C++ code.
    char step[64];
    std::snprintf(step, sizeof step, "%.9g", theta);
    // Python's own numbers are doubles, so f() rounds each sum back to 32 bits and the rounding
    // error builds up as it does in a float loop. The script uses single quotes only, because the
    // shell command wraps it in double ones.
    const std::string script =
        "import struct\n"
        "f = lambda x: struct.unpack('f', struct.pack('f', x))[0]\n"
        "a, t, n = f(0.0), f(" + std::string(step) + "), 0\n"
        "while a < f(6.2831855):\n"
        "    n += 1\n"
        "    a = f(a + t)\n"
        "print(n)\n";
    const std::string command = std::string(TERVALO_PYTHON) + " -c \"" + script + "\"";
    int status = 0;
    const std::string out = mapgentest::Capture(command, &status);
    // With no output the answer is -1, which no line count can equal. The newline after the number
    // is ignored by stoi.
    return out.empty() ? -1 : std::stoi(out);
}

TEST(TervaloGizmosCircle, DrawsTheClosedCircleUnderTheNodesMatrix) {
    stage::WorldFixture fx;
    auto& gizmos = stage::GizmoRecorder::GetInstance();
    gizmos.SetOn(true);
    stage::SceneNode* node = fx.MakeNode("ring");
    node->GetPlacement().SetLocalPosition({10, 0, 0});
    auto* circle = node->AddComponent<TervaloGizmosCircle>();
    circle->m_Transform = stage::NodeRef(node);
    circle->m_Radius = 2.0f;
    // A hook drawn after the circle sees the matrix and colour it started with.
    auto* after = fx.MakeNode("after")->AddComponent<stage::NodeComponent>();
    // Starting from an all-zero matrix means that a hook which never ran cannot pass for a
    // restored identity.
    stage::Matrix4 seenMatrix{0.0f};
    stage::Colour seenColour{};
    gizmos.AddHook(*after, [&](stage::GizmoRecorder& g) {
        seenMatrix = g.GetMatrix();
        seenColour = g.GetColour();
    });
    fx.Step();

    const auto& lines = gizmos.Lines();
    // With a step of 0.1 the points sit at 0, 0.1 and so on up to about 6.2, which makes 63.
    // Joining them takes 62 lines and the closing one brings the count to 63 again.
    ASSERT_EQ(PythonPointCount(0.1f), 63);
    ASSERT_EQ(lines.size(), 63u);
    EXPECT_EQ(lines.front().from, (stage::Vector3{12, 0, 0}));
    EXPECT_EQ(lines.back().to, lines.front().from) << "the last line closes the circle";
    EXPECT_EQ(lines.back().from, lines[61].to);
    for (const auto& line : lines) {
        EXPECT_NEAR(std::hypot(line.from.x - 10.0f, line.from.z), 2.0f, 1e-5f);
        EXPECT_EQ(line.colour.g, 1.0f);
        EXPECT_EQ(line.colour.r, 0.0f);
    }
    EXPECT_EQ(seenMatrix, stage::Matrix4{1.0f});
    EXPECT_EQ(seenColour.r, 1.0f);
}

TEST(TervaloGizmosCircle, AZeroStepIsRaisedAndKept) {
    stage::WorldFixture fx;
    auto& gizmos = stage::GizmoRecorder::GetInstance();
    gizmos.SetOn(true);
    stage::SceneNode* node = fx.MakeNode("ring");
    auto* circle = node->AddComponent<TervaloGizmosCircle>();
    circle->m_Transform = stage::NodeRef(node);
    // A step of 0 would never reach 2 pi. The raised value is written back to the field and gives
    // roughly 62,800 points; the exact number depends on accumulated rounding, so it comes from
    // the Python loop.
    circle->m_Theta = 0.0f;
    fx.Step();
    EXPECT_EQ(circle->m_Theta, 0.0001f);
    EXPECT_EQ(static_cast<int>(gizmos.Lines().size()), PythonPointCount(0.0001f));
}

TEST(TervaloGizmosCircle, WithoutATransformItLogsAtStartAndDrawsNothing) {
    stage::WorldFixture fx;
    auto& gizmos = stage::GizmoRecorder::GetInstance();
    gizmos.SetOn(true);
    stage::LogCapture log;
    fx.MakeNode("ring")->AddComponent<TervaloGizmosCircle>();
    // Two frames are run, so a single error shows that the complaint is not repeated per frame.
    fx.Step(2);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "Transform is NULL."));
    EXPECT_TRUE(gizmos.Lines().empty());
}

}  // namespace
