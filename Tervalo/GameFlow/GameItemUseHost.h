#pragma once
// The game's answers to the item tips' use of an item: a book opens the
// life-skill screen's reading page (LiveSkillLogic); the hero's pill record
// and the hero equipment rows of the forging page.

#include <cstdint>
#include <memory>

#include "Tervalo/Items/ItemInfoTipsHost.h"

class GameItemUseHost : public ItemUseHost {
public:
    void ShowReadingPage(std::int32_t nBookID) override;
    std::int32_t GetDanYaoUseCount(const CHero& hero, const CItemPair& row) override;
    void FillEquipRow(stage::SceneNode& row, const std::shared_ptr<CCharItem>& item) override;
    void SetEquipRowPicked(stage::SceneNode& row, bool bPicked) override;
};
