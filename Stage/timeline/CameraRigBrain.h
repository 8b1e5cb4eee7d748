#pragma once
// The camera-rig brain on a camera (component "timeline.camera_brain"),
// recording: a camera-rig track bound to it records each shot it starts and
// ends, so tests see which camera the cut scene drove.

#include "Stage/scene/NodeComponent.h"

#include <string>
#include <vector>

namespace stage {

class ComponentFactory;

class CameraRigBrain : public CopyableComponent<CameraRigBrain> {
public:
    static void Register(ComponentFactory& factory);

    void ShotStarted(const std::string& shot) { shots_.push_back("start " + shot); }
    void ShotEnded(const std::string& shot) { shots_.push_back("end " + shot); }
    const std::vector<std::string>& Shots() const { return shots_; }

private:
    std::vector<std::string> shots_;
};

}  // namespace stage
