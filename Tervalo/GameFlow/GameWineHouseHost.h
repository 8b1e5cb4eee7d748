#pragma once
// The roster's answers to the wine house: the tavern slots, their standing
// places and the hiring, and the shop's buy panel on the tavern's goods. The
// hero detail screen keeps its base answer until it answers here.

#include "Tervalo/Town/WineHouseHost.h"

class GameWineHouseHost : public WineHouseHost {
public:
    void SetShopRandHero(const std::vector<S_Hero>& heroes) override;
    void AckRecruitHero(std::int64_t lOnlyID) override;
    void TryHeroRecruit(std::int32_t nSlot, RecruitCallBack callBack) override;
    bool HaveGoodShopHero() override;
    void RandShopHeroPos() override;
    std::int32_t GetShopHeroPos(std::int32_t nSlot) override;
    std::int32_t GetWineHouseHeroCount() override;
    void ShowShopByItem(const CShopPair& row) override;
};
