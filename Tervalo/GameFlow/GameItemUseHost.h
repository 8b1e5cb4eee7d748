#pragma once
// The game's answers to the item tips' use of an item: a book opens the
// life-skill screen's reading page (LiveSkillLogic). The hero's pill record
// and the hero equipment rows keep the base's answers until they land.

#include "Tervalo/Items/ItemInfoTipsHost.h"

class GameItemUseHost : public ItemUseHost {
public:
    void ShowReadingPage(std::int32_t nBookID) override;
};
