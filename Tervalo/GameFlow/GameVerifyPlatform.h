#pragma once
// The game's answers to the verification puzzles: the publisher SDK's
// action information over the platform bridge, the sound manager's two
// switches, the device's permissions and vibration, and the hub's sounds.

#include "Tervalo/Verify/IVerifyPlatform.h"

class GameVerifyPlatform : public IVerifyPlatform {
public:
    bool GetActiveInfo() override;
    bool IsCloseBgMusic() override;
    bool IsCloseSoundEffect() override;
    void SetCloseBgMusic(bool bClose) override;
    void SetCloseSoundEffect(bool bClose) override;
    bool HasPermission(const std::string& strName) override;
    void RequestPermission(const std::string& strName) override;
    void Vibrate() override;
    void PlaySound(int nSoundId, float fVolume, bool bLoop) override;
};
