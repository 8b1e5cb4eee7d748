#pragma once
// Where the battle formation screen was opened from, and the way back
// there. One object, made on first use. Main thread only.

#include <cstdint>

enum eOpenType_HeroBattle : std::int32_t {
    eType_None = 0,
    eType_FromBigMap = 1,
    eType_FromProbe = 2,
    eType_FromSearch = 3,
};

class HeroBattleData {
public:
    static HeroBattleData& GetInstance();
    // Tests only: a fresh object.
    static void ResetInstance();

    eOpenType_HeroBattle CurOpenType() const { return m_eCurOpenType; }
    void CurOpenType(eOpenType_HeroBattle e) { m_eCurOpenType = e; }

    // Stores how the screen opens and opens it: from the hero search or the
    // exploration screen it takes that screen's place, otherwise it shows
    // over the current screens.
    void SetCurOpenType(eOpenType_HeroBattle e);
    // Back to the screen it was opened from (the main screen for any other).
    void CloseHeroBattle();

private:
    eOpenType_HeroBattle m_eCurOpenType = eType_None;
};
