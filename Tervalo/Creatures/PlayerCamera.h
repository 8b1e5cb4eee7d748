#pragma once
// A camera that draws one creature only, kept in step with the camera that
// draws the main role, so that the creature can be shown on its own over
// the world. Follow cameras are copies of the follow-camera template
// (GameData.GetFollowCameraPrefab: a disabled camera whose culling mask
// takes layer 21 and leaves out 24, with this component disabled).
//
// Before any camera culls, a follow camera's own target (and the nodes of
// the mesh renderers under it) goes on layer 21 and every other target on
// layer 24, so each follow camera draws its own target only. A follow
// camera ends in the frame after its target is destroyed; the target is not
// put back on its own layer.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

namespace stage {
class CameraView;
}

class PlayerCamera : public stage::CopyableComponent<PlayerCamera> {
public:
    static constexpr float RIGHT = 1.0f;
    static constexpr float UP = -0.5f;
    static constexpr float WORLD_OFFSET = 5.0f;

    struct Entry {
        stage::ComponentRef<stage::CameraView> camera;
        stage::NodeRef target;
    };

    // A copy of the template under the template's parent, drawing the target;
    // nothing without a template or a target.
    static PlayerCamera* CreatePlayerFollowCam(stage::SceneNode* target, const std::string& strSuffix);
    // The first follow camera set up, or none.
    static PlayerCamera* GetInstance() { return instance.Get(); }
    static void OnPreCullCallback(stage::CameraView& camera);
    // Puts every target (without its children) on the NPC layer; nothing
    // installs it.
    static void OnPostRenderCallback(stage::CameraView& camera);
    // Every follow camera and its target, in the order they were made.
    static const std::vector<Entry>& PlayerCameras() { return s_PlayerCameras; }
    // Tests only: no follow camera, the hook removed.
    static void ResetStatics();

    PlayerCamera() = default;
    // A copy is set up anew when it first goes live; it keeps only the target.
    PlayerCamera(const PlayerCamera& o) : CopyableComponent(o), player(o.player) {}

    // Set up once when first live: the cameras, the measuring steps and,
    // for the first follow camera, the culling hook.
    void OnEnabled() override;
    void OnFrame() override;
    void VisitReferences(stage::ReferenceVisitor& v) override;

    // Takes the main-role camera's pose, then shifts so that the target stands
    // where the main camera shows it.
    void FitPos();
    // Ends this camera when its target is gone.
    void RefreshCameras();

    stage::NodeRef player;
    stage::ComponentRef<stage::CameraView> cam;
    stage::ComponentRef<stage::CameraView> mainRoleCamera;
    stage::Vector3 vRightOffset{WORLD_OFFSET, 0.0f, 0.0f};
    stage::Vector3 vUpOffset{0.0f, 0.0f, WORLD_OFFSET};

private:
    bool m_bSetUp = false;

    static inline stage::ComponentRef<PlayerCamera> instance;
    static inline std::vector<Entry> s_PlayerCameras;
    static inline std::uint64_t s_hook = 0;
};
