#pragma once
// The screens' small animation callbacks, reached by name from the finish
// lists of play-animation widgets and typewriter effects (and from stored UI
// data): each closes or switches its screen, or forwards the notification
// to the controller that waits for it. The closing ones act only while the
// screen's close flag (HeroData) is set, and clear it. The method names are
// the interface and are kept exactly. Main thread only.

#include "Stage/core/MethodTable.h"
#include "Stage/scene/NodeComponent.h"

class HeroAnim : public stage::CopyableComponent<HeroAnim> {
public:
    static constexpr const char* kCloseHeroHead = "CloseHeroHead";
    static constexpr const char* kCloseEquipIntensify = "CloseEquipIntensify";
    static constexpr const char* kCloseHeroEquip = "CloseHeroEquip";
    static constexpr const char* kCloseShop = "CloseShop";
    static constexpr const char* kCloseTaskPool = "CloseTaskPool";
    static constexpr const char* kCloseAchievement = "CloseAchievement";
    static constexpr const char* kCloseAdventure = "CloseAdventure";
    static constexpr const char* kCloseMarket = "CloseMarket";
    static constexpr const char* kCloseWineHouse = "CloseWineHouse";
    static constexpr const char* kFishAnimCallBack = "FishAnimCallBack";
    static constexpr const char* kEndFishAnimCallBack = "EndFishAnimCallBack";
    static constexpr const char* kGrowOpeCallBack = "GrowOpeCallBack";
    static constexpr const char* kCloseSleepCallBack = "CloseSleepCallBack";
    static constexpr const char* kCloseDoneBattle = "CloseDoneBattle";
    static constexpr const char* kOnWriterEnd = "OnWriterEnd";
    static constexpr const char* kOnNpcAsk_End = "OnNpcAsk_End";
    static constexpr const char* kOnDuBoAnim_End = "OnDuBoAnim_End";
    static constexpr const char* kCookSuccAnimCallBack = "CookSuccAnimCallBack";

    // The roster closed (its flag, and not while the detail screen is in
    // front): back to the HUD of the game state, detail screen hidden,
    // money bar shown.
    void CloseHeroHead();
    // An animation of the item tips' intensify panel ended: when it was the
    // closing one (the close flag), the flag clears and the tips screen hides.
    void CloseEquipIntensify();
    void CloseHeroEquip();
    // The shop closed: only hidden while the tavern scene is shown, else
    // switched to the town HUD.
    void CloseShop();
    void CloseTaskPool();
    void CloseAchievement();
    void CloseAdventure() {}
    void CloseMarket() {}
    void CloseWineHouse();
    void FishAnimCallBack();
    void EndFishAnimCallBack();
    void GrowOpeCallBack();
    // The rest animation ended: the rest screen is hidden.
    void CloseSleepCallBack();
    void CloseDoneBattle();
    void OnWriterEnd();
    void OnNpcAsk_End();
    void OnDuBoAnim_End();
    void CookSuccAnimCallBack();

    // The hero screens' close flag of the intensify panel: set while its
    // closing animation plays.
    static bool IsCloseEquipIntensify() { return s_bCloseEquipIntensify; }
    static void IsCloseEquipIntensify(bool b) { s_bCloseEquipIntensify = b; }

protected:
    void RegisterMethods(stage::MethodTable& t) override;

private:
    static inline bool s_bCloseEquipIntensify = false;
};
