#pragma once
// The game's answer to what the codex screen asks of the common hero panel:
// a codex hero opens the panel's table form; a secret's sale goes to the
// skill secret requests. The skill relation texts keep the base answer
// until their part lands.

#include "Tervalo/Items/CodexHost.h"

class GameCodexHost : public CodexHost {
public:
    void ShowHeroInfo(std::int32_t nHeroID) override;
    void ReqSellSecret(std::int32_t nSecretID, std::int32_t nCount) override;
};
