#pragma once
// The holder of a random map event: a material exchange (an item the player
// gives, an item the player gets), a hero the player may gain and an info
// text, with whether an event runs and whether its screen may open (the main
// town HUD allows that only while the HUD is hidden). Registered under
// "GameRandEventMgr" with auto-update on; its frame hooks are the base's
// empty ones, so no pass visits it, and nothing in the game fills the event
// fields yet.

#include <cstdint>
#include <memory>
#include <string>

#include "Tervalo/Heroes/CHero.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class GameRandEventMgr : public Singleton, public InstanceHolder<GameRandEventMgr> {
public:
    static constexpr float m_fDefineTime = 300.0f;

    GameRandEventMgr() : Singleton(true) {}

    void Update() {}

    bool Run() const { return m_bRun; }
    void Run(bool b) { m_bRun = b; }
    bool OpenUI() const { return m_bOpenUI; }
    void OpenUI(bool b) { m_bOpenUI = b; }
    std::int32_t NeedMaterialItemID() const { return m_nNeedMaterialItemID; }
    std::int32_t NeedMaterialCount() const { return m_nNeedMaterialCount; }
    std::int32_t GetMaterialItemID() const { return m_nGetMaterialItemID; }
    std::int32_t GetMaterialCount() const { return m_nGetMaterialCount; }
    const CHero* GetHero() const { return m_GetHero.get(); }
    const std::string& Info() const { return m_strInfo; }
    // Always empty.
    std::string GetInfo() const { return {}; }

    // The item ids and counts to 0, a present hero to a blank one, the text
    // emptied; the two flags stay.
    void Clear();
    // The map's unlocked flag in the fog-of-war block; false without the
    // role, its data, the block or the map's record.
    static bool CheckOpenMapInfo(std::int32_t nMapID);

private:
    bool m_bRun = false;
    bool m_bOpenUI = false;
    std::int32_t m_nNeedMaterialItemID = 0;
    std::int32_t m_nNeedMaterialCount = 0;
    std::int32_t m_nGetMaterialItemID = 0;
    std::int32_t m_nGetMaterialCount = 0;
    std::unique_ptr<CHero> m_GetHero;
    std::string m_strInfo;
};
