#include "Tervalo/GameFlow/GameHeroDevelopmentHosts.h"

#include <memory>

#include "Tervalo/Heroes/HeroDetailJingMaiPage.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroEquipLogic.h"
#include "Tervalo/Heroes/LearnJingMaiLogic.h"
#include "Utilites/Core/HostSlot.h"

void GameLearnJingMaiHooks::Clear() {
    if (LearnJingMaiLogic* learn = LearnJingMaiLogic::GetInstance()) learn->Clear();
}

bool GameTouchMoveHost::IsHeroDetailShown() {
    HeroDetailLogic* detail = HeroDetailLogic::GetInstance();
    return detail != nullptr && detail->IsShow();
}

void GameTouchMoveHost::OnChangePage(bool bLeft) {
    if (HeroDetailJingMaiPage* page = HeroDetailJingMaiPage::Current()) page->OnChangePage(bLeft);
}

void gameherodevelopment::Install() {
    HostSlot<LearnJingMaiHooks>::Set(std::make_shared<GameLearnJingMaiHooks>());
    HostSlot<TouchMoveHost>::Set(std::make_shared<GameTouchMoveHost>());
    HeroEquipNet::Install();
}
