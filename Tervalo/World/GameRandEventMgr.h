#pragma once
// The random events of the world maps. So far the registry entry the frame
// passes visit in its place ("GameRandEventMgr") and whether its screen may
// open, which the main town HUD allows only while the HUD is hidden; the
// events come later.

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class GameRandEventMgr : public Singleton, public InstanceHolder<GameRandEventMgr> {
public:
    GameRandEventMgr() : Singleton(true) {}

    bool OpenUI() const { return m_bOpenUI; }
    void OpenUI(bool b) { m_bOpenUI = b; }

private:
    bool m_bOpenUI = false;
};
