// The game flow's default host plays sounds through the sound service: the
// sound table's kind is the group, the load notification hands over the
// resource, and the state follows the entity's source.

#include <gtest/gtest.h>

#include "HaldenEngine/Resource/Resource.h"
#include "Tervalo/GameFlow/GameLogicHost.h"
#include "tests/HaldenEngine/Sound/SoundTestSupport.h"

namespace {

class HostSoundTest : public soundtest::SoundWorldTest {
protected:
    void SetUp() override {
        SoundWorldTest::SetUp();
        SoundManager::GetInstance().InitModule();
        Sound(40, 2.0f);
    }
    GameLogicHost host;
};

TEST_F(HostSoundTest, ASoundGoesFromLoadingToPlayingAndIsGoneOnceSwept) {
    std::shared_ptr<Resource> told;
    const auto h = host.PlaySoundResource(40, eSG_UI, ResourceLoadedCallBack([&](const std::shared_ptr<Resource>& r) {
                                              told = r;
                                          }),
                                          0.5f, false);
    ASSERT_NE(h, GameLogicHost::kNoSound);
    EXPECT_EQ(Sound(h)->eSG, eSG_UI);
    EXPECT_EQ(host.GetSoundState(h), GameLogicHost::SoundState::Loading);
    Deliver();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->GetResInfo()->nResID, 40u);
    EXPECT_EQ(host.GetSoundState(h), GameLogicHost::SoundState::Playing);
    EXPECT_FLOAT_EQ(Source(h)->Volume(), 0.5f);
    stage::AudioKinds::Step(stage::World::GetInstance(), 3.0f);
    EXPECT_EQ(host.GetSoundState(h), GameLogicHost::SoundState::Finished);
    Frames(2);
    EXPECT_EQ(host.GetSoundState(h), GameLogicHost::SoundState::None);
    EXPECT_EQ(host.PlaySoundResource(40, -1, nullptr, 1.0f, false), GameLogicHost::kNoSound) << "no such group";
}

}  // namespace
