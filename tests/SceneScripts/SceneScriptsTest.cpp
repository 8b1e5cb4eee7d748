// The start scene's small scripts, and the start scene of the bundled
// content as the root script finds it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "SceneScripts/Delay.h"
#include "SceneScripts/FollowObject.h"
#include "SceneScripts/Platform/DedizeZivuException.h"
#include "SceneScripts/Platform/TapTapData.h"
#include "SceneScripts/SceneScriptKinds.h"
#include "Stage/anim/AnimKinds.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/audio/SoundVoice.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/timeline/CameraRigBrain.h"
#include "Stage/timeline/TimelineKinds.h"
#include "Stage/timeline/TrackCatalog.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/Creatures/PlayerCamera.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/Platform/AnalyticsApp.h"
#include "Tervalo/Platform/TouTiaoAds.h"
#include "Tervalo/World/WorldKinds.h"
#include "TervaloEx/CutScene/TLManager.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/SceneScripts/GameTestSupport.h"
#include "tests/TestPaths.h"

namespace {

using gametest::GameTest;

TEST(SceneScripts, DelayHidesItsObjectUntilItsTimeIsUp) {
    stage::WorldFixture fx;
    fx.SetFrameDelta(0.25);
    stage::SceneNode* tip = fx.GetWorld().CreateNode("StartTip");
    tip->AddComponent<Delay>()->delayTime = 1.0f;
    fx.Step();
    EXPECT_FALSE(tip->ActiveSelf());
    fx.Step(2);
    EXPECT_FALSE(tip->ActiveSelf());
    fx.Step(2);
    EXPECT_TRUE(tip->ActiveSelf());
}

TEST(SceneScripts, FollowObjectStandsAtTheTargetPlusItsOffsetAfterEveryFrameUpdate) {
    stage::WorldFixture fx;
    stage::SceneNode* target = fx.GetWorld().CreateNode("GameMainCamera");
    // Moves its node in the frame step, as a camera rig does.
    struct Mover : stage::NodeComponent {
        void OnFrame() override {
            stage::Placement& p = Node()->GetPlacement();
            p.SetWorldPosition(p.WorldPosition() + stage::Vector3(1.0f, 0.0f, 0.0f));
        }
    };
    target->AddComponent<Mover>();
    stage::SceneNode* follower = fx.GetWorld().CreateNode("FollowCameras");
    auto* follow = follower->AddComponent<FollowObject>();
    follow->target = stage::NodeRef(target);
    follow->offset = stage::Vector3(0.0f, 2.0f, -3.0f);
    fx.Step(3);
    EXPECT_EQ(follower->GetPlacement().WorldPosition(), stage::Vector3(3.0f, 2.0f, -3.0f));
    fx.GetWorld().Destroy(target);  // at the end of the next frame
    fx.Step(2);
    EXPECT_EQ(follower->GetPlacement().WorldPosition(), stage::Vector3(4.0f, 2.0f, -3.0f)) << "no target, no move";
}

TEST_F(GameTest, TheBundledStartSceneHoldsTheRootScriptAndThePersistentObjects) {
    std::ifstream in(std::filesystem::path(TERVALO_SOURCE_DIR) / "content/scenes/StartScene.json", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stage::ComponentFactory factory;
    stage::UiKinds::Register(factory);
    stage::RenderKinds::Register(factory);
    stage::SoundVoice::Register(factory);
    stage::AnimKinds::Register(factory);
    stage::TimelineKinds::Register(factory, stage::TrackCatalog::GetInstance());
    GameSettings settings;
    settings.m_UICamera = "GameMainUICamera";
    // The client start registers the game's and the world's kinds before the
    // scripts': no kind is registered twice.
    stage::LogCapture registering;
    GameKinds::Register(factory);
    WorldKinds::Register(factory);
    SceneScriptKinds::Register(factory, settings, rootHost);
    EXPECT_FALSE(registering.Contains(stage::LogLevel::Error, "registered again"));
    // Every kind a layout may carry is there, the skill-book cell too, and
    // a start that runs again registers nothing twice.
    EXPECT_TRUE(factory.Has("SkillInfoCtrl"));
    GameKinds::Register(factory);
    WorldKinds::Register(factory);
    SceneScriptKinds::Register(factory, settings, rootHost);
    EXPECT_EQ(registering.Count(stage::LogLevel::Error), 0u);
    stage::LogCapture capture;
    const auto scene = stage::NodeDocumentLoader(nullptr, &factory).Load(bytes, "StartScene");
    ASSERT_NE(scene, nullptr);
    stage::SceneNode* root = stage::World::GetInstance().Instantiate(*scene);
    ASSERT_NE(root, nullptr);
    const auto* game = root->GetComponent<Game>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->OldWidth(), 1280) << "the UI camera was found and fitted";
    EXPECT_NE(GlobleConfig::s_MainLight.Get(), nullptr);
    fx.Step();
    const GameData& data = GameData::GetInstance();
    ASSERT_NE(data.GetGameMainCamera(), nullptr);
    EXPECT_NE(data.GetGameMainCamera()->Node()->GetComponent<stage::CameraRigBrain>(), nullptr)
        << "cut scenes drive the main camera through its brain";
    const auto* cameraClips = data.GetGameMainCamera()->Node()->GetComponent<stage::ClipPlayer>();
    ASSERT_NE(cameraClips, nullptr) << "the story clips' camera command plays on it";
    EXPECT_FALSE(cameraClips->Enabled());
    EXPECT_NE(root->FindChild("TLManager")->GetComponent<TLManager>(), nullptr);
    EXPECT_NE(data.GetGameMainUICamera(), nullptr);
    EXPECT_NE(data.GetGameUITipsCamera(), nullptr);
    EXPECT_NE(data.GetGameMainAudioSource(), nullptr);
    EXPECT_NE(data.GetUIPhotoLight(), nullptr);
    ASSERT_NE(data.GetGameEffectCamera(), nullptr);
    EXPECT_FALSE(data.GetGameEffectCamera()->Node()->ActiveSelf());
    // The follow-camera template: a camera drawing the followed layer only, and
    // its component, both off until a copy is made.
    ASSERT_NE(data.GetFollowCameraPrefab(), nullptr);
    const auto* followCam = data.GetFollowCameraPrefab()->GetComponent<stage::CameraView>();
    ASSERT_NE(followCam, nullptr);
    EXPECT_FALSE(followCam->Enabled());
    EXPECT_TRUE(followCam->SeesLayer(21));
    EXPECT_FALSE(followCam->SeesLayer(24));
    const auto* follow = data.GetFollowCameraPrefab()->GetComponent<PlayerCamera>();
    ASSERT_NE(follow, nullptr);
    EXPECT_FALSE(follow->Enabled());
    // The crash reporter's set-up and the game-platform account are the start scene's.
    EXPECT_EQ(DedizeZivuException::GetInstance(), root->GetComponent<DedizeZivuException>());
    EXPECT_NE(DedizeZivuException::GetInstance(), nullptr);
    EXPECT_EQ(TapTapData::GetInstance(), root->GetComponent<TapTapData>());
    EXPECT_NE(TapTapData::GetInstance(), nullptr);
    // The platform object "Tervalo" carries the analytics and the advert
    // reports, which find it by name.
    stage::LogCapture platform;
    EXPECT_NE(AnalyticsApp::Instance(), nullptr);
    EXPECT_NE(TouTiaoAds::Instance(), nullptr);
    EXPECT_EQ(platform.Count(stage::LogLevel::Error), 0u);
    // The start registers the factory of every block of the player data file.
    for (int type : {9, 10, 11, 12, 13, 16, 17, 18}) {
        EXPECT_TRUE(DataBlockFactoryManager::GetInstance().GetFactoryByType(type)) << type;
    }
    // Without a game server or the assumed reply the start says once that nothing
    // can start the game. Nothing else goes wrong.
    std::size_t otherErrors = 0;
    std::size_t noServer = 0;
    for (const stage::LogEntry& entry : capture.Entries()) {
        const bool noStart = entry.message.find("neither LoginServer nor AssumeControlReply") != std::string::npos;
        if (entry.level != stage::LogLevel::Error) continue;
        ++(noStart ? noServer : otherErrors);
        if (!noStart) ADD_FAILURE() << entry.message;
    }
    EXPECT_EQ(otherErrors, 0u);
    EXPECT_EQ(noServer, 1u);
}

}  // namespace
