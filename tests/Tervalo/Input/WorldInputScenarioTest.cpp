// Scripted input on a small scene (ground, an NPC, an item lying on the
// ground): the pointer's pick is a ray from the main camera through the
// pointer into the scene, made each frame of an exploration map and at each
// release, and the mouse delivery sends Down, Up and Hold as
// the game flow does (the first Hold 0.5 s after the press, then every
// 0.5 s). A tap on the ground walks the main role to the block centre, a
// tap on the item is a ground tap, and two taps on the NPC select it and
// then open its dialogue; a held finger on an exploration map re-targets
// the walk.

#include "WorldInputTestSupport.h"

#include "Stage/input/InputScript.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/physics/RayHit.h"

namespace crttest {
namespace {

constexpr std::uint32_t kNpcModel = 310;

class WorldInputScenarioTest : public WorldInputTest {
protected:
    void SetUp() override {
        WorldInputTest::SetUp();
        DynModel(kNpcModel, R"([{"type": "phys.box", "size": [1, 2, 1], "center": [0, 1, 0]}])",
                 R"([{"name": "Root_node"}])");
        script = std::make_unique<stage::InputScript>();
    }
    void TearDown() override {
        script.reset();
        WorldInputTest::TearDown();
    }
    // The game flow's delivery of the left button, one frame.
    void DeliverMouse(GamePointMgr& pointer) {
        const stage::InputState& in = stage::InputState::GetInstance();
        if (in.GetMouseButtonDown(0)) {
            pointer.InjectSceneMouseEvent(0, 0, eLeft, eMS_Down, now, kDt);
            lastEvent = now;
        } else if (in.GetMouseButtonUp(0)) {
            pointer.InjectSceneMouseEvent(0, 0, eLeft, eMS_Up, now, kDt);
            lastEvent = now;
        } else if (in.GetMouseButton(0) && now - lastEvent >= 0.5f - 1e-4f) {
            pointer.InjectSceneMouseEvent(0, 0, eLeft, eMS_Hold, now, kDt);
            lastEvent = now;
        }
    }
    // Frames of scripted input, delivery, pointer and items; each frame's
    // walk point is recorded.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            script->ApplyNext();
            stage::InputState::GetInstance().BeginFrame();
            const GameState::eGameState state = GameState::GetInstance().GetGameState();
            if (state == GameState::eProbe || state == GameState::eTreasureHouse || state == GameState::ePetProbe) {
                GamePointMgr::GetInstance().ProcessRayCheck();
            }
            DeliverMouse(GamePointMgr::GetInstance());
            PointerFrame();
            GameItemMgr::GetInstance().Update(now, kDt);
            walks.push_back(WalkPoint());
        }
    }

    static constexpr float kDt = 0.1f;
    std::unique_ptr<stage::InputScript> script;
    float lastEvent = 0.0f;
    std::vector<stage::Vector2> walks;
};

TEST_F(WorldInputScenarioTest, TapsWalkTheRoleAndOpenAnNpcsDialogue) {
    auto npc = Npc(500, 6.0f, 6.0f, kNpcModel);
    MakePickable(*npc);
    auto herb = Drop(70, -4.0f, 3.0f, 60.0f);  // protected: it stays on the ground

    script->Click(0, ScreenOf(3.3f, -2.6f));  // ground
    script->Click(4, ScreenOf(-4.1f, 3.2f));  // the item: a ground tap
    script->Click(8, ScreenOf(6.1f, 6.1f));   // the NPC, first tap
    script->Click(12, ScreenOf(5.9f, 6.2f));  // second tap
    Run(16);

    EXPECT_EQ(walks[1], (stage::Vector2{3.25f, -2.25f}));
    EXPECT_EQ(walks[5], (stage::Vector2{-3.75f, 3.25f}));
    EXPECT_EQ(walks[15], walks[5]) << "the NPC taps walk nowhere";
    EXPECT_EQ(role->Target(), npc);
    EXPECT_TRUE(SelEffOn(*npc));
    EXPECT_EQ(TakeTalk(), kAskNpc);
    EXPECT_EQ(GamePointMgr::GetInstance().CurPickResult().CurPickCreature, npc) << "the last release picked";
    EXPECT_NE(GameItemMgr::GetInstance().Get(70), nullptr);
    EXPECT_NE(herb->GetEntity(), nullptr);
}

TEST_F(WorldInputScenarioTest, AHeldFingerMovesTheWalkOnAnExplorationMap) {
    SetState(GameMain::eProbe);
    script->At(0).MoveMouse(ScreenOf(1.1f, 1.1f)).PressMouse(0);
    for (int f = 1; f < 16; ++f) script->At(f).MoveMouse(ScreenOf(1.1f + 0.3f * f, 1.1f));
    script->At(16).ReleaseMouse(0);
    Run(17);
    // Holds at frames 5, 10 and 15, under x = 2.6, 4.1 and 5.6.
    EXPECT_EQ(walks[4], (stage::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(walks[5].x, 2.75f);
    EXPECT_EQ(walks[9].x, 2.75f);
    EXPECT_EQ(walks[10].x, 4.25f);
    EXPECT_EQ(walks[14].x, 4.25f);
    EXPECT_EQ(walks[15].x, 5.75f);
    // The release is a tap where the finger left.
    EXPECT_EQ(walks[16], (stage::Vector2{5.75f, 1.25f}));
}

}  // namespace
}  // namespace crttest
