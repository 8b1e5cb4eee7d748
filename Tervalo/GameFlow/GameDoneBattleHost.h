#pragma once
// The game's answers to what the fight messages ask of the battle result
// screen: the result replies' booty, the close, the fought map point and
// the wait for the server's result all go to DoneBattleLogic. Install also
// puts the result screen's steps on the hub: the booty tips back in town and
// the leave talk of the fought map point back on the exploration map.

#include "Tervalo/Network/DoneBattleHost.h"

class GameDoneBattleHost : public DoneBattleHost {
public:
    static void Install();

    void AddBattleResult(const MSG_S_C_AckBattleResult& reply) override;
    void AddServerFightResult(const Msg_S_C_AckFightResult& reply) override;
    bool NeedDone() override;
    void DoneFight() override;
    void DelMonsterMapPoint(std::int32_t nIndex) override;
    std::uint64_t ElementOnlyID() override;
    void WaitServerResult(bool bWait) override;
    void ClearElement() override;
};
