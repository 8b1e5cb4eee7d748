#pragma once
// The roster's small animation callbacks, reached by name from screen
// animations' finish lists. It starts with the rest screen's end.

#include "Stage/core/MethodTable.h"
#include "Stage/scene/NodeComponent.h"

class HeroAnim : public stage::CopyableComponent<HeroAnim> {
public:
    static constexpr const char* kCloseSleepCallBack = "CloseSleepCallBack";
    static constexpr const char* kCloseEquipIntensify = "CloseEquipIntensify";
    static constexpr const char* kOnNpcAsk_End = "OnNpcAsk_End";
    static constexpr const char* kOnDuBoAnim_End = "OnDuBoAnim_End";
    static constexpr const char* kOnWriterEnd = "OnWriterEnd";

    // The rest animation ended: the rest screen is hidden.
    void CloseSleepCallBack();
    // An animation of the item tips' intensify panel ended: when it was the
    // closing one (the close flag), the flag clears and the tips screen hides.
    void CloseEquipIntensify();
    // The NPC ask screen's greeting was typed out, and its dice stopped rolling.
    void OnNpcAsk_End();
    void OnDuBoAnim_End();
    // The NPC dialogue's line was typed out.
    void OnWriterEnd();

    // The hero screens' close flag of the intensify panel: set while its
    // closing animation plays.
    static bool IsCloseEquipIntensify() { return s_bCloseEquipIntensify; }
    static void IsCloseEquipIntensify(bool b) { s_bCloseEquipIntensify = b; }

protected:
    void RegisterMethods(stage::MethodTable& t) override;

private:
    static inline bool s_bCloseEquipIntensify = false;
};
