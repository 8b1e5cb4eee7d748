#pragma once
// The roaming preview's placeholder avatar, placed by hand in a development
// scene with a path follower and a clip player: W, A, S and D walk it on the
// navigation mesh relative to the follow camera (a downward ray finds the
// ground ahead on the ground layers), Escape released toggles a small menu
// on the immediate-mode panel that switches the game camera's roam mode and
// the avatar's lighting shader. The follow camera is the scene's main
// camera, given the game's camera controller (GameMainCamera) when it has
// none; the controller follows the avatar in its editor mode.

#include <string>
#include <vector>

#include "Stage/math/Colour.h"
#include "Stage/math/Rect.h"
#include "Stage/math/Vectors.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class GameMainCamera;

namespace stage {
class ClipPlayer;
class ImmediatePanel;
class PathFollower;
class SurfaceRenderer;
}  // namespace stage

class AloneRoamMainPlayerAI : public stage::CopyableComponent<AloneRoamMainPlayerAI> {
public:
    static constexpr const char* kWalkClip = "warn";
    static constexpr const char* kStandClip = "stand";
    static constexpr const char* kLitShader = "Lorvik/Common/Toony Gooch RimLight";
    static constexpr float kArriveDistance = 0.3f;
    static constexpr int kGroundLayers[] = {11, 12, 30};

    // The follow camera, shared by every avatar.
    static inline stage::ComponentRef<stage::CameraView> FollowCamera;
    static void ResetStatics() { FollowCamera = {}; }

    stage::Vector3 _mapMark{0.0f};  // the stored ground point of the map mark
    bool _isArriveMapMark = true;
    stage::NodeRef MapMark;  // the template of the scene, then its copy
    bool CanUseWASD = true;
    float WASD_EVERY_FRAME_DIS = 1.5f;
    stage::Colour32 PlayerColor{200, 200, 200, 255};
    stage::Colour32 playerOldColor{200, 200, 200, 0};
    bool ShowMenu = false;
    stage::Rect boxRect{200.0f, 100.0f, 200.0f, 80.0f};  // top-left screen coordinates
    std::string currentCameraMode = "当前相机模式：锁视角";

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnGUI(stage::ImmediatePanel& gui);

    void ShowMapMark();
    static bool CompareColor(const stage::Colour32& a, const stage::Colour32& b) { return a == b; }
    bool IsArriveMapMark() const { return _isArriveMapMark; }
    void IsArriveMapMark(bool arrived) { _isArriveMapMark = arrived; }
    stage::SceneNode* RefTransform() const { return Node(); }
    stage::PathFollower* NavAgent() const;
    // The controller of the follow camera; null without one.
    GameMainCamera* GameCamera() const;
    const std::vector<stage::ComponentRef<stage::SurfaceRenderer>>& Renderers() const { return renderers_; }

private:
    void FindCamera();
    void KeyWalk();
    void Move();
    void HideMapMark();
    void CrossFadeUnlessPlaying(const char* clip);
    void SetCameraMode(int mode, const char* label);
    void SetShaderOnAll();
    void Repaint();
    std::uint32_t GroundMask() const;

    std::vector<stage::ComponentRef<stage::SurfaceRenderer>> renderers_;
};
