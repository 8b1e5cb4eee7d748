#pragma once
// The game's answers that the skill screens give the hero replies: the
// breakthrough screen hidden by a successful start reply, the star screen's
// success panel after a raise and the bowl's result after a quality raise or
// a make; and the draw screen's page that the secret hub sets. The screens the
// skills page opens are GameHeroSkillScreensHost's.

#include <cstdint>

#include "Tervalo/Heroes/HeroScreenHooks.h"
#include "Tervalo/Skills/SecretScreensHost.h"

class GameTuPoHooks : public TuPoHooks {
public:
    void SetVisible(bool bShow) override;
};

class GameLevelUpSkillStarHooks : public LevelUpSkillStarHooks {
public:
    void AckSkillLvUpSucc(std::int64_t lHeroOnlyID, std::int64_t lSkillID) override;
};

class GameLevelUpSkillQualityHooks : public LevelUpSkillQualityHooks {
public:
    void AckSkillQualityLvUp(std::int64_t lSkillOnlyID) override;
    void AckEventSpeItemMake(std::int64_t lAddOnlyID) override;
};

class GameSecretScreensHost : public SecretScreensHost {
public:
    void SetTenConShowType(std::int32_t nType) override;
};

namespace gameskillscreens {
// Installs the hosts and the forget and custom-skill replies' handlers.
void Install();
}  // namespace gameskillscreens
