#pragma once
// The game's answers to the item cell: the main role's bag and money, and
// the custom-skill manager's records; the coloured names are the shared
// helper's, as in the base.

#include "Tervalo/UI/UICommonHost.h"

class GameUICommonHost : public UICommonHost {
public:
    const CPack* GetBag() override;
    std::int32_t GetMaterial(std::int32_t nItemID) override;
    const CCustomSkill* GetCustomSkill(std::int64_t lOnlyID) override;
};
