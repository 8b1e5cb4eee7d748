#pragma once
// The quick level-up with an experience item: request 20 (hero, item) under
// the shared request lock, and reply 1020 with the hero's new level and
// experience, applied through HeroQuickLvUpData and announced with a tip.
// Nothing in the game sends the request yet; the reply is handled whenever
// it comes. The lock is released on every reply. Main thread only.

#include <cstdint>
#include <string>

#include "TervaloUtil/Tables/eString_EnumType.h"

class CHero;
class MSG_S_C_AckAddHeroExp;

class HeroQuickLvUpData {
public:
    static HeroQuickLvUpData& GetInstance();
    static void ResetInstance();

    // Sets the level, then the experience; a level rise runs the roster's
    // level-change work. Every change marks the screens for a redraw. Whether
    // the level rose; false for no hero.
    bool HeroQuickLvUp(CHero* pHero, std::int32_t nLevel, std::int64_t nExp);

    std::int32_t CurSelItemID() const { return m_nCurSelItemID; }
    void CurSelItemID(std::int32_t v) { m_nCurSelItemID = v; }

private:
    std::int32_t m_nCurSelItemID = 0;
};

class HeroQuickLvUpNet {
public:
    static HeroQuickLvUpNet& Instance();
    // Tests only: a fresh object, its reply handler unregistered.
    static void ResetInstance();
    static void Install();

    static std::int32_t ResultTip(std::int32_t nResult);
    // The gain's tip: the hero's name in its quality colour, then text 178.
    static std::string GainTip(const CHero& hero, std::int32_t nGetExp);

    bool ReqHeroQuickLvUp(std::int64_t lHeroOnlyID, std::int32_t nItemID);
    bool ProcessMsg(MSG_S_C_AckAddHeroExp& msg);
    void AckHeroQuickLvUp(const MSG_S_C_AckAddHeroExp& msg);
};
