#pragma once
// The game's answers to the item cell: the main role's bag and money. The
// custom skills keep the base's answer until the custom-skill manager
// exists; the coloured names are the shared helper's, as in the base.

#include "Tervalo/UI/UICommonHost.h"

class GameUICommonHost : public UICommonHost {
public:
    const CPack* GetBag() override;
    std::int32_t GetMaterial(std::int32_t nItemID) override;
};
