// A creature's day, frame by frame on the engine clock: it walks a short
// grid path, stands, is struck, dies and is revived, and the state log
// shows every transition.

#include "MotionStatesTestSupport.h"

#include <regex>

namespace crttest {
namespace {

// Dies when its hit points fall below 1.
class Mortal : public RecordingCreature {
public:
    using RecordingCreature::RecordingCreature;
    bool IsDied() override { return hp < 1; }
};

class ScenarioTest : public MotionStatesTest {
protected:
    void SetUp() override {
        MotionStatesTest::SetUp();
        // The whole table of the game, probes only where no state exists.
        ObjectState::ResetToDefaults();
        ObjectState::RegisterAllStateFunc();
        for (int id = StateID_Idle; id < StateID_Max; ++id) Register(static_cast<StateID>(id));
        GlobleConfig::m_bLogState = true;
    }
    // One frame of 1/30 s through the creature manager; the state the
    // creature is in afterwards is recorded when it changed.
    void Frame() {
        NextFrame(1.0 / 30.0);
        const stage::FrameClock& clock = stage::FrameClock::GetInstance();
        manager.Update(clock.Time(), clock.DeltaTime());
        const StateID now = Current(walker);
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    // Frames until the creature is in the state; false after the limit.
    bool Until(StateID id, int limit = 120) {
        for (int i = 0; i < limit && Current(walker) != id; ++i) Frame();
        return Current(walker) == id;
    }

    std::shared_ptr<Mortal> walker;
    std::vector<StateID> seen;
};

TEST_F(ScenarioTest, ACreatureWalksStandsIsStruckDiesAndIsRevived) {
    stage::LogCapture logs;
    walker = std::make_shared<Mortal>(21);
    walker->m_classId = tEntity_Class_Monster;
    walker->m_ent = Shared(Make(kFighter, {1.25f, 0.0f, 1.25f}));
    manager.Add(walker);
    all.push_back(walker);
    Frame();
    ASSERT_TRUE(walker->CurState());

    walker->findStyle = eFR_Block;
    Path(*walker, {{2, 2}, {3, 2}, {4, 2}});
    walker->PushCommand(StateID_Move);
    ASSERT_TRUE(Until(StateID_Move, 2));
    ASSERT_TRUE(Until(StateID_Auto, 60)) << "1 unit at 1.25 units a second";
    EXPECT_NEAR(walker->GetPos().x, 2.25f, 1e-5f);
    EXPECT_TRUE(walker->movePaths.Empty());

    walker->PushCommand(StateID_Stand);
    ASSERT_TRUE(Until(StateID_Stand, 3));
    walker->PushCommand(StateID_Strike);
    ASSERT_TRUE(Until(StateID_Strike, 3));
    EXPECT_EQ(Played(walker), Clip("attacked"));
    // The reaction lasts 0.4 s, then the creature goes on by itself.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_NE(Current(walker), StateID_Strike);

    walker->hp = 0;
    ASSERT_TRUE(Until(StateID_Die, 3)) << "the update pushes Die for a dead creature";
    EXPECT_EQ(Played(walker), Clip("die"));
    for (int i = 0; i < 10; ++i) Frame();
    walker->hp = 100;
    ASSERT_TRUE(Until(StateID_Stand, 3));
    EXPECT_EQ(walker->lives, 1);

    // Every change seen frame by frame is a line of the state log, in order.
    std::vector<std::string> logged;
    const std::regex line("(?:外部压入主角执行命令|状态内部逻辑决定，主角创建并执行状态)StateID_(\\w+)=>StateID_(\\w+)");
    for (const std::string& m : logs.Messages()) {
        std::smatch hit;
        if (std::regex_search(m, hit, line)) logged.push_back(hit[2].str());
    }
    std::vector<std::string> changes;
    for (std::size_t i = 1; i < seen.size(); ++i) changes.push_back(ObjectState::StateName(seen[i]).substr(8));
    EXPECT_EQ(logged, changes);
    EXPECT_GE(changes.size(), 6u);
}

}  // namespace
}  // namespace crttest
