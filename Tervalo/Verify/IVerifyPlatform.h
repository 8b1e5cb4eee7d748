#pragma once
// What the verification puzzles need of the platform and of the sound
// manager: the publisher SDK's action information, the two sound switches,
// the vibration and its permission. The game installs its answers
// (HostSlot<IVerifyPlatform>::Set); this base is the editor's: no action
// information, music and effects on, no vibration permission.

#include <string>

class IVerifyPlatform {
public:
    virtual ~IVerifyPlatform() = default;
    // FennicSdk.GetActiveInfo.
    virtual bool GetActiveInfo() { return false; }
    // SoundManager.IsCloseBgMusic / IsCloseSoundEffect and their setters.
    virtual bool IsCloseBgMusic() { return m_bCloseBgMusic; }
    virtual bool IsCloseSoundEffect() { return m_bCloseSoundEffect; }
    virtual void SetCloseBgMusic(bool bClose) { m_bCloseBgMusic = bClose; }
    virtual void SetCloseSoundEffect(bool bClose) { m_bCloseSoundEffect = bClose; }
    // The Android permission of that name is granted; asking shows the
    // platform's dialog.
    virtual bool HasPermission(const std::string& /*strName*/) { return false; }
    virtual void RequestPermission(const std::string& /*strName*/) {}
    virtual void Vibrate() {}
    // GameLogicManager.PlaySound of a sound-table row.
    virtual void PlaySound(int /*nSoundId*/, float /*fVolume*/, bool /*bLoop*/) {}

private:
    bool m_bCloseBgMusic = false;
    bool m_bCloseSoundEffect = false;
};
