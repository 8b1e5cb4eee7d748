// Cut-scene copies from load to stop: preparation, clip models loaded as
// entities, binding the main role and the camera, play on binding, the
// timeline manager's requests and the clean-up when the sequence stops.

#include "CutSceneTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "MapGenerator/WeatherInstance.h"
#include "Stage/core/LogSink.h"
#include "Stage/ui/TextLabel.h"
#include "tests/TestPaths.h"

namespace {

using cuttest::CutSceneTest;

// A copy bound to the main role and the camera, with nothing to load.
constexpr const char* kDemo = R"({"name": "CutScene_Demo", "active": false, "components": [
    {"type": "timeline.player", "settings": {"sequence": {"format": "stage.sequence/1", "duration": 1, "tracks": [
        {"name": "GameObjs_MainRole_Anim", "kind": "timeline.animation",
         "clips": [{"start": 0, "duration": 1, "displayName": "stand", "settings": {"clip": "stand"}}]},
        {"name": "GameObjs_MainRole_Nav", "kind": "NavMeshAgentControlTrack"},
        {"name": "Camera", "kind": "timeline.camera_rig", "clips": [{"start": 0, "duration": 0.5, "displayName": "wide"}]},
        {"name": "GameObjs_MainRole_Music", "kind": "timeline.audio"}]}}},
    {"type": "TLDirector", "settings": {"ResBinds": [
        {"TrackName": "GameObjs_MainRole_Anim", "TrackType": 1, "BindClipsInfo": [{"BindName": "mdl_GameObjs_MainRole"}]},
        {"TrackName": "GameObjs_MainRole_Nav", "TrackType": 2},
        {"TrackName": "Camera", "TrackType": 0},
        {"TrackName": "GameObjs_MainRole_Music", "TrackType": 3},
        {"TrackName": "NoSuchTrack", "TrackType": 1}]}}]})";

// A copy whose control track switches two catalogued models; a third clip
// model is not in the catalogue.
constexpr const char* kModels = R"({"name": "CutScene_Models", "active": false, "components": [
    {"type": "timeline.player", "settings": {"sequence": {"format": "stage.sequence/1", "duration": 1, "tracks": [
        {"name": "Props", "kind": "timeline.control", "clips": [
            {"start": 0, "duration": 1, "displayName": "mdl_1", "references": {"sourceObject": "Slot1"}},
            {"start": 0, "duration": 1, "displayName": "mdl_2", "references": {"sourceObject": "Slot2"}}]}]}}},
    {"type": "TLDirector", "settings": {"ResBinds": [{"TrackName": "Props", "TrackType": 5, "BindClipsInfo": [
        {"kind": "control", "BindName": "mdl_1"}, {"kind": "control", "BindName": "mdl_2"},
        {"kind": "control", "BindName": "mdl_unknown"}]}]}}]})";

// Loads one pack with both copies and registers the two models by name. The demo copy has nothing
// to wait for and shows binding and playing; the models copy has to wait for its entities, which
// shows the order of loading, binding and playing. Tests move time on with Step and read the state
// back through CutSceneMgr, the director and the player.
struct DirectorTest : CutSceneTest {
    void SetUp() override {
        CutSceneTest::SetUp();
        // The two documents are joined with a comma because LoadPack pastes them into the children
        // array of the pack's root. The second argument fills the holder's list, so its names must
        // match the names of the copies.
        LoadPack(std::string(kDemo) + "," + kModels, R"("CutScene_Demo", "CutScene_Models")");
        // The catalogue by name, as the loaded catalogue has it.
        for (std::uint32_t id : {1u, 2u})
            ResInfosResource::m_mapAllResinfoByName.Set("mdl_" + std::to_string(id), ResInfosResource::GetResInfo(id));
    }
    CutSceneMgr& mgr() { return CutSceneMgr::GetInstance(); }
    // False means either that the copy is not bound yet or that no copy of this name is loaded, so
    // a test that needs to tell these apart must also ask CutLoaded.
    bool Bound(const std::string& name) {
        const CutSceneMgr::CutLoadInfo* info = mgr().GetCutLoadInfo(name);
        return info != nullptr && info->GameResBinded;
    }
};

