#pragma once
// The platform stand-in as a program uses it: one frame loop over the shared
// instances (clock, main-thread queue, world, input, asset loads, HTTP
// transfers, widget pointer routing; the widget, render and sound kinds
// registered), with the quit request of AppInfo ending the loop, its focus
// and pause reports handed to the world's components, and the quit hooks of
// the world and the flush of stored preferences run once at the end.
//
//   stage::StageRuntime runtime;          // the machine's clocks
//   ... create the root scene script ...
//   runtime.Run(30.0);                    // until AppInfo::Quit()

#include "Stage/core/FrameLoop.h"

#include <functional>
#include <memory>

namespace stage {

class StageRuntime {
public:
    // realClocks: drive the shared clock from the machine's monotonic and
    // wall clocks (a program); false keeps the deterministic manual ones.
    explicit StageRuntime(bool realClocks = true);
    ~StageRuntime();
    StageRuntime(const StageRuntime&) = delete;
    StageRuntime& operator=(const StageRuntime&) = delete;

    FrameLoop& Loop() { return *loop_; }
    // Frames at the rate until quit is asked (AppInfo::Quit or RequestQuit)
    // or keepRunning answers false; then the quit steps.
    void Run(double framesPerSecond, const std::function<bool()>& keepRunning = {});
    void RequestQuit() { loop_->RequestQuit(); }

private:
    std::unique_ptr<FrameLoop> loop_;
};

}  // namespace stage
