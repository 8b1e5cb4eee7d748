#pragma once
// The game's answers that the meridian page, the learn-meridian screen and
// the hero equipment screen give: the learn screen's choice cleared after a
// learnt meridian, the photo's swipe that redraws the meridian page, and
// the equipment replies' handlers.

#include "Tervalo/Heroes/HeroScreenHooks.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"

class GameLearnJingMaiHooks : public LearnJingMaiHooks {
public:
    void Clear() override;
};

class GameTouchMoveHost : public TouchMoveHost {
public:
    bool IsHeroDetailShown() override;
    void OnChangePage(bool bLeft) override;
};

namespace gameherodevelopment {
// Installs both hosts and the equipment replies.
void Install();
}  // namespace gameherodevelopment
