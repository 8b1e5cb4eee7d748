#pragma once
// The one service every sound of the game plays through ("SoundMgr"). Each
// sound is a sound entity in one of five groups; a group holds at most its
// limit of sounds (the oldest gives way), an effect resource at most four
// at once. The three switches (everything, music, effects) mute new sounds
// of their groups and move the mixer between its snapshots; the master
// switch is kept in the preference "Sound" ("True" when sound is on).
//
// The sets hold entity handles in the order the sounds started, so "the
// first the set yields" is the oldest; a handle whose entity is gone is
// dropped by the next sweep.

#include <cstdint>
#include <map>
#include <vector>

#include "HaldenEngine/Entity/EntityNotify.h"
#include "HaldenEngine/Sound/SoundGroup.h"
#include "HaldenEngine/Sound/SoundGroupConfig.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class SoundEntity;

class SoundManager : public Singleton, public InstanceHolder<SoundManager> {
public:
    static constexpr std::uint32_t kNoSound = 0xFFFFFFFF;
    static constexpr const char* kSoundPref = "Sound";
    using SoundSet = std::vector<std::uint32_t>;

    SoundManager() : Singleton(true) { s_made = this; }
    ~SoundManager() override {
        if (s_made == this) s_made = nullptr;
    }

    // Fills the scene's ambient-sound slots so its map sounds play here.
    static void InstallSceneSlots();

    void InitModule();
    void UnInitModule();
    std::uint32_t PlaySound(std::uint32_t uResID, SoundGroup eSG, EntityInitNotify notify = nullptr,
                            float fValue = 1.0f, bool bLoop = false);
    void StopSound(std::uint32_t uEntityID, bool bCache, bool bTransition);
    void StopSound(SoundGroup eSG);
    bool IsPlaying(std::uint32_t uID) const;

    void SetGroupVolumn(SoundGroup eSG, float fValue);
    float GetGroupVolumn(SoundGroup eSG) const;
    void SetGroupMute(SoundGroup eSG, bool bMute);
    bool GetGroupMute(SoundGroup eSG) const;
    bool IsGroupMute(SoundGroup eSG) const { return GetGroupMute(eSG); }

    void SetSoundSwitch(bool bClose);
    bool IsCloseMusic() const { return m_bCloseMusic; }
    void IsCloseMusic(bool bClose);
    bool IsCloseBgMusic() const { return m_bCloseBgMusic; }
    void IsCloseBgMusic(bool bClose);
    bool IsCloseSoundEffect() const { return m_bCloseSoundEffect; }
    void IsCloseSoundEffect(bool bClose);
    void UpdateSystemData(bool& bInitAllResOk, bool& bCloseMusic, std::int32_t nNecessaryCnt);

    // The sweep of finished sounds. It leaves the pass at the end of each
    // call, and comes back with whatever can end a sound (WakeSweep): a new
    // sound (PlaySound), one that stops looping, a sound entity whose object
    // arrives or that goes, the voice of a sound it saw playing stopping.
    void SingletonAfterUpdate(float fTime, float fDTime) override;
    void WakeSweep();
    // The same for the service if one is made: a sound entity going away
    // makes none.
    static void WakeMadeSweep() {
        if (s_made != nullptr) s_made->WakeSweep();
    }

    std::int32_t GroupCondition(SoundGroup eSG) const;
    const SoundSet* GroupSounds(SoundGroup eSG) const;
    const SoundSet* ResourceSounds(std::uint32_t uResID) const;

    std::int32_t nEffectMaxPlayCountAtSameTime = 3;
    std::int32_t nBgMaxPlayCount = 1;
    std::int32_t nSpeakMaxPlayCount = 1;
    std::int32_t nUIMaxPlayCount = 2;
    std::int32_t nEnvMaxPlayCount = 3;
    static inline std::int32_t m_iSkinBgMusicID = -1;

private:
    static SoundEntity* Find(std::uint32_t handle);
    // Takes the oldest sound of the set out of both sets and deletes it
    // without caching.
    void Evict(SoundSet& set);
    void Forget(std::uint32_t handle, SoundGroup eSG, std::uint32_t uResID);
    void MoveMixer();
    template <class Fn>
    void ForGroup(SoundGroup eSG, Fn&& fn);

    static inline SoundManager* s_made = nullptr;
    SoundSet ents;
    bool m_bCloseMusic = false;
    bool m_bCloseBgMusic = false;
    bool m_bCloseSoundEffect = false;
    std::map<SoundGroup, SoundGroupConfig> m_SoundConfigs;
    std::map<std::uint32_t, SoundSet> m_mapResSound;
    std::map<SoundGroup, SoundSet> m_GroupSound;
};
