#pragma once
// The game's answers to the verified fight's manager: the running fight's
// end, the main screen's routine host, request 328 and the diagnostic
// report.

#include "Tervalo/ServerFight/ServerFightMgrEx.h"

class GameServerFightHost : public ServerFightHost {
public:
    // Request 328.
    void ReqFightVerify(bool bCall) override;
    bool HasMainRole() override;
    void ReportFightState(const std::string& text) override;
    void EndFight(bool bWin) override;
    Fight* RunningFight() override;
    bool StartFightRoutine(stage::Routine routine) override;
    void StopFightRoutine() override;
    // The player's custom skills, asked of the custom-skill manager.
    std::shared_ptr<const IFightCustomSkills> CustomSkills() override;
};
