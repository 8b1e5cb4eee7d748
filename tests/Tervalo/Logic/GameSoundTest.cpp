// The game's sound player: a row of the sound table plays its resource in
// the group its type names, the load notification hands over the resource,
// and the state follows the sound's model.

#include "Tervalo/Logic/GameSound.h"

#include <gtest/gtest.h>

#include <memory>

#include "HaldenEngine/Resource/Resource.h"
#include "TervaloUtil/Tables/CSoundTable.h"
#include "TervaloUtil/Tables/CSoundTableFixture.h"
#include "tests/HaldenEngine/Sound/SoundTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

class GameSoundPlayerTest : public soundtest::SoundWorldTest {
protected:
    void SetUp() override {
        SoundWorldTest::SetUp();
        SoundManager::GetInstance().InitModule();
        // The first test steps the audio by 3.0, past this 2.0, to bring the sound to its end.
        Sound(40, 2.0f);
        // Id 2 is left out on purpose. Rows 3 and 4 lack a usable resource, while row 6 has a good
        // one but a type without a group.
        tablefixture::Install<CSoundTable, CSoundTableFixture>({
            {{"m_nid", "1"}, {"m_strType", "UI"}, {"m_nResourceID", "40"}},
            {{"m_nid", "3"}, {"m_strType", "HuanJing"}, {"m_nResourceID", "0"}},
            {{"m_nid", "4"}, {"m_strType", "HuanJing"}, {"m_nResourceID", "-1"}},
            {{"m_nid", "5"}, {"m_strType", "HuanJing"}, {"m_nResourceID", "77"}},
            {{"m_nid", "6"}, {"m_strType", "Nowhere"}, {"m_nResourceID", "40"}},
        });
        CSoundTable::LoadEnumType();
    }
    void TearDown() override {
        // The table is held in statics and would otherwise outlast this fixture.
        CSoundTable::ResetStatics();
        SoundWorldTest::TearDown();
    }
};

TEST_F(GameSoundPlayerTest, ASoundGoesFromLoadingToPlayingAndIsGoneOnceSwept) {
    std::shared_ptr<Resource> told;
    const auto h = GameSound::PlaySound(1, ResourceLoadedCallBack([&](const std::shared_ptr<Resource>& r) { told = r; }),
                                        false, 0.5f);
    ASSERT_NE(h, GameSound::kNoSound);
    EXPECT_EQ(Sound(h)->eSG, eSG_UI);
    // Nothing has been delivered yet, so the handle is valid while the callback has not run and
    // told is still null.
    EXPECT_EQ(GameSound::GetSoundState(h), GameSound::SoundState::Loading);
    Deliver();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->GetResInfo()->nResID, 40u);
    EXPECT_EQ(GameSound::GetSoundState(h), GameSound::SoundState::Playing);
    EXPECT_FLOAT_EQ(Source(h)->Volume(), 0.5f);
    stage::AudioKinds::Step(stage::World::GetInstance(), 3.0f);
    EXPECT_EQ(GameSound::GetSoundState(h), GameSound::SoundState::Finished);
    // A finished sound keeps its handle until the frames sweep it; only then does the state become
    // None.
    Frames(2);
    EXPECT_EQ(GameSound::GetSoundState(h), GameSound::SoundState::None);
}

TEST_F(GameSoundPlayerTest, OnlyARowWithAResourceAndAGroupPlaysAndTheKindIsTheTypeLessOne) {
    // Each id fails for its own reason: 2 has no row, 3 and 4 name resources 0 and -1, and 6 has
    // no group for its type.
    for (std::int32_t id : {2, 3, 4, 6}) {
        EXPECT_EQ(GameSound::PlaySound(id, nullptr, false, 1.0f), GameSound::kNoSound) << id;
    }
    // A group that has had no sound has no list at all; after StopSound below, the list exists but
    // is empty.
    EXPECT_EQ(SoundManager::GetInstance().GroupSounds(eSG_Env), nullptr) << "nothing started";
    // Type 3 less one gives group 2. Resource 77 is not set up by this fixture, so the checks read
    // what was requested, not a loaded clip.
    const auto h = GameSound::PlaySound(5, nullptr, true, 0.5f);
    ASSERT_NE(h, GameSound::kNoSound);
    EXPECT_EQ(Sound(h)->eSG, eSG_Env) << "HuanJing, type 3";
    EXPECT_TRUE(Sound(h)->IsLoop());
    EXPECT_FLOAT_EQ(Sound(h)->GetVolumn(), 0.5f);
    EXPECT_EQ(Sound(h)->GetEntityBaseInfo()->m_nResID, 77u);

    GameSound::StopSound(h);
    EXPECT_TRUE(SoundManager::GetInstance().GroupSounds(eSG_Env)->empty());
    // Row 1 plays in the test above, so here the missing table alone accounts for the refusal.
    CSoundTable::ResetStatics();
    EXPECT_EQ(GameSound::PlaySound(1, nullptr, false, 1.0f), GameSound::kNoSound) << "no table";
}

}  // namespace
