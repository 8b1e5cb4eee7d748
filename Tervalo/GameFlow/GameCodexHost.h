#pragma once
// The game's answer to what the codex screen asks of the common hero panel:
// a codex hero opens the panel's table form. The skill secret sale and the
// skill relation texts keep the base answers until their parts land.

#include "Tervalo/Items/CodexHost.h"

class GameCodexHost : public CodexHost {
public:
    void ShowHeroInfo(std::int32_t nHeroID) override;
};
