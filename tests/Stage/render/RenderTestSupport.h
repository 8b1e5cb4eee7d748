#pragma once
// What the render tests share: a platform with the render kinds registered,
// a component that logs its render hooks, and the Pillow fixture script run
// by an interpreter that has Pillow.

#include "Stage/render/CameraView.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace rendertest {

using Log = std::vector<std::string>;

// Logs "label:hook" (with the camera's node name for about-to-draw).
class HookLog : public stage::CopyableComponent<HookLog> {
public:
    HookLog(std::shared_ptr<Log> log, std::string label) : log_(std::move(log)), label_(std::move(label)) {}
    void OnLateFrame() override { Add("late"); }
    void OnBeforeCull() override { Add("cull"); }
    void OnAboutToDraw(stage::CameraView& camera) override { Add("draw@" + camera.Node()->Name()); }
    void OnAfterRender() override { Add("after"); }
    void Add(const std::string& what) { log_->push_back(label_ + ":" + what); }

private:
    std::shared_ptr<Log> log_;
    std::string label_;
};

struct RenderRig {
    stage::WorldFixture fx;
    RenderRig() { stage::RenderKinds::Register(); }
    stage::World& W() { return fx.GetWorld(); }
};

// Output of a command (stdout), and its exit status.
inline std::string Capture(const std::string& command, int* status = nullptr) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        const int rc = pclose(p);
        if (status) *status = rc;
    } else if (status) {
        *status = -1;
    }
    return out;
}

// The build's interpreter when it has Pillow, else the system's one
// (Debian's python3-pil installs there).
inline const std::string& PythonWithPil() {
    static const std::string python = [] {
        for (const char* candidate : {TERVALO_PYTHON, "/usr/bin/python3"}) {
            int rc = -1;
            Capture(std::string("'") + candidate + "' -c 'import PIL' 2>/dev/null", &rc);
            if (rc == 0) return std::string(candidate);
        }
        return std::string();
    }();
    return python;
}

// Runs the fixture script with the arguments; fails the test without Pillow.
inline std::string Images(const std::string& args) {
    const std::string& py = PythonWithPil();
    EXPECT_FALSE(py.empty()) << "no python3 with Pillow (python3-pil)";
    int rc = -1;
    const std::string out =
        Capture("'" + py + "' '" + std::string(TERVALO_FIXTURES_DIR) + "/render_images.py' " + args, &rc);
    EXPECT_EQ(rc, 0) << args;
    return out;
}

}  // namespace rendertest
