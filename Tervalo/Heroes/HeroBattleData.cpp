#include "Tervalo/Heroes/HeroBattleData.h"

#include <memory>

#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicHost.h"

namespace {

std::unique_ptr<HeroBattleData>& Holder() {
    static std::unique_ptr<HeroBattleData> holder;
    return holder;
}

// The registry's screen switch: the source hides, the target shows; nothing
// unless both screens exist.
void ChangeTo(eAllUIs from, eAllUIs to) {
    LogicHost& host = Logic::Host();
    Logic* source = host.FindLogicModule(from);
    Logic* target = host.FindLogicModule(to);
    if (source == nullptr || target == nullptr) return;
    source->SetVisible(false);
    target->SetVisible(true);
}

}  // namespace

HeroBattleData& HeroBattleData::GetInstance() {
    auto& holder = Holder();
    if (!holder) holder = std::make_unique<HeroBattleData>();
    return *holder;
}

void HeroBattleData::ResetInstance() { Holder().reset(); }

void HeroBattleData::SetCurOpenType(eOpenType_HeroBattle e) {
    m_eCurOpenType = e;
    switch (e) {
        case eType_FromSearch:
            ChangeTo(eUI_HeroSearch, eUI_HeroBattle);
            break;
        case eType_FromProbe:
            ChangeTo(eUI_MainProbe, eUI_HeroBattle);
            break;
        default:
            if (Logic* screen = Logic::Host().FindLogicModule(eUI_HeroBattle)) screen->SetVisible(true);
            break;
    }
}

void HeroBattleData::CloseHeroBattle() {
    switch (m_eCurOpenType) {
        case eType_FromSearch:
            ChangeTo(eUI_HeroBattle, eUI_HeroSearch);
            break;
        case eType_FromProbe:
            ChangeTo(eUI_HeroBattle, eUI_MainProbe);
            break;
        default:
            ChangeTo(eUI_HeroBattle, eUI_GameMain);
            break;
    }
}