TEST_F(DirectorTest, ACopyWithNothingToLoadIsBoundInItsPreparationAndPlaysOnBinding) {
    // The camera is registered before the copy is loaded, since binding looks it up then. The
    // brain on the same node is what the camera track gets bound to.
    auto* camera = fx->MakeNode("MainCamera")->AddComponent<stage::CameraView>();
    auto* brain = camera->Node()->AddComponent<stage::CameraRigBrain>();
    GameData::GetInstance().SetGameMainCamera(camera);
    // With true the copy starts by itself once it is bound; this test never calls Play.
    ASSERT_TRUE(mgr().LoadCut("CutScene_Demo", true));
    stage::SceneNode* copy = Copy("CutScene_Demo");
    ASSERT_EQ(copy->Parent(), manager);
    // The player must not start on its own when the copy is enabled, or the sequence would run
    // with tracks that have no objects yet.
    EXPECT_FALSE(Player(copy)->playOnAwake);
    // LoadCut only begins the preparation. The binding comes with the frames that follow, so the
    // same check turns true after two steps.
    EXPECT_FALSE(Bound("CutScene_Demo"));
    Step(2);
    EXPECT_TRUE(Bound("CutScene_Demo")) << "0.01 s after enabling";
    EXPECT_TRUE(mgr().IsPlaying("CutScene_Demo"));
    EXPECT_EQ(EntityManager::GetEntitysNum(), 0u) << "a clip of the main role loads no model";

    stage::SequencePlayer* player = Player(copy);
    // Bindings are kept by track name. The animation track gets the role's animator, the agent
    // track its path agent and the camera track the brain, each picked by the track's type in
    // ResBinds.
    EXPECT_EQ(player->GetGenericBinding("GameObjs_MainRole_Anim").As<stage::StateAnimator>(), role->GetAnimator());
    EXPECT_EQ(player->GetGenericBinding("GameObjs_MainRole_Nav").As<stage::PathFollower>(), role->GetNavAgent());
    EXPECT_EQ(player->GetGenericBinding("Camera").As<stage::CameraRigBrain>(), brain);
    EXPECT_EQ(player->GetGenericBinding("GameObjs_MainRole_Music").As<stage::StateAnimator>(), nullptr)
        << "audio tracks are left alone";
    // The clip "wide" starts at 0, but the brain notes its shot only when a playing frame is
    // evaluated, hence one more step.
    Step();
    EXPECT_EQ(brain->Shots().front(), "start wide");

    // The sequence lasts 1 s, and 40 frames carry it past its end. Stopping destroys the copy, so
    // the pointers copy and player must not be used after this line.
    Step(40);
    EXPECT_FALSE(mgr().CutLoaded("CutScene_Demo")) << "a stopped copy is destroyed";
    EXPECT_EQ(fx->GetWorld().Find("TLManager/CutScene_Demo"), nullptr);
    EXPECT_EQ(Played(), std::vector<std::string>{"CutScene_Demo"});
    // The name can be loaded again once its copy is gone. The 45 frames cover preparation, binding
    // and the whole second run, yet the save still holds the name once.
    ASSERT_TRUE(mgr().LoadCut("CutScene_Demo", true));
    Step(45);
    EXPECT_EQ(Played(), std::vector<std::string>{"CutScene_Demo"}) << "recorded once";
}

TEST_F(DirectorTest, WithoutAMainRoleOrACameraRigTheCopyStaysAsItIs) {
    // This camera has a view but no CameraRigBrain, which is the case the last check is about.
    fx->MakeNode("MainCamera")->AddComponent<stage::CameraView>();
    GameData::GetInstance().SetGameMainCamera(fx->GetWorld().Find("MainCamera")->GetComponent<stage::CameraView>());
    // The role has to be gone before the load, otherwise the copy would be bound during its
    // preparation as in the test above.
    NoMainRole();
    ASSERT_TRUE(mgr().LoadCut("CutScene_Demo", true));
    Step(5);
    EXPECT_FALSE(Bound("CutScene_Demo")) << "never bound without a main role";
    MainRole();
    // With the role back, the binding step is called directly, so the result does not depend on
    // whether a later frame would try again.
    Director(Copy("CutScene_Demo"))->SetGameConsistBind();
    EXPECT_TRUE(Bound("CutScene_Demo"));
    // Either outcome passes: no binding stored for the track, or a stored one that yields no
    // brain.
    EXPECT_TRUE(Player(Copy("CutScene_Demo"))->GetGenericBinding("Camera").Empty() ||
                Player(Copy("CutScene_Demo"))->GetGenericBinding("Camera").As<stage::CameraRigBrain>() == nullptr)
        << "a camera without a brain binds nothing";
}

