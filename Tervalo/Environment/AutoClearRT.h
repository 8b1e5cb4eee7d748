#pragma once
// On the fog camera: it clears to its background colour until its first
// rendered frame and then keeps its picture (depth-only clearing), so what
// the reveal shapes clear accumulates; unless NoClearAfterStart is set. Its
// after-render hook is where the reveal shapes draw.
//
// Settings: NoClearAfterStart.

#include "Stage/scene/NodeComponent.h"

class AutoClearRT : public stage::CopyableComponent<AutoClearRT> {
public:
    bool NoClearAfterStart = false;

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnCreated() override;
    void OnAfterRender() override;

private:
    bool m_bRendered = false;
};
