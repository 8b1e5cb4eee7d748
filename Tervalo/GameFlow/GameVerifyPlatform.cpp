/*
 * Connects the verification puzzles to the SDK, the sound manager and the device services, with no
 * state of its own. Switches and permissions are read afresh on each call.
 */
#include "Tervalo/GameFlow/GameVerifyPlatform.h"

#include "HaldenEngine/Resource/ResourceLoadedCallBack.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/device/Permissions.h"
#include "Stage/device/Vibrator.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Platform/FennicSdk.h"

bool GameVerifyPlatform::GetActiveInfo() { return FennicSdk::GetActiveInfo(); }

bool GameVerifyPlatform::IsCloseBgMusic() { return SoundManager::GetInstance().IsCloseBgMusic(); }

bool GameVerifyPlatform::IsCloseSoundEffect() { return SoundManager::GetInstance().IsCloseSoundEffect(); }

// The manager uses one name for both directions: with an argument IsCloseBgMusic sets the switch,
// without one it reads it.
void GameVerifyPlatform::SetCloseBgMusic(bool bClose) { SoundManager::GetInstance().IsCloseBgMusic(bClose); }

void GameVerifyPlatform::SetCloseSoundEffect(bool bClose) { SoundManager::GetInstance().IsCloseSoundEffect(bClose); }

bool GameVerifyPlatform::HasPermission(const std::string& strName) { return stage::Permissions::GetInstance().Has(strName); }

void GameVerifyPlatform::RequestPermission(const std::string& strName) { stage::Permissions::GetInstance().Request(strName); }

void GameVerifyPlatform::Vibrate() { stage::Vibrator::GetInstance().Vibrate(); }

void GameVerifyPlatform::PlaySound(int nSoundId, float fVolume, bool bLoop) {
    // Loop and volume change places here. A bool and a float convert silently, so a wrong order
    // would still compile.
    GameSound::PlaySound(nSoundId, ResourceLoadedCallBack(), bLoop, fVolume);
}
