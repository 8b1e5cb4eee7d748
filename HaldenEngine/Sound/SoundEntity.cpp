/*
 * Keeps one sound's volume, mute and loop settings and pushes them to the voice on its model. The
 * model may arrive after the setters have run, so they store their value first, and
 * LoadGameObjectByRes sends the stored values once the object exists. Loading, destruction and the
 * end of looping also wake the manager's sweep.
 */
#include "HaldenEngine/Sound/SoundEntity.h"

#include "HaldenEngine/Sound/AudioMixerManager.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/audio/SoundVoice.h"
#include "Stage/scene/SceneNode.h"

SoundEntity::SoundEntity(std::uint32_t Handle, EntityInitNotify notify, std::shared_ptr<EntityBaseInfo> entityInfo)
    : DynamicEntity(Handle, std::move(notify), eSoundEntity, std::move(entityInfo)) {}

stage::SoundVoice* SoundEntity::GetSource() const {
    stage::SceneNode* obj = m_Object.Get();
    return obj != nullptr ? obj->GetComponent<stage::SoundVoice>() : nullptr;
}

stage::Vector3 SoundEntity::GetBindPos(const std::string&) {
    if (stage::SceneNode* obj = m_Object.Get()) return obj->GetPlacement().WorldPosition();
    return m_EntityBaseInfo ? m_EntityBaseInfo->m_vPos : stage::Vector3{0.0f, 0.0f, 0.0f};
}

void SoundEntity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    DynamicEntity::LoadGameObjectByRes(res);
    // A sound waiting for its object counted as playing: the sweep looks again.
    SoundManager::WakeMadeSweep();
    if (m_Object.Get() == nullptr) return;
    SetLayer(kSoundLayer);
    SetMute(m_bMute);
    SetVolumn(m_fValue);
    SetLoop(m_bLoop);
    SetAudioMixGroup();
}

void SoundEntity::SetMute(bool bMute) {
    m_bMute = bMute;
    if (stage::SoundVoice* source = GetSource())
        source->SetMute(m_bMute || SoundManager::GetInstance().GetGroupMute(eSG));
}

// The stored value stays free of the group's factor, so the product can be rebuilt when the group
// changes: own 0.5 in a group at 0.8 gives the voice 0.4.
void SoundEntity::SetVolumn(float fValue) {
    m_fValue = fValue;
    if (stage::SoundVoice* source = GetSource())
        source->SetVolume(m_fValue * SoundManager::GetInstance().GetGroupVolumn(eSG));
}

void SoundEntity::OnDestroy() {
    SoundManager::WakeMadeSweep();
    DynamicEntity::OnDestroy();
}

void SoundEntity::SetLoop(bool bLoop) {
    // A sound that stops looping may end: the sweep watches it again.
    if (m_bLoop && !bLoop) SoundManager::WakeMadeSweep();
    m_bLoop = bLoop;
    if (stage::SoundVoice* source = GetSource()) source->SetLoop(m_bLoop);
}

void SoundEntity::SetAudioMixGroup() {
    stage::SoundVoice* source = GetSource();
    if (source == nullptr) return;
    // A slot without a mixer group leaves the voice's output as it was.
    if (auto group = AudioMixerManager::MixerGroupAt(eSG, m_iAudioMixSlot)) source->SetOutputGroup(*group);
}

// Sets looping on the voice alone; m_bLoop, which IsLoop reports and a later load applies, keeps
// its value.
bool SoundEntity::Play(bool bLoop) {
    stage::SoundVoice* source = GetSource();
    if (source == nullptr) return false;
    source->SetLoop(bLoop);
    source->Play();
    return true;
}

bool SoundEntity::Stop() {
    stage::SoundVoice* source = GetSource();
    if (source == nullptr) return false;
    source->Stop();
    return true;
}

bool SoundEntity::IsPlaying() const {
    const stage::SoundVoice* source = GetSource();
    // A missing voice counts as playing, or the sweep would stop a non-looping sound before its
    // model had arrived.
    return source == nullptr || source->IsPlaying();
}

float SoundEntity::GetSoundLength() const {
    const stage::SoundVoice* source = GetSource();
    return source != nullptr ? source->ClipInfo().length.value_or(0.0f) : 0.0f;
}