TEST_F(DirectorTest, ClipModelsAreLoadedAndBoundBeforeTheCopyIsAndPlayWaitsForThem) {
    // Loaded without the second argument, so the copy would stay still after binding if Play were
    // not called below.
    ASSERT_TRUE(mgr().LoadCut("CutScene_Models"));
    stage::SceneNode* copy = Copy("CutScene_Models");
    TLDirector* director = Director(copy);
    Step(2);
    // ResBinds names three models, but SetUp put only mdl_1 and mdl_2 in the name catalogue, so
    // two entities are asked for.
    ASSERT_EQ(director->ClipNeedLoadEntity.size(), 2u) << "the uncatalogued model is skipped";
    EXPECT_FALSE(Bound("CutScene_Models"));
    TLManager::GetInstance()->Play("CutScene_Models");
    // Play on a copy that is not bound is remembered in WaitToPlay instead of starting it; the
    // binding later honours it.
    EXPECT_TRUE(director->WaitToPlay);
    EXPECT_FALSE(mgr().IsPlaying("CutScene_Models"));

    // Models arrive some frames after they are asked for. The registry passes have to run inside
    // the loop, since they bring the loading forward, and 60 bounds the wait if a model never
    // comes.
    ASSERT_TRUE(fx->StepUntil([&] {
        restest::RunRegistryPasses();
        return Bound("CutScene_Models");
    }, 60));
    EXPECT_TRUE(director->EntityAllLoaded());
    EXPECT_EQ(director->LoadedEntity.size(), 2u);
    EXPECT_TRUE(mgr().IsPlaying("CutScene_Models")) << "play asked before binding starts after it";
    stage::SequencePlayer* player = Player(copy);
    for (Entity* e : director->LoadedEntity) {
        // The clip shown as mdl_1 refers to Slot1 and mdl_2 to Slot2, so the slot each object must
        // fill follows from the object's name.
        const std::string slot = e->GetObject()->Name() == "mdl_1" ? "Slot1" : "Slot2";
        EXPECT_EQ(player->GetReferenceValue(slot), e->GetObject()) << "the control clip of its name switches it";
    }

    // The handles are copied out first, because the director is a component of the copy and goes
    // away with it.
    std::vector<std::uint32_t> handles;
    for (const auto& info : director->ClipNeedLoadEntity) handles.push_back(info.EntityHandle);
    mgr().DestroyCut("CutScene_Models");
    EXPECT_FALSE(mgr().CutLoaded("CutScene_Models"));
    Step(2);
    for (std::uint32_t h : handles) EXPECT_EQ(EntityManager::GetEntity(h, false), nullptr) << "entities deleted";
}

TEST_F(DirectorTest, TheManagerReportsUnknownNamesAndTrackKindsFollowTheirOrder) {
    // The capture has to exist before Play, as it sees only what is logged during its life.
    stage::LogCapture log;
    TLManager::GetInstance()->Play("Nowhere");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "not found scene anim Nowhere"));

    // A kind the director has no binding for, such as the light or dialogue track, falls to
    // eTrackTypeMax rather than to a neighbouring type.
    const std::vector<std::pair<std::string, TLDirector::TrackTypeEnum>> kinds{
        {"timeline.camera_rig", TLDirector::eCinema},     {"timeline.audio", TLDirector::eAudio},
        {"NavMeshAgentControlTrack", TLDirector::eNavMeshAgent}, {"timeline.animation", TLDirector::eAnimation},
        {"timeline.control", TLDirector::eControlTrack},  {"timeline.light_control", TLDirector::eTrackTypeMax},
        {"DialogTrack", TLDirector::eTrackTypeMax}};
    for (const auto& [kind, expected] : kinds) EXPECT_EQ(TLDirector::GetTrackTypeEnum(kind), expected) << kind;
    // The role's marker may stand anywhere in the name, with text before and after it, but it has
    // to be whole: "GameObjs_Main" is too short.
    EXPECT_TRUE(TLDirector::IsRole("x_GameObjs_MainRole_y"));
    EXPECT_FALSE(TLDirector::IsRole("GameObjs_Main"));
}

// Uses the plain base fixture, so the pack from the content folder is the one loaded, without the
// demo pack.
TEST_F(CutSceneTest, TheBundledCutScenePlaysToItsEndAndIsRecorded) {
    std::ifstream in(std::filesystem::path(TERVALO_SOURCE_DIR) / "content/source/res/cut_package.json");
    const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened raises no exception and just leaves the string empty, so this
    // is where a wrong path shows.
    ASSERT_FALSE(doc.empty());
    LoadPackDocument(doc);
    auto* camera = fx->MakeNode("MainCamera")->AddComponent<stage::CameraView>();
    auto* brain = camera->Node()->AddComponent<stage::CameraRigBrain>();
    GameData::GetInstance().SetGameMainCamera(camera);
    std::vector<float> rain;
    // The callback writes to the local vector by reference, so it must not outlive the test; the
    // reset on the last line drops it.
    WeatherInstance::GetInstance().SetCallbackRain([&](float level, float) { rain.push_back(level); });

    ASSERT_TRUE(CutSceneMgr::GetInstance().LoadCut("CutScene_Intro", true));
    stage::SceneNode* copy = Copy("CutScene_Intro");
    // Waits for the dialogue node rather than for a fixed number of frames. By then the camera's
    // first shot and the rain must have happened, and the exact vector shows that the rain was set
    // once.
    ASSERT_TRUE(fx->StepUntil([&] { return fx->GetWorld().Find("TLManager/CutScene_Intro/Dialog") != nullptr; }, 60));
    EXPECT_EQ(brain->Shots().front(), "start intro_wide");
    EXPECT_EQ(rain, std::vector<float>{0.6f});
    EXPECT_EQ(copy->FindChild("Dialog/Text")->GetComponent<stage::TextLabel>()->Text(), "The gate is open.");
    // Long enough for the sequence to run out, after which the copy is gone and its name is in the
    // save.
    Step(70);
    EXPECT_FALSE(CutSceneMgr::GetInstance().CutLoaded("CutScene_Intro"));
    EXPECT_EQ(Played(), std::vector<std::string>{"CutScene_Intro"});
    WeatherInstance::ResetInstance();
}

}  // namespace
