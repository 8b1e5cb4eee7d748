#pragma once
// The game's answers to the verified fight's manager: the running fight's
// end and the main screen's routine host.

#include "Tervalo/ServerFight/ServerFightMgrEx.h"

class GameServerFightHost : public ServerFightHost {
public:
    bool HasMainRole() override;
    void EndFight(bool bWin) override;
    Fight* RunningFight() override;
    bool StartFightRoutine(stage::Routine routine) override;
    void StopFightRoutine() override;
    // The player's custom skills, asked of the custom-skill manager.
    std::shared_ptr<const IFightCustomSkills> CustomSkills() override;
};
