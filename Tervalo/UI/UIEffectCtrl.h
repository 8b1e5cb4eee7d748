#pragma once
// A UI effect controller as the logic hub steps it: each frame it rescales
// its effect. The effects themselves come with the UI effects; a controller
// adds itself to the hub when it starts and removes itself when it ends.

class UIEffectCtrl {
public:
    virtual ~UIEffectCtrl() = default;
    virtual void UpdateEffectScale(float fTime) = 0;
};
