#pragma once
// The game's answer to what the codex screen asks of the common hero panel:
// a codex hero opens the panel's table form; a secret's sale goes to the
// skill secret requests; a skill book's relation texts are the roster's.

#include "Tervalo/Items/CodexHost.h"

class GameCodexHost : public CodexHost {
public:
    void ShowHeroInfo(std::int32_t nHeroID) override;
    void ReqSellSecret(std::int32_t nSecretID, std::int32_t nCount) override;
    std::string GetSkillRelationInfo(std::int32_t nSkillID, bool bStrengthen) override;
};
