#pragma once
// The hook of the purchase bridge's deferred set-up: once the player has
// accepted the user agreement it starts the crash reporter, then the
// game-platform SDK, so the platform login finds its SDK ready. The bridge's
// row reaches the component of the moment (none: nothing). Main thread only.

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

class ByteDanceAds : public stage::CopyableComponent<ByteDanceAds> {
public:
    bool bCanInit = false;

    // Fills PurchaseRows.initByteDanceAds (GameComposition::Install).
    static void Install();
    void OnCreated() override;
    // The crash reporter's Init, the game-platform SDK's InitTapSdk, then
    // bCanInit; a component that is missing is skipped (logged).
    void DoAllInit();

private:
    static inline stage::ComponentRef<ByteDanceAds> s_current;
};
