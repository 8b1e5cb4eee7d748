#pragma once
// The game's answer to the cart data and messages: the creation screen's two
// panels, the escort map's detail panel and its speed-up animation.

#include "Tervalo/World/CartHost.h"

class GameCartHost : public CartHost {
public:
    void ShowCreate(bool bShow) override;
    void ShowLook(bool bShow) override;
    bool IsCreateVisible() override;
    void SetCartShowVisable(bool bShow) override;
    void StartPlayAddSpeedAnim() override;
};
