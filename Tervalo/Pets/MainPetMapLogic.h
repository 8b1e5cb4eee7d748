#pragma once
// The pet map's two screens: the entry dialog in the main town (screen 99),
// which shows the day's entry cost and the time to the daily reset and asks
// the server to enter, and the pet map's own screen (100), which shows the
// main hero, counts the day's searches, asks the server for a search spot,
// guides the player there with an arrow and sends the search.

#include <cstdint>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/MainPetMapUI.h"
#include "TervaloUtil/Screens/PetMapAskUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class GuildArrowCtrl;

class PetMapAskLogic : public Logic, public LogicInstance<PetMapAskLogic, eUI_PetMapAsk> {
public:
    static constexpr std::size_t kClockRow = 19;
    static constexpr std::int32_t eResetTaskID_PetMap = 44;
    static constexpr std::int32_t eRT_ResetTime_22 = 40;
    static constexpr std::int32_t kResetSeconds = 86400;
    static constexpr std::int32_t kFreeBagSlots = 8;

    PetMapAskLogic() : Logic(eUI_PetMapAsk) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    void Refresh();
    void RefreshOther();
    void RefreshMoney();
    void UpDateTime();
    void TryEnter();
    void Enter();

    const PetMapAskUI* View() const { return m_PetMapAskUI.Get(); }

private:
    stage::ComponentRef<PetMapAskUI> m_PetMapAskUI;
};

class MainPetMapLogic : public Logic, public LogicInstance<MainPetMapLogic, eUI_MainPetMap> {
public:
    static constexpr std::size_t kRedrawRow = 51;
    static constexpr std::int32_t kNameColourBase = 18;

    MainPetMapLogic() : Logic(eUI_MainPetMap) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override;

    void Refresh();
    void RefreshMainHero();
    void RefreshOther();
    void ShowMapTips();
    void TrySearch();
    void TryReturn();
    void AckTargetPos(float x, float z);
    void AckSearch();
    // Forgets the spot, hides the arrow and switches the found effect off.
    void Clear();
    // A flight elsewhere forgets the spot of the open screen
    // (LogicCommonNet::World().clearPetMap; start-up).
    static void InstallWorldAnswer();
    // The spot is within twice the monster radius of the main role.
    static bool IsNearSpot(float x, float z);

    const MainPetMapUI* View() const { return m_MainPetMapUI.Get(); }
    bool HasSpot() const;
    float SpotX() const { return m_fPosX; }
    float SpotZ() const { return m_fPosY; }

private:
    void CheckDistance();
    void ShowArrow(bool bShow);
    void SetFindEffect(bool bOn);

    stage::ComponentRef<MainPetMapUI> m_MainPetMapUI;
    float m_fPosX = 0.0f;
    float m_fPosY = 0.0f;
    stage::ComponentRef<GuildArrowCtrl> m_GuildArrow;
    // The arrow's object: the view's, or the screen's child of that name
    // when the view found none (it binds only shown nodes, and the arrow
    // may be hidden before this screen is set up).
    stage::NodeRef m_GuildArrowObj;
};
