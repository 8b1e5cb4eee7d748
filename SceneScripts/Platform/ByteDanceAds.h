#pragma once
// The hook of the purchase bridge's deferred set-up: once the player has
// accepted the user agreement it starts the crash reporter, then the
// game-platform SDK, so the platform login finds its SDK ready. Registered
// with the purchase bridge when the component is created. Main thread only.

#include "Stage/scene/NodeComponent.h"

class ByteDanceAds : public stage::CopyableComponent<ByteDanceAds> {
public:
    bool bCanInit = false;

    void OnCreated() override;
    // The crash reporter's Init, the game-platform SDK's InitTapSdk, then
    // bCanInit; a component that is missing is skipped (logged).
    void DoAllInit();
};
