#pragma once
// The game's answers to the verified fight's manager: the roster's heroes,
// the running fight's end, the main screen's routine host and the
// diagnostic report.

#include "Tervalo/ServerFight/ServerFightMgrEx.h"

class GameServerFightHost : public ServerFightHost {
public:
    bool IsCartOrTournamentFight() override;
    // The fight messages' start request and request 328.
    bool IsReqBattle() override;
    void ReqFightVerify(bool bCall) override;
    bool HasMainRole() override;
    void ReportFightState(const std::string& text) override;
    void EndFight(bool bWin) override;
    Fight* RunningFight() override;
    std::optional<std::int32_t> GetHeroHP(std::int64_t lOnlyID) override;
    bool IsHeroDead(std::int64_t lOnlyID) override;
    void ReviveHero(std::int64_t lOnlyID, std::int32_t nHP) override;
    bool StartFightRoutine(stage::Routine routine) override;
    void StopFightRoutine() override;
    // The player's custom skills, asked of the custom-skill manager.
    std::shared_ptr<const IFightCustomSkills> CustomSkills() override;
};
