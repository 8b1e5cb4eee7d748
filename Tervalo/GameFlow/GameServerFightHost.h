#pragma once
// The main screen's routine host for the verified fight's manager.

#include "Tervalo/ServerFight/ServerFightMgrEx.h"

class GameServerFightHost : public ServerFightHost {
public:
    bool StartFightRoutine(stage::Routine routine) override;
    void StopFightRoutine() override;
};
