#pragma once
// Readable snapshots of what the game wrote to the recording render state,
// for tests to compare: the lights under a node, the materials of a
// renderer and the light-map table. Attached to a frame loop, the recorder
// also keeps each state of the light-map table the frames installed, in
// order (one entry per replacement seen at the end of a frame's render).
//
//   stage::RenderRecorder rec(fx.Loop());
//   fx.Step(10);
//   EXPECT_EQ(rec.LightMapHistory().size(), 10u);

#include "Stage/core/FrameLoop.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class Material;
class SceneNode;
class SurfaceRenderer;

class RenderRecorder {
public:
    RenderRecorder() = default;
    explicit RenderRecorder(FrameLoop& loop);
    ~RenderRecorder();
    RenderRecorder(const RenderRecorder&) = delete;
    RenderRecorder& operator=(const RenderRecorder&) = delete;

    // "path: type colour=RRGGBBAA intensity=1 range=10 mask=FFFFFFFF shadows=0"
    static std::vector<std::string> Lights(const SceneNode& root);
    // "name shader=S queue=Q _MainTex=T _Color=RRGGBBAA"
    static std::string DescribeMaterial(const Material& m);
    static std::vector<std::string> Materials(const SurfaceRenderer& r);
    // "mode=0 [colour|direction|shadowMask] ...", names or "-"
    static std::string LightMaps();

    const std::vector<std::string>& LightMapHistory() const { return history_; }

private:
    void Capture();

    FrameLoop* loop_ = nullptr;
    std::weak_ptr<const void> loopAlive_;
    FrameLoop::HandlerId handler_ = 0;
    std::size_t seenReplacements_ = 0;
    std::vector<std::string> history_;
};

}  // namespace stage
