#pragma once
// The game's answers to the quests: the main hero's level, sect and sect
// contribution, its genius share of sect points and the quest experience
// are the roster's, the fight speed the main role's host's. The hero
// skills and hero rewards, the
// NPC manager, the guide, the NPC screens and the quest timers'
// screens belong to parts not built yet and keep the base's answers.

#include "Tervalo/Quests/QuestHost.h"

class GameQuestHost : public QuestHost {
public:
    bool HasMainHero() override;
    // The battle screen is shown.
    bool IsBattleScreenShown() override;
    std::int32_t MainHeroLevel() override;
    std::int32_t MainHeroSects() override;
    std::int32_t MainHeroSectOffer() override;
    float MainHeroGeniusPointsPer() override;
    void AddExp_Quest(std::int32_t nExp) override;
    void CheckTimeScale(bool bValue) override;
};
