#pragma once
// A playing sound: an entity whose model carries an audio source. Its own
// volume and mute combine with its group's (volume multiplied, mute of its
// own or else the group's); its model is on layer 22 and routed to the
// mixer group of its sound group at its slot.

#include <cstdint>
#include <memory>
#include <string>

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Sound/SoundGroup.h"

namespace stage {
class SoundVoice;
}

class SoundEntity : public DynamicEntity {
public:
    static constexpr std::int32_t kSoundLayer = 22;

    SoundEntity(std::uint32_t Handle, EntityInitNotify notify, std::shared_ptr<EntityBaseInfo> entityInfo);

    stage::Vector3 GetBindPos(const std::string& boneName) override;
    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override;
    // Its handle leaves the entity tables: the service's sweep drops it.
    void OnDestroy() override;

    void SetMute(bool bMute);
    void SetVolumn(float fValue);
    void SetLoop(bool bLoop);
    bool GetMute() const { return m_bMute; }
    float GetVolumn() const { return m_fValue; }
    bool GetLoop() const { return m_bLoop; }
    bool IsLoop() const { return m_bLoop; }
    void SetAudioMixerGroupSlot(std::int32_t iSlot) { m_iAudioMixSlot = iSlot; }
    std::int32_t GetAudioMixerGroupSlot() const { return m_iAudioMixSlot; }
    void SetAudioMixGroup();
    bool Play(bool bLoop);
    bool Stop();
    // True while the object or its source is not there yet.
    bool IsPlaying() const;
    // The animation clip query stays reachable beside the sound's own.
    using DynamicEntity::IsPlaying;
    float GetSoundLength() const;
    stage::SoundVoice* GetSource() const;

    std::int32_t m_iAudioMixSlot = 0;
    float m_fValue = 1.0f;
    bool m_bLoop = false;
    bool m_bMute = false;
    SoundGroup eSG = eSG_BG;
};
