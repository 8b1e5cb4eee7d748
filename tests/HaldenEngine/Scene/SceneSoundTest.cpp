// Ambient sounds of a shown scene: no repeat until the list has played,
// the wait while one plays, the interval and the play parameters.

#include <gtest/gtest.h>

#include "SceneLoadSupport.h"
#include "Utilites/Time/GameSet.h"

namespace {

class SceneSoundTest : public scenetest::SceneLoadTest {
protected:
    struct Play {
        std::uint32_t id;
        SoundGroup group;
        float volume;
        bool loop;
        int seed;
    };
    void SetUp() override {
        SceneLoadTest::SetUp();
        GameSet::ResetToDefaults();
        // The slots are replaced before the scene is requested, because the first sound plays as
        // soon as it is done. Each call is recorded with the seed in force at that moment, so
        // reseeding can be checked.
        SceneSound::Slots().play = [this](std::uint32_t id, SoundGroup g, float v, bool loop) {
            plays.push_back({id, g, v, loop, GameSet::seed});
            return 0xFFFFFFFFu;
        };
        SceneSound::Slots().stop = [this](std::uint32_t) { ++stops; };
        auto row = Row(5, 105);
        row->listSounds = {11, 12};
        row->iLightMapResID = -1;
        Cfg(105, {scenetest::Scenery(1, "mdl_Scene_A", {64, 0, 64}, {8, 8, 8})});
        LightMap(300, "ltm_A_time1", 2);
        Mgr().GoScene(5, progress, 0);
        // Ends right after the scene is done, so a test starts with only the first sound recorded.
        TickUntil([&] { return progress->m_bDone; });
    }
    void TearDown() override {
        GameSet::ResetToDefaults();
        SceneLoadTest::TearDown();
    }
    std::vector<Play> plays;
    int stops = 0;
};

TEST_F(SceneSoundTest, TheListPlaysThroughBeforeASoundRepeats) {
    ASSERT_TRUE(progress->m_bDone);
    ASSERT_FALSE(plays.empty()) << "the first sound plays once the scene is done";
    EXPECT_EQ(plays[0].group, eSG_BG);
    EXPECT_EQ(plays[0].volume, 1.0f);
    EXPECT_FALSE(plays[0].loop);
    for (int i = 0; i < 200 && plays.size() < 6; ++i) Tick(0.5f);
    ASSERT_GE(plays.size(), 6u);
    // Two sounds make a cycle of two, so plays are compared in pairs: 0 with 1, 2 with 3, 4 with
    // 5. A repeat across two cycles isn't tested.
    for (std::size_t i = 0; i + 1 < plays.size(); i += 2) {
        EXPECT_NE(plays[i].id, plays[i + 1].id) << "a cycle through the list has no repeat: " << i;
        EXPECT_NE(plays[i].seed, plays[i + 1].seed) << "reseeded before each draw";
    }
}

TEST_F(SceneSoundTest, TheIntervalIsDrawnBetween5And10Seconds) {
    ASSERT_EQ(plays.size(), 1u);
    int frames = 0;
    while (plays.size() == 1 && frames < 200) {
        Tick(0.1f);
        ++frames;
    }
    ASSERT_EQ(plays.size(), 2u);
    // At 0.1 s a frame, 5 s are 50 frames and 10 s are 100; the upper limit leaves 10 spare.
    EXPECT_GE(frames, 50);
    EXPECT_LE(frames, 110) << "at most 10 s, and a few frames that drew the sound just played";
}

}  // namespace
