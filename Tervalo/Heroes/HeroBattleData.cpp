/*
 * Opens the battle formation screen and later leads back to where it came from. SetCurOpenType
 * stores the origin and shows the screen, and CloseHeroBattle reads the stored origin, so the two
 * switches must match case by case.
 */
#include "Tervalo/Heroes/HeroBattleData.h"

#include <memory>

#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/UI/Logic.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// The holder is built on first use, so it doesn't depend on the order of static initialisation.
std::unique_ptr<HeroBattleData>& Holder() {
    static std::unique_ptr<HeroBattleData> holder;
    return holder;
}

}  // namespace

HeroBattleData& HeroBattleData::GetInstance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<HeroBattleData>();
        ResetRegistry::Register(&HeroBattleData::ResetInstance);
    }
    return *holder;
}

void HeroBattleData::ResetInstance() { Holder().reset(); }

void HeroBattleData::SetCurOpenType(eOpenType_HeroBattle e) {
    m_eCurOpenType = e;
    switch (e) {
        case eType_FromSearch:
            herocell::SwitchScreen(eUI_HeroSearch, eUI_HeroBattle);
            break;
        case eType_FromProbe:
            herocell::SwitchScreen(eUI_MainProbe, eUI_HeroBattle);
            break;
        default:
            // The screen is only shown here, without replacing another; nothing happens if it
            // isn't loaded.
            if (Logic* screen = Logic::FindLogicModule(eUI_HeroBattle)) screen->SetVisible(true);
            break;
    }
}

void HeroBattleData::CloseHeroBattle() {
    switch (m_eCurOpenType) {
        case eType_FromSearch:
            herocell::SwitchScreen(eUI_HeroBattle, eUI_HeroSearch);
            break;
        case eType_FromProbe:
            herocell::SwitchScreen(eUI_HeroBattle, eUI_MainProbe);
            break;
        default:
            herocell::SwitchScreen(eUI_HeroBattle, eUI_GameMain);
            break;
    }
}
