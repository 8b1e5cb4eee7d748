// The sound service: group and resource limits with the oldest sound giving
// way, the switches' mute and mixer states, the stored "Sound" preference,
// the sweep of finished sounds and the group settings re-applied.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "HaldenEngine/Scene/SceneSound.h"
#include "HaldenEngine/Sound/AudioMixerManager.h"
#include "SoundTestSupport.h"
#include "Stage/audio/MixBus.h"

namespace {

using Set = SoundManager::SoundSet;

// Plays catalogued sounds through the service and checks who stays in its sets, what reaches the
// voices and which mixer state results. Play returns a handle at once and enters it in a group set
// and a resource set; Deliver then brings the bundle and with it the voice, so tests touch Source
// only after Deliver. Frame runs the sweep and carries out pending deletions, while
// AudioKinds::Step moves the playing time on. MixerTest adds a mix bus on top of the same world.
class SoundManagerTest : public soundtest::SoundWorldTest {
protected:
    void SetUp() override {
        SoundWorldTest::SetUp();
        // Three sounds of one second can be played to their end by a step of two, while sound 20
        // with its 100 seconds is still playing whenever a test looks at it.
        for (std::uint32_t id : {10u, 11u, 12u}) Sound(id, 1.0f);
        Sound(20, 100.0f);
        // InitModule reads the stored preference, so it must follow the base set-up, which has
        // just pointed the store at an empty folder and replaced the service.
        mgr().InitModule();
    }
    static SoundManager& mgr() { return SoundManager::GetInstance(); }
    std::uint32_t Play(std::uint32_t res, SoundGroup g, bool loop = false, float volume = 1.0f) {
        return mgr().PlaySound(res, g, nullptr, volume, loop);
    }
};

TEST_F(SoundManagerTest, AFullGroupEvictsItsOldestUncachedAndTheNewcomerTakesSlotZero) {
    const std::uint32_t a = Play(20, eSG_UI), b = Play(20, eSG_UI);
    Deliver();
    ASSERT_NE(Source(a), nullptr);
    EXPECT_EQ(Sound(a)->m_iAudioMixSlot, 0);
    EXPECT_EQ(Sound(b)->m_iAudioMixSlot, 1);
    EXPECT_EQ(Sound(a)->GetObject()->Layer(), SoundEntity::kSoundLayer);
    // The UI group holds two. The third sound pushes out a, the oldest, and inherits its mixer
    // slot 0, while b keeps slot 1.
    const std::uint32_t c = Play(20, eSG_UI);
    EXPECT_EQ(Sound(c)->m_iAudioMixSlot, 0);
    EXPECT_EQ(*mgr().GroupSounds(eSG_UI), (Set{b, c}));
    EXPECT_EQ(*mgr().ResourceSounds(20), (Set{b, c}));
    // The evicted sound leaves both sets immediately, but its entity is only gone after the next
    // frame.
    Frame();
    EXPECT_EQ(Sound(a), nullptr);
}

TEST_F(SoundManagerTest, OneEffectResourcePlaysFourTimesAtMost) {
    std::vector<std::uint32_t> h;
    // Eviction starts only when more than 3 are already playing. The fourth play finds 3 and is
    // simply added; the fifth finds 4 and pushes out h[0], so the count settles at 4.
    for (int i = 0; i < 5; ++i) h.push_back(Play(20, eSG_Effect));
    EXPECT_EQ(*mgr().ResourceSounds(20), (Set{h[1], h[2], h[3], h[4]})) << "the limit 3 is exceeded by one";
    EXPECT_EQ(*mgr().GroupSounds(eSG_Effect), (Set{h[1], h[2], h[3], h[4]}));
    // Three more in another group bring the same resource to 4 + 3 = 7 without any eviction.
    for (int i = 0; i < 3; ++i) Play(20, eSG_Env);
    EXPECT_EQ(mgr().ResourceSounds(20)->size(), 7u) << "the resource limit is the effect group's only";
}

TEST_F(SoundManagerTest, TheSkinMusicReplacesEveryRequestedResource) {
    SoundManager::m_iSkinBgMusicID = 11;
    const std::uint32_t click = Play(10, eSG_UI);
    EXPECT_EQ(Sound(click)->GetEntityBaseInfo()->m_nResID, 11u);
    // Null means that no set was ever made for resource 10, because the replacement happens before
    // the sound is entered. A resource that was played and has ended keeps an empty set instead.
    EXPECT_EQ(mgr().ResourceSounds(10), nullptr);
}

TEST_F(SoundManagerTest, TheSwitchesMuteNewSoundsOfTheirGroupsAtEachPlay) {
    // A mute set by hand on a group lasts only until the next play, which overwrites it with the
    // state of the switches; here they are on, so the sound starts.
    mgr().SetGroupMute(eSG_UI, true);
    EXPECT_NE(Play(10, eSG_UI), SoundManager::kNoSound) << "the group's mute is refreshed from the switches";
    EXPECT_FALSE(mgr().GetGroupMute(eSG_UI));
    // With an argument the IsClose functions set a switch, without one they read it. True means
    // closed, that is silent.
    mgr().IsCloseSoundEffect(true);
    const std::uint32_t before = EntityManager::GetEntitysNum();
    for (SoundGroup g : {eSG_Effect, eSG_Speak, eSG_Env, eSG_UI}) EXPECT_EQ(Play(10, g), SoundManager::kNoSound);
    // A refused play creates no entity at all, so there is nothing to clean up behind kNoSound.
    EXPECT_EQ(EntityManager::GetEntitysNum(), before);
    EXPECT_NE(Play(10, eSG_BG), SoundManager::kNoSound);
    mgr().IsCloseBgMusic(true);
    EXPECT_EQ(Play(10, eSG_BG), SoundManager::kNoSound);
    EXPECT_TRUE(mgr().IsCloseMusic()) << "both off is everything off";
}

TEST_F(SoundManagerTest, TheSweepStopsFinishedSoundsButNeverLoadingOrLoopingOnes) {
    // Resource 13 is catalogued but its bundle never arrives.
    ResInfosResource::m_mapAllResinfo.Set(13u, Info(13, "b_13", eRT_Sound));
    const std::uint32_t once = Play(10, eSG_Env), loop = Play(11, eSG_Env, true), pending = Play(13, eSG_Env);
    Deliver();
    ASSERT_NE(Source(once), nullptr);
    ASSERT_EQ(Source(pending), nullptr);
    EXPECT_TRUE(Source(once)->IsPlaying()) << "the asset plays on awake";
    // Two seconds exceed the length of one second, so the one-shot has ended before the sweep
    // looks at it. The loop goes on, and the sound without a voice must not be mistaken for a
    // finished one.
    stage::AudioKinds::Step(stage::World::GetInstance(), 2.0f);
    Frame();
    EXPECT_EQ(*mgr().GroupSounds(eSG_Env), (Set{loop, pending})) << "still loading: counts as playing";
    EXPECT_EQ(mgr().ResourceSounds(10)->size(), 0u);
    EXPECT_TRUE(mgr().IsPlaying(loop));
    EXPECT_FALSE(mgr().IsPlaying(once));
}

TEST_F(SoundManagerTest, TheSweepRestsWhileOnlyLoopsPlayAndEachWayASoundCanEndWakesIt) {
    // Both loops use resource 20, so its set must shrink to nothing only when the second of them
    // has gone.
    const std::uint32_t bg = Play(20, eSG_BG, true), env = Play(20, eSG_Env, true);
    Deliver();
    EXPECT_FALSE(mgr().HasFrameWork(FramePass::After)) << "loops end only when told";

    // A one-shot comes in with its sweep, waits out of it while it plays and
    // is dropped on the frame its clip ends.
    const std::uint32_t once = Play(10, eSG_UI);
    EXPECT_TRUE(mgr().HasFrameWork(FramePass::After));
    Deliver();
    ASSERT_TRUE(mgr().IsPlaying(once));
    EXPECT_FALSE(mgr().HasFrameWork(FramePass::After));
    stage::AudioKinds::Step(stage::World::GetInstance(), 2.0f);
    EXPECT_TRUE(mgr().HasFrameWork(FramePass::After)) << "its voice stopped";
    Frame();
    EXPECT_TRUE(mgr().GroupSounds(eSG_UI)->empty());
    EXPECT_FALSE(mgr().HasFrameWork(FramePass::After));

    // A loop told to stop looping ends like a one-shot.
    Sound(env)->SetLoop(false);
    EXPECT_TRUE(mgr().HasFrameWork(FramePass::After));
    // The clip still has most of its 100 seconds left, so the voice is stopped by hand for the
    // sweep to find it finished.
    Sound(env)->Stop();
    Frame();
    EXPECT_TRUE(mgr().GroupSounds(eSG_Env)->empty());

    // A loop whose entity is deleted behind the service's back leaves its
    // sets, and its group's slot is free for the next sound.
    EntityManager::DeleteEntity(bg, false, false);
    EXPECT_EQ(Sound(bg), nullptr);
    EXPECT_TRUE(mgr().HasFrameWork(FramePass::After));
    Frame();
    EXPECT_TRUE(mgr().GroupSounds(eSG_BG)->empty());
    EXPECT_TRUE(mgr().ResourceSounds(20)->empty());
    EXPECT_FALSE(mgr().HasFrameWork(FramePass::After));
    // The deleted loop held slot 0, and the next background sound gets the same slot.
    EXPECT_EQ(Sound(Play(20, eSG_BG, true))->m_iAudioMixSlot, 0);
}

TEST_F(SoundManagerTest, StopSoundMutesForgetsAndDeletes) {
    const std::uint32_t h = Play(20, eSG_Effect);
    Deliver();
    stage::SoundVoice* voice = Source(h);
    ASSERT_NE(voice, nullptr);
    mgr().StopSound(h, false, false);
    // The voice may be looked at here because the entity survives until the next frame; after that
    // the pointer must not be used.
    EXPECT_TRUE(voice->Mute());
    EXPECT_TRUE(mgr().GroupSounds(eSG_Effect)->empty());
    EXPECT_TRUE(mgr().ResourceSounds(20)->empty());
    Frame();
    EXPECT_EQ(Sound(h), nullptr);
    // An unknown handle has to pass without effect.
    mgr().StopSound(999, false, false);
    const std::uint32_t a = Play(20, eSG_Env), b = Play(20, eSG_Env);
    // The overload with a single argument takes a group, not a handle, and ends each sound in it.
    mgr().StopSound(eSG_Env);
    EXPECT_TRUE(mgr().GroupSounds(eSG_Env)->empty());
    Frame();
    EXPECT_EQ(Sound(a), nullptr);
    EXPECT_EQ(Sound(b), nullptr);
}

TEST_F(SoundManagerTest, TheSceneSlotsPlayQueryAndStopThroughTheService) {
    SoundManager::InstallSceneSlots();
    SceneSound& slots = SceneSound::Slots();
    const std::uint32_t h = slots.play(20, eSG_BG, 0.5f, false);
    ASSERT_NE(h, SoundManager::kNoSound);
    EXPECT_EQ(*mgr().GroupSounds(eSG_BG), (Set{h}));
    EXPECT_EQ(Sound(h)->GetVolumn(), 0.5f);
    Deliver();
    EXPECT_TRUE(slots.isPlaying(*Sound(h)));
    slots.stop(h);
    EXPECT_TRUE(mgr().GroupSounds(eSG_BG)->empty());
    Frame();
    EXPECT_EQ(Sound(h), nullptr);
    // The slots are static, so they are put back for the tests that follow.
    SceneSound::Reset();
}

TEST_F(SoundManagerTest, GroupVolumeAndMuteReachEverySoundOfTheGroup) {
    const std::uint32_t a = Play(20, eSG_Env, true, 0.5f), b = Play(20, eSG_Env, true, 0.8f);
    const std::uint32_t ui = Play(20, eSG_UI, true, 1.0f);
    Deliver();
    mgr().SetGroupVolumn(eSG_Env, 0.5f);
    // A voice plays at its own volume times that of its group: 0.5 * 0.5 = 0.25 and 0.8 * 0.5 =
    // 0.4.
    EXPECT_FLOAT_EQ(Source(a)->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(Source(b)->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(Source(ui)->Volume(), 1.0f);
    mgr().SetGroupMute(eSG_Env, true);
    EXPECT_TRUE(Source(a)->Mute());
    // A voice is silent while either its own mute or the group's is set. Setting this one during
    // the group mute shows that lifting the latter does not clear it.
    Sound(b)->SetMute(true);
    mgr().SetGroupMute(eSG_Env, false);
    EXPECT_FALSE(Source(a)->Mute());
    EXPECT_TRUE(Source(b)->Mute()) << "its own mute stays";
    EXPECT_EQ(mgr().GetGroupVolumn(eSG_Max), 0.0f);
}

TEST_F(SoundManagerTest, TheMasterSwitchIsStoredAsTrueOrFalse) {
    const std::filesystem::path file = stage::KeyValueStore::GetInstance().File();
    // A second store opened on the same file reads what was really written, not what the live
    // store holds in memory.
    EXPECT_EQ(stage::KeyValueStore(file).GetString("Sound"), "True") << "created on the first start";
    // The argument is the reverse of the stored text: true closes the sound and is saved as False.
    mgr().SetSoundSwitch(true);
    EXPECT_TRUE(mgr().IsCloseBgMusic());
    EXPECT_TRUE(mgr().GetGroupMute(eSG_BG));
    EXPECT_EQ(stage::KeyValueStore(file).GetString("Sound"), "False");
    mgr().SetSoundSwitch(false);
    EXPECT_EQ(stage::KeyValueStore(file).GetString("Sound"), "True");
    EXPECT_FALSE(mgr().IsCloseMusic());
    // Closing by the master switch also closes both separate switches, but opening it again leaves
    // them closed.
    EXPECT_TRUE(mgr().IsCloseBgMusic()) << "until its own setter is written";
    EXPECT_TRUE(mgr().IsCloseSoundEffect());

    stage::KeyValueStore::GetInstance().SetString("Sound", "False");
    // A second service object on the same store stands for the next start of the program and picks
    // up the closed state in InitModule.
    SoundManager next;
    next.InitModule();
    EXPECT_TRUE(next.IsCloseMusic());
    EXPECT_TRUE(next.IsCloseSoundEffect());
}

class MixerTest : public SoundManagerTest {
protected:
    void SetUp() override {
        SoundManagerTest::SetUp();
        stage::SceneNode* node = stage::World::GetInstance().CreateNode("mixers");
        bus = node->AddComponent<stage::MixBus>();
        ASSERT_TRUE(bus->Load(nlohmann::json::parse(R"({"format": "stage.mixer/1",
            "groups": {"name": "Master", "children": [{"name": "UI", "children": [{"name": "Click"}]},
                                                     {"name": "Bg"}, {"name": "UI2"}]},
            "snapshots": ["Normal", "Mute", "OnlyMusic", "OnlySound"]})")));
        mixer = node->AddComponent<AudioMixerManager>();
        const char* names[] = {"Normal", "Mute", "OnlyMusic", "OnlySound"};
        // The position in MainMixerSnaps is the state number: 0 Normal, 1 Mute, 2 OnlyMusic, 3
        // OnlySound. State 4 is left without a snapshot, which a later test relies on.
        for (int i = 0; i < 4; ++i)
            mixer->MainMixerSnaps[static_cast<std::size_t>(i)] = {stage::ComponentRef<stage::MixBus>(bus), names[i],
                                                                  0.5f};
        mixer->UIMixer = stage::ComponentRef<stage::MixBus>(bus);
        // OnStart is called by hand, once the snapshots and the UI mixer are in place.
        mixer->OnStart();
    }
    stage::MixBus* bus = nullptr;
    AudioMixerManager* mixer = nullptr;
};

TEST_F(MixerTest, TheTwoSwitchesChooseTheMainState) {
    struct Case {
        bool musicOff, effectsOff;
        std::int32_t state;
        const char* snapshot;
    };
    for (const Case& c : {Case{true, true, 1, "Mute"}, Case{true, false, 3, "OnlySound"},
                          Case{false, true, 2, "OnlyMusic"}, Case{false, false, 0, "Normal"}}) {
        mgr().IsCloseBgMusic(c.musicOff);
        mgr().IsCloseSoundEffect(c.effectsOff);
        EXPECT_EQ(mixer->m_CurMainState, c.state) << c.musicOff << c.effectsOff;
        EXPECT_EQ(bus->CurrentSnapshot(), c.snapshot);
    }
    // From state 0, closing the effects gives 2, closing the music as well gives 1, and reopening
    // the music gives 2 again. The restore state is the one left last, so it ends at 1.
    mgr().IsCloseSoundEffect(true);
    EXPECT_EQ(mixer->m_CurMainState, 2);
    mgr().IsCloseBgMusic(true);
    EXPECT_EQ(mixer->m_CurMainState, 1);
    mgr().IsCloseBgMusic(false);
    EXPECT_EQ(mixer->m_CurMainState, 2);
    EXPECT_EQ(mixer->m_RestoreMainState, 1);
}

TEST_F(MixerTest, TransitionsSkipTheCurrentStateAndMissingSnapshotsAndRestoreGoesBack) {
    mixer->TransMainSnap(3);
    mixer->TransMainSnap(3);
    // Had the repeated request counted as a change, the restore state would have become 3 and
    // going back would lead nowhere.
    EXPECT_EQ(mixer->m_RestoreMainState, 0) << "the current state changes nothing";
    mixer->TransMainSnap(4);
    EXPECT_EQ(mixer->m_CurMainState, 3) << "no snapshot for eState_Decrease";
    mixer->TransMainSnap(9);
    EXPECT_EQ(mixer->m_CurMainState, 3) << "past the list";
    mixer->RestoreMainSnap();
    EXPECT_EQ(mixer->m_CurMainState, 0);
    EXPECT_EQ(bus->CurrentSnapshot(), "Normal");
}

TEST_F(MixerTest, ASoundOutputsToTheMatchingGroupAtItsSlot) {
    // The two UI sounds get slots 0 and 1, which pick the first and second matching group of the
    // UI mixer.
    const std::uint32_t a = Play(20, eSG_UI, true), b = Play(20, eSG_UI, true), bg = Play(20, eSG_BG, true);
    Deliver();
    EXPECT_EQ(Source(a)->OutputGroup(), "Master/UI");
    EXPECT_EQ(Source(b)->OutputGroup(), "Master/UI/Click");
    EXPECT_EQ(Source(bg)->OutputGroup(), "") << "no Bg mixer is set";
    Sound(a)->SetAudioMixerGroupSlot(5);
    Sound(a)->SetAudioMixGroup();
    EXPECT_EQ(Source(a)->OutputGroup(), "Master/UI") << "past the count: unchanged";
}

}  // namespace
