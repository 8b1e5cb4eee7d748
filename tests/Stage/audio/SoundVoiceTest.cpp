#include "Stage/audio/SoundVoice.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>

#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SettingsReader.h"

namespace {

using nlohmann::json;
using stage::SoundVoice;

TEST(SoundVoice, RecordsWhatItIsGiven) {
    stage::ComponentFactory factory;
    SoundVoice::Register(factory);
    auto made = factory.Create("audio.voice");
    auto* voice = dynamic_cast<SoundVoice*>(made.get());
    ASSERT_NE(voice, nullptr);
    voice->ReadSettings(stage::SettingsReader(json{{"clip", "bgm_login"}, {"volume", 0.4}, {"loop", true}}, nullptr,
                                              "voice"));
    EXPECT_EQ(voice->Clip(), "bgm_login");
    EXPECT_FLOAT_EQ(voice->Volume(), 0.4f);
    EXPECT_TRUE(voice->Loop());
    EXPECT_FALSE(voice->Mute());
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
    voice->Stop();
    EXPECT_FALSE(voice->IsPlaying());

    const float cases[][2] = {{1.5f, 1.0f}, {-0.5f, 0.0f}, {NAN, 0.0f}, {0.25f, 0.25f}};
    for (const auto& c : cases) {
        voice->SetVolume(c[0]);
        EXPECT_EQ(voice->Volume(), c[1]) << c[0];
    }
}

}  // namespace
